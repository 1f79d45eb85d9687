// The quick-trade panel for a chosen logged-on trader: rights of the direct-sell and sale
// modes, the session check and its three alerts, and the new-logon road.
#include "ScriptedSessionGate.h"
#include "TradeManagerFixture.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_TraderLogon.h"
#include "YR_TradeManager/Services/TradeManager_M3M6Chooser.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_LogonAgainAlertTools.h"
#include "FrameworkInterface/SessionNotifications.h"
#include "platform/NotificationCenter.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_MemoryDataCacheTools.h"
#include "YR_TradeManager/TradeManager_WriteToFile.h"
#include "platform/DispatchQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/Storyboard.h"
#include "support/FakeModuleEntry.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <QMutex>
#include <gtest/gtest.h>

using namespace qorv;

using qorv::test::runOnWorker;

namespace {

const char* const kNetworkText = "当前网络不可用，请检查您的网络设置";

// The bind-or-logon screen as the new-logon road reaches it.
class RecordingBindingOrLogon : public ViewController, public TradeManager_BindingOrLogonTaker {
public:
    void setTrader(const TradeManager_BaseTraderInfoVO& t, bool logon) override
    {
        trader = t.getKey() + QStringLiteral(" ") + t.memberID;
        isLogon = logon;
    }
    void setBindingPassword(const QString& protection) override { bindingPassword = protection; }
    QString trader;
    QString bindingPassword;
    bool isLogon = false;
};

// Logons by the sequence's seam: the answer scripted, the account stored as logged on.
struct ScriptedLogons {
    QMutex mutex;
    QStringList asked;   // "<market> <trader> <password>"
    bool succeed = true;
};

class QuickDispatchTest : public test::QorvTest {
protected:
    void SetUp() override
    {
        test::QorvTest::SetUp();
        Storyboard::registerScreen(QString::fromLatin1(TradeManagerScreens::kBindingStoryboard),
                                   QString::fromLatin1(TradeManagerScreens::kBindingOrLogon),
                                   [] { return new RecordingBindingOrLogon; });
        world = std::make_unique<test::EntryWorld>();
        auto shared = logons;
        TradeManager_TraderLogon::install([shared](const QString& m, const QString& t, const QString& p, bool, bool) {
            QMutexLocker l(&shared->mutex);
            shared->asked << QStringList{m, t, p}.join(QLatin1Char(' '));
            TraderLogonOutcome out;
            out.islogonSuccess = shared->succeed;
            out.traderID = t;
            return out;
        });
        auto m = TradeManager_MemoryData::getInstance();
        m->userName = QStringLiteral("u1");
        m->allMarketInfoArray = {test::sampleMarket("3086", "甲市场", "Y"), test::sampleMarket("3087", "乙市场", "N")};
        for (const char* market : {"3086", "3087"}) {
            TradeManager_CurrentTraderInfoVO t = test::sampleTrader(market);
            t.retMessage = QStringLiteral("");
            m->setLogonTrader(t);
        }
        window = std::make_unique<MainWindow>();
        main = new test::FakeMainPage;
        nav = new NavigationController(main);
        window->setRootViewController(nav);
        window->show();
        test::settle();
    }
    void TearDown() override
    {
        while (!DispatchQueue::global().waitForDone(5)) test::pumpFor(5);
        AlertController::dismissPresentedAlerts();
        window.reset();
        test::settle();
        TradeManager_TraderLogon::install({});
        world.reset();
        TradeManager_MemoryData::dispose();
        Storyboard::remove(QString::fromLatin1(TradeManagerScreens::kBindingStoryboard));
        test::QorvTest::TearDown();
    }

