#pragma once
// Dates written and read with the phone's date patterns (Unicode patterns: "yyyy-MM-dd
// HH:mm:ss", "hh" the 12-hour hour, "a" the day period), in the Gregorian calendar. Qt's
// own toString() patterns differ ("hh" is 24-hour there), so texts that follow the
// client's formats go through here.
#include <QDateTime>
#include <QTimeZone>
#include <QString>

namespace qorv::DateFormat {

// Locale "en_US_POSIX" unless another is named ("zh_CN"...); the system's time zone
// unless a valid zone is given.
QString format(const QDateTime& date, const QString& pattern, const QString& locale = QString(),
               const QTimeZone& zone = QTimeZone());
// A null QDateTime when the text does not match the pattern.
QDateTime parse(const QString& text, const QString& pattern, const QString& locale = QString(),
                const QTimeZone& zone = QTimeZone());

} // namespace qorv::DateFormat
