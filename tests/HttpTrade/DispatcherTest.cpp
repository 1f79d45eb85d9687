// The dispatcher: its three ways of sending, callbacks on the main thread after the
// sending call, ordering by completion, delegates that are gone, and the error table.
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/Streams.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "platform/MainQueue.h"
#include "platform/Settings.h"
#include "HttpTrade/HttpExchange.h"
#include "support/FailExchange.h"
#include "support/FakeHttpServer.h"
#include "support/TestSupport.h"
#include "HttpTrade/BinaryRecord.h"
#include "support/WorkerDoor.h"
#include "support/WorkerFirstRetire.h"
#include "platform/RetiredQueues.h"

#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

using namespace qorv;
using qorv::test::FakeHttpServer;
using qorv::test::FailExchange;
using qorv::test::FakeReply;
using qorv::test::ScopedExchange;
using qorv::test::pumpFor;
using qorv::test::pumpUntil;

using qorv::test::runOnWorker;

namespace {

// Runs send on a thread of its own and waits for it without serving the GUI thread, so
// that what the send queued for the main queue is still queued when this returns. (The
// GUI thread never starts a transfer itself; it only waits for the thread that does.)
template <typename Send>
void sendFromAnotherThread(Send&& send)
{
    // The callable may capture the test's locals by reference, because join() comes before the
    // return and the thread cannot outlive them.
    std::thread sender(std::forward<Send>(send));
    sender.join();
}

// retCode is spliced in as text, so logoffReply("-17") gives <RETCODE>-17</RETCODE>. The message
// element stays empty, and delayMs lets a test act between the send and the reply.
FakeReply logoffReply(const char* retCode, int delayMs = 0)
{
    FakeReply r;
    r.body = QByteArray("<DWIK_MOBILE><REP name='user_logoff'><RESULT><RETCODE>") + retCode +
             "</RETCODE><MESSAGE></MESSAGE></RESULT></REP></DWIK_MOBILE>";
    r.delayMs = delayMs;
    return r;
}

// What a screen records of its callbacks.
struct Callback {
    // Read this before code: the same number can be an error code or a server return code, and
    // only this flag tells which callback brought it.
    bool failed = false;
    qint64 code = 0;          // error code, or the reply's retCode
    bool nullReply = false;
    bool onMainThread = false;
};

// Records callbacks in order of arrival. calls holds both kinds but errors only failures, so the
// two share indexes only while no reply has come in between. Nothing here is locked: the tests
// read the vectors on the main thread and rely on the callbacks running there too.
class RecordingDelegate : public ProtocolGetReponseVO {
public:
    void didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO) override
    {
        // The counter belongs to the test, not to this object, so it can still be read after the
        // delegate has been destroyed.
        if (delivered) ++*delivered;
        Callback c;
        c.onMainThread = MainQueue::isMainThread();
        c.nullReply = !responseVO;
        // A reply of another type, or one without a result, leaves code at 0, which looks the same
        // as a return code of 0. Tests for a missing reply must look at nullReply.
        if (auto rep = std::dynamic_pointer_cast<LogoffRepVO>(responseVO); rep && rep->result) c.code = rep->result->retCode();
        calls.push_back(c);
    }
    void didFailWithError(const QorvError& error) override
    {
        if (delivered) ++*delivered;
        Callback c;
        c.failed = true;
        c.code = error.code;
        c.onMainThread = MainQueue::isMainThread();
        calls.push_back(c);
        errors.push_back(error);
    }
    std::vector<Callback> calls;
    std::vector<QorvError> errors;
    int* delivered = nullptr;   // counts callbacks where the test can still read them
};

// A screen: a QObject that is its own delegate.
class ScreenDelegate : public QObject, public RecordingDelegate {
public:
    // The flag is written from the destructor, so the bool it points to has to outlive the screen.
    ~ScreenDelegate() override { if (destroyed) *destroyed = true; }
    bool* destroyed = nullptr;
};

