#include "SaleM3/SaleM3_Profile.h"
#include "SaleM3/SaleM3_SubscriptionScreens.h"

#include "FrameworkInterface/ModuleEntries.h"
#include "IssueSaleTemplate/Records/IssueSaleM3Records.h"
#include "IssueSaleTemplate/Queries/IssueSaleRowViews.h"
#include "IssueSaleTemplate/Sale/IssueSale_SaleBoard.h"
#include "IssueSaleTemplate/Sale/IssueSale_SaleModule.h"
#include "IssueSaleTemplate/Sale/IssueSale_SaleQueries.h"
#include "SaleM3/SaleM3_BillScreens.h"
#include "SaleM3/SaleM3_Board.h"
#include "SaleM3/SaleM3_Records.h"
#include "SaleM3/SaleM3_TradeScreens.h"
#include "platform/Format.h"
#include "platform/ui/Bundle.h"

namespace qorv {

namespace {

ModuleProfile saleM3Module()
{
    // Files and settings carry the module's own name: the M6 sale module writes the same
    // words, and trade mode "10" names no module alone.
    return {QStringLiteral("SaleM3_"), QStringLiteral("10"), QStringLiteral("SaleM3_"), QStringLiteral("SaleM3Bundle"),
            QStringLiteral("SaleM3"), QStringLiteral("SaleM3"), {}};
}

IssueSaleProfile::Page saleM3Page(const char* title, const char* storyboard, const char* identifier)
{
    return IssueSaleProfile::Page{QString::fromUtf8(title), {QString::fromUtf8(storyboard), QString::fromUtf8(identifier)}};
}

} // namespace

const IssueSaleProfile& saleM3Profile()
{
    static const IssueSaleProfile profile = [] {
        IssueSaleProfile p;
        p.module = saleM3Module();
        p.entryClassName = QStringLiteral("SaleM3_Trade");
        // Two transports: the communicate URL carries every request but the load's
        // commodity list, which goes to the record's trade URL.

        const auto& page = saleM3Page;
        const QList<IssueSaleProfile::Page> sellingPages = {
            page("卖出", "SaleM3", "SaleM3_SellOrderVC"), page("撤单", "SaleM3", "SaleM3_OrderCancelVC"),
            page("存货", "SaleM3", "SaleM3_HoldingQueryVC"), page("查询", "SaleM3", "SaleM3_EnquiryViewController")};
        IssueSaleProfile::Container trade{{QStringLiteral("SaleM3"), QStringLiteral("SaleM3_TradeMainViewController")},
                                          QList<IssueSaleProfile::Page>{page("买入", "SaleM3", "SaleM3_BuyOrderVC")} +
                                              sellingPages,
                                          {}};
        // A member the market lets sell only sees no buy tab; the others move up.
        trade.byRights = {{[](const TraderVO& t) { return !t.isHaveBuy && t.batchGet == QLatin1String("2"); }, sellingPages}};
        p.containers = {
            trade,
            {{QStringLiteral("SaleM3_Commodity"), QStringLiteral("SaleM3_AllCommodityMainViewController")},
             {page("全部商品", "SaleM3_Commodity", "SaleM3_AllCommodityVC"),
              page("自选商品", "SaleM3_Commodity", "SaleM3_AllCommodityVC")},
             {}},
            {{QStringLiteral("SaleM3_IssueMain"), QStringLiteral("SaleM3_QueryMainViewController")},
             {page("订购", "SaleM3_IssueMain", "SaleM3_IssueCommodityVC"),
              page("补货配货", "SaleM3_IssueMain", "SaleM3_ReissueCommodityVC"),
              page("查询", "SaleM3_IssueMain", "SaleM3_QueryEnquiryViewController")},
             {}},
            {{QStringLiteral("SaleM3_BillMain"), QStringLiteral("SaleM3_BillMainViewController")},
             {page("注册", "SaleM3_BillMain", "SaleM3_BillRegisterViewController"),
              page("过户", "SaleM3_BillMain", "SaleM3_ChangBillOwnerViewController"),
              page("提货单查询", "SaleM3_BillMain", "SaleM3_BillQueryViewController"),
              page("查询费用", "SaleM3_BillMain", "SaleM3_BIllLoadingCostViewController")},
             {}},
        };
        p.tradeContainer = SaleM3Containers::Trade;
        // Every subscription key opens the one subscription container at its tab; an order
        // record's subscription opens it on its first tab.
        p.subscribeDoorContainer = SaleM3Containers::Subscribe;
        p.subscribeHandOverContainer = SaleM3Containers::Subscribe;
        p.billContainer = SaleM3Containers::Bill;
        // Keys 0-4 the trading tabs, 5-6 the board's, 7-9 the subscription's, 10-13 the
        // bill container's; a key past 13 keeps the tab shown.
        p.keyTabs = {0, 1, 2, 3, 4, 0, 1, 0, 1, 2, 0, 1, 2, 3};
        p.keyPastTableTab = -1;
        p.changeChildNotification = QStringLiteral("SaleM3_TradeMainVC_ChangeChildVC");
        p.webDeliveryScreen = {QStringLiteral("SaleM3_BillRegister"), QStringLiteral("SaleM3_DeliveryWebViewController")};
        // The settlement page (the H5 bill door) and the mall pick-up page (key 14).
        p.webDeliveryTexts = {QStringLiteral("bill_isOK"), QStringLiteral("billQuerySellStoryTitle"),
                              QStringLiteral("交收加载失败,请稍后重试!"), QStringLiteral("商城提货加载失败,请稍后重试!")};

        // The entry class's codes, kept in one place for trade management and the module.
        if (const EntryClassInfo* info = entryClassInfo(p.entryClassName)) p.reLogonCodes = info->logonAgainCodes;
        // A failed load asks before it hands the reason to trade management (a re-logon
        // code reaches the host first, once); a lost session keeps the store until logout.
        p.setUpFailure = IssueSaleProfile::SetUpFailure::ConfirmThenLogout;
        p.reLogonEnd = IssueSaleProfile::ReLogonEnd::KeepStore;
        // Success is a code of exactly 0, but for an order's reply and the trade summary,
        // which count only negative codes as refusals.
        p.successRules = {{QStringLiteral("order_submit"), IssueSaleProfile::SuccessRule::NotNegative},
                          {QStringLiteral("trade_sum_query"), IssueSaleProfile::SuccessRule::NotNegative}};

        // The trade server's 3-second heartbeat keeps the clock, the broadcasts and the trades.
        p.systemTimeRole = IssueSaleProfile::SystemTimeRole::Heartbeat;
        p.systemTimeTicks = 3;
        p.quotationTicks = 3;
        // A trade notice reads by the traded order's mode: a listing's, or a pick's.
        p.heartbeatTradeText = [](const TradeHeartbeat::TradeMessage& m) {
            const QString key = m.orderType == QLatin1String("1") ? QStringLiteral("trade_back_message")
                                                                  : QStringLiteral("trade_back_message_git");
            return format(TradeHeartbeat::TradeMessage::quantityAsText(Bundle(QStringLiteral("SaleM3Bundle")).localizedString(key)),
                          m.orderNO, m.commodityID, m.commodityName, m.quantityText());
        };

        // Every cache with a record is written: a sale trader's day may hold one order.
        p.commodityBufferKind = QStringLiteral("commodityBuffer");
        p.smallestSavedCache = 1;
        p.orderUpdateTimeKey = QStringLiteral("SaleM3OrderLastUpdateTimeKey");
        p.lastBroadcastIDKey = QStringLiteral("SaleM3LastBroadcastIDKey");
        p.orderKeyElement = QStringLiteral("OR_N");
        p.tradeKeyElement = QStringLiteral("TR_N");
        p.orderStates = {{QStringLiteral("1"), QStringLiteral("orderstate1")},
                         {QStringLiteral("2"), QStringLiteral("orderstate2")},
                         {QStringLiteral("3"), QStringLiteral("orderstate3")},
                         {QStringLiteral("5"), QStringLiteral("orderstate5")},
                         {QStringLiteral("6"), QStringLiteral("orderstate6")}};
        // Commodities not in status 1, by code; every commodity stays in the dictionary.
        // A status that does not read is not traded.
        p.isTradable = [](const IssueSale_CommodityQueryInfo& c) { return c.statusValue() && c.statusValue() != 1; };
        p.sortTradableByCode = true;
        // A holding is kept while its sellable plus its listing-sellable quantity is not 0.
        p.keepsHolding = [](const IssueSale_HoldingInfo& h) {
            const auto* row = dynamic_cast<const IssueSaleM3_HoldingInfo*>(&h);
            return row && row->isHolding();
        };
        p.fundsFormula = issueSaleM3FundsFormula();
        p.columnFormats = standardIssueSaleColumnFormats();
        // The listing, price-history and listing-book queries of the background service.
        p.serviceClasses = {IssueSale_SaleListing::serviceClass(
            QStringLiteral("SaleM3_HoldingCommodityInfoTrade"), QStringLiteral("SaleM3/Thread/SaleM3_HoldingCommodityInfoTrade"))};
        p.pageMade = IssueSale_SaleListing::secondTabPageMade();
        // Subscription and restock: every screen's request through the feature sender,
        // answered by 0 alone.
        p.serviceClasses.append(saleM3SubscriptionService());
        // Bills, numbers and online distribution: the generation's bill senders.
        p.serviceClasses.append(saleM3BillService());
        p.senderHooks.isSuccess = issueSaleM3SubscriptionSuccess(p.senderHooks.isSuccess);
        // A commodity handed over opens the subscription container on its first tab.
        p.subscribeHandOverKey = 7;
        // Listings and picks, the listing quotes and the counterpart pop-up (SaleM3_TradeScreens.h).
        p.orderHooks = SaleM3_OrderRules::hooks();
        // The M3 rows; a holding detail also carries the price label beside its quotation jump.
        p.rowViews = [] {
            auto views = std::make_shared<IssueSaleRowViews>(*IssueSaleRowViews::m3());
            views->detailsOutlets.append(QStringLiteral("priceLab"));
            views->quantityAloneOpenType = IssueSale_SaleQueries::kPickOrderType;
            return std::shared_ptr<const IssueSaleRowViews>(views);
        }();
        return p;
    }();
    return profile;
}

const Listing_BoardProfile& saleM3BoardProfile()
{
    static const Listing_BoardProfile profile = [] {
        Listing_BoardProfile p;
        p.module = saleM3Module();
        p.quoteNotification = QStringLiteral("SaleM3_broadcast_commodity_hq");
        p.customListKey = QStringLiteral("SaleM3_ZiXuanCommodityID");
        p.boardFrame = {QStringLiteral("SaleM3_Commodity"), QStringLiteral("SaleM3_AllCommodityMainViewController")};
        p.firstBoardKey = 5;
        p.boardPageCount = 2;
        p.quoteFamily = Listing_BoardProfile::QuoteFamily::SellCommodity;
        // The listing market's screens, rows and pick (SaleM3_Board.h).
        const QString board = QStringLiteral("SaleM3_Commodity");
        p.boardList = {board, QStringLiteral("SaleM3_AllCommodityVC")};
        p.detailFrame = {board, QStringLiteral("SaleM3_DetilMainCommodityViewController")};
        p.detailPage = {board, QStringLiteral("SaleM3_DetilCommodityVC")};
        p.orderNotification = QStringLiteral("SaleM3_broadcast_order_status");
        p.tradeDayNotification = QStringLiteral("SaleM3_broadcast_change_tradeday");
        p.boardRows = SaleM3_Board::rows;
        p.customListOwner = SaleM3_Board::favouritesOwner;
        p.crosswiseTotals = true;
        // 169 with the buy block, 112 without; 9 points between entries.
        p.rowGeometry = {169, 112, 9};
        p.markConfirmedByNotice = true;
        p.listings.family = Listing_BoardProfile::Listings::Family::MyPendingOrder;
        p.listings.utf8 = true;
        p.listings.stamped = false;
        p.listings.gap = 9;
        // The poll's removal walks the list as it shortens (of two vanished neighbours
        // one poll removes one).
        p.listings.pollMerge = Listing_BoardProfile::Listings::PollMerge::DeliveredRangeWalked;
        p.listings.quietPolls = true;
        p.listings.noHistoryByAlert = true;
        p.pickChoosesKind = false;
        p.pickSheetStaysUntilSuccess = true;
        // A sheet left up would offer a listing its page no longer shows.
        p.pickClosesWhenPageLeaves = true;
        p.pickClosingCodes = {SaleM3_Board::kListingGoneCode};
        // The count's step is the listing quote's MQ, not the commodity record's.
        p.pickCheck = [](const Listing_BoardProfile::PickCheck& entry) {
            const auto quotes = IssueSale_SaleListing::quotations(saleM3Profile());
            return IssueSale_SaleBoard::pickRefusal(entry.count, SaleM3_Board::pickStep(*quotes, entry.commodityID));
        };
        // A pick is an "order_submit" of open type "2" naming the listing, on the side
        // opposite it, at the listing's price text as received: its sheet shows that text
        // as it came, not written again with two decimals.
        p.pickPriceAsReceived = true;
        p.makePickOrder = IssueSale_SaleBoard::pickOrder<SaleM3_OrderSubmitRequestVO>;
        p.pickOrderResult = IssueSale_SaleBoard::pickOrderResult;
        return p;
    }();
    return profile;
}

} // namespace qorv
