/*
 * Builds the one profile that turns the M6 trade template into this module. The first call fills
 * in names, servlet paths, page tables, codes and factories, and later calls return the same
 * object. Screen registration, storyboard lookups and the order-entry constructors all read from
 * it, so an identifier changed here has to be changed in the code that uses it.
 */
#include "TimebargainM6/TimebargainM6_Profile.h"

#include "TimebargainM6/TimebargainM6_Classes.h"

namespace qorv {

// The returned reference stays valid until static objects are destroyed at exit, so callers may
// hold on to it.
const M6TradeProfile& timebargainM6Profile()
{
    // A function-local static is initialised once, even with several threads calling. The
    // initialiser must not call timebargainM6Profile() itself, because re-entering it is undefined
    // behaviour.
    static const M6TradeProfile profile = [] {
        M6TradeProfile p;
        // Buffer files carry the module's own name: trade mode "4" is the M3 twin's too, and
        // the modules share one folder.
        p.module = {QStringLiteral("TimebargainM6_"), QStringLiteral("4"), QStringLiteral("Timebargain_"),
                    QStringLiteral("YR_TimebargainM6Bundle"), QStringLiteral("TimebargainM6"),
                    QStringLiteral("TimebargainM6")};
        p.entryClassName = QStringLiteral("TimebargainM6_TradeInterface");
        p.tradeServletPath = QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet");
        p.deliveryServletPath = QStringLiteral("/timebargain-frontend-delivery/mobileHttpServlet");
        // Joined from tradeServletPath, so that path has to be assigned first; before it the
        // result would be the bare host.
        p.defaultTradeURL = QStringLiteral("http://127.0.0.1") + p.tradeServletPath;
        p.mainFrame = {QStringLiteral("TimebargainM6_MainPage"), QStringLiteral("TimebargainM6_MainFrameVC")};
        p.settlementFrame = {QStringLiteral("TimebargainM6_SettlementDeclarationPage"),
                             QStringLiteral("TimebargainM6_SettlementDeclarationFrameVC")};
        p.quickPanel = {QStringLiteral("TimebargainM6_BuyAndSellInterfaceForQuotationVC"),
                        QStringLiteral("TimebargainM6_BuyAndSellInterfaceForQuotationVC")};
        const QString buySell = QStringLiteral("TimebargainM6_BuySellPage");
        // Each entry pairs a page key with its storyboard and identifier. The query code searches
        // this table by identifier, so identifiers have to stay unique across mainPages and
        // queryPages.
        p.mainPages = {
            {QStringLiteral("buyFlag"), {buySell, QStringLiteral("TimebargainM6_BuyOrderVC")}},
            {QStringLiteral("sellFlag"), {buySell, QStringLiteral("TimebargainM6_SellOrderVC")}},
            {QStringLiteral("withdrawOrder"),
             {QStringLiteral("TimebargainM6_WithdrawOrderPage"), QStringLiteral("TimebargainM6_WithdrawOrderVC")}},
            {QStringLiteral("order"), {QStringLiteral("TimebargainM6_OrderPage"), QStringLiteral("TimebargainM6_OrderVC")}},
            {QStringLiteral("query"),
             {QStringLiteral("TimebargainM6_InfoQueryPage"), QStringLiteral("TimebargainM6_QueryListVC")}},
        };
        const QString declaration = QStringLiteral("TimebargainM6_SettlementDeclarationPage");
        // The four delivery pages share one storyboard, the same one that holds settlementFrame,
        // and differ only in identifier.
        p.settlementPages = {
            {QStringLiteral("settlementInfo"), {declaration, QStringLiteral("TimebargainM6_SettlementInfoVC")}},
            {QStringLiteral("settlementDeclaration"), {declaration, QStringLiteral("TimebargainM6_SettlementDeclarationVC")}},
            {QStringLiteral("withdrawDeclaration"), {declaration, QStringLiteral("TimebargainM6_WithDrawDeclarationVC")}},
            {QStringLiteral("declarationQuery"), {declaration, QStringLiteral("TimebargainM6_DeclarationQueryVC")}},
        };
        p.changePageNotification = QStringLiteral("TimebargainTradeMainVC_changeChildVC");
        const QString queries = QStringLiteral("TimebargainM6_InfoQueryPage");
        // Some identifiers carry the module prefix and some do not, such as "FundInfoVC". They are
        // compared as whole strings, so the short ones have to be used as they stand.
        p.queryPages = {
            {QStringLiteral("commodityInfo"), {queries, QStringLiteral("CommodityInfoVC")}},
            {QStringLiteral("fundInfo"), {queries, QStringLiteral("FundInfoVC")}},
            {QStringLiteral("dealSummary"), {queries, QStringLiteral("TimebargainM6_DealSummaryVC")}},
            {QStringLiteral("dealDetail"), {queries, QStringLiteral("DealDetailVC")}},
            {QStringLiteral("orderInfo"), {queries, QStringLiteral("OrderInfoVC")}},
            {QStringLiteral("orderSummary"), {queries, QStringLiteral("TimebargainM6_OrderSummaryVC")}},
            {QStringLiteral("orderDetail"), {queries, QStringLiteral("TimebargainM6_OrderDetailVC")}},
        };
        // The sizes add up to the seven entries of queryPages. Taken in order they group commodity
        // and fund, the two deal pages, orderInfo alone, then orderSummary and orderDetail. A page
        // added above needs its section changed here.
        p.querySections = {2, 2, 1, 2};
        p.commoditySearch = {QStringLiteral("TimebargainM6_MainPage"), QStringLiteral("TimebargainM6_SearchVC")};
        p.tradeMessageNotification = QStringLiteral("receiveTradeBackM6");
        p.reLogonCodes = {-102130040002, -102130040004, -102130040005, -301100000101,
                          -301100010001, -303100000002, -998100000001, -998310000001};
        p.orderUpdateTimeKey = QStringLiteral("TimebargainM6OrderLastUpdateTimeKey");
        p.randomKeyService = QStringLiteral("TimebargainM6");
        // The factories are only stored here and run later, so their objects may use the finished
        // profile without re-entering its initialiser.
        p.makeMemory = [] { return std::make_shared<TimebargainM6_MemoryData>(); };
        // The thread is handed a weak pointer, so this factory does not by itself keep the memory
        // object alive.
        p.makeSystemTimeThread = [](std::weak_ptr<M6Trade_MemoryData> memory) -> std::shared_ptr<M6Trade_SystemTimeThread> {
            return std::make_shared<TimebargainM6_SystemTimeThread>(std::move(memory));
        };
        return p;
    }();
    return profile;
}

} // namespace qorv
