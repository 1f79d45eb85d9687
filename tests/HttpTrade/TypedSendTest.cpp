// The dispatcher's typed sends: the reply as the class the caller expects, or one error
// for whatever kept it from arriving as such.
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "platform/MainQueue.h"
#include "support/FakeHttpServer.h"
#include "support/TestSupport.h"
#include "support/WorkerDoor.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace qorv;
using qorv::test::FakeHttpServer;
using qorv::test::FakeReply;
using qorv::test::pumpFor;
using qorv::test::pumpUntil;

using qorv::test::runOnWorker;

namespace {

// The other fields keep FakeReply's defaults; a test that needs a late answer sets delayMs on the
// copy it gets back.
FakeReply body(const QByteArray& bytes)
{
    FakeReply r;
    r.body = bytes;
    return r;
}

// The code is -17 because 0 already stands for "nothing read" in Outcome and in the callbacks
// below: a -17 in a check can only have come out of this body.
const QByteArray kLogoff = "<DWIK_MOBILE><REP name='user_logoff'><RESULT><RETCODE>-17</RETCODE><MESSAGE>m</MESSAGE>"
                           "</RESULT></REP></DWIK_MOBILE>";

// QorvTest points the network probe at a closed local port: failures are error 4.
class TypedSendTest : public qorv::test::QorvTest {
protected:
    // Builds a new request on each call. Where a test passes logoff().get(), the temporary
    // shared_ptr lives to the end of that full expression, so the raw pointer holds for the whole
    // blocking send.
    static std::shared_ptr<const RequestVO> logoff()
    {
        auto req = std::make_shared<LogoffReqVO>();
        req->userID = QStringLiteral("T01");
        req->sessionID = QStringLiteral("88");
        return req;
    }

