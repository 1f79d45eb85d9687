#pragma once
// An exchange that holds the first request it receives until the test lets it answer: the
// moment a start is between its steps, for a logout to land in.
#include "platform/Errors.h"
#include "support/FakeHttpServer.h"
#include "support/TestSupport.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

namespace qorv::test {

class HeldExchange {
public:
    // Every request is answered with body, once the test has released the exchange.
    explicit HeldExchange(QByteArray body)
    {
        server_.setHandler([this, body = std::move(body)](const RecordedRequest&) {
            std::unique_lock<std::mutex> lock(gate_);
            arrived_ = true;
            changed_.notify_all();
            changed_.wait(lock, [&] { return released_; });
            FakeReply reply;
            reply.body = body;
            return reply;
        }, FakeHttpServer::Recorded::OnArrival);
    }
    ~HeldExchange() { release(); }

    QString url(const QString& path) const { return server_.url(path); }
    int requestCount() const { return server_.requestCount(); }

    // Runs start on a worker, as a card does; once the exchange holds the start's first
    // request, calls logout and lets the exchange answer. True when the start then ended.
    // A start that ends in a refusal is reported by the entry; either way it ends.
    template <typename Start, typename Logout>
    bool logOutDuringStart(Start&& start, Logout&& logout)
    {
        std::atomic<bool> ended{false};
        std::thread card([&] {
            try {
                start();
            } catch (const QorvException&) {
            }
            ended = true;
        });
        bool reached = false;
        {
            std::unique_lock<std::mutex> lock(gate_);
            reached = changed_.wait_for(lock, std::chrono::seconds(30), [&] { return arrived_; });
        }
        EXPECT_TRUE(reached) << "the start never asked the exchange";
        if (reached) logout();
        release();
        const bool done = pumpUntil([&] { return ended.load(); }, 30000);
        card.join();
        return reached && done;
    }

private:
    void release()
    {
        std::lock_guard<std::mutex> lock(gate_);
        released_ = true;
        changed_.notify_all();
    }

    std::mutex gate_;
    std::condition_variable changed_;
    bool arrived_ = false;
    bool released_ = false;
    FakeHttpServer server_;   // last: stopped before the gate it waits on goes
};

} // namespace qorv::test
