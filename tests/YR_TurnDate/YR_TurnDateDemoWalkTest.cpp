// The turn-date module against the built demo exchange of an M3 market, walked as a trader
// walks it: positions opened today and on the day before, the query page's every screen
// (parameters, funds and trades with the turn-date figures, orders, holdings filtered by
// age, the holding detail closing one holding, condition orders), a priced declaration
// withdrawn and found in the declaration query, and an order from the quick panel; and the
// main frame's own pages: positions opened on the buy form, today's and earlier holdings
// handed from the holding summary to the sell form and transferred there, a resting order
// withdrawn on the withdraw page, and the module's funds following the holdings.
#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/NetworkProbe.h"
#include "HttpTrade/Record.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "M3TradeTemplate/M3Trade_MainVC.h"
#include "M3TradeTemplate/Orders/M3Trade_OrderCancelVC.h"
#include "M3TradeTemplate/Orders/M3Trade_OrderCell.h"
#include "M3TradeTemplate/Orders/M3Trade_OrderPage.h"
#include "M3TradeTemplate/Queries/M3Trade_HoldingQueryVCs.h"
#include "YR_TurnDate/YR_TurnDate_Classes.h"
#include "YR_TurnDate/YR_TurnDate_Records.h"
#include "platform/DispatchQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/TextField.h"
#include "support/DemoExchangeProcess.h"
#include "support/DemoTrader.h"
#include "support/FailExchange.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>
#include "support/WorkerDoor.h"

namespace qorv {

// The demo exchange's control request that moves the market to its next trade day.
class WalkNextTradeDayRequest : public M3Trade_SessionRequestVO {
    QORV_RECORD(WalkNextTradeDayRequest, RequestVO)
    QORV_ACTION("demo_next_trade_day", YR_TurnDateOrderSubmitNoResponseVO)
};
QORV_FIELDS(WalkNextTradeDayRequest, QORV_S("U", userID), QORV_S("S_I", sessionID))

} // namespace qorv

using namespace qorv;
using namespace qorv::test;

