// The receive thread's assembly of minute lines, ticks and K-lines: what the socket sends
// of them, and what the client derives from new ticks while a chart shows the commodity.
#include "Quotation/Quotation_ResponseProcessing.h"

#include "Quotation/Quotation_CommonTools.h"
#include "Quotation/Quotation_DetailScreenHook.h"
#include "Quotation/Quotation_MemoryData.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace qorv {

namespace {

// Sections over years would otherwise let one hostile point fill millions of copies.
constexpr qint64 kMaxMinLinePoints = 24 * 60 * 60;

// Cycle codes 4 to 7. For these receiveBillData derives bars from ticks, and it does so into the
// one list min5KLine, whichever of the four the chart shows.
bool isMinuteCycle(int cycle)
{
    return cycle >= 4 && cycle <= 7;   // 5, 15, 30 and 60 minutes
}

// Repaints the detail chart when it shows key on one of the pages.
void repaintIfShown(Quotation_MemoryData& m, const Quotation_CommodityInfo& key, std::initializer_list<int> pages)
{
    // Without a detail screen, or with another commodity on it, there is nothing to repaint; the
    // data has been stored by then and waits for the next paint.
    const auto host = m.commodityDetailVC();
    if (!host || m.curCommodityInfo() != key) return;
    const int page = host->currentPage();
    if (std::find(pages.begin(), pages.end(), page) != pages.end()) host->repaint();
}

Quotation_MinLineData pointOf(const Quotation_MinData& p)
{
    Quotation_MinLineData point;
    point.tradeDate = p.tradeDate;
    point.time = p.tradeTime;
    point.curPrice = p.curPrice;
    point.totalAmount = p.totalAmount;
    point.reserveCount = p.reserveCount;
    point.averPrice = p.averPrice;
    return point;
}

} // namespace

// Places each point by position: its index in the line is its minute's slot in the trade sections.
// The line is cut or padded to exactly that length, then the point is appended. With 10 points
// held (0 to 9), a point for slot 12 adds two copies of point 9 and lands at 12; a point for slot
// 5 drops 5 to 9 and becomes the last one. Points must therefore come in ascending time, as an
// earlier one discards what follows it.
void Quotation_ResponseProcessing::receiveMinLineData(Quotation_MemoryData& m, const Quotation_MinDataResponseVO& r)
{
    if (r.minDataArray.isEmpty()) return;
    const Quotation_CommodityInfo key(r.marketID, r.commodityID);
    if (Quotation_CommonTools::GetTimeRange(m, m.curCommodityInfo()).isEmpty()) return;
    const Quotation_TradeSectionList sections = Quotation_CommonTools::GetTimeRange(m, key);
    // Read once, so that every point of the response is indexed with the same interval even if the
    // setting changes meanwhile.
    const qint64 interval = m.minlineInterval.load();
    m.updateCommodityData(key, [&](Quotation_CommodityData& d) {
        QList<Quotation_MinLineData> line = d.minLineArray;
        for (const Quotation_MinData& p : r.minDataArray) {
            // A negative index becomes 0, which empties the line and starts it again with this
            // point.
            const qint64 e = std::clamp<qint64>(
                Quotation_CommonTools::GetMinLineIndexFromDate(p.tradeDate, p.tradeTime, &sections, interval), 0,
                kMaxMinLinePoints);
            // Cutting at the slot is also how a repeated minute is replaced: the old point goes
            // and the new one takes its index.
            if (line.size() > e) line.resize(static_cast<qsizetype>(e));
            while (line.size() < e) {
                if (!line.isEmpty()) {
                    line.append(line.last());
                    continue;
                }
                // The line starts at the previous settlement.
                Quotation_MinLineData first;
                // Without a quote the first point keeps its default values. Further missing slots
                // copy this point, so an empty line and slot 3 give three settlement points before
                // the real one.
                if (d.quote) {
                    first.curPrice = first.averPrice = d.quote->yesterBalancePrice;
                    first.reserveCount = d.quote->reserveCount;
                }
                line.append(first);
            }
            line.append(pointOf(p));
        }
        d.minLineArray = std::move(line);
    });
    repaintIfShown(m, key, {Quotation_CommodityDetailHook::kMinLinePage, Quotation_CommodityDetailHook::kKLinePage});
}

