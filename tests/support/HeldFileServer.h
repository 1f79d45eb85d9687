#pragma once
// A file server on 127.0.0.1 that holds every request until the test lets them all go,
// answering then with one small picture: logos that hang, for screens opened and left
// while they do. It counts what arrived and how many waited at once.
#include "support/FakeHttpServer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace qorv::test {

// One red pixel, made by hand.
inline const QByteArray& redPixelPng()
{
    static const QByteArray png = QByteArray::fromHex(
        "89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de0000000c4944415478da63f8cfc0000003010100f7"
        "0341430000000049454e44ae426082");
    return png;
}

class HeldFileServer {
public:
    HeldFileServer()
    {
        server_.setHandler(
            [this](const RecordedRequest&) {
                std::unique_lock<std::mutex> lock(mutex_);
                ++arrived_;
                ++waiting_;
                most_ = std::max(most_, waiting_);
                changed_.notify_all();
                changed_.wait(lock, [&] { return released_; });
                --waiting_;
                FakeReply reply;
                reply.body = redPixelPng();
                reply.contentType = QStringLiteral("image/png");
                return reply;
            },
            FakeHttpServer::Recorded::OnArrival);
    }
    ~HeldFileServer() { release(); }
    HeldFileServer(const HeldFileServer&) = delete;
    HeldFileServer& operator=(const HeldFileServer&) = delete;

    QString url(const QString& path) const { return server_.url(path); }
    int requestCount() const { return server_.requestCount(); }
    QStringList requestedPaths() const { return server_.requestedPaths(); }
    // Blocks (in real time, bounded) until n requests have arrived.
    bool waitForArrivals(int n)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(20), [&] { return arrived_ >= n; });
    }
    int arrived()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return arrived_;
    }
    bool holding()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return !released_;
    }
    // The most requests held at one moment.
    int mostAtOnce()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return most_;
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int arrived_ = 0, waiting_ = 0, most_ = 0;
    bool released_ = false;
    FakeHttpServer server_;   // last: stopped before the gate its handler waits on goes
};

} // namespace qorv::test
