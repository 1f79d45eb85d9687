#include "support/FailExchange.h"

#include <algorithm>
#include <chrono>

namespace qorv::test {

FailExchange::FailExchange(std::shared_ptr<HttpExchange> inner)
    : inner_(inner ? std::move(inner) : std::make_shared<CurlExchange>())
{
}

std::shared_ptr<FailExchange> FailExchange::answering(const QByteArray& body, QList<QPair<QByteArray, QByteArray>> headers)
{
    auto exchange = std::make_shared<FailExchange>();
    HttpResponse reply;
    reply.status = 200;
    reply.body = body;
    reply.headers = std::move(headers);
    exchange->canned_ = reply;
    return exchange;
}

void FailExchange::setFault(Fault fault, qint64 amount)
{
    std::lock_guard lock(mutex_);
    fault_ = fault;
    amount_ = amount;
}

void FailExchange::setUrlPrefix(const QString& prefix)
{
    std::lock_guard lock(mutex_);
    prefix_ = prefix;
}

void FailExchange::release()
{
    {
        std::lock_guard lock(mutex_);
        released_ = true;
    }
    changed_.notify_all();
}

bool FailExchange::waitUntilFaulting(int timeoutMs)
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return faulting_ > 0; });
}

bool FailExchange::waitUntilReturned(int count, int timeoutMs)
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return returned_ >= count; });
}

int FailExchange::returned() const
{
    std::lock_guard lock(mutex_);
    return returned_;
}

HttpRequest FailExchange::lastRequest() const
{
    std::lock_guard lock(mutex_);
    return last_;
}

bool FailExchange::hold(int ms)
{
    std::unique_lock lock(mutex_);
    ++faulting_;
    changed_.notify_all();
    const bool released = changed_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return released_; });
    --faulting_;
    return released;
}

HttpResponse FailExchange::perform(const HttpRequest& request)
{
    Fault fault;
    qint64 amount;
    bool ours;
    {
        std::lock_guard lock(mutex_);
        last_ = request;
        ours = request.url.startsWith(prefix_);
        fault = ours ? fault_ : Fault::None;
        amount = amount_;
    }
    HttpResponse reply = canned_ && ours ? *canned_ : inner_->perform(request);
    const int timeout = HttpExchange::timeoutMs(request);
    switch (fault) {
    case Fault::None: break;
    case Fault::CutAfter:
        if (reply.ok() && reply.body.size() > amount) {
            reply.body.truncate(amount);
            reply.failure = HttpFailure::Interrupted;
            reply.errorText = QStringLiteral("transfer closed with outstanding read data remaining");
        }
        break;
    case Fault::StallAfterHeaders:
        if (!hold(timeout)) {
            reply.body.clear();
            reply.failure = HttpFailure::TimedOut;
            reply.errorText = QStringLiteral("stalled after the headers");
        }
        break;
    case Fault::Drop:
        reply = HttpResponse();
        reply.failure = HttpFailure::Interrupted;
        reply.errorText = QStringLiteral("empty reply from server");
        break;
    case Fault::Delay:
        if (!hold(static_cast<int>(std::min<qint64>(amount, timeout))) && amount >= timeout) {
            reply = HttpResponse();
            reply.failure = HttpFailure::TimedOut;
            reply.errorText = QStringLiteral("delayed past the time-out");
        }
        break;
    case Fault::Status: reply.status = static_cast<int>(amount); break;
    }
    {
        std::lock_guard lock(mutex_);
        ++returned_;
    }
    changed_.notify_all();
    return reply;
}

} // namespace qorv::test
