// The trade jump: which traders fit a request's market, and what the trade tab shows
// for none, one or several of them, on the trade, subscription and quick roads.
#include "ScriptedSessionGate.h"
#include "TradeManagerFixture.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_LogonListVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_SelectMarketLogonVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_TraderLogon.h"
#include "YR_TradeManager/Controller/TraderFilter/TradeManager_TraderFilterVC.h"
#include "YR_TradeManager/Services/TradeManager_JumpToTrade.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_MemoryDataCacheTools.h"
#include "YR_TradeManager/TradeManager_WriteToFile.h"
#include "FrameworkInterface/PlaceholderViewController.h"
#include "platform/MainQueue.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/ProgressHUD.h"
#include "support/FakeModuleEntry.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;

namespace {

// The shell as trade management reaches it: it records the controllers it was handed.
class RecordingShell : public ProtocolFrameWorkCommunicate {
public:
    ViewController* getSelectedMemberVC() override { return nullptr; }
    ViewController* gotoQuotationView(const CommodityVO&) override { return nullptr; }
    bool gotoTradeViewByTradeVO(const TradeVO&) override { return true; }
    ProtocolQuotationCommunicate* QuotationCommunicateDelegate() override { return nullptr; }
    ProtocolTradeManagerCommunicate* TradeManagerCommunicateDelegate() override { return nullptr; }
    bool gotoTradeViewByNavicationController(NavigationController* controller) override
    {
        handed << controller;
        return true;
    }
    QList<NavigationController*> handed;
};

class TradeJumpTest : public test::QorvTest {
protected:
    void SetUp() override
    {
        test::QorvTest::SetUp();
        TradeManagerCommunicate::registerScreens();
        world = std::make_unique<test::EntryWorld>();
        TradeManager_TraderLogon::install([this](const QString& m, const QString& t, const QString& p, bool, bool) {
            logonsAsked << QStringList{m, t, p}.join(QLatin1Char(' '));
            TraderLogonOutcome out;
            out.islogonSuccess = logonsSucceed;
            return out;
        });
        auto m = TradeManager_MemoryData::getInstance();
        facade = world->facade;
        shell = std::make_shared<RecordingShell>();
        m->frameWorkCommunicate = shell;
        m->userName = QStringLiteral("u1");
        m->allMarketInfoArray = {test::sampleMarket("3086", "甲市场", "Y"), test::sampleMarket("3087", "乙市场", "N")};
        root = TraderManager_LogonRootNAV::initRootNav();
        window = std::make_unique<MainWindow>();
        window->setRootViewController(root);
        window->show();
        test::settle();
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window.reset();
        test::settle();
        TradeManager_TraderLogon::install({});
        world.reset();
        TradeManager_MemoryData::dispose();
        test::QorvTest::TearDown();
    }

    // The main page at the tab's root.
    test::FakeMainPage* mainAtRoot()
    {
        auto* main = new test::FakeMainPage;
        root->setViewControllers({main}, false);
        test::settle();
        return main;
    }
    static TradeManager_CurrentTraderInfoVO loggedOn(const char* market, const char* trader)
    {
        const TradeManager_CurrentTraderInfoVO t = test::sampleTrader(market, trader);
        TradeManager_MemoryData::getInstance()->setLogonTrader(t);
        return t;
    }
    static void bound(const char* market, const char* trader)
    {
        auto b = std::make_shared<TradeManager_BindingTraderInfoVO>();
        b->marketID = QString::fromLatin1(market);
        b->traderID = QString::fromLatin1(trader);
        b->traderPWD = TradeManager_BindingTraderInfoVO::encipherPassword(b->traderID, QStringLiteral("pw"),
                                                                        QStringLiteral("123456"));
        TradeManager_MemoryDataCacheTools::setTraderToBindingFile(b);
    }
    static void history(const char* market, const char* trader)
    {
        auto h = std::make_shared<TradeManager_HistoryTraderInfoVO>();
        h->marketID = QString::fromLatin1(market);
        h->traderID = QString::fromLatin1(trader);
        TradeManager_MemoryDataCacheTools::setTraderToHistoryFile(h);
    }
    static TradeVO request(const char* market, const char* mode = "4") { return test::tradeRequest(market, mode); }
    static QStringList keys(const QList<TradeManager_JumpToTrade::Trader>& traders)
    {
        QStringList out;
        for (const auto& t : traders) {
            const bool isBound = dynamic_cast<TradeManager_BindingTraderInfoVO*>(t.get()) != nullptr;
            out << t->getKey() + (isBound ? QStringLiteral(" bound") : QStringLiteral(" logged"));
        }
        return out;
    }
    // The logon and the module's start run on a worker behind the window's indicator:
    // done once it is gone.
    static bool workDone()
    {
        return test::pumpUntil([] { return ProgressHUD::indicators(nullptr).isEmpty(); });
    }
    TradeManager_TraderFilterVC* presentedFilter() const
    {
        return qobject_cast<TradeManager_TraderFilterVC*>(window->rootViewController()->presentedViewController());
    }

