// How the quotation service lives and ends: quiet while the connection is idle, and safe
// however its last reference goes, on one of its own threads included.
#include "QuotationTestSupport.h"
#include "Quotation/Quotation_ResponseProcessing.h"
#include "Quotation/Thread/Quotation_HttpThread.h"
#include "platform/NotificationCenter.h"
#include "platform/SharedInstance.h"
#include "support/FakeQuotationServer.h"

#include <QSemaphore>
#include <random>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class QuotationServiceLifeTest : public QuotationFixture {
protected:
    void SetUp() override
    {
        QuotationFixture::SetUp();
        // Only what the test does may end the connection.
        Settings::setValue(QLatin1String(QuotationSettingKeys::kReceiveTimeoutMs), 60000);
    }
    void TearDown() override
    {
        NotificationCenter::defaultCenter().removeObserver(observer);
        released.release(8);   // a test that failed early must not leave the receive thread waiting
        QuotationFixture::TearDown();
    }
    // Every loop pass of the five service threads so far.
    static qint64 turns()
    {
        auto m = memory();
        const Quotation_ServiceThread* threads[] = {m->sendThread(), m->receiveThread(), m->heartThread(),
                                                    m->getDateAndCodeTableThread(), m->httpThread()};
        qint64 total = 0;
        for (const auto* t : threads) total += t ? t->loopTurns() : 0;
        return total;
    }
    // Waits (real time, bounded) until the memory data is gone.
    static bool gone(const std::weak_ptr<Quotation_MemoryData>& weak)
    {
        QElapsedTimer timer;
        timer.start();
        while (!weak.expired()) {
            if (timer.elapsed() > 5000) return false;
            QThread::msleep(2);
        }
        return true;
    }

    NotificationCenter::ObserverId observer = 0;
    // Used by the observer, so they outlive it.
    QSemaphore holding;
    QSemaphore released;
    std::atomic<bool> once{false};
};

TEST_F(QuotationServiceLifeTest, AnIdleConnectionWakesTheServiceAtMostTwiceASecond)
{
    FakeQuotationServer server;
    server.setGreeting(marketListFixture());
    start(server.host(), server.port());
    memory()->setCurMarketID(QStringLiteral("41"));
    ASSERT_TRUE(advanceUntil([] { return memory()->isConnectSuccessful.load(); }, 10));
    // Let the start's requests go out, then leave the connection alone.
    ASSERT_TRUE(advanceUntil([] { return memory()->sendThread()->queuedRequests().isEmpty(); }, 10));
    QThread::msleep(50);
    const qint64 before = turns();
    const qint64 httpBefore = memory()->httpThread()->loopTurns();
    // 15 s of the clock (short of the heartbeat's 20 s silence limit: the server stays
    // quiet) over at least 1.5 s of real time: a thread that polls its queue on the wall
    // clock shows up however the clock moves.
    const QByteArray sentBefore = server.receivedOnAll();
    for (int step = 0; step < 150; ++step) {
        clock->advance(100);
        QThread::msleep(10);
    }
    const qint64 idle = turns() - before;
    // The heartbeat every 10 s and the send thread's turn for each request of the pair it
    // queues, and at most one refresh of the date-and-code table; nothing else. A thread
    // that woke every second of the clock would add 15.
    EXPECT_LE(idle, 8);
    EXPECT_GE(idle, 1);   // the heartbeat did run: the count is real
    EXPECT_EQ(memory()->httpThread()->loopTurns(), httpBefore);
    // The heartbeat's pair still went out while the rest slept.
    EXPECT_TRUE(server.waitForReceived(sentBefore.size() + 2));
    EXPECT_EQ(server.connectionCount(), 1);
}

