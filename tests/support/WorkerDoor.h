#pragma once
// Module doors as trade management's cards call them: on a worker, while the GUI thread
// serves the screens the door makes there.
#include "support/TestSupport.h"

#include <atomic>
#include <thread>

namespace qorv::test {

// Runs door on a worker and answers what it returned.
template <typename Door>
auto runOnWorker(Door&& door, int timeoutMs = 30000)
{
    decltype(door()) result{};
    std::atomic<bool> done{false};
    std::thread worker([&] {
        result = door();
        done = true;
    });
    EXPECT_TRUE(pumpUntil([&] { return done.load(); }, timeoutMs));
    worker.join();
    return result;
}

} // namespace qorv::test
