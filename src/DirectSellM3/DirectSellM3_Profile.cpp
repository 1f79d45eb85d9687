#include "DirectSellM3/DirectSellM3_Profile.h"

#include "DirectSellM3/DirectSellM3_Classes.h"
#include "DirectSellM3/DirectSellM3_Records.h"
#include "HttpTrade/QorvLog.h"
#include "HttpTrade/ReplyCode.h"
#include "ListingKit/Board/Listing_BoardRows.h"
#include "ListingKit/Board/Listing_PickRules.h"
#include "ListingKit/Listing_BestPriceView.h"
#include "ListingKit/Listing_ClientConfig.h"
#include "ListingKit/Listing_ModeRules.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "M3TradeTemplate/M3Trade_SelectItemsUtil.h"
#include "M3TradeTemplate/M3Trade_Tools.h"
#include "M3TradeTemplate/Queries/M3QueryHooks.h"
#include "platform/Format.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/ProgressHUD.h"

#include <QPointer>

namespace qorv {

namespace {

const QString kStoryboard = QStringLiteral("DirectSellM3_mainVC");

ModuleProfile directSellM3Module()
{
    ModuleProfile m;
    m.classPrefix = QStringLiteral("DirectSellM3_");
    m.tradeModeID = QStringLiteral("12");
    m.notificationPrefix = QStringLiteral("DirectSellM3_");
    m.bundleName = QStringLiteral("DirectSellM3Bundle");
    // Trade mode "12" is the M6 twin's too: files and settings carry the module's name.
    m.filePrefix = QStringLiteral("DirectSellM3");
    m.settingPrefix = QStringLiteral("DirectSellM3");
    return m;
}

std::shared_ptr<const Listing_ClientConfig> configOf(const M3Trade_MemoryData& memory)
{
    return Listing_ClientConfigQuery::snapshot(memory);
}

// Commodity IDs as traders read them: full-width and half-width forms of a character
// count as the same.
bool beforeByWidthFoldedID(const QString& left, const QString& right)
{
    return left.normalized(QString::NormalizationForm_KC) < right.normalized(QString::NormalizationForm_KC);
}

// The listing mode and batch support of the session's market; a market not yet asked
// reads as mode "" without batches.
std::pair<QString, bool> sessionMarket()
{
    const auto memory = M3Trade_MemoryData::existingFor(directSellM3Profile());
    if (!memory) return {QString(), false};
    const auto config = configOf(*memory);
    return {config->pendingOrderMode, config->supportBatch};
}

// The kind of an order, deal or condition-order row ("1" open, "2" close) from the text it
// shows; null for any other text.
QString rowKind(const CardRow& row)
{
    const Bundle bundle = directSellM3Module().bundle();
    const QString kind = row.text(QStringLiteral("orderType"));
    if (kind.isEmpty()) return QString();
    if (kind == bundle.localizedString(QStringLiteral("orderType1"))) return QStringLiteral("1");
    if (kind == bundle.localizedString(QStringLiteral("orderType2"))) return QStringLiteral("2");
    return QString();
}

std::shared_ptr<const M3QueryHooks> directSellM3Queries()
{
    auto q = std::make_shared<M3QueryHooks>();
    const auto row = [](const char* titleKey, const char* storyboard, const char* identifier) {
        return QueryMenuVC::Entry{QLatin1String(titleKey), QLatin1String(storyboard), QLatin1String(identifier)};
    };
    q->menu = {
        row("DirectSellM3_CommodityInfo", "DirectSellM3_CommodityInfoQueryVC", "DirectSellM3_CommodityInfoQueryVC"),
        row("DirectSellM3_FirmInfo", "DirectSellM3_FirmInfoQueryVC", "DirectSellM3_FirmInfoQueryVC"),
        row("DirectSellM3_PendingOrderInfo", "DirectSellM3_OrderQueryVC", "DirectSellM3_PendingOrderInfoVC"),
        row("DirectSellM3_PickOrderInfo", "DirectSellM3_OrderQueryVC", "DirectSellM3_PickOrderInfoVC"),
        row("DirectSellM3_PendingOrderDealDetail", "DirectSellM3_TradeQueryVC", "DirectSellM3_PendingOrderDealDetailVC"),
        row("DirectSellM3_PickOrderDealDetail", "DirectSellM3_TradeQueryVC", "DirectSellM3_PickOrderDealDetailVC"),
        row("DirectSellM3_HoldingCollectQuery", "DirectSellM3_HoldingCollectQueryVC", "DirectSellM3_HoldingCollectQueryVC"),
        row("DirectSellM3_HoldingDetail", "DirectSellM3_HoldingDetailVC", "DirectSellM3_HoldingDetailVC"),
        row("DirectSellM3_ConditionOrderQuery", "DirectSellM3_ConditionOrderQueryVC", "DirectSellM3_ConditionOrderQueryVC"),
    };
    q->menuSections = {2, 2, 2, 2, 1};
    q->titlePrefix = QStringLiteral("DirectSellM3_");
    // The order and deal lists offer a side only where the trader lists both sides
    // (listing mode "0"); the condition orders always do.
    q->filterItems = [](const M3Trade_SelectItemsUtil& items, M3QueryHooks::CardQuery query) {
        if (query != M3QueryHooks::CardQuery::ConditionOrders && sessionMarket().first != QLatin1String("0"))
            return SelectItems{};
        return items.addAllItemWithSelctItems(items.items(QStringLiteral("bsFlag")));
    };
    q->cardKind = rowKind;
    q->zeroTransferPriceDash = true;
    // A one-sided market without batches forbids the shortcut to the other side. The buy
    // shortcut's notice carries nothing (page 0); the sell shortcut's carries the hand-off,
    // which asks page 0 where the sell page is the frame's only order page.
    q->shortcutRefusal = [](bool buy) -> QString {
        const auto [mode, batch] = sessionMarket();
        if (batch) return QString();
        const QString m = Listing_ModeRules::normalisedMode(mode);
        if (buy && m == QLatin1String("2")) return QStringLiteral("systemOrderSell");
        if (!buy && m == QLatin1String("1")) return QStringLiteral("systemOrderBuy");
        return QString();
    };
    q->shortcutPage = [](bool buy) {
        const auto [mode, batch] = sessionMarket();
        if (buy) return 0;
        return Listing_ModeRules::normalisedMode(mode) == QLatin1String("2") && !batch ? 0 : 1;
    };
    q->shortcutNoticeCarriesHandOff = [](bool buy) { return !buy; };
    q->detailRemainDayOnly = true;
    return q;
}

} // namespace

OrderFormButtons directSellM3Buttons(const QString& mode, bool batch, OrderSide side)
{
    const auto offered = Listing_ModeRules::orderButtons(mode, batch, side == OrderSide::Sell);
    return OrderFormButtons{offered.submit, offered.pick, QStringLiteral("hangOrder")};
}

QString directSellM3TradeMessage(const TradeHeartbeat::TradeMessage& message)
{
    const QString key = message.orderType == QLatin1String("2") ? QStringLiteral("trade_pick_back_message")
                                                                 : QStringLiteral("trade_hang_back_message");
    return format(TradeHeartbeat::TradeMessage::quantityAsText(directSellM3Module().bundle().localizedString(key)),
                  message.orderNO, message.quantityText(), message.commodityID, message.commodityName);
}

Listing_Session directSellM3ListingSession(const std::shared_ptr<M3Trade_MemoryData>& memory)
{
    Listing_Session session;
    session.store = memory;
    const std::weak_ptr<M3Trade_MemoryData> weak = memory;
    session.transport = [weak]() -> std::shared_ptr<HttpTrade> {
        const auto m = weak.lock();
        return m && !m->isDisposed() ? m->httpTrade() : nullptr;
    };
    session.refusal = [](const AlertCause& cause, const ResponseVO* reply, qint64 code, const QString& message) {
        M3Trade_Tools(directSellM3Profile()).processErrorResponse(cause, reply, code, message);
    };
    session.transportFailure = [](const AlertCause& cause, const QorvError& error, const QString& text) {
        M3Trade_Tools(directSellM3Profile()).processNSError(cause, &error, text);
    };
    return session;
}

const Listing_BoardProfile& directSellM3BoardProfile()
{
    static const Listing_BoardProfile profile = [] {
        Listing_BoardProfile p;
        p.module = directSellM3Module();
        p.quoteNotification = p.module.notificationName(QStringLiteral("broadcast_commodity_hq"));
        // One name for both direct-sell generations; each memory reloads on its own posts.
        p.reloadCommoditiesNotification = QStringLiteral("DirectSell_requery_commodity_info");
        // The reload request restarts the board: nothing of that reply is merged.
        p.reloadRestartsBoard = true;
        // ...and the board screen builds its rows afresh from the next quote.
        p.reloadRebuildsBoardRows = true;
        // The trader's custom commodities are kept under the M6 twin's key: both
        // generations show the same list.
        p.customListKey = QStringLiteral("DirectSellM6_CustomCommodityID");
        // Keys 4 and 5 open the all-commodities and the custom-commodities page.
        p.boardFrame = {kStoryboard, QStringLiteral("DirectSellM3_AllOrCustomCommodityFrameVC")};
        p.firstBoardKey = 4;
        p.boardPageCount = 2;
        p.boardList = {kStoryboard, QStringLiteral("DirectSellM3_AllOrCustomCommodityVC")};
        p.detailFrame = {kStoryboard, QStringLiteral("DirectSellM3_BuyOrSellCommodityDetailFrameVC")};
        p.detailPage = {kStoryboard, QStringLiteral("DirectSellM3_CommodityDetailVC")};
        p.orderNotification = p.module.notificationName(QStringLiteral("broadcast_order"));
        p.tradeDayNotification = p.module.notificationName(QStringLiteral("broadcast_change_tradeday"));
        p.buyRefreshNotification = p.module.notificationName(QStringLiteral("buy_refresh"));
        // The all page keeps the last whole board's order, a commodity listed once per
        // listed commodity record; the custom page the order the marks were made in.
        p.boardRows = Listing_BoardRows::rowsInBoardOrder;
        p.noDataKey = QStringLiteral("DirectSellM3_mode_no_data");
        // A custom mark passes as a toast on the window, nothing to dismiss.
        p.markNotice = [](const QString& text) { ProgressHUD::showText(nullptr, text); };
        // A pick is an "order_submit" of order mode "2" naming the listing; a transfer
        // closes by the server's choice of holdings (C_M "1").
        p.makePickOrder = [](const Listing_BoardProfile::PickOrder& o) -> std::shared_ptr<RequestVO> {
            auto r = std::make_shared<DirectSellM3_OrderSubmitRequsetVO>();
            r->userID = o.traderID;
            r->sessionID = o.sessionID;
            r->commodityID = o.commodityID;
            r->bsFlag = o.buySellSign;
            r->orderType = o.contractTransferSign;
            if (o.contractTransferSign == QLatin1String("2")) r->transferMethod = QStringLiteral("1");
            r->orderPrice = o.price;
            r->orderQuantitiy = o.quantity;
            r->orderMode = QStringLiteral("2");
            r->pengdingOrderBillNum = o.listingNumber;
            return r;
        };
        // The pick asks the trade kit's permission table; the firm's direct list holds breed
        // IDs, so a commodity counts as direct by its breed alone.
        p.pickPermission = Listing_PickRules::tradePermission;
        p.directFirmMatch = Listing_DirectFirmMatch::BreedOnly;
        // The listings travel as JSON text that may carry names in any script.
        p.listings.utf8 = true;
        // The chart's quantity unit is the seventh of the largest quantity as it divides.
        p.chart.fractionalQuantityUnit = true;
        p.pickOrderResult = [](const ResponseVO& reply) -> const ResponseResultVO* {
            const auto* order = dynamic_cast<const M3Trade_OrderSubmitResponseVO*>(&reply);
            return order ? order->result.get() : nullptr;
        };
        return p;
    }();
    return profile;
}

const M3TradeProfile& directSellM3Profile()
{
    static const M3TradeProfile profile = [] {
        M3TradeProfile p;
        p.module = directSellM3Module();
        p.entryClassName = QStringLiteral("DirectSellM3_TradeInterface");
        p.entryShape = M3TradeProfile::EntryShape::FrameEntry;
        p.filterPopup = FilterPopup::Shape::plain();
        p.storyboard = kStoryboard;
        p.mainFrame = {kStoryboard, QStringLiteral("DirectSellM3_MainTradeVC")};
        p.deliveryFrame = {kStoryboard, QStringLiteral("DirectSellM3_MainQueryVC")};
        p.quickPanel = {QStringLiteral("DirectSellM3_BuyAndSellInterfaceForQuotationVC"),
                        QStringLiteral("DirectSellM3_BuyAndSellInterfaceForQuotationVC")};
        // The full set, in the order of Listing_ModeRules::MainPage (the fourth page is the
        // condition orders in this generation).
        p.mainPages = {
            {QStringLiteral("buyFlag"), {kStoryboard, QStringLiteral("DirectSellM3_BuyOrderVC")}},
            {QStringLiteral("sellFlag"), {kStoryboard, QStringLiteral("DirectSellM3_SellOrderVC")}},
            {QStringLiteral("withdrawOrder"), {kStoryboard, QStringLiteral("DirectSellM3_OrderCancelVC")}},
            {QStringLiteral("conditionOrder"), {kStoryboard, QStringLiteral("DirectSellM3_ConditionOrderVC")}},
            {QStringLiteral("query"), {kStoryboard, QStringLiteral("DirectSellM3_MainListsVC")}},
        };
        p.searchScreen = {QStringLiteral("DirectSellM3_SearchVC"), QStringLiteral("DirectSellM3_SearchVC")};
        p.deliveryPages = {
            {QStringLiteral("delayDeclaration"), {kStoryboard, QStringLiteral("DirectSellM3_DelayVC")}},
            {QStringLiteral("delayWithdraw"), {kStoryboard, QStringLiteral("DirectSellM3_DelayCancelVC")}},
            {QStringLiteral("delayQuery"), {kStoryboard, QStringLiteral("DirectSellM3_DelayQueryVC")}},
        };
        p.changePageNotification = QStringLiteral("DirectSellM3TradeMainVC_changeChildVC");
        p.reLogonCodes = {-1008, -103, -101};
        p.setUpFailure = M3TradeProfile::SetUpFailure::ReLogonToHost;
        p.noDataKey = QStringLiteral("DirectSellM3_mode_no_data");
        p.guideKey = QStringLiteral("guide");
        // The per-user random keys ("randomKey_%@") live in the module's secure store.
        p.randomKeyService = QStringLiteral("DirectSellM3");
        p.itemTables = M3TradeProfile::commonItemTables();
        p.recordPrefixes = {QStringLiteral("DirectSellM3_")};
        p.queries = directSellM3Queries();

        // The market's listing mode decides the main frame; the board and delivery frames
        // start at their card keys.
        const QList<M3TradeProfile::Page> fullSet = p.mainPages;
        p.mainPagesFor = [fullSet](const M3Trade_MemoryData& memory) {
            const auto config = configOf(memory);
            QList<M3TradeProfile::Page> pages;
            for (const auto page : Listing_ModeRules::mainPages(config->pendingOrderMode, config->supportBatch))
                pages.append(fullSet.at(static_cast<int>(page)));
            return pages;
        };
        p.mainFirstPageFor = [](const M3Trade_MemoryData& memory, quint64 key) -> std::optional<qint64> {
            const auto config = configOf(memory);
            const auto page = Listing_ModeRules::mainFirstPage(config->pendingOrderMode, config->supportBatch, key);
            return page ? std::optional<qint64>(*page) : std::nullopt;
        };
        // In a one-sided frame the single order page answers either side's request.
        p.changePageFor = [](const M3Trade_MemoryData& memory, qint64 asked) -> qint64 {
            const auto config = configOf(memory);
            const bool bothSides = Listing_ModeRules::offersBuy(config->pendingOrderMode, config->supportBatch) &&
                                   Listing_ModeRules::offersSell(config->pendingOrderMode, config->supportBatch);
            return bothSides ? asked : 0;
        };
        p.tradeViewOpening = [](const M3Trade_MemoryData& memory, qint64 buyOrSell) {
            const auto config = configOf(memory);
            const auto opening =
                Listing_ModeRules::tradeViewOpening(config->pendingOrderMode, config->supportBatch, buyOrSell);
            return M3TradeProfile::TradeViewOpening{opening.page, opening.handOff};
        };
        const Listing_BoardProfile& board = directSellM3BoardProfile();
        p.boardFrame = {board.boardFrame.storyboard, board.boardFrame.identifier};
        p.boardFirstPage = [](quint64 key) -> std::optional<qint64> {
            const Listing_BoardProfile& b = directSellM3BoardProfile();
            const auto page = Listing_ModeRules::shiftedFirstPage(key, b.firstBoardKey, b.boardPageCount);
            return page ? std::optional<qint64>(*page) : std::nullopt;
        };
        // Keys 6 to 8: declaration, its withdrawal, the declaration query; key 0 the first.
        p.deliveryFirstPage = [](quint64 key) -> std::optional<qint64> {
            if (key == 0) return 0;
            const auto page = Listing_ModeRules::shiftedFirstPage(key, 6, 3);
            return page ? std::optional<qint64>(*page) : std::nullopt;
        };
        p.pendingOrderMode = [](const QString& url) {
            return Listing_ModeRules::queryPendingOrderMode(directSellM3BoardProfile(), url);
        };

        // The session start: settled commodities are left out (status "1"), the rest sorted
        // by ID as traders read them; a failed query is reported and the start goes on, an
        // empty market shows a notice; the market's configuration follows the commodities.
        p.listsCommodity = [](const M3Trade_CommodityQueryRepRecVO& row) {
            return row.commodityStatus != QLatin1String("1");
        };
        p.commodityOrder = beforeByWidthFoldedID;
        p.commodityFailureReported = true;
        p.noCommodityNoticeKey = QStringLiteral("commodityNilError");
        p.commodityReloadNotification = board.reloadCommoditiesNotification;
        p.afterCommodities = [](M3Trade_MemoryData& memory) {
            Listing_ClientConfigQuery::load(directSellM3BoardProfile(),
                                            directSellM3ListingSession(memory.shared_from_this()), memory.epoch());
        };
        p.tradeMessageText = directSellM3TradeMessage;

        // The order forms: the best listed prices fed by the form's own board poller, the
        // market's submit and pick buttons with the order mode, the quantity step, opens
        // that ask their maximum only once priced, and the pick's own success text. An order
        // or quantity answer of any code from 0 up is a success.
        p.orderForm.makeQuoteArea = [](const std::shared_ptr<M3Trade_MemoryData>& memory, QWidget* parent,
                                       std::function<void(const QString&)> tapped) {
            auto* view = new Listing_BestPriceView(directSellM3BoardProfile(), memory, parent);
            view->setListingMode(configOf(*memory)->pendingOrderMode);
            view->setPriceTapped(std::move(tapped));
            const QPointer<Listing_BestPriceView> guarded(view);
            return M3TradeProfile::OrderForm::QuoteArea{view, [guarded](const QString& commodityID) {
                                                            if (guarded) guarded->setCommodityID(commodityID);
                                                        }};
        };
        p.orderForm.makeQuotationThread = [](const std::shared_ptr<M3Trade_MemoryData>& memory) -> std::shared_ptr<TickPoller> {
            return std::make_shared<DirectSellM3_CommodityHQThread>(memory);
        };
        p.orderForm.buttons = [](const M3Trade_MemoryData& memory, OrderSide side) {
            const auto config = configOf(memory);
            return directSellM3Buttons(config->pendingOrderMode, config->supportBatch, side);
        };
        p.orderForm.checksQuantityStep = true;
        p.orderForm.acceptsPositiveCodes = true;
        p.orderForm.openQuantityNeedsPrice = true;
        p.orderForm.pickSuccessKey = QStringLiteral("pickBillSuccess");
        p.orderForm.requeryAfterEveryOrder = true;
        p.orderForm.quantityRefusalsShown = true;

        // The condition form hears its own poller: the order forms' notification carries
        // the board's news.
        p.conditionQuotationEvent = QStringLiteral("broadcast_condition_commodity_hq");
        p.conditionKindClearsFields = true;
        p.withdrawalTexts.orderWithdrawn = QStringLiteral("trade_is_cancle_sure");
        p.withdrawCardShowsKind = true;
        p.withdrawalTexts.conditionSure = QStringLiteral("orderCancelConditionSure");
        p.withdrawalTexts.conditionWithdrawn = QStringLiteral("cancelConditionOrderSuccess");

        // The quick panel leaves unset elements out and asks the market's configuration on
        // its own transport before it offers buttons; it reads batch support as BD whose
        // integer value is 1 ("01" too), and a failure as a market without batches in mode "0".
        p.quickOrder.sendsBlankElements = false;
        p.quickOrder.checksQuantityStep = true;
        p.quickOrder.setUp = [](HttpTrade& transport, OrderSide side) {
            M3TradeProfile::QuickOrder::SetUp out;
            const auto request = directSellM3BoardProfile().makeRecord<Listing_ClientconfigQueryRequestVO>(
                QStringLiteral("ClientconfigQueryRequestVO"));
            const auto reply = transport.sendSync<Listing_ClientconfigQueryResponseVO>(request.get());
            QString mode;
            bool batch = false;
            if (!reply.ok()) {
                QORV_LOG_ERROR("%@ occur error=%@", QStringLiteral("DirectSellM3_BuyAndSellInterfaceForQuotationVC"),
                               HttpTrade::errorTextForCode(reply.error->code));
            } else if (const auto& result = reply->result; result && result->retCode() < 0) {
                out.refusal = reply.reply;
                out.code = result->retCode();
                out.message = result->retMessage;
            } else if (result) {
                mode = result->pengdingOrderMode;
                batch = ReplyCode::isInteger(result->supportBatch, 1);
            }
            out.buttons = directSellM3Buttons(mode, batch, side);
            return out;
        };
        return p;
    }();
    return profile;
}

} // namespace qorv
