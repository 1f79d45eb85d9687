#pragma once
// Module doors as trade management's cards call them: on a worker, while the GUI thread
// serves the screens the door makes there.
#include "support/TestSupport.h"

#include <atomic>
#include <exception>
#include <thread>
#include <type_traits>

namespace qorv::test {

// Runs door on a worker and answers what it returned, serving the GUI thread meanwhile (a
// door may wait for a screen built there); what the door throws is thrown here. Also how a
// test calls what blocks on the network: the GUI thread never waits on it.
template <typename Door>
auto runOnWorker(Door&& door, int timeoutMs = 30000)
{
    using Result = decltype(door());
    std::atomic<bool> done{false};
    std::exception_ptr thrown;
    std::conditional_t<std::is_void_v<Result>, bool, Result> result{};
    std::thread worker([&] {
        try {
            if constexpr (std::is_void_v<Result>) door();
            else result = door();
        } catch (...) {
            thrown = std::current_exception();
        }
        done = true;
    });
    EXPECT_TRUE(pumpUntil([&] { return done.load(); }, timeoutMs));
    worker.join();
    if (thrown) std::rethrow_exception(thrown);
    if constexpr (!std::is_void_v<Result>) return result;
}

} // namespace qorv::test
