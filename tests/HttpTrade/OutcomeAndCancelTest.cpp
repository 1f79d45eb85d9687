// What the transport tells a sender about a failed exchange that an order may have
// survived (whether the request had gone out whole), and how a polling thread that sits
// in a transfer is stopped: the transfer gives up at the stop request instead of at its
// time-out. Work the trader gave up (CancelToken) stops its transfer the same way.
#include "HttpTrade/HTTPCommunicate.h"
#include "HttpTrade/HttpExchange.h"
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "platform/CancelToken.h"
#include "platform/PollingThread.h"
#include "support/FailExchange.h"
#include "support/FakeHttpServer.h"
#include "support/TestSupport.h"
#include "support/WorkerDoor.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

using namespace qorv;
using qorv::test::FailExchange;
using qorv::test::FakeHttpServer;
using qorv::test::FakeReply;
using qorv::test::ScopedExchange;

using qorv::test::runOnWorker;

namespace {

const QByteArray kLogoffOk = "<DWIK_MOBILE><REP name='user_logoff'><RESULT><RETCODE>0</RETCODE><MESSAGE>ok</MESSAGE>"
                             "</RESULT></REP></DWIK_MOBILE>";

class OutcomeAndCancelTest : public qorv::test::QorvTest {
protected:
    // A request the server answers long after any join a trader could wait for, and
    // with a time-out later still.
    HttpRequest answeredTooLate()
    {
        FakeReply late;
        late.body = kLogoffOk;
        late.delayMs = 60000;
        server.setDefaultReply(late);
        HttpRequest request;
        request.method = "POST";
        request.url = server.url();
        request.body = "<REQ/>";
        request.timeoutMs = 120000;
        return request;
    }
    void SetUp() override
    {
        QorvTest::SetUp();
        NetworkProbe::setCurrent(std::make_shared<qorv::test::ReachableNetwork>());
    }
    void TearDown() override
    {
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    static std::unique_ptr<LogoffReqVO> logoff()
    {
        auto req = std::make_unique<LogoffReqVO>();
        req->userID = QStringLiteral("T01");
        req->sessionID = QStringLiteral("88");
        return req;
    }
    FakeHttpServer server;
};

TEST_F(OutcomeAndCancelTest, AFailureSaysWhetherTheRequestHadGoneOut)
{
    FakeReply dropped;
    dropped.dropConnection = true;
    FakeReply page;
    page.status = 500;
    page.contentType = QStringLiteral("text/html");
    page.body = "<html>error</html>";
    FakeReply whole;
    whole.body = kLogoffOk;
    const QString closed = QStringLiteral("http://127.0.0.1:%1/").arg(FakeHttpServer::closedPort());
    struct Case {
        const char* name;
        bool serverUp;
        FakeReply reply;
        FailExchange::Fault fault;
        qint64 amount;
        bool sent;
    } cases[] = {
        // Never reached the server: nothing can have happened there.
        {"nothing listens", false, whole, FailExchange::Fault::None, 0, false},
        {"connection refused", true, whole, FailExchange::Fault::Refuse, 0, false},
        // The server had the whole request: it may have acted on it.
        {"connection dropped after the request", true, dropped, FailExchange::Fault::None, 0, true},
        {"reply cut after the server accepted", true, whole, FailExchange::Fault::CutAfter, 20, true},
        {"an error page", true, page, FailExchange::Fault::None, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.setDefaultReply(c.reply);
        auto exchange = std::make_shared<FailExchange>();
        exchange->setFault(c.fault, c.amount);
        ScopedExchange scoped(exchange);
        HTTPCommunicate transport(c.serverUp ? server.url() : closed, 1);
        auto req = logoff();
        std::optional<QorvError> error;
        EXPECT_EQ(runOnWorker([&] { return transport.getResponseVOByRequestVO(req.get(), &error); }), nullptr);
        ASSERT_TRUE(error);
        EXPECT_EQ(HttpTrade::requestWasSent(*error), c.sent);
        // The code and text stay what they were: only the sender decides what to say.
        EXPECT_EQ(error->code, HttpTrade::ErrorServerBusy);
        EXPECT_EQ(error->localizedDescription, HttpTrade::errorTextForCode(HttpTrade::ErrorServerBusy));
    }
}

// One exchange on the first tick, its outcome kept.
class ExchangingThread : public PollingThread {
public:
    explicit ExchangingThread(HttpRequest request) : request_(std::move(request)) {}
    ~ExchangingThread() override { stopAndWait(); }
    HttpResponse outcome() const
    {
        std::lock_guard lock(mutex_);
        return outcome_;
    }

protected:
    void tick(int count) override
    {
        if (count != 0) return;
        const HttpResponse reply = HttpExchange::current()->perform(request_);
        std::lock_guard lock(mutex_);
        outcome_ = reply;
    }

private:
    const HttpRequest request_;
    mutable std::mutex mutex_;
    HttpResponse outcome_;
};

TEST_F(OutcomeAndCancelTest, StoppingAPollerCancelsTheTransferItSitsIn)
{
    const HttpRequest request = answeredTooLate();
    ExchangingThread thread(request);
    thread.start();
    ASSERT_TRUE(qorv::test::pumpUntil([&] { return server.requestCount() == 1; }, 10000));
    thread.stopAndWait();
    const HttpResponse outcome = thread.outcome();
    EXPECT_EQ(outcome.failure, HttpFailure::Cancelled) << outcome.errorText.toStdString();
    EXPECT_TRUE(outcome.requestSent);
    EXPECT_TRUE(outcome.body.isEmpty());
}

// A module's start the trader gave up while it sat in a transfer: the transfer gives up
// instead of waiting out its time-out, and the start's next one sends nothing.
TEST_F(OutcomeAndCancelTest, GivingUpWorkCancelsTheTransferItSitsInAndSendsNoMore)
{
    const HttpRequest request = answeredTooLate();
    const CancelToken token = CancelToken::create();
    HttpResponse first;
    HttpResponse second;
    std::thread start([&] {
        const CancelToken::Scope scope(token);
        first = HttpExchange::current()->perform(request);
        second = HttpExchange::current()->perform(request);
    });
    ASSERT_TRUE(qorv::test::pumpUntil([&] { return server.requestCount() == 1; }, 10000));
    token.cancel();
    start.join();
    EXPECT_EQ(first.failure, HttpFailure::Cancelled) << first.errorText.toStdString();
    EXPECT_TRUE(first.requestSent);
    EXPECT_EQ(second.failure, HttpFailure::Cancelled);
    EXPECT_FALSE(second.requestSent);
    EXPECT_EQ(server.requestCount(), 1);
}

} // namespace
