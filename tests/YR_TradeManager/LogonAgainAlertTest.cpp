// The logon-again alert: its buttons, logging the trader on again with the bound password
// or on the bind-or-logon screen, switching traders, logging everyone off; and where the
// facade and the error alerts show it (never over the first tab).
#include "FrameworkInterface/LostSessionReport.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_CheckTradeLogonThread.h"
#include "YR_TradeManager/TradeManager_MemoryDataCacheTools.h"
#include "YR_TradeManager/TradeManager_ScreenHooks.h"
#include "YR_TradeManager/TradeManager_SystemTools.h"
#include "YR_TradeManager/Utils/TradeManager_BindingCipher.h"
#include "platform/Settings.h"
#include "platform/ui/AppLifecycle.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TabBarController.h"
#include "support/FakeModuleEntry.h"

#include "TradeManagerFixture.h"

using namespace qorv;

namespace {

using namespace test;

class FakeBindingOrLogon : public ViewController, public TradeManager_BindingOrLogonTaker {
public:
    void setTrader(const TradeManager_BaseTraderInfoVO& t, bool logon) override
    {
        trader = t;
        isLogon = logon;
    }
    void setBindingPassword(const QString& protection) override { bindingPassword = protection; }
    TradeManager_BaseTraderInfoVO trader;
    QString bindingPassword;
    bool isLogon = false;
};

class LogonAgainAlertTest : public test::TradeManagerEngineTest {
protected:
    void SetUp() override
    {
        test::TradeManagerEngineTest::SetUp();
        TradeManagerCommunicate::registerScreens();
        for (const char* id : {TradeManagerScreens::kLogonList, TradeManagerScreens::kSelectMarketLogon}) {
            Storyboard::registerScreen(QString::fromLatin1(TradeManagerScreens::kLogonStoryboard), QString::fromLatin1(id),
                                       [id] {
                                           auto* vc = new ViewController;
                                           vc->setObjectName(QString::fromLatin1(id));
                                           return vc;
                                       });
        }
        Storyboard::registerScreen(QString::fromLatin1(TradeManagerScreens::kBindingStoryboard),
                                   QString::fromLatin1(TradeManagerScreens::kBindingOrLogon),
                                   [] { return new FakeBindingOrLogon; });
        for (const auto& info : entryClasses()) fakes << test::FakeModuleEntry::registered(QString::fromLatin1(info.className));
        market(true, {"4"});
        auto store = TradeManager_MemoryData::getInstance();
        store->userName = QStringLiteral("u1");
        page = new FakeMainPage;
        root = TraderManager_LogonRootNAV::initRootNav();
        root->setViewControllers({page, new ViewController}, false);
        tabs = new TabBarController;
        tabs->setViewControllers({new ViewController, new ViewController, root});
        tabs->setSelectedIndex(2);
        store->tradeManagerIndex = 2;
    }
    void TearDown() override
    {
        TradeManager_LogonAgainAlertTools::waitForBackgroundWork();
        test::settle();
        delete tabs.data();
        Storyboard::remove(QString::fromLatin1(TradeManagerScreens::kBindingStoryboard));
        Storyboard::remove(QString::fromLatin1(TradeManagerScreens::kLogonStoryboard));
        ModuleRegistry::reset();
        AppLifecycle::reset();
        test::TradeManagerEngineTest::TearDown();
    }

    AlertController* raise(const QString& message = QStringLiteral("会话已失效"))
    {
        TradeManager_LogonAgainAlertTools::showLogonAgainAlertControl(message, QStringLiteral("ignored"));
        test::settle();
        return AlertController::topAlert();
    }
    // Trader 1001 of market 3087 bound under the protection password 123456 with the trade
    // password given, and logged on (session "old").
    void bindLoggedOnTrader(const QString& password)
    {
        auto store = TradeManager_MemoryData::getInstance();
        store->setBindingPassword(QStringLiteral("123456"));
        auto b = std::make_shared<TradeManager_BindingTraderInfoVO>();
        b->marketID = QStringLiteral("3087");
        b->traderID = QStringLiteral("1001");
        b->memberID = QStringLiteral("bm");
        b->traderPWD = TradeManager_BindingTraderInfoVO::encipherPassword(b->traderID, password, QStringLiteral("123456"));
        TradeManager_MemoryDataCacheTools::setTraderToBindingFile(b);
        store->setCurrentTraderInfo(loggedOn("1001", "old"));
    }
    void historyOf(int traders)
    {
        for (int i = 0; i < traders; ++i) {
            auto h = std::make_shared<TradeManager_HistoryTraderInfoVO>();
            h->marketID = QStringLiteral("3087");
            h->traderID = QStringLiteral("100%1").arg(i + 1);
            h->memberID = QStringLiteral("hm");
            TradeManager_MemoryDataCacheTools::setTraderToHistoryFile(h);
        }
    }
    int logouts() const
    {
        int n = 0;
        for (const auto& f : fakes) n += f->logoutCount();
        return n;
    }