    static TradeVO request(const char* market, const char* mode, quint64 side)
    {
        return test::tradeRequest(market, mode, side);
    }
    static TradeManager_BaseTraderInfoVO chosen(const char* market)
    {
        TradeManager_BaseTraderInfoVO t;
        t.marketID = QString::fromLatin1(market);
        t.traderID = QStringLiteral("T0001");
        return t;
    }
    static std::shared_ptr<TradeManager_CurrentTraderInfoVO> stored(const char* market)
    {
        return TradeManager_MemoryData::getInstance()->logonTrader(QString::fromLatin1(market) + QStringLiteral("+T0001"));
    }
    static void changeStored(const char* market, const std::function<void(TradeManager_CurrentTraderInfoVO&)>& change)
    {
        TradeManager_MemoryData::getInstance()->updateLogonTrader(QString::fromLatin1(market) + QStringLiteral("+T0001"),
                                                                  change);
    }

    // The panel for a request by the chosen trader of its market; kept for deletion.
    ViewController* quick(TradeVO trade, const TradeManager_M3M6Chooser::ViewBlock& block = {})
    {
        ViewController* panel =
            TradeManager_M3M6Chooser().getQuickTraderView(trade, main, chosen(qPrintable(trade.marketID)), block);
        if (panel) panels.emplace_back(panel);
        return panel;
    }
    static QString alertText()
    {
        AlertController* a = AlertController::topAlert();
        return a ? a->title() + QStringLiteral(" | ") + a->message() : QString();
    }
    static void closeAlerts()
    {
        AlertController::dismissPresentedAlerts();
        test::settle();
    }

    std::unique_ptr<test::EntryWorld> world;
    std::shared_ptr<ScriptedLogons> logons = std::make_shared<ScriptedLogons>();
    std::unique_ptr<MainWindow> window;
    QPointer<test::FakeMainPage> main;
    QPointer<NavigationController> nav;
    std::vector<std::unique_ptr<ViewController>> panels;
};

TEST_F(QuickDispatchTest, PanelOfTheModeAndGenerationWithTheChosenTradersRecord)
{
    struct Row {
        const char* name;
        const char* market;
        const char* mode;
        const char* entryClass;   // nullptr: no panel and no entry call
        const char* operation;
    };
    const Row rows[] = {
        {"M6 time-bargain", "3086", "4", "TimebargainM6_TradeInterface", "getQuickTradeViewByTraderVO"},
        {"M6 issue", "3086", "1", "IssueM6_Trade", "getQuickTradeViewByTradeVO"},
        {"M6 quote", "3086", "3", "QuoteM6Trade", "getQuickTradeViewByTradeVO"},
        {"M6 react", "3086", "11", "ReactM6Trade", "getQuickTradeViewByTradeVO"},
        {"M6 turn-date: none", "3086", "9", nullptr, nullptr},
        {"M6 bank: none", "3086", "6", nullptr, nullptr},
        {"M3 time-bargain", "3087", "4", "Timebargain_TradeInterface", "getQuickTradeViewByTraderVO"},
        {"M3 turn-date", "3087", "9", "YR_TurnDate_TradeInterface", "getQuickTradeViewByTraderVO"},
        {"M3 quote", "3087", "3", "QuoteTrade", "getQuickTradeViewByTradeVO"},
        {"M3 react: none", "3087", "11", nullptr, nullptr},
        {"unknown mode: none", "3087", "77", nullptr, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        world->renewFakes();
        ViewController* panel = quick(request(row.market, row.mode, 1));
        int calls = 0;
        for (const auto& fake : world->fakes) calls += static_cast<int>(fake->calls().size());
        if (!row.entryClass) {
            EXPECT_EQ(panel, nullptr);
            EXPECT_EQ(calls, 0);
            continue;
        }
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(calls, 1);
        const test::EntryCall call = world->fakes[QString::fromLatin1(row.entryClass)]->calls().first();
        EXPECT_EQ(call.operation, QString::fromLatin1(row.operation));
        EXPECT_EQ(call.url, QStringLiteral("http://127.0.0.1:1/") + QString::fromLatin1(row.mode));
        auto order = std::dynamic_pointer_cast<OneOrderVO>(call.record);
        ASSERT_TRUE(order);
        EXPECT_EQ(order->traderID, QStringLiteral("T0001"));
        EXPECT_EQ(order->sessionID, QStringLiteral("5501"));
        EXPECT_EQ(order->marketID, QString::fromLatin1(row.market));
        EXPECT_EQ(order->marketName, QString::fromLatin1(row.market) == QLatin1String("3086") ? QStringLiteral("甲市场")
                                                                                              : QStringLiteral("乙市场"));
        EXPECT_EQ(order->modelID, QString::fromLatin1(row.mode));
        EXPECT_EQ(order->commodityID, QStringLiteral("C100"));
        EXPECT_EQ(order->buyOrSell, 1u);
        EXPECT_TRUE(order->tradeURL.isEmpty());   // only the sale mode carries it
    }
    EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());
}

TEST_F(QuickDispatchTest, DirectSellModesRefuseOneSide)
{
    struct Row {
        const char* mode;
        quint64 side;
        const char* refusal;   // nullptr: the panel
    };
    const Row rows[] = {{"1", 1, "noWayToSell"}, {"1", 0, nullptr}, {"2", 0, "noWayToBuy"},
                        {"2", 1, nullptr},       {"0", 0, nullptr}, {"0", 1, nullptr}};
    for (const char* market : {"3086", "3087"}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(market) + " mode " + row.mode + " side " + std::to_string(row.side));
            changeStored(market, [&](TradeManager_CurrentTraderInfoVO& t) { t.orderModelIdentifier = QString::fromLatin1(row.mode); });
            ViewController* panel = quick(request(market, "12", row.side));
            if (row.refusal) {
                EXPECT_EQ(panel, nullptr);
                const QString text = Bundle(TradeManagerCommunicate::bundleName()).localizedString(QString::fromLatin1(row.refusal));
                EXPECT_EQ(alertText(), Bundle::main().localizedString(QStringLiteral("promptInfo")) + QStringLiteral(" | ") + text);
            } else {
                EXPECT_NE(panel, nullptr);
                EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());
            }
            closeAlerts();
        }
    }
}