// Each test gets a fresh fixture, and so its own server. That is why tests can compare
// requestCount() with absolute numbers.
class DispatcherTest : public qorv::test::QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        // Nothing listens at closedUrl. It serves both as a dead server to send to and as a dead
        // probe page.
        closedUrl = QStringLiteral("http://127.0.0.1:%1/").arg(FakeHttpServer::closedPort());
        // With the probe dead, a failed exchange counts as "network down" and gives error 4. Tests
        // that want error 3 point this setting at a page that answers.
        Settings::setValue(QString::fromLatin1(SettingKeys::kProbeUrl), closedUrl);
    }

    // The user ID travels in the request body, so a server handler can tell requests apart by it;
    // the ordering test looks for <U>slow</U>.
    static std::shared_ptr<LogoffReqVO> logoffRequest(const QString& user)
    {
        auto req = std::make_shared<LogoffReqVO>();
        req->userID = user;
        req->sessionID = QStringLiteral("88");
        return req;
    }

    FakeHttpServer server;
    QString closedUrl;
};

TEST_F(DispatcherTest, CreationSetsBlankLabelsOnItselfAndTheTransport)
{
    auto transport = std::make_shared<HTTPCommunicate>(server.url(QStringLiteral("/servlet")), 5);
    // Checked before the dispatcher exists, so that the true seen below can only come from its
    // constructor changing the shared transport.
    EXPECT_FALSE(transport->allowBlankLabel());
    HttpTrade dispatcher(transport);
    EXPECT_TRUE(dispatcher.allowBlankLabel());
    EXPECT_TRUE(transport->allowBlankLabel());
    EXPECT_EQ(dispatcher.communicateURL(), server.url(QStringLiteral("/servlet")));
    EXPECT_EQ(dispatcher.communicateAsyncQueue().label(), QStringLiteral("qorv.communicateAsyncQueue"));
    EXPECT_EQ(dispatcher.communicateSyncQueue().label(), QStringLiteral("qorv.communicateSyncQueue"));
    // The setter has to reach the transport as well: changing the dispatcher's own flag alone
    // would leave this check failing.
    dispatcher.setAllowBlankLabel(false);
    EXPECT_FALSE(transport->allowBlankLabel());

    // Given only a URL, the dispatcher makes its own transport. These lines pin the defaults it
    // gets: a time-out of 20 and GB18030 text.
    HttpTrade byUrl(server.url());
    EXPECT_TRUE(byUrl.allowBlankLabel());
    EXPECT_EQ(byUrl.httpCommunicate()->timeoutInterval(), 20);
    EXPECT_EQ(byUrl.httpCommunicate()->encoding(), TextEncoding::GB18030);
}

