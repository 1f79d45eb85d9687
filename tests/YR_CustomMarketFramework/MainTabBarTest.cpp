// The main tab bar's lazy tabs and the callback object that reaches into it.
#include "ShellFixture.h"

#include "Quotation/Controller/Quotation_MultiQuoteVC.h"
#include "Quotation/QuotationCommunicate.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_MainTabBarVC.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_OpenAcountOnlineVC.h"
#include "YR_CustomMarketFramework/Controller/Framework_MainPageRemoteNotificationVC.h"
#include "YR_CustomMarketFramework/Util/FrameWorkCommunicate.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "FrameworkInterface/PlaceholderViewController.h"
#include "PlatformRecords/MarketSetConfig.h"
#include "support/UiTestSupport.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_LogonVC.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_RegisterWithQuestionVC.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_UserCenterVC.h"
#include "platform/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/Storyboard.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QWindow>

using namespace qorv;
using namespace qorv::test;

namespace {

// Quotation's facade, counting how often the tab bar asks for its screens.
class CountingQuotation : public QuotationCommunicate {
public:
    // Counts the call and passes it on, so the tab bar still receives the real navigation
    // controller and the test can tell asking from installing.
    NavigationController* gotoQuoteView() override
    {
        ++quoteCalls;
        return QuotationCommunicate::gotoQuoteView();
    }
    NavigationController* gotoMyCommodityView() override
    {
        ++myCalls;
        return QuotationCommunicate::gotoMyCommodityView();
    }
    int quoteCalls = 0;
    int myCalls = 0;
};

// The fixture sets the shared memory up and then starts the tab bar in a window. startFacades has
// to run before startTabBar, because the tab bar selects a tab as it starts and asks the facades
// in CustomMarket_MemoryData for its screen there and then.
class MainTabBarTest : public ShellTest {
protected:
    CustomMarket_MainTabBarVC* startTabBar()
    {
        window = new MainWindow;
        auto* tabBar = new CustomMarket_MainTabBarVC;
        window->setRootViewController(tabBar);
        window->makeKeyAndVisible();
        // The tab bar counts as started once it has entered itself in the shared memory. The poll
        // copes with that memory not being there yet, as existingInstance may give null. EXPECT is
        // used because a gtest ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(pumpUntil([] {
            auto m = CustomMarket_MemoryData::existingInstance();
            return m && m->mainTabBarController;
        }));
        return tabBar;
    }

    // Trade management is set up in both cases; without quotation its pointer is left alone, and
    // while that is empty the quotation tabs keep their placeholders.
    void startFacades(bool withQuotation)
    {
        auto memory = CustomMarket_MemoryData::GetInstance();
        TradeManagerStartVO tradeStart;
        memory->tradeManagerCommunicate = TradeManagerCommunicate::TradeManagerCommunicateInitWithTradeManagerStartVO(
            tradeStart, memory->frameWorkCommunicateProtocol());
        if (withQuotation) {
            quotation = std::make_shared<CountingQuotation>();
            memory->quotationCommunicate = quotation;
        }
    }

    std::shared_ptr<CountingQuotation> quotation;
};

TEST_F(MainTabBarTest, FourTabsWithTheirItemsAndTradeAtIndexTwo)
{
    startFacades(true);
    auto* tabBar = startTabBar();
    ASSERT_EQ(tabBar->viewControllers().size(), 4);
    const QStringList titles{QStringLiteral("行情"), QStringLiteral("自选"), QStringLiteral("交易"), QStringLiteral("我的")};
    // Tags are not positions: tag 3 belongs to the notice screen, so the fourth tab, index 3, has
    // tag 4. indexOfTag maps one to the other.
    const QList<int> tags{0, 1, 2, 4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tabBar->viewControllerAt(i)->tabBarItem()->title(), titles[i]);
        EXPECT_EQ(tabBar->viewControllerAt(i)->tabBarItem()->tag(), tags[i]);
        EXPECT_FALSE(tabBar->viewControllerAt(i)->tabBarItem()->image().isNull()) << i;
    }
    // The notice screen is built with its item but is not a tab.
    ASSERT_TRUE(tabBar->noticeViewController());
    EXPECT_EQ(tabBar->noticeViewController()->tabBarItem()->tag(), 3);
    EXPECT_FALSE(tabBar->viewControllers().contains(tabBar->noticeViewController()));
    EXPECT_EQ(tabBar->indexOfTag(4), 3);
}

