#include "Quotation/Chart/Quotation_ChartSample.h"

#include "Quotation/Quotation_CommonTools.h"
#include "Quotation/Quotation_MemoryData.h"
#include "platform/ui/Gallery.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <limits>

namespace qorv {

namespace {
constexpr qint32 kDate = 20260105;

Quotation_TradeSection section(int order, int begin, int end)
{
    Quotation_TradeSection s;
    s.orderID = order;
    s.beginDate = s.endDate = s.tradeDate = kDate;
    s.beginTime = begin;
    s.endTime = end;
    s.status = 1;
    return s;
}

// The weekdays before the sample day, newest last.
QList<QDate> weekdaysBefore(int count)
{
    QList<QDate> days;
    for (QDate d = QDate(2026, 1, 5).addDays(-1); days.size() < count; d = d.addDays(-1))
        if (d.dayOfWeek() <= 5) days.prepend(d);
    return days;
}

Quotation_KLineData sampleBar(qint64 date, int i, qint64 volumeScale)
{
    // A slow wave with a daily swing, so every zoom shows rises, falls and trends.
    const float mid = 380.0f + 30.0f * std::sin(float(i) / 90.0f) + 8.0f * std::sin(float(i) / 13.0f);
    const float open = mid + 2.0f * std::sin(float(i) * 1.7f);
    const float close = mid + 2.0f * std::sin(float(i) * 1.7f + 2.1f);
    Quotation_KLineData b;
    b.date = date;
    b.openPrice = open;
    b.closePrice = close;
    b.highPrice = std::max(open, close) + 1.0f + float(i % 5) * 0.4f;
    b.lowPrice = std::min(open, close) - 1.0f - float(i % 7) * 0.3f;
    b.totalAmount = volumeScale * (40 + (i * 37) % 90);
    b.totalMoney = double(b.totalAmount) * double(mid);
    b.balancePrice = mid;
    b.reserveCount = 12000 + qint64(3000 * std::sin(float(i) / 60.0f));
    return b;
}

// A gentle wave around yesterday's balance of 398.
float priceAt(int i)
{
    return 398.0f + 2.4f * std::sin(i / 37.0f) + 0.8f * std::sin(i / 5.0f);
}

// Moves a sample history up or down as a whole so that its last bar closes at price.
void endBarsAt(QList<Quotation_KLineData>& bars, float price)
{
    if (bars.isEmpty()) return;
    const float shift = price - bars.last().closePrice;
    for (Quotation_KLineData& b : bars) {
        b.openPrice += shift;
        b.highPrice += shift;
        b.lowPrice += shift;
        b.closePrice += shift;
        b.balancePrice += shift;
    }
}

} // namespace

Quotation_CommodityInfo Quotation_ChartSample::commodity()
{
    return Quotation_CommodityInfo(QStringLiteral("31"), QStringLiteral("AU"));
}

void Quotation_ChartSample::fill(Quotation_MemoryData& m, const Quotation_ChartSampleOptions& o)
{
    const Quotation_CommodityInfo key = commodity();
    const QList<Quotation_TradeSection> sections{section(1, 900, 1130), section(2, 1330, 1500)};
    m.minlineInterval = o.minlineInterval;
    m.updateMarketData(key.marketID, [&](Quotation_MarketData& d) {
        d.marketName = QStringLiteral("贵金属");
        d.marketType = o.marketType;
        d.date = d.tradeDate = kDate;
        d.time = o.marketTime;
        d.tradeSectionArray = sections;
    });
    Quotation_CommodityProperty p;
    p.marketID = key.marketID;
    p.commodityID = key.commodityID;
    p.commodityName = QStringLiteral("黄金");
    p.status = o.status;
    p.minFloat = 0.01;
    p.tradeSecNoArray = {1, 2};
    m.setCommodityProperty(key, std::make_shared<const Quotation_CommodityProperty>(p));
    m.setCurCommodityInfo(key);

    const qint64 points =
        Quotation_CommonTools::GetMinLineIndexFromDate(kDate, o.marketTime, &sections, o.minlineInterval) + 1;
    Quotation_CommodityData d;
    d.commodityInfo = key;
    qint64 amount = 0;
    double money = 0;
    float high = 0, low = 1e9f;
    for (qint64 i = 0; i < points; ++i) {
        Quotation_MinLineData point;
        point.tradeDate = kDate;
        point.time = int(Quotation_CommonTools::GetTimeFromMinLineIndex(i, &sections, o.minlineInterval));
        point.curPrice = priceAt(int(i));
        amount += 20 + (i * 7) % 60;
        money += double(point.curPrice) * (20 + (i * 7) % 60);
        point.totalAmount = amount;
        point.totalMoney = money;
        point.averPrice = float(money / double(amount));
        point.reserveCount = int(12000 + 300 * std::sin(i / 50.0));
        high = std::max(high, point.curPrice);
        low = std::min(low, point.curPrice);
        d.minLineArray.append(point);
    }
    auto q = std::make_shared<Quotation_Quote>();
    q->marketID = key.marketID;
    q->commodityID = key.commodityID;
    q->tradeDate = kDate;
    q->tradeTime = o.marketTime;
    q->yesterBalancePrice = 398.0f;
    q->openPrice = priceAt(0);
    q->curPrice = d.minLineArray.isEmpty() ? 398.0f : d.minLineArray.last().curPrice;
    q->highPrice = high;
    q->lowPrice = low;
    q->balancePrice = d.minLineArray.isEmpty() ? 398.0f : d.minLineArray.last().averPrice;
    q->totalAmount = amount;
    q->totalMoney = money;
    q->curAmount = 36;
    q->reserveCount = d.minLineArray.isEmpty() ? 12000 : d.minLineArray.last().reserveCount;
    q->reserveChange = -35;
    q->inAmount = int(amount / 2 - 40);
    q->outAmount = int(amount / 2 + 40);
    q->amountRate = 1.18f;
    for (int i = 0; i < 5; ++i) {
        Quotation_BSPriceAmount level;
        level.buyPrice = q->curPrice - 0.01f * float(i + 1);
        level.sellPrice = q->curPrice + 0.01f * float(i + 1);
        level.buyAmount = 30 + 11 * i;
        level.sellAmount = 25 + 7 * i;
        q->bsArray.append(level);
    }
    // Drawn for the gallery's word sweep, the quote's figures did not read: the feed's
    // floats are no finite numbers then (the history and the minute line stay, so the
    // charts still show what they are).
    if (Gallery::figuresAsWords()) {
        const float unread = std::numeric_limits<float>::quiet_NaN();
        for (float* f : {&q->yesterBalancePrice, &q->openPrice, &q->curPrice, &q->highPrice, &q->lowPrice,
                         &q->balancePrice, &q->amountRate})
            *f = unread;
        q->totalMoney = std::numeric_limits<double>::quiet_NaN();
        for (Quotation_BSPriceAmount& level : q->bsArray) level.buyPrice = level.sellPrice = unread;
    }
    d.quote = q;
    for (int i = 0; i < o.ticks; ++i) {
        Quotation_BillData t;
        t.tradeDate = kDate;
        t.tradeTime = 140000 + (i / 2) * 100 + (i % 2) * 30;
        t.num = 1000 + i;
        t.curPrice = priceAt(i * 3);
        t.buyPrice = t.curPrice - 0.01f;
        t.sellPrice = t.curPrice + 0.01f;
        t.totalAmount = amount - (o.ticks - i) * 5;
        t.openAmount = 3 + i % 4;
        t.closeAmount = 2 + i % 3;
        d.billDataArray.append(t);
    }
    const QList<QDate> days = weekdaysBefore(o.dayBars);
    for (int i = 0; i < days.size(); ++i)
        // not a reply figure: sample date stamp
        d.dayKLine.append(sampleBar(days[i].toString(QStringLiteral("yyyyMMdd")).toLongLong(), i, 100));
    // The history ends at yesterday's balance, so today's bar from the quote follows on.
    endBarsAt(d.dayKLine, q->yesterBalancePrice);
    // 48 bars a day, stamped with the end of each five trading minutes. The newest of them
    // is the one the market time stands in on the sample day, as a centre's history reaches
    // up to now: a history that stopped the day before would leave the chart today's slots
    // to fill with flat bars at the last close, and the newest screenful would show no candle.
    const int perDay = int(Quotation_CommonTools::GetTotalMinute(sections) / 5);
    const qint64 minute = Quotation_CommonTools::GetIndexFromDate(kDate, Quotation_CommonTools::carryToMinute(o.marketTime), sections);
    const int today = minute < 0 ? 0 : int(std::min<qint64>(perDay, minute / 5 + (minute % 5 != 0 ? 1 : 0)));
    struct Slot {
        QDate day;
        int slot;
    };
    QList<Slot> stamps;
    const int todaySlots = std::min(today, o.min5Bars);
    for (int slot = today - todaySlots; slot < today; ++slot) stamps.append({QDate(2026, 1, 5), slot});
    const int earlier = o.min5Bars - todaySlots;
    const QList<QDate> fiveDays = weekdaysBefore((earlier + perDay - 1) / perDay);
    // The newest slots of whole days before: the oldest day may start part-way.
    const int skipped = int(fiveDays.size()) * perDay - earlier;
    QList<Slot> before;
    for (int i = 0; i < earlier; ++i) before.append({fiveDays[(skipped + i) / perDay], (skipped + i) % perDay});
    stamps = before + stamps;
    for (int i = 0; i < stamps.size(); ++i) {
        const qint64 hhmm = Quotation_CommonTools::GetTimeFromIndex(qint64(stamps[i].slot) * 5 + 4, sections);
        // not a reply figure: sample date stamp
        Quotation_KLineData b = sampleBar(stamps[i].day.toString(QStringLiteral("yyyyMMdd")).toLongLong() * 10000 + hhmm, i, 1);
        b.flag = 1;   // all from one history file
        b.openPriceFlag = true;
        d.min5KLine.append(b);
    }
    // The bars end at the price the quote stands at now.
    endBarsAt(d.min5KLine, q->curPrice);
    d.preDayKLineFileNo = -1;
    d.preMin5KLineFileNo = -1;
    m.storeCommodityData(d);
}

} // namespace qorv
