#include "QuoteM6/QuoteM6_Profile.h"

namespace qorv {

const QuoteTradeProfile& quoteM6Profile()
{
    static const QuoteTradeProfile profile = [] {
        QuoteTradeProfile p;
        // No notification prefix: the quote modules share their notification names, and
        // each post names its module instead. Files and settings carry the module's name,
        // as trade mode "3" is react's and quote M3's too.
        p.module = {QStringLiteral("QuoteM6_"), QStringLiteral("3"), QString(), QStringLiteral("YR_QuoteM6Bundle"),
                    QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6"), {}};
        p.entryClassName = QStringLiteral("QuoteM6Trade");
        const QString main = QStringLiteral("QuoteM6_Main");
        p.mainScreen = {main, QStringLiteral("QuoteM6_MainViewController")};
        p.quickOrder = {QStringLiteral("QuoteM6_OneOrderViewController"), QStringLiteral("QuoteM6_OneOrderViewController")};
        p.mainTabs = {
            {QStringLiteral("tabMarketOpen"), {main, QStringLiteral("QuoteM6_SJJC_ViewController")}},
            {QStringLiteral("tabLimitOpen"), {main, QStringLiteral("QuoteM6_ZJJC_ViewController")}},
            {QStringLiteral("tabDesignatedClose"), {main, QStringLiteral("QuoteM6_ZDPC_ViewController")}},
            {QStringLiteral("tabCancelOrder"), {main, QStringLiteral("QuoteM6_OrderCancelVC")}},
            {QStringLiteral("tabQuery"), {main, QStringLiteral("QueryM6_EnquiryViewController")}},
        };
        // The query tab: three sections of two, each entry a screen of its own storyboard.
        const auto entry = [](const char* key, const char* storyboard, const char* identifier) {
            return QuoteTradeProfile::Page{QLatin1String(key), {QLatin1String(storyboard), QLatin1String(identifier)}};
        };
        p.queryMenu = {
            entry("commodityInfoQueryTitle", "QuoteM6_QueryCommodityStoryboard", "QuoteM6_QueryCommodityVC"),
            entry("firmInfoTitle", "QuoteM6_FirmInfoStoryboard", "QuoteM6_FirmInfoVC"),
            entry("tradeQueryTitle", "QuoteM6_TradeQueryStoryboard", "QuoteM6_TradeQueryVC"),
            entry("orderQueryTitle", "QuoteM6_OrderQueryStoryboard", "QuoteM6_OrderQueryVC"),
            entry("holdingQueryTitle", "QuoteM6_HoldingQuery", "QuoteM6_HoldingQueryVC"),
            entry("holdingDetailsQueryTitle", "QuoteM6_HoldingDetailsQueryStoryboard", "QuoteM6_HoldingDetailsQueryVC"),
        };
        p.queryMenuSections = {2, 2, 2};
        p.searchScreen = {QStringLiteral("QuoteM6_SearchViewController"), QStringLiteral("QuoteM6_SearchViewController")};
        const QList<qint64> reLogon = {-102130040002, -102130040004, -102130040005,
                                       -301100000101, -301100010001, -998100000001};
        p.entryReLogonCodes = reLogon;
        p.presenterReLogonCodes = reLogon;
        // The module's own transport leaves unset fields out.
        p.allowBlankLabel = false;
        p.historyFilePattern = QStringLiteral("QuoteHistory_%1_%2");
        p.lastBroadcastKey = QStringLiteral("LastBroadcastIDKey");
        p.orderUpdateTimeKey = QStringLiteral("OrderLastUpdateTimeKey");
        p.quotationItemClass = QStringLiteral("BinaryM6CommodtityQuotaion");
        return p;
    }();
    return profile;
}

} // namespace qorv