    std::unique_ptr<test::EntryWorld> world;
    std::shared_ptr<TradeManagerCommunicate> facade;
    std::shared_ptr<RecordingShell> shell;
    QStringList logonsAsked;
    bool logonsSucceed = true;
    QPointer<TraderManager_LogonRootNAV> root;
    std::unique_ptr<MainWindow> window;
};

TEST_F(TradeJumpTest, FittingTradersAreLoggedOnOnesAndBoundOnesOnlyWhileUnlocked)
{
    loggedOn("3087", "A1");
    loggedOn("3086", "B1");
    loggedOn("3087", "C1");
    bound("3087", "C1");   // the same account as a logged-on trader: offered once
    bound("3086", "D1");   // another market
    bound("3087", "E1");
    history("3087", "F1");   // never a candidate
    auto jump = std::make_shared<TradeManager_JumpToTrade>();
    EXPECT_EQ(keys(jump->FilterTraderWithMarket(request("3087"))),
              (QStringList{QStringLiteral("3087+A1 logged"), QStringLiteral("3087+C1 logged")}));
    TradeManager_MemoryData::getInstance()->setBindingPassword(QStringLiteral("123456"));
    EXPECT_EQ(keys(jump->FilterTraderWithMarket(request("3087"))),
              (QStringList{QStringLiteral("3087+A1 logged"), QStringLiteral("3087+C1 logged"),
                           QStringLiteral("3087+E1 bound")}));
    EXPECT_TRUE(jump->FilterTraderWithMarket(request("9999")).isEmpty());
}

TEST_F(TradeJumpTest, NoTraderParksTheRequestAndChoosesTheLogonScreen)
{
    struct Row {
        const char* name;
        bool mainAtRoot;
        const char* historyMarket;   // nullptr: no history file
        bool logonList;
    };
    const Row rows[] = {
        {"main page, history of another market", true, "3086", false},
        {"main page, history of this market", true, "3087", true},
        {"logon root, history of another market", false, "3086", true},
        {"logon root, no history", false, nullptr, false},
        {"main page, no history", true, nullptr, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TradeManager_MemoryDataCacheTools::deleteAllTrader();
        TradeManager_MemoryData::getInstance()->setHistoryTradersArray({});
        if (row.historyMarket) history(row.historyMarket, "H1");
        ViewController* main = row.mainAtRoot ? static_cast<ViewController*>(mainAtRoot()) : nullptr;
        if (!row.mainAtRoot) root->clean();
        TradeManager_MemoryData::getInstance()->setIssueCommodityVO(request("3087", "1"));

        NavigationController* nav = facade->gotoTradeView(request("3087"));
        ASSERT_EQ(nav, root.data());
        const auto stack = nav->viewControllers();
        ASSERT_EQ(stack.size(), row.mainAtRoot ? 2 : 1);
        if (row.mainAtRoot) {
            EXPECT_EQ(stack.first(), main);
        }
        ViewController* logon = stack.last();
        EXPECT_EQ(qobject_cast<TradeManager_LogonListVC*>(logon) != nullptr, row.logonList);
        EXPECT_EQ(qobject_cast<TradeManager_SelectMarketLogonVC*>(logon) != nullptr, !row.logonList);
        auto parked = TradeManager_MemoryData::getInstance()->tradeCommodityVO();
        ASSERT_TRUE(parked);
        EXPECT_EQ(parked->marketID, QStringLiteral("3087"));
        EXPECT_FALSE(TradeManager_MemoryData::getInstance()->issueCommodityVO());
        test::settle();
    }
}

TEST_F(TradeJumpTest, OneLoggedOnTraderBecomesCurrentAndTheModuleOpensOverTheMainPage)
{
    auto* main = mainAtRoot();
    loggedOn("3087", "A1");
    loggedOn("3086", "B1");
    TradeManager_MemoryData::getInstance()->setCurrentTraderInfo(loggedOn("3086", "B1"));
    const int logouts = world->fakes[QStringLiteral("IssueTrade")]->logoutCount();

    NavigationController* nav = facade->gotoTradeView(request("3087"));
    ASSERT_TRUE(workDone());
    EXPECT_EQ(TradeManager_MemoryData::getInstance()->currentTraderInfo()->getKey(), QStringLiteral("3087+A1"));
    EXPECT_EQ(world->fakes[QStringLiteral("IssueTrade")]->logoutCount(), logouts + 1);
    EXPECT_EQ(main->calls, QStringList{QStringLiteral("initData")});
    const auto stack = nav->viewControllers();
    ASSERT_EQ(stack.size(), 2);
    EXPECT_EQ(stack.first(), main);
    EXPECT_TRUE(qobject_cast<PlaceholderViewController*>(stack.last()));
    const auto calls = world->fakes[QStringLiteral("Timebargain_TradeInterface")]->calls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.first().record->traderID, QStringLiteral("A1"));
    EXPECT_TRUE(logonsAsked.isEmpty());
}

TEST_F(TradeJumpTest, OneBoundTraderIsLoggedOnAndAFailedLogonLeavesTheStack)
{
    auto* main = mainAtRoot();
    auto* above = new ViewController;
    root->pushViewController(above, false);
    test::settle();
    TradeManager_MemoryData::getInstance()->setBindingPassword(QStringLiteral("123456"));
    bound("3087", "E1");
    logonsSucceed = false;

    facade->gotoTradeView(request("3087"));
    ASSERT_TRUE(workDone());
    EXPECT_EQ(logonsAsked, QStringList{QStringLiteral("3087 E1 pw")});
    EXPECT_EQ(root->viewControllers(), (QList<ViewController*>{main, above}));
    EXPECT_TRUE(main->calls.isEmpty());
    EXPECT_TRUE(world->fakes[QStringLiteral("Timebargain_TradeInterface")]->calls().isEmpty());
}

TEST_F(TradeJumpTest, SeveralTradersOpenTheFilterAndThePickOpensTheModule)
{
    auto* main = mainAtRoot();
    root->pushViewController(new ViewController, false);
    loggedOn("3087", "A1");
    loggedOn("3087", "C1");
    test::settle();

    NavigationController* nav = facade->gotoTradeView(request("3087"));
    EXPECT_EQ(nav->viewControllers(), QList<ViewController*>{main});
    test::settle();
    auto* filter = presentedFilter();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->objectName(), QStringLiteral("TradeManager_MemberTradeFilterVC"));
    EXPECT_EQ(filter->modalPresentationStyle(), ViewController::PresentationStyle::OverCurrentContext);
    ASSERT_EQ(filter->cells().size(), 2);
    filter->didSelectRowAtIndexPath(1);   // C1 in trader-ID order
    ASSERT_TRUE(workDone());
    test::settle();

