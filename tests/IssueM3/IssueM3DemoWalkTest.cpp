// The issue M3 module against the built demo exchange serving an M3 market, walked as a
// trader walks it: the demo trader logs on at the issue servlet and enters through mode
// "1" and through the issue entrance "8"; every container opens with its pages; a broadcast
// posted to the market shows as a banner, the trade day follows the market's next day, and
// the funds line carries the issue funds.
#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/NetworkProbe.h"
#include "HttpTrade/Record.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "IssueM3/IssueM3_BillRecords.h"
#include "IssueM3/IssueM3_BillScreens.h"
#include "IssueM3/IssueM3_Classes.h"
#include "IssueM3/IssueM3_TradeScreens.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderForm.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/LocalNotifier.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/WebPage.h"
#include "support/DemoExchangeProcess.h"
#include "support/FailExchange.h"
#include "support/RecordingHost.h"
#include "support/StepClock.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <gtest/gtest.h>

namespace qorv::issue_m3_walk {

// The demo market's control requests, posted without a session.
class DemoControlRequestVO : public RequestVO {
    QORV_RECORD(DemoControlRequestVO, RequestVO)
public:
    // The protocol name is a member here, so one type can post different control requests. It has
    // to be set before sending, as getProtocolName simply returns it.
    QString protocol, text;
    QString getProtocolName() const override { return protocol; }
    RequestKind requestKind() const override { return RequestKind::Action; }
    // The firm information reply serves as a carrier: control reads nothing from it but the return
    // code.
    std::shared_ptr<ResponseVO> getResponseVO() const override { return std::make_shared<IssueSale_FirmInfoResponseVO>(); }
};
// The protocol is not listed as a field because getProtocolName already supplies it; text is the
// one field listed, under BC.
QORV_FIELDS(DemoControlRequestVO, QORV_S("BC", text))

// The demo market's older deals for a trader.
class DemoSeedDealsRequestVO : public RequestVO {
    QORV_RECORD(DemoSeedDealsRequestVO, RequestVO)
    QORV_ACTION("demo_issue_seed_deals", IssueSale_FirmInfoResponseVO)
public:
    QString userID, count;
};
// Both members are text, the count included; the trading test below sends "30".
QORV_FIELDS(DemoSeedDealsRequestVO, QORV_S("U", userID), QORV_S("COUNT", count))

} // namespace qorv::issue_m3_walk

using namespace qorv;
using namespace qorv::test;
using namespace qorv::issue_m3_walk;

