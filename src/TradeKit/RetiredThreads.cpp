#include "TradeKit/RetiredThreads.h"

#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ResetHooks.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <vector>

namespace qorv {

namespace {

struct Retired {
    QMutex mutex;
    std::vector<std::shared_ptr<PollingThread>> threads;
    int joining = 0;   // taken from threads, join not yet over
};

Retired& retired()
{
    // Never destroyed: a module's polling thread still running when the process exits
    // retires itself after static destruction has begun, and must find the list alive.
    static Retired* r = new Retired;
    return *r;
}

DispatchQueue& joiner()
{
    static DispatchQueue* queue = new DispatchQueue(QStringLiteral("qorv.retiredThreads"), 1);
    return *queue;
}

// Takes the retired threads that the calling thread may join (all but itself).
std::vector<std::shared_ptr<PollingThread>> takeJoinable()
{
    std::vector<std::shared_ptr<PollingThread>> joinable;
    QMutexLocker lock(&retired().mutex);
    auto& threads = retired().threads;
    for (auto it = threads.begin(); it != threads.end();) {
        if (it->get() != QThread::currentThread()) {
            joinable.push_back(std::move(*it));
            it = threads.erase(it);
        } else {
            ++it;
        }
    }
    retired().joining += static_cast<int>(joinable.size());
    return joinable;
}

// Joined outside the lock: a retired thread may be retiring another as it ends. The last
// reference goes here too, so no thread object dies on the GUI thread while it runs.
void join(std::vector<std::shared_ptr<PollingThread>> threads)
{
    const int count = static_cast<int>(threads.size());
    for (auto& thread : threads) {
        thread->stopAndWait();
        thread.reset();
    }
    QMutexLocker lock(&retired().mutex);
    retired().joining -= count;
}

void joinOffTheGuiThread()
{
    joiner().async([] { join(takeJoinable()); });
}

const bool reaped = ResetHooks::add("retired polling threads", [] { RetiredThreads::reapAll(); });

} // namespace

void RetiredThreads::retire(std::shared_ptr<PollingThread> thread)
{
    if (!thread) return;
    // Also cancels a transfer the thread is waiting in, so the join that follows is short.
    thread->pleaseStop();
    const bool itself = thread.get() == QThread::currentThread();
    if (!itself && !MainQueue::isMainThread()) {
        thread->stopAndWait();
        return;
    }
    {
        QMutexLocker lock(&retired().mutex);
        retired().threads.push_back(std::move(thread));
    }
    if (!itself) joinOffTheGuiThread();
}

void RetiredThreads::reap()
{
    if (MainQueue::isMainThread()) joinOffTheGuiThread();
    else join(takeJoinable());
}

void RetiredThreads::reapAll()
{
    Q_UNUSED(reaped);
    joiner().waitForDone();
    join(takeJoinable());
}

int RetiredThreads::pending()
{
    QMutexLocker lock(&retired().mutex);
    return static_cast<int>(retired().threads.size()) + retired().joining;
}

} // namespace qorv