namespace {

const QString kGold = QStringLiteral("930001");

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

class YR_TurnDateDemoWalkTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        ASSERT_TRUE(demo.start(50, {QStringLiteral("--generation"), QStringLiteral("m3")}));
        YR_TurnDate_TradeInterface::registerScreens();
        url = QStringLiteral("http://127.0.0.1:%1/turndate-frontend-trade/mobileHttpServlet").arg(demo.tradePort);
        window = std::make_unique<MainWindow>();
        window->resize(390, 844);
        window->setRootViewController(new ViewController);
        window->show();
        settle();
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window.reset();
        entry.logout();
        DispatchQueue::global().waitForDone();
        settle();
        ModuleRegistry::reset();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    std::optional<TraderVO> logon()
    {
        const QString session = demoTraderSession(url);
        if (session.isEmpty()) return std::nullopt;
        TraderVO t;
        t.marketID = QStringLiteral("9");
        t.marketName = QStringLiteral("调期交易");
        t.traderID = QStringLiteral("demo001");
        t.sessionID = session;
        return t;
    }
    // An open of the gold commodity far above the market, which fills at once.
    bool openGold(const TraderVO& t, const char* quantity)
    {
        HttpTrade transport(url);
        YR_TurnDateOrderSubmitRequsetVO r;
        r.userID = t.traderID;
        r.sessionID = t.sessionID;
        r.bsFlag = u("1");
        r.commodityID = kGold;
        r.orderPrice = u("497.50");
        r.orderQuantitiy = u(quantity);
        r.orderType = u("1");
        r.specialOrder = u("0");
        const auto reply = runOnWorker([&] { return transport.awaitAction<M3Trade_OrderSubmitResponseVO>(std::make_shared<const YR_TurnDateOrderSubmitRequsetVO>(r)); });
        return reply.ok() && reply->result && reply->result->retCode() == 0;
    }
    bool nextTradeDay(const TraderVO& t)
    {
        HttpTrade transport(url);
        WalkNextTradeDayRequest r;
        r.userID = t.traderID;
        r.sessionID = t.sessionID;
        const auto reply = runOnWorker([&] { return transport.awaitAction<YR_TurnDateOrderSubmitNoResponseVO>(std::make_shared<const WalkNextTradeDayRequest>(r)); });
        return reply.ok() && reply->result && reply->result->retCode() == 0;
    }
    static QStringList alerts()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->message();
        return out;
    }
    static QString text(const char* key) { return turnDateProfile().module.bundle().localizedString(u(key)); }
    // Taps a menu row and answers the screen it pushed.
    template <typename Screen>
    Screen* openFromMenu(NavigationController* nav, M3Trade_MainListsVC* menu, int section, int row)
    {
        menu->didSelectRowAtIndexPath(menu->mainListTableView(), IndexPath{section, row});
        settle();
        return qobject_cast<Screen*>(nav->topViewController());
    }

    // The order sheet a form has presented over the window, if any.
    UtilTradeOrderAlertViewController* presentedSheet() const
    {
        for (ViewController* v = window->rootViewController(); v; v = v->presentedViewController())
            if (auto* sheet = qobject_cast<UtilTradeOrderAlertViewController*>(v->presentedViewController())) return sheet;
        return nullptr;
    }
    // Picks the gold commodity in the form's commodity picker, as the trader scrolls to it.
    static bool pickGold(M3Trade_OrderCell* form)
    {
        PickerView* picker = form->commodityPickerView();
        for (int row = 0; row < form->numberOfRowsInComponent(picker, 0); ++row) {
            if (form->titleForRow(picker, row, 0).startsWith(kGold)) {
                form->didSelectRow(picker, row, 0);
                return form->info() && form->info()->commodityID == kGold;
            }
        }
        return false;
    }
    // Types price and quantity, sends, confirms the sheet and answers the outcome's alert;
    // the outcome's message.
    QString send(M3Trade_OrderCell* form, const char* price, const char* quantity)
    {
        form->priceTF()->setText(u(price));
        form->quantityTF()->setText(u(quantity));
        form->submitOrderClicked();
        UtilTradeOrderAlertViewController* sheet = nullptr;
        if (!pumpUntil([&] { return (sheet = presentedSheet()) != nullptr; }))
            return u("no sheet: ") + alerts().join(u' ');
        sheet->okbuttonCilck();
        if (!pumpUntil([] { return !AlertController::presentedAlerts().isEmpty(); }, 15000)) return u("no outcome");
        const QString message = AlertController::topAlert()->message();
        AlertController::topAlert()->pressAction(text("confirmButtonTitile"));
        settle();
        return message;
    }
    // The gold holding of the given time ("1" today's, "2" earlier) the summary lists for
    // its filter row, or -1 when it lists none.
    static qint64 summaryHolding(M3Trade_HoldingCollectQueryVC* summary, int filterRow, const char* age)
    {
        summary->lcSetViewWithDidSelectRow(IndexPath{0, filterRow});
        for (const auto& e : summary->dataArray())
            if (e.commodityID == kGold && e.historyOrToday == u(age)) return e.buyHolding.value_or(-1);
        return -1;
    }

    DemoExchangeProcess demo;
    QString url;
    RecordingHost host;
    YR_TurnDate_TradeInterface entry;
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(YR_TurnDateDemoWalkTest, QueriesCloseOneHoldingDeclareAndThePanel)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader) << "the demo trader logs on";
    // Three lots yesterday, two today.
    ASSERT_TRUE(openGold(*trader, "3"));
    ASSERT_TRUE(nextTradeDay(*trader));
    ASSERT_TRUE(openGold(*trader, "2"));

    // Key 3: the main frame on its query page.
    ViewController* frame = runOnWorker([&] { return entry.gotoMainTradeViewByTraderVO(*trader, url, 3, &host); });
    ASSERT_NE(frame, nullptr) << alerts().join(u' ').toStdString();
    auto* nav = new NavigationController(frame);
    window->setRootViewController(nav);
    settle();
    M3Trade_MainListsVC* menu = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (menu = frame->findChild<M3Trade_MainListsVC*>()) != nullptr; }, 15000));
    const auto memory = M3Trade_MemoryData::existingFor(turnDateProfile());
    ASSERT_TRUE(memory);
    ASSERT_TRUE(pumpUntil([&] { return !memory->snapshot(M3Trade_MemoryData::kCommodityInfoArray)->isEmpty(); }, 15000));

    // Commodity parameters.
    auto* parameters = openFromMenu<M3Trade_CommodityInfoQueryVC>(nav, menu, 0, 0);
    ASSERT_TRUE(parameters);
    EXPECT_FALSE(parameters->currentCommodityID().isEmpty());
    nav->popViewController(false);
    settle();

    // Funds with the turn-date figures.
    auto* funds = openFromMenu<M3Trade_FirmInfoQueryVC>(nav, menu, 0, 1);
    ASSERT_TRUE(funds);
    ASSERT_TRUE(pumpUntil([&] { return funds->figures()->label(u("turnFundsRisk"))->text() != u("--"); }, 15000));
    EXPECT_EQ(funds->figures()->label(u("turnFundsRisk"))->text(), u("100.00%"));
    EXPECT_EQ(funds->figures()->label(u("turnFuWuFee"))->text(), u("0.00"));
    nav->popViewController(false);
    settle();

    // Trades with their turn-date fee; the day's orders.
    auto* trades = openFromMenu<M3Trade_TradeQueryVC>(nav, menu, 1, 0);
    ASSERT_TRUE(trades);
    ASSERT_TRUE(pumpUntil([&] { return !trades->cardList().rows().isEmpty(); }, 15000));
    EXPECT_EQ(trades->cardList().rows().first().text(u("turnTradeFee")), u("0.00"));
    nav->popViewController(false);
    settle();
    auto* orders = openFromMenu<M3Trade_OrderQueryVC>(nav, menu, 1, 1);
    ASSERT_TRUE(orders);
    ASSERT_TRUE(pumpUntil([&] { return !orders->cardList().rows().isEmpty(); }, 15000));
    nav->popViewController(false);
    settle();

    // Holdings filtered by age.
    auto* summary = openFromMenu<M3Trade_HoldingCollectQueryVC>(nav, menu, 2, 0);
    ASSERT_TRUE(summary);
    ASSERT_TRUE(pumpUntil([&] { return summary->stationArray().size() == 2; }, 15000));
    for (const auto& [row, age] : {std::pair{1, "1"}, std::pair{2, "2"}}) {
        summary->lcSetViewWithDidSelectRow(IndexPath{0, row});
        ASSERT_EQ(summary->dataArray().size(), 1) << age;
        EXPECT_EQ(summary->dataArray().first().historyOrToday, u(age));
    }
    nav->popViewController(false);
    settle();

    // The holding detail closes one lot of yesterday's holding.
    auto* detail = openFromMenu<YR_TurnDateHoldingDetailVC>(nav, menu, 2, 1);
    ASSERT_TRUE(detail);
    ASSERT_TRUE(pumpUntil([&] { return detail->holdings().size() == 2; }, 15000));
    int earlier = -1;
    for (int i = 0; i < detail->holdings().size(); ++i)
        if (detail->holdings()[i]->stringValue(u("T_F")) == u("2")) earlier = i;
    ASSERT_GE(earlier, 0);
    detail->cellSellOrTurnButtonClick(earlier);
    EXPECT_EQ(detail->orderView()->orderButton()->title(), text("turnSell"));
    detail->orderView()->quotationPriceTextField()->setText(u("413.00"));
    detail->orderView()->quotationTextField()->setText(u("1"));
    detail->orderButtonClick();
    ASSERT_TRUE(detail->confirmation()) << alerts().join(u' ').toStdString();
    detail->confirmation()->okbuttonCilck();
    ASSERT_TRUE(pumpUntil([] { return !AlertController::presentedAlerts().isEmpty(); }, 15000));
    ASSERT_EQ(alerts(), QStringList{text("orderSuccess")});
    AlertController::topAlert()->pressAction(text("confirmButtonTitile"));
    ASSERT_TRUE(pumpUntil(
        [&] {
            for (const auto& h : detail->holdings())
                if (h->stringValue(u("T_F")) == u("2") && h->quantity == u("2")) return true;
            return false;
        },
        15000))
        << "yesterday's holding has one lot less";
    nav->popViewController(false);
    settle();

    // Condition orders: the screen answers (none were placed).
    auto* conditions = openFromMenu<M3Trade_ConditionOrderQueryVC>(nav, menu, 3, 0);
    ASSERT_TRUE(conditions);
    pumpFor(500);
    EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u' ').toStdString();

    // A priced declaration, withdrawn, and found in the declaration query.
    ViewController* delivery = runOnWorker([&] { return entry.gotoMainDelayTradeViewByTraderVO(*trader, url, 5); });
    ASSERT_NE(delivery, nullptr);
    auto* dnav = new NavigationController(delivery);
    window->setRootViewController(dnav);
    settle();
    M3Trade_DelayVC* declare = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (declare = delivery->findChild<M3Trade_DelayVC*>()) != nullptr; }, 15000));
    ASSERT_TRUE(pumpUntil([&] { return !declare->dataArray().isEmpty(); }, 15000));
    int goldRow = -1;
    for (int i = 0; i < declare->dataArray().size(); ++i)
        if (declare->dataArray()[i].commodityID == kGold) goldRow = i;
    ASSERT_GE(goldRow, 0);
    declare->delayBtnClicked(goldRow);
    ASSERT_TRUE(pumpUntil([&] { return declare->submitView() && declare->submitView()->isVisible(); }, 15000));
    M3Trade_DelayForm* form = declare->pSubmitView() ? static_cast<M3Trade_DelayForm*>(declare->pSubmitView())
                                                     : static_cast<M3Trade_DelayForm*>(declare->zSubmitView());
    ASSERT_TRUE(form && form->priceField()) << "a priced declaration";
    form->quantityField()->setText(u("1"));
    form->priceField()->setText(u("455.5"));
    const bool delivering = declare->pSubmitView() != nullptr;
    if (delivering) declare->submitOrderClicked();
    else declare->zSubmitBtnClicked();
    UtilTradeOrderAlertViewController* sheet = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            for (ViewController* v = window->rootViewController(); v; v = v->presentedViewController())
                if ((sheet = qobject_cast<UtilTradeOrderAlertViewController*>(v->presentedViewController()))) return true;
            return false;
        },
        5000));
    QStringList values;
    for (Label* l : sheet->valueLabels()) values << l->text();
    // A delivery declaration confirms its price beside the commodity; a neutral one shows
    // commodity and quantity alone.
    if (delivering) EXPECT_EQ(values.mid(0, 3), QStringList({kGold, u("455.50"), u("1")}));
    else EXPECT_EQ(values, QStringList({kGold, u("1")}));
    sheet->okbuttonCilck();
    ASSERT_TRUE(pumpUntil([] { return !AlertController::presentedAlerts().isEmpty(); }, 15000));
    EXPECT_EQ(alerts(), QStringList{text("delaySuccess")});
    AlertController::dismissPresentedAlerts();

    auto* withdraw = new YR_TurnDateDelayCancelVC;
    dnav->pushViewController(withdraw, false);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return !withdraw->dataArray().isEmpty(); }, 15000));
    const QString number = withdraw->dataArray().first().orderNumber;
    withdraw->cancelBtnClicked(0);
    settle();
    // The withdraw asks for confirmation first.
    ASSERT_TRUE(pumpUntil([] { return !AlertController::presentedAlerts().isEmpty(); }));
    AlertController* confirm = AlertController::topAlert();
    ASSERT_TRUE(confirm->pressAction(text("confirmButtonTitile")));
    ASSERT_TRUE(pumpUntil([] { return AlertController::presentedAlerts().size() == 1 &&
                                      AlertController::topAlert()->message() == text("cancelOrderSuccess"); }, 15000))
        << alerts().join(u' ').toStdString();
    AlertController::dismissPresentedAlerts();
    dnav->popViewController(false);
    settle();
    auto* declarations = new YR_TurnDateDelayQueryVC;
    dnav->pushViewController(declarations, false);
    settle();
    ASSERT_TRUE(pumpUntil(
        [&] {
            for (const auto& r : declarations->dataArray())
                if (r.orderNumber == number) return true;
            return false;
        },
        15000))
        << "the declaration is in the query";

    // The quick panel of a gold quotation places an order.
    OneOrderVO order;
    order.traderID = trader->traderID;
    order.sessionID = trader->sessionID;
    order.marketName = trader->marketName;
    order.commodityID = kGold;
    order.buyOrSell = 0;
    auto* panel = qobject_cast<M3Trade_QuickOrderVC*>(runOnWorker([&] { return entry.getQuickTradeViewByTraderVO(order, url); }));
    ASSERT_TRUE(panel);
    auto* host_ = new ViewController;
    window->setRootViewController(host_);
    host_->addChildViewController(panel);
    panel->setParent(host_);
    panel->setGeometry(0, 500, 390, M3Trade_QuickOrderVC::kHeight);
    panel->show();
    ASSERT_TRUE(pumpUntil([&] { return panel->rec() && !panel->canTradeLabel()->text().isEmpty(); }, 15000));
    EXPECT_TRUE(panel->turnBtn());
    panel->priceTF()->setText(u("497.50"));
    panel->quantityTF()->setText(u("1"));
    panel->submitBtnClicked();
    UtilTradeOrderAlertViewController* card = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (card = qobject_cast<UtilTradeOrderAlertViewController*>(panel->presentedViewController())) != nullptr; }))
        << alerts().join(u' ').toStdString();
    card->okbuttonCilck();
    ASSERT_TRUE(pumpUntil([] { return !AlertController::presentedAlerts().isEmpty(); }, 15000));
    EXPECT_EQ(alerts(), QStringList{text("orderSuccess")});
}

