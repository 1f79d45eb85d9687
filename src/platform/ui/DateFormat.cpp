/*
 * Converts between QDateTime and text through ICU. Both directions build a new formatter in
 * makeFormatter() for the call, so no state is shared between calls. Failures come back as a null
 * string or null date, never as an exception or error code.
 */
#include "platform/ui/DateFormat.h"

#include <memory>

#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace qorv::DateFormat {

namespace {
std::unique_ptr<icu::SimpleDateFormat> makeFormatter(const QString& pattern, const QString& locale,
                                                     const QTimeZone& zone)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString p(reinterpret_cast<const UChar*>(pattern.utf16()), pattern.size());
    const icu::Locale loc(locale.isEmpty() ? "en_US_POSIX" : locale.toLatin1().constData());
    auto f = std::make_unique<icu::SimpleDateFormat>(p, loc, status);
    if (U_FAILURE(status)) return nullptr;
    // The formatter owns the calendar from here on, even if status reports a failure. Setting it
    // explicitly keeps Gregorian years in locales such as th_TH, whose default is the Buddhist
    // calendar. It must come before the time zone, which is stored in the calendar.
    f->adoptCalendar(new icu::GregorianCalendar(loc, status));
    if (U_FAILURE(status)) return nullptr;
    // The local time zone, as QDateTime's local times are, unless the caller names one.
    const QByteArray zoneId = zone.isValid() ? zone.id() : QTimeZone::systemTimeZoneId();
    if (!zoneId.isEmpty()) f->adoptTimeZone(icu::TimeZone::createTimeZone(zoneId.constData()));
    return f;
}
} // namespace

QString format(const QDateTime& date, const QString& pattern, const QString& locale, const QTimeZone& zone)
{
    if (!date.isValid()) return QString();
    auto f = makeFormatter(pattern, locale, zone);
    if (!f) return QString();
    icu::UnicodeString out;
    f->format(static_cast<UDate>(date.toMSecsSinceEpoch()), out);
    return QString(reinterpret_cast<const QChar*>(out.getBuffer()), out.length());
}

QDateTime parse(const QString& text, const QString& pattern, const QString& locale, const QTimeZone& zone)
{
    auto f = makeFormatter(pattern, locale, zone);
    if (!f || text.isEmpty()) return QDateTime();
    // Lenient parsing would roll 2024-02-30 over to March 1; strict parsing refuses it. The
    // setting also reaches the calendar, so it follows makeFormatter().
    f->setLenient(false);
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString t(reinterpret_cast<const UChar*>(text.utf16()), text.size());
    const UDate d = f->parse(t, status);
    if (U_FAILURE(status)) return QDateTime();
    // The zone only decides which instant the text means; the result is expressed in local time
    // even when a zone was named.
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(d));
}

} // namespace qorv::DateFormat
