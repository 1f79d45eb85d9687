/*
 * Sends each request to the wrapped exchange or answers it from the canned reply, then spoils the
 * result as the current fault asks. exchange() copies the fault settings under the mutex when a
 * request arrives, so a later setFault() changes only later requests, while hold() reads the
 * release and time-out flags live. One condition variable serves both directions: the test wakes
 * held requests through it, and requests announce through it that they are held or have returned.
 * The two flags are never cleared, so an object once released holds nothing afterwards.
 */
#include "support/FailExchange.h"

#include "platform/PollingThread.h"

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
    // Drop copies this flag into its failed reply, so a canned answer has to say that the request
    // went out.
    reply.requestSent = true;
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

void FailExchange::setBodyMarker(const QByteArray& marker)
{
    std::lock_guard lock(mutex_);
    marker_ = marker;
}

void FailExchange::release()
{
    {
        std::lock_guard lock(mutex_);
        released_ = true;
    }
    changed_.notify_all();
}

void FailExchange::timeOut()
{
    {
        std::lock_guard lock(mutex_);
        timedOut_ = true;
    }
    changed_.notify_all();
}

bool FailExchange::waitUntilFaulting(int timeoutMs)
{
    std::unique_lock lock(mutex_);
    // Only hold() raises faulting_, so with any fault but a stall or a delay this runs to its
    // time-out.
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return faulting_ > 0; });
}

bool FailExchange::waitUntilReturned(int count, int timeoutMs)
{
    std::unique_lock lock(mutex_);
    // returned_ counts from construction, not from this call: after two earlier exchanges, waiting
    // for the next one means passing 3.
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

FailExchange::Held FailExchange::hold(int ms)
{
    std::unique_lock lock(mutex_);
    ++faulting_;
    changed_.notify_all();
    const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    Held held = Held::TimedOut;
    // Short slices, so a stop request is seen about as soon as libcurl's progress call sees it.
    while (std::chrono::steady_clock::now() < due) {
        if (released_) {
            held = Held::Released;
            break;
        }
        if (timedOut_) break;
        if (PollingThread::currentThreadStopRequested()) {
            held = Held::Cancelled;
            break;
        }
        // The wait gives up the mutex, which is what lets release() and timeOut() set their flags
        // meanwhile.
        changed_.wait_until(lock, std::min(due, std::chrono::steady_clock::now() + std::chrono::milliseconds(10)));
    }
    // A release during the last slice, or before a hold of 0 ms, is not seen by the loop; it still
    // counts here.
    if (held == Held::TimedOut && released_ && !timedOut_) held = Held::Released;
    --faulting_;
    return held;
}

HttpResponse FailExchange::exchange(const HttpRequest& request)
{
    Fault fault;
    qint64 amount;
    bool ours;
    {
        // The lock must end with this block: hold() takes the same non-recursive mutex, and the
        // wrapped exchange may take long.
        std::lock_guard lock(mutex_);
        last_ = request;
        ours = request.url.startsWith(prefix_) && (marker_.isEmpty() || request.body.contains(marker_));
        fault = ours ? fault_ : Fault::None;
        amount = amount_;
    }
    if (fault == Fault::Refuse) {
        HttpResponse refused;
        refused.failure = HttpFailure::Unreachable;
        refused.errorText = QStringLiteral("connection refused");
        {
            std::lock_guard lock(mutex_);
            ++returned_;
        }
        changed_.notify_all();
        return refused;
    }
    // The wrapped exchange runs before the fault, so its server has already handled a request
    // whose reply is then held, cut or dropped.
    HttpResponse reply = canned_ && ours ? *canned_ : inner_->perform(request);
    const int timeout = HttpExchange::timeoutMs(request);
    auto failAfterHold = [&reply](Held held, const QString& text) {
        reply.body.clear();
        reply.failure = held == Held::Cancelled ? HttpFailure::Cancelled : HttpFailure::TimedOut;
        reply.errorText = held == Held::Cancelled ? QStringLiteral("cancelled: the thread was asked to stop") : text;
    };
    switch (fault) {
    case Fault::None: break;
    case Fault::CutAfter:
        // With amount 10, a body of 10 bytes passes whole as a success, and one of 11 is cut to 10
        // and marked interrupted.
        if (reply.ok() && reply.body.size() > amount) {
            reply.body.truncate(amount);
            reply.failure = HttpFailure::Interrupted;
            reply.errorText = QStringLiteral("transfer closed with outstanding read data remaining");
        }
        break;
    case Fault::StallAfterHeaders: {
        const Held held = hold(timeout);
        if (held != Held::Released) failAfterHold(held, QStringLiteral("stalled after the headers"));
        break;
    }
    case Fault::Drop: {
        // The server had the request; its answer is lost.
        const bool sent = reply.requestSent;
        reply = HttpResponse();
        reply.requestSent = sent;
        reply.failure = HttpFailure::Interrupted;
        reply.errorText = QStringLiteral("empty reply from server");
        break;
    }
    case Fault::Delay: {
        // With a time-out of 5000, a delay of 200 holds 200 ms and the reply arrives intact; one
        // of 8000 holds 5000 ms and fails. Taking the minimum as qint64 first keeps a huge amount
        // from overflowing the int.
        const Held held = hold(static_cast<int>(std::min<qint64>(amount, timeout)));
        if (held == Held::Cancelled || (held == Held::TimedOut && amount >= timeout))
            failAfterHold(held, QStringLiteral("delayed past the time-out"));
        break;
    }
    case Fault::Status: reply.status = static_cast<int>(amount); break;
    case Fault::Refuse: break;
    }
    {
        std::lock_guard lock(mutex_);
        ++returned_;
    }
    changed_.notify_all();
    return reply;
}

} // namespace qorv::test