// Merges two runs ordered by num into one. Stored 1, 2, 4 and new 5, 3, 4 give 1, 2, 3, 4, 5,
// where 4 is the stored tick. The stored list must already be ascending, which holds as long as it
// is built here; it is not sorted again.
QList<Quotation_BillData> Quotation_ResponseProcessing::addBillData(const QList<Quotation_BillData>& stored,
                                                                   QList<Quotation_BillData> newBills)
{
    if (newBills.isEmpty()) return stored;
    // Sorts the by-value copy, so the caller's batch keeps its arrival order. Being stable, the
    // sort leaves the first of several new ticks with one number in front, and that one is kept.
    std::stable_sort(newBills.begin(), newBills.end(),
                     [](const Quotation_BillData& a, const Quotation_BillData& b) { return a.num < b.num; });
    QList<Quotation_BillData> merged;
    merged.reserve(stored.size() + newBills.size());
    qsizetype i = 0, k = 0;
    while (i < stored.size() || k < newBills.size()) {
        // The first test also guards the read of newBills.at(k): once the new ticks are used up,
        // the loop condition guarantees that a stored one is left.
        if (k == newBills.size() || (i < stored.size() && stored.at(i).num <= newBills.at(k).num)) {
            const qint64 num = stored.at(i).num;
            merged.append(stored.at(i++));
            // The stored tick stands for its number.
            while (k < newBills.size() && newBills.at(k).num == num) ++k;
            continue;
        }
        const qint64 num = newBills.at(k).num;
        merged.append(newBills.at(k++));
        while (k < newBills.size() && newBills.at(k).num == num) ++k;
    }
    return merged;
}

void Quotation_ResponseProcessing::receiveBillData(Quotation_MemoryData& m, const Quotation_BillDataResponseVO& r)
{
    if (r.billDataArray.isEmpty()) return;
    const Quotation_CommodityInfo key(r.marketID, r.commodityID);
    const auto market = m.marketData(r.marketID);
    const auto host = m.commodityDetailVC();
    if (!host) {
        // No chart to show them: the ticks are dropped, the record is made all the same.
        if (!m.getCommodityDataWithCommodityInfo(key)) m.updateCommodityData(key, [](Quotation_CommodityData&) {});
        return;
    }
    const int page = host->currentPage();
    // The charts are extended from ticks if the response asks for it and its commodity is the
    // current one; otherwise the ticks are merely merged into the tick list.
    const bool derive = r.isJoinCalculate && m.curCommodityInfo() == key;
    const bool bars = derive && page == Quotation_CommodityDetailHook::kKLinePage && isMinuteCycle(host->kLineCycle());
    m.updateCommodityData(key, [&](Quotation_CommodityData& d) {
        // Taken before the merge and by value: the bars need the totals as they stood before this
        // batch, and the array that holds the tick is replaced on the next line.
        std::optional<Quotation_BillData> last;
        if (!d.billDataArray.isEmpty()) last = d.billDataArray.last();
        d.billDataArray = addBillData(d.billDataArray, r.billDataArray);
        if (bars) makeMin5KLineByBill(m, d, r.billDataArray, market.get(), last ? &*last : nullptr);
    });
    if (derive) {
        // Runs after the update above has finished, because it ends in receiveMinLineData, which
        // opens its own update of the same record.
        if (page == Quotation_CommodityDetailHook::kMinLinePage) makeMinLineDataByBill(m, key, r.billDataArray);
        // The market's clock follows the newest tick and never goes back.
        const Quotation_BillData& newest = r.billDataArray.last();
        if (market) {
            m.updateKnownMarketData(r.marketID, [&](Quotation_MarketData& md) {
                // The date decides first: time 90000 of a later date replaces 150000 of the day
                // before, though the number is smaller.
                if (newest.tradeDate > md.date) {
                    md.date = newest.tradeDate;
                    md.time = newest.tradeTime;
                } else if (newest.tradeDate == md.date && newest.tradeTime > md.time) {
                    md.time = newest.tradeTime;
                }
            });
        }
    }
    host->repaint();
}

