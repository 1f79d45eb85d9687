// In-app banners: queueing, the seven seconds on screen, expansion and swipes.
#include "support/UiTestSupport.h"

#include "YR_CustomMarketFramework/View/CustomMarket_NotificationManager.h"
#include "platform/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalNotifier.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"

#include <QThread>
#include <functional>

using namespace qorv;
using namespace qorv::test;

namespace {

// Drives in-app banners in a real window while a manual clock stands in for time, so seven seconds
// pass only when a test advances them. A banner posted to the manager joins its queue, slides in,
// sleeps on the clock and then slides out, unless a gesture expands or closes it first. Tests wait
// for the countdown to be asleep before advancing the clock, and pump events until a banner is
// gone before counting on the next one.
class NotificationBannerTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        // The manual clock must be current before any banner is posted, or its countdown would not
        // run on the clock the tests advance.
        Clock::setCurrent(clock);
        window = std::make_unique<MainWindow>();
        // The geometry checks below are worked out from this size: 390 gives the banner width and
        // 844 the expanded height.
        window->resize(390, 844);
        window->show();
        settle();
    }
    void TearDown() override
    {
        // Some tests end with a banner still on screen. It is deleted here so that the next test
        // does not find it in the static list.
        for (NotificationBanner* b : NotificationBanner::banners()) delete b;
        window.reset();
        settle();
        QorvTest::TearDown();
    }

    CustomMarket_NotificationManager* manager() { return CustomMarket_NotificationManager::GetInstance(); }

    // Posts a banner and lets it slide in until its countdown runs on the clock.
    NotificationBanner* showBanner(const QString& title, const QString& message)
    {
        manager()->addNotificationViewWithTitle(title, message);
        settle();
        // New banners are appended, so the last entry is the one just posted.
        auto* banner = manager()->notificationQueue().last();
        // If another banner were already counting down, its sleeper would satisfy this wait at
        // once. Tests that queue a second banner therefore post it through the manager directly.
        EXPECT_TRUE(clock->waitForSleepers(1));
        return banner;
    }

    // The banner slid out, left the queue and was deleted.
    static bool gone(QPointer<NotificationBanner> banner)
    {
        // The guarded pointer turns null when the banner is deleted, so the loop ends either when
        // the banner has left the list or when it no longer exists.
        const bool left = pumpUntil([&] { return !banner || !NotificationBanner::banners().contains(banner.data()); });
        settle();
        // Leaving the list is not enough: after settling, the object itself must have been deleted
        // too.
        return left && !banner;
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::unique_ptr<MainWindow> window;
};

