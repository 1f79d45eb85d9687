// The main tab bar's lazy tabs and the callback object that reaches into it.
#include "ShellFixture.h"

#include "Quotation/Controller/Quotation_MultiQuoteVC.h"
#include "Quotation/QuotationCommunicate.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_MainTabBarVC.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_OpenAcountOnlineVC.h"
#include "YR_CustomMarketFramework/Controller/Framework_MainPageRemoteNotificationVC.h"
#include "YR_CustomMarketFramework/Util/FrameWorkCommunicate.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "platform/UserDefaults.h"

#include <QFontMetricsF>

using namespace qorv;
using namespace qorv::test;

namespace {

// Quotation's facade, counting how often the tab bar asks for its screens.
class CountingQuotation : public QuotationCommunicate {
public:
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

class MainTabBarTest : public ShellTest {
protected:
    CustomMarket_MainTabBarVC* startTabBar()
    {
        window = new MainWindow;
        auto* tabBar = new CustomMarket_MainTabBarVC;
        window->setRootViewController(tabBar);
        window->makeKeyAndVisible();
        EXPECT_TRUE(pumpUntil([] {
            auto m = CustomMarket_MemoryData::existingInstance();
            return m && m->mainTabBarController;
        }));
        return tabBar;
    }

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
    EXPECT_EQ(quotation->quoteCalls, 1);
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

TEST_F(MainTabBarTest, TradeTabGetsTradeManagementsSharedController)
{
    startFacades(true);
    auto* tabBar = startTabBar();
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
    for (const char* key : {"myIssueCommodity_%1", "myQuoteCommodity_%1", "myTimebargainCommodity_%1"}) {
        SCOPED_TRACE(key);
        UserDefaults::standard().setValue(QString::fromLatin1(key).arg(QStringLiteral("(null)")),
                                          QStringList{QStringLiteral("3086_A1_商品")});
        startFacades(true);
        auto* tabBar = startTabBar();
        EXPECT_EQ(tabBar->selectedIndex(), 1);
        EXPECT_EQ(quotation->myCalls, 1);
        UserDefaults::standard().remove(QString::fromLatin1(key).arg(QStringLiteral("(null)")));
        delete window.data();
        resetShell();
        pumpFor(10);
    }
}

TEST_F(MainTabBarTest, PendingQuotationRequestsForwardTheirTradeMode)
{
    startFacades(true);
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
        list->setIndex(-1);
        tabBar->gotoQuotationFromeTodayExtory(QLatin1String(c.type), list, false);
        EXPECT_EQ(list->index(), c.index) << c.type;
        EXPECT_TRUE(tabBar->quotationType().isEmpty());
    }
}

TEST_F(MainTabBarTest, TappedAdvertisementOpensOnceOverTheTabBar)
{
    startFacades(true);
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
    std::unique_ptr<ViewController> filled(callback.getSelectedMemberVC());
    EXPECT_EQ(qobject_cast<CustomMarket_OpenAcountOnlineVC*>(filled.get())->addUserURL(), QStringLiteral("http://127.0.0.1:1/open"));
}

} // namespace
