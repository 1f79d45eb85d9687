#pragma once
// One HTTP exchange, as every part of the client that talks HTTP needs it: the record
// transport, the file caches, the network probe and the shell's configuration fetch.
// An exchange blocks its caller until the reply has arrived whole or failed; the caller
// decides the thread. The limits are settings unless the request names its own: the
// time to connect, the time for the whole exchange, and the largest body taken in (a
// server that streams without end must not exhaust memory).
//
// The exchange in use is process-wide and replaceable, so tests can put in one that
// cuts, stalls or drops a reply where a real server would not.
#include "platform/DispatchQueue.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>

namespace qorv {

struct HttpRequest {
    QByteArray method = "GET";   // "GET" or "POST"
    QString url;                 // http or https only; anything else fails
    // Header lines as sent, "Name: value"; "Name:" removes a header the client would add.
    QList<QByteArray> headers;
    QByteArray body;             // POST only
    int connectTimeoutMs = 0;    // 0: the setting
    int timeoutMs = 0;           // the whole exchange; 0: the setting
    qint64 maxBodyBytes = 0;     // 0: the setting
    int maxRedirects = 0;        // redirects followed (http and https only); 0 follows none
};

enum class HttpFailure {
    None,
    Unreachable,   // no connection (refused, unknown host, bad URL or protocol)
    TimedOut,      // a time-out passed
    TooLarge,      // the body exceeded the cap
    Interrupted,   // the connection ended before the reply was whole
    Cancelled,     // the polling thread it ran on was asked to stop, or its work given up
};

struct HttpResponse {
    HttpFailure failure = HttpFailure::None;
    QString errorText;   // why it failed, for logs
    int status = 0;
    // The final response's header lines in arrival order (an interim "100 Continue"
    // head is not kept); names as the server spelt them.
    QList<QPair<QByteArray, QByteArray>> headers;
    // On failure, what had arrived: never a reply to act on.
    QByteArray body;
    // Whether the request went out whole. A failure after that may come after the server
    // acted on the request (an order placed, its reply lost); a failure before it never does.
    bool requestSent = false;

    bool ok() const { return failure == HttpFailure::None; }
    // Values of every header of that name (case-insensitive), in arrival order.
    QList<QByteArray> headerValues(const QByteArray& name) const;
};

class HttpExchange {
public:
    virtual ~HttpExchange() = default;
    // Every HTTP transfer of the client starts here, whichever exchange is installed: a
    // debug build stops where one starts on the GUI thread (platform/BlockingTransfer.h).
    HttpResponse perform(const HttpRequest& request);

    // The exchange every caller uses; nullptr restores the libcurl one.
    static std::shared_ptr<HttpExchange> current();
    static void setCurrent(std::shared_ptr<HttpExchange> exchange);

    // The request's limits with the settings filled in where it names none.
    static int connectTimeoutMs(const HttpRequest& request);
    static int timeoutMs(const HttpRequest& request);
    static qint64 maxBodyBytes(const HttpRequest& request);

    static constexpr int kDefaultConnectTimeoutMs = 15000;
    static constexpr int kDefaultTimeoutMs = 60000;
    static constexpr qint64 kDefaultMaxBodyBytes = 64LL * 1024 * 1024;

protected:
    // The transfer itself, blocking until the reply has arrived whole or failed.
    virtual HttpResponse exchange(const HttpRequest& request) = 0;
};

// The real exchange over libcurl: one easy handle per exchange, no signals, only http
// and https (also after a redirect). On a polling thread asked to stop
// (PollingThread::currentThreadStopRequested), or inside work the trader gave up
// (CancelToken), the transfer gives up within about a second, whatever its time-out.
class CurlExchange : public HttpExchange {
protected:
    HttpResponse exchange(const HttpRequest& request) override;
};

// Workers for exchanges that belong to no dispatcher (the configuration fetch). Joined
// at exit, and by tests through waitForDone(). A dispatcher's queues that still run
// exchanges when it goes are not joined here but on retiredQueues()
// (platform/RetiredQueues.h), so that a hung transfer holds none of these workers.
DispatchQueue& backgroundExchanges();

} // namespace qorv