TEST_F(MainTabBarTest, QuotationTabIsInstalledOnceAndAskedAgainOnEachSelection)
{
    startFacades(true);
    auto* tabBar = startTabBar();
    // Without own commodities the quotation tab is chosen first.
    EXPECT_EQ(tabBar->selectedIndex(), 0);
    // The selection at start accounts for one call. Coming back from tab 1 makes it two, while
    // choosing tab 1 asks the facade's other method.
    EXPECT_EQ(quotation->quoteCalls, 1);
    // A QPointer turns null when its object is deleted, so the comparison below also notices a
    // controller that was destroyed and rebuilt.
    QPointer<ViewController> installed = tabBar->viewControllerAt(0);
    ASSERT_TRUE(qobject_cast<Quotation_NavigationController*>(installed));
    EXPECT_EQ(installed->tabBarItem()->title(), QStringLiteral("行情"));

    tabBar->userSelect(1);
    tabBar->userSelect(0);
    EXPECT_EQ(quotation->quoteCalls, 2);
    EXPECT_EQ(tabBar->viewControllerAt(0), installed.data());
    EXPECT_TRUE(qobject_cast<Quotation_NavigationController*>(tabBar->viewControllerAt(1)));
}

TEST_F(MainTabBarTest, WithoutQuotationTheQuotationTabsKeepTheirPlaceholders)
{
    startFacades(false);
    auto* tabBar = startTabBar();
    EXPECT_TRUE(qobject_cast<Framework_ReplaceNullNavigationController*>(tabBar->viewControllerAt(0)));
    tabBar->userSelect(1);
    EXPECT_TRUE(qobject_cast<Framework_ReplaceNullNavigationController*>(tabBar->viewControllerAt(1)));
}

// Before the quotation list replaces it, the quotation tab says it is loading; it says
// that no quotation server is configured only once the configuration has been read
// without one.
TEST_F(MainTabBarTest, QuotationPlaceholdersSayLoadingUntilTheConfigurationSaysThereIsNoServer)
{
    // A tab without the placeholder yields a marker text and not a crash: value(0) gives null for
    // an empty list, and the comparison then fails with a readable message.
    const auto explanation = [](ViewController* tab) {
        auto* nav = qobject_cast<Framework_ReplaceNullNavigationController*>(tab);
        auto* page = nav ? qobject_cast<PlaceholderViewController*>(nav->viewControllers().value(0)) : nullptr;
        return page ? page->explanation() : QStringLiteral("(no placeholder)");
    };
    const QString loading = QStringLiteral("行情加载中…");
    const QString noServer = QStringLiteral("配置中没有行情服务器，行情暂不可用");
    const auto placeholder = [](const char* id) {
        return Storyboard::instantiate(QStringLiteral("Framework_ReplaceNullVCStoryboard"), QString::fromLatin1(id));
    };
    auto memory = CustomMarket_MemoryData::GetInstance();
    for (const char* id : {"quotationNavigationController", "myCommodityNavigationController"}) {
        SCOPED_TRACE(id);
        // The text depends on two shared pointers. With neither set it is loading, with the
        // response alone it is no server, and with both it is loading again. Both are reset here
        // because the second pass would otherwise begin with what the first left behind.
        memory->custResponse.reset();
        memory->quotationCommunicate.reset();
        // A new placeholder is built for each state, after the pointers are set, so the text is
        // judged on a controller made under that state. The test owns it and deletes it at the end
        // of the pass.
        std::unique_ptr<ViewController> unread(placeholder(id));
        EXPECT_EQ(explanation(unread.get()), loading) << "configuration not read yet";

        memory->custResponse = std::make_shared<CustomMarket_MarketJsonResp>();
        std::unique_ptr<ViewController> none(placeholder(id));
        EXPECT_EQ(explanation(none.get()), noServer) << "read, and it names no quotation server";

        memory->quotationCommunicate = std::make_shared<CountingQuotation>();
        std::unique_ptr<ViewController> coming(placeholder(id));
        EXPECT_EQ(explanation(coming.get()), loading) << "read, and the quotation list is on its way";
    }
    memory->quotationCommunicate.reset();

    // The tab bar as the trader sees it at start: the tab not chosen yet still says loading.
    startFacades(true);
    auto* tabBar = startTabBar();
    // Tab 0 was chosen at start and has its list, while tab 1 still holds its placeholder. The
    // response left from the loop and the new facade make this the third state above.
    EXPECT_EQ(explanation(tabBar->viewControllerAt(1)), loading);
}

