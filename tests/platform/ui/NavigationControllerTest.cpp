/*
 * Runs stacks of screens inside a real MainWindow and checks three things: the order of appearance
 * calls, what the navigation bar shows, and who deletes screens and their bar views. Recording
 * screens write "name:event" entries to the fixture's log, which the tests compare as whole lists.
 * Checks placed before settle() cover what a call does at once, those after it what is left to the
 * event loop. QPointers tell whether an object is gone, and tests that loop over cases start again
 * with a new window.
 */
#include "UiTestSupport.h"

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"

#include <QPointer>

using namespace qorv;
using namespace qorv::test;

namespace {

// SetUp creates the window but leaves it hidden, so a test can build a stack first and watch what
// showing the window sets off.
class NavigationControllerTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        window = std::make_unique<MainWindow>();
    }
    void TearDown() override
    {
        // The screens write to log even while they are deleted. Members are destroyed in reverse
        // order, which would take log before window, so the window is closed and its events are
        // run here while log still exists.
        window.reset();
        settle();
        QorvTest::TearDown();
    }
    // Shows the window with a navigation controller rooted at a recording screen.
    NavigationController* showStack()
    {
        // From here the window's root controller keeps the screen alive, and the QPointer in the
        // fixture turns null when the stack deletes it. On return the log already holds A's three
        // entries, which is why tests that compare later steps clear it first. A second call in
        // the same test points root at the new screen.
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
    // A is told that it leaves before B is even loaded: a screen loads when it first has to
    // appear, not when it is constructed. Both did steps wait for the event loop, the leaving
    // screen's first.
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
    // click() runs the pop before it returns, so the will steps can be checked without settle().
    // The deletion of B comes last, after A has appeared, so B can still receive its didDisappear.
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
    // Both ways of setting a title reach the bar without settle(), and the one set on the
    // navigation item replaces the one taken from the screen.
    EXPECT_EQ(nav->navigationBar()->titleText(), QStringLiteral("行情"));
    auto* titleView = new QWidget;
    titleView->resize(200, 44);
    root->navigationItem()->setTitleView(titleView);
    EXPECT_EQ(nav->navigationBar()->titleView(), titleView);
    // A new widget without a parent starts hidden, so the bar has to show it as well as take it
    // in.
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
    // The popped screens are listed from the bottom up, B before C. The pointers are good only
    // until the event loop runs, because the stack then deletes both screens; QPointers are used
    // for the checks after settle().
    EXPECT_EQ(popped, (QList<ViewController*>{b.data(), c.data()}));
    settle();
    // B never appeared again: it only goes away.
    EXPECT_EQ(log, (QStringList{"C:willDisappear", "A:willAppear", "C:didDisappear", "A:didAppear", "B:deleted", "C:deleted"}));
    EXPECT_TRUE(b.isNull());
    EXPECT_TRUE(c.isNull());

    // Replacing the whole stack keeps a screen that stays and deletes the others.
    auto* d = new RecordingScreen(QStringLiteral("D"), &log);
    // A is not in the new list, so it is deleted; D is alone in the stack, hence no back arrow.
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
    // Pushing in a stack that is not on screen logs nothing, not even a load, and settle() does
    // not change that.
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
    // The stack takes over the room of the hidden tab bar: its height is the whole window's here
    // and is smaller by TabBar::kHeight again after the pop.
    EXPECT_EQ(nav->height(), window->height());
    nav->popViewController(false);
    settle();
    EXPECT_TRUE(tabs->tabBar()->isVisible());
    EXPECT_EQ(nav->height(), window->height() - TabBar::kHeight);
}

// A control of a screen's own for its bar, counting the taps that reach it.
Button* countingControl(const QString& title, int* taps)
{
    auto* control = new Button(title);
    control->setFixedSize(50, 30);
    // The count is written through a bare pointer, so the caller's variable has to outlive the
    // last click. With the control as context object the connection ends when the control is
    // deleted.
    QObject::connect(control, &QAbstractButton::clicked, control, [taps] { ++*taps; });
    return control;
}

