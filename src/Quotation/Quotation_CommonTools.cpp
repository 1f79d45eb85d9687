#include "Quotation/Quotation_CommonTools.h"

namespace qorv {

QDateTime Quotation_CommonTools::GetDateWithyyyyMMdd_HHmmss(qint64 date, qint64 time)
{
    // Padded to six digits each, only an eight-digit date and a time of at most six
    // digits make the fourteen characters of the pattern; a sign never parses.
    if (date < 10000000 || date > 99999999 || time < 0 || time > 999999) return QDateTime();
    const QDate day(static_cast<int>(date / 10000), static_cast<int>(date / 100 % 100), static_cast<int>(date % 100));
    const QTime clock(static_cast<int>(time / 10000), static_cast<int>(time / 100 % 100), static_cast<int>(time % 100));
    if (!day.isValid() || !clock.isValid()) return QDateTime();
    const QDateTime instant(day, clock);
    return instant.isValid() ? instant : QDateTime();
}

} // namespace qorv
