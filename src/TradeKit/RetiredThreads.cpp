#include "TradeKit/RetiredThreads.h"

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
};

Retired& retired()
{
    static Retired r;
    return r;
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
    return joinable;
}

const bool reaped = ResetHooks::add("retired polling threads", [] { RetiredThreads::reapAll(); });

} // namespace

void RetiredThreads::retire(std::shared_ptr<PollingThread> thread)
{
    if (!thread) return;
    thread->pleaseStop();
    if (thread.get() != QThread::currentThread()) {
        thread->stopAndWait();
        return;
    }
    QMutexLocker lock(&retired().mutex);
    retired().threads.push_back(std::move(thread));
}

void RetiredThreads::reap()
{
    // Joined outside the lock: a retired thread may be retiring another as it ends.
    for (auto& thread : takeJoinable()) thread->stopAndWait();
}

void RetiredThreads::reapAll()
{
    Q_UNUSED(reaped);
    reap();
}

int RetiredThreads::pending()
{
    QMutexLocker lock(&retired().mutex);
    return static_cast<int>(retired().threads.size());
}

} // namespace qorv
