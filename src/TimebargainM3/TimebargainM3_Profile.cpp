/*
 * Fills one M3TradeProfile with the names, codes and page tables that turn the shared M3 trade
 * template into this module, and hands the same object to every caller. The gallery code looks up
 * the session memory and builds its sample screens with this profile, so a changed key or screen
 * name here reaches them without further edits. Later assignments reuse earlier ones, so the order
 * of the lines matters.
 */
#include "TimebargainM3/TimebargainM3_Profile.h"

#include "M3TradeTemplate/Queries/M3QueryHooks.h"

namespace qorv {

const M3TradeProfile& timebargainM3Profile()
{
    // The lambda runs once, on the first call, and C++ guards that first run against concurrent
    // callers. Later calls return a reference to the same const object, so callers may keep the
    // reference.
    static const M3TradeProfile profile = [] {
        M3TradeProfile p;
        // Files and settings carry the module's own name: trade mode "4" is the M6 twin's
        // too, and the notification prefix is shared with it.
        p.module = {QStringLiteral("TimebargainM3_"), QStringLiteral("4"), QStringLiteral("Timebargain_"),
                    QStringLiteral("YR_TimeBargainBundle"), QStringLiteral("TimebargainM3"),
                    QStringLiteral("TimebargainM3"), {}};
        p.entryClassName = QStringLiteral("Timebargain_TradeInterface");
        p.entryShape = M3TradeProfile::EntryShape::TradeEntry;
        p.storyboard = QStringLiteral("Timebargain_mainVC");
        // p.storyboard is copied here and in the page tables below, so it has to be set first;
        // moved lower, these screens would carry an empty storyboard name.
        p.mainFrame = {p.storyboard, QStringLiteral("YR_TimeBargainMainTradeVC")};
        p.deliveryFrame = {p.storyboard, QStringLiteral("YR_TimeBargainMainQueryVC")};
        // The quick panel and the search screen sit outside the main storyboard: their identifier
        // serves as the storyboard name too.
        p.quickPanel = {QStringLiteral("YR_TimebargainBuyAndSellInterfaceForQuotationVC"),
                        QStringLiteral("YR_TimebargainBuyAndSellInterfaceForQuotationVC")};
        p.mainPages = {
            {QStringLiteral("buyFlag"), {p.storyboard, QStringLiteral("YR_TimebargainBuyOrderVC")}},
            {QStringLiteral("sellFlag"), {p.storyboard, QStringLiteral("YR_TimebargainSellOrderVC")}},
            {QStringLiteral("withdrawOrder"), {p.storyboard, QStringLiteral("YR_TimebargainOrderCancelVC")}},
            {QStringLiteral("conditionOrder"), {p.storyboard, QStringLiteral("YR_TimebargainConditionOrderVC")}},
            {QStringLiteral("query"), {p.storyboard, QStringLiteral("YR_TimebargainMainListsVC")}},
        };
        p.searchScreen = {QStringLiteral("YR_TimebargainSearchVC"), QStringLiteral("YR_TimebargainSearchVC")};
        p.deliveryPages = {
            {QStringLiteral("delayDeclaration"), {p.storyboard, QStringLiteral("YR_TimebargainDelayVC")}},
            {QStringLiteral("delayWithdraw"), {p.storyboard, QStringLiteral("YR_TimebargainDelayCancelVC")}},
            {QStringLiteral("delayQuery"), {p.storyboard, QStringLiteral("YR_TimebargainDelayQueryVC")}},
        };
        p.deliveryKeyOffset = 5;
        p.changePageNotification = QStringLiteral("TimebargainTradeMainVC_changeChildVC");
        p.reLogonCodes = {-1008, -103, -101};
        p.setUpFailure = M3TradeProfile::SetUpFailure::ReLogonToHost;
        p.noDataKey = QStringLiteral("timebargain_mode_no_data");
        p.guideKey = QStringLiteral("guide");
        p.randomKeyService = QStringLiteral("TimebargainM3");
        p.itemTables = M3TradeProfile::commonItemTables();
        p.recordPrefixes = {QStringLiteral("YR_Timebargain"), QStringLiteral("Timebargain_")};
        // The query menu: each screen from the storyboard of its own name. The holding
        // summary's screen is also known as "Timebargain_HoldingCollectQuery".
        auto queries = std::make_shared<M3QueryHooks>();
        // The first argument is a text key, not the words shown. The screen name is passed twice
        // because storyboard and identifier are equal for these screens.
        const auto row = [](const char* titleKey, const char* screen) {
            return QueryMenuVC::Entry{QLatin1String(titleKey), QLatin1String(screen), QLatin1String(screen)};
        };
        queries->menu = {row("Timebargain_CommodityInfo", "YR_TimebargainCommodityInfoQueryVC"),
                         row("Timebargain_FirmInfo", "YR_TimebargainFirmInfoQueryVC"),
                         row("Timebargain_TradeQuery", "YR_TimebargainTradeQueryVC"),
                         row("Timebargain_OrderQuery", "YR_TimebargainOrderQueryVC"),
                         row("Timebargain_HoldingCollectQuery", "YR_TimebargainHoldingCollectQueryVC"),
                         row("Timebargain_HoldingDetail", "YR_TimebargainHoldingDetailVC"),
                         row("Timebargain_ConditionOrderQuery", "YR_TimebargainConditionOrderQueryVC")};
        // The sizes divide the menu in the order of its rows: 2 + 2 + 2 + 1 makes the seven rows
        // above, which leaves the condition orders alone in the last section. Adding, removing or
        // moving a row means adjusting these counts.
        queries->menuSections = {2, 2, 2, 1};
        // The profile shares ownership of the hooks, so they outlive the local pointer.
        p.queries = queries;
        return p;
    }();
    return profile;
}

} // namespace qorv
