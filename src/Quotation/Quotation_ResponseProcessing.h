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

    // Keeps of a trade type's saved display list what the server still serves (all of
    // the type's markets when the shell runs a single market) and saves it.
    static void modifySandboxMarketWithAllMarket(Quotation_MemoryData& m, const QStringList& allMarket,
                                                 QStringList displayMarket, const QString& tradeModeID);
};

} // namespace qorv