// Runs four failure cases through the asynchronous and the synchronous form, eight sends in all,
// and expects exactly one failure callback from each.
TEST_F(DispatcherTest, ErrorsArriveOnTheMainThreadAfterTheSendReturns)
{
    FakeHttpServer page;
    FakeReply ok;
    ok.body = "<html>up</html>";
    page.setDefaultReply(ok);

    struct Case {
        const char* name;
        // The two record faults run with the probe page up. A send that got as far as the dead
        // server would then give 3, so codes 1 and 2 show that the record was refused first.
        bool nilRecord;
        bool nilDelegate;
        bool pageUp;
        qint64 code;
        const char* text;
    } cases[] = {
        {"nil record", true, false, true, 1, "请求内容为空"},
        {"record without delegate", false, true, true, 2, "请求包没有实现获取协议名称协议"},
        {"server down, network up", false, false, true, 3, "网络繁忙，请您稍后再试"},
        {"server down, network down", false, false, false, 4, "当前网络不可用，请检查您的网络设置"},
    };
    for (const auto& c : cases) {
        // The dispatcher sends to closedUrl in every case; only the probe address changes. Probe
        // answers: error 3. Probe dead: error 4.
        Settings::setValue(QString::fromLatin1(SettingKeys::kProbeUrl), c.pageUp ? page.url() : closedUrl);
        for (int form = 0; form < 2; ++form) {
            const std::string label = std::string(c.name) + (form == 0 ? " (async)" : " (sync)");
            HttpTrade dispatcher(closedUrl);
            auto delegate = std::make_shared<RecordingDelegate>();
            std::shared_ptr<LogoffReqVO> req = c.nilRecord ? nullptr : logoffRequest(QStringLiteral("T01"));
            // This clears the delegate held by the record itself, not the recorder passed to the
            // send, which still has to receive error 2.
            if (req && c.nilDelegate) req->setDelegate(nullptr);
            if (form == 0) {
                dispatcher.sendAsynchronousRequestVO(req, delegate);
            } else {
                sendFromAnotherThread([&] { dispatcher.sendSynchronousRequestVO(req.get(), delegate); });
                // The exchange has ended, but its callback waits for the main queue.
            }
            // The main queue has not been served since the send, so an entry here would mean the
            // callback ran inside the call or on another thread.
            EXPECT_TRUE(delegate->calls.empty()) << label;
            ASSERT_TRUE(pumpUntil([&] { return !delegate->calls.empty(); })) << label;
            // Keeps serving the queue a little longer, so that a second callback for the same send
            // would show up in the count below.
            pumpFor(20);
            ASSERT_EQ(delegate->calls.size(), 1u) << label;
            EXPECT_TRUE(delegate->calls[0].failed) << label;
            EXPECT_TRUE(delegate->calls[0].onMainThread) << label;
            EXPECT_EQ(delegate->calls[0].code, c.code) << label;
            EXPECT_EQ(delegate->errors[0].localizedDescription, QString::fromUtf8(c.text)) << label;
            EXPECT_EQ(delegate->errors[0].domain, HttpTrade::errorDomain()) << label;
        }
    }
}

// Covers the two synchronous forms: the one that reports to a delegate through the main queue, and
// the one that returns the record to the caller.
TEST_F(DispatcherTest, ReplyArrivesThroughEachForm)
{
    server.setDefaultReply(logoffReply("-17"));
    HttpTrade dispatcher(server.url());
    auto req = logoffRequest(QStringLiteral("T01"));

    auto delegate = std::make_shared<RecordingDelegate>();
    sendFromAnotherThread([&] { dispatcher.sendSynchronousRequestVO(req.get(), delegate); });
    EXPECT_EQ(server.requestCount(), 1);   // the exchange ran inside the call
    EXPECT_TRUE(delegate->calls.empty());
    ASSERT_TRUE(pumpUntil([&] { return delegate->calls.size() == 1; }));
    // A negative return code is the server's answer, not a transport failure.
    EXPECT_FALSE(delegate->calls[0].failed);
    EXPECT_EQ(delegate->calls[0].code, -17);
    EXPECT_TRUE(delegate->calls[0].onMainThread);

    // Without a delegate the reply is the return value. The call blocks for the whole exchange, so
    // it runs on a worker and not on the GUI thread.
    auto rep = std::dynamic_pointer_cast<LogoffRepVO>(runOnWorker([&] { return dispatcher.sendSynchronousRequestVO(req.get()); }));
    ASSERT_TRUE(rep && rep->result);
    EXPECT_FALSE(rep->error);
    EXPECT_EQ(rep->result->retCode(), -17);
}

