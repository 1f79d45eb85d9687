#include "SaleM6/SaleM6_Profile.h"

#include "FrameworkInterface/ModuleEntries.h"
#include "IssueSaleTemplate/Queries/IssueSaleRowViews.h"
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"
#include "IssueSaleTemplate/Sale/IssueSale_SaleBoard.h"
#include "IssueSaleTemplate/Sale/IssueSale_SaleQueries.h"
#include "ListingKit/Board/Listing_BoardScreens.h"
#include "ListingKit/Board/Listing_DetailScreens.h"
#include "SaleM6/SaleM6_Board.h"
#include "SaleM6/SaleM6_BillHttpTrade.h"
#include "SaleM6/SaleM6_Classes.h"
#include "SaleM6/SaleM6_CustodyHttpTrades.h"
#include "SaleM6/SaleM6_OrderRules.h"
#include "SaleM6/SaleM6_SubscriptionHttpTrades.h"

namespace qorv {

namespace {

ModuleProfile saleM6Module()
{
    // Files and settings carry the module's own name: the M3 sale module writes the same
    // words, and trade mode "10" names no module alone.
    return {QStringLiteral("SaleM6_"), QStringLiteral("10"), QStringLiteral("SaleM6_"), QStringLiteral("SaleM6Bundle"),
            QStringLiteral("SaleM6"), QStringLiteral("SaleM6"), {}};
}

IssueSaleProfile::Page saleM6Page(const char* title, const char* storyboard, const char* identifier)
{
    return IssueSaleProfile::Page{QString::fromUtf8(title), {QString::fromUtf8(storyboard), QString::fromUtf8(identifier)}};
}

} // namespace

const IssueSaleProfile& saleM6Profile()
{
    static const IssueSaleProfile profile = [] {
        IssueSaleProfile p;
        p.module = saleM6Module();
        p.entryClassName = QStringLiteral("SaleM6_Trade");
        p.tradeServletPath = QStringLiteral("/sale-frontend-trade/mobileHttpServlet");
        p.subscribeServletPath = QStringLiteral("/sale-frontend-subscribe/mobileHttpServlet");
        p.deliveryServletPath = QStringLiteral("/sale-frontend-delivery/mobileHttpServlet");
        // Delivery addresses live on the bill servlet of the same server.
        p.billServletPath = QStringLiteral("/bill-frontend/mobileHttpServlet");
        p.billBaseMarker = QStringLiteral("/sale");

        const auto& page = saleM6Page;
        const IssueSaleProfile::Page buy = page("买入", "SaleM6", "SaleM6_BuyOrderVC");
        const QList<IssueSaleProfile::Page> sellingPages = {
            page("卖出", "SaleM6", "SaleM6_SellOrderVC"), page("撤单", "SaleM6", "SaleM6_OrderCancelVC"),
            page("存货", "SaleM6", "SaleM6_HoldingQueryVC"), page("查询", "SaleM6", "SaleM6_EnquiryViewController")};
        const QList<IssueSaleProfile::Page> billPages = {
            page("交收记录", "SaleM6_BillMian", "SaleM6_BillQueryViewController"),
            page("过户申请", "SaleM6_BillMian", "SaleM6_ChangBillOwnerViewController"),
            page("过户记录", "SaleM6_BillMian", "SaleM6_ChangBillQueryVC")};
        IssueSaleProfile::Container trade{{QStringLiteral("SaleM6"), QStringLiteral("SaleM6_TradeMainViewController")},
                                          QList<IssueSaleProfile::Page>{buy} + sellingPages,
                                          {}};
        // A member the market lets sell only sees no buy tab; the others move up.
        trade.byRights = {{[](const TraderVO& t) { return !t.isHaveBuy && t.batchGet == QLatin1String("2"); }, sellingPages}};
        p.containers = {
            trade,
            {{QStringLiteral("SaleM6_Commodity"), QStringLiteral("SaleM6_AllCommodityMainViewController")},
             {page("全部商品", "SaleM6_Commodity", "SaleM6_AllCommodityVC"),
              page("自选商品", "SaleM6_Commodity", "SaleM6_AllCommodityVC")},
             {}},
            {{QStringLiteral("SaleM6_TrustPlan"), QStringLiteral("SaleM6_TrustPlanViewController")},
             {page("托管申请", "SaleM6_TrustPlan", "SaleM6_TrustplanVC"),
              page("商品订购", "SaleM6_TrustPlan", "SaleM6_TrustplanIssueViewController"),
              page("查询", "SaleM6_TrustPlan", "SaleM6_QueryEnquiryViewController")},
             {}},
            {{QStringLiteral("SaleM6_Query"), QStringLiteral("SaleM6_QueryMainViewController")},
             {page("商品订购", "SaleM6_Query", "SaleM6_IssueCommodityVC"),
              page("订购记录", "SaleM6_Query", "SaleM6_IssueOrderQueryVC"),
              page("订购成交", "SaleM6_Query", "SaleM6_IssueTradeQueryVC")},
             {}},
            {{QStringLiteral("SaleM6_IssueRadto"), QStringLiteral("SaleM6_IssueRadtoViewController")},
             {page("比例配货查询", "SaleM6_IssueRadto", "SaleM6_IssueRatioassignVC"),
              page("比例配货成交记录", "SaleM6_IssueRadto", "SaleM6_IssueRatioassignQueryVC")},
             {}},
            {{QStringLiteral("SaleM6_IssueSpecassign"), QStringLiteral("SaleM6_IssueSpecassignMainViewController")},
             {page("定向配货查询", "SaleM6_IssueSpecassign", "SaleM6_IssuepecassignOrderVC"),
              page("定向配货成交记录", "SaleM6_IssueSpecassign", "SaleM6_IssuepecassignOrderQueryVC")},
             {}},
            {{QStringLiteral("SaleM6_BillMian"), QStringLiteral("SaleM6_BillMainViewController")},
             QList<IssueSaleProfile::Page>{page("交收申请", "SaleM6_BillMian", "SaleM6_BillRegisterViewController")} + billPages,
             {}},
            // The one-step settlement market's form: the settlement screen in the first tab.
            {{QStringLiteral("SaleM6_BillMian"), QStringLiteral("SaleM6_BillMainViewController-OneStep")},
             QList<IssueSaleProfile::Page>{page("交收申请", "SaleM6_BillMian", "SaleM6_OneStepSettlementVC")} + billPages,
             {}},
        };
        p.tradeContainer = SaleM6Containers::Trade;
        p.subscribeContainers = {{7, SaleM6Containers::TrustPlan},
                                 {8, SaleM6Containers::Query},
                                 {9, SaleM6Containers::IssueRadto},
                                 {10, SaleM6Containers::IssueSpecassign}};
        p.billContainer = SaleM6Containers::Bill;
        p.subscribeHandOverContainer = SaleM6Containers::Query;
        // Keys 0-4 the trading tabs, 5-6 the board's, 7-10 and 12-15 the first four tabs;
        // key 11 and keys past 15 keep the tab shown.
        p.keyTabs = {0, 1, 2, 3, 4, 0, 1, 0, 1, 2, 3, -1, 0, 1, 2, 3};
        p.keyPastTableTab = -1;
        p.webDeliveryScreen = {QStringLiteral("SaleM6_DeliveryWebViewController"),
                               QStringLiteral("SaleM6_DeliveryWebViewController")};
        p.webDeliveryTexts = {QStringLiteral("bill_isOK"), QStringLiteral("billQuerySellStoryTitle"),
                              QStringLiteral("交收加载失败,请稍后重试!"), QStringLiteral("商城提货加载失败,请稍后重试!")};
        p.refreshNotification = QStringLiteral("receiveTradeBackM6");
        // A holding's sell button asks for the sell page wherever the trader's tabs put it.
        p.changeChildNotification = QStringLiteral("SaleM6_TradeMainVC_ChangeChildVC");
        p.changeChildSelectsPage = true;

        // The entry class's codes, kept in one place for trade management and the module.
        if (const EntryClassInfo* info = entryClassInfo(p.entryClassName)) p.reLogonCodes = info->logonAgainCodes;
        // A failed session load asks before it hands the reason to trade management.
        p.setUpFailure = IssueSaleProfile::SetUpFailure::ConfirmThenLogout;
        p.systemTimeTicks = 300;

        p.commodityBufferKind = QStringLiteral("commodityBuffer");
        // Every cache with a record is written: a sale trader's day may hold one order.
        p.smallestSavedCache = 1;
        p.orderUpdateTimeKey = QStringLiteral("SaleM6OrderLastUpdateTimeKey");
        p.lastBroadcastIDKey = QStringLiteral("SaleM6LastBroadcastIDKey");
        // Listed commodities only, by code; every commodity stays in the dictionary.
        p.isTradable = [](const IssueSale_CommodityQueryInfo& c) { return c.statusValue() == 0; };
        p.sortTradableByCode = true;
        // A holding is shown while any of its quantities is held, or does not read: the
        // trader still holds what the reply could not say.
        p.keepsHolding = [](const IssueSale_HoldingInfo& h) {
            return !(h.holdingQuertyValue() + h.sellHoldingQuertyValue() + h.limitQuertyValue() +
                     h.settlementQuertyValue())
                        .isZero();
        };
        // The funds summary is the holdings' market value; nothing of the firm's funds.
        p.fundsFormula = [](const IssueSale_FirmInfoResponseResultVO&, const QList<std::shared_ptr<IssueSale_HoldingInfo>>& rows) {
            // One holding's value that did not read makes the sum unknown ("--").
            FundVO fund;
            for (const auto& row : rows) fund.marketValue += row->mvValue().value();
            return fund;
        };
        p.columnFormats = standardIssueSaleColumnFormats();
        // Listings and picks, the listing quotes and the counterpart pop-up.
        p.orderHooks = SaleM6_OrderRules::hooks();
        p.serviceClasses = {SaleM6_HoldingCommodityInfoTrade::serviceClass(), SaleM6_IssueIssueHttpTrade::serviceClass(),
                            SaleM6_IssueRatioAssignHttpTrade::serviceClass(),
                            SaleM6_IssueTrustPlanHttpTrade::serviceClass(),
                            SaleM6_IssueTrustPlanIssueHttpTrade::serviceClass(), SaleM6_BillHttpTrade::serviceClass()};
        // A second subscription of one trader is refused with a code whose text the
        // module words itself; the error line keeps the server's.
        p.senderHooks.fixedMessageCode = kSaleM6OnlyOnceCode;
        p.senderHooks.fixedMessageKey = QStringLiteral("issueApplyOnlyOnce");
        p.senderHooks.fixedMessageProtocol = QStringLiteral("issue_apply");
        // The second tab of a board container lists the favourites, and a commodity's
        // listings there are the buy listings.
        p.pageMade = IssueSale_SaleListing::secondTabPageMade();
        // The order card shows the order's time as the server wrote it, and a pick order
        // its quantity alone (IssueSale_SaleQueries::kPickOrderType).
        p.rowViews = [] {
            auto views = std::make_shared<IssueSaleRowViews>(*IssueSaleRowViews::standard());
            views->orderQuery = [](const IssueSale_OrderInfo& row, const IssueSaleRowViews::Format& format,
                                   const QHash<QString, QString>& states) {
                IssueSaleCellFill f = IssueSaleQueryCells::orderQuery(row, format, states);
                f.texts.insert(QStringLiteral("orderTimeLab"),
                               format.getFormatResult(row.orderTime.isNull() ? QStringLiteral("") : row.orderTime, 1));
                return f;
            };
            views->quantityAloneOpenType = IssueSale_SaleQueries::kPickOrderType;
            return std::shared_ptr<const IssueSaleRowViews>(views);
        }();
        return p;
    }();
    return profile;
}

const Listing_BoardProfile& saleM6BoardProfile()
{
    static const Listing_BoardProfile profile = [] {
        Listing_BoardProfile p;
        p.module = saleM6Module();
        p.quoteNotification = QStringLiteral("SaleM6_broadcast_commodity_hq");
        p.customListKey = QStringLiteral("SaleM6_ZiXuanCommodityID");
        p.boardFrame = {QStringLiteral("SaleM6_Commodity"), QStringLiteral("SaleM6_AllCommodityMainViewController")};
        p.firstBoardKey = 5;
        p.boardPageCount = 2;
        p.quoteFamily = Listing_BoardProfile::QuoteFamily::SellCommodity;
        const QString board = QStringLiteral("SaleM6_Commodity");
        p.boardList = {board, QStringLiteral("SaleM6_AllCommodityVC")};
        p.detailFrame = {board, QStringLiteral("SaleM6_DetilMainCommodityViewController")};
        p.detailPage = {board, QStringLiteral("SaleM6_DetilCommodityVC")};
        p.orderNotification = QStringLiteral("SaleM6_broadcast_order_status");
        p.tradeDayNotification = QStringLiteral("SaleM6_broadcast_change_tradeday");
        p.boardRows = SaleM6_Board::rows;
        p.crosswiseTotals = true;
        // 169 with the buy block, 112 without; 9 points between entries.
        p.rowGeometry = {169, 112, 9};
        p.markConfirmedByNotice = true;
        p.customStoredOnLeave = true;
        p.listings.family = Listing_BoardProfile::Listings::Family::MyPendingOrder;
        p.listings.utf8 = true;
        p.listings.stamped = false;
        p.listings.pollMerge = Listing_BoardProfile::Listings::PollMerge::DeliveredRange;
        p.listings.quietPolls = true;
        p.listings.noHistoryByAlert = true;
        p.listings.gap = 9;
        // A pick checks its count against the commodity's quantity step alone: the server
        // decides on the rest (remaining quantity, funds, rights).
        p.pickChoosesKind = false;
        p.pickSheetStaysUntilSuccess = true;
        p.pickOnOverlay = true;
        p.pickPanel = {QStringLiteral("SaleM6_Commodity"), QStringLiteral("SaleM6_PickOrderViewController")};
        p.pickConfirm = {QStringLiteral("SaleM6_Commodity"), QStringLiteral("SaleM6_PickOrderAlertVC")};
        p.pickClosesWhenPageLeaves = true;
        // The step comes from the commodity's record, not the board quote: shown and checked alike.
        const auto stepOf = [](const QString& commodityID) -> std::optional<QString> {
            if (const auto memory = IssueSale_MemoryData::existingFor(saleM6Profile()))
                if (const auto c = memory->snapshot(IssueSale_MemoryData::kCommodityInfoDic)->value(commodityID))
                    return c->spreadQuerty;
            return std::nullopt;
        };
        p.pickStepText = [stepOf](const QString& commodityID) {
            return SaleM6_Board::stepText(stepOf(commodityID));
        };
        p.pickCheck = [stepOf](const Listing_BoardProfile::PickCheck& entry) {
            return IssueSale_SaleBoard::pickRefusal(entry.count, stepOf(entry.commodityID));
        };
        // A pick is an "order" of open type "2" naming the listing, on the side opposite it,
        // at the price its panel shows: the listing price with two decimals.
        p.makePickOrder = IssueSale_SaleBoard::pickOrder<SaleM6_OrderSubmitRequestVO>;
        p.pickOrderResult = IssueSale_SaleBoard::pickOrderResult;
        return p;
    }();
    return profile;
}

} // namespace qorv
