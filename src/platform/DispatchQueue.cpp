#include "platform/DispatchQueue.h"

#include "platform/CancelToken.h"
#include "platform/SendOrigin.h"

#include <QThreadPool>
#include <QRunnable>

namespace qorv {

DispatchQueue::DispatchQueue(QString label, int maxThreads)
    : label_(std::move(label)), pool_(std::make_unique<QThreadPool>())
{
    pool_->setMaxThreadCount(maxThreads);
    pool_->setObjectName(label_);
}

DispatchQueue::~DispatchQueue()
{
    pool_->waitForDone();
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

void DispatchQueue::sync(const std::function<void()>& fn)
{
    fn();
}

bool DispatchQueue::waitForDone(int msecs)
{
    return pool_->waitForDone(msecs);
}

DispatchQueue& DispatchQueue::global()
{
    static DispatchQueue* queue = new DispatchQueue(QStringLiteral("qorv.global"), 16);
    return *queue;
}

} // namespace qorv
