#include "DirectSellM6/DirectSellM6_Profile.h"

#include "DirectSellM6/DirectSellM6_Classes.h"
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/QorvLog.h"
#include "DirectSellM6/DirectSellM6_Records.h"
#include "ListingKit/Listing_BestPriceView.h"
#include "ListingKit/Listing_BoardRecords.h"
#include "ListingKit/Listing_ClientConfig.h"
#include "ListingKit/Listing_ModeRules.h"
#include "M6TradeTemplate/Queries/M6Trade_AccountTexts.h"
#include "M6TradeTemplate/Records/M6TradeMarketRecords.h"

#include <QHash>
#include <QPointer>

namespace qorv {

namespace {

const QString kTradePath = QStringLiteral("/directsell-frontend-trade/mobileHttpServlet");
const QString kDeliveryPath = QStringLiteral("/directsell-frontend-delivery/mobileHttpServlet");

ModuleProfile directSellM6Module()
{
    ModuleProfile m;
    m.classPrefix = QStringLiteral("DirectSellM6_");
    m.tradeModeID = QStringLiteral("12");
    // Named by the word "DirectSell", shared with the M3 twin: posts name their module.
    m.notificationPrefix = QStringLiteral("DirectSell_");
    m.bundleName = QStringLiteral("DirectSellM6Bundle");
    // Trade mode "12" is the M3 twin's too: files and settings carry the module's name.
    m.filePrefix = QStringLiteral("DirectSellM6");
    m.settingPrefix = QStringLiteral("DirectSellM6");
    return m;
}

// The listing mode and batch support the module's session learnt at its start.
std::shared_ptr<const Listing_ClientConfig> configOf(const M6Trade_MemoryData& memory)
{
    return Listing_ClientConfigQuery::snapshot(memory);
}

} // namespace

const Listing_BoardProfile& directSellM6BoardProfile()
{
    static const Listing_BoardProfile profile = [] {
        Listing_BoardProfile p;
        p.module = directSellM6Module();
        p.quoteNotification = p.module.notificationName(QStringLiteral("broadcast_commodity_hq"));
        p.reloadCommoditiesNotification = p.module.notificationName(QStringLiteral("requery_commodity_info"));
        p.customListKey = QStringLiteral("DirectSellM6_CustomCommodityID");
        p.boardFrame = {QStringLiteral("DirectSellM6_CommodityPage"), QStringLiteral("DirectSellM6_AllOrCustomCommodityFrameVC")};
        // Keys 5 and 6 open the all-commodities and the custom-commodities page.
        p.firstBoardKey = 5;
        p.boardPageCount = 2;
        const QString boardPage = QStringLiteral("DirectSellM6_CommodityPage");
        p.boardList = {boardPage, QStringLiteral("DirectSellM6_AllOrCustomCommodityVC")};
        p.detailFrame = {boardPage, QStringLiteral("DirectSellM6_BuyOrSellCommodityDetailFrameVC")};
        p.detailPage = {boardPage, QStringLiteral("DirectSellM6_CommodityDetailVC")};
        p.orderNotification = p.module.notificationName(QStringLiteral("broadcast_order"));
        p.tradeDayNotification = p.module.notificationName(QStringLiteral("broadcast_change_tradeday"));
        p.buyRefreshNotification = p.module.notificationName(QStringLiteral("buy_refresh"));
        // A pick is an "order" of order mode "2" naming the listing; a transfer closes by
        // the server's choice of holdings (CM "1").
        p.makePickOrder = [](const Listing_BoardProfile::PickOrder& o) -> std::shared_ptr<RequestVO> {
            auto r = std::make_shared<DirectSellM6_OrderSubmitRequestVO>();
            r->userID = o.traderID;
            r->sessionID = o.sessionID;
            r->commodityID = o.commodityID;
            r->buySellSign = o.buySellSign;
            r->contractTransferSign = o.contractTransferSign;
            if (o.contractTransferSign == QLatin1String("2")) r->transferMode = QStringLiteral("1");
            r->orderPrice = o.price;
            r->orderQuantity = o.quantity;
            r->orderMode = QStringLiteral("2");
            r->warehouseBillMode = QStringLiteral("0");
            r->pengdingOrderBillNum = o.listingNumber;
            return r;
        };
        p.pickOrderResult = [](const ResponseVO& reply) -> const ResponseResultVO* {
            const auto* order = dynamic_cast<const M6Trade_OrderSubmitResponseVO*>(&reply);
            return order ? order->result.get() : nullptr;
        };
        return p;
    }();
    return profile;
}

M6OrderButtons directSellM6QuickButtons(const QString& mode, bool batch, OrderSide side)
{
    const auto offered = Listing_ModeRules::orderButtons(mode, batch, side == OrderSide::Sell);
    return M6OrderButtons{offered.submit, offered.pick, QStringLiteral("hangOrder")};
}

const M6TradeProfile& directSellM6Profile()
{
    static const M6TradeProfile profile = [] {
        M6TradeProfile p;
        p.module = directSellM6Module();
        p.entryClassName = QStringLiteral("DirectSellM6_TradeInterface");
        p.tradeServletPath = kTradePath;
        p.deliveryServletPath = kDeliveryPath;
        // Trade management hands over either servlet's URL: each is derived from the other.
        p.urlRule = [](const M6TradeProfile& self, const QString& url) -> QPair<QString, QString> {
            if (url.contains(self.tradeServletPath)) {
                QString delivery = url;
                return {url, delivery.replace(self.tradeServletPath, self.deliveryServletPath)};
            }
            QString trade = url;
            return {trade.replace(self.deliveryServletPath, self.tradeServletPath), url};
        };
        p.defaultTradeURL = QStringLiteral("http://127.0.0.1") + kTradePath;
        p.mainFrame = {QStringLiteral("DirectSellM6_MainPage"), QStringLiteral("DirectSellM6_MainFrameVC")};
        p.settlementFrame = {QStringLiteral("DirectSellM6_SettlementDeclarationPage"),
                             QStringLiteral("DirectSellM6_SettlementDeclarationFrameVC")};
        p.quickPanel = {QStringLiteral("DirectSellM6_BuyAndSellInterfaceForQuotationVC"),
                        QStringLiteral("DirectSellM6_BuySellInterfaceForQuotationVC")};
        const QString buySell = QStringLiteral("DirectSellM6_BuySellPage");
        // The full set, in the order of Listing_ModeRules::MainPage.
        p.mainPages = {
            {QStringLiteral("buyFlag"), {buySell, QStringLiteral("DirectSellM6_BuyOrderVC")}},
            {QStringLiteral("sellFlag"), {buySell, QStringLiteral("DirectSellM6_SellOrderVC")}},
            {QStringLiteral("withdrawOrder"),
             {QStringLiteral("DirectSellM6_WithdrawOrderPage"), QStringLiteral("DirectSellM6_WithdrawOrderVC")}},
            {QStringLiteral("inventory"), {QStringLiteral("DirectSellM6_InventoryPage"), QStringLiteral("DirectSellM6_InventoryVC")}},
            {QStringLiteral("query"), {QStringLiteral("DirectSellM6_QueryListPage"), QStringLiteral("DirectSellM6_QueryListVC")}},
        };
        const QString declaration = QStringLiteral("DirectSellM6_SettlementDeclarationPage");
        p.settlementPages = {
            {QStringLiteral("settlementInfo"), {declaration, QStringLiteral("DirectSellM6_SettlementInfoVC")}},
            {QStringLiteral("settlementDeclaration"), {declaration, QStringLiteral("DirectSellM6_SettlementDeclarationVC")}},
            {QStringLiteral("withdrawDeclaration"), {declaration, QStringLiteral("DirectSellM6_WithDrawDeclarationVC")}},
            {QStringLiteral("declarationQuery"), {declaration, QStringLiteral("DirectSellM6_DeclarationQueryVC")}},
        };
        // The delist panel rises in the module's bottom window.
        p.bottomWindow = {QStringLiteral("DirectSellM6_BottomWindowPage"), QStringLiteral("DirectSellM6_BottomWindowVC")};
        p.changePageNotification = QStringLiteral("DirectSellTradeMainVC_changeChildVC");
        // The query menu: nine entries in sections of 2, 2, 3 and 2.
        const QString queries = QStringLiteral("DirectSellM6_QueryListPage");
        p.queryPages = {
            {QStringLiteral("commodityInfo"), {queries, QStringLiteral("DirectSellM6_CommodityInfoVC")}},
            {QStringLiteral("fundInfo"), {queries, QStringLiteral("DirectSellM6_FundInfoVC")}},
            {QStringLiteral("pendingOrderInfo"), {queries, QStringLiteral("DirectSellM6_PendingOrderInfoVC")}},
            {QStringLiteral("pickOrderInfo"), {queries, QStringLiteral("DirectSellM6_PickOrderInfoVC")}},
            {QStringLiteral("dealSummary"), {queries, QStringLiteral("DirectSellM6_DealSummaryVC")}},
            {QStringLiteral("pendingOrderDealDetail"), {queries, QStringLiteral("DirectSellM6_PendingOrderDealDetailVC")}},
            {QStringLiteral("pickOrderDealDetail"), {queries, QStringLiteral("DirectSellM6_PickOrderDealDetailVC")}},
            {QStringLiteral("inevntorySummary"), {queries, QStringLiteral("DirectSellM6_InventorySummaryVC")}},
            {QStringLiteral("inevntoryDeatil"), {queries, QStringLiteral("DirectSellM6_InventoryDetailVC")}},
        };
        p.querySections = {2, 2, 3, 2};
        // The funds screen shows the time bargain's figures under the direct sale's names
        // for its deposits, fees and value changes.
        p.fundNameKeys = M6Trade_AccountTexts::fundNameKeys();
        const QHash<QString, QString> ownNames = {
            {QStringLiteral("todayDeposit"), QStringLiteral("todaySubscription")},
            {QStringLiteral("lastDayDeposit"), QStringLiteral("lastSubscription")},
            {QStringLiteral("todayTradefee"), QStringLiteral("tradefee")},
            {QStringLiteral("todayFloatPL"), QStringLiteral("todayValueChange")},
            {QStringLiteral("lastDayFloatPL"), QStringLiteral("lastDayValueChange")},
            {QStringLiteral("todayTransferPL"), QStringLiteral("profit")},
            {QStringLiteral("todayHoldingPL"), QStringLiteral("valueChange")},
            {QStringLiteral("todaySettlementDeposit"), QStringLiteral("todaySettlementSubscription")},
            {QStringLiteral("lastDaySettlementDeposit"), QStringLiteral("lastDaySettlementSubscription")},
            {QStringLiteral("todaySettlementFee"), QStringLiteral("settlementFee")},
            {QStringLiteral("todaySettlementPL"), QStringLiteral("settlementValueChange")},
        };
        for (QString& key : p.fundNameKeys) key = ownNames.value(key, key);
        // Holding bills close from the order pages, not from a popup; they stand by number,
        // and a search left without a choice lists every commodity again.
        p.holdingBills.transferPopup = false;
        p.holdingBills.searchCancelClearsFilter = true;
        p.holdingBills.byNumberDescending = true;
        p.dealSummaryByCommodityID = true;
        p.commoditySearch = {QStringLiteral("DirectSellM6_MainPage"), QStringLiteral("DirectSellM6_SearchVC")};
        p.tradeMessageNotification = QStringLiteral("receiveTradeBackM6");

        // The market's listing mode decides the main frame; the board and delivery frames
        // start at their card keys.
        const QList<M6TradeProfile::Page> fullSet = p.mainPages;
        p.mainPagesFor = [fullSet](const M6Trade_MemoryData& memory) {
            const auto config = configOf(memory);
            QList<M6TradeProfile::Page> pages;
            for (const auto page : Listing_ModeRules::mainPages(config->pendingOrderMode, config->supportBatch))
                pages.append(fullSet.at(static_cast<int>(page)));
            return pages;
        };
        p.firstPageForKey = [](const M6Trade_MemoryData& memory, quint64 key) -> std::optional<qint64> {
            const auto config = configOf(memory);
            return Listing_ModeRules::mainFirstPage(config->pendingOrderMode, config->supportBatch, key);
        };
        p.mainPagesMadeAtLoad = true;
        const Listing_BoardProfile& board = directSellM6BoardProfile();
        p.boardFrame = {board.boardFrame.storyboard, board.boardFrame.identifier};
        p.boardFirstPage = [](quint64 key) -> std::optional<qint64> {
            const Listing_BoardProfile& b = directSellM6BoardProfile();
            return Listing_ModeRules::shiftedFirstPage(key, b.firstBoardKey, b.boardPageCount);
        };
        // Keys 7 to 10: settlement information, declaration, withdrawal, declaration query.
        p.settlementFirstPage = [](quint64 key) -> std::optional<qint64> {
            return Listing_ModeRules::shiftedFirstPage(key, 7, 4);
        };
        p.tradeViewOpening = [](const M6Trade_MemoryData& memory, qint64 buyOrSell) {
            const auto config = configOf(memory);
            const auto opening = Listing_ModeRules::tradeViewOpening(config->pendingOrderMode, config->supportBatch, buyOrSell);
            return M6TradeProfile::TradeViewOpening{opening.page, opening.handOff};
        };
        p.pendingOrderMode = [](const QString& url) {
            return Listing_ModeRules::queryPendingOrderMode(directSellM6BoardProfile(), url);
        };

        // The session start: suspended commodities are known but not offered, an empty
        // reply empties the list, and the market's configuration follows the commodities.
        p.listsSuspendedCommodities = false;
        p.emptyCommodityReplyEmptiesList = true;
        p.commodityReloadNotification = board.reloadCommoditiesNotification;
        p.afterCommodityQuery = [](M6Trade_MemoryData& memory) {
            Listing_ClientConfigQuery::load(directSellM6BoardProfile(), DirectSellM6_MemoryData::listingSession(memory),
                                            memory.epoch());
        };

        // The order form: the best listed prices fed by the board poller, the market's
        // submit and pick buttons, the order mode, and the reference quantity of an open
        // order only once it has a price.
        p.orderForm.makeQuoteArea = [](const std::shared_ptr<M6Trade_MemoryData>& memory, QWidget* parent,
                                       std::function<void(const QString&)> tapped) {
            auto* view = new Listing_BestPriceView(directSellM6BoardProfile(), memory, parent);
            view->setListingMode(configOf(*memory)->pendingOrderMode);
            view->setPriceTapped(std::move(tapped));
            const QPointer<Listing_BestPriceView> guarded(view);
            return M6TradeProfile::OrderForm::QuoteArea{view, [guarded](const QString& commodityID) {
                                                            if (guarded) guarded->setCommodityID(commodityID);
                                                        }};
        };
        p.orderForm.makeQuotationThread = [](const std::shared_ptr<M6Trade_MemoryData>& memory) -> std::shared_ptr<TickPoller> {
            return std::make_shared<DirectSellM6_CommodityQuotationThread>(*memory);
        };
        p.orderForm.buttons = [](const M6Trade_MemoryData& memory, OrderSide side) {
            const auto config = configOf(memory);
            const auto offered = Listing_ModeRules::orderButtons(config->pendingOrderMode, config->supportBatch,
                                                                 side == OrderSide::Sell);
            return M6OrderButtons{offered.submit, offered.pick, QStringLiteral("hangOrder")};
        };
        // Both order pages merge by their stamps; news of trades asks the whole list next;
        // a page's own form asks its holdings at once.
        p.orderPages.sellPageMerges = true;
        p.orderPages.tradeNewsForgetsStamp = true;
        p.orderPages.ownRefreshAtOnce = true;
        p.orderForm.openQuantityNeedsPrice = true;
        p.orderForm.holdingQuantityKey = QStringLiteral("commodityQuantityFromHolding");
        p.orderForm.pickSuccessKey = QStringLiteral("pickBillSuccess");
        // A held delete key takes one character every tenth of a second.
        p.orderForm.deleteRepeatMs = 100;

        // The inventory page hands a holding to the page the market's mode offers for it.
        p.holdingHandOver = [](const M6Trade_MemoryData& memory, const M6Trade_BuySellPositionInfoVO& line) {
            const auto config = configOf(memory);
            const auto answer = Listing_ModeRules::holdingHandOver(line.buySellSign, line.commodityID, line.positionQuantity,
                                                                   line.frozenQuantity, config->pendingOrderMode,
                                                                   config->supportBatch);
            return M6TradeProfile::HoldingHandOver{answer.record, answer.refusalKey};
        };

        // The quick panel leaves unset elements out, and asks the market's configuration on
        // its own transport before it offers buttons: a failure counts as a market without
        // batch support in mode "0".
        p.quickOrder.sendsBlankElements = false;
        p.quickOrder.setUp = [](HttpTrade& transport, OrderSide side) {
            M6TradeProfile::QuickOrder::SetUp out;
            const auto request = directSellM6BoardProfile().makeRecord<Listing_ClientconfigQueryRequestVO>(
                QStringLiteral("ClientconfigQueryRequestVO"));
            const auto reply = transport.sendSync<Listing_ClientconfigQueryResponseVO>(request.get());
            QString mode;
            bool batch = false;
            if (!reply.ok()) {
                QORV_LOG_ERROR("%@ occur error=%@", QStringLiteral("DirectSellM6_BuySellInterfaceForQuotationVC"),
                               HttpTrade::errorTextForCode(reply.error->code));
            } else if (const auto& result = reply->result; result && result->retCode() < 0) {
                out.refusal = reply.reply;
                out.code = result->retCode();
                out.message = result->retMessage;
            } else if (result) {
                mode = result->pengdingOrderMode;
                batch = Listing_ModeRules::supportBatchFlag(result->supportBatch);
            }
            out.buttons = directSellM6QuickButtons(mode, batch, side);
            return out;
        };

        // The order pages' guide pictures the side that lists; the holdings show their
        // amounts as the holdings pages write them; the withdraw page the order's whole
        // time; the holdings page guides its first visit.
        p.orderGuidePicture = [](const M6Trade_MemoryData& memory) {
            const QString mode = Listing_ModeRules::normalisedMode(configOf(memory)->pendingOrderMode);
            if (mode == QLatin1String("1")) return QStringLiteral("setPriceBuy.png");
            if (mode == QLatin1String("2")) return QStringLiteral("setPriceSell.png");
            return QString();
        };
        p.holdingLinesFormatted = true;
        p.withdrawShowsWholeOrderTime = true;
        p.holdingsPageGuide = true;

        p.reLogonCodes = {-102130040002, -102130040004, -102130040005, -301100010001, -301100000101,
                          -998100000001, -998310000001, -303100000002, -310300085000};
        p.orderUpdateTimeKey = QStringLiteral("DirectSellM6OrderLastUpdateTimeKey");
        p.randomKeyService = QStringLiteral("DirectSellM6");
        p.makeMemory = [] { return std::make_shared<DirectSellM6_MemoryData>(); };
        p.makeSystemTimeThread = [](std::weak_ptr<M6Trade_MemoryData> memory) -> std::shared_ptr<M6Trade_SystemTimeThread> {
            return std::make_shared<DirectSellM6_SystemTimeThread>(std::move(memory));
        };
        return p;
    }();
    return profile;
}

} // namespace qorv
