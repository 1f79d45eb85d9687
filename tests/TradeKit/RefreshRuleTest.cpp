// When a list screen with a refresh flag asks again: notifications, and coming back after
// 21 whole seconds or with the flag set.
#include "TradeKit/RefreshRule.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/ModuleProfile.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "support/UiTestSupport.h"

#include <QThread>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class RefreshRuleTest : public QorvTest {
protected:
    // Time moves only when a test calls advance() or setWallClockBy() on this clock, so the long
    // absences below need no real waiting.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
};

TEST_F(RefreshRuleTest, ComingBackQueriesAfterTwentyOneWholeSecondsOrWithTheFlag)
{
    const struct {
        qint64 awayMs;
        bool flagged;
        bool queries;
        const char* why;
        qint64 wallSetMs = 0;   // the wall clock set back or on while away
    } cases[] = {
        {20'000, false, false, "20 s away"},
        {20'999, false, false, "whole seconds: 20.999 s is 20"},
        {21'000, false, true, "21 s away"},
        {600'000, false, true, "long away"},
        {1'000, true, true, "a notification while away"},
        {21'000, false, true, "21 s away while the wall clock went back an hour", -3'600'000},
        {1'000, false, false, "1 s away while the wall clock went on an hour", 3'600'000},
    };
    // One clock serves all the rows and keeps the time that earlier rows advanced. Each row makes
    // its own rule, so only the time between that rule's disappearing and appearing can decide the
    // result.
    for (const auto& c : cases) {
        RefreshRule rule(clock);
        EXPECT_FALSE(rule.viewDidAppear()) << "the first appearance follows the screen's own query";
        rule.viewDidDisappear();
        // The rows of 21 s with the wall clock an hour back and of 1 s with it an hour on hold
        // only if the time away is measured apart from the wall clock.
        clock->setWallClockBy(c.wallSetMs);
        clock->advance(c.awayMs);
        if (c.flagged) rule.setFlag();
        EXPECT_EQ(rule.viewDidAppear(), c.queries) << c.why;
        EXPECT_FALSE(rule.flag()) << "coming back clears the flag";
        // No time passes on this second trip and no flag is set, so a query here would mean that
        // the first return had left its flag or its old departure time behind.
        rule.viewDidDisappear();
        EXPECT_FALSE(rule.viewDidAppear()) << c.why << ": away and back at once asks nothing";
    }
}

TEST_F(RefreshRuleTest, NotificationsQueryAtOnceOnTheGuiThreadAndAgainOnComingBack)
{
    RefreshRule rule(clock);
    auto screen = std::make_unique<QObject>();
    QList<bool> onGui;
    const ModuleProfile module{QStringLiteral("XM6_"), QStringLiteral("4"), QStringLiteral("X_"), QString(),
                               QStringLiteral("XM6"), QStringLiteral("XM6")};
    const ModuleProfile twin{QStringLiteral("XM3_"), QStringLiteral("4"), QStringLiteral("X_"), QString(),
                             QStringLiteral("XM3"), QStringLiteral("XM3")};
    rule.observe(module, screen.get(), {QStringLiteral("X_broadcast_trade"), QStringLiteral("X_broadcast_order")},
                 [&onGui] { onGui.append(MainQueue::isMainThread()); });
    rule.viewDidDisappear();

    // Another module's poller posts the trade broadcast on its own thread.
    std::unique_ptr<QThread> poster(QThread::create([] { NotificationCenter::defaultCenter().post(QStringLiteral("X_broadcast_trade")); }));
    poster->start();
    // The GUI thread blocks here and runs no events, so the flag seen next cannot have come from
    // work queued to it. The query does need the event loop, hence the pumping that follows.
    ASSERT_TRUE(poster->wait(5000));
    EXPECT_TRUE(rule.flag()) << "set on the posting thread";
    ASSERT_TRUE(pumpUntil([&] { return onGui.size() == 1; }));
    EXPECT_TRUE(onGui.first()) << "the query runs on the GUI thread";

    NotificationCenter::defaultCenter().post(QStringLiteral("X_broadcast_order"));
    ASSERT_TRUE(pumpUntil([&] { return onGui.size() == 2; }));
    NotificationCenter::defaultCenter().post(QStringLiteral("X_other"));
    ModuleNotifications::post(twin, QStringLiteral("X_broadcast_order"));
    // Gives a query queued by mistake the chance to run before the count is compared.
    settle();
    EXPECT_EQ(onGui.size(), 2) << "other names and the twin module's posts are not observed";

    // One second is far below the 21 s limit, so only the flag can make the next call return true.
    clock->advance(1000);
    EXPECT_TRUE(rule.viewDidAppear()) << "the flag asks once more on coming back";

    // Gone with its screen: a post after that, or one queued before it, runs nothing.
    NotificationCenter::defaultCenter().post(QStringLiteral("X_broadcast_order"));
    // Nothing has pumped the event loop since the post above, so its query is still waiting when
    // the screen is destroyed.
    screen.reset();
    NotificationCenter::defaultCenter().post(QStringLiteral("X_broadcast_order"));
    settle();
    EXPECT_EQ(onGui.size(), 2);
}

} // namespace