// On failure this form does not return null. It returns a base ResponseVO carrying the error, so a
// caller that casts to its own reply type gets null and must read error from the uncast pointer.
TEST_F(DispatcherTest, ReplyReturningFormAnswersAPlainRecordWithTheError)
{
    FakeHttpServer page;
    FakeReply ok;
    ok.body = "<html>up</html>";
    page.setDefaultReply(ok);
    // The probe page answers while the server address is dead, which selects error 3 instead of
    // the fixture's usual 4.
    Settings::setValue(QString::fromLatin1(SettingKeys::kProbeUrl), page.url());
    HttpTrade dispatcher(closedUrl);
    auto req = logoffRequest(QStringLiteral("T01"));
    std::shared_ptr<ResponseVO> rep = runOnWorker([&] { return dispatcher.sendSynchronousRequestVO(req.get()); });
    ASSERT_TRUE(rep);
    EXPECT_EQ(std::dynamic_pointer_cast<LogoffRepVO>(rep), nullptr);
    ASSERT_TRUE(rep->error);
    EXPECT_EQ(rep->error->code, 3);

    // With no record there is nothing to transfer, so this call is made directly on the GUI
    // thread.
    rep = dispatcher.sendSynchronousRequestVO(nullptr);
    ASSERT_TRUE(rep && rep->error);
    EXPECT_EQ(rep->error->code, 1);
}

// A record whose getResponseVO() gives null has no reply type. That is not an error: the returning
// form gives null, and the delegate form calls didReceiveResponseVO with null. Receivers therefore
// have to test the pointer before using it.
TEST_F(DispatcherTest, RequestWithoutReplyClassGivesNilReply)
{
    class NoReplyReqVO : public LogoffReqVO {
    public:
        std::shared_ptr<ResponseVO> getResponseVO() const override { return nullptr; }
    };
    HttpTrade dispatcher(server.url());
    auto req = std::make_shared<NoReplyReqVO>();
    EXPECT_EQ(dispatcher.sendSynchronousRequestVO(req.get()), nullptr);
    auto delegate = std::make_shared<RecordingDelegate>();
    dispatcher.sendAsynchronousRequestVO(req, delegate);
    ASSERT_TRUE(pumpUntil([&] { return delegate->calls.size() == 1; }));
    EXPECT_FALSE(delegate->calls[0].failed);
    EXPECT_TRUE(delegate->calls[0].nullReply);
}

TEST_F(DispatcherTest, CallbacksFollowTheOrderOfCompletion)
{
    // The slow reply is held until the fast one has been called back: however late the
    // second request leaves, the first completes last.
    struct Gate {
        // Guards open, which the test thread sets and a server handler waits on.
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
        void release()
        {
            {
                // Setting open under the lock keeps a handler from missing the wake-up between
                // testing the flag and going to sleep.
                std::lock_guard<std::mutex> lock(mutex);
                open = true;
            }
            opened.notify_all();
        }
    };
    // Shared with the handler, which holds its own copy, so the gate stays valid for as long as
    // the handler does.
    auto gate = std::make_shared<Gate>();
    // Opens the gate on every way out of the test. A failed ASSERT returns early, and the held
    // handler would otherwise wait for ever. A second release only sets open to true again.
    struct Release {
        std::shared_ptr<Gate> gate;
        ~Release() { gate->release(); }
    } release{gate};
    server.setHandler([gate](const qorv::test::RecordedRequest& r) {
        // "fast" is answered at once with code 2; "slow" gets code 1, but only after the gate
        // opens.
        if (!r.body.contains("<U>slow</U>")) return logoffReply("2");
        std::unique_lock<std::mutex> lock(gate->mutex);
        gate->opened.wait(lock, [&] { return gate->open; });
        return logoffReply("1");
    });
    HttpTrade dispatcher(server.url());
    auto delegate = std::make_shared<RecordingDelegate>();
    dispatcher.sendAsynchronousRequestVO(logoffRequest(QStringLiteral("slow")), delegate);
    dispatcher.sendAsynchronousRequestVO(logoffRequest(QStringLiteral("fast")), delegate);
    // The gate is still shut, so the one callback that can arrive here is the fast one.
    ASSERT_TRUE(pumpUntil([&] { return delegate->calls.size() == 1; }));
    gate->release();
    ASSERT_TRUE(pumpUntil([&] { return delegate->calls.size() == 2; }));
    // Sent as slow, fast and received as 2, 1: callbacks follow the end of the exchange, not the
    // order of sending.
    EXPECT_EQ(delegate->calls[0].code, 2);
    EXPECT_EQ(delegate->calls[1].code, 1);
}

