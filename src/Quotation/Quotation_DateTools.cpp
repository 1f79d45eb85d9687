/*
 * Builds, converts and formats instants in one shared zone, which is pinned or else the system's.
 * The pinned zone is guarded by a mutex, and an atomic flag tells readers whether they need to
 * take it. Eight-digit day numbers are handled apart from this, as pure calendar dates without a
 * zone.
 */
#include "Quotation/Quotation_DateTools.h"

#include "platform/ui/DateFormat.h"

#include <QMutex>
#include <atomic>

namespace qorv {

namespace {

// Most runs never pin a zone: the flag keeps the lock off the path that builds instants
// for every chart point.
std::atomic<bool> zonePinned{false};
QMutex zoneMutex;
QTimeZone pinnedZone;

// Hands out a copy, so the lock is released before the caller converts anything.
QTimeZone pinned()
{
    QMutexLocker lock(&zoneMutex);
    return pinnedZone;
}

QTimeZone zoneNamed(const QString& name)
{
    const QByteArray id = name.toUtf8();
    // An empty or unknown name falls through to the module's zone rather than giving an invalid
    // one.
    if (!id.isEmpty() && QTimeZone::isTimeZoneIdAvailable(id)) return QTimeZone(id);
    return Quotation_DateTools::timeZone();
}

const QString kSecondsPattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");

} // namespace

QTimeZone Quotation_DateTools::timeZone()
{
    if (zonePinned.load(std::memory_order_acquire)) {
        // The pin may be lifted between the flag's read and this copy; the zone is then invalid
        // and the system's is used.
        const QTimeZone zone = pinned();
        if (zone.isValid()) return zone;
    }
    return QTimeZone::systemTimeZone();
}

QTimeZone Quotation_DateTools::setTimeZone(const QTimeZone& zone)
{
    QMutexLocker lock(&zoneMutex);
    const QTimeZone previous = pinnedZone;
    pinnedZone = zone.isValid() ? zone : QTimeZone();
    // Stored after the zone and still under the lock: concurrent setters cannot leave flag and
    // zone disagreeing, and a reader that sees true finds a zone already written.
    zonePinned.store(pinnedZone.isValid(), std::memory_order_release);
    return previous;
}

QDateTime Quotation_DateTools::instant(const QDate& date, const QTime& time)
{
    if (!date.isValid() || !time.isValid()) return QDateTime();
    const QDateTime result = zonePinned.load(std::memory_order_acquire) ? QDateTime(date, time, pinned())
                                                                        : QDateTime(date, time);
    // Qt answers an invalid instant for a wall-clock time the zone skips.
    return result.isValid() ? result : QDateTime();
}

QDateTime Quotation_DateTools::wallClock(const QDateTime& instant)
{
    if (!instant.isValid()) return QDateTime();
    // Only the zone of the representation changes; the moment itself stays the same.
    return zonePinned.load(std::memory_order_acquire) ? instant.toTimeZone(pinned()) : instant.toLocalTime();
}

QString Quotation_DateTools::FormatDate(const QDateTime& date, const QString& pattern)
{
    return DateFormat::format(date, pattern, QString(), timeZone());
}

QString Quotation_DateTools::StringFromDate(const QDateTime& date, const QString& zoneName)
{
    return DateFormat::format(date, kSecondsPattern, QString(), zoneNamed(zoneName));
}

QDateTime Quotation_DateTools::DateFromString(const QString& text, const QString& zoneName)
{
    return DateFormat::parse(text, kSecondsPattern, QString(), zoneNamed(zoneName));
}

QDate Quotation_DateTools::dateFromNumber(qint64 yyyyMMdd)
{
    // Only eight digits fill the pattern yyyyMMdd; a sign never parses.
    if (yyyyMMdd < 10000000 || yyyyMMdd > 99999999) return QDate();
    // 20240229 splits into 2024, 2 and 29. 20230229 passes the range check too, but QDate makes it
    // invalid.
    return QDate(static_cast<int>(yyyyMMdd / 10000), static_cast<int>(yyyyMMdd / 100 % 100),
                 static_cast<int>(yyyyMMdd % 100));
}

qint64 Quotation_DateTools::nextCalendarDay(qint64 yyyyMMdd)
{
    const QDate day = dateFromNumber(yyyyMMdd);
    if (!day.isValid()) return 0;
    const QDate next = day.addDays(1);
    // 20241231 gives 20250101. After 99991231 the result has nine digits, which dateFromNumber
    // refuses.
    return qint64(next.year()) * 10000 + next.month() * 100 + next.day();
}

} // namespace qorv