    QList<std::shared_ptr<test::FakeModuleEntry>> fakes;
    FakeMainPage* page = nullptr;
    QPointer<TraderManager_LogonRootNAV> root;
    QPointer<TabBarController> tabs;
};

TEST_F(LogonAgainAlertTest, SwitchingIsOfferedOnlyWhenThereIsSomeoneToSwitchTo)
{
    struct Row {
        const char* name;
        int history;
        const char* bindingPassword;
        QStringList buttons;
    } rows[] = {
        {"one history trader", 1, "", {"重新登录", "退出登录"}},
        {"two history traders", 2, "", {"重新登录", "切换账号", "退出登录"}},
        {"a protection password entered", 0, "123456", {"重新登录", "切换账号", "退出登录"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TradeManager_MemoryDataCacheTools::deleteAllTrader();
        historyOf(row.history);
        TradeManager_MemoryData::getInstance()->setBindingPassword(QString::fromLatin1(row.bindingPassword));
        AlertController* alert = raise();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), QStringLiteral("信息提示"));
        EXPECT_EQ(alert->message(), QStringLiteral("会话已失效"));
        QStringList titles;
        for (auto* a : alert->actions()) titles << a->title();
        EXPECT_EQ(titles, row.buttons);
        EXPECT_EQ(alert->actions().last()->style(), AlertAction::Style::Cancel);
        closeAlerts();
    }
}

TEST_F(LogonAgainAlertTest, CloseLogoutLogsEveryoneOffAndLeavesTheLogonScreen)
{
    struct Row {
        const char* name;
        int history;
        const char* screen;
    } rows[] = {
        {"no history file: the market choice", 0, TradeManagerScreens::kSelectMarketLogon},
        {"history traders: the list", 1, TradeManagerScreens::kLogonList},
    };
    trade.setDefaultReply(reply(coded("user_logoff", 0)));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        historyOf(row.history);
        auto a = loggedOn("2001");
        a.tradeServerDic.insert(QStringLiteral("10"), trade.url(QStringLiteral("/m10")));
        TradeManager_MemoryData::getInstance()->setLogonTrader(a);
        auto current = loggedOn("2002");
        current.retMessage = QStringLiteral("已失效");
        TradeManager_MemoryData::getInstance()->setCurrentTraderInfo(current);
        TradeManager_MemoryData::getInstance()->setBindingPassword(QStringLiteral("123456"));
        installTradeManagerThreads();
        TradeManager_MemoryData::getInstance()->initData();
        ASSERT_NE(TradeManager_MemoryData::getInstance()->sessionCheckThread(), nullptr);
        const int before = static_cast<int>(requestsOf(trade, "user_logoff").size());
        const int logoutsBefore = logouts();

        ASSERT_TRUE(raise()->pressAction(QStringLiteral("退出登录")));
        ASSERT_TRUE(test::pumpUntil([&] { return root->viewControllers().value(0) != page; }));
        // Two servers and the user centre for the first trader, one and the user centre
        // for the second.
        EXPECT_EQ(requestsOf(trade, "user_logoff").size() - before, 5);
        EXPECT_EQ(requestsOf(trade, "user_logoff").last().path, QStringLiteral("/uic-frontend/mobileHttpServlet"));
        EXPECT_EQ(logouts() - logoutsBefore, 14);
        auto store = TradeManager_MemoryData::getInstance();
        EXPECT_TRUE(store->logonTradersWithServerDic().isEmpty());
        EXPECT_TRUE(store->bindingPassword().isNull());
        EXPECT_EQ(store->currentTraderInfo()->retMessage, QStringLiteral(""));
        EXPECT_EQ(store->sessionCheckThread(), nullptr);
        ASSERT_EQ(root->viewControllers().size(), 1);
        EXPECT_EQ(root->viewControllers().first()->objectName(), QString::fromLatin1(row.screen));

        TradeManager_MemoryDataCacheTools::deleteAllTrader();
        page = new FakeMainPage;
        root->setViewControllers({page}, false);
    }
}