TEST_F(DispatcherTest, DestroyedDelegateGetsNothing)
{
    // The 200 ms delay gives the test time to destroy both delegates before any reply can come
    // back.
    server.setDefaultReply(logoffReply("0", 200));
    HttpTrade dispatcher(server.url());

    // A screen closed while its request runs.
    int deliveredToGone = 0;
    bool destroyed = false;
    auto* screen = new ScreenDelegate;
    screen->destroyed = &destroyed;
    screen->delivered = &deliveredToGone;
    // A raw QObject pointer passes no ownership. The delete below happens while the request is
    // pending, and the dispatcher has to notice it by itself.
    dispatcher.sendAsynchronousRequestVO(logoffRequest(QStringLiteral("T01")), screen);
    delete screen;
    ASSERT_TRUE(destroyed);

    // A shared delegate whose last owner let go, and one still alive for comparison.
    auto gone = std::make_shared<RecordingDelegate>();
    gone->delivered = &deliveredToGone;
    std::weak_ptr<RecordingDelegate> goneWatch = gone;
    dispatcher.sendAsynchronousRequestVO(logoffRequest(QStringLiteral("T02")), gone);
    gone.reset();
    EXPECT_TRUE(goneWatch.expired());   // the dispatcher does not keep it alive

    auto alive = std::make_shared<RecordingDelegate>();
    dispatcher.sendAsynchronousRequestVO(logoffRequest(QStringLiteral("T03")), alive);
    ASSERT_TRUE(pumpUntil([&] { return alive->calls.size() == 1; }));
    // Waits until all three requests have reached the server, then serves the queue for 300 ms.
    // That is longer than the 200 ms reply delay, so a callback to a dead delegate would have had
    // time to run.
    pumpUntil([&] { return server.requestCount() == 3; });
    pumpFor(300);
    EXPECT_EQ(server.requestCount(), 3);
    EXPECT_EQ(deliveredToGone, 0);

    // A live QObject screen is called.
    ScreenDelegate living;
    // The temporary record lives until the end of this full expression, which is long enough
    // because the synchronous send returns only when its exchange is over.
    runOnWorker([&] { return dispatcher.sendSynchronousRequestVO(logoffRequest(QStringLiteral("T04")).get(), &living); });
    ASSERT_TRUE(pumpUntil([&] { return living.calls.size() == 1; }));
}

TEST_F(DispatcherTest, DroppingTheDispatcherDoesNotWaitAndDropsItsCallbacks)
{
    server.setDefaultReply(logoffReply("5"));
    // Every exchange stalls after its headers until the test lets it go.
    auto stalled = std::make_shared<FailExchange>();
    stalled->setUrlPrefix(server.url());
    stalled->setFault(FailExchange::Fault::StallAfterHeaders);
    ScopedExchange scoped(stalled);

    auto delegate = std::make_shared<RecordingDelegate>();
    // Counts the typed form's callbacks. Both forms have to fall silent once the dispatcher is
    // gone, even though delegate and receiver are still alive.
    int typedCalls = 0;
    QObject receiver;
    auto dispatcher = std::make_unique<HttpTrade>(server.url());
    dispatcher->sendAsynchronousRequestVO(logoffRequest(QStringLiteral("T01")), delegate);
    dispatcher->sendAsync<LogoffRepVO>(std::shared_ptr<const RequestVO>(logoffRequest(QStringLiteral("T02"))), &receiver,
                                       [&](TypedReply<LogoffRepVO>) { ++typedCalls; });
    // Dropping the dispatcher before an exchange is on the wire would prove nothing, so the test
    // first waits for one to reach the stall.
    ASSERT_TRUE(stalled->waitUntilFaulting());

    dispatcher.reset();
    // The destructor came back while the exchanges were still held on the wire.
    EXPECT_EQ(stalled->returned(), 0);

    // Once the server answers, the workers end (the retired queue is joined), and the
    // whole replies that came back reach no one.
    stalled->release();
    // Both exchanges must have come back, and the retired queue must be finished, before the last
    // pump. Otherwise a late worker could still post a callback after the check.
    ASSERT_TRUE(stalled->waitUntilReturned(2));
    ASSERT_TRUE(retiredQueues().waitForDone(5000));
    pumpFor(100);
    EXPECT_TRUE(delegate->calls.empty());
    EXPECT_EQ(typedCalls, 0);
}

