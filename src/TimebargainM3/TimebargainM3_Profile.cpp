#include "TimebargainM3/TimebargainM3_Profile.h"

namespace qorv {

const M3TradeProfile& timebargainM3Profile()
{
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
        p.mainFrame = {p.storyboard, QStringLiteral("YR_TimeBargainMainTradeVC")};
        p.deliveryFrame = {p.storyboard, QStringLiteral("YR_TimeBargainMainQueryVC")};
        p.quickPanel = {QStringLiteral("YR_TimebargainBuyAndSellInterfaceForQuotationVC"),
                        QStringLiteral("YR_TimebargainBuyAndSellInterfaceForQuotationVC")};
        p.mainPages = {
            {QStringLiteral("buyFlag"), {p.storyboard, QStringLiteral("YR_TimebargainBuyOrderVC")}},
            {QStringLiteral("sellFlag"), {p.storyboard, QStringLiteral("YR_TimebargainSellOrderVC")}},
            {QStringLiteral("withdrawOrder"), {p.storyboard, QStringLiteral("YR_TimebargainOrderCancelVC")}},
            {QStringLiteral("conditionOrder"), {p.storyboard, QStringLiteral("YR_TimebargainConditionOrderVC")}},
            {QStringLiteral("query"), {p.storyboard, QStringLiteral("YR_TimebargainMainListsVC")}},
        };
        p.deliveryPages = {
            {QStringLiteral("delayDeclaration"), {p.storyboard, QStringLiteral("YR_TimebargainDelayVC")}},
            {QStringLiteral("delayWithdraw"), {p.storyboard, QStringLiteral("YR_TimebargainDelayCancelVC")}},
            {QStringLiteral("delayQuery"), {p.storyboard, QStringLiteral("YR_TimebargainDelayQueryVC")}},
        };
        p.deliveryKeyOffset = 5;
        p.changePageNotification = QStringLiteral("TimebargainTradeMainVC_changeChildVC");
        p.reLogonCodes = {-1008, -103, -101};
        p.setUpFailure = M3TradeProfile::SetUpFailure::ReLogonToHost;
        p.noDataKey = QStringLiteral("noData");
        p.guideKey = QStringLiteral("guide");
        p.randomKeyService = QStringLiteral("TimebargainM3");
        p.itemTables = {
            {QStringLiteral("orderState"),
             {QStringLiteral("orderstate1"), QStringLiteral("orderstate2"), QStringLiteral("orderstate3"),
              QStringLiteral("orderstate5"), QStringLiteral("orderstate6")}},
            {QStringLiteral("holdingTime"), {QStringLiteral("assignToday"), QStringLiteral("assignHistory")}},
            {QStringLiteral("neutralFlag"), {QStringLiteral("neutralFlag0"), QStringLiteral("neutralFlag1")}},
        };
        p.recordPrefixes = {QStringLiteral("YR_Timebargain"), QStringLiteral("Timebargain_")};
        return p;
    }();
    return profile;
}

} // namespace qorv
