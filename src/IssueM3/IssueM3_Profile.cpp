#include "IssueM3/IssueM3_Profile.h"

#include "FrameworkInterface/ModuleEntries.h"
#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillService.h"
#include "IssueSaleTemplate/OrderEntry/IssueSaleOrderRules.h"
#include "IssueSaleTemplate/Queries/IssueSaleRowViews.h"
#include "IssueSaleTemplate/Records/IssueSaleM3Records.h"
#include "IssueM3/IssueM3_SubscriptionScreens.h"
#include "platform/Format.h"
#include "platform/ui/Bundle.h"

namespace qorv {

const IssueSaleProfile& issueM3Profile()
{
    static const IssueSaleProfile profile = [] {
        IssueSaleProfile p;
        // Files and settings carry the module's own name: the M6 issue module writes the
        // same words, and trade modes "1" and "8" name no module alone.
        p.module = {QStringLiteral("Issue_"), QStringLiteral("1"), QStringLiteral("Issue_"),
                    QStringLiteral("YR_IssueBundle"), QStringLiteral("IssueM3"), QStringLiteral("IssueM3"), {}};
        p.entryClassName = QStringLiteral("IssueTrade");
        // The market's one communicate URL serves every request; the mode is the one the
        // trader entered the market by ("8" for an issue entrance).
        p.oneTransport = true;
        p.modeFromRecord = true;

        const auto page = [](const char* title, const char* identifier) {
            return IssueSaleProfile::Page{QString::fromUtf8(title), {QStringLiteral("YR_Issue"), QString::fromUtf8(identifier)}};
        };
        p.containers = {
            {{QStringLiteral("YR_Issue"), QStringLiteral("Issue_TradeMainViewController")},
             {page("买入", "Issue_BuyOrderVC"), page("卖出", "Issue_SellOrderVC"), page("撤单", "Issue_OrderCancelVC"),
              page("持仓", "Issue_HoldingQueryVC"), page("查询", "Issue_EnquiryViewController")},
             {}},
            {{QStringLiteral("YR_Issue"), QStringLiteral("Issue_QueryMainViewController")},
             {page("申购", "Issue_IssueCommodityVC"), page("增发配售", "Issue_ReissueCommodityVC"),
              page("查询", "Issue_QueryEnquiryViewController")},
             {}},
            {{QStringLiteral("YR_Issue"), QStringLiteral("Issue_BillMainViewController")},
             {page("注册", "Issue_BillRegisterViewController"), page("过户", "Issue_ChangBillOwnerViewController"),
              page("提货单查询", "Issue_BillQueryViewController"), page("查询费用", "Issue_BIllLoadingCostViewController")},
             {}},
        };
        p.tradeContainer = IssueM3Containers::Trade;
        // Every subscription key opens the one subscription container at its tab; an order
        // record's subscription opens it at key 8.
        p.subscribeDoorContainer = IssueM3Containers::Query;
        p.subscribeHandOverContainer = IssueM3Containers::Query;
        p.subscribeHandOverKey = 8;
        p.billContainer = IssueM3Containers::Bill;
        // Keys 0-4 the trading tabs, 5-7 the subscription tabs, 8-11 the bill tabs; a key
        // past the table shows the first tab.
        p.keyTabs = {0, 1, 2, 3, 4, 0, 1, 2, 0, 1, 2, 3};
        p.keyPastTableTab = 0;
        p.changeChildNotification = QStringLiteral("IssueTradeMainVC_ChangeChildVC");

        // The entry class's codes, kept in one place for trade management and the module.
        if (const EntryClassInfo* info = entryClassInfo(p.entryClassName)) p.reLogonCodes = info->logonAgainCodes;
        // A failed load asks before it hands the reason to trade management; a lost session
        // goes to trade management alone. The store stays until logout.
        p.setUpFailure = IssueSaleProfile::SetUpFailure::ConfirmThenLogout;
        p.reLogonEnd = IssueSaleProfile::ReLogonEnd::KeepStore;

        // The trade server's 3-second heartbeat keeps the clock, the broadcasts and the trades.
        p.systemTimeRole = IssueSaleProfile::SystemTimeRole::Heartbeat;
        p.systemTimeTicks = 3;
        p.quotationTicks = 3;
        // A trade notice names the order, the commodity with its name, then the quantity.
        p.heartbeatTradeText = [](const TradeHeartbeat::TradeMessage& m) {
            return format(TradeHeartbeat::TradeMessage::quantityAsText(
                              Bundle(QStringLiteral("YR_IssueBundle")).localizedString(QStringLiteral("trade_back_message"))),
                          m.orderNO, m.commodityID, m.commodityName, m.quantityText());
        };

        p.addressProbe = IssueSaleProfile::AddressProbe::DeliveryAddress;
        p.recordCheckedBeforeProbe = true;
        p.webDeliveryScreen = {QStringLiteral("Issue_BillRegister"), QStringLiteral("Issue_DeliveryWebViewController")};
        // The bill door's page only: the market names no store-bill page.
        p.webDeliveryTexts = {QStringLiteral("billQueryTitle"), QStringLiteral("billQueryTitle"),
                              QStringLiteral("提货单管理加载失败,请稍后重试!"), QStringLiteral("提货单管理加载失败,请稍后重试!")};
        p.serviceClasses.append(issueSaleM3BillServiceClass(QStringLiteral("Issue_BillHttpTrade"),
                                                            QStringLiteral("IssueM3/YR_Issue/Thread/Issue_BillHttpTrade"),
                                                            QStringLiteral("Issue_broadcast_bill_status")));

        p.orderUpdateTimeKey = QStringLiteral("IssueOrderLastUpdateTimeKey");
        p.lastBroadcastIDKey = QStringLiteral("IssueLastBroadcastIDKey");
        p.orderKeyElement = QStringLiteral("OR_N");
        p.tradeKeyElement = QStringLiteral("TR_N");
        p.orderStates = {{QStringLiteral("1"), QStringLiteral("orderstate1")},
                         {QStringLiteral("2"), QStringLiteral("orderstate2")},
                         {QStringLiteral("3"), QStringLiteral("orderstate3")},
                         {QStringLiteral("5"), QStringLiteral("orderstate5")},
                         {QStringLiteral("6"), QStringLiteral("orderstate6")}};
        // Every commodity of the market is offered.
        p.isTradable = [](const IssueSale_CommodityQueryInfo&) { return true; };
        // A holding is shown while something of it is held or may be sold.
        p.keepsHolding = [](const IssueSale_HoldingInfo& h) {
            const auto* row = dynamic_cast<const IssueSaleM3_HoldingInfo*>(&h);
            return row && row->isHolding();
        };
        p.fundsFormula = issueSaleM3FundsFormula();
        p.columnFormats = issueSaleM3ColumnFormats();
        // An order, a withdrawal or the holdings answered with any code but 0 were refused.
        p.tradeReplyRule = IssueSaleProfile::SuccessRule::ZeroOnly;
        p.rowViews = IssueSaleRowViews::m3();
        p.orderHooks = [] {
            auto h = std::make_shared<IssueSaleOrderHooks>(*IssueSaleOrderHooks::standard());
            // The server states the change against the previous clearing price.
            h->change = [](const IssueSale_CommodityDataInfo& row, double) { return row.changeValue().value(); };
            // A holding row always offers its buttons, whatever the commodity's state.
            h->hidesHoldingButtons = [](const QString&) { return false; };
            h->deleteRepeatMs = 50;
            return std::shared_ptr<const IssueSaleOrderHooks>(h);
        }();
        // Subscription and placement: every screen's request through the feature sender,
        // answered by 0 alone.
        p.serviceClasses.append(issueM3SubscriptionService());
        p.senderHooks.isSuccess = issueSaleM3SubscriptionSuccess(p.senderHooks.isSuccess);
        return p;
    }();
    return profile;
}

} // namespace qorv