// A drag over the banner, as a finger would do it.
void drag(QWidget* w, QPoint from, QPoint to)
{
    press(w, from);
    // No move events are sent, so the banner has to judge the swipe from the press and release
    // points. The release names the left button as its cause but lists no button as still held.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(to), QPointF(w->mapToGlobal(to)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// Checks both sides of the limit: still up at 6999 ms, leaving at 7000 ms.
TEST_F(NotificationBannerTest, ABannerStaysSevenSecondsOfClockTimeThenSlidesOut)
{
    QPointer<NotificationBanner> banner = showBanner(QStringLiteral("成交回报"), QStringLiteral("您的委托单 1002 已全部成交"));
    EXPECT_TRUE(manager()->showingNotification());
    EXPECT_EQ(banner->parentWidget(), window.get());
    EXPECT_EQ(banner->geometry(), QRect(0, 0, 390, NotificationBanner::kHeight));
    EXPECT_EQ(manager()->detailButton(), banner->detailButton());
    EXPECT_EQ(banner->detailButton()->currentTitle(), QStringLiteral("详情"));
    // The button starts 45 pixels from the right edge, at x 345, and is 40 wide, which leaves a
    // margin of 5.
    EXPECT_EQ(banner->detailButton()->geometry(), QRect(390 - 45, 19, 40, 20));

    clock->advance(6999);
    settle();
    EXPECT_TRUE(banner);
    EXPECT_TRUE(manager()->showingNotification());
    clock->advance(1);
    ASSERT_TRUE(gone(banner));
    EXPECT_FALSE(manager()->showingNotification());
    // Without a banner on screen the manager has no detail button to offer.
    EXPECT_EQ(manager()->detailButton(), nullptr);
}

// The window of the shell: two tabs, the first a navigation two screens deep (its title
// bar shows the back arrow), the second a plain screen.
struct TabbedShell {
    TabBarController* tabs = new TabBarController;
    QPointer<NavigationController> nav;
    explicit TabbedShell(MainWindow* window)
    {
        auto* first = new ViewController;
        // The navigation starts with one screen; the push further down makes it two, which is what
        // brings up the back arrow.
        nav = new NavigationController(first);
        nav->setTabBarItem(new TabBarItem(QStringLiteral("交易"), QPixmap(), 0));
        auto* second = new ViewController;
        second->setTabBarItem(new TabBarItem(QStringLiteral("我的"), QPixmap(), 1));
        tabs->setViewControllers({nav.data(), second});
        window->setRootViewController(tabs);
        // The push is not animated, so the shell does not depend on a transition finishing.
        nav->pushViewController(new ViewController, false);
        settle();
    }
    QPoint backArrow(QWidget* window) const
    {
        // Taps and childAt work in window coordinates, so the button's centre is mapped from its
        // own system first.
        Button* back = nav->navigationBar()->backButton();
        return back->mapTo(window, back->rect().center());
    }
    QPoint tab(QWidget* window, int index) const
    {
        return tabs->tabBar()->mapTo(window, tabs->tabBar()->tabRect(index).center());
    }
};

// A banner covers the title bar, yet a tap on it that misses its own button must reach what lies
// below.
TEST_F(NotificationBannerTest, TapsOnTheTitleBarAndTheTabsAnswerWhileABannerShows)
{
    TabbedShell shell(window.get());
    ASSERT_TRUE(shell.nav->navigationBar()->isBackButtonShown());
    QPointer<NotificationBanner> banner = showBanner(QStringLiteral("成交回报"), QStringLiteral("您的委托单 1002 已全部成交"));
    // The banner lies over the title bar, at the top of the window as it should.
    EXPECT_EQ(banner->geometry(), QRect(0, 0, 390, NotificationBanner::kHeight));
    // This proves that the arrow really is covered; otherwise the tap below would show nothing
    // about passing through.
    EXPECT_EQ(window->childAt(shell.backArrow(window.get())), banner.data());

    EXPECT_EQ(tapOnTop(window.get(), shell.backArrow(window.get())), banner.data());
    settle();
    // The tap landed on the banner and still popped one screen, from two to one.
    EXPECT_EQ(shell.nav->viewControllers().size(), 1);

    tapOnTop(window.get(), shell.tab(window.get(), 1));
    settle();
    EXPECT_EQ(shell.tabs->selectedIndex(), 1);

    // Neither tap was the banner's: it still shows and counts down.
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->isShowing());
    EXPECT_FALSE(banner->isExpanded());
    EXPECT_TRUE(banner->isHideScheduled());

    // Its own button still answers it, and so does a swipe over the title bar.
    tapOnTop(window.get(), banner->detailButton()->mapTo(window.get(), banner->detailButton()->rect().center()));
    settle();
    EXPECT_TRUE(banner->isExpanded());
    // Goes back to the first tab and pushes a screen again, so a back arrow lies under the banner
    // for the swipe to run into.
    shell.tabs->setSelectedIndex(0);
    shell.nav->pushViewController(new ViewController, false);
    settle();
    // The banner sits at the window's origin, so window points serve as banner points. The drag
    // rises 40 pixels and ends right on the arrow.
    drag(banner, shell.backArrow(window.get()) + QPoint(0, 40), shell.backArrow(window.get()));
    ASSERT_TRUE(gone(banner));
    // Two screens remain, so the release over the arrow counted as the end of a swipe and not as a
    // tap on it.
    EXPECT_EQ(shell.nav->viewControllers().size(), 2);
}

