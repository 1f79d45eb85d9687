#pragma once
// An HTTP exchange that misbehaves on purpose, the way a network does and a fake server
// cannot: the body cut after N bytes, the reply stalled after its headers, the
// connection dropped, the answer delayed, or a status of the test's choosing. It wraps
// another exchange (the real one, talking to a fake server) or answers from a canned
// reply. Faults and canned answers touch only requests whose URL starts with the prefix
// given (all by default): others, such as the network probe that follows a failure, go
// to the wrapped exchange.
//
// A stall or delay honours the request's time-out like a real one, and release() ends
// it at once: the reply then arrives whole. Like the real exchange, a stall on a polling
// thread that is asked to stop gives up (HttpFailure::Cancelled). Tests use the events to know where an
// exchange is without sleeping.
#include "HttpTrade/HttpExchange.h"
#include "HttpTrade/NetworkProbe.h"

#include <condition_variable>
#include <optional>
#include <mutex>

namespace qorv::test {

// A network that always answers: a failed exchange is then the server's, never "no network".
class ReachableNetwork : public NetworkProbe {
public:
    bool isReachable(int) override { return true; }
};

class FailExchange : public HttpExchange {
public:
    enum class Fault {
        None,
        CutAfter,           // the body ends after `bytes` bytes: an interrupted transfer
        StallAfterHeaders,  // nothing after the headers until the time-out or release()
        Drop,               // the connection closes before any answer
        Delay,              // the answer comes after `ms` (or the time-out, if shorter)
        Status,             // the answer carries `status`
        Refuse,             // no connection: the request never leaves
    };

    // Wraps inner (the libcurl exchange when null).
    explicit FailExchange(std::shared_ptr<HttpExchange> inner = nullptr);
    // Answers every request with this reply (status 200 unless it says otherwise).
    static std::shared_ptr<FailExchange> answering(const QByteArray& body, QList<QPair<QByteArray, QByteArray>> headers = {});

    void setFault(Fault fault, qint64 amount = 0);   // bytes, ms or status
    void setUrlPrefix(const QString& prefix);
    // Faults touch only requests whose body contains marker (all when empty): one
    // protocol's request among others to the same servlet.
    void setBodyMarker(const QByteArray& marker);
    // Ends every stall and delay now, and any that start later.
    void release();
    // Ends every stall now as its time-out would (the exchange fails timed out), and any
    // that start later: a held request's time-out without waiting it out. A delay ends as
    // when its time has passed.
    void timeOut();

    // Blocks until an exchange has reached its fault (a stall or delay is waiting), or
    // timeoutMs passes.
    bool waitUntilFaulting(int timeoutMs = 5000);
    // Blocks until `count` exchanges have returned, or timeoutMs passes.
    bool waitUntilReturned(int count, int timeoutMs = 5000);
    int returned() const;
    HttpRequest lastRequest() const;

protected:
    HttpResponse exchange(const HttpRequest& request) override;

private:
    enum class Held { Released, TimedOut, Cancelled };
    // Waits for release(), the calling poller's stop request, or until ms passes.
    Held hold(int ms);

    std::shared_ptr<HttpExchange> inner_;
    std::optional<HttpResponse> canned_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    Fault fault_ = Fault::None;
    qint64 amount_ = 0;
    QString prefix_;
    QByteArray marker_;
    bool released_ = false;
    bool timedOut_ = false;
    int faulting_ = 0;
    int returned_ = 0;
    HttpRequest last_;
};

// Puts an exchange in place for the life of the object and restores the built-in one.
class ScopedExchange {
public:
    explicit ScopedExchange(std::shared_ptr<HttpExchange> exchange) { HttpExchange::setCurrent(std::move(exchange)); }
    ~ScopedExchange() { HttpExchange::setCurrent(nullptr); }
    ScopedExchange(const ScopedExchange&) = delete;
    ScopedExchange& operator=(const ScopedExchange&) = delete;
};

} // namespace qorv::test