TEST_F(QuotationServiceLifeTest, TheDateAndCodeTableThreadWakesOnceAMinute)
{
    memory()->initializeData();   // threads made, none started: requests stay queued
    memory()->setCurMarketID(QStringLiteral("41"));
    memory()->sendThread()->takeQueuedRequests();
    Quotation_GetDateAndCodeTableThread* table = memory()->getDateAndCodeTableThread();
    table->start();
    const auto queuedTypes = [] {
        QList<int> out;
        for (const auto& r : memory()->sendThread()->queuedRequests()) out << static_cast<quint8>(r->bytes().at(0));
        return out;
    };
    // At once: the date and time (type 9), then the commodity properties (type 3).
    ASSERT_TRUE(pumpUntil([&] { return queuedTypes().size() == 2; }));
    EXPECT_EQ(queuedTypes(), (QList<int>{9, 3}));
    ASSERT_TRUE(clock->waitForSleepers(1));
    const qint64 first = table->loopTurns();
    // 59 seconds of the clock, a second at a time with real time between the steps: a
    // thread that ticked each second would turn 59 times.
    for (int second = 1; second < 60; ++second) {
        clock->advance(1000);
        QThread::msleep(3);
    }
    ASSERT_TRUE(clock->waitForSleepers(1));
    EXPECT_EQ(table->loopTurns(), first);
    EXPECT_EQ(queuedTypes().size(), 2);
    // The minute is up: one more turn and the pair again.
    clock->advance(1000);
    ASSERT_TRUE(pumpUntil([&] { return queuedTypes().size() == 4; }));
    EXPECT_EQ(queuedTypes(), (QList<int>{9, 3, 9, 3}));
    EXPECT_EQ(table->loopTurns(), first + 1);
    // A jump of the clock past the next due time is one refresh, not one per missed tick.
    clock->advance(5 * 60'000);
    ASSERT_TRUE(pumpUntil([&] { return queuedTypes().size() == 6; }));
    QThread::msleep(20);
    EXPECT_EQ(table->loopTurns(), first + 2);
    EXPECT_EQ(queuedTypes().size(), 6);
}

// The minute is a minute of real time: a wall clock set back does not hold the refresh up
// for as long as it went back, nor does one set on bring it forward.
TEST_F(QuotationServiceLifeTest, TheDateAndCodeTableKeepsItsMinuteWhateverTheWallClockDoes)
{
    memory()->initializeData();
    memory()->setCurMarketID(QStringLiteral("41"));
    memory()->sendThread()->takeQueuedRequests();
    Quotation_GetDateAndCodeTableThread* table = memory()->getDateAndCodeTableThread();
    table->start();
    const auto queued = [] { return memory()->sendThread()->queuedRequests().size(); };
    ASSERT_TRUE(pumpUntil([&] { return queued() == 2; }));
    ASSERT_TRUE(clock->waitForSleepers(1));

    clock->setWallClockBy(-3'600'000);
    clock->advance(60'000);
    EXPECT_TRUE(pumpUntil([&] { return queued() == 4; })) << "refreshed a minute on";
    ASSERT_TRUE(clock->waitForSleepers(1));

    clock->setWallClockBy(3'600'000);
    clock->advance(59'000);
    QThread::msleep(20);
    ASSERT_TRUE(clock->waitForSleepers(1));
    EXPECT_EQ(queued(), 4) << "an hour on the wall is not a minute";
    clock->advance(1'000);
    EXPECT_TRUE(pumpUntil([&] { return queued() == 6; }));
}

TEST_F(QuotationServiceLifeTest, TheLastReferenceLetGoOnTheReceiveThreadStopsTheServiceSafely)
{
    FakeQuotationServer server;
    server.setGreeting(marketListFixture());
    // A step of the receive thread holds the memory data while the shell lets go of its
    // own reference, as at the process's exit: the step's end lets go of the last one.
    observer = NotificationCenter::defaultCenter().addObserver(
        QLatin1String(QuotationNotifications::kSocketConnect), nullptr, [this](const Notification&) {
            if (once.exchange(true)) return;
            const auto held = Quotation_MemoryData::getInstance();
            holding.release();
            released.acquire();
        });
    start(server.host(), server.port());
    const std::weak_ptr<Quotation_MemoryData> weak = memory();
    ASSERT_TRUE(advanceUntil([&] { return holding.tryAcquire(); }, 10));
    SharedInstances::disposeAll();
    EXPECT_FALSE(weak.expired());
    released.release();

    // Everything stopped on the receive thread itself: the connection closed, the memory
    // data gone, and the next start is a fresh one.
    EXPECT_TRUE(gone(weak));
    EXPECT_TRUE(server.waitForPeerClosed());
    start(server.host(), server.port());
    EXPECT_TRUE(advanceUntil([&] { return server.connectionCount() >= 2; }, 10));
}

// A detail screen whose repaint takes a reference to the memory data, as the screens do,
// on the receive thread that asks for it.
class ReferenceTakingHook : public RecordingDetailHook {
public:
    void repaint() override
    {
        const auto held = Quotation_MemoryData::getInstance();
        RecordingDetailHook::repaint();
        QThread::usleep(100);
    }
};

TEST_F(QuotationServiceLifeTest, StartAndQuitUnderLoadRepeatedLeaveNothingRunning)
{
    // Quotes stream in and each round ends as the process does: the shared instance let
    // go wherever the threads are.
    QByteArray burst = marketListFixture();
    for (int i = 0; i < 300; ++i)
        burst += hex("04 0002 3431 0002 5431") + QByteArray(80, '\0') + hex("00000000 0000");
    std::mt19937 random(20261214);
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        FakeQuotationServer server;
        server.setGreeting(burst);
        start(server.host(), server.port());
        const auto hook = std::make_shared<ReferenceTakingHook>();
        memory()->setCommodityDetailVC(hook);
        const std::weak_ptr<Quotation_MemoryData> weak = memory();
        ASSERT_TRUE(server.waitForConnections(1));
        for (int steps = static_cast<int>(random() % 20); steps > 0; --steps) {
            clock->advance(50);
            QThread::usleep(static_cast<unsigned>(random() % 2000));
        }
        SharedInstances::disposeAll();
        ASSERT_TRUE(gone(weak));
        EXPECT_TRUE(server.waitForPeerClosed());
        // A reference taken after the quit made a fresh, idle instance: it goes too.
        Quotation_MemoryData::dispose();
    }
}

} // namespace