// The worst order of the hand-off: the background worker runs its block before the GUI
// thread has left the destructor. Whatever the order, the queues' join is the worker's and
// the GUI thread comes back while the exchanges are still held; an idle dispatcher hands
// nothing over.
TEST_F(DispatcherTest, DroppingABusyDispatcherOnTheGuiThreadNeverJoinsItsQueues)
{
    ASSERT_TRUE(MainQueue::isMainThread());
    server.setDefaultReply(logoffReply("5"));
    auto stalled = std::make_shared<FailExchange>();
    stalled->setUrlPrefix(server.url());
    stalled->setFault(FailExchange::Fault::StallAfterHeaders);
    ScopedExchange scoped(stalled);
    test::WorkerFirstRetire workerFirst;

    auto idle = std::make_unique<HttpTrade>(server.url());
    // No request was ever sent, so this dispatcher has nothing to retire and the count of
    // handed-over blocks stays at 0.
    idle.reset();
    EXPECT_EQ(workerFirst.handedOver(), 0);

    auto delegate = std::make_shared<RecordingDelegate>();
    auto dispatcher = std::make_unique<HttpTrade>(server.url());
    dispatcher->sendAsynchronousRequestVO(logoffRequest(QStringLiteral("T01")), delegate);
    // Makes sure the dispatcher really is busy when it is dropped; an idle one would take the path
    // tested just above.
    ASSERT_TRUE(stalled->waitUntilFaulting());

    // The first callable is the drop to be judged, the second lets the held exchange go. The
    // result is true only if the drop came back while the exchange was still held.
    EXPECT_TRUE(workerFirst.returnsWhileHeld([&] { dispatcher.reset(); }, [&] { stalled->release(); }))
        << "the GUI thread waited for the held exchange";
    EXPECT_EQ(workerFirst.handedOver(), 1);
    ASSERT_TRUE(stalled->waitUntilReturned(1));
    // The background blocks have to finish before joining() is read, or a join still in progress
    // would be counted.
    ASSERT_TRUE(workerFirst.waitForBlocks());
    EXPECT_EQ(DispatchQueue::joining(), 0);
    pumpFor(100);
    EXPECT_TRUE(delegate->calls.empty());
}

TEST_F(DispatcherTest, DroppingAnIdleDispatcherLeavesCallbacksAlreadyDeliveredAlone)
{
    server.setDefaultReply(logoffReply("5"));
    auto delegate = std::make_shared<RecordingDelegate>();
    {
        HttpTrade dispatcher(server.url());
        // The first send is pumped through to its callback, so the test holds one delivered
        // callback and, from the send below, one still queued.
        runOnWorker([&] { return dispatcher.sendSynchronousRequestVO(logoffRequest(QStringLiteral("T01")).get(), delegate); });
        ASSERT_TRUE(pumpUntil([&] { return delegate->calls.size() == 1; }));
        // The exchange ended inside the call, but the callback is still queued when the
        // dispatcher goes: it is dropped with it.
        sendFromAnotherThread([&] { dispatcher.sendSynchronousRequestVO(logoffRequest(QStringLiteral("T02")).get(), delegate); });
    }
    // Runs with the dispatcher already gone. Had the queued callback survived, it would fire here
    // and make the count 2.
    pumpFor(100);
    ASSERT_EQ(delegate->calls.size(), 1u);
    EXPECT_EQ(delegate->calls[0].code, 5);
    // Both requests reached the server, so the second callback was dropped and not merely never
    // earned.
    EXPECT_EQ(server.requestCount(), 2);
}