// Only one banner shows at a time; the next is created and queued but stays hidden, without a
// countdown, until the first is gone.
TEST_F(NotificationBannerTest, ASecondBannerWaitsAboveTheScreenUntilTheFirstHasLeft)
{
    QPointer<NotificationBanner> first = showBanner(QStringLiteral("一"), QStringLiteral("第一条"));
    manager()->addNotificationViewWithTitle(QStringLiteral("二"), QStringLiteral("第二条"));
    settle();
    ASSERT_EQ(manager()->notificationQueue().size(), 2);
    QPointer<NotificationBanner> second = manager()->notificationQueue().last();
    EXPECT_EQ(manager()->notificationQueue().first(), first.data());
    EXPECT_FALSE(second->isShowing());
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(second->y(), -NotificationBanner::kHeight);
    // Only the banner on screen counts down.
    EXPECT_EQ(clock->sleepers(), 1);

    clock->advance(7000);
    ASSERT_TRUE(gone(first));
    // Showing begins before the slide ends, so the wait also asks for y 0, the resting place.
    ASSERT_TRUE(pumpUntil([&] { return second && second->isShowing() && second->y() == 0; }));
    EXPECT_EQ(manager()->detailButton(), second->detailButton());
    // The second banner gets a full seven seconds of its own, and its countdown must be asleep
    // before the clock moves again.
    ASSERT_TRUE(clock->waitForSleepers(1));
    clock->advance(7000);
    ASSERT_TRUE(gone(second));
}

// What the trader does to a shown banner, and what becomes of it.
enum class Outcome { ClosedAtOnce, ExpandedAndKept, LeftToTheCountdown };
struct GestureCase {
    const char* name;
    // Receives both manager and banner, because a gesture may enter through the manager, the
    // banner's own swipe, its button or mouse events.
    std::function<void(CustomMarket_NotificationManager*, NotificationBanner*)> act;
    Outcome outcome;
};

TEST_F(NotificationBannerTest, GesturesExpandOrCloseTheBanner)
{
    using Swipe = NotificationBanner::Swipe;
    // Drags of 40 pixels up and 50 down count as swipes, while a shift of 5 pixels each way does
    // not.
    const GestureCase cases[] = {
        {"swipe up leaves at once", [](auto* m, auto*) { m->handelSwipeGR(Swipe::Up); }, Outcome::ClosedAtOnce},
        {"swipe down expands", [](auto* m, auto*) { m->handelSwipeGR(Swipe::Down); }, Outcome::ExpandedAndKept},
        {"detail button expands", [](auto*, auto* b) { b->detailButton()->click(); }, Outcome::ExpandedAndKept},
        {"second swipe down closes", [](auto* m, auto*) {
             // The first swipe expands the banner; the same swipe on an expanded banner closes it.
             m->handelSwipeGR(Swipe::Down);
             m->handelSwipeGR(Swipe::Down);
         }, Outcome::ClosedAtOnce},
        {"swipe down then 关闭 closes", [](auto* m, auto* b) {
             m->handelSwipeGR(Swipe::Down);
             // The handler depends on the state: the button expands a small banner and closes an
             // expanded one.
             m->detailButtonPressed(b->detailButton());
         }, Outcome::ClosedAtOnce},
        {"expanded, then swipe up closes", [](auto*, auto* b) {
             b->detailButton()->click();
             b->swipe(Swipe::Up);
         }, Outcome::ClosedAtOnce},
        {"finger dragged up", [](auto*, auto* b) { drag(b, {200, 60}, {200, 20}); }, Outcome::ClosedAtOnce},
        {"finger dragged down", [](auto*, auto* b) { drag(b, {200, 20}, {200, 70}); }, Outcome::ExpandedAndKept},
        {"a tap is no swipe", [](auto*, auto* b) { drag(b, {200, 40}, {205, 45}); }, Outcome::LeftToTheCountdown},
    };
    // Each case ends with its banner gone, so the next one starts with an empty queue, as
    // showBanner needs.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<NotificationBanner> banner = showBanner(QStringLiteral("提示"), QStringLiteral("一段较长的消息"));
        c.act(manager(), banner);
        settle();
        switch (c.outcome) {
        // The clock is not advanced here, so the banner can only disappear because of the gesture.
        case Outcome::ClosedAtOnce:
            break;
        case Outcome::LeftToTheCountdown:
            ASSERT_TRUE(banner);
            EXPECT_FALSE(banner->isExpanded());
            EXPECT_TRUE(banner->isHideScheduled());
            clock->advance(NotificationBanner::kVisibleMs);
            break;
        case Outcome::ExpandedAndKept:
            // A minute is far beyond the seven seconds, so a countdown that survived the expansion
            // would have removed the banner.
            clock->advance(60000);
            settle();
            ASSERT_TRUE(banner);
            EXPECT_TRUE(banner->isExpanded());
            EXPECT_FALSE(banner->isHideScheduled());
            // 844 times 0.55 is 464.2, rounded to 464, plus 10 gives a height of 474.
            EXPECT_EQ(banner->geometry(), QRect(0, 0, 390, qRound(844 * 0.55) + 10));
            EXPECT_EQ(banner->detailButton()->currentTitle(), QStringLiteral("关闭"));
            // An expanded banner never leaves by itself here, so it is closed by its button to
            // meet the shared check after the switch.
            banner->detailButton()->click();
            break;
        }
        ASSERT_TRUE(gone(banner));
        EXPECT_FALSE(manager()->showingNotification());
    }
}