// The trader's way to registration, by clicks from the tab bar: 我的, 登录, 注册. Alt+Left
// leaves the registration page at once, before anything in it was clicked: it went to the
// button the trader had clicked, which kept the focus, until the page took a click.
TEST_F(MainTabBarTest, AltLeftLeavesRegistrationReachedByClicksFromTheTabBar)
{
    startFacades(true);
    auto* tabBar = startTabBar();
    window->activateWindow();
    // Keys go to the focus widget of the active window, so the test waits until the activation has
    // come through.
    ASSERT_TRUE(pumpUntil([&] { return QApplication::activeWindow() == window.data(); }));
    // Unwraps what the window shows: a navigation on top gives its top screen, a tab bar gives
    // that of its selected tab's navigation, and anything else is returned as it is. It is asked
    // anew each time because the clicks change the answer.
    const auto topScreen = [&]() -> ViewController* {
        ViewController* top = window->topViewController();
        auto* nav = qobject_cast<NavigationController*>(top);
        if (!nav) {
            auto* tabs = qobject_cast<TabBarController*>(top);
            nav = tabs ? qobject_cast<NavigationController*>(tabs->selectedViewController()) : nullptr;
        }
        return nav ? nav->topViewController() : top;
    };
    tabBar->userSelect(3);
    settle();
    auto* center = qobject_cast<CustomMarket_UserCenterVC*>(topScreen());
    ASSERT_NE(center, nullptr);
    tapOnTop(center->logonButton(), QPoint(10, 10));
    ASSERT_TRUE(pumpUntil([&] { return qobject_cast<CustomMarket_LogonVC*>(topScreen()) != nullptr; }));
    settle();
    auto* logon = qobject_cast<CustomMarket_LogonVC*>(topScreen());
    tapOnTop(logon->registerButton(), QPoint(10, 10));
    ASSERT_TRUE(pumpUntil([&] { return qobject_cast<CustomMarket_RegisterWithQuestionVC*>(topScreen()) != nullptr; }));
    settle();
    // Noted before the key goes out, since handling it may move the focus; it serves the failure
    // message.
    const QWidget* focus = QApplication::focusWidget();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::AltModifier);
    // Sent to the native window and not to a widget, so that Qt picks the receiver as it does for
    // a real key press. That choice is what the test is about.
    QApplication::sendEvent(window->windowHandle(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::AltModifier);
    QApplication::sendEvent(window->windowHandle(), &release);
    EXPECT_TRUE(pumpUntil([&] { return topScreen() == logon; }))
        << "the key went to " << (focus ? focus->metaObject()->className() : "nothing");
}

TEST_F(MainTabBarTest, TradeTabGetsTradeManagementsSharedController)
{
    startFacades(true);
    auto* tabBar = startTabBar();
    // The trade tab holds something else until it is first chosen. Selecting it puts in the
    // controller that the facade also returns to the test, so both must be the same object.
    EXPECT_FALSE(qobject_cast<TraderManager_LogonRootNAV*>(tabBar->viewControllerAt(2)));
    tabBar->userSelect(2);
    auto* trade = qobject_cast<TraderManager_LogonRootNAV*>(tabBar->viewControllerAt(2));
    ASSERT_TRUE(trade);
    EXPECT_EQ(trade, CustomMarket_MemoryData::GetInstance()->tradeManagerCommunicate->gotoTradeManagerVC());
    EXPECT_EQ(trade->tabBarItem()->tag(), 2);
    // Its label is drawn as the others are, 11 points of the phone (pixels of ours).
    for (int i = 0; i < 4; ++i) {
        const QFont font = tabBar->viewControllerAt(i)->tabBarItem()->titleFont();
        EXPECT_EQ(font.pixelSize(), 11) << i;
        EXPECT_EQ(QFontMetricsF(font).height(), QFontMetricsF(trade->tabBarItem()->titleFont()).height()) << i;
    }
    tabBar->userSelect(3);
    tabBar->userSelect(2);
    EXPECT_EQ(tabBar->viewControllerAt(2), trade);
}

TEST_F(MainTabBarTest, AnOwnCommodityInAnyListStartsOnMyCommodities)
{
    // The key's variable part is the literal text (null), which gives myIssueCommodity_(null) for
    // the first one. One entry in one of the three lists is enough to start on tab 1.
    for (const char* key : {"myIssueCommodity_%1", "myQuoteCommodity_%1", "myTimebargainCommodity_%1"}) {
        SCOPED_TRACE(key);
        UserDefaults::standard().setValue(QString::fromLatin1(key).arg(QStringLiteral("(null)")),
                                          QStringList{QStringLiteral("3086_A1_商品")});
        startFacades(true);
        auto* tabBar = startTabBar();
        EXPECT_EQ(tabBar->selectedIndex(), 1);
        EXPECT_EQ(quotation->myCalls, 1);
        // Cleans up inside the loop, as the next pass must find its own key alone. The window is
        // deleted before resetShell, so that the tab bar does not outlive the shared state it
        // uses, and the short pump runs deferred deletions.
        UserDefaults::standard().remove(QString::fromLatin1(key).arg(QStringLiteral("(null)")));
        delete window.data();
        resetShell();
        pumpFor(10);
    }
}

