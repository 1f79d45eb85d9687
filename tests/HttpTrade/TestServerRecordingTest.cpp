// The fake trade server as the other tests lean on it: a request a test has seen has its
// reply already picked, so a reply scripted next goes to later requests only; a handler
// that holds requests has them seen while they wait.
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "support/FakeHttpServer.h"
#include "support/TestSupport.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

QByteArray logoffReply(int code)
{
    return QStringLiteral("<DWIK_MOBILE><REP name='user_logoff'><RESULT><RETCODE>%1</RETCODE><MESSAGE>m</MESSAGE>"
                          "</RESULT></REP></DWIK_MOBILE>")
        .arg(code)
        .toUtf8();
}

// A logoff sent as a module's worker sends it; its reply's code once it has come back.
class WorkerLogoff {
public:
    explicit WorkerLogoff(const QString& url)
        : thread_([this, url] {
              LogoffReqVO request;
              request.userID = QStringLiteral("T01");
              request.sessionID = QStringLiteral("88");
              const auto reply = HttpTrade(url).sendSync<LogoffRepVO>(&request);
              code_ = reply.reply && reply.reply->result ? reply.reply->result->retCode() : 0;
              done_ = true;
          })
    {
    }
    ~WorkerLogoff() { thread_.join(); }
    // The code of the reply (0 when none came), once it came.
    std::optional<qint64> code() const { return done_ ? std::optional<qint64>(code_.load()) : std::nullopt; }

private:
    std::atomic<qint64> code_{0};
    std::atomic<bool> done_{false};
    std::thread thread_;
};

class TestServerRecordingTest : public QorvTest {
protected:
    // Handlers hold each request here until the test opens the gate.
    FakeReply held(int code)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        ++arrived_;
        changed_.wait(lock, [this] { return open_; });
        FakeReply reply;
        reply.body = logoffReply(code);
        return reply;
    }
    void open()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }
    int arrived()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return arrived_;
    }
    void TearDown() override
    {
        open();
        QorvTest::TearDown();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    int arrived_ = 0;
    bool open_ = false;
    FakeHttpServer server;   // last: stopped while the gate still stands
};

} // namespace

// A test that waits for a request and then scripts the next reply (a refusal after an
// answer, a new page) must not change the reply of the request it saw: that request is
// seen only once its handler has picked the reply. A holding handler's request shows as
// it arrives, for a test that waits for the request held.
TEST_F(TestServerRecordingTest, ARequestIsSeenOnceItsReplyIsPickedOrOnArrivalWhenHeld)
{
    const struct {
        const char* name;
        FakeHttpServer::Recorded recorded;
        int seenWhileHeld;
    } cases[] = {
        {"with its reply", FakeHttpServer::Recorded::WithReply, 0},
        {"on arrival", FakeHttpServer::Recorded::OnArrival, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHttpServer local;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            arrived_ = 0;
            open_ = false;
        }
        local.setHandler([this](const RecordedRequest&) { return held(-17); }, c.recorded);
        WorkerLogoff logoff(local.url());
        ASSERT_TRUE(pumpUntil([&] { return arrived() == 1; }));
        EXPECT_EQ(local.requestCount(), c.seenWhileHeld);
        open();
        ASSERT_TRUE(pumpUntil([&] { return logoff.code().has_value(); }));
        EXPECT_EQ(logoff.code(), -17);
        EXPECT_EQ(local.requestCount(), 1);
    }
}

// Replies scripted after a request was seen go to the requests after it.
TEST_F(TestServerRecordingTest, AReplyScriptedAfterARequestWasSeenGoesToTheNextRequest)
{
    server.setReplySequence({FakeReply{200, logoffReply(-1)}});
    {
        WorkerLogoff first(server.url());
        ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 1; }));
        server.setReplySequence({FakeReply{200, logoffReply(-2)}});
        ASSERT_TRUE(pumpUntil([&] { return first.code().has_value(); }));
        EXPECT_EQ(first.code(), -1);
    }
    WorkerLogoff second(server.url());
    ASSERT_TRUE(pumpUntil([&] { return second.code().has_value(); }));
    EXPECT_EQ(second.code(), -2);
}