TEST_F(QuickDispatchTest, PendingOrderModeIsAskedOnceAndAFailureIsNotKept)
{
    auto fake = world->fakes[QStringLiteral("DirectSellM6_TradeInterface")];
    fake->setPendingOrderMode(PendingOrderMode{QString(), QStringLiteral("查询失败")});
    // A failed query: this request goes on as for an unknown mode; nothing is kept.
    EXPECT_NE(quick(request("3086", "12", 1)), nullptr);
    EXPECT_TRUE(stored("3086")->orderModelIdentifier.isEmpty());
    EXPECT_NE(quick(request("3086", "12", 1)), nullptr);

    fake->setPendingOrderMode(PendingOrderMode{QStringLiteral("1"), QString()});
    EXPECT_EQ(quick(request("3086", "12", 1)), nullptr);   // selling refused
    EXPECT_EQ(stored("3086")->orderModelIdentifier, QStringLiteral("1"));
    closeAlerts();
    EXPECT_NE(quick(request("3086", "12", 0)), nullptr);

    int queries = 0;
    for (const auto& c : fake->calls()) queries += c.operation == QLatin1String("queryPendingOrderModeWithUrl");
    EXPECT_EQ(queries, 3);
}

TEST_F(QuickDispatchTest, SaleWithoutBuyRightRefusesABuyOnlyInBatchModeTwo)
{
    struct Row {
        const char* name;
        bool haveBuy;
        const char* batch;
        quint64 side;
        bool panel;
    };
    const Row rows[] = {
        {"no buy right, batch 2, buy", false, "2", 0, false},
        {"no buy right, batch 2, sell", false, "2", 1, true},
        {"no buy right, batch 1, buy", false, "1", 0, true},
        {"buy right, batch 2, buy", true, "2", 0, true},
    };
    for (const char* market : {"3086", "3087"}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(market) + " " + row.name);
            auto rights = std::make_shared<TraderVO>();
            rights->isHaveBuy = row.haveBuy;
            rights->batchGet = QString::fromLatin1(row.batch);
            rights->tradeMarketID = QStringLiteral("TM9");
            rights->quotation = QStringLiteral("Q");
            const char* entryClass = QLatin1String(market) == QLatin1String("3086") ? "SaleM6_Trade" : "SaleM3_Trade";
            auto sale = test::FakeModuleEntry::registered(QString::fromLatin1(entryClass));
            sale->setSaleRights(rights);
            changeStored(market, [](TradeManager_CurrentTraderInfoVO& t) { t.saleMainTrader = nullptr; });

            ViewController* panel = quick(request(market, "10", row.side));
            EXPECT_EQ(panel != nullptr, row.panel);
            const auto calls = sale->calls();
            ASSERT_FALSE(calls.isEmpty());
            EXPECT_EQ(calls.first().operation, QStringLiteral("getBillManagementWebURL"));
            if (row.panel) {
                ASSERT_EQ(calls.size(), 2);
                auto order = std::dynamic_pointer_cast<OneOrderVO>(calls.last().record);
                ASSERT_TRUE(order);
                EXPECT_EQ(order->tradeURL, QStringLiteral("http://127.0.0.1:1/10"));
                EXPECT_EQ(order->batchGet, QString::fromLatin1(row.batch));
                EXPECT_EQ(order->tradeMarketID, QStringLiteral("TM9"));
                EXPECT_EQ(order->isHaveBuy, row.haveBuy);
            } else {
                EXPECT_EQ(alertText(), Bundle::main().localizedString(QStringLiteral("promptInfo")) + QStringLiteral(" | ") +
                                           Bundle(TradeManagerCommunicate::bundleName()).localizedString(QStringLiteral("noWayToBuy")));
            }
            // Complete rights are kept on the trader: the next request asks no more.
            quick(request(market, "10", 1));
            int asked = 0;
            for (const auto& c : sale->calls()) asked += c.operation == QLatin1String("getBillManagementWebURL");
            EXPECT_EQ(asked, 1);
            closeAlerts();
        }
    }
}

