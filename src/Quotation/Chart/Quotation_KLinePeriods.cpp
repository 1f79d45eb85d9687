#include "Quotation/Chart/Quotation_KLinePeriods.h"

#include <QDate>
#include <QElapsedTimer>
#include <QtDebug>
#include <algorithm>
#include <limits>

namespace qorv::Quotation_KLinePeriods {

namespace {

// Weekday as the calendar counts it for weeks: Sunday 1 to Saturday 7.
int weekdayOf(const QDate& date)
{
    return date.dayOfWeek() % 7 + 1;
}

QDate dateOf(qint64 yyyyMMdd)
{
    // The digits read as the calendar date they write; anything else is no date.
    return QDate(int(yyyyMMdd / 10000), int(yyyyMMdd / 100 % 100), int(yyyyMMdd % 100));
}

// The last trading minute of the n-minute group that holds the 5-minute bar stamped stamp.
qint64 groupEndIndex(qint64 stamp, qint64 minutes, const Quotation_TradeSectionList& sections)
{
    const qint64 index = Quotation_CommonTools::GetIndexFromDate(stamp / 10000, stamp % 10000, sections);
    const qint64 r = index % minutes;
    return r == 0 ? index - 1 : index - r + minutes - 1;
}

qint64 stampOfIndex(qint64 index, const Quotation_TradeSectionList& sections)
{
    return Quotation_CommonTools::yyyyMMddHHmmOf(Quotation_CommonTools::GetDateTimeFromIndex(index, sections));
}

Quotation_KLineData barFromQuote(const Quotation_Quote& quote, qint64 date)
{
    Quotation_KLineData bar;
    bar.date = date;
    bar.openPrice = quote.openPrice;
    bar.highPrice = quote.highPrice;
    bar.lowPrice = quote.lowPrice;
    bar.closePrice = quote.curPrice;
    bar.balancePrice = quote.balancePrice;
    bar.totalAmount = quote.totalAmount;
    bar.totalMoney = quote.totalMoney;
    bar.reserveCount = quote.reserveCount;
    return bar;
}

// A new group bar: the bar's prices, quantities and holding, nothing of how it was built.
Quotation_KLineData startOf(const Quotation_KLineData& b, qint64 date)
{
    Quotation_KLineData g = b;
    g.date = date;
    g.flag = 0;
    g.openPriceFlag = false;
    return g;
}

// Adds a later bar of the same group: extremes widened, close, balance and holding taken,
// quantities added.
void merge(Quotation_KLineData& g, const Quotation_KLineData& b)
{
    if (b.highPrice > g.highPrice) g.highPrice = b.highPrice;
    if (b.lowPrice < g.lowPrice) g.lowPrice = b.lowPrice;
    g.closePrice = b.closePrice;
    g.balancePrice = b.balancePrice;
    g.reserveCount = b.reserveCount;
    g.totalAmount += b.totalAmount;
    g.totalMoney += b.totalMoney;
}

} // namespace

void finishBar(Quotation_KLineData& bar, const Quotation_CommodityProperty* property)
{
    if (bar.totalAmount < 1) return;
    double price = bar.totalMoney / double(bar.totalAmount);
    if (property) {
        // A unit of 0 would store an infinite price: the bar keeps its balance then.
        if (property->unit == 0) return;
        price /= double(property->unit);
    }
    bar.balancePrice = static_cast<float>(price);
}

QList<Quotation_KLineData> makeTodayDayLine(const Quotation_CommodityData& data, const Quotation_MarketData* market)
{
    QList<Quotation_KLineData> days = data.dayKLine;
    const Quotation_Quote* quote = data.quote.get();
    if (!quote || quote->curPrice < 0.001f || quote->openPrice < 0.001f || !market || !market->tradeSectionArray)
        return days;
    const qint64 today = market->tradeSectionArray->isEmpty() ? 0 : market->tradeSectionArray->first().tradeDate;
    if (!days.isEmpty() && days.last().date > today) return days;
    if (quote->totalAmount < 1) return days;
    const Quotation_KLineData bar = barFromQuote(*quote, today);
    if (!days.isEmpty() && days.last().date == today) days.last() = bar;
    else days.append(bar);
    return days;
}

QList<Quotation_KLineData> makeMonthLine(const Quotation_CommodityData& data,
                                         const Quotation_CommodityProperty* property)
{
    // QList copies its bars on the first write: the stored month bar is never touched.
    QList<Quotation_KLineData> months = data.monthKLine;
    const Quotation_Quote* quote = data.quote.get();
    if (!quote) return months;
    const qint64 month = quote->tradeDate / 100;
    if (!months.isEmpty() && months.last().date > month) return months;
    if (!months.isEmpty() && months.last().date == month) {
        if (quote->totalAmount < 1) return months;
        Quotation_KLineData& bar = months.last();
        if (quote->highPrice > bar.highPrice) bar.highPrice = quote->highPrice;
        if (quote->lowPrice < bar.lowPrice) bar.lowPrice = quote->lowPrice;
        bar.closePrice = quote->curPrice;
        bar.totalAmount += quote->totalAmount;
        bar.totalMoney += quote->totalMoney;
        bar.reserveCount = quote->reserveCount;
        finishBar(bar, property);
        return months;
    }
    Quotation_KLineData bar = barFromQuote(*quote, month);
    if (quote->totalAmount <= 0) {
        // A month without trades yet still gets its bar, flat at the last known price.
        const float flat = months.isEmpty() ? quote->yesterBalancePrice : months.last().closePrice;
        bar.openPrice = bar.highPrice = bar.lowPrice = bar.closePrice = bar.balancePrice = flat;
    }
    months.append(bar);
    return months;
}

QList<Quotation_KLineData> makeWeek(const QList<Quotation_KLineData>& days, const Quotation_CommodityProperty* property)
{
    QElapsedTimer timer;
    timer.start();
    QList<Quotation_KLineData> weeks;
    if (days.isEmpty()) return weeks;
    weeks.reserve(days.size() / 5 + 1);
    Quotation_KLineData week = startOf(days.first(), days.first().date);
    QDate weekDate = dateOf(week.date);
    for (qsizetype i = 1; i < days.size(); ++i) {
        const Quotation_KLineData& d = days[i];
        const QDate dayDate = dateOf(d.date);
        // A later weekday no more than 7 days on: still Sunday to Saturday of one week.
        const bool sameWeek = weekdayOf(weekDate) < weekdayOf(dayDate) && weekDate.addDays(7) >= dayDate;
        if (sameWeek) {
            merge(week, d);
            week.date = d.date;
        } else {
            finishBar(week, property);
            weeks.append(week);
            week = startOf(d, d.date);
        }
        weekDate = dayDate;
    }
    finishBar(week, property);
    weeks.append(week);
    qDebug().noquote() << QStringLiteral("time=====%1").arg(-double(timer.nsecsElapsed()) / 1e9, 0, 'f', 6);
    return weeks;
}

qint64 getCurrentDateTime(qint64 stamp, qint64 minutes, const Quotation_TradeSectionList& sections)
{
    return stampOfIndex(groupEndIndex(stamp, minutes, sections), sections);
}

QList<Quotation_KLineData> makeMinCycle(const QList<Quotation_KLineData>& bars, qint64 minutes,
                                        const Quotation_TradeSectionList& sections,
                                        const Quotation_CommodityProperty* property)
{
    const qint64 perGroup = minutes / 5;
    QList<Quotation_KLineData> out;
    out.reserve(bars.size() / std::max<qint64>(perGroup, 1) + 1);
    Quotation_KLineData group;
    bool open = false;
    qint64 stamp = -1;
    qint64 file = -1;
    qint64 count = 0;
    const auto close = [&] {
        if (!open) return;
        finishBar(group, property);
        out.append(group);
    };
    // The clock time of a group's end is worked out once per group, not once per bar.
    qint64 lastEnd = std::numeric_limits<qint64>::min(), lastEndStamp = -1;
    for (const Quotation_KLineData& b : bars) {
        if (b.flag == -1) {
            const qint64 end = groupEndIndex(b.date, minutes, sections);
            if (end != lastEnd) {
                lastEnd = end;
                lastEndStamp = stampOfIndex(end, sections);
            }
            const qint64 s = lastEndStamp;
            if (open && s == stamp) {
                if (b.highPrice > group.highPrice) group.highPrice = b.highPrice;
                // The group opens at its first bar with a real trade, not at a flat bar.
                if (!group.openPriceFlag) {
                    group.openPrice = b.openPrice;
                    group.highPrice = b.highPrice;
                    group.openPriceFlag = b.openPriceFlag;
                }
                merge(group, b);
            } else {
                close();
                group = startOf(b, s);
                group.flag = b.flag;
                group.openPriceFlag = b.openPriceFlag;
                open = true;
                stamp = s;
            }
            continue;
        }
        if (open && b.flag == file && count % perGroup != 0) {
            merge(group, b);
            group.date = b.date;
            ++count;
        } else {
            close();
            group = startOf(b, b.date);
            group.flag = b.flag;
            open = true;
            file = b.flag;
            count = 1;
        }
    }
    close();
    return out;
}

} // namespace qorv::Quotation_KLinePeriods
