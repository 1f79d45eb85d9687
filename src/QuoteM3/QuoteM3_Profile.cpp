#include "QuoteM3/QuoteM3_Profile.h"

#include "QuoteM3/QuoteM3_MemoryData.h"
#include "QuoteM3/QuoteM3_Records.h"
#include "QuoteTemplate/Orders/QuoteTrade_LimitRules.h"
#include "QuoteTemplate/Queries/QuoteTrade_QueryTexts.h"

namespace qorv {

QuoteTradeProfile::StopReferences quoteM3LimitReferences(const QuoteTrade_CommodityQueryInfo& commodity, bool buy,
                                                         double price)
{
    const double step = commodity.priceStep();
    const double offset = QuoteTradeRead::asDouble(commodity.buyPriceDotDiff) * step;
    const double loss = QuoteTradeRead::asDouble(commodity.stopLossPoint) * step;
    const double profit = QuoteTradeRead::asDouble(commodity.stopProfitPoint) * step;
    QuoteTradeProfile::StopReferences r;
    r.stopLoss = buy ? price - loss - offset : price + loss + offset;
    r.stopProfit = buy ? price + profit - offset : price - profit + offset;
    return r;
}

const QuoteTradeProfile& quoteM3Profile()
{
    static const QuoteTradeProfile profile = [] {
        QuoteTradeProfile p;
        // No notification prefix: the quote modules share their notification names, and
        // each post names its module instead. Files and settings carry the module's name,
        // as trade mode "3" is quote M6's and react's too.
        p.module = {QStringLiteral("Quote_"), QStringLiteral("3"), QString(), QStringLiteral("YR_QuoteBundle"),
                    QStringLiteral("QuoteM3"), QStringLiteral("QuoteM3"), {}};
        p.entryClassName = QStringLiteral("QuoteTrade");
        const QString main = QStringLiteral("Quote_Main");
        p.mainScreen = {main, QStringLiteral("Quote_MainViewController")};
        p.quickOrder = {QStringLiteral("Quote_OneOrderViewController"), QStringLiteral("Quote_OneOrderViewController")};
        p.mainTabs = {
            {QStringLiteral("tabMarketOpen"), {main, QStringLiteral("Quote_SJJC_ViewController")}},
            {QStringLiteral("tabLimitOpen"), {main, QStringLiteral("Quote_ZJJC_ViewController")}},
            {QStringLiteral("tabDesignatedClose"), {main, QStringLiteral("Quote_ZDPC_ViewController")}},
            {QStringLiteral("tabCancelOrder"), {main, QStringLiteral("Quote_OrderCancelVC")}},
            {QStringLiteral("tabQuery"), {main, QStringLiteral("Query_EnquiryViewController")}},
        };
        const auto entry = [](const char* key, const char* storyboard, const char* identifier) {
            return QuoteTradeProfile::Page{QLatin1String(key), {QLatin1String(storyboard), QLatin1String(identifier)}};
        };
        p.queryMenu = {
            entry("commodityInfoQueryTitle", "Quote_QueryCommodityStoryboard", "Quote_QueryCommodityVC"),
            entry("firmInfoTitle", "Quote_FirmInfoStoryboard", "Quote_FirmInfoVC"),
            entry("tradeQueryTitle", "Quote_TradeQueryStoryboard", "Quote_TradeQueryVC"),
            entry("orderQueryTitle", "Quote_OrderQueryStoryboard", "Quote_OrderQueryVC"),
            entry("holdingQueryTitle", "Quote_HoldingQuery", "Quote_HoldingQueryVC"),
            entry("holdingDetailsQueryTitle", "Quote_HoldingDetailsQueryStoryboard", "Quote_HoldingDetailsQueryVC"),
        };
        p.queryMenuSections = {2, 2, 2};
        p.searchScreen = {QStringLiteral("Quote_SearchViewController"), QStringLiteral("Quote_SearchViewController")};
        // Trade management logs the trader on again for four codes; inside the module -7
        // is an ordinary refusal.
        p.entryReLogonCodes = {-1008, -201, -2001, -7};
        p.presenterReLogonCodes = {-2001, -1008, -201};
        p.successRule = [](qint64 code) { return code == 0; };
        // Every element goes out, an unset one empty.
        p.allowBlankLabel = true;
        p.historyFilePattern = QStringLiteral("QuoteHistory_%1_%2");
        p.lastBroadcastKey = QStringLiteral("LastBroadcastIDKey");
        p.orderUpdateTimeKey = QStringLiteral("OrderLastUpdateTimeKey");
        p.codec.quotationType = 16;
        p.codec.tradeTimeType = Quote_BinarySysTimeRequestVO::kProtocolType;
        p.codec.quotationSince = true;
        p.quotationItemClass = QStringLiteral("BinaryCommodtityQuotaion");
        p.perSideArrows = true;
        p.unknownCommodityNameNil = true;
        p.fundsFloatPL = [](const QuoteTrade_FirmInfoResponseResultVO& funds) {
            const auto* row = dynamic_cast<const Quote_FirmInfo*>(&funds);
            return row ? row->holdingPL : funds.transferPL;
        };
        // Deals pages go into the memory's cache, newest in front; 0 and -202 (no deals)
        // are answers, every other code a refusal.
        p.queries.dealPagesToCache = true;
        p.queries.dealQuerySucceeded = [](qint64 code) { return code == 0 || code == -202; };
        // ---- queries
        // The funds come as the firm's own row: its firm line, what it moved in and out and
        // what it may use; the risk rate has no cap.
        p.queries.firmLine = [](const QuoteTrade_FirmInfoResponseResultVO& funds, const QString& traderID,
                                const QString& tradeName) {
            const auto* row = dynamic_cast<const Quote_FirmInfo*>(&funds);
            return row ? QStringLiteral("%1(%2)").arg(row->firmID, row->firmName)
                       : QStringLiteral("%1(%2)").arg(traderID, tradeName);
        };
        p.queries.capsRiskRate = false;
        p.queries.extraFundsOutlets = {QStringLiteral("usingFund")};
        p.queries.extraFundsLabels = [](const QuoteTrade_FirmInfoResponseResultVO& funds) {
            QList<QPair<QString, QString>> lines;
            if (const auto* row = dynamic_cast<const Quote_FirmInfo*>(&funds)) {
                lines.append({QStringLiteral("inOutFund"), QuoteQueryTexts::amount(row->inOutFund)});
                lines.append({QStringLiteral("usingFund"), QuoteQueryTexts::amount(row->usingFund)});
            }
            return lines;
        };
        // The holding details' commodity goes to the server; panels stay one per holding.
        p.detailFilterRequest = [](QuoteTrade_HoldingDetailQueryRequestVO& request, const QString& commodityID) {
            if (auto* own = dynamic_cast<Quote_HoldingDetailQueryRequestVO*>(&request)) own->commodityID = commodityID;
        };
        p.queries.detailPanelsPerHolding = true;
        // Orders carry no validity here: every one is for the day; they name their agent,
        // and only 0 marks an order without a holding.
        p.queries.orderValidityText = QuoteLimitOrder::kValidForTheDay;
        p.queries.orderAgent = [](const QuoteTrade_OrderInfo& order) {
            const auto* own = dynamic_cast<const Quote_OrderInfo*>(&order);
            return own ? own->agentID : QString();
        };
        p.queries.orderHoldingMinusOneIsNone = false;
        // The opened order row holds the agent line too.
        p.queries.orderLongHeight = 230;
        // This market calls the fee by ratio a fee by percentage.
        p.queries.feeKinds = {{1, QStringLiteral("按百分比")}, {2, QStringLiteral("按交易数量")}};
        // ---- orders
        p.orderSuccessKey = QStringLiteral("orderSuccess");
        p.quickSuccessKey = QStringLiteral("orderSuccess");
        // Holdings come as whole lists, kept in the server's order.
        p.holdingsWithoutUpdateMark = true;
        p.holdingsInReplyOrder = true;
        p.detailPanelReportsEach = true;
        // A holding whose commodity the list lacks is closed like any other: the centre
        // decides on the order.
        p.closesUnlistedHoldings = true;
        p.quickHoldingsFilter = [](QuoteTrade_HoldingQueryRequestVO& request, const QString& commodityID) {
            if (auto* own = dynamic_cast<Quote_HoldingQueryRequestVO*>(&request)) own->commodityID = commodityID;
        };
        p.limitReferences = &quoteM3LimitReferences;
        p.limitReferenceClampedAtZero = false;
        p.limitBandClampedAtZero = false;
        p.limitValidity = false;
        // Observed as the form always did, though nothing posts it.
        p.limitFormResetNotification = QStringLiteral("broadcast_curSelectedItem");
        p.designatedQueryPauseMs = 0;
        p.stopPanelNotifications = {p.holdStatusNotification, p.orderStatusNotification};
        Quote_MemoryData::fillHooks(p);
        return p;
    }();
    return profile;
}

} // namespace qorv
