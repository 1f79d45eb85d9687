/*
 * Converts the server's numeric dates and times to instants and minute indexes and back, and
 * builds minute-line points and 5-minute bars on those indexes. Section begins and ends become
 * instants first. GetIndexFromDate then walks the sections from a time to an index, and
 * closingInstant walks them the other way. Both walks count in list order, so sections have to
 * arrive in time order, which GetTimeRange arranges by sorting on orderID. The functions keep no
 * state between calls, and the overloads taking Quotation_MemoryData look up their inputs there
 * before handing over to the ones that take sections.
 */
#include "Quotation/Quotation_CommonTools.h"

#include "HttpTrade/ReplyFigure.h"
#include "Quotation/Quotation_DateTools.h"
#include "Quotation/Quotation_MemoryData.h"
#include "platform/Clock.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace qorv {

namespace {

// Numbers beyond this many minutes (two million years) name no instant anyway; holding
// them there keeps the index walks and the stamp arithmetic clear of 64-bit overflow.
constexpr qint64 kFar = qint64(1) << 40;

qint64 clampFar(qint64 v)
{
    return std::clamp(v, -kFar, kFar);
}

// Callers bound the time to four or six digits first, so the narrowing casts lose nothing. Fields
// off the clock, such as 9975 split into 99 and 75, make an invalid QTime.
QTime clockTime(qint64 hh, qint64 mm, qint64 ss)
{
    return QTime(static_cast<int>(hh), static_cast<int>(mm), static_cast<int>(ss));
}

QDateTime beginOf(const Quotation_TradeSection& s)
{
    return Quotation_CommonTools::GetDateWithyyyyMMdd_HHmm(s.beginDate, s.beginTime);
}

QDateTime endOf(const Quotation_TradeSection& s)
{
    return Quotation_CommonTools::GetDateWithyyyyMMdd_HHmm(s.endDate, s.endTime);
}

// Counts elapsed time between full instants, so a section from 2100 to 0230 on the next date gives
// 330 minutes. Left-over seconds are dropped, and an unreadable end counts as no minutes.
qint64 minutesBetween(const QDateTime& from, const QDateTime& to)
{
    if (!from.isValid() || !to.isValid()) return 0;
    return from.secsTo(to) / 60;
}

// The clamp comes before the multiplication by 60 so that a huge index cannot overflow the
// seconds.
QDateTime addMinutes(const QDateTime& instant, qint64 minutes)
{
    return instant.isValid() ? instant.addSecs(clampFar(minutes) * 60) : QDateTime();
}

} // namespace

// ---- instants and texts ----

QDateTime Quotation_CommonTools::GetDateWithyyyyMMdd_HHmmss(qint64 date, qint64 time)
{
    // Padded to six digits each, only an eight-digit date and a time of at most six
    // digits make the fourteen characters of the pattern; a sign never parses.
    if (time < 0 || time > 999999) return QDateTime();
    return Quotation_DateTools::instant(Quotation_DateTools::dateFromNumber(date),
                                        clockTime(time / 10000, time / 100 % 100, time % 100));
}

QDateTime Quotation_CommonTools::GetDateWithyyyyMMdd_HHmm(qint64 date, qint64 time)
{
    if (time < 0 || time > 9999) return QDateTime();
    return Quotation_DateTools::instant(Quotation_DateTools::dateFromNumber(date), clockTime(time / 100, time % 100, 0));
}

QDateTime Quotation_CommonTools::GetDateWithyyyyMMdd(qint64 date)
{
    const QDate day = Quotation_DateTools::dateFromNumber(date);
    if (!day.isValid()) return QDateTime();
    // A zone whose clocks skip midnight starts that day at the first time it has.
    const QDateTime start = day.startOfDay(Quotation_DateTools::timeZone());
    return start.isValid() ? start : QDateTime();
}

QString Quotation_CommonTools::GetTimeStrWithHHmmss(qint64 time)
{
    const QString text = QString::number(time).rightJustified(6, QLatin1Char('0'));
    return text.mid(0, 2) + QLatin1Char(':') + text.mid(2, 2) + QLatin1Char(':') + text.mid(4, 2);
}

QString Quotation_CommonTools::GetTimeStrWithHHmm(qint64 time)
{
    const QString text = QString::number(time).rightJustified(4, QLatin1Char('0'));
    return text.mid(0, 2) + QLatin1Char(':') + text.mid(2, 2);
}