TEST_F(QuickDispatchTest, PlainRefusalShowsThisRepliesMessageOrTheNetworkText)
{
    struct Row {
        const char* name;
        qint64 code;
        QString message;
        QString shown;
    };
    const Row rows[] = {
        {"refusal with a message", -5, QStringLiteral("系统繁忙"), QStringLiteral("系统繁忙")},
        {"transport failure", -1000, QStringLiteral("连接超时"), QStringLiteral("连接超时")},
        {"refusal without a message", -5, QString(), QString::fromUtf8(kNetworkText)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A message left from an earlier failure is not what this reply says.
        changeStored("3086", [](TradeManager_CurrentTraderInfoVO& t) { t.retMessage = QStringLiteral("旧消息"); });
        world->gate->setCode(QStringLiteral("4"), row.code);
        world->gate->setMessage(QStringLiteral("4"), row.message);
        EXPECT_EQ(quick(request("3086", "4", 0)), nullptr);
        EXPECT_EQ(alertText(), QStringLiteral("信息提示 | ") + row.shown);
        EXPECT_EQ(world->fakes[QStringLiteral("TimebargainM6_TradeInterface")]->calls().size(), 0);
        EXPECT_FALSE(TradeManager_MemoryData::getInstance()->tradeCommodityVO());
        // Its one button clears the trader's message.
        ASSERT_TRUE(AlertController::topAlert()->pressAction(0));
        test::settle();
        EXPECT_EQ(stored("3086")->retMessage, QStringLiteral(""));
    }
}

TEST_F(QuickDispatchTest, EmptyAddressEndsWithNothing)
{
    for (const QString& url : {QString(), QStringLiteral("")}) {
        world->gate->setURL(QStringLiteral("4"), url);
        EXPECT_EQ(quick(request("3086", "4", 0)), nullptr);
    }
    EXPECT_TRUE(world->gate->questions().filter(QStringLiteral("quotationCheck")).isEmpty());
    EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());
    EXPECT_TRUE(world->fakes[QStringLiteral("TimebargainM6_TradeInterface")]->calls().isEmpty());
}

