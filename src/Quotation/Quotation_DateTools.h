#pragma once
// Quotation's dates and times in one time zone: the device's unless a test (or a setting)
// pins another, so every instant the module builds from the server's numbers, and every
// number it reads back from an instant, agrees on the zone.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QTimeZone>

namespace qorv {

class Quotation_DateTools {
public:
    // The zone instants are built and read in: the one set, else the system's.
    static QTimeZone timeZone();
    // Pins the zone; an invalid zone goes back to the system's. Answers the previous
    // setting (invalid when none was pinned) so a caller can restore it.
    static QTimeZone setTimeZone(const QTimeZone& zone);

    // The instant of a wall-clock date and time in the module's zone; invalid when the
    // date or time is invalid or the wall clock skips that time (a daylight-saving gap).
    static QDateTime instant(const QDate& date, const QTime& time);
    // The instant seen on the module's wall clock (date and time in its zone).
    static QDateTime wallClock(const QDateTime& instant);

    // The instant formatted with a date pattern (digits and names as on a phone, see
    // platform/ui/DateFormat.h) in the module's zone; empty for an invalid instant.
    static QString FormatDate(const QDateTime& date, const QString& pattern);
    // "yyyy-MM-dd HH:mm:ss" of the instant in the zone named zoneName (the module's zone
    // when no zone has that name).
    static QString StringFromDate(const QDateTime& date, const QString& zoneName);
    // The instant of a "yyyy-MM-dd HH:mm:ss" text in the zone named zoneName (the module's
    // zone when no zone has that name); invalid when the text does not fit the pattern.
    static QDateTime DateFromString(const QString& text, const QString& zoneName);

    // The calendar day after an eight-digit date yyyyMMdd, or 0 when the number is no
    // date. Calendar arithmetic, not 24 hours later: a day of 23 or 25 hours still moves
    // to the next date.
    static qint64 nextCalendarDay(qint64 yyyyMMdd);
    // The date of an eight-digit yyyyMMdd number; invalid for anything else.
    static QDate dateFromNumber(qint64 yyyyMMdd);
};

} // namespace qorv
