#include "platform/DispatchQueue.h"
#include "platform/RetiredQueues.h"

#include "platform/CancelToken.h"
#include "platform/SendOrigin.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>
#include <QRunnable>
#include <atomic>

namespace qorv {

namespace {

std::atomic<int> joiningNow{0};

struct RetireRunner {
    QMutex mutex;
    DispatchQueue::BlockRunner run;
};

RetireRunner& retireRunner()
{
    static RetireRunner* runner = new RetireRunner;
    return *runner;
}

} // namespace

DispatchQueue::DispatchQueue(QString label, int maxThreads)
    : label_(std::move(label)), pool_(std::make_unique<QThreadPool>())
{
    pool_->setMaxThreadCount(maxThreads);
    pool_->setObjectName(label_);
}

DispatchQueue::~DispatchQueue()
{
    if (pool_->waitForDone(0)) return;
    joiningNow.fetch_add(1);
    pool_->waitForDone();
    joiningNow.fetch_sub(1);
}

void DispatchQueue::async(std::function<void()> fn)
{
    if (const CancelToken token = CancelToken::current(); !token.isNull()) {
        fn = [token, fn = std::move(fn)] {
            const CancelToken::Scope scope(token);
            fn();
        };
    }
    // Work queued now goes with the state of things of this moment, until a request it
    // sends renews it as the request leaves (SendOrigin).
    if (SendOrigin::Value origin = SendOrigin::take()) {
        fn = [origin = std::move(origin), fn = std::move(fn)] {
            const SendOrigin::Scope scope(origin);
            fn();
        };
    }
    pool_->start(std::move(fn));
}

void DispatchQueue::asyncDetached(std::function<void()> fn)
{
    pool_->start(std::move(fn));
}

void DispatchQueue::sync(const std::function<void()>& fn)
{
    fn();
}

bool DispatchQueue::waitForDone(int msecs)
{
    return pool_->waitForDone(msecs);
}

void DispatchQueue::clear()
{
    pool_->clear();
}

void DispatchQueue::retire(std::unique_ptr<DispatchQueue> queue, DispatchQueue& on)
{
    if (!queue || queue->waitForDone(0)) return;
    // Moved, never copied, into the block: nothing on this side holds the queue once the
    // block is handed over, so its last reference always goes inside the block.
    std::shared_ptr<DispatchQueue> owned(std::move(queue));
    std::function<void()> block = [owned = std::move(owned)]() mutable { owned.reset(); };
    BlockRunner run;
    {
        QMutexLocker lock(&retireRunner().mutex);
        run = retireRunner().run;
    }
    if (run) run(std::move(block));
    else on.async(std::move(block));
}

int DispatchQueue::joining()
{
    return joiningNow.load();
}

void DispatchQueue::setRetireRunnerForTests(BlockRunner run)
{
    QMutexLocker lock(&retireRunner().mutex);
    retireRunner().run = std::move(run);
}

DispatchQueue& retiredQueues()
{
    static DispatchQueue* queue = new DispatchQueue(QStringLiteral("qorv.retired"), 1);
    return *queue;
}

DispatchQueue& DispatchQueue::global()
{
    static DispatchQueue* queue = new DispatchQueue(QStringLiteral("qorv.global"), 16);
    return *queue;
}

} // namespace qorv