    FakeHttpServer server;
};

// What one typed exchange gave, whichever form ran it.
struct Outcome {
    bool hasReply = false;
    qint64 retCode = 0;
    // Empty means no error, so comparing it with a case's std::nullopt also checks that a good
    // reply carries none.
    std::optional<qint64> errorCode;
};

// Flattens a TypedReply of either class into one plain type, so the sync and async results of both
// reply classes can go through the same checks.
template <typename ReplyT>
Outcome outcomeOf(const TypedReply<ReplyT>& r)
{
    Outcome o;
    o.hasReply = r.reply != nullptr;
    if (r.error) o.errorCode = r.error->code;
    // The branch is compiled for LogoffRepVO alone; for another class retCode stays 0, which the
    // case loop does not look at because those cases expect no reply.
    if constexpr (std::is_same_v<ReplyT, LogoffRepVO>) {
        // A reply without a result also leaves 0, and that then fails against the expected -17.
        if (r.reply && r.reply->result) o.retCode = r.reply->result->retCode();
    }
    return o;
}

TEST_F(TypedSendTest, ReplyOrOneErrorThroughBothForms)
{
    enum class Expect { Logoff, Logon };
    const QString closed = QStringLiteral("http://127.0.0.1:%1/").arg(FakeHttpServer::closedPort());
    // One row is one exchange, run through both forms. errorCode is what both must report, and
    // hasReply decides whether the return code is checked too.
    struct Case {
        const char* name;
        bool serverUp;
        QByteArray reply;
        Expect expect;
        bool hasReply;
        std::optional<qint64> errorCode;
    } cases[] = {
        {"the reply, as its own class", true, kLogoff, Expect::Logoff, true, std::nullopt},
        {"no server: transport error", false, {}, Expect::Logoff, false, 4},
        {"HTML page: parse error", true, "<html><body>busy</body></html>", Expect::Logoff, false, 4},
        {"reply without RETCODE: parse error", true,
         "<DWIK_MOBILE><REP name='user_logoff'><RESULT><MESSAGE>m</MESSAGE></RESULT></REP></DWIK_MOBILE>", Expect::Logoff,
         false, 4},
        {"caller expects another class", true, kLogoff, Expect::Logon, false, HttpTrade::ErrorNoProtocol},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before either send, since the sync and the async exchange of a case both draw on
        // this default reply.
        server.setDefaultReply(body(c.reply));
        HttpTrade dispatcher(c.serverUp ? server.url() : closed);

        // The reply class is a template argument, fixed at compile time, so the enum has to choose
        // between two written-out calls. outcomeOf brings both to the same type.
        const Outcome sync = c.expect == Expect::Logoff ? outcomeOf(runOnWorker([&] { return dispatcher.sendSync<LogoffRepVO>(logoff().get()); }))
                                                        : outcomeOf(runOnWorker([&] { return dispatcher.sendSync<LogonRepVO>(logoff().get()); }));
        // Empty until the callback has run, which a default Outcome could not be told apart from.
        std::optional<Outcome> async;
        bool onMain = false;
        auto record = [&](Outcome o) {
            onMain = MainQueue::isMainThread();
            async = o;
        };
        // Declared after async and onMain, which the callback writes to, so it is destroyed before
        // them when a failed assertion leaves the loop early.
        QObject receiver;
        if (c.expect == Expect::Logoff)
            dispatcher.sendAsync<LogoffRepVO>(logoff(), &receiver, [&](TypedReply<LogoffRepVO> r) { record(outcomeOf(r)); });
        else
            dispatcher.sendAsync<LogonRepVO>(logoff(), &receiver, [&](TypedReply<LogonRepVO> r) { record(outcomeOf(r)); });
        // Checked before the first pump of the event loop.
        EXPECT_FALSE(async) << "the callback never runs inside the sending call";
        ASSERT_TRUE(pumpUntil([&] { return async.has_value(); }));
        EXPECT_TRUE(onMain);

        // Both forms must agree with the row. For "caller expects another class" the body is a
        // user_logoff while LogonRepVO is asked for: both outcomes have hasReply false and
        // ErrorNoProtocol, and the return code is skipped.
        for (const Outcome& o : {sync, *async}) {
            EXPECT_EQ(o.hasReply, c.hasReply);
            EXPECT_EQ(o.errorCode, c.errorCode);
            if (c.hasReply) {
                EXPECT_EQ(o.retCode, -17);
            }
        }
    }
}

TEST_F(TypedSendTest, NoRequestIsErrorOne)
{
    HttpTrade dispatcher(server.url());
    // The cast gives the null the type of a request pointer.
    const auto r = dispatcher.sendSync<LogoffRepVO>(static_cast<const RequestVO*>(nullptr));
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.error->code, HttpTrade::ErrorEmptyRequest);
    EXPECT_FALSE(r.reply);
    // The server is up and its address was given, so a count of 0 shows the request was refused
    // before anything went out.
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(TypedSendTest, ReceiverGoneBeforeTheReplyGetsNothing)
{
    FakeReply slow = body(kLogoff);
    // Holds the answers back long enough for both receivers below to be gone before they arrive.
    slow.delayMs = 200;
    server.setDefaultReply(slow);
    HttpTrade dispatcher(server.url());

    int toGone = 0;
    // On the heap so that it can be deleted in the middle of the test, right after the send and
    // before the event loop runs again.
    auto* screen = new QObject;
    dispatcher.sendAsync<LogoffRepVO>(logoff(), screen, [&](TypedReply<LogoffRepVO>) { ++toGone; });
    delete screen;

    auto shared = std::make_shared<int>(0);
    // Once shared is reset, this expires only if the guard given to the dispatcher holds no strong
    // reference.
    std::weak_ptr<int> sharedWatch = shared;
    dispatcher.sendAsync<LogoffRepVO>(logoff(), LifetimeGuard(shared), [&](TypedReply<LogoffRepVO>) { ++toGone; });
    shared.reset();
    EXPECT_TRUE(sharedWatch.expired()) << "the dispatcher does not keep a receiver alive";

    // A receiver still there, for comparison: it is called, and after it the others
    // would have been.
    QObject living;
    std::optional<qint64> code;
    dispatcher.sendAsync<LogoffRepVO>(logoff(), &living, [&](TypedReply<LogoffRepVO> r) {
        code = r.reply && r.reply->result ? r.reply->result->retCode() : 0;
    });
    // Sends whose receivers are gone still reach the server, so the count must come to 3: two for
    // the gone receivers and one for the living one.
    ASSERT_TRUE(pumpUntil([&] { return code.has_value() && server.requestCount() == 3; }));
    // Longer than the 200 ms delay, so that a wrong late call would still land in toGone before it
    // is checked.
    pumpFor(300);
    EXPECT_EQ(*code, -17);
    EXPECT_EQ(toGone, 0);
}

// The dispatcher goes while its requests are out (a module's session ends as the trader
// leaves its screens): a receiver that is watched hears nothing, an unwatched one (an
// order or a money movement whose outcome must be told) still gets its answer, once.
TEST_F(TypedSendTest, AnUnwatchedReceiverHearsItsAnswerAfterTheDispatcherHasGone)
{
    FakeReply slow = body(kLogoff);
    slow.delayMs = 300;
    server.setDefaultReply(slow);
    // Held by pointer so that the test can destroy it while the requests are out.
    auto dispatcher = std::make_unique<HttpTrade>(server.url());

    // Stays alive to the end of the test, so its silence comes from the dispatcher's going and not
    // from its own.
    QObject screen;
    int watchedCalls = 0;
    dispatcher->sendAsync<LogoffRepVO>(logoff(), &screen, [&](TypedReply<LogoffRepVO>) { ++watchedCalls; });
    // A list rather than a flag: an answer told twice would show as two entries and fail the
    // comparison with a single -17.
    std::vector<qint64> unwatched;
    dispatcher->sendAsync<LogoffRepVO>(logoff(), LifetimeGuard::unwatched(), [&](TypedReply<LogoffRepVO> r) {
        unwatched.push_back(r.reply && r.reply->result ? r.reply->result->retCode() : 0);
    });
    // Waits until a request has reached the server, so the dispatcher goes during the 300 ms
    // before the answer and not before anything was sent.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() >= 1; }));
    dispatcher.reset();

    ASSERT_TRUE(pumpUntil([&] { return !unwatched.empty(); })) << "the answer was dropped with the dispatcher";
    // Goes on pumping after the first answer, to give a second one or a call to the watched
    // receiver time to show up.
    pumpFor(300);
    EXPECT_EQ(unwatched, std::vector<qint64>{-17}) << "the server's answer, told once";
    EXPECT_EQ(watchedCalls, 0) << "a watched receiver hears nothing from a dispatcher that is gone";
}

} // namespace
