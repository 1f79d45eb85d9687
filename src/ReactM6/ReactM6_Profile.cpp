#include "ReactM6/ReactM6_Profile.h"

#include "QuoteTemplate/Records/QuoteTradeRecords.h"
#include "ReactM6/ReactM6_MemoryData.h"
#include "ReactM6/ReactM6_TradingRules.h"

namespace qorv {

QString reactM6DeliveryURL(const QString& tradeURL)
{
    QString url = tradeURL;
    return url.replace(QStringLiteral("trade"), QStringLiteral("delivery"), Qt::CaseSensitive);
}

const QuoteTradeProfile& reactM6Profile()
{
    static const QuoteTradeProfile profile = [] {
        QuoteTradeProfile p;
        // No notification prefix: the quote modules share their notification names, and
        // each post names its module instead. Files and settings carry the module's name,
        // as the trade mode's number is not react's alone.
        p.module = {QStringLiteral("ReactM6_"), QStringLiteral("11"), QString(), QStringLiteral("ReactM6Bundle"),
                    QStringLiteral("ReactM6"), QStringLiteral("ReactM6"), {}};
        p.entryClassName = QStringLiteral("ReactM6Trade");
        p.mainScreen = {QStringLiteral("ReactM6_Main"), QStringLiteral("ReactM6_MainViewController")};
        p.quickOrder = {QStringLiteral("ReactM6_OneOrderViewController"), QStringLiteral("ReactM6_OneOrderViewController")};
        const QString tabs = QStringLiteral("ReactM6_MainTrade");
        p.mainTabs = {
            {QStringLiteral("tabRepurchase"), {tabs, QStringLiteral("ReactM6_RepurchaseVC")}},
            {QStringLiteral("tabSpotNow"), {tabs, QStringLiteral("ReactM6_ExpireVC")}},
            {QStringLiteral("tabHoldingDetail"), {tabs, QStringLiteral("ReactM6_ZDPC_ViewController")}},
            {QStringLiteral("tabCancelOrder"), {tabs, QStringLiteral("ReactM6_OrderCancelVC")}},
            {QStringLiteral("tabQuery"), {tabs, QStringLiteral("ReactM6_EnquiryViewController")}},
        };
        p.searchScreen = {QStringLiteral("ReactM6_SearchViewController"), QStringLiteral("ReactM6_SearchViewController")};
        // The query tab: three sections of two, then the delivery applications.
        const auto entry = [](const char* key, const char* storyboard, const char* identifier) {
            return QuoteTradeProfile::Page{QLatin1String(key), {QLatin1String(storyboard), QLatin1String(identifier)}};
        };
        p.queryMenu = {
            entry("commodityInfoQueryTitle", "ReactM6_QueryCommodityStoryboard", "ReactM6_QueryCommodityVC"),
            entry("firmInfoTitle", "ReactM6_FirmInfoStoryboard", "ReactM6_FirmInfoVC"),
            entry("tradeQueryTitle", "ReactM6_TradeQueryStoryboard", "ReactM6_TradeQueryVC"),
            entry("orderQueryTitle", "ReactM6_OrderQueryStoryboard", "ReactM6_OrderQueryVC"),
            entry("holdingQueryTitle", "ReactM6_HoldingQuery", "ReactM6_HoldingQueryVC"),
            entry("holdingDetailsQueryTitle", "ReactM6_HoldingDetailsQueryStoryboard", "ReactM6_HoldingDetailsQueryVC"),
            entry("tradeApply", "ReactM6_TradeApplyVC", "ReactM6_TradeApplyVC"),
        };
        p.queryMenuSections = {2, 2, 2, 1};
        const QList<qint64> reLogon = {-102130040002, -102130040004, -102130040005,
                                       -301100000101, -301100010001, -998100000001};
        p.entryReLogonCodes = reLogon;
        p.presenterReLogonCodes = reLogon;
        // Every element goes out, an unset one empty.
        p.allowBlankLabel = true;
        p.historyFilePattern = QStringLiteral("ReactM6History_%1_%2");
        p.lastBroadcastKey = QStringLiteral("LastBroadcastIDKey");
        p.orderUpdateTimeKey = QStringLiteral("OrderLastUpdateTimeKey");
        p.quotationItemClass = QStringLiteral("ReactM6_BinaryM6CommodtityQuotaion");
        // Each item ends with the open hands of each side.
        p.codec.itemLayout << QuoteItemField::ExtraLong << QuoteItemField::ExtraLong;
        p.codec.extraNames = {QStringLiteral("buyCount"), QStringLiteral("sellCount")};
        p.secondTransportURL = reactM6DeliveryURL;
        p.entryRecordAlerts = true;
        // The frame toggles its first tab's detail instead of showing a commodity.
        p.showsCommodityLine = false;
        p.orderStates = 5;
        // Where quote M6's screens follow its own trade broadcast, react's follow trade
        // management's news of new trades.
        p.holdingsRefreshNotification = QStringLiteral("receiveTradeBackM6");
        p.refreshNotification = QStringLiteral("receiveTradeBackM6");
        const QString systemFund = QStringLiteral("broadcast_change_systemfund");
        p.alsoObserved.designatedClose = {p.orderStatusNotification, systemFund};
        p.alsoObserved.holdingQueries = {systemFund};
        p.alsoObserved.cancelTab = {p.refreshNotification};
        p.holdingRowState = &ReactM6Trading::rowStateNow;
        // Orders.
        p.deviationStartsOn = true;
        p.orderSuccessKey = QStringLiteral("tradeSJZDSuccess");
        p.completeOrder = &ReactM6Trading::completeOrder;
        p.quickPartTradeOffered = &ReactM6Trading::quickPartTradeOffered;
        p.limitBand = &ReactM6Trading::limitBand;
        p.limitReferences = &ReactM6Trading::limitReferences;
        p.cancelTabPauseMs = 1000;
        p.designatedQueryPauseMs = 600;
        // The designated-close tab keeps its list to itself.
        p.copiesCommodityHoldings = false;
        // An application names the holding's side and applies for all of it: a holding whose
        // side or quantity did not read has nothing to apply for that the trader was shown.
        p.extraDetailAction = {QStringLiteral("tradeApply"), &ReactM6Trading::openDeliveryApplication,
                               &ReactM6Trading::deliveryApplicable};
        p.queries.zeroBaseRatioText = QStringLiteral("0.00%");
        // The funds screen's issue charge is the reply's own figure.
        p.queries.issueCharge = [](const QuoteTrade_FirmInfoResponseResultVO& funds) {
            return QuoteTradeRead::asDouble(funds.iqt);
        };
        p.queries.commodityQueryStartsAtFirst = true;
        p.queries.searchesServerOrder = true;
        ReactM6_MemoryData::fillHooks(p);
        return p;
    }();
    return profile;
}

} // namespace qorv