TEST_F(LogonAgainAlertTest, LogonAgainWithTheBoundPasswordReturnsToTheMainPage)
{
    auto store = TradeManager_MemoryData::getInstance();
    bindLoggedOnTrader(QStringLiteral("p,w"));
    trade.setDefaultReply(reply(coded("user_login", 8080, "", "<MODULE_ID>16</MODULE_ID>")));

    ASSERT_TRUE(raise()->pressAction(QStringLiteral("重新登录")));
    ASSERT_TRUE(test::pumpUntil([&] { return page->calls.size() == 2; }));
    EXPECT_EQ(page->calls, (QStringList{"initData", "fundAmount"}));
    EXPECT_EQ(root->viewControllers().size(), 1);
    // The password after the first comma, commas of its own kept.
    EXPECT_EQ(element(requestsOf(trade, "user_login").last(), "PASSWORD"), QStringLiteral("p,w"));
    EXPECT_EQ(store->currentTraderInfo()->sessionID, QStringLiteral("8080"));
    EXPECT_EQ(store->currentTraderInfo()->memberID, QStringLiteral("bm"));
    EXPECT_EQ(fakes.first()->logoutCount(), 1);
}

TEST_F(LogonAgainAlertTest, LogonAgainWithoutAStoredPasswordOpensTheBindOrLogonScreen)
{
    struct Row {
        const char* name;
        int history;
        const char* member;   // of the record the screen gets
        int tab;              // selected when the alert rose
    } rows[] = {
        {"the history trader of the account", 1, "hm", 2},
        {"no match anywhere: the captured trader itself", 0, "M9", 2},
        // The alert rose over the quotation tab: the password is typed in the trade tab,
        // which is brought forward, or the screen would open where nobody sees it.
        {"raised over the quotation tab", 1, "hm", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TradeManager_MemoryDataCacheTools::deleteAllTrader();
        historyOf(row.history);
        TradeManager_MemoryData::getInstance()->setCurrentTraderInfo(loggedOn("1001"));
        root->setViewControllers({page}, false);
        tabs->setSelectedIndex(row.tab);
        ASSERT_TRUE(raise()->pressAction(QStringLiteral("重新登录")));
        test::settle();
        EXPECT_EQ(tabs->selectedIndex(), 2);
        auto* screen = dynamic_cast<FakeBindingOrLogon*>(root->topViewController());
        ASSERT_TRUE(screen);
        EXPECT_TRUE(screen->isLogon);
        EXPECT_EQ(screen->trader.getKey(), QStringLiteral("3087+1001"));
        EXPECT_EQ(screen->trader.memberID, QString::fromLatin1(row.member));
    }
    EXPECT_EQ(trade.requestCount(), 0);
}

// The stored password was changed elsewhere (the centre forgot a change, or another
// client made one): after the server's refusal the trader is led to the password screen,
// as a trader who is not bound is, instead of being left on a main page without a session.
TEST_F(LogonAgainAlertTest, LogonAgainWithARefusedBoundPasswordOpensTheBindOrLogonScreen)
{
    Settings::setValue(QString::fromLatin1(TradeManagerSettingKeys::kBindingHashIterations), 1000);
    bindLoggedOnTrader(QStringLiteral("before"));
    root->setViewControllers({page}, false);
    trade.setDefaultReply(reply(coded("user_login", -1, "交易密码错误")));

    ASSERT_TRUE(raise()->pressAction(QStringLiteral("重新登录")));
    ASSERT_TRUE(test::pumpUntil([] {
        return AlertController::topAlert() && AlertController::topAlert()->message() == QStringLiteral("交易密码错误");
    }));
    EXPECT_EQ(element(requestsOf(trade, "user_login").last(), "PASSWORD"), QStringLiteral("before"));
    AlertController::topAlert()->pressAction(0);
    ASSERT_TRUE(test::pumpUntil([&] { return dynamic_cast<FakeBindingOrLogon*>(root->topViewController()); }));
    auto* screen = dynamic_cast<FakeBindingOrLogon*>(root->topViewController());
    EXPECT_TRUE(screen->isLogon);
    EXPECT_EQ(screen->trader.getKey(), QStringLiteral("3087+1001"));
    EXPECT_EQ(screen->trader.memberID, QStringLiteral("bm"));
    EXPECT_EQ(screen->bindingPassword, QStringLiteral("123456"));
    EXPECT_TRUE(page->calls.isEmpty());
    // The trader is answering on that screen: a further report of the lost session waits.
    EXPECT_EQ(raise(), nullptr);
}

// The centre restarted: the session check failed in transport meanwhile, then the trader
// logged on again. What the outage raised does not follow the logon that ended it, whether
// it stood on screen or comes in late (an exchange sent before the logon, timed out after).
TEST_F(LogonAgainAlertTest, ANetworkFailureThatALaterLogonEndedIsNotShown)
{
    Settings::setValue(QString::fromLatin1(TradeManagerSettingKeys::kBindingHashIterations), 1000);
    const QString network = QStringLiteral("当前网络不可用，请检查您的网络设置");
    auto store = TradeManager_MemoryData::getInstance();
    bindLoggedOnTrader(QStringLiteral("pw"));
    root->setViewControllers({page}, false);
    trade.setDefaultReply(reply(coded("user_login", 8080, "", "<MODULE_ID>16</MODULE_ID>")));
    auto networkAlerts = [&network] {
        int n = 0;
        for (AlertController* a : AlertController::presentedAlerts()) n += a->message() == network;
        return n;
    };

    const quint64 sentDuringTheOutage = TradeManager_SystemTools::logonMark();
    TradeManager_SystemTools::processNSError(nullptr, network);
    test::settle();
    ASSERT_EQ(networkAlerts(), 1);
    ASSERT_TRUE(raise()->pressAction(QStringLiteral("重新登录")));
    ASSERT_TRUE(test::pumpUntil([&] { return page->calls.size() == 2; }));
    test::settle();
    EXPECT_EQ(store->currentTraderInfo()->sessionID, QStringLiteral("8080"));
    EXPECT_EQ(networkAlerts(), 0);

    TradeManager_SystemTools::processNSError(nullptr, network, sentDuringTheOutage);
    test::settle();
    EXPECT_EQ(networkAlerts(), 0);
    // A failure of today's exchanges is still told.
    TradeManager_SystemTools::processNSError(nullptr, network, TradeManager_SystemTools::logonMark());
    test::settle();
    EXPECT_EQ(networkAlerts(), 1);
}

// A lost session is reported by every pending request of every open module, by the
// session check and by card taps; the trader is asked once, and asked again only once the
// answer given has come to nothing (the logon screen left without logging on).
TEST_F(LogonAgainAlertTest, ALostSessionAsksOnceUntilTheTraderHasAnswered)
{
    TradeManagerCommunicate facade;
    historyOf(1);
    TradeManager_MemoryData::getInstance()->setCurrentTraderInfo(loggedOn("1001"));
    root->setViewControllers({page, new ViewController}, false);
    TradeManager_LogonAgainAlertTools::showLogonAgainAlertControl(QStringLiteral("会话已失效"), QStringLiteral("1001"));
    facade.exitTradeManagerwithTradeError(QStringLiteral("请重新登录"));
    TradeManager_LogonAgainAlertTools::showLogonAgainAlertControl(QStringLiteral("会话已失效"), QStringLiteral("1001"));
    test::settle();
    ASSERT_EQ(AlertController::presentedAlerts().size(), 1);
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("会话已失效"));

    // The trader chose to log on again and types the password: late reports stay quiet.
    ASSERT_TRUE(AlertController::topAlert()->pressAction(QStringLiteral("重新登录")));
    test::settle();
    ASSERT_TRUE(dynamic_cast<FakeBindingOrLogon*>(root->topViewController()));
    facade.exitTradeManagerwithTradeError(QStringLiteral("请重新登录"));
    EXPECT_EQ(raise(), nullptr);

    // Backed out of the logon screen: the next report asks again.
    root->popViewController(false);
    test::settle();
    AlertController* again = raise(QStringLiteral("仍已失效"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->message(), QStringLiteral("仍已失效"));

    // Taken off the screen without an answer: asked again as well.
    closeAlerts();
    ASSERT_TRUE(raise());
    EXPECT_EQ(AlertController::presentedAlerts().size(), 1);
}

TEST_F(LogonAgainAlertTest, SwitchAccountAsksTheMainPageForAnotherTrader)
{
    historyOf(2);
    ASSERT_TRUE(raise()->pressAction(QStringLiteral("切换账号")));
    test::settle();
    EXPECT_EQ(page->calls, (QStringList{"moreTrader"}));
    EXPECT_EQ(root->viewControllers().size(), 1);
}

// A quick-panel order under a quotation answered with a re-logon code: the trader is told
// over the tab he is on, once however many of the module's requests meet the loss, and the
// trader keeps the mark the main page raises the alert from.
TEST_F(LogonAgainAlertTest, TheFacadeRaisesItOverWhicheverTabIsSelectedOnceAndLeavesTheMark)
{
    TradeManagerCommunicate facade;
    auto store = TradeManager_MemoryData::getInstance();
    store->setCurrentTraderInfo(loggedOn("1001"));
    for (const int tab : {1, 2}) {
        SCOPED_TRACE(tab);
        tabs->setSelectedIndex(tab);
        facade.exitTradeManagerwithTradeError(QStringLiteral("请重新登录"));
        facade.exitTradeManagerwithTradeError(QStringLiteral("请重新登录"));
        test::settle();
        ASSERT_EQ(AlertController::presentedAlerts().size(), 1);
        EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("请重新登录"));
        EXPECT_EQ(tabs->selectedIndex(), tab) << "the trader stays where he is";
        EXPECT_EQ(store->currentTraderInfo()->retMessage, QStringLiteral("请重新登录"));
        // Nothing was closed or cleaned before the trader answers.
        EXPECT_EQ(root->viewControllers().size(), 2);
        EXPECT_EQ(logouts(), 0);
        closeAlerts();
        store->updateCurrentTraderInfo([](TradeManager_CurrentTraderInfoVO& c) { c.retMessage = QStringLiteral(""); });
    }
}

