// A loading indicator over the whole window that the trader may give up: the back keys, the
// back arrow and the tabs it covers end the wait; anything else under it still waits.
#include "UiTestSupport.h"

#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/WaitGiveUp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>

using namespace qorv;
using namespace qorv::test;

namespace {

// Drives a shown MainWindow, holding two tabs and a navigation stack, with synthetic keys and taps
// while a loading indicator covers it. The fixture builds that window and counts in giveUps how
// often the indicator's action runs. One test goes through a table of inputs and compares the
// counter, the indicator, the selected tab and the stack after each; the other checks that the
// action runs once and that an indicator without it blocks the tabs. Queued work is pumped after
// each input, before the results are read.
void typeKey(QWidget* window, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods);
    // Sent to the QWindow rather than to a widget, so Qt picks the receiver by focus as for a real
    // key. The handle exists only once the window has been shown.
    QApplication::sendEvent(window->windowHandle(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(window->windowHandle(), &release);
    pumpFor(0);
}

class WaitGiveUpTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        window = std::make_unique<MainWindow>();
        tabs = new TabBarController;
        auto* first = new ViewController;
        nav = new NavigationController(first);
        nav->setTabBarItem(new TabBarItem(QStringLiteral("交易"), QPixmap(), 0));
        auto* other = new ViewController;
        other->setTabBarItem(new TabBarItem(QStringLiteral("我的"), QPixmap(), 1));
        // The order fixes the indices the tests use: nav is tab 0 and other is tab 1.
        tabs->setViewControllers({nav, other});
        window->setRootViewController(tabs);
        window->show();
        window->activateWindow();
        settle();
        ASSERT_TRUE(pumpUntil([&] { return QApplication::activeWindow() == window.get(); }));
        // A page with a back arrow, as a card page pushed from a list.
        nav->pushViewController(new ViewController, false);
        settle();
    }
    void TearDown() override
    {
        window.reset();
        settle();
        QorvTest::TearDown();
    }

    // The indicator a module start shows over the whole window.
    ProgressHUD* wait()
    {
        ProgressHUD* hud = ProgressHUD::showLoading(tabs);
        // The action adds to the counter instead of setting a flag, so running it twice would show
        // as 2.
        WaitGiveUp::allow(hud, [this] { ++giveUps; });
        settle();
        return hud;
    }
    // The centre of w in the window's coordinates; w must be a descendant of the window. A 40 by
    // 40 widget at (10, 20) has its centre at (19, 19) and gives (29, 39).
    QPoint centreOf(QWidget* w) const { return w->mapTo(window.get(), w->rect().center()); }

    std::unique_ptr<MainWindow> window;
    TabBarController* tabs = nullptr;
    QPointer<NavigationController> nav;
    int giveUps = 0;
};

enum class Way { Escape, AltLeft, LeftAlone, BackArrow, OtherTab, MiddleOfTheScreen };

TEST_F(WaitGiveUpTest, theBackKeysTheBackArrowAndATabEndTheWaitAndNothingElseDoes)
{
    const struct {
        const char* name;
        Way way;
        bool givesUp;
        int tabAfter;
    } cases[] = {
        {"Escape", Way::Escape, true, 0},
        {"Alt+Left", Way::AltLeft, true, 0},
        {"Left alone is no back key", Way::LeftAlone, false, 0},
        {"a tap on the back arrow", Way::BackArrow, true, 0},
        {"a tap on another tab, which it then shows", Way::OtherTab, true, 1},
        {"a tap on the waiting screen", Way::MiddleOfTheScreen, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tab case leaves index 1 selected, so each case first goes back to the tab that holds
        // the back arrow.
        tabs->setSelectedIndex(0);
        settle();
        giveUps = 0;
        QPointer<ProgressHUD> hud = wait();
        ASSERT_TRUE(hud);
        switch (c.way) {
        case Way::Escape: typeKey(window.get(), Qt::Key_Escape); break;
        case Way::AltLeft: typeKey(window.get(), Qt::Key_Left, Qt::AltModifier); break;
        case Way::LeftAlone: typeKey(window.get(), Qt::Key_Left); break;
        case Way::BackArrow: {
            QAbstractButton* arrow = nav->navigationBar()->backKeyButton();
            ASSERT_NE(arrow, nullptr);
            tapOnTop(window.get(), centreOf(arrow));
            break;
        }
        case Way::OtherTab:
            tapOnTop(window.get(), tabs->tabBar()->mapTo(window.get(), tabs->tabBar()->tabRect(1).center()));
            break;
        case Way::MiddleOfTheScreen: tapOnTop(window.get(), QPoint(195, 400)); break;
        }
        settle();
        EXPECT_EQ(giveUps, c.givesUp ? 1 : 0);
        // An indicator given up may be deleted or merely hidden, and both count as ended; where
        // givesUp is false it must still exist and be visible.
        EXPECT_EQ(hud.isNull() || !hud->isVisible(), c.givesUp);
        EXPECT_EQ(ProgressHUD::find(tabs) == nullptr, c.givesUp);
        EXPECT_EQ(tabs->selectedIndex(), c.tabAfter);
        // Ending the wait is all the key or tap did: the page under it stays.
        EXPECT_EQ(nav->viewControllers().size(), 2);
        // Cases that don't end the wait leave their indicator up, and it must not cover the next
        // case.
        if (hud) hud->dismiss();
        settle();
    }
}

TEST_F(WaitGiveUpTest, theWaitIsGivenUpOnceAndAPlainIndicatorLetsNoTapThrough)
{
    QPointer<ProgressHUD> hud = wait();
    typeKey(window.get(), Qt::Key_Escape);
    // The first Escape is spent on the wait; this one reaches the navigation, taking the stack
    // from 2 screens to 1 while giveUps stays 1.
    typeKey(window.get(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(giveUps, 1);
    EXPECT_FALSE(hud && WaitGiveUp::giveUp(hud)) << "an indicator given up has no action left";
    EXPECT_EQ(nav->viewControllers().size(), 1) << "the second Escape, with no wait left, steps back";

    // An indicator without the action holds the tabs as before.
    ProgressHUD* plain = ProgressHUD::showLoading(tabs);
    settle();
    EXPECT_FALSE(WaitGiveUp::canGiveUp(plain));
    EXPECT_EQ(WaitGiveUp::in(window.get()), nullptr);
    // The same tap that selects tab 1 in the table test; here the index must stay 0.
    tapOnTop(window.get(), tabs->tabBar()->mapTo(window.get(), tabs->tabBar()->tabRect(1).center()));
    settle();
    EXPECT_EQ(tabs->selectedIndex(), 0);
    EXPECT_TRUE(plain->isVisible());
    plain->dismiss();
}

} // namespace