std::optional<qint64> Quotation_CommonTools::TimeStringToInt(const QString& text)
{
    QString digits = text;
    // Every dash goes, a leading minus sign included, so "-935" reads the same as "935".
    digits.remove(QLatin1Char(':')).remove(QLatin1Char('-'));
    return ReplyFigure::whole(digits);
}

qint64 Quotation_CommonTools::HHmmOf(const QDateTime& instant)
{
    const QDateTime wall = Quotation_DateTools::wallClock(instant);
    // Midnight gives 0 as well, so a caller that must tell it from an invalid instant has to check
    // the instant itself.
    if (!wall.isValid()) return 0;
    return wall.time().hour() * 100 + wall.time().minute();
}

qint64 Quotation_CommonTools::yyyyMMddOf(const QDateTime& instant)
{
    const QDateTime wall = Quotation_DateTools::wallClock(instant);
    if (!wall.isValid()) return 0;
    const QDate d = wall.date();
    return qint64(d.year()) * 10000 + d.month() * 100 + d.day();
}

qint64 Quotation_CommonTools::yyyyMMddHHmmOf(const QDateTime& instant)
{
    // Both parts are 0 for an invalid instant, so the whole stamp is 0 too.
    return yyyyMMddOf(instant) * 10000 + HHmmOf(instant);
}

qint64 Quotation_CommonTools::carryToMinute(qint64 hhmmss)
{
    hhmmss = clampFar(hhmmss);
    if (hhmmss % 100 == 0) return hhmmss / 100;
    // Adding the minute to a count since midnight lets the hour carry by itself: 95930 gives 9 *
    // 60 + 59 + 1 = 600, which is 1000. For 235930 the count is 1440, written 2400, and the
    // remainder makes it 0.
    const qint64 m = (hhmmss / 10000) * 60 + (hhmmss / 100) % 100 + 1;
    return ((m / 60) * 100 + m % 60) % 2400;
}

// ---- sections and minute indexes ----

qint64 Quotation_CommonTools::sectionLength(const Quotation_TradeSection& section)
{
    return minutesBetween(beginOf(section), endOf(section));
}

qint64 Quotation_CommonTools::GetTotalMinute(const Quotation_TradeSectionList& sections)
{
    qint64 total = 0;
    for (const auto& s : sections) total += sectionLength(s);
    return total;
}

qint64 Quotation_CommonTools::GetIndexFromDate(qint64 date, qint64 time, const Quotation_TradeSectionList& sections)
{
    const QDateTime t = GetDateWithyyyyMMdd_HHmm(date, time);
    // c is the index of the last minute passed so far. With sections 0930-1130 and 1300-1500 it
    // starts at -1, is 119 after the first section and 239 after the second.
    qint64 c = -1;
    for (const auto& s : sections) {
        const QDateTime b = beginOf(s);
        const QDateTime e = endOf(s);
        // A section whose times do not parse has no minutes.
        if (!b.isValid() || !e.isValid()) continue;
        // A time that names no instant lies before every section.
        if (!t.isValid() || b > t) return c;
        // The comparison is strict, so a time equal to the section's end is still counted inside
        // it: 1130 gives -1 + 120 = 119.
        if (t > e) {
            c += minutesBetween(b, e);
            continue;
        }
        // The begin of the first section would come out as -1, which means "before the sections",
        // so it is raised to 0 and shares that index with the minute closing at 0931. At 1300 the
        // second section adds nothing and the answer stays 119.
        return std::max<qint64>(c + minutesBetween(b, t), 0);
    }
    // Reached when the time is past every readable section or when there is none; the floor turns
    // the untouched -1 of the latter case into 0.
    return std::max<qint64>(c, 0);
}

qint64 Quotation_CommonTools::GetTimeIndexFromTime(qint64 date, qint64 time, const Quotation_TradeSectionList* sections)
{
    return sections ? GetIndexFromDate(date, time, *sections) : 0;
}

namespace {

// The walk shared by the closing time and the closing instant of a minute: the instant
// when the minute lies in a section; nothing past the last section, with minutesLeft
// what remained of the index then.
std::optional<QDateTime> closingInstant(qint64 index, const Quotation_TradeSectionList& sections,
                                        qint64& minutesLeft)
{
    // a is how many minutes after the current section's begin the wanted minute closes, hence
    // index + 1.
    qint64 a = clampFar(index) + 1;
    for (const auto& s : sections) {
        const qint64 length = Quotation_CommonTools::sectionLength(s);
        // Equality belongs to this section, so its last minute closes at its own end and not at
        // the next begin. With 0930-1130 and 1300-1500, index 119 has a = 120 and gives 1130;
        // index 120 has a = 121, leaves 1 after the first section and gives 1301.
        if (length >= a) return addMinutes(beginOf(s), a);
        a -= length;
    }
    minutesLeft = a;
    return std::nullopt;
}

} // namespace

