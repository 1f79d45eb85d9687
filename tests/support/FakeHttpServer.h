#pragma once
// A fake HTTP server on 127.0.0.1 (port 0). It records every request and answers with
// what the test scripted: literal bytes, a delay, a status, headers, or a dropped
// connection.
//
// A request is recorded once its reply is picked, in the same step: a test that has seen
// a request and then scripts another reply changes what the next requests get, never the
// reply of the one it saw. Only a handler that holds requests until the test lets them go
// has them recorded as they arrive (Recorded::OnArrival), so the test sees them held.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace qorv::test {

struct RecordedRequest {
    QString method;
    QString path;
    QMap<QString, QString> headers;   // names lower-cased
    QByteArray body;
};

struct FakeReply {
    int status = 200;
    QByteArray body;
    QString contentType = QStringLiteral("text/xml");
    QList<QPair<QString, QString>> headers;
    int delayMs = 0;
    bool dropConnection = false;   // close without answering
};

class FakeHttpServer {
public:
    FakeHttpServer();
    ~FakeHttpServer();

    int port() const { return port_; }
    QString url(const QString& path = QStringLiteral("/")) const;

    // The answer for every request (any method, any path) unless a route matches.
    void setDefaultReply(const FakeReply& reply);
    void setReply(const QString& path, const FakeReply& reply);
    enum class Recorded {
        WithReply,   // once the handler has answered
        OnArrival,   // before the handler runs: for a handler that holds the request
    };
    // Computes the answer from the request.
    void setHandler(std::function<FakeReply(const RecordedRequest&)> handler, Recorded recorded = Recorded::WithReply);
    // Answers each request with the next reply of the list (the last one repeats).
    void setReplySequence(const QList<FakeReply>& replies);

    QList<RecordedRequest> requests() const;
    int requestCount() const;
    // The last request so far. Where a browser or a poller may still send (a web engine
    // asks for "/favicon.ico" after the page), check requestedPaths() instead.
    RecordedRequest lastRequest() const;
    // The paths asked, in order.
    QStringList requestedPaths() const;

    // A local port on which nothing listens (for unreachable servers).
    static int closedPort();

private:
    // Picks the reply and records the request, in the order the handler's kind asks.
    FakeReply answerAndRecord(const RecordedRequest& req);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable QMutex mutex_;
    QList<RecordedRequest> requests_;
    FakeReply default_;
    QMap<QString, FakeReply> routes_;
    QList<FakeReply> sequence_;
    std::function<FakeReply(const RecordedRequest&)> handler_;
    Recorded handlerRecorded_ = Recorded::WithReply;
    // Delayed answers wait here, so stopping the server does not wait out their delays.
    std::mutex stopMutex_;
    std::condition_variable stopWake_;
    bool stopping_ = false;
};

} // namespace qorv::test