// Folds neighbouring ticks of one minute into a single point and hands the points to
// receiveMinLineData as if the server had sent them. Ticks at 9:30:10, 9:30:40 and 9:31:05 give
// two points, the first with the values of 9:30:40. When a later batch continues the same minute,
// its point falls on the same slot and replaces the earlier one.
void Quotation_ResponseProcessing::makeMinLineDataByBill(Quotation_MemoryData& m, const Quotation_CommodityInfo& key,
                                                         const QList<Quotation_BillData>& bills)
{
    if (Quotation_CommonTools::GetTimeRange(m, key).isEmpty()) return;
    Quotation_MinDataResponseVO points;
    points.marketID = key.marketID;
    points.commodityID = key.commodityID;
    for (const Quotation_BillData& t : bills) {
        const qint32 minute = static_cast<qint32>(Quotation_CommonTools::billDataToMinDataTime(t.tradeTime));
        if (points.minDataArray.isEmpty() || points.minDataArray.last().tradeTime != minute) {
            Quotation_MinData p;
            p.tradeTime = minute;
            // A tick in the last minute before midnight closes into the next day.
            p.tradeDate = minute == 0 ? static_cast<qint32>(Quotation_CommonTools::billDataToMinDataDate(t.tradeDate))
                                      : t.tradeDate;
            points.minDataArray.append(p);
        }
        Quotation_MinData& p = points.minDataArray.last();
        // Each tick overwrites the one before, so the minute ends with its last tick. The amount
        // is a running total and must not be summed.
        p.curPrice = t.curPrice;
        p.totalAmount = t.totalAmount;
        p.reserveCount = t.reserveCount;
        p.averPrice = t.balancePrice;
    }
    receiveMinLineData(m, points);
}

// Extends the 5-minute bars inside the caller's update of d. Ticks carry running totals, so a bar
// gains the difference to the tick before: with 1000 held, ticks of 1010 and 1025 in one period
// add 10 and 15, together 25. lastBill may be null; the totals then count from zero.
void Quotation_ResponseProcessing::makeMin5KLineByBill(Quotation_MemoryData& m, Quotation_CommodityData& d,
                                                       const QList<Quotation_BillData>& bills,
                                                       const Quotation_MarketData* market,
                                                       const Quotation_BillData* lastBill)
{
    if (bills.isEmpty()) return;
    const auto property = m.commodityProperty(d.commodityInfo);
    const Quotation_TradeSectionList sections = Quotation_CommonTools::GetTimeRange(m, d.commodityInfo);
    QList<Quotation_KLineData> list = d.min5KLine;

    // The empty periods up to the market's clock first, so a tick of the clock's period
    // lands in its filled bar instead of opening a second one.
    const double preClose = !list.isEmpty() ? list.last().closePrice : d.quote ? d.quote->yesterBalancePrice : 0.0;
    const QList<Quotation_KLineData> filled = Quotation_CommonTools::AddMin5KLineToCurTime(
        sections, &list, market ? market->date : 0, market ? market->time : 0, preClose,
        d.quote ? d.quote->reserveCount : 0);
    if (!filled.isEmpty() && (list.isEmpty() || filled.first().date > list.last().date))
        list = Quotation_CommonTools::CopyKLineData(filled, list);

    // Running totals from the last tick held. Turnover stays double all the way: a
    // single-precision round trip is off by tens once a day's turnover nears 1e9.
    qint64 amount = lastBill ? lastBill->totalAmount : 0;
    double money = lastBill ? lastBill->totalMoney : 0.0;
    for (const Quotation_BillData& t : bills) {
        // A tick without a price is skipped before the totals advance, so its volume goes to the
        // next priced tick: 100, then 110 without a price, then 130 adds 30.
        if (!(t.curPrice > 0)) continue;
        const qint64 stamp = Quotation_CommonTools::GetCurrent5MinDate(t.tradeDate, t.tradeTime, sections);
        if (list.isEmpty() || stamp > list.last().date) {
            Quotation_KLineData bar;
            bar.flag = -1;
            bar.date = stamp;
            bar.openPrice = bar.highPrice = bar.lowPrice = bar.closePrice = t.curPrice;
            bar.reserveCount = t.reserveCount;
            bar.totalAmount = t.totalAmount - amount;
            bar.totalMoney = t.totalMoney - money;
            bar.openPriceFlag = true;
            list.append(bar);
        } else if (stamp == list.last().date) {
            Quotation_KLineData& bar = list.last();
            // A cleared flag marks a bar without a trade yet, whose prices are placeholders and
            // must not enter the high and low.
            if (!bar.openPriceFlag) {
                // A filled bar (or one without trades) opens at its first trade.
                bar.openPrice = bar.highPrice = bar.lowPrice = bar.closePrice = t.curPrice;
                bar.openPriceFlag = true;
            } else {
                bar.highPrice = std::max(bar.highPrice, t.curPrice);
                bar.lowPrice = std::min(bar.lowPrice, t.curPrice);
                bar.closePrice = t.curPrice;
            }
            bar.reserveCount = t.reserveCount;
            bar.totalAmount += t.totalAmount - amount;
            bar.totalMoney += t.totalMoney - money;
        }
        // Advances for a tick older than the last bar too; such a tick changes no bar's amounts,
        // and the next difference starts from it.
        amount = t.totalAmount;
        money = t.totalMoney;
        if (list.isEmpty()) continue;
        Quotation_KLineData& bar = list.last();
        // Without a trade or a unit there is no average to take: the bar keeps its
        // balance price, as the day's average price does.
        const double unit = property ? property->unit : 1.0;
        // Turnover 600000 over an amount of 20 with unit 10 gives 3000. A commodity without a
        // property record counts with unit 1.
        if (bar.totalAmount != 0 && unit != 0)
            bar.balancePrice = static_cast<float>(bar.totalMoney / static_cast<double>(bar.totalAmount) / unit);
    }
    d.min5KLine = std::move(list);
}

