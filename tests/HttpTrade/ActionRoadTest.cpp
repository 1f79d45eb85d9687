// The road a request's kind chooses: an action's outcome reaches the trader whatever has
// gone since it left (its screen, the dispatcher of the session that sent it), and the form
// that sent it empties what a second tap would send again once the answer is lost; a query
// goes with its screen; a request on the other kind's road is stopped.
#include "HttpTrade/HttpExchange.h"
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/Record.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "support/ConsoleCapture.h"
#include "support/FailExchange.h"
#include "support/FakeHttpServer.h"
#include "support/TestSupport.h"
#include "support/WorkerDoor.h"
#include "platform/MainQueue.h"
#include "platform/RetiredQueues.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QScopeGuard>
#include <memory>
#include <optional>
#include <thread>

namespace qorv {

// Actions of three kinds, answered with the session records' plain result.
class RoadOrderReqVO : public RequestVO {
    QORV_RECORD(RoadOrderReqVO, RequestVO)
    QORV_ACTION("order", LogoffRepVO)
};
QORV_FIELDS(RoadOrderReqVO)

class RoadCancelReqVO : public RequestVO {
    QORV_RECORD(RoadCancelReqVO, RequestVO)
    QORV_ACTION("order_wd", LogoffRepVO)
};
QORV_FIELDS(RoadCancelReqVO)

class RoadMovementReqVO : public RequestVO {
    QORV_RECORD(RoadMovementReqVO, RequestVO)
    QORV_ACTION("in_funds", LogoffRepVO)
};
QORV_FIELDS(RoadMovementReqVO)

} // namespace qorv

using namespace qorv;
using qorv::test::FakeHttpServer;
using qorv::test::FakeReply;
using qorv::test::pumpFor;
using qorv::test::pumpUntil;

