/*
 * Checks a tab bar controller inside a real window: looking up tabs by tag, replacing a
 * placeholder with a lazily made screen, and the order of appearance events. The fixture builds
 * four placeholder screens that write their lifecycle events to a shared log, which the tests then
 * read. Taps and userSelect take the user path, which emits didSelectViewController;
 * setSelectedIndex changes the tab without that signal.
 */
#include "UiTestSupport.h"

#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"

#include <QMouseEvent>
#include <QPointer>

using namespace qorv;
using namespace qorv::test;

namespace {

class TabBarControllerTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        window = std::make_unique<MainWindow>();
        tabs = new TabBarController;
        // Four tabs; the "mine" tab carries tag 4 at index 3.
        const QList<QPair<QString, int>> items{{"行情", 0}, {"自选", 1}, {"交易", 2}, {"我的", 4}};
        QList<ViewController*> list;
        for (const auto& [title, tag] : items) {
            auto* placeholder = new RecordingScreen(QStringLiteral("placeholder-") + title, &log);
            placeholder->setTabBarItem(new TabBarItem(title, QPixmap(), tag));
            placeholders.append(placeholder);
            list.append(placeholder);
        }
        tabs->setViewControllers(list);
        window->setRootViewController(tabs);
        window->show();
        settle();
        // Showing the window has already logged the first tab's appearance; clearing the log
        // leaves each test with its own events.
        log.clear();
    }
    void TearDown() override
    {
        // The screens hold a pointer to log, and members are destroyed in reverse order, log
        // first. Destroying the window here ends its screens while the log still exists.
        window.reset();
        settle();
        QorvTest::TearDown();
    }
    std::unique_ptr<MainWindow> window;
    TabBarController* tabs = nullptr;
    // Index matches the tab's position. A QPointer turns null when its screen is deleted, which is
    // how the tests see a placeholder go.
    QList<QPointer<RecordingScreen>> placeholders;
    QStringList log;
};

TEST_F(TabBarControllerTest, tagsStandApartFromIndexes)
{
    EXPECT_EQ(tabs->indexOfTag(4), 3);
    // A tab stands at index 3, but none carries tag 3, so the lookup must not fall back to the
    // index.
    EXPECT_EQ(tabs->indexOfTag(3), -1);
    EXPECT_EQ(tabs->selectedIndex(), 0);
    EXPECT_EQ(tabs->tabBar()->items().size(), 4);
}

TEST_F(TabBarControllerTest, placeholderIsReplacedOnFirstSelectionOnly)
{
    int asked = 0;
    QPointer<RecordingScreen> real;
    // Setting the factory does not run it; the first selection of tab 1 does. The screen it
    // returns is a navigation controller around the recording screen.
    tabs->setLazyTab(1, [&]() -> ViewController* {
        ++asked;
        real = new RecordingScreen(QStringLiteral("mine-list"), &log);
        return new NavigationController(real);
    });
    QList<int> selected;
    QObject::connect(tabs, &TabBarController::didSelectViewController, tabs, [&](int index, ViewController*) { selected.append(index); });

    // A tap on the second tab of the bar.
    tap(tabs->tabBar(), tabs->tabBar()->tabRect(1).center());
    settle();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(selected, QList<int>{1});
    EXPECT_TRUE(placeholders[1].isNull());   // the placeholder is gone
    ASSERT_TRUE(real);
    EXPECT_TRUE(real->isVisible());
    EXPECT_EQ(tabs->selectedIndex(), 1);
    // The real screen shows the placeholder's item, tag included.
    EXPECT_EQ(tabs->viewControllerAt(1)->tabBarItem()->title(), QStringLiteral("自选"));
    EXPECT_EQ(tabs->viewControllerAt(1)->tabBarItem()->tag(), 1);
    EXPECT_TRUE(log.contains("mine-list:didAppear"));

    tabs->userSelect(0);
    tabs->userSelect(1);
    settle();
    // The factory is not asked again once it has delivered, yet returning to the tab is still
    // signalled: 1, 0, 1.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(selected, (QList<int>{1, 0, 1}));
}

TEST_F(TabBarControllerTest, aFactoryWithoutAnswerLeavesThePlaceholderAndIsAskedAgain)
{
    int asked = 0;
    tabs->setLazyTab(2, [&]() -> ViewController* {
        ++asked;
        return nullptr;
    });
    tabs->userSelect(2);
    // Tab 2 is already selected, but selecting it again still asks the factory, because the tab is
    // still waiting for its screen.
    tabs->userSelect(2);
    settle();
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(placeholders[2].isNull());
    EXPECT_EQ(tabs->selectedViewController(), placeholders[2].data());
    EXPECT_TRUE(tabs->hasPendingLazyTab(2));
}

TEST_F(TabBarControllerTest, selectionMovesAppearanceAndOnlyUserTapsReachTheHook)
{
    int hooks = 0;
    QObject::connect(tabs, &TabBarController::didSelectViewController, tabs, [&] { ++hooks; });
    tabs->setSelectedIndex(3);
    settle();
    EXPECT_EQ(hooks, 0);
    // The old screen is told first that it will disappear, and only then is the new one loaded.
    // The first tab logs no didLoad here because it was loaded during SetUp.
    EXPECT_EQ(log, (QStringList{"placeholder-行情:willDisappear", "placeholder-我的:didLoad", "placeholder-我的:willAppear",
                                "placeholder-行情:didDisappear", "placeholder-我的:didAppear"}));
    EXPECT_FALSE(placeholders[0]->isVisible());
    EXPECT_TRUE(placeholders[3]->isVisible());
}

} // namespace
