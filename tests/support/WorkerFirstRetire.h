#pragma once
// The order of a retirement that costs the GUI thread most: the worker that is handed a
// busy queue runs its block at once, and the owner goes on only once that block has ended
// or sits joining the queue. An owner that kept a reference to the queue past the hand-off
// then holds the last one and joins the queue itself, for as long as its transfers last.
//
// While installed, every DispatchQueue::retire() goes this way; a watchdog releases what
// the test holds if the owner does not come back, so a faulty owner fails instead of hanging.
#include "platform/DispatchQueue.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace qorv::test {

class WorkerFirstRetire {
public:
    WorkerFirstRetire()
    {
        DispatchQueue::setRetireRunnerForTests([this](std::function<void()> block) { runFirst(std::move(block)); });
    }
    ~WorkerFirstRetire()
    {
        DispatchQueue::setRetireRunnerForTests({});
        EXPECT_TRUE(waitForBlocks()) << "a retired queue was still being joined";
        for (auto& worker : workers_) worker.join();
    }
    WorkerFirstRetire(const WorkerFirstRetire&) = delete;
    WorkerFirstRetire& operator=(const WorkerFirstRetire&) = delete;

    // Runs dispose on the calling thread while the held work stays held; release() lets it
    // go once dispose has come back, or after timeoutMs if it never does. Answers whether
    // dispose came back while the work was still held.
    bool returnsWhileHeld(const std::function<void()>& dispose, const std::function<void()>& release,
                          int timeoutMs = 10000)
    {
        std::mutex mutex;
        std::condition_variable changed;
        bool returned = false;
        bool releasedByWatchdog = false;
        std::thread watchdog([&] {
            std::unique_lock<std::mutex> lock(mutex);
            if (!changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return returned; })) {
                releasedByWatchdog = true;
                release();
            }
        });
        dispose();
        {
            std::lock_guard<std::mutex> lock(mutex);
            returned = true;
        }
        changed.notify_all();
        watchdog.join();
        if (!releasedByWatchdog) release();
        return !releasedByWatchdog;
    }

    int handedOver() const { return handed_.load(); }

    // Waits until every block handed over has ended.
    bool waitForBlocks(int timeoutMs = 10000)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return ended_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return running_ == 0; });
    }

private:
    void runFirst(std::function<void()> block)
    {
        ++handed_;
        const int joiningBefore = DispatchQueue::joining();
        auto done = std::make_shared<std::atomic<bool>>(false);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++running_;
        }
        workers_.emplace_back([this, done, block = std::move(block)]() mutable {
            block();
            block = nullptr;
            done->store(true);
            std::lock_guard<std::mutex> lock(mutex_);
            --running_;
            ended_.notify_all();
        });
        // The block's own end, or its join of the queue, is what the owner waits for here:
        // a condition of the worker, polled, with a bound so a lost block fails the test.
        QElapsedTimer waited;
        waited.start();
        while (!done->load() && DispatchQueue::joining() == joiningBefore && waited.elapsed() < 10000)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_TRUE(done->load() || DispatchQueue::joining() != joiningBefore) << "the retiring block never ran";
    }

    std::atomic<int> handed_{0};
    std::mutex mutex_;
    std::condition_variable ended_;
    int running_ = 0;
    std::vector<std::thread> workers_;
};

} // namespace qorv::test