namespace {

// Gives each test its own exchange process, step clock, entry and window. The notifier, the
// network probe and the module registry are process-wide, so TearDown puts them back; otherwise
// one test's receiver or modules would reach into the next.
class IssueM3DemoWalkTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        Clock::setCurrent(clock);
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        // The demo serves the M3 market while this is set.
        qputenv("QORV_DEMO_GENERATION", "m3");
        // The child process takes the variable from this process's environment when it starts. The
        // result is kept and asserted after the variable is cleared, because an ASSERT placed
        // directly on start would return on failure with the variable still set for later tests.
        const bool started = demo.start();
        qunsetenv("QORV_DEMO_GENERATION");
        ASSERT_TRUE(started);
        IssueTrade::registerScreens();
        // Built after the start, since the port is read from the running exchange. The web option
        // test replaces this value to talk to a second exchange.
        url = QStringLiteral("http://127.0.0.1:%1/issue-frontend-trade/mobileHttpServlet").arg(demo.tradePort);
        // Keeps each notification as title, bar and body in one string. The lambda captures the
        // fixture, so the receiver must be gone before the fixture is, which the reset in TearDown
        // sees to.
        LocalNotifier::instance().setReceiver([this](const LocalNotification& n) {
            banners.append(n.userInfo.value(QStringLiteral("title")).toString() + QLatin1Char('|') + n.alertBody);
        });
        window = std::make_unique<MainWindow>();
        window->resize(390, 844);
        window->setRootViewController(new ViewController);
        window->show();
        settle();
    }
    void TearDown() override
    {
        // The order matters: alerts and screens go first, while the session they show still
        // exists, then the logout ends it, and the retired threads are reaped after that. The
        // registry and the probe are reset once no screen is left to use them.
        AlertController::dismissPresentedAlerts();
        window.reset();
        IssueTrade().logout();
        RetiredThreads::reapAll();
        LocalNotifier::instance().reset();
        settle();
        ModuleRegistry::reset();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    // Logs the demo trader on and returns a trader record for the given mode, or nullopt if the
    // transport fails, the reply has no result or the code is not positive. A positive code is the
    // session number itself: a reply of 5012 gives the sessionID "5012". In control, by contrast,
    // 0 means success.
    std::optional<TraderVO> logon(const QString& modelID)
    {
        HttpTrade transport(url);
        LogonReqVO request;
        request.userID = QStringLiteral("demo001");
        request.password = QStringLiteral("111111");
        // The lambda refers to locals of this function. That works because runOnWorker hands back
        // the reply itself, so the call has ended before they go out of scope.
        const auto reply = runOnWorker([&] { return transport.sendSync<LogonRepVO>(&request); });
        if (!reply.ok() || !reply->result || reply->result->retCode() <= 0) return std::nullopt;
        TraderVO t;
        t.marketID = QStringLiteral("3086");
        t.marketName = QStringLiteral("千瓦演示交易中心");
        t.traderID = QStringLiteral("demo001");
        t.sessionID = QString::number(reply->result->retCode());
        // Both model fields get the mode; the first test later reads tradeModelID back from the
        // store.
        t.tradeModelID = modelID;
        t.modelID = modelID;
        return t;
    }
    // Posts one control request to the demo market and checks that it was accepted. ASSERT needs a
    // function returning void, and a failure leaves just this helper: it is recorded, and the
    // calling test carries on.
    void control(const char* protocol, const QString& text = {})
    {
        HttpTrade transport(url);
        DemoControlRequestVO request;
        request.protocol = QLatin1String(protocol);
        request.text = text;
        // awaitAction gets its own shared copy of the request, independent of the local one.
        const auto reply = runOnWorker([&] { return transport.awaitAction<IssueSale_FirmInfoResponseVO>(std::make_shared<const DemoControlRequestVO>(request)); });
        ASSERT_TRUE(reply.ok() && reply->result) << protocol;
        EXPECT_EQ(reply->result->retCode(), 0) << protocol;
    }
    // Moves the heartbeat's clock to its next beat and waits until it has gone out.
    void nextBeat()
    {
        // One beat takes systemTimeTicks sleeps of the heartbeat thread, so the clock is stepped
        // that many times.
        for (int tick = 0; tick < issueM3Profile().systemTimeTicks; ++tick) {
            // The count has to be read before the step. With 7 sleeps begun, the step wakes the
            // thread and the wait ends at the 8th, when the thread has finished its work and
            // sleeps again. Read after the step, the count could already include that new sleep,
            // and the wait would be for one that needs another step.
            const int sleeps = clock->sleepsBegun();
            clock->step();
            clock->waitForSleeps(sleeps + 1);
        }
    }
    // Messages of the alerts now showing, empty if there are none. Mostly used as failure text,
    // since an alert tends to say why a step did not work.
    static QStringList alerts()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->message();
        return out;
    }

    // Members are destroyed in reverse order, so the host outlives the entry that was given its
    // address, and the exchange process outlives both.
    std::shared_ptr<StepClock> clock = std::make_shared<StepClock>();
    DemoExchangeProcess demo;
    QString url;
    RecordingHost host;
    IssueTrade entry;
    QStringList banners;
    std::unique_ptr<MainWindow> window;
};

} // namespace