    EXPECT_EQ(TradeManager_MemoryData::getInstance()->currentTraderInfo()->getKey(), QStringLiteral("3087+C1"));
    EXPECT_EQ(main->calls, (QStringList{QStringLiteral("initData"), QStringLiteral("fundAmount")}));
    ASSERT_EQ(nav->viewControllers().size(), 2);
    EXPECT_TRUE(qobject_cast<PlaceholderViewController*>(nav->topViewController()));
    EXPECT_EQ(presentedFilter(), nullptr);
}

TEST_F(TradeJumpTest, SubscriptionParksInItsOwnSlotAndOpensTheSubscription)
{
    facade->gotoIssueView(request("3086", "1"));
    auto store = TradeManager_MemoryData::getInstance();
    ASSERT_TRUE(store->issueCommodityVO());
    EXPECT_FALSE(store->tradeCommodityVO());

    auto* main = mainAtRoot();
    root->pushViewController(new ViewController, false);
    test::settle();
    loggedOn("3086", "B1");
    TradeVO asked = request("3086", "1");
    asked.buyOrSell = 1;   // dropped by the facade: only market, commodity and mode go on
    const int logouts = world->fakes[QStringLiteral("IssueTrade")]->logoutCount();
    NavigationController* nav = facade->gotoIssueView(asked);
    ASSERT_TRUE(workDone());
    EXPECT_EQ(world->fakes[QStringLiteral("IssueTrade")]->logoutCount(), logouts);
    ASSERT_EQ(nav->viewControllers().size(), 2);
    EXPECT_EQ(nav->viewControllers().first(), main);
    const auto calls = world->fakes[QStringLiteral("IssueM6_Trade")]->calls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.first().operation, QStringLiteral("gotoIssueSubscribeViewByOneOrderVO"));
    EXPECT_EQ(std::dynamic_pointer_cast<OneOrderVO>(calls.first().record)->buyOrSell, 0u);
}

TEST_F(TradeJumpTest, QuickRequestWithoutTraderParksAndHandsTheTabToTheShell)
{
    int blockCalls = 0;
    facade->getQuickTradeViewByTradeVO(request("3087"), [&](ViewController*) { ++blockCalls; });
    ASSERT_EQ(shell->handed.size(), 1);
    EXPECT_EQ(shell->handed.first(), root.data());
    EXPECT_TRUE(TradeManager_MemoryData::getInstance()->tradeCommodityVO());
    EXPECT_EQ(blockCalls, 0);
}