// Merges history bars into the list of their type: 5 for five minutes, 2 for months, 0 for days.
// Other types leave the lists as they are.
void Quotation_ResponseProcessing::receiveKLine(Quotation_MemoryData& m, const Quotation_KLineResponseVO& r)
{
    const Quotation_CommodityInfo& key = r.commodityInfo;
    m.updateCommodityData(key, [&](Quotation_CommodityData& d) {
        switch (r.kLineType) {
        case 5: {
            QList<Quotation_KLineData> bars = r.kLineDataArray;
            for (Quotation_KLineData& b : bars) {
                b.flag = -1;
                // A bar without volume counts as not opened, so makeMin5KLineByBill lets its first
                // tick set all four prices.
                b.openPriceFlag = b.totalAmount != 0;
            }
            d.min5KLine = Quotation_CommonTools::CopyKLineData(bars, d.min5KLine);
            if (!bars.isEmpty()) {
                const auto market = m.marketData(key.marketID);
                // Continues from the last bar received up to the market's clock, at that bar's
                // close, so that quiet periods since then show as bars as well.
                const QList<Quotation_KLineData> filled = Quotation_CommonTools::AddMin5KLineToCurTime(
                    Quotation_CommonTools::GetTimeRange(m, key), &bars, market ? market->date : 0,
                    market ? market->time : 0, bars.last().closePrice, d.quote ? d.quote->reserveCount : 0);
                d.min5KLine = Quotation_CommonTools::CopyKLineData(filled, d.min5KLine);
            }
            // Zero stands for not yet set: the first nonzero number is kept, and later responses
            // do not move it.
            if (d.preMin5KLineFileNo == 0) d.preMin5KLineFileNo = r.preFileNO;
            break;
        }
        case 2: d.monthKLine = Quotation_CommonTools::CopyKLineData(r.kLineDataArray, d.monthKLine); break;
        case 0:
            d.dayKLine = Quotation_CommonTools::CopyKLineData(r.kLineDataArray, d.dayKLine);
            if (d.preDayKLineFileNo == 0) d.preDayKLineFileNo = r.preFileNO;
            break;
        default: break;
        }
    });
    repaintIfShown(m, key, {Quotation_CommodityDetailHook::kKLinePage});
}

} // namespace qorv