qint64 Quotation_CommonTools::GetTimeFromIndex(qint64 index, const Quotation_TradeSectionList& sections)
{
    qint64 left = 0;
    const auto closing = closingInstant(index, sections, left);
    // -1 keeps "past the sections" apart from 0, which is a valid closing time at midnight.
    return closing ? HHmmOf(*closing) : -1;
}

qint64 Quotation_CommonTools::GetTimeFromTimeIndex(qint64 index, const Quotation_TradeSectionList* sections)
{
    return sections ? GetTimeFromIndex(index, *sections) : 0;
}

QDateTime Quotation_CommonTools::GetDateTimeFromIndex(qint64 index, const Quotation_TradeSectionList& sections)
{
    qint64 left = 0;
    if (const auto closing = closingInstant(index, sections, left)) return *closing;
    // Only an empty list with a negative index gets here: a section is passed only when it is
    // shorter than a, so after any section at least one minute is left.
    if (left <= 0) return Clock::current()->now();
    if (!sections.isEmpty()) return endOf(sections.last());
    return QDateTime();
}

// ---- minute-line points ----

qint64 Quotation_CommonTools::GetMinLineIndexFromDate(qint64 date, qint64 time,
                                                      const Quotation_TradeSectionList* sections, qint64 interval)
{
    if (!sections) return 0;
    time = clampFar(time);
    const qint64 s = time % 100;
    const qint64 k = GetIndexFromDate(date, carryToMinute(time), *sections);
    // Returned before the scaling below, which would otherwise turn "before the first section"
    // into a point number floored at 0.
    if (k < 0) return k;
    const qint64 p = interval == 0 ? 0 : 60 / interval;
    // A point covers the seconds up to and including its own stamp, hence s - 1, and second 0 is
    // the last second of the minute just closed, hence 59. With interval 15 and a first begin of
    // 0930, 093015 gives 0, 093016 gives 1, 093100 gives 3 and 093101 gives 4. The numbering
    // relies on interval dividing 60.
    const qint64 q = interval == 0 ? 0 : (s > 0 ? s - 1 : 59) / interval;
    return std::max<qint64>(p * k + q, 0);
}

qint64 Quotation_CommonTools::GetTimeFromMinLineIndex(qint64 index, const Quotation_TradeSectionList* sections,
                                                      qint64 interval)
{
    if (!sections) return 0;
    index = clampFar(index);
    interval = clampFar(interval);
    const qint64 p = interval == 0 ? 0 : 60 / interval;
    const qint64 k = p == 0 ? 0 : index / p;
    const qint64 h = GetTimeFromIndex(k, *sections);
    // The remainder makes the last point of a minute 0, which the next branch answers with the
    // closing time itself. With interval 15 and a first begin of 0930, index 0 has r = 1 and gives
    // 93015, while index 3 has r = 4 % 4 = 0 and gives 93100.
    const qint64 r = p == 0 ? index - k * p + 1 : (index - k * p + 1) % p;
    const qint64 offset = r * interval;
    if (offset < 1) return h * 100;
    // The points before the last one of a minute count from its opening, one minute
    // before its closing time (midnight closing counts as 2400).
    const qint64 closing = h == 0 ? 2400 : h;
    // Stepping back through a minute count borrows from the hour correctly: closing 1000 is 600,
    // less one is 599, so the opening is 959.
    const qint64 minutes = closing % 100 + (closing / 100) * 60 - 1;
    const qint64 opening = (minutes / 60) * 100 + minutes % 60;
    return opening * 100 + offset;
}

// ---- commodities and 5-minute bars ----