TEST_F(TradeJumpTest, QuickRequestWithOneTraderMakesItCurrentAndGivesThePanel)
{
    auto* main = mainAtRoot();
    loggedOn("3087", "A1");
    QList<ViewController*> panels;
    facade->getQuickTradeViewByTradeVO(request("3087"), [&](ViewController* p) { panels << p; });
    ASSERT_TRUE(workDone());
    ASSERT_EQ(panels.size(), 1);
    ASSERT_NE(panels.first(), nullptr);
    std::unique_ptr<ViewController> owned(panels.first());
    EXPECT_EQ(TradeManager_MemoryData::getInstance()->currentTraderInfo()->getKey(), QStringLiteral("3087+A1"));
    EXPECT_EQ(main->calls, QStringList{QStringLiteral("initData")});
    EXPECT_EQ(world->fakes[QStringLiteral("Timebargain_TradeInterface")]->calls().first().operation,
              QStringLiteral("getQuickTradeViewByTraderVO"));
    EXPECT_TRUE(shell->handed.isEmpty());
}

TEST_F(TradeJumpTest, QuickPickOfTheFilterLeavesTheCurrentTraderAsItIs)
{
    auto* main = mainAtRoot();
    TradeManager_MemoryData::getInstance()->setCurrentTraderInfo(loggedOn("3087", "A1"));
    loggedOn("3087", "C1");
    TradeManager_MemoryData::getInstance()->setBindingPassword(QStringLiteral("123456"));
    bound("3087", "B1");
    QList<ViewController*> panels;
    facade->getQuickTradeViewByTradeVO(request("3087"), [&](ViewController* p) { panels << p; });
    test::settle();
    auto* filter = presentedFilter();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->objectName(), QStringLiteral("TradeManager_QuotationAndSubscribeTraderFilterVC"));
    ASSERT_EQ(filter->cells().size(), 3);
    filter->didSelectRowAtIndexPath(2);   // C1, logged on
    ASSERT_TRUE(workDone());
    test::settle();
    ASSERT_EQ(panels.size(), 1);
    std::unique_ptr<ViewController> owned(panels.first());
    EXPECT_EQ(TradeManager_MemoryData::getInstance()->currentTraderInfo()->getKey(), QStringLiteral("3087+A1"));
    EXPECT_EQ(world->fakes[QStringLiteral("Timebargain_TradeInterface")]->calls().first().record->traderID,
              QStringLiteral("C1"));
    EXPECT_TRUE(main->calls.isEmpty());   // the page is not refreshed for a pick
    EXPECT_TRUE(logonsAsked.isEmpty());
}

} // namespace

// While the trade server does not answer, the window stays live behind an indicator that
// takes its touches; the module's screen or panel is placed once the answer comes.
TEST_F(TradeJumpTest, TheWindowStaysLiveWhileTheServerHoldsItsAnswer)
{
    struct Row {
        const char* name;
        int traders;   // 1 goes straight on, 2 through the filter's pick
        bool quick;
    };
    const Row rows[] = {
        {"trade view, one trader", 1, false},
        {"quick panel, one trader", 1, true},
        {"trade view, picked trader", 2, false},
        {"quick panel, picked trader", 2, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* main = mainAtRoot();
        loggedOn("3087", "A1");
        if (row.traders == 2) loggedOn("3087", "C1");
        world->gate->hold(QStringLiteral("prepare"));

        QList<ViewController*> panels;
        NavigationController* nav = nullptr;
        if (row.quick) facade->getQuickTradeViewByTradeVO(request("3087"), [&](ViewController* p) { panels << p; });
        else nav = facade->gotoTradeView(request("3087"));
        if (row.traders == 2) {
            test::settle();
            ASSERT_NE(presentedFilter(), nullptr);
            presentedFilter()->didSelectRowAtIndexPath(0);
        }

        bool served = false;
        MainQueue::post([&] { served = true; });
        EXPECT_TRUE(test::pumpUntil([&] { return served && world->gate->waiting() == 1; }));
        EXPECT_EQ(ProgressHUD::indicators(nullptr).size(), 1);
        EXPECT_EQ(main->calls.isEmpty(), row.quick);   // initData before the module, for a panel after it
        world->gate->release();
        ASSERT_TRUE(workDone());
        EXPECT_EQ(world->gate->overdue(), 0);
        if (row.quick) {
            ASSERT_EQ(panels.size(), 1);
            delete panels.first();
        } else {
            ASSERT_EQ(nav->viewControllers().size(), 2);
            EXPECT_TRUE(qobject_cast<PlaceholderViewController*>(nav->topViewController()));
        }
    }
}