TEST_F(DispatcherTest, SynchronousSendsFromSeveralThreadsDoNotWaitForEachOther)
{
    // The server answers none of the three until all three are in: sends that waited for
    // each other would leave it holding one until its patience ran out.
    std::mutex gate;
    std::condition_variable changed;
    int arrived = 0;
    int mostAtOnce = 0;
    const FakeReply answer = logoffReply("0");
    server.setHandler([&](const qorv::test::RecordedRequest&) {
        std::unique_lock<std::mutex> lock(gate);
        ++arrived;
        mostAtOnce = std::max(mostAtOnce, arrived);
        changed.notify_all();
        // Waiting releases the lock, which lets the other handlers come in and count themselves.
        // The third arrival satisfies the condition and wakes the rest; the 20 second bound keeps
        // the test from hanging.
        changed.wait_for(lock, std::chrono::seconds(20), [&] { return arrived >= 3; });
        return answer;
    });
    HttpTrade dispatcher(server.url());
    // Raised from three threads, hence atomic. A reply that carries an error is not counted.
    std::atomic<int> done{0};
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < 3; ++i) {
        threads.emplace_back(QThread::create([&] {
            auto req = logoffRequest(QStringLiteral("T"));
            auto rep = dispatcher.sendSynchronousRequestVO(req.get());
            if (rep && !rep->error) done.fetch_add(1);
        }));
        threads.back()->start();
    }
    // wait() blocks the GUI thread without serving the main queue. That works only because this
    // form of the send returns its reply directly and needs no callback.
    for (auto& t : threads) t->wait();
    EXPECT_EQ(done.load(), 3);
    std::lock_guard<std::mutex> lock(gate);
    EXPECT_EQ(mostAtOnce, 3) << "the sends went out one after another";
}

// A binary record of one field each way.
class TickBinaryRepVO : public BinaryResponseVO {
public:
    qint64 volume = 0;
    // Reads eight bytes, high byte first: 00 00 00 00 00 00 01 02 gives 1 * 256 + 2 = 258.
    void readData(DataInputStream& in) override { volume = in.readLong(); }
};

class TickBinaryReqVO : public BinaryRequestVO {
public:
    qint16 getProtocolType() const override { return 3; }
    RequestKind requestKind() const override { return RequestKind::Query; }
    // The body sent is the type 3 followed by this value: 00 03 FF FE, since -2 in 16 bits is
    // FFFE.
    void writeData(DataOutputStream& out) const override { out.writeShort(-2); }
    // Makes a new record for each reply, so two replies in flight never write into the same
    // object.
    std::shared_ptr<BinaryResponseVO> getResponseVO() const override { return std::make_shared<TickBinaryRepVO>(); }
};

class BinaryDelegate : public ProtocolGetBinaryReponseVO {
public:
    void didReceiveBinaryResponseVO(const std::shared_ptr<BinaryResponseVO>& responseVO) override
    {
        auto tick = std::dynamic_pointer_cast<TickBinaryRepVO>(responseVO);
        // -1 marks a reply that is null or of another type, so a wrong reply shows in the list
        // instead of being lost.
        volumes.push_back(tick ? tick->volume : -1);
        onGuiThread.push_back(MainQueue::isMainThread());
    }
    void didFailWithError(const QorvError& error) override { errors.push_back(error.code); }
    std::vector<qint64> volumes;
    std::vector<bool> onGuiThread;
    std::vector<qint64> errors;
};