// Closing a banner early must also end its countdown, or the remaining time would hit the banner
// that follows.
TEST_F(NotificationBannerTest, ASwipeUpLeavesNoCountdownForTheNextBanner)
{
    QPointer<NotificationBanner> first = showBanner(QStringLiteral("一"), QStringLiteral("第一条"));
    manager()->addNotificationViewWithTitle(QStringLiteral("二"), QStringLiteral("第二条"));
    settle();
    QPointer<NotificationBanner> second = manager()->notificationQueue().last();
    clock->advance(5000);
    manager()->handelSwipeGR(NotificationBanner::Swipe::Up);
    ASSERT_TRUE(gone(first));
    // Waits until the second banner has scheduled its own hiding; advancing earlier would not
    // count towards its time.
    ASSERT_TRUE(pumpUntil([&] { return second && second->isHideScheduled(); }));
    ASSERT_TRUE(clock->waitForSleepers(1));
    // The first banner's seven seconds end here; the second has had only two of its own.
    clock->advance(2000);
    settle();
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->isShowing());
    // Two seconds have passed already, so these five complete the second banner's seven.
    clock->advance(5000);
    ASSERT_TRUE(gone(second));
}

TEST_F(NotificationBannerTest, AMessageWithoutTitleShowsAnEmptyTitleLine)
{
    // Uses the static entry point instead of the instance; the null title must not keep the banner
    // from showing.
    CustomMarket_NotificationManager::notificationWithTitle(QString(), QStringLiteral("系统将于今晚 22:00 维护"));
    settle();
    ASSERT_EQ(manager()->notificationQueue().size(), 1);
    NotificationBanner* banner = manager()->notificationQueue().first();
    EXPECT_TRUE(banner->title().isEmpty());
    EXPECT_EQ(banner->message(), QStringLiteral("系统将于今晚 22:00 维护"));
    EXPECT_TRUE(banner->isShowing());
}

TEST_F(NotificationBannerTest, APostFromAnotherThreadBecomesABannerOnTheGuiThread)
{
    // Without a receiver the notifier shows its own banner, which behaves the same.
    LocalNotifier::instance().reset();
    LocalNotification n;
    // The alert body becomes the banner's message, while its title is taken from the title entry
    // in userInfo.
    n.alertBody = QStringLiteral("资金已到账");
    n.userInfo.insert(QStringLiteral("title"), QStringLiteral("出入金"));
    // The notification is captured by value, so the posting thread works on its own copy.
    std::unique_ptr<QThread> poster(QThread::create([n] { LocalNotifier::instance().presentNow(n); }));
    poster->start();
    // This blocks the GUI thread until the poster has finished, so presentNow must return without
    // waiting for the GUI thread. The banner appears only once events are pumped below.
    poster->wait();
    ASSERT_TRUE(pumpUntil([] { return NotificationBanner::banners().size() == 1; }));
    QPointer<NotificationBanner> banner = NotificationBanner::banners().first();
    EXPECT_EQ(banner->thread(), QThread::currentThread());
    EXPECT_EQ(banner->title(), QStringLiteral("出入金"));
    EXPECT_EQ(banner->message(), QStringLiteral("资金已到账"));
    ASSERT_TRUE(clock->waitForSleepers(1));
    // The manager's swipe also reaches a banner that the notifier put up itself.
    manager()->handelSwipeGR(NotificationBanner::Swipe::Down);
    EXPECT_TRUE(banner->isExpanded());
    LocalNotifier::instance().reset();
}

} // namespace
