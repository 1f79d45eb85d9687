#pragma once
// Polling threads that were told to stop and still have to be joined. A thread that is
// replaced from inside itself (a trade-day restart runs on the very poller it replaces)
// cannot wait for its own end, nor may its object die while it runs: it is retired here
// and joined later, from another thread. Every retired thread is joined at the latest by
// reapAll(), which the process's reset hooks run (a test that ends leaves no thread).
#include "platform/PollingThread.h"

#include <memory>

namespace qorv::RetiredThreads {

// Stops the thread: joined at once unless it is the calling thread, else kept till later.
void retire(std::shared_ptr<PollingThread> thread);
// Joins the retired threads that have ended or can be waited for from here.
void reap();
// Joins every retired thread (not from one of them).
void reapAll();
// Retired threads not yet joined.
int pending();

} // namespace qorv::RetiredThreads