namespace {

FakeReply answer(const char* protocol, qint64 code)
{
    FakeReply r;
    r.body = QStringLiteral("<DWIK_MOBILE><REP name='%1'><RESULT><RETCODE>%2</RETCODE><MESSAGE>m</MESSAGE></RESULT>"
                            "</REP></DWIK_MOBILE>")
                 .arg(QLatin1String(protocol))
                 .arg(code)
                 .toUtf8();
    return r;
}

std::shared_ptr<const RequestVO> actionOf(const char* protocol)
{
    const QByteArray p(protocol);
    if (p == "order") return std::make_shared<RoadOrderReqVO>();
    if (p == "order_wd") return std::make_shared<RoadCancelReqVO>();
    return std::make_shared<RoadMovementReqVO>();
}

// A debug build hands a road mistake to the handler (or stops); a release build only logs it.
#ifdef QT_NO_DEBUG
constexpr int kHandled = 0;
#else
constexpr int kHandled = 1;
#endif

// Collects what the roads report instead of stopping the program, for one test.
class RoadMistakes {
public:
    RoadMistakes()
    {
        HttpTrade::setRoadMistakeHandler([this](const QString& message) { messages.append(message); });
    }
    ~RoadMistakes() { HttpTrade::setRoadMistakeHandler({}); }
    QStringList messages;
};

class ActionRoadTest : public qorv::test::QorvTest {
protected:
    // The dispatchers dropped while their exchanges were out are joined in the background:
    // they are let finish here, so no later test sees their workers.
    void TearDown() override
    {
        EXPECT_TRUE(retiredQueues().waitForDone(10000));
        qorv::test::QorvTest::TearDown();
    }
    FakeHttpServer server;
};

// Every outcome of an action, for each kind of action, whether its screen (and with it the
// module's dispatcher) is gone when the answer comes or still there.
TEST_F(ActionRoadTest, AnActionsOutcomeReachesTheTraderWithOrWithoutItsScreen)
{
    enum class Outcome { Success, Refusal, ReLogon, LostAnswer, NeverSent };
    const struct {
        const char* name;
        Outcome outcome;
        qint64 code;          // the server's return code, when it answers
        bool requestSent;     // for a failure: whether it had gone out whole
    } outcomes[] = {
        {"success", Outcome::Success, 0, false},
        {"refusal", Outcome::Refusal, -5, false},
        {"a re-logon code", Outcome::ReLogon, -1008, false},
        {"the answer lost after the request went out", Outcome::LostAnswer, 0, true},
        {"never reached the server", Outcome::NeverSent, 0, false},
    };
    const QString closed = QStringLiteral("http://127.0.0.1:%1/").arg(FakeHttpServer::closedPort());
    for (const char* protocol : {"order", "order_wd", "in_funds"}) {
        for (const auto& o : outcomes) {
            for (const bool screenGoes : {true, false}) {
                SCOPED_TRACE(QStringLiteral("%1, %2, %3")
                                 .arg(QLatin1String(protocol), QLatin1String(o.name),
                                      screenGoes ? QStringLiteral("screen gone") : QStringLiteral("screen there"))
                                 .toStdString());
                if (o.outcome == Outcome::LostAnswer) {
                    FakeReply dropped;
                    dropped.dropConnection = true;
                    server.setDefaultReply(dropped);
                } else {
                    server.setDefaultReply(answer(protocol, o.code));
                }
                auto dispatcher = std::make_unique<HttpTrade>(o.outcome == Outcome::NeverSent ? closed : server.url());
                auto* screen = new QObject;
                QPointer<QObject> watched(screen);
                int told = 0, forgotten = 0, forgottenWhenTold = -1;
                QObject* toldWith = reinterpret_cast<QObject*>(1);
                std::optional<qint64> code;
                std::optional<QorvError> error;
                dispatcher->sendAction<LogoffRepVO>(
                    actionOf(protocol), screen,
                    std::function<void(TypedReply<LogoffRepVO>, QObject*)>(
                        [&](TypedReply<LogoffRepVO> reply, QObject* s) {
                            ++told;
                            toldWith = s;
                            forgottenWhenTold = forgotten;
                            if (reply.ok()) code = reply->result ? reply->result->retCode() : 0;
                            else error = reply.error;
                        }),
                    [&] { ++forgotten; });
                EXPECT_EQ(told, 0) << "never told inside the sending call";
                if (screenGoes) {
                    // Leaving the screens ends the module's session, and its dispatcher.
                    delete screen;
                    dispatcher.reset();
                }
                ASSERT_TRUE(pumpUntil([&] { return told > 0; }, 10000)) << "the outcome never reached the trader";
                pumpFor(50);
                EXPECT_EQ(told, 1) << "told once";
                EXPECT_EQ(toldWith, screenGoes ? nullptr : watched.data());
                switch (o.outcome) {
                case Outcome::Success:
                case Outcome::Refusal:
                case Outcome::ReLogon:
                    ASSERT_TRUE(code);
                    EXPECT_EQ(*code, o.code) << "the server's own code, for the module's road to read";
                    break;
                case Outcome::LostAnswer:
                case Outcome::NeverSent:
                    ASSERT_TRUE(error);
                    EXPECT_EQ(HttpTrade::requestWasSent(*error), o.requestSent);
                    break;
                }
                const bool forgets = o.outcome == Outcome::LostAnswer && !screenGoes;
                EXPECT_EQ(forgotten, forgets ? 1 : 0)
                    << "the form empties what a second tap would resend only when its answer was lost, "
                       "and only while it is there";
                if (forgets) {
                    EXPECT_EQ(forgottenWhenTold, 1) << "emptied before the outcome is told";
                }
                delete watched.data();
            }
        }
    }
}

// A query's answer belongs to the screen that asked: once the screen is gone, or the
// dispatcher of its session, nothing is told. An action sent beside it shows that the
// answers had time to come.
TEST_F(ActionRoadTest, AQueryGoesWithItsScreen)
{
    for (const bool dispatcherGoes : {false, true}) {
        SCOPED_TRACE(dispatcherGoes ? "the dispatcher goes too" : "only the screen goes");
        server.setReplySequence({answer("user_logoff", 0), answer("order", 0)});
        auto dispatcher = std::make_unique<HttpTrade>(server.url());
        auto* screen = new QObject;
        int queryTold = 0, actionTold = 0;
        const int before = server.requestCount();
        dispatcher->sendAsync<LogoffRepVO>(std::make_shared<const LogoffReqVO>(), screen,
                                           [&](TypedReply<LogoffRepVO>) { ++queryTold; });
        dispatcher->sendAction<LogoffRepVO>(
            actionOf("order"), screen,
            std::function<void(TypedReply<LogoffRepVO>, QObject*)>([&](TypedReply<LogoffRepVO>, QObject*) { ++actionTold; }),
            Resendable::nothing("the test's screen keeps no form"));
        // Nothing is delivered before the events are pumped: the screen goes first.
        delete screen;
        if (dispatcherGoes) dispatcher.reset();
        ASSERT_TRUE(pumpUntil([&] { return actionTold > 0 && server.requestCount() >= before + 2; }, 10000));
        pumpFor(100);
        EXPECT_EQ(queryTold, 0) << "a query's answer went to a screen that is gone";
    }
}

// A request on the other kind's road, sent through a base pointer whose type does not say
// its kind, or an action whose lost-answer step was described empty, is a mistake in the
// client: the road logs it when it runs, naming the road and the protocol (or the sender),
// and a debug build then stops (here the tests' handler hears it). What the road does next
// is what a release build does: an action on the query road is refused, never sent, its
// sender told ErrorEmptyRequest; the other mistakes still send. A type that says its kind
// is refused when the call is compiled instead.
TEST_F(ActionRoadTest, ARequestOnTheOtherKindsRoadIsReported)
{
    server.setDefaultReply(answer("order", 0));
    enum class Send { QueryRoad, ActionRoad, ActionRoadWithoutForget };
    const struct {
        const char* name;
        bool action;
        Send send;
        QStringList says;   // empty: nothing reported
        bool sent;
    } cases[] = {
        {"an action on the query road", true, Send::QueryRoad, {QStringLiteral("sendAsync"), QStringLiteral("\"order\"")}, false},
        {"a query on the action road", false, Send::ActionRoad,
         {QStringLiteral("sendAction"), QStringLiteral("\"user_logoff\"")}, true},
        {"an action whose described lost-answer step is empty", true, Send::ActionRoadWithoutForget,
         {QStringLiteral("sendAction"), QStringLiteral("RoadTestScreen"), QStringLiteral("second tap")}, true},
        {"an action on its road", true, Send::ActionRoad, {}, true},
        {"a query on its road", false, Send::QueryRoad, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qorv::test::ConsoleCapture console;
        RoadMistakes mistakes;
        HttpTrade dispatcher(server.url());
        QObject screen;
        bool told = false;
        std::optional<QorvError> error;
        const int before = server.requestCount();
        const std::shared_ptr<const RequestVO> request =
            c.action ? actionOf("order") : std::shared_ptr<const RequestVO>(std::make_shared<LogoffReqVO>());
        if (c.send == Send::QueryRoad) {
            dispatcher.sendAsync<LogoffRepVO>(request, &screen, [&](TypedReply<LogoffRepVO> reply) {
                told = true;
                error = reply.error;
            });
        } else {
            dispatcher.sendAction<LogoffRepVO>(
                request, &screen,
                std::function<void(TypedReply<LogoffRepVO>, QObject*)>([&](TypedReply<LogoffRepVO> reply, QObject*) {
                    told = true;
                    error = reply.error;
                }),
                // A step described apart from the call is checked when it is handed over; one
                // written at the call cannot be empty (the compile-time cases show it).
                c.send == Send::ActionRoad ? Resendable::nothing("the test's screen keeps no form")
                                           : Resendable::described(std::function<void()>(), "RoadTestScreen"));
        }
        EXPECT_FALSE(told) << "never told inside the sending call";
        ASSERT_TRUE(pumpUntil([&] { return told; }, 10000));
        pumpFor(50);
        EXPECT_EQ(server.requestCount() - before, c.sent ? 1 : 0);
        if (!c.sent) {
            ASSERT_TRUE(error);
            EXPECT_EQ(error->code, HttpTrade::ErrorEmptyRequest);
        }
        const QString logged = console.text();
        if (c.says.isEmpty()) {
            EXPECT_TRUE(mistakes.messages.isEmpty()) << mistakes.messages.join(QLatin1Char('\n')).toStdString();
            EXPECT_FALSE(logged.contains(QStringLiteral("wrong road"))) << logged.toStdString();
        } else {
            ASSERT_EQ(mistakes.messages.size(), kHandled);
            for (const QString& part : c.says) {
                for (const QString& said : mistakes.messages + QStringList{logged})
                    EXPECT_TRUE(said.contains(part)) << said.toStdString();
            }
            EXPECT_TRUE(logged.contains(QStringLiteral("wrong road"))) << logged.toStdString();
        }
    }
}

// The delegate roads take queries only: an action handed to one through a base pointer is
// refused when it runs, on each of the three: logged and reported naming the road and the
// protocol, never sent, its delegate (or the returned record) told ErrorEmptyRequest. A
// query through the same base goes out.
TEST_F(ActionRoadTest, AnActionThroughItsBaseOnADelegateRoadIsRefused)
{
    class Delegate : public ProtocolGetReponseVO {
    public:
        void didReceiveResponseVO(const std::shared_ptr<ResponseVO>&) override { ++calls; }
        void didFailWithError(const QorvError& e) override
        {
            ++calls;
            error = e;
        }
        int calls = 0;
        std::optional<QorvError> error;
    };
    server.setDefaultReply(answer("user_logoff", 0));
    enum class Road { Async, SyncWithDelegate, Sync };
    const struct {
        const char* road;
        Road send;
    } roads[] = {
        {"sendAsynchronousRequestVO", Road::Async},
        {"sendSynchronousRequestVO", Road::SyncWithDelegate},
        {"sendSynchronousRequestVO", Road::Sync},
    };
    for (const auto& r : roads) {
        for (const bool action : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(QLatin1String(r.road), action ? "action" : "query").toStdString());
            qorv::test::ConsoleCapture console;
            RoadMistakes mistakes;
            HttpTrade dispatcher(server.url());
            Delegate delegate;
            const int before = server.requestCount();
            const std::shared_ptr<const RequestVO> request =
                action ? actionOf("in_funds") : std::shared_ptr<const RequestVO>(std::make_shared<LogoffReqVO>());
            std::optional<QorvError> error;
            switch (r.send) {
            case Road::Async:
                dispatcher.sendAsynchronousRequestVO(request, &delegate);
                ASSERT_TRUE(pumpUntil([&] { return delegate.calls > 0; }, 10000));
                error = delegate.error;
                break;
            case Road::SyncWithDelegate:
                qorv::test::runOnWorker([&] { dispatcher.sendSynchronousRequestVO(request.get(), &delegate); });
                ASSERT_TRUE(pumpUntil([&] { return delegate.calls > 0; }, 10000));
                error = delegate.error;
                break;
            case Road::Sync:
                error = qorv::test::runOnWorker([&] { return dispatcher.sendSynchronousRequestVO(request.get()); })->error;
                break;
            }
            pumpFor(50);
            EXPECT_EQ(delegate.calls, r.send == Road::Sync ? 0 : 1) << "told once";
            EXPECT_EQ(server.requestCount() - before, action ? 0 : 1);
            if (!action) {
                EXPECT_FALSE(error);
                EXPECT_TRUE(mistakes.messages.isEmpty()) << mistakes.messages.join(QLatin1Char('\n')).toStdString();
                continue;
            }
            ASSERT_TRUE(error);
            EXPECT_EQ(error->code, HttpTrade::ErrorEmptyRequest);
            ASSERT_EQ(mistakes.messages.size(), kHandled);
            for (const QString& said : mistakes.messages + QStringList{console.text()}) {
                EXPECT_TRUE(said.contains(QLatin1String(r.road))) << said.toStdString();
                EXPECT_TRUE(said.contains(QStringLiteral("\"in_funds\""))) << said.toStdString();
            }
        }
    }
}

// The typed synchronous road refuses an action through its base as well, at once.
TEST_F(ActionRoadTest, AnActionThroughItsBaseOnTheTypedSyncRoadIsRefused)
{
    server.setDefaultReply(answer("in_funds", 0));
    qorv::test::ConsoleCapture console;
    RoadMistakes mistakes;
    HttpTrade dispatcher(server.url());
    const std::shared_ptr<const RequestVO> request = actionOf("in_funds");
    const auto reply = qorv::test::runOnWorker([&] { return dispatcher.sendSync<LogoffRepVO>(request.get()); });
    ASSERT_FALSE(reply.ok());
    EXPECT_EQ(reply.error->code, HttpTrade::ErrorEmptyRequest);
    pumpFor(50);
    EXPECT_EQ(server.requestCount(), 0);
    ASSERT_EQ(mistakes.messages.size(), kHandled);
    EXPECT_TRUE(console.text().contains(QStringLiteral("sendSync"))) << console.text().toStdString();
    EXPECT_TRUE(console.text().contains(QStringLiteral("\"in_funds\" is on the wrong road"))) << console.text().toStdString();
}

// A worker that decides what follows from an action's outcome waits for it on the action
// road: it gets the server's answer, or the failure with whether the request had gone out;
// the GUI thread, which would wait for itself, sends nothing.
TEST_F(ActionRoadTest, AWorkerWaitsForItsActionsOutcomeOnTheRoad)
{
    const QString closed = QStringLiteral("http://127.0.0.1:%1/").arg(FakeHttpServer::closedPort());
    FakeReply dropped;
    dropped.dropConnection = true;
    const struct {
        const char* name;
        bool serverUp;
        FakeReply reply;
        std::optional<qint64> code;     // the server's code when it answered
        bool requestSent;               // for a failure
    } cases[] = {
        {"refused", true, answer("order", -5), -5, false},
        {"answer lost", true, dropped, std::nullopt, true},
        {"never went out", false, answer("order", 0), std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.setDefaultReply(c.reply);
        HttpTrade dispatcher(c.serverUp ? server.url() : closed);
        const auto reply = qorv::test::runOnWorker([&] {
            return dispatcher.awaitAction<LogoffRepVO>(std::make_shared<const RoadOrderReqVO>());
        });
        if (c.code) {
            ASSERT_TRUE(reply.ok());
            ASSERT_TRUE(reply->result);
            EXPECT_EQ(reply->result->retCode(), *c.code);
        } else {
            ASSERT_FALSE(reply.ok());
            EXPECT_EQ(HttpTrade::requestWasSent(*reply.error), c.requestSent);
        }
    }

    qorv::test::ConsoleCapture console;
    RoadMistakes mistakes;
    server.setDefaultReply(answer("order", 0));
    const int before = server.requestCount();
    HttpTrade dispatcher(server.url());
    const auto onGuiThread = dispatcher.awaitAction<LogoffRepVO>(std::make_shared<const RoadOrderReqVO>());
    ASSERT_FALSE(onGuiThread.ok());
    EXPECT_EQ(onGuiThread.error->code, HttpTrade::ErrorEmptyRequest);
    pumpFor(100);
    EXPECT_EQ(server.requestCount(), before) << "sent from the GUI thread";
    ASSERT_EQ(mistakes.messages.size(), kHandled);
    EXPECT_TRUE(console.text().contains(QStringLiteral("awaitAction"))) << console.text().toStdString();
}

// Every worker of the query lane sits in a query the centre holds, and one more query waits
// for a worker: an order, a cancel or a transfer sent then leaves at once and its outcome is
// told while the queries are still held, whether it goes through sendAction or a worker waits
// for it (awaitAction).
TEST_F(ActionRoadTest, AnActionLeavesWhileEveryQueryWorkerIsHeld)
{
    constexpr int kLane = 16;   // the query lane's workers
    // Each request answered with success under its own protocol's name.
    server.setHandler([](const qorv::test::RecordedRequest& r) {
        for (const char* protocol : {"user_logoff", "order_wd", "in_funds", "order"})
            if (r.body.contains(QByteArray("name='") + protocol + "'")) return answer(protocol, 0);
        return answer("unknown", 0);
    });
    const auto queriesAtServer = [&] {
        int n = 0;
        for (const auto& r : server.requests()) n += r.body.contains("user_logoff") ? 1 : 0;
        return n;
    };
    const auto actionsAtServer = [&] { return server.requestCount() - queriesAtServer(); };

    for (const bool awaited : {false, true}) {
        for (const char* protocol : {"order", "order_wd", "in_funds"}) {
            SCOPED_TRACE(QStringLiteral("%1%2").arg(QLatin1String(protocol), awaited ? QStringLiteral(", awaited") : QString())
                             .toStdString());
            auto held = std::make_shared<qorv::test::FailExchange>();
            held->setBodyMarker("user_logoff");
            held->setFault(qorv::test::FailExchange::Fault::StallAfterHeaders);
            const qorv::test::ScopedExchange scoped(held);
            const int queriesBefore = queriesAtServer(), actionsBefore = actionsAtServer();
            auto dispatcher = std::make_unique<HttpTrade>(server.url());
            QObject screen;
            int queriesTold = 0;
            for (int i = 0; i < kLane + 1; ++i)
                dispatcher->sendAsync<LogoffRepVO>(std::make_shared<const LogoffReqVO>(), &screen,
                                                   [&](TypedReply<LogoffRepVO>) { ++queriesTold; });
            ASSERT_TRUE(pumpUntil([&] { return queriesAtServer() == queriesBefore + kLane; }, 10000))
                << "the lane's workers never all held a query";
            // Shared with the worker's post, which may run after a failed case has ended.
            const auto told = std::make_shared<std::optional<TypedReply<LogoffRepVO>>>();
            std::optional<TypedReply<LogoffRepVO>>& outcome = *told;
            std::unique_ptr<std::thread> worker;
            // However the case ends, the held queries end and the waiting worker is joined.
            const auto letGo = qScopeGuard([&] {
                held->release();
                if (worker) worker->join();
                worker.reset();
            });
            if (awaited) {
                worker = std::make_unique<std::thread>([&dispatcher, told, protocol] {
                    auto reply = dispatcher->awaitAction<LogoffRepVO>(actionOf(protocol));
                    qorv::MainQueue::post([told, reply] { *told = reply; });
                });
            } else {
                dispatcher->sendAction<LogoffRepVO>(
                    actionOf(protocol), &screen,
                    std::function<void(TypedReply<LogoffRepVO>, QObject*)>(
                        [&](TypedReply<LogoffRepVO> reply, QObject*) { outcome = reply; }),
                    Resendable::nothing("the test's screen keeps no form"));
            }
            ASSERT_TRUE(pumpUntil([&] { return outcome.has_value(); }, 10000)) << "the action waited behind the queries";
            EXPECT_EQ(actionsAtServer(), actionsBefore + 1);
            ASSERT_TRUE(outcome->ok());
            ASSERT_TRUE((*outcome)->result);
            EXPECT_EQ((*outcome)->result->retCode(), 0);
            EXPECT_EQ(queriesTold, 0) << "the queries were released before the action was told";
            EXPECT_EQ(queriesAtServer(), queriesBefore + kLane) << "the last query still waits for a worker";

            held->release();
            ASSERT_TRUE(pumpUntil([&] { return queriesTold == kLane + 1; }, 10000)) << "the queries end once let go";
        }
    }
}

// Without a test's handler a debug build stops at the mistake, so a test that sends an
// action on a query's road fails wherever it runs.
TEST(ActionRoadDeathTest, AnActionOnTheQueryRoadStopsADebugBuild)
{
#ifdef QT_NO_DEBUG
    GTEST_SKIP() << "a release build logs and refuses it, as the handler's tests show";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            HttpTrade dispatcher(QStringLiteral("http://127.0.0.1:1/"));
            QObject screen;
            dispatcher.sendAsync<LogoffRepVO>(actionOf("in_funds"), &screen, [](TypedReply<LogoffRepVO>) {});
        },
        "\"in_funds\" is on the wrong road");
#endif
}

} // namespace