TEST_F(DispatcherTest, BinaryFormsDeliverRepliesAndErrorFour)
{
    FakeReply reply;
    reply.contentType = QStringLiteral("application/octet-stream");
    // type 3 | retCode -1 | "" | volume 258
    reply.body = QByteArray("\x00\x03"
                            "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"
                            "\x00\x00"
                            "\x00\x00\x00\x00\x00\x00\x01\x02",
                            20);
    server.setDefaultReply(reply);
    HttpTrade dispatcher(server.url());
    auto req = std::make_shared<TickBinaryReqVO>();
    auto delegate = std::make_shared<BinaryDelegate>();
    dispatcher.sendAsynchronousBinaryRequestVO(req, delegate);
    sendFromAnotherThread([&] { dispatcher.sendSynchronousBinaryRequestVO(req.get(), delegate); });
    EXPECT_TRUE(delegate->volumes.empty());
    ASSERT_TRUE(pumpUntil([&] { return delegate->volumes.size() == 2; }));
    EXPECT_EQ(delegate->volumes, (std::vector<qint64>{258, 258}));
    // Both replies reach the delegate on the GUI thread, the one sent from another thread included.
    EXPECT_EQ(delegate->onGuiThread, (std::vector<bool>{true, true}));
    // Both sends write the same bytes, so it does not matter which of them arrived last.
    EXPECT_EQ(server.lastRequest().body, QByteArray("\x00\x03\xFF\xFE", 4));

    auto rep = runOnWorker([&] { return dispatcher.sendSynchronousBinaryRequestVO(req.get()); });
    ASSERT_TRUE(rep);
    // A negative return code in the reply's header is still an answer: the record arrives with its
    // code and is not turned into an error.
    EXPECT_EQ(rep->retCode, -1);

    // The fixture's probe is dead too, so this failure is error 4. As in the text form, it comes
    // in a base record that does not cast to the tick type.
    HttpTrade down(closedUrl);
    auto failed = runOnWorker([&] { return down.sendSynchronousBinaryRequestVO(req.get()); });
    ASSERT_TRUE(failed && failed->error);
    EXPECT_EQ(std::dynamic_pointer_cast<TickBinaryRepVO>(failed), nullptr);
    EXPECT_EQ(failed->error->code, 4);
    down.sendAsynchronousBinaryRequestVO(nullptr, delegate);
    ASSERT_TRUE(pumpUntil([&] { return delegate->errors.size() == 1; }));
    EXPECT_EQ(delegate->errors[0], 1);
}

TEST(HttpTradeErrors, TextsAndDetails)
{
    struct Case {
        qint64 code;
        const char* text;
    } cases[] = {
        {1, "请求内容为空"},
        {2, "请求包没有实现获取协议名称协议"},
        {3, "网络繁忙，请您稍后再试"},
        {4, "当前网络不可用，请检查您的网络设置"},
        {0, "未知错误!"},
        {5, "服务器返回的数据过多，超出了客户端可显示的上限"},
        {6, "未知错误!"},
        {-1, "未知错误!"},
    };
    // Codes 1 to 5 have texts of their own; 0, 6 and -1 stand for those outside the table, which
    // share one fallback text.
    for (const auto& c : cases) EXPECT_EQ(HttpTrade::errorTextForCode(c.code), QString::fromUtf8(c.text)) << c.code;

    const QorvError plain = HttpTrade::errorWithCode(3);
    EXPECT_EQ(plain.domain, HttpTrade::errorDomain());
    EXPECT_EQ(plain.code, 3);
    EXPECT_EQ(plain.localizedDescription, QStringLiteral("网络繁忙，请您稍后再试"));

    // The caller's own description is overwritten by the text for code 4, while other keys such as
    // url are kept. So localizedDescription and the userInfo entry cannot disagree.
    const QorvError detailed = HttpTrade::errorWithCode(4, {{QStringLiteral("NSLocalizedDescription"), QStringLiteral("other")},
                                                            {QStringLiteral("url"), QStringLiteral("http://127.0.0.1/")}});
    EXPECT_EQ(detailed.localizedDescription, QStringLiteral("当前网络不可用，请检查您的网络设置"));
    EXPECT_EQ(detailed.userInfo.value(QStringLiteral("NSLocalizedDescription")).toString(), detailed.localizedDescription);
    EXPECT_EQ(detailed.userInfo.value(QStringLiteral("url")).toString(), QStringLiteral("http://127.0.0.1/"));
}

} // namespace