Quotation_TradeSectionList Quotation_CommonTools::GetTimeRange(Quotation_MemoryData& m,
                                                               const Quotation_CommodityInfo& key)
{
    Quotation_TradeSectionList list;
    const auto market = m.marketData(key.marketID);
    // The loop below dereferences tradeSectionArray and relies on this check.
    if (!market || !market->hasTradeSections()) return list;
    const auto property = m.commodityProperty(key);
    if (!property) return list;
    for (const int number : property->tradeSecNoArray) {
        for (const auto& section : *market->tradeSectionArray) {
            if (section.orderID == number) list.append(section);
        }
    }
    // The list so far follows the order of the property's numbers. The index walks and the first
    // and last section used for clamping need ascending sections instead.
    std::stable_sort(list.begin(), list.end(),
                     [](const Quotation_TradeSection& a, const Quotation_TradeSection& b) { return a.orderID < b.orderID; });
    return list;
}

qint64 Quotation_CommonTools::GetCurrent5MinDate(Quotation_MemoryData& m, qint64 date, qint64 time,
                                                 const Quotation_CommodityInfo& key)
{
    return GetCurrent5MinDate(date, time, GetTimeRange(m, key));
}

qint64 Quotation_CommonTools::GetCurrent5MinDate(qint64 date, qint64 time, const Quotation_TradeSectionList& sections)
{
    if (sections.isEmpty()) return 0;
    // Seconds are carried up first because a minute is named by its close: 093215 belongs to the
    // minute closing at 0933.
    const QDateTime t = GetDateWithyyyyMMdd_HHmm(date, carryToMinute(time));
    const QDateTime first = beginOf(sections.first());
    const QDateTime last = endOf(sections.last());

    // A time outside the day counts to its nearer end; an unreadable one to the begin.
    QDateTime h;
    if (!t.isValid() || t <= first) {
        h = first;
    } else if (t >= last) {
        h = last;
    } else {
        h = t;
        // A time in a break belongs to the period of whichever edge is nearer.
        for (qsizetype i = 1; i < sections.size(); ++i) {
            const QDateTime breakStart = endOf(sections[i - 1]);
            const QDateTime breakEnd = beginOf(sections[i]);
            if (!breakStart.isValid() || !breakEnd.isValid()) continue;
            if (t > breakStart && t < breakEnd) {
                const QDateTime middle = breakStart.addSecs(breakStart.secsTo(breakEnd) / 2);
                // The exact middle goes to the earlier edge. In a break from 1130 to 1300 the
                // middle is 1215, so 1215 moves to 1130 and 1216 to 1300.
                h = t > middle ? breakEnd : breakStart;
                break;
            }
        }
    }

    const qint64 day = yyyyMMddOf(h);
    const qint64 hhmm = HHmmOf(h);
    const qint64 k = GetIndexFromDate(day, hhmm, sections);
    // f is the position of the minute within its period, 1 to 4, or 0 for the fifth, which already
    // is the stamp. With a first begin of 0930, 0933 has k = 2 and f = 3, so index 2 - 3 + 5 = 4
    // gives 0935.
    const qint64 f = (k + 1) % 5;
    if (f == 0) return day * 10000 + hhmm;
    // When the day's minutes are no multiple of five, the index may run past the sections;
    // GetDateTimeFromIndex then answers the last end, which becomes the stamp of the short final
    // period.
    return yyyyMMddHHmmOf(GetDateTimeFromIndex(k - f + 5, sections));
}

QList<Quotation_KLineData> Quotation_CommonTools::AddMin5KLineToCurTime(Quotation_MemoryData& m,
                                                                         const Quotation_CommodityInfo& key,
                                                                         const QList<Quotation_KLineData>* srcMin5KLine,
                                                                         qint64 date, qint64 time, double preClosePrice)
{
    qint64 reserveCount = 0;
    // The quote is looked up only without bars, since otherwise the holding comes from the last
    // bar.
    if (!srcMin5KLine || srcMin5KLine->isEmpty()) {
        const auto data = m.getCommodityDataWithCommodityInfo(key);
        if (data && data->quote) reserveCount = data->quote->reserveCount;
    }
    return AddMin5KLineToCurTime(GetTimeRange(m, key), srcMin5KLine, date, time, preClosePrice, reserveCount);
}

