#include "TradeKit/TickPoller.h"
#include "support/StepClock.h"
#include "support/TestSupport.h"

#include <QMutex>
#include <QStringList>
#include <atomic>
#include <stdexcept>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Records the subject of each poll by the tick it fell on.
struct PollLog {
    QMutex mutex;
    QStringList polls;
    std::atomic<int> tick{0};
    void add(const QString& subject)
    {
        QMutexLocker lock(&mutex);
        polls.append(QStringLiteral("%1:%2").arg(tick.load()).arg(subject));
    }
    QStringList take()
    {
        QMutexLocker lock(&mutex);
        return polls;
    }
};

} // namespace

TEST(TickPollerTest, PollsOnTheFirstTickThenEveryNthAndANewSubjectRestartsTheCount)
{
    auto clock = std::make_shared<StepClock>();
    PollLog log;
    TickPoller poller(3, [&](const QString& subject) { log.add(subject); }, clock);
    poller.setSubject(QStringLiteral("C1"));
    poller.start();
    ASSERT_TRUE(clock->waitForSleeps(1));
    for (log.tick = 1; log.tick <= 4; ++log.tick) ASSERT_TRUE(clock->step());
    // Tick 5: a new commodity polls at once, then every third tick from there.
    poller.setSubject(QStringLiteral("C2"));
    for (log.tick = 5; log.tick <= 8; ++log.tick) ASSERT_TRUE(clock->step());
    // The same commodity again changes nothing.
    poller.setSubject(QStringLiteral("C2"));
    for (log.tick = 9; log.tick <= 11; ++log.tick) ASSERT_TRUE(clock->step());
    poller.stopAndWait();
    EXPECT_EQ(log.take(), QStringList({"0:C1", "3:C1", "5:C2", "8:C2", "11:C2"}));
}

TEST(TickPollerTest, APollThatRaisesIsLoggedAndTheNextOneStillComes)
{
    auto clock = std::make_shared<StepClock>();
    int polls = 0;
    TickPoller poller(2, [&](const QString&) {
        ++polls;
        throw std::runtime_error("transport gone");
    }, clock);
    poller.start();
    ASSERT_TRUE(clock->waitForSleeps(1));
    ASSERT_TRUE(clock->step());
    ASSERT_TRUE(clock->step());
    poller.stopAndWait();
    EXPECT_EQ(polls, 2);
}

TEST(TickPollerTest, ADelayedPollerPollsFirstAfterAWholePeriod)
{
    auto clock = std::make_shared<StepClock>();
    PollLog log;
    TickPoller poller(3, [&](const QString&) { log.add(QStringLiteral("x")); }, clock);
    poller.delayFirstPoll();
    poller.start();
    ASSERT_TRUE(clock->waitForSleeps(1));
    for (log.tick = 1; log.tick <= 6; ++log.tick) ASSERT_TRUE(clock->step());
    poller.stopAndWait();
    EXPECT_EQ(log.take(), QStringList({"3:x", "6:x"}));
}

// The pages' pollers (prices, depth, trade requests) go on every tick while the wall clock
// is set back under them; a poller waiting for the wall clock would stay silent for as
// long as it went back, showing the last price as if it were current.
TEST(TickPollerTest, AWallClockSetBackUnderASleepingPollerLeavesItsTicksOnTime)
{
    auto clock = std::make_shared<StepClock>();
    PollLog log;
    TickPoller poller(2, [&](const QString&) { log.add(QStringLiteral("x")); }, clock);
    poller.start();
    ASSERT_TRUE(clock->waitForSleeps(1));
    ASSERT_TRUE(clock->waitForSleepers(1));
    clock->setWallClockBy(-3'600'000);
    for (log.tick = 1; log.tick <= 4; ++log.tick) ASSERT_TRUE(clock->step()) << "tick " << log.tick.load();
    clock->setWallClockBy(7'200'000);
    for (log.tick = 5; log.tick <= 6; ++log.tick) ASSERT_TRUE(clock->step()) << "tick " << log.tick.load();
    poller.stopAndWait();
    EXPECT_EQ(log.take(), QStringList({"0:x", "2:x", "4:x", "6:x"})) << "every second tick, neither stalled nor hurried";
}
