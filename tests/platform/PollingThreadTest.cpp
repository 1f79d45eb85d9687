#include "platform/PollingThread.h"
#include "support/StepClock.h"
#include "support/TestSupport.h"

#include <QMutex>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <typeinfo>
#include <stdexcept>
#include <vector>

using namespace qorv;
using qorv::test::pumpUntil;

namespace {

// Records the count of every tick; may be told to stop itself or to throw.
class RecordingThread : public PollingThread {
public:
    using PollingThread::PollingThread;
    ~RecordingThread() override { stopAndWait(); }

    std::vector<int> counts() const
    {
        QMutexLocker l(&mutex_);
        return counts_;
    }
    int ticks() const { return ticks_.load(); }

    std::atomic<int> stopAtTick{-1};
    std::atomic<int> throwAtTick{-1};

protected:
    void tick(int count) override
    {
        {
            QMutexLocker l(&mutex_);
            counts_.push_back(count);
        }
        ++ticks_;
        if (count == stopAtTick) pleaseStop();
        if (count == throwAtTick) throw std::runtime_error("request failed");
    }

private:
    mutable QMutex mutex_;
    std::vector<int> counts_;
    std::atomic<int> ticks_{0};
};

class PollingThreadTest : public qorv::test::QorvTest {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();

    // Moves the clock one interval on and waits until the thread has ticked and gone
    // back to sleep.
    void nextTick(RecordingThread& t, qint64 ms = 1000)
    {
        const int before = t.ticks();
        clock->advance(ms);
        ASSERT_TRUE(pumpUntil([&] { return t.ticks() > before; }));
        ASSERT_TRUE(clock->waitForSleepers(1));
    }
};

TEST_F(PollingThreadTest, TicksAtOnceThenOncePerSecondOfClockTime)
{
    RecordingThread t(clock);
    t.start();
    ASSERT_TRUE(clock->waitForSleepers(1));
    EXPECT_EQ(t.counts(), (std::vector<int>{0}));

    clock->advance(999);
    qorv::test::pumpFor(20);
    EXPECT_EQ(t.ticks(), 1);   // not yet a full second

    nextTick(t, 1);
    nextTick(t);
    nextTick(t);
    EXPECT_EQ(t.counts(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(PollingThreadTest, PleaseStopCutsTheSleepShort)
{
    RecordingThread t(clock);
    t.start();
    ASSERT_TRUE(clock->waitForSleepers(1));
    t.pleaseStop();
    EXPECT_TRUE(t.wait(5000));   // no clock time has passed
    EXPECT_EQ(t.ticks(), 1);
    EXPECT_EQ(clock->sleepers(), 0);
}

TEST_F(PollingThreadTest, DestructorStopsAndJoins)
{
    {
        RecordingThread t(clock);
        t.start();
        ASSERT_TRUE(clock->waitForSleepers(1));
    }
    EXPECT_EQ(clock->sleepers(), 0);
}

TEST_F(PollingThreadTest, StopFromItsOwnTickEndsWithoutAnotherSleep)
{
    RecordingThread t(clock);
    t.stopAtTick = 2;
    t.start();
    ASSERT_TRUE(clock->waitForSleepers(1));
    nextTick(t);
    clock->advance(1000);
    EXPECT_TRUE(t.wait(5000));
    EXPECT_EQ(t.counts(), (std::vector<int>{0, 1, 2}));
}

TEST_F(PollingThreadTest, StoppingOneThreadDoesNotHurryAnotherOnTheSameClock)
{
    RecordingThread a(clock), b(clock);
    a.start();
    b.start();
    ASSERT_TRUE(clock->waitForSleepers(2));
    a.stopAndWait();   // interrupts every sleeper of the clock
    qorv::test::pumpFor(20);
    EXPECT_EQ(b.ticks(), 1);
    EXPECT_TRUE(b.isRunning());
    nextTick(b);
    EXPECT_EQ(b.counts(), (std::vector<int>{0, 1}));
}

TEST_F(PollingThreadTest, ExceptionInATickDoesNotEndTheLoop)
{
    RecordingThread t(clock);
    t.throwAtTick = 0;
    t.start();
    ASSERT_TRUE(clock->waitForSleepers(1));
    nextTick(t);
    EXPECT_EQ(t.counts(), (std::vector<int>{0, 1}));
}

TEST_F(PollingThreadTest, LongerIntervalWaitsItsFullLength)
{
    RecordingThread t(clock);
    t.setTickInterval(30000);
    t.start();
    ASSERT_TRUE(clock->waitForSleepers(1));
    clock->advance(29999);
    qorv::test::pumpFor(20);
    EXPECT_EQ(t.ticks(), 1);
    nextTick(t, 1);
    EXPECT_EQ(t.counts(), (std::vector<int>{0, 1}));
}

// The wall clock set back (a manual correction, a time-zone fix, a resumed machine) or on
// names other times; a sleeping poller still ticks a second of real time after its last
// tick, neither stalled for as long as the clock went back nor hurried by a jump ahead.
TEST_F(PollingThreadTest, AWallClockSetBackOrOnLeavesTheTicksOnTime)
{
    const struct {
        const char* name;
        qint64 wallMs;
    } cases[] = {
        {"set back an hour", -3'600'000},
        {"set on an hour", 3'600'000},
        {"set back a day", -86'400'000},
    };
    for (const auto& c : cases) {
        auto wall = std::make_shared<ManualClock>();
        RecordingThread t(wall);
        t.start();
        ASSERT_TRUE(wall->waitForSleepers(1)) << c.name;
        wall->advance(400);
        wall->setWallClockBy(c.wallMs);
        qorv::test::pumpFor(20);
        EXPECT_EQ(t.ticks(), 1) << c.name;
        wall->advance(600);
        EXPECT_TRUE(pumpUntil([&] { return t.ticks() == 2; })) << c.name;
        ASSERT_TRUE(wall->waitForSleepers(1)) << c.name;
        wall->advance(1000);
        EXPECT_TRUE(pumpUntil([&] { return t.ticks() == 3; })) << c.name;
        EXPECT_EQ(t.counts(), (std::vector<int>{0, 1, 2})) << c.name;
    }
}

// The stop may land after the loop last looked at it and before it went to sleep; the
// clock's interrupt has then already come and gone. The sleep must still not begin.
TEST(ClockSleep, AStopSetBeforeTheSleepBeginsIsNotMissed)
{
    const std::shared_ptr<Clock> clocks[] = {std::make_shared<ManualClock>(), std::make_shared<SystemClock>()};
    for (const auto& clock : clocks) {
        std::atomic<bool> stop{true};
        clock->interrupt();
        std::unique_ptr<QThread> sleeper(QThread::create([&] { clock->sleepFor(60000, &stop); }));
        sleeper->start();
        const bool returned = sleeper->wait(5000);
        if (!returned) {
            clock->interrupt();
            sleeper->wait();
        }
        EXPECT_TRUE(returned) << typeid(*clock).name();
    }
}

TEST_F(PollingThreadTest, StopBeforeStartRunsNoTick)
{
    RecordingThread t(clock);
    t.pleaseStop();
    t.start();
    EXPECT_TRUE(t.wait(5000));
    EXPECT_EQ(t.ticks(), 0);
}

} // namespace

namespace {

// Runs fn on a thread of its own; the thread is joined by the caller.
std::unique_ptr<QThread> sleeperThread(std::function<void()> fn)
{
    std::unique_ptr<QThread> t(QThread::create(std::move(fn)));
    t->start();
    return t;
}

} // namespace

// A sleeper fixes its due time, then begins to wait: time a test moves in between is
// time slept, not a delay added on top of the sleep.
TEST(ClockSleep, TimeMovedBeforeTheWaitBeginsCountsTowardsTheDueTime)
{
    auto clock = std::make_shared<ManualClock>();
    const qint64 due = clock->steadyMs() + 50;
    clock->advance(30);
    auto sleeper = sleeperThread([&] { clock->sleepUntil(due); });
    ASSERT_TRUE(clock->waitForSleepers(1));
    clock->advance(20);
    const bool woke = sleeper->wait(5000);
    if (!woke) {
        clock->advance(1000);
        sleeper->wait();
    }
    EXPECT_TRUE(woke) << "the due time had come";
}

// An interrupt ends a sleep without a stop flag; a sleeper with a flag wakes for it only
// once its own flag is set, so stopping one poller leaves the others' sleeps whole.
TEST(ClockSleep, AnInterruptEndsOnlyTheSleepsItIsFor)
{
    const struct {
        const char* name;
        bool hasFlag;
        bool flagSet;
        bool ends;
    } cases[] = {
        {"no flag", false, false, true},
        {"flag not set", true, false, false},
        {"flag set", true, true, true},
    };
    for (const auto& c : cases) {
        auto clock = std::make_shared<ManualClock>();
        std::atomic<bool> stop{false};
        auto sleeper = sleeperThread([&] { clock->sleepFor(60000, c.hasFlag ? &stop : nullptr); });
        ASSERT_TRUE(clock->waitForSleepers(1)) << c.name;
        stop.store(c.flagSet);
        clock->interrupt();
        // A sleep that goes on is seen still going a while after the interrupt.
        const bool ended = sleeper->wait(c.ends ? 5000 : 100);
        EXPECT_EQ(ended, c.ends) << c.name;
        if (!ended) {
            clock->advance(60000);
            sleeper->wait();
        }
    }
}

// Stopping a poller wakes every sleeper of the clock to look at its flag; the other
// poller goes on with the sleep it had instead of beginning another.
TEST(ClockSleep, StoppingOnePollerBeginsNoNewSleepForAnother)
{
    auto clock = std::make_shared<qorv::test::StepClock>();
    RecordingThread a(clock), b(clock);
    a.start();
    b.start();
    ASSERT_TRUE(clock->waitForSleepers(2));
    const int begun = clock->sleepsBegun();
    a.stopAndWait();
    qorv::test::pumpFor(20);
    EXPECT_EQ(clock->sleepsBegun(), begun);
    EXPECT_EQ(clock->sleepers(), 1);
    const int ticks = b.ticks();
    ASSERT_TRUE(clock->step(1000));
    EXPECT_EQ(b.ticks(), ticks + 1);
}