// Both modes run over one exchange and one entry with no logout in between, so the second pass
// opens its screens while the first session is still in place. The heartbeat and funds checks then
// continue on the session left by mode "8".
TEST_F(IssueM3DemoWalkTest, BothModesOpenEveryContainerAndTheHeartbeatFollowsTheMarket)
{
    for (const char* mode : {"1", "8"}) {
        SCOPED_TRACE(mode);
        const std::optional<TraderVO> trader = logon(QLatin1String(mode));
        ASSERT_TRUE(trader) << "the demo trader logs on";
        // One row per entrance: the container class expected, the call that opens it and its
        // number of pages. The calls capture the trader by reference, so the table is rebuilt for
        // each mode.
        struct Door {
            const char* container;
            std::function<ViewController*()> open;
            int pages;
        } doors[] = {
            {"Issue_TradeMainViewController", [&] { return entry.gotoMainTradeViewByTraderVO(*trader, 0, url, &host); }, 5},
            {"Issue_QueryMainViewController",
             [&] { return entry.gotoIssueSubscribeViewByByTraderVO(*trader, 5, url, &host); }, 3},
            {"Issue_BillMainViewController",
             [&] { return entry.gotoBillManagementViewByByTraderVO(*trader, 8, url, &host); }, 4},
        };
        for (const Door& door : doors) {
            SCOPED_TRACE(door.container);
            // The entry runs on a worker, and the screen it returns is put into the window here on
            // the test's thread. If it returns null, the alerts showing are printed as the reason.
            ViewController* screen = runOnWorker(door.open);
            ASSERT_NE(screen, nullptr) << alerts().join(u' ').toStdString();
            // Qt's class name includes the namespace, hence the prefix. This check demands the
            // module's own class, while the cast below accepts anything derived from the shared
            // container.
            EXPECT_EQ(QString::fromLatin1(screen->metaObject()->className()),
                      QStringLiteral("qorv::") + QLatin1String(door.container));
            auto* container = qobject_cast<IssueSale_MainViewController*>(screen);
            ASSERT_TRUE(container);
            window->setRootViewController(new NavigationController(screen));
            settle();
            EXPECT_EQ(container->pageCount(), door.pages);
            EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u' ').toStdString();
        }
        const auto store = Issue_MemoryData::GetInstance();
        // The store must now describe the mode just opened, not the one before it.
        EXPECT_EQ(store->session()->tradeModelID, QLatin1String(mode));
        EXPECT_FALSE(store->snapshot(IssueSale_MemoryData::kCommodityInfoArray)->isEmpty());
    }

    // A broadcast of the market comes with the next beat, as a banner.
    control("demo_broadcast", QStringLiteral("今日15:00闭市"));
    nextBeat();
    // The beat's answer arrives through another thread, so events have to be pumped until the
    // banner is there.
    ASSERT_TRUE(pumpUntil([&] { return !banners.isEmpty(); }, 10000));
    // The title and body are joined by the bar the fixture's receiver adds; the two trailing line
    // breaks belong to the alert body.
    EXPECT_EQ(banners.first(), QStringLiteral("广播消息|今日15:00闭市\n\n"));

    // The market's next trade day: the next beat moves the store's day and reloads it.
    const auto store = Issue_MemoryData::GetInstance();
    // Read before the control request, so that the wait below has the old day to compare with.
    const QString before = store->curTradeDay();
    control("demo_next_trade_day");
    nextBeat();
    ASSERT_TRUE(pumpUntil([&] { return store->curTradeDay() != before; }, 10000));
    // Days are compared as text, character by character. That puts a later day after an earlier
    // one as long as the format has a fixed width and starts with the year.
    EXPECT_GT(store->curTradeDay(), before);

    // The funds line: the firm's current funds and equity, the holding's market value.
    const std::optional<TraderVO> trader = logon(QStringLiteral("1"));
    ASSERT_TRUE(trader);
    const auto fund = runOnWorker([&] { return entry.getFundByTrader(*trader, url); });
    ASSERT_TRUE(fund);
    // Exact because this exchange was started for this test and nothing has been traded on it. The
    // trading test, where prices move, checks merely that the figure changed.
    EXPECT_DOUBLE_EQ(fund->realfunds, 500000.0);
    EXPECT_GT(fund->marketValue, 0.0) << "every demo trader starts holding the first commodity";
    EXPECT_DOUBLE_EQ(fund->capital, fund->realfunds + fund->marketValue);
    // The recording host collects what the module reports to it; nothing done above may cause such
    // a report.
    EXPECT_TRUE(host.received().isEmpty()) << host.received().join(u' ').toStdString();
}