// The main frame's own pages, as a trader uses them: the buy form opens positions on two
// days; the holding summary hands today's and then the earlier holding to the sell form,
// which picks the close kind by the holding's time and transfers one lot of each; a resting
// order is withdrawn from the withdraw page; the module's funds follow the holdings.
TEST_F(YR_TurnDateDemoWalkTest, FormsOpenTransferAndWithdraw)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader) << "the demo trader logs on";
    const std::optional<FundVO> fundsBefore = runOnWorker([&] { return entry.getFundByTraderVO(*trader, url); });
    ASSERT_TRUE(fundsBefore);

    // Key 0: the main frame on its buy page.
    ViewController* opened = runOnWorker([&] { return entry.gotoMainTradeViewByTraderVO(*trader, url, 0, &host); });
    ASSERT_NE(opened, nullptr) << alerts().join(u' ').toStdString();
    auto* frame = qobject_cast<M3Trade_MainVC*>(opened);
    ASSERT_TRUE(frame);
    auto* nav = new NavigationController(frame);
    window->setRootViewController(nav);
    settle();
    const auto memory = M3Trade_MemoryData::existingFor(turnDateProfile());
    ASSERT_TRUE(memory);
    ASSERT_TRUE(pumpUntil([&] { return !memory->snapshot(M3Trade_MemoryData::kCommodityInfoArray)->isEmpty(); }, 15000));
    ASSERT_EQ(frame->currentPage(), 0);
    auto* buyPage = dynamic_cast<M3Trade_OrderPage*>(frame->pageController(0));
    ASSERT_TRUE(buyPage && buyPage->orderCell());
    M3Trade_OrderCell* buy = buyPage->orderCell();

    // Three lots opened yesterday, two today, each far above the market so it fills.
    ASSERT_TRUE(pumpUntil([&] { return pickGold(buy); }, 15000)) << "gold is in the buy form's picker";
    buy->openClicked();
    ASSERT_EQ(send(buy, "497.50", "3"), text("orderSuccess"));
    ASSERT_TRUE(nextTradeDay(*trader));
    buy->openClicked();
    ASSERT_EQ(send(buy, "497.50", "2"), text("orderSuccess"));

    // The query page's holding summary lists both ages.
    frame->buttonTitleClicked(3);
    settle();
    M3Trade_MainListsVC* menu = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (menu = frame->findChild<M3Trade_MainListsVC*>()) != nullptr; }, 15000));
    auto* summary = openFromMenu<M3Trade_HoldingCollectQueryVC>(nav, menu, 2, 0);
    ASSERT_TRUE(summary);
    ASSERT_TRUE(pumpUntil([&] { return summaryHolding(summary, 1, "1") == 2 && summaryHolding(summary, 2, "2") == 3; },
                          15000))
        << "today's 2 and yesterday's 3";

    // Each age handed to the sell form: the form's kind follows the holding's time, and
    // one lot of it is transferred below the market, which fills. The summary each round
    // starts from is the one the last round left open.
    const struct {
        const char* age;
        int filterRow;
        const char* kind;
        qint64 handed;     // the quantity the summary hands over
        qint64 leftToday;  // the holdings afterwards
        qint64 leftEarlier;
    } transfers[] = {{"1", 1, "2", 2, 1, 3}, {"2", 2, "3", 3, 1, 2}};
    for (const auto& t : transfers) {
        SCOPED_TRACE(t.age);
        ASSERT_TRUE(pumpUntil([&] { return summaryHolding(summary, t.filterRow, t.age) == t.handed; }, 15000));
        summary->goRotSell(0);
        settle();
        ASSERT_EQ(frame->currentPage(), 1) << "the sell page is shown";
        auto* sellPage = dynamic_cast<M3Trade_OrderPage*>(frame->pageController(1));
        ASSERT_TRUE(sellPage && sellPage->orderCell());
        M3Trade_OrderCell* sell = sellPage->orderCell();
        EXPECT_EQ(sell->delegateType(), u(t.kind));
        ASSERT_TRUE(sell->info());
        EXPECT_EQ(sell->info()->commodityID, kGold);
        EXPECT_EQ(sell->quantityTF()->text(), QString::number(t.handed));
        ASSERT_EQ(send(sell, "413.00", "1"), text("orderSuccess"));

        frame->buttonTitleClicked(3);
        settle();
        summary = openFromMenu<M3Trade_HoldingCollectQueryVC>(nav, menu, 2, 0);
        ASSERT_TRUE(summary);
        ASSERT_TRUE(pumpUntil(
            [&] {
                return summaryHolding(summary, 1, "1") == t.leftToday && summaryHolding(summary, 2, "2") == t.leftEarlier;
            },
            15000))
            << "one lot of the handed age is gone, the other age is untouched";
    }
    nav->popViewController(false);
    settle();

    // The module's funds count the holdings the walk left.
    const std::optional<FundVO> fundsHeld = runOnWorker([&] { return entry.getFundByTraderVO(*trader, url); });
    ASSERT_TRUE(fundsHeld);
    EXPECT_GT(fundsHeld->holdfunds, fundsBefore->holdfunds);

    // A buy far below the market rests; the withdraw page withdraws it.
    frame->buttonTitleClicked(0);
    settle();
    ASSERT_EQ(frame->currentPage(), 0);
    ASSERT_TRUE(pickGold(buy));
    buy->openClicked();
    ASSERT_EQ(send(buy, "413.00", "1"), text("orderSuccess"));
    frame->buttonTitleClicked(2);
    settle();
    auto* withdraw = dynamic_cast<M3Trade_OrderCancelVC*>(frame->pageController(2));
    ASSERT_TRUE(withdraw);
    int card = -1;
    ASSERT_TRUE(pumpUntil(
        [&] {
            for (int i = 0; i < withdraw->dataArray().size(); ++i)
                if (withdraw->dataArray()[i].commodityID == kGold) card = i;
            return card >= 0;
        },
        15000))
        << "the resting order has a card";
    ASSERT_EQ(withdraw->dataArray().size(), 1) << "the filled orders have none";
    const QString number = withdraw->dataArray()[card].orderNumber;
    withdraw->btnClickHandle(card);
    ASSERT_TRUE(pumpUntil([] { return !AlertController::presentedAlerts().isEmpty(); }));
    ASSERT_TRUE(AlertController::topAlert()->pressAction(text("confirmButtonTitile")));
    ASSERT_TRUE(pumpUntil([] { return !AlertController::presentedAlerts().isEmpty() &&
                                      AlertController::topAlert()->message() == text("cancelOrderSuccess"); }, 15000))
        << alerts().join(u' ').toStdString();
    AlertController::topAlert()->pressAction(text("confirmButtonTitile"));
    ASSERT_TRUE(pumpUntil(
        [&] {
            for (const auto& r : withdraw->dataArray())
                if (r.orderNumber == number) return false;
            return true;
        },
        15000))
        << "the withdrawn order's card is gone";
}
