#pragma once
// Polling threads that were told to stop and still have to be joined. Stopping asks the
// thread to end and cancels the transfer it may sit in (PollingThread::pleaseStop); the
// join itself never happens on the GUI thread, which must not wait on the network: from
// there, the thread is handed to a joiner of its own. A thread that is replaced from
// inside itself (a trade-day restart runs on the very poller it replaces) cannot wait for
// its own end, nor may its object die while it runs: it is kept and joined later, from
// another thread. Every retired thread is joined at the latest by reapAll(), which the
// process's reset hooks run (a test that ends leaves no thread).
#include "platform/PollingThread.h"

#include <memory>

namespace qorv::RetiredThreads {

// Stops the thread. Joined at once on a worker; handed to the joiner from the GUI thread;
// kept till later when it is the calling thread.
void retire(std::shared_ptr<PollingThread> thread);
// Joins the retired threads that can be waited for from here; from the GUI thread, hands
// them to the joiner instead.
void reap();
// Joins every retired thread (not from one of them), waiting for the joiner too.
void reapAll();
// Retired threads not yet joined, those the joiner is waiting for included.
int pending();

} // namespace qorv::RetiredThreads