// demo001 buys and sells on the buy and sell pages as the depth moves, withdraws a resting
// order on the cancel page, sells from a holding card, and finds orders, deals (older pages
// too), holding details, funds and terms as the demo market keeps them.
TEST_F(IssueM3DemoWalkTest, TradesWithdrawsSellsFromAHoldingAndQueries)
{
    const std::optional<TraderVO> trader = logon(QStringLiteral("1"));
    ASSERT_TRUE(trader);
    ViewController* screen = runOnWorker([&] { return entry.gotoMainTradeViewByTraderVO(*trader, 0, url, &host); });
    auto* container = qobject_cast<IssueSale_MainViewController*>(screen);
    ASSERT_TRUE(container) << alerts().join(u' ').toStdString();
    window->setRootViewController(new NavigationController(screen));
    settle();
    const auto store = Issue_MemoryData::GetInstance();
    // The first listed commodity is used throughout. Its identifier ties together the order forms,
    // the holdings, the details and the terms checked further down.
    const auto commodity = store->snapshot(IssueSale_MemoryData::kCommodityInfoArray)->first();
    const QString id = commodity->commodityID;

    // Pumps events for up to five seconds until the order confirmation is the topmost presented
    // screen, and returns null if it does not come. The assignment inside the condition leaves the
    // last cast result in found.
    const auto card = [&]() -> UtilTradeOrderAlertViewController* {
        UtilTradeOrderAlertViewController* found = nullptr;
        pumpUntil([&] {
            return (found = qobject_cast<UtilTradeOrderAlertViewController*>(window->rootViewController()->topPresentedViewController())) != nullptr;
        }, 5000);
        return found;
    };
    // Places the form's order and answers its alerts; the alert's message.
    const auto place = [&](IssueSale_OrderFormCell* form, const QString& price, const QString& quantity) -> QString {
        // Overwrites whatever the form holds, so the quantity a holding card has filled in can be
        // replaced by a smaller one.
        form->priceTF()->setText(price);
        form->quantityTF()->setText(quantity);
        form->orderSubmitClicked();
        UtilTradeOrderAlertViewController* confirm = card();
        // No card means the order was not put up for confirmation. Returning the alert texts makes
        // the caller's comparison fail with the reason in view; a null string further down means
        // that no answer came in time.
        if (!confirm) return alerts().join(u' ');
        confirm->okbuttonCilck();
        if (!pumpUntil([&] { return AlertController::topAlert() != nullptr; }, 10000)) return QString();
        // Copied before the button is pressed, as the press closes the alert the message comes
        // from.
        const QString message = AlertController::topAlert()->message();
        AlertController::topAlert()->pressAction(QStringLiteral("确定"));
        settle();
        return message;
    };

    // The buy page: the depth of the chosen commodity, moving with the book.
    // The session's quote thread asks every third second of the clock.
    const auto second = [&] {
        // The count is taken before the clock moves, for the same reason as in nextBeat. One call
        // advances a single second and so need not bring a quote, which is why the waits below
        // call it again and again. The short pump lets an answer reach the form.
        const int sleeps = clock->sleepsBegun();
        clock->advance(1000);
        clock->waitForSleeps(sleeps + 1, 2000);
        pumpFor(20);
    };
    // The trade container's pages by index: 0 buys, 1 sells, 2 cancels and 3 lists holdings. The
    // steps below depend on this order.
    auto* buy = qobject_cast<Issue_BuyOrderVC*>(container->pageController(0));
    ASSERT_TRUE(buy);
    buy->didSelectRowWithInfo(commodity);
    IssueSale_OrderFormCell* buyForm = buy->buyCell();
    ASSERT_TRUE(pumpUntil([&] {
        second();
        return !buyForm->buyInfoArray().isEmpty();
    }, 15000));
    // Kept as a copy, because the rows are replaced while the book moves. Taking the first row is
    // fine here, as the wait above ended with a list that is not empty.
    const QString firstAsk = buyForm->buyInfoArray().first()->sellPrice;
    ASSERT_TRUE(pumpUntil([&] {
        second();
        return buyForm->buyInfoArray().first()->sellPrice != firstAsk;
    }, 15000)) << "the depth moves";

    // A buy at the upper limit crosses the best ask wherever the book has moved meanwhile
    // (it fills at the ask); one at the lower limit rests.
    const qint64 heldBefore = [&] {
        // The trader may already hold this commodity, so the sellable amount is noted before
        // buying and later checks look for the increase. No row for the commodity counts as 0. The
        // cast relies on the M3 store keeping its holdings as Issue_HoldingInfo.
        for (const auto& h : *store->snapshot(IssueSale_MemoryData::kHoldingArray))
            if (h->commodityID == id) return qint64(static_cast<const Issue_HoldingInfo&>(*h).sellHoldingValue().value());
        return qint64(0);
    }();
    // The limits are read from the form's own price labels, so the test needs no fixed prices.
    // Three units fill and one rests: the later steps look for exactly 3 more in the holdings and
    // 1 order on the cancel page.
    EXPECT_EQ(place(buyForm, buyForm->hightPriceLable()->title(), QStringLiteral("3")), QStringLiteral("委托已提交"));
    EXPECT_EQ(place(buyForm, buyForm->lowPriceLable()->title(), QStringLiteral("1")), QStringLiteral("委托已提交"));

    // The cancel page lists the resting order and withdraws it.
    auto* cancel = qobject_cast<Issue_OrderCancelVC*>(container->pageController(2));
    ASSERT_TRUE(cancel);
    cancel->query();
    // Exactly one row: the order for 3 units has filled and must not be offered for withdrawal.
    ASSERT_TRUE(pumpUntil([&] { return cancel->dataArray().size() == 1; }, 10000));
    // The number is kept because the order leaves this page, and it is looked up again in the
    // order query.
    const QString resting = cancel->dataArray().first()->orderNO;
    cancel->btnClickHandle(0);
    ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() != nullptr; }));
    AlertController::topAlert()->pressAction(QStringLiteral("确定"));
    // Waits for the success text and not just for an alert, since the confirmation answered a
    // moment ago could still be the topmost one.
    ASSERT_TRUE(pumpUntil([&] {
        return AlertController::topAlert() && AlertController::topAlert()->message() == QStringLiteral("撤单成功");
    }, 10000)) << alerts().join(u' ').toStdString();
    AlertController::topAlert()->pressAction(QStringLiteral("确定"));
    ASSERT_TRUE(pumpUntil([&] { return cancel->dataArray().isEmpty(); }, 10000)) << "the withdrawn order leaves the page";

    // The holdings page: the bought units; its card's sell opens the sell page with them.
    auto* holdings = qobject_cast<Issue_HoldingQueryVC*>(container->pageController(3));
    ASSERT_TRUE(holdings);
    // Stays -1 until a row matches, which also ends the wait below.
    int row = -1;
    ASSERT_TRUE(pumpUntil([&] {
        // Asked again in every round, because an early answer may not include the fill yet.
        holdings->query();
        pumpFor(100);
        for (int i = 0; i < holdings->dataArray().size(); ++i) {
            const auto& h = static_cast<const Issue_HoldingInfo&>(*holdings->dataArray().at(i));
            // With 10 units held before, this looks for 13. Matching the amount as well as the
            // commodity makes sure that the row already includes the purchase.
            if (h.commodityID == id && h.sellHoldingValue().value() == heldBefore + 3) row = i;
        }
        return row >= 0;
    }, 10000)) << "the fill shows in the holdings";
    holdings->btnClickHandle(row);
    auto* sell = qobject_cast<Issue_SellOrderVC*>(container->pageController(1));
    ASSERT_TRUE(sell);
    IssueSale_OrderFormCell* sellForm = sell->buyCell();
    // Both conditions are needed: the container has to have moved to the sell page, and the card's
    // commodity has to have reached its form.
    ASSERT_TRUE(pumpUntil([&] { return container->currentPage() == 1 && sellForm->commodityIDTF()->text() == id; }, 10000));
    EXPECT_EQ(sellForm->quantityTF()->text(), QString::number(heldBefore + 3)) << "the card's sellable quantity";
    // The sell page has its own depth, which arrives with further ticks of the clock.
    ASSERT_TRUE(pumpUntil([&] {
        second();
        return !sellForm->buyInfoArray().isEmpty();
    }, 15000));
    // Priced at the best bid so that it can fill at once. The 2 replaces the larger quantity the
    // card filled in.
    EXPECT_EQ(place(sellForm, sellForm->buyInfoArray().first()->buyPrice, QStringLiteral("2")), QStringLiteral("委托已提交"));

    // The order query lists every state: the fills and the withdrawn order.
    auto* orders = new Issue_OrderQueryVC;
    // This page and the ones after it are shown on their own, outside the container. No query is
    // called for them here, so their data has to arrive as a result of being shown.
    window->setRootViewController(new NavigationController(orders));
    QStringList states;
    ASSERT_TRUE(pumpUntil([&] {
        // Cleared in each round, or the same orders would be counted again until the size looked
        // right. Three are expected: the filled buy, the withdrawn buy and the sell.
        states.clear();
        for (const auto& o : orders->orders()) states << o->orderState;
        return states.size() >= 3;
    }, 10000));
    EXPECT_TRUE(states.contains(QStringLiteral("3"))) << states.join(u',').toStdString();
    EXPECT_TRUE(states.contains(QStringLiteral("5"))) << states.join(u',').toStdString();
    bool withdrawnListed = false;
    // The withdrawn order is gone from the cancel page but has to remain in the query.
    for (const auto& o : orders->orders()) withdrawnListed = withdrawnListed || o->orderNO == resting;
    EXPECT_TRUE(withdrawnListed);

    // Deals: the newest page first, older ones on a pull.
    {
        HttpTrade transport(url);
        DemoSeedDealsRequestVO seed;
        // Thirty seeded deals together with those made above exceed one page of 20, so there is an
        // older page to fetch.
        seed.userID = QStringLiteral("demo001");
        seed.count = QStringLiteral("30");
        const auto reply = runOnWorker([&] {
            return transport.awaitAction<IssueSale_FirmInfoResponseVO>(std::make_shared<const DemoSeedDealsRequestVO>(seed));
        });
        ASSERT_TRUE(reply.ok() && reply->result && reply->result->retCode() == 0);
    }
    auto* deals = new Issue_TradeQueryVC;
    window->setRootViewController(new NavigationController(deals));
    ASSERT_TRUE(pumpUntil([&] { return deals->deals().size() == 20; }, 10000));
    const qint64 newest = deals->deals().first()->tradeNO.toLongLong();
    deals->moreTradeData();
    // More than 20 rows means that the older page was added to the first and did not replace it.
    ASSERT_TRUE(pumpUntil([&] { return deals->deals().size() > 20; }, 10000)) << "an older page";
    EXPECT_EQ(deals->deals().first()->tradeNO.toLongLong(), newest) << "newest first";
    // Index 19 is the last row of the first page, so the end of the list must be older than that.
    // The numbers are converted first because as text "9" would sort after "10".
    EXPECT_LT(deals->deals().last()->tradeNO.toLongLong(), deals->deals().at(19)->tradeNO.toLongLong());

    // Holding details, funds and terms.
    auto* details = new Issue_HoldingDetailsQueryVC;
    window->setRootViewController(new NavigationController(details));
    ASSERT_TRUE(pumpUntil([&] { return !details->details().isEmpty(); }, 10000));
    // The details belong to the commodity held and traded above.
    EXPECT_EQ(details->details().first()->commodityID, id);
    auto* funds = new Issue_FirmInfoVC;
    window->setRootViewController(new NavigationController(funds));
    ASSERT_TRUE(pumpUntil([&] { return !funds->label(QStringLiteral("realFund"))->text().isEmpty(); }, 10000));
    EXPECT_EQ(funds->label(QStringLiteral("tradeIDAndName"))->text(), QStringLiteral("demo001(演示交易员甲)"))
        << "the trader's name, as its logon gives it";
    // Just the change is checked: the fill prices depend on where the book stood, so the exact sum
    // differs between runs.
    EXPECT_NE(funds->label(QStringLiteral("realFund"))->text(), QStringLiteral("500,000.00")) << "the trades moved the funds";
    auto* terms = new Issue_QueryCommodityVC;
    window->setRootViewController(new NavigationController(terms));
    ASSERT_TRUE(pumpUntil([&] { return !terms->label(QStringLiteral("commodityName"))->text().isEmpty(); }, 10000));
    EXPECT_EQ(terms->label(QStringLiteral("commodityID"))->text(), id);
    EXPECT_TRUE(host.received().isEmpty()) << host.received().join(u' ').toStdString();
}