TEST_F(MainTabBarTest, PendingQuotationRequestsForwardTheirTradeMode)
{
    startFacades(true);
    // Set before the tab bar starts, since the quotation list is installed at once. Mode 4 appears
    // twice, so a position in this array is not the position of a segment.
    Quotation_MemoryData::getInstance()->tradeModeIDArray = {{QStringLiteral("1"), QStringLiteral("投资品类")},
                                                             {QStringLiteral("3"), QStringLiteral("报价类")},
                                                             {QStringLiteral("4"), QStringLiteral("订单类")},
                                                             {QStringLiteral("4"), QStringLiteral("订单类")}};
    auto* tabBar = startTabBar();
    auto* list = qobject_cast<Quotation_MultiQuoteVC*>(qobject_cast<NavigationController*>(tabBar->viewControllerAt(0))->viewControllers().value(0));
    ASSERT_TRUE(list);
    struct Case {
        const char* type;
        int index;
    };
    // The mode's segment counts, each trade type shown once (the two "4" modes share
    // the third segment); no mode falls back to the first.
    for (const Case& c : {Case{"optional_4", 2}, Case{"quotation_3", 1}, Case{"quotation", 0}}) {
        // Starts from an index that no case expects, so that the 0 of the last case has to come
        // from the call.
        list->setIndex(-1);
        tabBar->gotoQuotationFromeTodayExtory(QLatin1String(c.type), list, false);
        EXPECT_EQ(list->index(), c.index) << c.type;
        EXPECT_TRUE(tabBar->quotationType().isEmpty());
    }
}

TEST_F(MainTabBarTest, TappedAdvertisementOpensOnceOverTheTabBar)
{
    startFacades(true);
    // Has to be in place before the tab bar starts, which opens the page for it and then empties
    // it; the emptied identifier keeps the page from opening a second time.
    CustomMarket_MemoryData::GetInstance()->advertisementClickIdentifer = QStringLiteral("http://127.0.0.1:1/ad");
    auto* tabBar = startTabBar();
    ASSERT_TRUE(pumpUntil([&] { return tabBar->presentedViewController() != nullptr; }));
    auto* page = qobject_cast<Framework_MainPageRemoteNotificationVC*>(tabBar->presentedViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->urlStrFromRemote(), QStringLiteral("http://127.0.0.1:1/ad"));
    EXPECT_TRUE(page->presented());
    EXPECT_TRUE(CustomMarket_MemoryData::GetInstance()->advertisementClickIdentifer.isEmpty());
}

TEST_F(MainTabBarTest, CallbackPutsTradeControllerIntoTheTradeTab)
{
    startFacades(true);
    auto memory = CustomMarket_MemoryData::GetInstance();
    FrameWorkCommunicate callback;
    TradeVO trade;
    trade.marketID = QStringLiteral("3086");
    // Before the tab bar has registered itself nothing changes, and the answer is still yes.
    EXPECT_TRUE(callback.gotoTradeViewByTradeVO(trade));

    auto* tabBar = startTabBar();
    EXPECT_TRUE(callback.gotoTradeViewByTradeVO(trade));
    ViewController* first = tabBar->viewControllerAt(2);
    EXPECT_EQ(tabBar->selectedIndex(), 2);
    EXPECT_EQ(first->tabBarItem()->title(), QStringLiteral("交易"));
    // Moves away from the trade tab so that the second call has to select it again. Another market
    // ID still leads to the same controller: it is shared, not made per market.
    tabBar->setSelectedIndex(0);
    trade.marketID = QStringLiteral("9999");
    EXPECT_TRUE(callback.gotoTradeViewByTradeVO(trade));
    EXPECT_EQ(tabBar->viewControllerAt(2), first);
    EXPECT_EQ(tabBar->selectedIndex(), 2);
    EXPECT_EQ(callback.TradeManagerCommunicateDelegate(), memory->tradeManagerCommunicate.get());
    EXPECT_EQ(callback.QuotationCommunicateDelegate(), memory->quotationCommunicate.get());
}

TEST_F(MainTabBarTest, AccountOpeningScreenTakesTheFirstMarketsAddress)
{
    FrameWorkCommunicate callback;
    std::unique_ptr<ViewController> empty(callback.getSelectedMemberVC());
    auto* screen = qobject_cast<CustomMarket_OpenAcountOnlineVC*>(empty.get());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->addUserURL(), QStringLiteral(""));
    EXPECT_FALSE(screen->addUserURL().isNull());

    auto market = std::make_shared<CustomMarket_MarketInfoVO>();
    market->marketID = QStringLiteral("1");
    market->addURL = QStringLiteral("http://127.0.0.1:1/open");
    CustomMarket_MemoryData::GetInstance()->setAllMarketInfoArray({market});
    // The address is taken when the screen is made, so a second screen is asked for once the
    // market is in place.
    std::unique_ptr<ViewController> filled(callback.getSelectedMemberVC());
    EXPECT_EQ(qobject_cast<CustomMarket_OpenAcountOnlineVC*>(filled.get())->addUserURL(), QStringLiteral("http://127.0.0.1:1/open"));
}

} // namespace