TEST_F(NavigationControllerTest, customItemViewsShowAtTheirSideOfTheBarAndTakeTaps)
{
    struct Case {
        const char* name;
        bool left;
    } cases[] = {{"left item", true}, {"right item", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round builds its own stack in a window that has not been shown yet; the window is
        // replaced at the end of the loop for that reason.
        NavigationController* nav = showStack();
        NavigationBar* bar = nav->navigationBar();
        auto* b = new ViewController;
        int taps = 0;
        QPointer<Button> control = countingControl(QStringLiteral("关闭"), &taps);
        // Beside it a plain titled item, which the bar draws itself.
        auto* plain = new BarButtonItem(QStringLiteral("说明"));
        const QList<BarButtonItem*> items{BarButtonItem::custom(control, b->navigationItem()), plain};
        if (c.left) b->navigationItem()->setLeftBarButtonItems(items);
        else b->navigationItem()->setRightBarButtonItems(items);
        nav->pushViewController(b, false);
        settle();

        const QList<QWidget*> shown = c.left ? bar->leftItemViews() : bar->rightItemViews();
        ASSERT_EQ(shown.size(), 2);
        // The first item of the list is the outermost on either side: left items run from the left
        // edge inwards, right items from the right edge inwards. The geometry checks below rely on
        // this order.
        EXPECT_EQ(shown[0], control.data());
        ASSERT_NE(qobject_cast<Button*>(shown[1]), nullptr);
        EXPECT_EQ(qobject_cast<Button*>(shown[1])->currentTitle(), QStringLiteral("说明"));
        EXPECT_TRUE(control->isVisible());
        // Its own size, centred in the bar's height, on its side, clear of the title.
        EXPECT_EQ(control->size(), QSize(50, 30));
        EXPECT_EQ(control->mapTo(nav, QPoint(0, 0)).y(), (NavigationBar::kHeight - 30) / 2);
        const QRect r = control->geometry();
        if (c.left) {
            // With its left at 8 and a width of 50 the control's right() is 57, so the plain item
            // has to start at 58 or later.
            EXPECT_EQ(r.left(), 8);
            EXPECT_LT(r.right(), shown[1]->geometry().left());
            // A left item stands in place of the back arrow.
            EXPECT_FALSE(bar->isBackButtonShown());
        } else {
            // QRect::right() is left + width - 1, which explains the extra 1. In a bar 390 wide
            // the control ends at 381 and starts at 332, so the plain item must end at 331 or
            // before.
            EXPECT_EQ(r.right(), bar->width() - 8 - 1);
            EXPECT_GT(r.left(), shown[1]->geometry().right());
        }

        // While shown, the control is a child of the bar, so its geometry is already in the bar's
        // coordinates. The returned widget is the one the tap landed on, which shows that nothing
        // lies over the control.
        EXPECT_EQ(tapOnTop(bar, control->geometry().center()), control.data());
        EXPECT_EQ(taps, 1);

        // The bar's tint recolours its own buttons, not the screen's control.
        const QColor before = control->titleColor();
        bar->setTintColor(QColor(1, 2, 3));
        EXPECT_EQ(qobject_cast<Button*>(shown[1])->titleColor(), QColor(1, 2, 3));
        EXPECT_EQ(control->titleColor(), before);

        nav->popViewController(false);
        settle();
        // The control goes with its screen, although the bar was showing it.
        EXPECT_TRUE(control.isNull());
        // The new window is constructed before the assignment destroys the old one, so for a
        // moment both exist.
        window = std::make_unique<MainWindow>();
        settle();
    }
}

TEST_F(NavigationControllerTest, aCustomItemViewIsBackWhenItsScreenIsTopAgain)
{
    NavigationController* nav = showStack();
    NavigationBar* bar = nav->navigationBar();
    int taps = 0;
    QPointer<Button> control = countingControl(QStringLiteral("刷新"), &taps);
    root->navigationItem()->setRightBarButtonItem(BarButtonItem::custom(control, root->navigationItem()));
    // The screen is already on top here, so setting the item updates the bar at once, without a
    // push or settle().
    ASSERT_EQ(bar->rightItemViews(), (QList<QWidget*>{control.data()}));

    // Covered: the screen holds its control, out of sight, while another screen's item shows.
    QPointer<ViewController> b = new RecordingScreen(QStringLiteral("B"), &log);
    nav->pushViewController(b, false);
    settle();
    ASSERT_FALSE(control.isNull());
    EXPECT_TRUE(bar->rightItemViews().isEmpty());
    // The bar gives the control back to its screen instead of deleting it, so the same object can
    // be shown again after the pop. As a child of the screen it would also be deleted with it
    // while covered.
    EXPECT_EQ(control->parentWidget(), root.data());
    EXPECT_FALSE(control->isVisible());

    nav->popViewController(false);
    settle();
    ASSERT_FALSE(control.isNull());
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(bar->rightItemViews(), (QList<QWidget*>{control.data()}));
    EXPECT_EQ(control->parentWidget(), bar);
    EXPECT_TRUE(control->isVisible());
    EXPECT_EQ(tapOnTop(bar, control->geometry().center()), control.data());
    EXPECT_EQ(taps, 1);

    // Replaced while shown: the old control goes back to its screen, the new one shows.
    QPointer<Button> other = countingControl(QStringLiteral("筛选"), &taps);
    root->navigationItem()->setRightBarButtonItem(BarButtonItem::custom(other, root->navigationItem()));
    // The replaced control survives too: it returns to the screen hidden, and the next checks read
    // it through its pointer.
    EXPECT_EQ(bar->rightItemViews(), (QList<QWidget*>{other.data()}));
    EXPECT_EQ(control->parentWidget(), root.data());
    EXPECT_FALSE(control->isVisible());
    EXPECT_TRUE(other->isVisible());
}

TEST_F(NavigationControllerTest, aScreenThatGoesTakesItsBarViewsWithItOnce)
{
    // Each way a screen can go while, or before, the bar shows its control and title view;
    // a view deleted twice or left behind is what the sanitizer and the checks catch.
    enum class Goes { Popped, DeletedWhileOnTop, NeverShown, StackDeletedWithIt };
    struct Case {
        const char* name;
        Goes goes;
    } cases[] = {
        {"popped", Goes::Popped},
        {"deleted while on top", Goes::DeletedWhileOnTop},
        {"never pushed", Goes::NeverShown},
        {"its whole stack deleted", Goes::StackDeletedWithIt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NavigationController* nav = showStack();
        // In the last case the bar goes with the stack, so it needs a QPointer as much as the
        // views do.
        QPointer<NavigationBar> bar = nav->navigationBar();
        QPointer<ViewController> b = new ViewController;
        int taps = 0;
        QPointer<Button> control = countingControl(QStringLiteral("关闭"), &taps);
        QPointer<QWidget> titleView = new QWidget;
        titleView->resize(120, 30);
        b->navigationItem()->setLeftBarButtonItem(BarButtonItem::custom(control, b->navigationItem()));
        b->navigationItem()->setTitleView(titleView);
        // A screen that is never pushed never hands its views to the bar; they are known only to
        // its navigation item, and deleting the screen still has to delete them.
        if (c.goes != Goes::NeverShown) {
            nav->pushViewController(b, false);
            settle();
            // This is what makes the shown cases hard: with the bar as parent, Qt's own parent and
            // child deletion would not remove the views together with the screen.
            ASSERT_EQ(control->parentWidget(), bar.data());
            ASSERT_EQ(titleView->parentWidget(), bar.data());
        }
        switch (c.goes) {
        case Goes::Popped: nav->popViewController(false); break;
        case Goes::DeletedWhileOnTop:
        case Goes::NeverShown: delete b.data(); break;
        // Giving the window another root controller deletes the old one with its whole stack.
        case Goes::StackDeletedWithIt: window->setRootViewController(new ViewController); break;
        }
        settle();
        EXPECT_TRUE(b.isNull());
        EXPECT_TRUE(control.isNull());
        EXPECT_TRUE(titleView.isNull());
        // The bar outlives the screen in the other cases, and there it must not keep pointers to
        // the deleted views.
        if (bar) {
            EXPECT_TRUE(bar->leftItemViews().isEmpty());
            EXPECT_EQ(bar->titleView(), nullptr);
        }
        window = std::make_unique<MainWindow>();
        settle();
    }
}

} // namespace

TEST_F(NavigationControllerTest, anEmbeddedScreenKeepsTheAreaItWasPlacedIn)
{
    showStack();
    auto* area = new QWidget(root);
    area->setGeometry(0, 140, 390, 600);
    auto* placed = new RecordingScreen(QStringLiteral("P"), &log);
    placed->setParent(area);
    // A child's geometry is relative to its parent, so area->rect(), which starts at 0,0, fills
    // the area wherever the area itself lies.
    placed->setGeometry(area->rect());
    // The screen already has a parent inside root, so adding it as a child controller leaves its
    // parent and geometry alone. A screen without a parent, like the one below, becomes a direct
    // child of root.
    root->addChildViewController(placed);
    EXPECT_EQ(placed->parentWidget(), area);
    EXPECT_EQ(placed->geometry(), area->rect());

    auto* loose = new RecordingScreen(QStringLiteral("L"), &log);
    root->addChildViewController(loose);
    EXPECT_EQ(loose->parentWidget(), root.data());
}

namespace {

// A screen whose loading covers it at once, as a list that finds nothing to show opens its
// chooser from viewDidLoad: the cover is pushed over it or presented over it.
class CoveredOnLoadScreen : public RecordingScreen {
public:
    enum class Cover { Push, Present };
    CoveredOnLoadScreen(QString name, QStringList* log, Cover cover, RecordingScreen* chooser)
        : RecordingScreen(std::move(name), log), cover_(cover), chooser_(chooser)
    {
    }

protected:
    void viewDidLoad() override
    {
        // The base class goes first so that this screen's didLoad is logged before anything the
        // chooser writes.
        RecordingScreen::viewDidLoad();
        // This runs in the middle of the step that brings the list on screen, so the stack or
        // window sees a second change before the first is finished. The push needs the list to be
        // in a navigation controller already.
        if (cover_ == Cover::Push) navigationController()->pushViewController(chooser_, true);
        else presentViewController(chooser_, false);
    }

private:
    Cover cover_;
    // Not owned: whoever shows the chooser deletes it once it goes, after which this pointer is
    // stale. It is read in viewDidLoad and nowhere else.
    RecordingScreen* chooser_;
};

} // namespace

// However the list first comes on screen (the window showing, its tab chosen, a push onto a
// shown stack), a chooser pushed or presented while it loads is what appears; the list is
// never marked as shown beneath it, and it appears when the chooser goes.
TEST_F(NavigationControllerTest, aScreenCoveredWhileItLoadsAppearsWhenUncovered)
{
    using Cover = CoveredOnLoadScreen::Cover;
    enum class Arrival { WindowShows, TabChosen, PushedOntoShownStack };
    const struct {
        const char* name;
        Arrival arrival;
        Cover cover;
    } cases[] = {
        {"window shows, chooser pushed", Arrival::WindowShows, Cover::Push},
        {"tab chosen, chooser pushed", Arrival::TabChosen, Cover::Push},
        {"pushed onto a shown stack, chooser pushed", Arrival::PushedOntoShownStack, Cover::Push},
        {"tab chosen, chooser presented", Arrival::TabChosen, Cover::Present},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window = std::make_unique<MainWindow>();
        // Cleared after the old window is gone, so entries from the round before, its teardown
        // included, do not count in this one.
        log.clear();
        QPointer<RecordingScreen> chooser = new RecordingScreen(QStringLiteral("C"), &log);
        auto* listScreen = new CoveredOnLoadScreen(QStringLiteral("L"), &log, c.cover, chooser);
        QPointer<CoveredOnLoadScreen> list = listScreen;
        NavigationController* nav = nullptr;
        switch (c.arrival) {
        case Arrival::WindowShows:
            nav = new NavigationController(listScreen);
            window->setRootViewController(nav);
            window->show();
            break;
        case Arrival::TabChosen: {
            auto* tabs = new TabBarController;
            nav = new NavigationController(listScreen);
            // The list's stack is the second tab, so showing the window brings up the plain screen
            // first. The list loads when index 1 is selected, with the tab controller already on
            // screen.
            tabs->setViewControllers({new ViewController, nav});
            window->setRootViewController(tabs);
            window->show();
            settle();
            tabs->setSelectedIndex(1);
            break;
        }
        case Arrival::PushedOntoShownStack:
            nav = new NavigationController(new ViewController);
            window->setRootViewController(nav);
            window->show();
            settle();
            // The chooser is pushed from inside this push, while the list is still loading, so the
            // two calls are nested.
            nav->pushViewController(listScreen, true);
            break;
        }
        settle();
        SCOPED_TRACE(log.join(u' ').toStdString());
        ASSERT_TRUE(list && chooser);
        EXPECT_EQ(chooser->appearanceState(), ViewController::AppearanceState::Appeared);
        EXPECT_EQ(list->appearanceState(), ViewController::AppearanceState::Disappeared);
        EXPECT_FALSE(log.contains(QStringLiteral("L:didAppear"))) << log.join(u' ').toStdString();
        // Told it leaves, or told nothing: never that it came without being told it went.
        EXPECT_EQ(log.count(QStringLiteral("L:willAppear")), log.count(QStringLiteral("L:willDisappear")));
        // A list that was told it will disappear must also be told that it did. Both absent is
        // fine too, as when the cover came before the list was told anything.
        EXPECT_EQ(log.contains(QStringLiteral("L:willDisappear")), log.contains(QStringLiteral("L:didDisappear")));
        if (c.cover == Cover::Push) EXPECT_EQ(nav->topViewController(), chooser.data());

        log.clear();
        // The chooser leaves the way it came: popped if it was pushed, dismissed if it was
        // presented. Both ways must give the same five log entries.
        if (c.cover == Cover::Push) nav->popViewController(true);
        else chooser->dismissViewController(false);
        settle();
        EXPECT_TRUE(chooser.isNull());
        // The list gets its first didAppear here and is not loaded a second time.
        EXPECT_EQ(log.join(u' '), QStringLiteral("C:willDisappear L:willAppear C:didDisappear L:didAppear C:deleted"));
        EXPECT_EQ(list->appearanceState(), ViewController::AppearanceState::Appeared);
        EXPECT_TRUE(list->isVisible());
        list->forget();
    }
}

// Narrowing the window squeezes the title view into the room left between the bar items;
// widening it again gives the view back the width its screen gave it.
TEST_F(NavigationControllerTest, theTitleViewWidensAgainWithTheWindow)
{
    const struct {
        const char* name;
        bool sizedByScreen;   // else the view keeps the size it was made with
    } cases[] = {{"a view its screen sized", true}, {"a view left at its made size", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window = std::make_unique<MainWindow>();
        NavigationController* nav = showStack();
        window->resize(390, 600);
        settle();
        auto* segments = new QWidget;
        if (c.sizedByScreen) segments->resize(300, 30);
        // Read before the bar takes the view and may narrow it. A view resized to 300 wants 300; a
        // new widget without a parent is 640 wide in Qt, so its want is capped to the window's
        // 390.
        const int wanted = qMin(segments->width(), 390);
        auto* side = new BarButtonItem(QStringLiteral("刷新"), BarButtonItem::Style::Plain, root);
        root->navigationItem()->setLeftBarButtonItem(side);
        root->navigationItem()->setRightBarButtonItem(new BarButtonItem(QStringLiteral("搜索"), BarButtonItem::Style::Plain, root));
        root->navigationItem()->setTitleView(segments);
        settle();
        NavigationBar* bar = nav->navigationBar();
        // The width left after both side items are laid out. It may be less than wanted, and later
        // checks compare against it instead of a fixed number.
        const int room = segments->width();
        ASSERT_GT(room, 0);
        ASSERT_LE(room, wanted);

        window->resize(window->minimumWidth(), 600);
        settle();
        EXPECT_LT(segments->width(), room) << "squeezed into the narrow bar";
        EXPECT_LE(segments->geometry().right(), bar->width());

        window->resize(390, 600);
        settle();
        // The bar has to work from the width the view wanted, not from its current one. If it took
        // the squeezed width as the want, the view would stay narrow for good.
        EXPECT_EQ(segments->width(), room) << "back to the room it had";

        // Covered and uncovered while narrow: it still comes back whole.
        window->resize(window->minimumWidth(), 600);
        settle();
        nav->pushViewController(new ViewController, false);
        settle();
        window->resize(390, 600);
        settle();
        // The window was widened while the view was out of the bar, so no resize could widen it
        // there; the pop has to lay it out for the new width.
        nav->popViewController(false);
        settle();
        EXPECT_EQ(bar->titleView(), segments);
        EXPECT_EQ(segments->width(), room);

        // A new size the screen gives it while the bar shows it is its new want.
        segments->resize(120, 30);
        // One pixel more than before, because Qt sends no resize event for an unchanged size. The
        // new layout must keep 120 and not bring back the width remembered earlier.
        window->resize(391, 600);
        settle();
        EXPECT_EQ(segments->width(), 120);
        root->forget();
    }
}
