// Queues their owners retire while work still runs on them: joined on a worker of their own,
// one after the other, so that however many hang, the shared queue (a logon, a switch) runs
// what it is given at once.
#include "platform/DispatchQueue.h"
#include "platform/RetiredQueues.h"
#include "support/TestSupport.h"

#include <condition_variable>
#include <memory>
#include <mutex>

#include <gtest/gtest.h>

using namespace qorv;
using qorv::test::pumpUntil;

namespace {

// Blocks handed to it hold until release().
class Gate {
public:
    std::function<void()> held()
    {
        return [this] {
            std::unique_lock<std::mutex> lock(mutex_);
            ++holding_;
            changed_.notify_all();
            changed_.wait(lock, [&] { return released_; });
        };
    }
    bool waitHolding(int count)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return holding_ >= count; });
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    ~Gate() { release(); }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int holding_ = 0;
    bool released_ = false;
};

} // namespace

TEST(DispatchQueueRetireTest, BusyQueuesRetiredPastTheSharedQueuesSizeNeverHoldItsWork)
{
    Gate gate;
    // More than the shared queue has workers, each with a transfer that hangs.
    constexpr int kRetired = 24;
    for (int i = 0; i < kRetired; ++i) {
        auto queue = std::make_unique<DispatchQueue>(QStringLiteral("test.left%1").arg(i), 1);
        queue->async(gate.held());
        DispatchQueue::retire(std::move(queue), retiredQueues());
    }
    ASSERT_TRUE(gate.waitHolding(kRetired));
    EXPECT_FALSE(retiredQueues().waitForDone(0)) << "the joins wait for the hanging work";

    std::atomic<bool> ran{false};
    DispatchQueue::global().async([&] { ran = true; });
    EXPECT_TRUE(pumpUntil([&] { return ran.load(); }, 10000)) << "the shared queue's work queued behind retired ones";

    gate.release();
    EXPECT_TRUE(retiredQueues().waitForDone(10000));
    EXPECT_EQ(DispatchQueue::joining(), 0);
}

TEST(DispatchQueueRetireTest, AnIdleQueueGoesAtOnceAndHandsNothingOver)
{
    int handed = 0;
    DispatchQueue::setRetireRunnerForTests([&](std::function<void()> block) {
        ++handed;
        block();
    });
    auto idle = std::make_unique<DispatchQueue>(QStringLiteral("test.idle"), 1);
    std::atomic<bool> ran{false};
    idle->async([&] { ran = true; });
    ASSERT_TRUE(idle->waitForDone(10000));
    DispatchQueue::retire(std::move(idle), retiredQueues());
    DispatchQueue::setRetireRunnerForTests({});
    EXPECT_TRUE(ran);
    EXPECT_EQ(handed, 0);
}
