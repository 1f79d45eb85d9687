/*
 * Drives a count-down on a label and a button with a hand-moved clock, so sixty counted seconds
 * cost no real ones. The ticks run on the count-down's own thread and reach the widgets through
 * the GUI thread, so a test moves the clock first and then pumps until the label shows the
 * expected text. The button, the label and the count-down are children of the fixture's screen,
 * and deleting that screen is how a count is broken off.
 */
#include "support/UiTestSupport.h"

#include "SharedUI/Util_CodeCountdown.h"
#include "platform/Clock.h"
#include "platform/MainQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ViewController.h"
#include "support/StepClock.h"

#include <QPointer>

using namespace qorv;
using namespace qorv::test;

namespace {

class Util_CodeCountdownTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        clock = std::make_shared<ManualClock>();
        // Installed before a count-down starts, since tickOnce waits for a sleeper on this very
        // clock.
        Clock::setCurrent(clock);
        screen = new ViewController;
        button = new Button(QStringLiteral("获取验证码"), screen);
        label = new Label(QStringLiteral("获取验证码"), screen);
    }
    void TearDown() override
    {
        // The screen goes while the clock is still current, which ends a count left running, such
        // as the one stopped at "wait 1". Where a test has deleted the screen itself, the QPointer
        // is null and this does nothing.
        delete screen.data();
        Clock::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    void tickOnce()
    {
        // The count-down must be asleep before the clock moves, so that the second falls inside
        // its wait.
        ASSERT_TRUE(clock->waitForSleepers(1));
        clock->advance(1000);
    }

    std::shared_ptr<ManualClock> clock;
    QPointer<ViewController> screen;
    Button* button = nullptr;
    Label* label = nullptr;
};

TEST_F(Util_CodeCountdownTest, countsTheGivenSecondsOnTheClockWithTheButtonDisabled)
{
    int ended = 0;
    Util_CodeCountdown::start(screen, button, label, 60, {&Util_CodeCountdown::secondsText, QStringLiteral("重新获取")},
                              [&] { ++ended; });
    ASSERT_TRUE(pumpUntil([&] { return label->text() == QStringLiteral("60秒重新获取"); }));
    EXPECT_FALSE(button->isEnabled());
    // 60 shows before any tick, so 59 ticks lead down to 01 and the sixtieth, after the loop, ends
    // the count.
    for (int second = 59; second >= 1; --second) {
        tickOnce();
        // Padded to two digits with zeros: 9 is expected as "09秒重新获取".
        const QString expected = QStringLiteral("%1秒重新获取").arg(second, 2, 10, QLatin1Char('0'));
        ASSERT_TRUE(pumpUntil([&] { return label->text() == expected; })) << second;
        EXPECT_FALSE(button->isEnabled());
    }
    EXPECT_EQ(label->text(), QStringLiteral("01秒重新获取"));
    EXPECT_EQ(ended, 0);
    tickOnce();
    ASSERT_TRUE(pumpUntil([&] { return button->isEnabled(); }));
    EXPECT_EQ(label->text(), QStringLiteral("重新获取"));
    EXPECT_EQ(ended, 1);
    // It ends itself: no further tick touches the label.
    EXPECT_TRUE(pumpUntil([&] { return screen->findChild<Util_CodeCountdown*>()->isFinished(); }));
}

// A trader waiting for the code counts seconds: the wall clock set back mid-count (a
// time-zone fix, a resumed machine) neither freezes the count nor, set on, ends it early.
TEST_F(Util_CodeCountdownTest, countsRealSecondsWhateverTheWallClockDoes)
{
    Util_CodeCountdown::start(screen, button, label, 3, {[](int n) { return QStringLiteral("wait %1").arg(n); }, QString()});
    ASSERT_TRUE(pumpUntil([&] { return label->text() == QStringLiteral("wait 3"); }));
    ASSERT_TRUE(clock->waitForSleepers(1));
    clock->setWallClockBy(-3'600'000);
    tickOnce();
    EXPECT_TRUE(pumpUntil([&] { return label->text() == QStringLiteral("wait 2"); })) << "a second later, set back or not";
    ASSERT_TRUE(clock->waitForSleepers(1));
    clock->setWallClockBy(3'600'000);
    // No change is expected, so there is no condition to pump for; 50 ms give a wrong tick time to
    // show.
    pumpFor(50);
    EXPECT_EQ(label->text(), QStringLiteral("wait 2")) << "an hour on the wall is no second";
    EXPECT_FALSE(button->isEnabled());
    tickOnce();
    EXPECT_TRUE(pumpUntil([&] { return label->text() == QStringLiteral("wait 1"); }));
}

TEST_F(Util_CodeCountdownTest, countingTextIsTheCallersAndAScreenGoneStopsIt)
{
    int ended = 0;
    Util_CodeCountdown::start(screen, button, label, 3, {[](int n) { return QStringLiteral("wait %1").arg(n); }, QString()},
                              [&] { ++ended; });
    ASSERT_TRUE(pumpUntil([&] { return label->text() == QStringLiteral("wait 3"); }));
    tickOnce();
    ASSERT_TRUE(pumpUntil([&] { return label->text() == QStringLiteral("wait 2"); }));
    // The screen goes while it counts: the count-down goes with it, nothing runs later.
    delete screen.data();
    EXPECT_TRUE(screen.isNull());
    // Only two seconds were left, so a count that survived the screen would reach its end callback
    // within these five.
    clock->advance(5000);
    pumpFor(50);
    EXPECT_EQ(ended, 0);
}

TEST_F(Util_CodeCountdownTest, aScreenClosedWhileItsTicksAreOnTheirWayGetsNoneOfThem)
{
    auto steps = std::make_shared<StepClock>();
    Clock::setCurrent(steps);
    int ended = 0;
    Util_CodeCountdown::start(screen, button, label, 2, {&Util_CodeCountdown::secondsText, QStringLiteral("重新获取")},
                              [&] { ++ended; });
    const QPointer<Util_CodeCountdown> countdown = screen->findChild<Util_CodeCountdown*>();
    ASSERT_TRUE(countdown);
    // Every tick runs on the count-down's thread, the GUI thread serving none of them: the
    // texts and the end are all on their way when the screen closes.
    ASSERT_TRUE(steps->step(1000));
    ASSERT_TRUE(steps->waitForSleepers(1));
    steps->advance(1000);
    // Blocks the GUI thread without serving its events, so whatever the finished thread sent is
    // still waiting when the screen is deleted.
    ASSERT_TRUE(countdown->wait(10000));
    delete screen.data();
    auto marker = std::make_shared<bool>(false);
    // Posted after the last tick, so its run shows the queue being served with the screen gone.
    // The lambda shares ownership of the flag, which stays valid even if the assertion below
    // leaves the test early.
    MainQueue::post([marker] { *marker = true; });
    ASSERT_TRUE(pumpUntil([&] { return *marker; }));
    EXPECT_EQ(ended, 0);
}

} // namespace
