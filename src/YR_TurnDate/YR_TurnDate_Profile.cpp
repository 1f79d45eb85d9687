#include "YR_TurnDate/YR_TurnDate_Profile.h"

#include "M3TradeTemplate/Queries/M3QueryHooks.h"

namespace qorv {

const M3TradeProfile& turnDateProfile()
{
    static const M3TradeProfile profile = [] {
        M3TradeProfile p;
        // The notification prefix joins the event name without a separator
        // ("YR_TurnDatebroadcast_order"); files and settings carry the module's own name.
        p.module = {QStringLiteral("YR_TurnDate_"), QStringLiteral("9"), QStringLiteral("YR_TurnDate"),
                    QStringLiteral("YR_TurnDateBundle"), QStringLiteral("YR_TurnDate"),
                    QStringLiteral("YR_TurnDate"), {}};
        p.entryClassName = QStringLiteral("YR_TurnDate_TradeInterface");
        p.entryShape = M3TradeProfile::EntryShape::TradeEntry;
        p.storyboard = QStringLiteral("YR_TurnDatemainVC");
        p.mainFrame = {p.storyboard, QStringLiteral("YR_TurnDateMainTradeVC")};
        p.deliveryFrame = {p.storyboard, QStringLiteral("YR_TurnDateMainQueryVC")};
        p.quickPanel = {QStringLiteral("YR_TurnDateBuyAndSellInterfaceForQuotationVC"),
                        QStringLiteral("YR_TurnDateBuyAndSellInterfaceForQuotationVC")};
        // No condition page in the main frame: the query menu stands at key 3.
        p.mainPages = {
            {QStringLiteral("buyFlag"), {p.storyboard, QStringLiteral("YR_TurnDateBuyOrderVC")}},
            {QStringLiteral("sellFlag"), {p.storyboard, QStringLiteral("YR_TurnDateSellOrderVC")}},
            {QStringLiteral("withdrawOrder"), {p.storyboard, QStringLiteral("YR_TurnDateOrderCancelVC")}},
            {QStringLiteral("query"), {p.storyboard, QStringLiteral("YR_TurnDateMainListsVC")}},
        };
        p.searchScreen = {QStringLiteral("YR_TurnDateSearchVC"), QStringLiteral("YR_TurnDateSearchVC")};
        p.deliveryPages = {
            {QStringLiteral("delayDeclaration"), {p.storyboard, QStringLiteral("YR_TurnDateDelayVC")}},
            {QStringLiteral("delayWithdraw"), {p.storyboard, QStringLiteral("YR_TurnDateDelayCancelVC")}},
            {QStringLiteral("delayQuery"), {p.storyboard, QStringLiteral("YR_TurnDateDelayQueryVC")}},
        };
        p.deliveryKeyOffset = 5;
        p.changePageNotification = QStringLiteral("YR_TurnDateTradeMainVC_changeChildVC");
        p.reLogonCodes = {-1008, -103, -101};
        // Every failed set-up gets the alert; no code is looked at.
        p.setUpFailure = M3TradeProfile::SetUpFailure::AlertAlways;
        p.noDataKey = QStringLiteral("YR_TurnDatemode_no_data");
        p.guideKey = QStringLiteral("guide");
        p.randomKeyService = QStringLiteral("YR_TurnDate");
        p.itemTables = M3TradeProfile::commonItemTables();
        // Order kind 3 closes earlier days' holdings.
        p.setItemTable(QStringLiteral("orderType"), {{"1", "orderType1"}, {"2", "orderType2"}, {"3", "orderType3"}});
        // The holding summary's filter: today's or earlier holdings.
        p.setItemTable(QStringLiteral("selectType"), {{"1", "todayQuery"}, {"2", "historyQuery"}});
        p.recordPrefixes = {QStringLiteral("YR_TurnDate")};
        // The query menu: each screen from the storyboard of its own name.
        auto queries = std::make_shared<M3QueryHooks>();
        const auto row = [](const char* titleKey, const char* screen) {
            return QueryMenuVC::Entry{QLatin1String(titleKey), QLatin1String(screen), QLatin1String(screen)};
        };
        queries->menu = {row("YR_TurnDateCommodityInfo", "YR_TurnDateCommodityInfoQueryVC"),
                         row("YR_TurnDateFirmInfo", "YR_TurnDateFirmInfoQueryVC"),
                         row("YR_TurnDateTradeQuery", "YR_TurnDateTradeQueryVC"),
                         row("YR_TurnDateOrderQuery", "YR_TurnDateOrderQueryVC"),
                         row("YR_TurnDateHoldingCollectQuery", "YR_TurnDateHoldingCollectQueryVC"),
                         row("YR_TurnDateHoldingDetail", "YR_TurnDateHoldingDetailVC"),
                         row("YR_TurnDateConditionOrderQuery", "YR_TurnDateConditionOrderQueryVC")};
        queries->menuSections = {2, 2, 2, 1};
        queries->titlePrefix = QStringLiteral("YR_TurnDate");
        // The funds: the safety rate as the percentage figure it is (after the funds ratio)
        // and the day's turn-date fees (after the trade fees); each trade its turn-date fee.
        using Figure = M3QueryHooks::ExtraFigure;
        queries->firmFigures = {
            {QStringLiteral("QZS"), QStringLiteral("turnFundsRisk"), QStringLiteral("fundsRisk"), Figure::Form::Percent},
            {QStringLiteral("SWAPFEE"), QStringLiteral("turnFuWuFee"), QStringLiteral("todayFee"), Figure::Form::Amount}};
        queries->tradeFigures = {
            {QStringLiteral("SWAPFEE"), QStringLiteral("turnTradeFee"), QStringLiteral("tradeFee"), Figure::Form::Money}};
        // The holding summary filters by age: today's or earlier holdings.
        queries->holdingAgeItems = QStringLiteral("selectType");
        // Every holding on the one card kind; a date the server leaves empty shows "--".
        queries->detailOneCard = true;
        // The card prints price and margin with two decimals and quantities as received.
        queries->detailFigures = M3QueryHooks::DetailFigures::Card;
        p.queries = queries;
        // Declarations carry a price.
        p.delayPriceElement = QStringLiteral("D_P");
        p.delayPriceKey = QStringLiteral("commodityPrice");
        p.orderForm.kinds = M3OrderKindTable::turnDate();
        p.orderForm.turnOverKind = true;
        p.orderForm.sellResizesOnEveryQuote = true;
        p.holdingTimeCaptions = true;
        return p;
    }();
    return profile;
}

} // namespace qorv
