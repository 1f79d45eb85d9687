#pragma once
// What each server message does to quotation's memory data, on the receive thread, one
// message at a time in arrival order. Notifications are posted synchronously on that
// thread; observers that touch screens move to the GUI thread themselves.
//
// Minute data, ticks and K-lines are read and dropped here until the charts that use
// them are built.
#include "Quotation/Quotation_Messages.h"

#include <memory>

namespace qorv {

class Quotation_MemoryData;

namespace QuotationNotifications {
inline constexpr const char* kSocketConnect = "Quotation_SocketConnect";
inline constexpr const char* kPageShouldReload = "Quotation_PageShouldReload";
inline constexpr const char* kMyCommodityPageShouldReload = "Quotation_MyCommodityPageShouldReload";
inline constexpr const char* kEditMyCommodityPageShouldReload = "Quotation_EditMyCommodityPageShouldReload";
inline constexpr const char* kMarketSortShouldReload = "Quotation_MarketSortShouldReload";
inline constexpr const char* kBreedShouldReload = "Quotation_BreedShouldReload";
// A market's commodity properties arrived (the search widens to them).
inline constexpr const char* kCommodityPropertiesArrived = "Quotation_CommodityPropertiesArrived";
} // namespace QuotationNotifications

class Quotation_ResponseProcessing {
public:
    static void processResponseVO(Quotation_MemoryData& m, const std::shared_ptr<Quotation_ResponseVO>& response);

    static void receiveMarketInfo(Quotation_MemoryData& m, const Quotation_MarketInfoResponseVO& r);
    static void receiveCommodityProperty(Quotation_MemoryData& m, const Quotation_CommodityPropertyResponseVO& r);
    static void receiveQuote(Quotation_MemoryData& m, const Quotation_QuoteResponseVO& r);
    static void receiveTradeSection(Quotation_MemoryData& m, const Quotation_TradeSectionResponseVO& r);
    static void receiveDateTime(Quotation_MemoryData& m, const Quotation_DateTimeResponseVO& r);
    static void receiveClear(Quotation_MemoryData& m, const Quotation_ClearResponseVO& r);
    static void receiveMyCommodity(Quotation_MemoryData& m, const Quotation_MyCommodityResponseVO& r);
    static void receiveServerName(Quotation_MemoryData& m, const Quotation_ServerNameResponseVO& r);
    static void receivedBreedInfo(Quotation_MemoryData& m, const std::shared_ptr<Quotation_BreedInfoResponseVO>& r);
    static void receiveSortData(Quotation_MemoryData& m, const std::shared_ptr<Quotation_SortResponseVO>& r);
    static void receiveMarketSort(Quotation_MemoryData& m, const std::shared_ptr<Quotation_MarketSortResponseVO>& r);

    // ---- minute line, ticks and K-lines (Quotation_ChartAssembly.cpp) ----
    // Every list of a commodity record is changed in a copy and stored whole through
    // Quotation_MemoryData::updateCommodityData, so a chart reading a record never sees a
    // list while it changes.
    //
    // Merges minute points by their point index: a point replaces the point of its index
    // and everything after it, a point past the end fills the gap with copies of the last
    // point (the first position with the previous settlement). Dropped while the current
    // commodity has no trade sections.
    static void receiveMinLineData(Quotation_MemoryData& m, const Quotation_MinDataResponseVO& r);
    // Merges ticks and, for the commodity a chart shows, grows its minute line or
    // 5-minute bars from them and moves its market's clock on.
    static void receiveBillData(Quotation_MemoryData& m, const Quotation_BillDataResponseVO& r);
    // Day, month or 5-minute bars; the first of each kind also names the newest history
    // file.
    static void receiveKLine(Quotation_MemoryData& m, const Quotation_KLineResponseVO& r);

    // The sorted union of two tick lists by tick number; a stored tick is kept over a new
    // one of the same number. stored must be ascending.
    static QList<Quotation_BillData> addBillData(const QList<Quotation_BillData>& stored,
                                                 QList<Quotation_BillData> newBills);
    // Minute points of ticks, one per minute a tick closes into, merged as a minute
    // response of the commodity.
    static void makeMinLineDataByBill(Quotation_MemoryData& m, const Quotation_CommodityInfo& key,
                                      const QList<Quotation_BillData>& bills);
    // Fills the 5-minute periods up to the market's clock and adds the ticks to the bars;
    // running totals start from lastBill, the newest tick held before these.
    static void makeMin5KLineByBill(Quotation_MemoryData& m, Quotation_CommodityData& d,
                                    const QList<Quotation_BillData>& bills, const Quotation_MarketData* market,
                                    const Quotation_BillData* lastBill);

    // Rebuilds the saved display lists of the three trade types, for the current user, from the
    // markets the server serves.
    static void rebuildDisplayMarkets(Quotation_MemoryData& m);
    // Keeps of a trade type's saved display list what the server still serves (all of
    // the type's markets when the shell runs a single market) and saves it.
    static void modifySandboxMarketWithAllMarket(Quotation_MemoryData& m, const QStringList& allMarket,
                                                 QStringList displayMarket, const QString& tradeModeID);
};

} // namespace qorv