// With the demo's web option the bill door opens the market's bill-management site inside
// the client, logged on with the trader's session.
TEST_F(IssueM3DemoWalkTest, WebOptionOpensTheDemoSiteFromTheBillDoor)
{
    // A second exchange beside the fixture's own, which was started without the web option.
    DemoExchangeProcess web;
    // Set again because SetUp cleared it after starting the first exchange, and cleared again
    // before the assertion.
    qputenv("QORV_DEMO_GENERATION", "m3");
    const bool started = web.start(50, {QStringLiteral("--web-delivery")});
    qunsetenv("QORV_DEMO_GENERATION");
    ASSERT_TRUE(started);
    // Has to change before the logon, which reads this member: the session must come from the
    // exchange whose site is opened.
    url = QStringLiteral("http://127.0.0.1:%1/issue-frontend-trade/mobileHttpServlet").arg(web.tradePort);
    const std::optional<TraderVO> trader = logon(QStringLiteral("1"));
    ASSERT_TRUE(trader);
    // Installed before the door opens, so that the page it builds receives the fake instead of a
    // real browser view.
    WebPage::setFactory([](QWidget* parent) { return new FakeWebPage(parent); });
    ViewController* screen = runOnWorker([&] { return entry.gotoBillManagementViewByByTraderVO(*trader, 10, url, &host); });
    // The same entry call gives the bill container in the first test; here it has to give the web
    // page screen. A null screen casts to null and fails the next assertion, whose message allows
    // for it.
    auto* page = qobject_cast<Issue_DeliveryWebViewController*>(screen);
    ASSERT_TRUE(page) << (screen ? screen->metaObject()->className() : "nothing");
    window->setRootViewController(new NavigationController(page));
    settle();
    auto* site = qobject_cast<FakeWebPage*>(page->webView());
    ASSERT_TRUE(site);
    // The site is expected on the trade port, with the session the logon returned, so a page
    // opened for another session or exchange would not match.
    EXPECT_EQ(site->url().toString(),
              QStringLiteral("http://127.0.0.1:%1/web-delivery/index.html?sessionID=%2&userID=demo001&FromModuleID=1"
                             "&FromLogonType=mobile&LogonType=web")
                  .arg(web.tradePort)
                  .arg(trader->sessionID));
    EXPECT_EQ(page->title(), Bundle(QStringLiteral("YR_IssueBundle")).localizedString(QStringLiteral("billQueryTitle")));
    // The factory is shared by the whole process; clearing it keeps the fake out of later tests.
    WebPage::setFactory({});
}

