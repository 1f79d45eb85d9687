// The whole client against the demo exchange with every market handed over and more quote
// markets than a window shows, walked as a trader walks it with a keyboard: the quotation
// tab's displayed-market choice, a trade type tapped in its navigation bar, then PageDown,
// End and Home to whatever has the focus, each scrolling the grid at once; and the trade
// tab's market grid, which has the keys as it comes up.
#include "ClientWalk.h"
#include "Quotation/Controller/Quotation_SelectDisplayMarketVC.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_MainTabBarVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_SelectMarketLogonVC.h"
#include "platform/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>

using namespace qorv;
using namespace qorv::test;

namespace {

class MarketChoiceKeysWalkTest : public ClientWalkTest {
protected:
    // The client launched on the exchange's configuration, every market handed over (the
    // shell's single market "-1"), its main tab bar standing and its window the active one.
    CustomMarket_MainTabBarVC* launched()
    {
        if (!demo.start(3600000, {QStringLiteral("--quote-markets"), QStringLiteral("40")})) return nullptr;
        Settings::setValue(QStringLiteral("shell/singleMarketID"), QStringLiteral("-1"));
        delegate = std::make_unique<AppDelegate>();
        bool ready = false;
        QObject::connect(delegate.get(), &AppDelegate::mainPageReady, [&] { ready = true; });
        if (!delegate->didFinishLaunching({QStringLiteral("qorv-client"), QStringLiteral("--config-url"), demo.configUrl}))
            return nullptr;
        if (!pumpUntil([&] { return ready; }, 60000)) return nullptr;
        QApplication::setActiveWindow(delegate->window());
        return qobject_cast<CustomMarket_MainTabBarVC*>(delegate->window()->rootViewController());
    }

    // A key pressed on the keyboard: it goes to the widget with the focus, as the window
    // system sends it.
    static void press(Qt::Key key)
    {
        QWidget* to = QApplication::focusWidget();
        ASSERT_NE(to, nullptr) << "the keys go nowhere";
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(to, &e);
        settle();
    }
};

} // namespace

TEST_F(MarketChoiceKeysWalkTest, AfterATradeTypeTapTheKeysScrollTheDisplayedMarketChoice)
{
    CustomMarket_MainTabBarVC* tabBar = launched();
    ASSERT_TRUE(tabBar);
    tabBar->userSelect(0);
    settle();
    // With nothing chosen to display yet the quotation list opens the choice itself; else
    // the trader taps ＋ on its market bar.
    auto* choice = presented<Quotation_SelectDisplayMarketVC>(3000);
    if (!choice) {
        Button* plus = nullptr;
        for (Button* b : delegate->window()->findChildren<Button*>(QStringLiteral("selectMarketButton")))
            if (b->isVisible()) plus = b;
        ASSERT_TRUE(plus) << "the quotation list's ＋";
        tapOnTop(plus, plus->rect().center());
        choice = presented<Quotation_SelectDisplayMarketVC>();
    }
    ASSERT_TRUE(choice) << "the displayed-market choice";
    QPointer<Quotation_SelectDisplayMarketVC> guard(choice);
    QTabBar* segments = choice->tradeModeSegmentedControl();
    ASSERT_TRUE(segments) << "the centre has more than one trade type";
    ASSERT_GT(segments->count(), 1);

    // Each trade type tapped in the bar, as a finger taps it; the one with the most markets
    // (the quote markets) is the one whose grid outgrows the window.
    int most = -1;
    qsizetype tiles = 0;
    for (int i = 0; i < segments->count(); ++i) {
        tapOnTop(segments, segments->tabRect(i).center());
        settle();
        ASSERT_TRUE(guard);
        ASSERT_EQ(choice->currentSegmentIndex(), i);
        if (choice->shownTiles().size() > tiles) {
            tiles = choice->shownTiles().size();
            most = i;
        }
    }
    ASSERT_GE(tiles, 40) << "the exchange's quote markets are offered";
    const int other = most == 0 ? 1 : 0;
    QScrollBar* bar = choice->marketView()->verticalScrollBar();
    for (const int index : {other, most}) {
        SCOPED_TRACE(index);
        tapOnTop(segments, segments->tabRect(index).center());
        settle();
        ASSERT_EQ(choice->currentSegmentIndex(), index);
    }
    ASSERT_GT(bar->maximum(), 0) << "the grid outgrows the window";
    ASSERT_EQ(bar->value(), 0);
    press(Qt::Key_PageDown);
    EXPECT_GT(bar->value(), 0) << "PageDown, straight after the tap";
    press(Qt::Key_End);
    EXPECT_EQ(bar->value(), bar->maximum()) << "End";
    press(Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0) << "Home";
}

TEST_F(MarketChoiceKeysWalkTest, TheLogonsMarketGridHasTheKeysAsItComesUp)
{
    CustomMarket_MainTabBarVC* tabBar = launched();
    ASSERT_TRUE(tabBar);
    tabBar->userSelect(2);
    auto* tradeNav = qobject_cast<NavigationController*>(tabBar->viewControllerAt(2));
    ASSERT_TRUE(tradeNav);
    TradeManager_SelectMarketLogonVC* logon = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
        return (logon = qobject_cast<TradeManager_SelectMarketLogonVC*>(tradeNav->topViewController())) != nullptr;
    }, 30000)) << "the market-select logon";
    settle();
    ASSERT_TRUE(logon->gridButton && logon->gridButton->isVisible()) << "every market handed over: the grid is offered";
    tapOnTop(logon->gridButton, logon->gridButton->rect().center());
    auto* chooser = presented<TradeManager_SelectedMarketVC>();
    ASSERT_TRUE(chooser) << "the market grid";
    settle();
    auto* grid = chooser->findChild<QScrollArea*>(QStringLiteral("collectionView"));
    ASSERT_TRUE(grid);
    // No click into it: the keys a trader presses now are the grid's.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    EXPECT_TRUE(focus == grid || grid->isAncestorOf(focus))
        << "the keys go to " << focus->metaObject()->className() << " " << focus->objectName().toStdString();
}