// A quick order panel refused with a re-logon code, no module screen opened since the
// logon (so no module session to end): its report reaches trade management while a facade
// lives, which raises the one logon-again alert over the tab the trader is on and marks the
// trader. A panel of another trader (picked without becoming current) only marks that
// trader: the alert would log the current one on again. Once the facade has gone no report
// is taken (the panel tells the message).
TEST_F(LogonAgainAlertTest, AQuickPanelsReportRaisesTheAlertWhileAFacadeLives)
{
    auto store = TradeManager_MemoryData::getInstance();
    loggedOn("2002", "5502");
    store->setCurrentTraderInfo(loggedOn("1001"));
    tabs->setSelectedIndex(0);
    const QString market = QStringLiteral("3087");
    {
        TradeManagerCommunicate facade;
        EXPECT_FALSE(LostSessionReport::report(QStringLiteral("他已失效"), market, QStringLiteral("2002")));
        test::settle();
        EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());
        EXPECT_EQ(store->logonTrader(QStringLiteral("3087+2002"))->retMessage, QStringLiteral("他已失效"));
        EXPECT_EQ(store->currentTraderInfo()->retMessage, QStringLiteral(""));

        EXPECT_TRUE(LostSessionReport::report(QStringLiteral("请重新登录"), market, QStringLiteral("1001")));
        EXPECT_TRUE(LostSessionReport::report(QStringLiteral("请重新登录"), market, QStringLiteral("1001")));
        test::settle();
        ASSERT_EQ(AlertController::presentedAlerts().size(), 1);
        EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("请重新登录"));
        EXPECT_TRUE(AlertController::topAlert()->displayedActionTitles().contains(QStringLiteral("重新登录")));
        EXPECT_EQ(tabs->selectedIndex(), 0) << "the trader stays where he is";
        EXPECT_EQ(store->currentTraderInfo()->retMessage, QStringLiteral("请重新登录"));
        EXPECT_EQ(store->logonTrader(QStringLiteral("3087+1001"))->retMessage, QStringLiteral("请重新登录"));
        closeAlerts();
    }
    EXPECT_FALSE(LostSessionReport::report(QStringLiteral("请重新登录"), market, QStringLiteral("1001")));
    test::settle();
    EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());
}

TEST_F(LogonAgainAlertTest, ErrorAlertsAreSilentOverTheFirstTabAndMinusTenThousandQuits)
{
    int quits = 0;
    AppLifecycle::setQuitHandler([&](int) { ++quits; });
    tabs->setSelectedIndex(0);
    TradeManager_SystemTools::processErrorResponse(nullptr, -10000, QStringLiteral("请升级"));
    test::settle();
    EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());

    tabs->setSelectedIndex(2);
    struct Row {
        qint64 code;
        int quits;
    } rows[] = {{-3, 0}, {-10000, 1}};
    for (const Row& row : rows) {
        TradeManager_SystemTools::processErrorResponse(nullptr, row.code, QStringLiteral("请升级"));
        test::settle();
        ASSERT_TRUE(AlertController::topAlert());
        EXPECT_TRUE(AlertController::topAlert()->pressAction(0));
        test::settle();
        EXPECT_EQ(quits, row.quits) << row.code;
        quits = 0;
    }
}

} // namespace