TEST_F(QuickDispatchTest, ReLogonCodeOffersANewLogonWithTheServersMessage)
{
    world->gate->setCode(QStringLiteral("4"), -102130040004);
    world->gate->setMessage(QStringLiteral("4"), QStringLiteral("会话已失效"));
    changeStored("3086", [](TradeManager_CurrentTraderInfoVO& t) { t.retMessage = QStringLiteral("会话已失效"); });
    const TradeVO trade = request("3086", "4", 0);
    TradeManager_MemoryData::getInstance()->setIssueCommodityVO(request("3086", "1", 0));
    EXPECT_EQ(quick(trade), nullptr);
    // Parked at once; the alert comes from the main queue.
    auto parked = TradeManager_MemoryData::getInstance()->tradeCommodityVO();
    ASSERT_TRUE(parked);
    EXPECT_EQ(parked->tradeModeID, QStringLiteral("4"));
    EXPECT_FALSE(TradeManager_MemoryData::getInstance()->issueCommodityVO());
    ASSERT_TRUE(test::pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    AlertController* alert = AlertController::topAlert();
    EXPECT_EQ(alert->message(), QStringLiteral("会话已失效"));
    ASSERT_EQ(alert->actions().size(), 2);
    // "closeLogout" clears the message and ends there; the trade kept for this trader's new
    // logon goes with it, so no later main page opens it for whoever is current then.
    ASSERT_TRUE(alert->pressAction(Bundle(TradeManagerCommunicate::bundleName()).localizedString(QStringLiteral("closeLogout"))));
    test::settle();
    EXPECT_EQ(stored("3086")->retMessage, QStringLiteral(""));
    EXPECT_FALSE(TradeManager_MemoryData::getInstance()->tradeCommodityVO());
    EXPECT_TRUE(logons->asked.isEmpty());
    EXPECT_EQ(nav->viewControllers().size(), 1);

    // A code the module does not count as lost session is a plain refusal.
    world->gate->setCode(QStringLiteral("4"), -7);
    EXPECT_EQ(quick(request("3086", "4", 0)), nullptr);
    EXPECT_EQ(alertText(), QStringLiteral("信息提示 | 会话已失效"));
}

// One lost session, one alert: the quick path's check and trade management's logon-again
// alert (the session check, a module's report) meet the same loss, whichever comes first.
// The quick path's alert closes what still waits on the session (a confirmation, a chooser)
// as the logon-again alert does.
TEST_F(QuickDispatchTest, TheQuickPathsNewLogonAlertAndTheLogonAgainAlertRiseOnce)
{
    world->gate->setCode(QStringLiteral("4"), -102130040004);
    world->gate->setMessage(QStringLiteral("4"), QStringLiteral("会话已失效"));
    const QString logonAgain = Bundle(TradeManagerCommunicate::bundleName()).localizedString(QStringLiteral("logonAgain"));
    TradeManager_MemoryData::getInstance()->setCurrentTraderInfo(*stored("3086"));
    for (const bool quickFirst : {true, false}) {
        SCOPED_TRACE(quickFirst ? "the quick path asks first" : "the logon-again alert stands first");
        int closings = 0;
        QObject listener;
        NotificationCenter::defaultCenter().addObserver(kLogonAgainAlertNotification, &listener,
                                                        [&closings](const Notification&) { ++closings; });
        if (!quickFirst) {
            TradeManager_LogonAgainAlertTools::showLogonAgainAlertControl(QStringLiteral("请重新登录"), QStringLiteral("T0001"));
            ASSERT_TRUE(test::pumpUntil([] { return AlertController::topAlert() != nullptr; }));
        }
        EXPECT_EQ(quick(request("3086", "4", 0)), nullptr);
        test::settle();
        if (quickFirst) {
            ASSERT_EQ(AlertController::presentedAlerts().size(), 1);
            EXPECT_EQ(closings, 1) << "what waits on the session closes before the alert shows";
            TradeManager_LogonAgainAlertTools::showLogonAgainAlertControl(QStringLiteral("请重新登录"), QStringLiteral("T0001"));
            test::settle();
        }
        ASSERT_EQ(AlertController::presentedAlerts().size(), 1) << alertText().toStdString();
        EXPECT_EQ(AlertController::topAlert()->message(), quickFirst ? QStringLiteral("会话已失效") : QStringLiteral("请重新登录"));
        EXPECT_TRUE(AlertController::topAlert()->displayedActionTitles().contains(logonAgain));
        closeAlerts();
        changeStored("3086", [](TradeManager_CurrentTraderInfoVO& t) { t.retMessage = QStringLiteral(""); });
    }
}

TEST_F(QuickDispatchTest, NewLogonOfABoundTraderHandsThePanelToTheBlock)
{
    auto store = TradeManager_MemoryData::getInstance();
    store->setBindingPassword(QStringLiteral("123456"));
    auto bound = std::make_shared<TradeManager_BindingTraderInfoVO>();
    bound->marketID = QStringLiteral("3086");
    bound->traderID = QStringLiteral("T0001");
    bound->memberID = QStringLiteral("M01");
    bound->traderPWD = TradeManager_BindingTraderInfoVO::encipherPassword(bound->traderID, QStringLiteral("pw,1"),
                                                                        QStringLiteral("123456"));
    TradeManager_MemoryDataCacheTools::setTraderToBindingFile(bound);
    nav->pushViewController(new ViewController, false);
    test::settle();

    world->gate->setCode(QStringLiteral("4"), -102130040004);
    world->gate->setMessage(QStringLiteral("4"), QStringLiteral("会话已失效"));
    QList<ViewController*> delivered;
    int blockCalls = 0;
    const auto block = [&](ViewController* panel) {
        ++blockCalls;
        delivered << panel;
        if (panel) panels.emplace_back(panel);
    };
    EXPECT_EQ(quick(request("3086", "4", 0), block), nullptr);
    ASSERT_TRUE(test::pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    const int logoutsBefore = world->fakes[QStringLiteral("IssueTrade")]->logoutCount();
    world->gate->setCode(QStringLiteral("4"), 0);   // the session holds after the new logon
    ASSERT_TRUE(AlertController::topAlert()->pressAction(
        Bundle(TradeManagerCommunicate::bundleName()).localizedString(QStringLiteral("logonAgain"))));
    // Every module forgot its data and the tab went back to its root at once.
    EXPECT_EQ(world->fakes[QStringLiteral("IssueTrade")]->logoutCount(), logoutsBefore + 1);
    ASSERT_TRUE(test::pumpUntil([&] { return blockCalls > 0; }));
    test::settle();

    EXPECT_EQ(nav->viewControllers().size(), 1);
    EXPECT_EQ(logons->asked, QStringList{QStringLiteral("3086 T0001 pw,1")});
    EXPECT_EQ(blockCalls, 1);
    ASSERT_EQ(delivered.size(), 1);
    EXPECT_NE(delivered.first(), nullptr);
    EXPECT_EQ(main->calls, QStringList{QStringLiteral("initData")});
    EXPECT_FALSE(store->tradeCommodityVO());
    EXPECT_FALSE(store->issueCommodityVO());

    // A failed logon calls no block.
    logons->succeed = false;
    world->gate->setCode(QStringLiteral("4"), -102130040004);
    quick(request("3086", "4", 0), block);
    ASSERT_TRUE(test::pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    AlertController::topAlert()->pressAction(0);
    while (!DispatchQueue::global().waitForDone(5)) test::pumpFor(5);
    test::settle();
    EXPECT_EQ(blockCalls, 1);
}

TEST_F(QuickDispatchTest, NewLogonOfAHistoryTraderPushesTheBindOrLogonScreen)
{
    auto history = std::make_shared<TradeManager_HistoryTraderInfoVO>();
    history->marketID = QStringLiteral("3086");
    history->traderID = QStringLiteral("T0001");
    history->memberID = QStringLiteral("M77");
    TradeManager_MemoryDataCacheTools::setTraderToHistoryFile(history);
    world->gate->setCode(QStringLiteral("4"), -102130040004);
    int blockCalls = 0;
    EXPECT_EQ(quick(request("3086", "4", 1), [&](ViewController*) { ++blockCalls; }), nullptr);
    ASSERT_TRUE(test::pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    TradeManager_MemoryData::getInstance()->setTradeCommodityVO(std::nullopt);
    AlertController::topAlert()->pressAction(0);
    test::settle();

    ASSERT_EQ(nav->viewControllers().size(), 2);
    auto* screen = dynamic_cast<RecordingBindingOrLogon*>(nav->topViewController());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->trader, QStringLiteral("3086+T0001 M77"));
    EXPECT_TRUE(screen->isLogon);
    // Parked again for the main page to resume after that logon.
    auto parked = TradeManager_MemoryData::getInstance()->tradeCommodityVO();
    ASSERT_TRUE(parked);
    EXPECT_EQ(parked->buyOrSell, 1u);
    EXPECT_TRUE(logons->asked.isEmpty());
    EXPECT_EQ(blockCalls, 0);
}

// ---------------------------------------------------------------- with the real check

class QuickDispatchCheckTest : public test::TradeManagerEngineTest {
protected:
    void TearDown() override
    {
        panels.clear();
        ModuleRegistry::reset();
        test::TradeManagerEngineTest::TearDown();
    }
    std::vector<std::unique_ptr<ViewController>> panels;
};

TEST_F(QuickDispatchCheckTest, NoSecondCheckInsideThirtySecondsAndTheRepliesMessageOnRefusal)
{
    market(true, {"4"});
    loggedOn("1001");
    auto fake = test::FakeModuleEntry::registered(QStringLiteral("TimebargainM6_TradeInterface"));
    trade.setDefaultReply(test::reply(test::coded("check_user", 0, "", "<MODULE_ID>16</MODULE_ID>")));
    TradeManager_BaseTraderInfoVO who;
    who.marketID = QStringLiteral("3087");
    who.traderID = QStringLiteral("1001");
    TradeVO order;
    order.marketID = QStringLiteral("3087");
    order.tradeModeID = QStringLiteral("4");
    for (int i = 0; i < 2; ++i) {
        TradeVO t = order;
        ViewController* panel = runOnWorker([&] { return TradeManager_M3M6Chooser().getQuickTraderView(t, nullptr, who, {}); });
        ASSERT_NE(panel, nullptr) << i;
        panels.emplace_back(panel);
        clock->advance(20000);
    }
    EXPECT_EQ(test::requestsOf(trade, "check_user").size(), 1);
    EXPECT_EQ(fake->calls().size(), 2);

    // Past the window the server refuses: its message is shown.
    clock->advance(20000);
    trade.setDefaultReply(test::reply(test::coded("check_user", -5, "系统繁忙")));
    TradeVO t = order;
    EXPECT_EQ(runOnWorker([&] { return TradeManager_M3M6Chooser().getQuickTraderView(t, nullptr, who, {}); }), nullptr);
    EXPECT_EQ(test::requestsOf(trade, "check_user").size(), 2);
    EXPECT_EQ(alertMessage(), QStringLiteral("系统繁忙"));
}

} // namespace
