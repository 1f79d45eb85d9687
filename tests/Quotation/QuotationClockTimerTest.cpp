// The list screens' refresh timer: its due times follow the clock it is given, on the
// real clock as an event-loop timer (no thread of its own) and on a manual clock when a
// test moves it; a stop means no more firings.
#include "QuotationTestSupport.h"
#include "Quotation/Controller/Quotation_ClockTimer.h"
#include "Quotation/Controller/Quotation_PagePolling.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <unistd.h>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class QuotationClockTimerTest : public QuotationFixture {};

// Threads of this process now, from the kernel's list.
int threadCount()
{
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Times the calling thread has gone to sleep and been woken, from the kernel's count.
qint64 wakeUpsOfThisThread()
{
    QFile status(QStringLiteral("/proc/self/task/%1/status").arg(gettid()));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:")) return line.mid(24).trimmed().toLongLong();
    return -1;
}

TEST_F(QuotationClockTimerTest, OnTheManualClockItFiresAtEachDueTimeAndOnceForAJump)
{
    int fired = 0;
    Quotation_ClockTimer timer([&] { ++fired; }, clock);
    timer.start(3000, 5000);
    const struct {
        const char* name;
        qint64 advanceMs;
        int firedAfter;
    } rows[] = {
        {"short of the first due time", 2900, 0},
        {"the first due time, 3 s after the start", 100, 1},
        {"short of the next, an interval later", 4999, 1},
        {"the next", 1, 2},
        {"a jump over four due times fires once", 20'000, 3},
        {"the cadence goes on from the due times, not from the jump", 5000, 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        clock->advance(row.advanceMs);
        if (fired < row.firedAfter) { ASSERT_TRUE(pumpUntil([&] { return fired >= row.firedAfter; })); }
        pumpFor(30);
        EXPECT_EQ(fired, row.firedAfter);
    }
    timer.stop();
    EXPECT_FALSE(timer.isActive());
    clock->advance(60'000);
    pumpFor(50);
    EXPECT_EQ(fired, 4);
}

TEST_F(QuotationClockTimerTest, OnTheRealClockItIsAnEventLoopTimerWithoutAThread)
{
    const int before = threadCount();
    int fired = 0;
    const auto clock = std::make_shared<SystemClock>();
    auto poller = std::make_unique<Quotation_ClockTimer>([&] { ++fired; }, clock);
    poller->start(20, 20);
    EXPECT_EQ(threadCount(), before);
    ASSERT_TRUE(pumpUntil([&] { return fired >= 3; }));
    // Each firing moves the due time on by one interval, never to the past.
    EXPECT_GT(poller->dueMs(), clock->steadyMs() - 20);
    poller->stop();
    const int stoppedAt = fired;
    pumpFor(100);
    EXPECT_EQ(fired, stoppedAt);
}

TEST_F(QuotationClockTimerTest, BetweenDueTimesTheGuiThreadSleeps)
{
    int fired = 0;
    Quotation_ClockTimer timer([&] { ++fired; }, std::make_shared<SystemClock>());
    timer.start(10'000, 10'000);
    // The event loop alone for 300 ms: a timer that looked at the clock every few
    // milliseconds would wake the thread dozens of times.
    QEventLoop loop;
    const qint64 before = wakeUpsOfThisThread();
    ASSERT_GE(before, 0);
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_LE(wakeUpsOfThisThread() - before, 5);
    EXPECT_EQ(fired, 0);
}

TEST_F(QuotationClockTimerTest, APagesPollingAsksOnTheGuiThreadWhileThePageLives)
{
    memory()->askforDataTimeSpace = 0;   // 3 s
    auto page = std::make_unique<QObject>();
    std::atomic<int> asks{0};
    bool onGuiThread = false;
    auto poller = Quotation_startPagePolling(page.get(), [&] {
        onGuiThread = QThread::currentThread() == qApp->thread();
        ++asks;
    }, QStringLiteral("list"));
    clock->advance(2999);
    pumpFor(30);
    EXPECT_EQ(asks, 0);   // the page's first request is its own
    clock->advance(1);
    ASSERT_TRUE(pumpUntil([&] { return asks == 1; }));
    EXPECT_TRUE(onGuiThread);
    // The page gone: the timer still runs until stopped, but asks nothing.
    page.reset();
    clock->advance(3000);
    pumpFor(50);
    EXPECT_EQ(asks, 1);
    Quotation_stopPagePolling(poller);
    EXPECT_EQ(poller, nullptr);
}

} // namespace