QList<Quotation_KLineData> Quotation_CommonTools::AddMin5KLineToCurTime(const Quotation_TradeSectionList& sections,
                                                                         const QList<Quotation_KLineData>* srcMin5KLine,
                                                                         qint64 date, qint64 time, double preClosePrice,
                                                                         qint64 quoteReserveCount)
{
    QList<Quotation_KLineData> bars;
    const Quotation_KLineData* last = srcMin5KLine && !srcMin5KLine->isEmpty() ? &srcMin5KLine->last() : nullptr;
    // Without sections there is no first begin: it reads as 0, and no period follows.
    const qint64 firstBeginDate = sections.isEmpty() ? 0 : sections.first().beginDate;
    const qint64 firstBeginTime = sections.isEmpty() ? 0 : sections.first().beginTime;
    date = clampFar(date);
    time = clampFar(time);

    const qint64 g = last ? clampFar(last->date) : firstBeginDate * 10000 + firstBeginTime;
    // Seconds are dropped here, so a bar stamped 0935 still covers the clock at 093559.
    if (g >= date * 10000 + time / 100) return bars;
    const qint64 r = GetIndexFromDate(date, carryToMinute(time), sections);
    // The clock is before the first section, so no period has begun.
    if (r == -1) return bars;
    // A last bar of an earlier day: the periods start again at the first begin.
    const qint64 from = g / 10000 < firstBeginDate ? 0 : GetIndexFromDate(g / 10000, g % 10000, sections);
    // Rounded up so that the period still running gets a bar. With a first begin of 0930, a last
    // bar at 0935 has from = 4 and a clock of 094100 has r = 10; the 6 minutes between need two
    // bars, 0940 and 0945.
    const qint64 count = (r - from) / 5 + ((r - from) % 5 != 0 ? 1 : 0);
    if (count < 1) return bars;
    // The closing index of the first period to fill; those indexes are 4, 9, 14 and so on. From 4
    // it gives (0 + 1) * 5 + 4 = 9, the minute closing at 0940 when the first begin is 0930.
    const qint64 firstIndex = (from / 5 + (from % 5 > 0 ? 1 : 0)) * 5 + 4;

    const float price = last ? last->closePrice : static_cast<float>(preClosePrice);
    const qint64 reserveCount = last ? last->reserveCount : quoteReserveCount;
    bars.reserve(count);
    for (qint64 i = 0; i < count; ++i) {
        Quotation_KLineData bar;
        bar.date = yyyyMMddHHmmOf(GetDateTimeFromIndex(firstIndex + i * 5, sections));
        bar.flag = -1;
        bar.openPriceFlag = false;
        bar.openPrice = bar.highPrice = bar.lowPrice = bar.closePrice = bar.balancePrice = price;
        bar.reserveCount = reserveCount;
        bars.append(bar);
    }
    return bars;
}

// Both lists must be in ascending date order, as the merge compares only their current heads.
QList<Quotation_KLineData> Quotation_CommonTools::CopyKLineData(const QList<Quotation_KLineData>& newBars,
                                                                const QList<Quotation_KLineData>& stored)
{
    if (newBars.isEmpty()) return stored;
    if (stored.isEmpty()) return newBars;
    // The usual append case needs no merge. It takes a strict comparison, because an equal date
    // has to go through the replacement below.
    if (stored.last().date < newBars.first().date) return stored + newBars;
    QList<Quotation_KLineData> merged;
    merged.reserve(stored.size() + newBars.size());
    qsizetype i = 0, j = 0;
    while (i < newBars.size() && j < stored.size()) {
        if (stored[j].date < newBars[i].date) {
            merged.append(stored[j++]);
        } else {
            // Skipping the stored bar is what lets the new one replace it: stored 0935, 0940 with
            // new 0940, 0945 gives the stored 0935 and then both new bars.
            if (stored[j].date == newBars[i].date) ++j;
            merged.append(newBars[i++]);
        }
    }
    while (i < newBars.size()) merged.append(newBars[i++]);
    while (j < stored.size()) merged.append(stored[j++]);
    return merged;
}

// ---- ticks into minutes ----

qint64 Quotation_CommonTools::billDataToMinDataTime(qint64 time)
{
    const qint64 t = clampFar(time);
    // Unlike carryToMinute, this also moves a tick on the whole minute: 093000 gives 093100.
    qint64 r = (t / 100) * 100 + 100;
    // A minute field of 60 is carried into the hour: 095959 first becomes 96000, where 960 - 900 =
    // 60, and then 100000.
    if (r / 100 - (r / 10000) * 100 == 60) r = (r / 10000) * 10000 + 10000;
    // This test has to follow the hour carry, which is what turns 236000 into 240000. The date is
    // not part of the result; billDataToMinDataDate supplies the following day.
    if (r % 240000 == 0) return 0;
    return r;
}

qint64 Quotation_CommonTools::billDataToMinDataDate(qint64 date)
{
    return Quotation_DateTools::nextCalendarDay(date);
}

} // namespace qorv
