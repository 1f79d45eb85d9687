/*
 * Serves scripted replies from an httplib server listening on its own thread, while the test
 * writes the script and reads the record from outside. Each request is copied, answerAndRecord()
 * picks its reply, and the lambda in the constructor then plays out the delay, the drop or the
 * plain answer. mutex_ guards the script and the record; stopMutex_ guards only the stop flag, so
 * a delayed reply blocks neither.
 */
#include "support/FakeHttpServer.h"

#include <httplib.h>

#include <QTcpServer>
#include <QThread>
#include <chrono>

namespace qorv::test {

FakeHttpServer::FakeHttpServer() : server_(std::make_unique<httplib::Server>())
{
    auto handle = [this](const httplib::Request& req, httplib::Response& res) {
        RecordedRequest r;
        r.method = QString::fromStdString(req.method);
        r.path = QString::fromStdString(req.path);
        for (const auto& [k, v] : req.headers) r.headers.insert(QString::fromStdString(k).toLower(), QString::fromStdString(v));
        r.body = QByteArray(req.body.data(), static_cast<qsizetype>(req.body.size()));
        // The request is recorded before the delay starts, so a test can count it while its client
        // still waits.
        FakeReply reply = answerAndRecord(r);
        if (reply.delayMs > 0) {
            std::unique_lock<std::mutex> lock(stopMutex_);
            // True means the server is stopping; false means the delay ran out and the reply goes
            // on as scripted.
            if (stopWake_.wait_for(lock, std::chrono::milliseconds(reply.delayMs), [this] { return stopping_; })) {
                res.status = 503;
                res.set_header("Connection", "close");
                return;
            }
        }
        if (reply.dropConnection) {
            // An empty answer with the connection closed: the client sees no body.
            res.status = 444;
            res.set_header("Connection", "close");
            return;
        }
        res.status = reply.status;
        for (const auto& [k, v] : reply.headers) res.set_header(k.toStdString(), v.toStdString());
        // The explicit size keeps zero bytes inside a binary body.
        res.set_content(std::string(reply.body.constData(), static_cast<size_t>(reply.body.size())), reply.contentType.toStdString());
    };
    server_->Get(".*", handle);
    server_->Post(".*", handle);
    // Binding here, before the thread starts, makes port_ known without any locking.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakeHttpServer::~FakeHttpServer()
{
    {
        // Setting the flag under the lock keeps a handler from missing the wake-up between testing
        // the flag and going to sleep.
        std::lock_guard<std::mutex> lock(stopMutex_);
        stopping_ = true;
    }
    stopWake_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

QString FakeHttpServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path);
}

void FakeHttpServer::setDefaultReply(const FakeReply& reply)
{
    QMutexLocker l(&mutex_);
    default_ = reply;
}

void FakeHttpServer::setReply(const QString& path, const FakeReply& reply)
{
    QMutexLocker l(&mutex_);
    routes_.insert(path, reply);
}

void FakeHttpServer::setHandler(std::function<FakeReply(const RecordedRequest&)> handler, Recorded recorded)
{
    QMutexLocker l(&mutex_);
    handler_ = std::move(handler);
    handlerRecorded_ = recorded;
}

void FakeHttpServer::setReplySequence(const QList<FakeReply>& replies)
{
    QMutexLocker l(&mutex_);
    sequence_ = replies;
}

// A sequence outranks everything, then a route for the path, then the handler, and the default
// reply comes last.
FakeReply FakeHttpServer::answerAndRecord(const RecordedRequest& req)
{
    std::function<FakeReply(const RecordedRequest&)> handler;
    Recorded recorded = Recorded::WithReply;
    {
        QMutexLocker l(&mutex_);
        if (!sequence_.isEmpty()) {
            requests_.append(req);
            // The last reply stays in the list: A, B answers A, B, B and so on, until
            // setReplySequence() is given an empty list.
            return sequence_.size() > 1 ? sequence_.takeFirst() : sequence_.first();
        }
        if (routes_.contains(req.path) || !handler_) {
            requests_.append(req);
            return routes_.contains(req.path) ? routes_.value(req.path) : default_;
        }
        // The handler is copied and run without the lock, so it may itself call requests() or
        // setReply(), and several requests may be inside it at once.
        handler = handler_;
        recorded = handlerRecorded_;
        if (recorded == Recorded::OnArrival) requests_.append(req);
    }
    FakeReply reply = handler(req);
    // Overlapping requests are recorded here in the order their handlers finish, which may differ
    // from their arrival.
    if (recorded == Recorded::WithReply) {
        QMutexLocker l(&mutex_);
        requests_.append(req);
    }
    return reply;
}

QList<RecordedRequest> FakeHttpServer::requests() const
{
    QMutexLocker l(&mutex_);
    return requests_;
}

int FakeHttpServer::requestCount() const
{
    QMutexLocker l(&mutex_);
    return requests_.size();
}

RecordedRequest FakeHttpServer::lastRequest() const
{
    QMutexLocker l(&mutex_);
    // Before any request this gives a blank record, with an empty path and method.
    return requests_.isEmpty() ? RecordedRequest{} : requests_.last();
}

QStringList FakeHttpServer::requestedPaths() const
{
    QMutexLocker l(&mutex_);
    QStringList paths;
    for (const RecordedRequest& r : requests_) paths << r.path;
    return paths;
}

int FakeHttpServer::closedPort()
{
    // Bind a port, note it, release it: nothing listens there afterwards.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace qorv::test
