#include "UiTestSupport.h"

#include "platform/ui/Button.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"

#include <QPointer>

using namespace qorv;
using namespace qorv::test;

namespace {

class NavigationControllerTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        window = std::make_unique<MainWindow>();
    }
    void TearDown() override
    {
        window.reset();
        settle();
        QorvTest::TearDown();
    }
    // Shows the window with a navigation controller rooted at a recording screen.
    NavigationController* showStack()
    {
        root = new RecordingScreen(QStringLiteral("A"), &log);
        auto* nav = new NavigationController(root);
        window->setRootViewController(nav);
        window->show();
        settle();
        return nav;
    }
    std::unique_ptr<MainWindow> window;
    QStringList log;
    QPointer<RecordingScreen> root;
};

TEST_F(NavigationControllerTest, rootAppearsWhenTheWindowShows)
{
    showStack();
    EXPECT_EQ(log, (QStringList{"A:didLoad", "A:willAppear", "A:didAppear"}));
}

TEST_F(NavigationControllerTest, pushRunsWillStepsAtOnceAndDidStepsAfterTheCallReturns)
{
    NavigationController* nav = showStack();
    log.clear();
    auto* b = new RecordingScreen(QStringLiteral("B"), &log);
    nav->pushViewController(b, true);
    EXPECT_EQ(log, (QStringList{"A:willDisappear", "B:didLoad", "B:willAppear"}));
    settle();
    EXPECT_EQ(log, (QStringList{"A:willDisappear", "B:didLoad", "B:willAppear", "A:didDisappear", "B:didAppear"}));
    EXPECT_EQ(nav->topViewController(), b);
    EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(root->isVisible());
    EXPECT_EQ(b->navigationController(), nav);
    // The content lies under the bar.
    EXPECT_EQ(b->geometry(), QRect(0, NavigationBar::kHeight, window->width(), window->height() - NavigationBar::kHeight));
}

TEST_F(NavigationControllerTest, backArrowShowsFromTheSecondScreenAndPopsTheTop)
{
    NavigationController* nav = showStack();
    EXPECT_FALSE(nav->navigationBar()->isBackButtonShown());
    EXPECT_EQ(nav->navigationBar()->titleText(), QStringLiteral("A"));
    QPointer<RecordingScreen> b = new RecordingScreen(QStringLiteral("B"), &log);
    nav->pushViewController(b, true);
    settle();
    EXPECT_TRUE(nav->navigationBar()->isBackButtonShown());
    // The bare arrow: no text beside it unless the screen below asks for one.
    EXPECT_TRUE(nav->navigationBar()->backButton()->currentTitle().isEmpty());
    EXPECT_EQ(nav->navigationBar()->titleText(), QStringLiteral("B"));

    log.clear();
    nav->navigationBar()->backButton()->click();
    EXPECT_EQ(log, (QStringList{"B:willDisappear", "A:willAppear"}));
    settle();
    EXPECT_EQ(log, (QStringList{"B:willDisappear", "A:willAppear", "B:didDisappear", "A:didAppear", "B:deleted"}));
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(nav->viewControllers(), (QList<ViewController*>{root.data()}));
    EXPECT_FALSE(nav->navigationBar()->isBackButtonShown());
}

TEST_F(NavigationControllerTest, titleChangesOfTheTopScreenReachTheBar)
{
    NavigationController* nav = showStack();
    root->setTitle(QStringLiteral("交易"));
    EXPECT_EQ(nav->navigationBar()->titleText(), QStringLiteral("交易"));
    root->navigationItem()->setTitle(QStringLiteral("行情"));
    EXPECT_EQ(nav->navigationBar()->titleText(), QStringLiteral("行情"));
    auto* titleView = new QWidget;
    titleView->resize(200, 44);
    root->navigationItem()->setTitleView(titleView);
    EXPECT_EQ(nav->navigationBar()->titleView(), titleView);
    EXPECT_TRUE(titleView->isVisible());
}

TEST_F(NavigationControllerTest, popToRootAndReplacingTheStack)
{
    NavigationController* nav = showStack();
    QPointer<ViewController> b = new RecordingScreen(QStringLiteral("B"), &log);
    QPointer<ViewController> c = new RecordingScreen(QStringLiteral("C"), &log);
    nav->pushViewController(b, false);
    nav->pushViewController(c, false);
    settle();
    log.clear();
    const QList<ViewController*> popped = nav->popToRootViewController(false);
    EXPECT_EQ(popped, (QList<ViewController*>{b.data(), c.data()}));
    settle();
    // B never appeared again: it only goes away.
    EXPECT_EQ(log, (QStringList{"C:willDisappear", "A:willAppear", "C:didDisappear", "A:didAppear", "B:deleted", "C:deleted"}));
    EXPECT_TRUE(b.isNull());
    EXPECT_TRUE(c.isNull());

    // Replacing the whole stack keeps a screen that stays and deletes the others.
    auto* d = new RecordingScreen(QStringLiteral("D"), &log);
    nav->setViewControllers({d}, false);
    settle();
    EXPECT_TRUE(root.isNull());
    EXPECT_EQ(nav->topViewController(), d);
    EXPECT_FALSE(nav->navigationBar()->isBackButtonShown());
}

TEST_F(NavigationControllerTest, aStackOutsideTheWindowAppearsOnlyWhenShown)
{
    auto* a = new RecordingScreen(QStringLiteral("A"), &log);
    auto* nav = new NavigationController(a);
    nav->pushViewController(new RecordingScreen(QStringLiteral("B"), &log), false);
    settle();
    EXPECT_TRUE(log.isEmpty());
    window->setRootViewController(nav);
    window->show();
    settle();
    // Only the top screen is loaded and shown.
    EXPECT_EQ(log, (QStringList{"B:didLoad", "B:willAppear", "B:didAppear"}));
}

TEST_F(NavigationControllerTest, aPushedScreenCanHideTheTabBar)
{
    auto* tabs = new TabBarController;
    auto* nav = new NavigationController(new ViewController);
    tabs->setViewControllers({nav, new ViewController});
    window->setRootViewController(tabs);
    window->show();
    settle();
    EXPECT_FALSE(tabs->isTabBarHidden());
    EXPECT_TRUE(tabs->tabBar()->isVisible());
    auto* detail = new ViewController;
    detail->setHidesBottomBarWhenPushed(true);
    nav->pushViewController(detail, false);
    settle();
    EXPECT_TRUE(tabs->isTabBarHidden());
    EXPECT_FALSE(tabs->tabBar()->isVisible());
    EXPECT_EQ(nav->height(), window->height());
    nav->popViewController(false);
    settle();
    EXPECT_TRUE(tabs->tabBar()->isVisible());
    EXPECT_EQ(nav->height(), window->height() - TabBar::kHeight);
}

} // namespace

TEST_F(NavigationControllerTest, anEmbeddedScreenKeepsTheAreaItWasPlacedIn)
{
    showStack();
    auto* area = new QWidget(root);
    area->setGeometry(0, 140, 390, 600);
    auto* placed = new RecordingScreen(QStringLiteral("P"), &log);
    placed->setParent(area);
    placed->setGeometry(area->rect());
    root->addChildViewController(placed);
    EXPECT_EQ(placed->parentWidget(), area);
    EXPECT_EQ(placed->geometry(), area->rect());

    auto* loose = new RecordingScreen(QStringLiteral("L"), &log);
    root->addChildViewController(loose);
    EXPECT_EQ(loose->parentWidget(), root.data());
}
