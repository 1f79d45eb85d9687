/*
 * Exercises the issue-sale feature sender against a scripted server, checking what goes on the
 * wire, which callbacks run, what is logged and what the trader is shown. Each sending test fills
 * a Call, whose requestRole selects an entry of the one service class in profile p, hands it to
 * IssueSale_FeatureSender::send, and pumps events until a callback, an alert or a recorded request
 * appears. The fixture keeps the session memory and a mutex-guarded copy of the log for the tests
 * to share. Replies come either from servlet.script, keyed by protocol, or from a handler that can
 * delay them. Alerts outlive a single send, so the loops over failing cases dismiss them before
 * the next row.
 */
#include "HttpTrade/QorvLog.h"
#include "IssueSaleSessionFixture.h"
#include "IssueSaleTemplate/IssueSaleM3_SubscriptionScreens.h"
#include "IssueSaleTemplate/IssueSale_FeatureSender.h"
#include "IssueSaleTemplate/Records/IssueSaleSubscribeRecords.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/Bundle.h"

#include <QMutexLocker>
#include <QThread>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// The invented module's one service class: a sender of each kind.
IssueSaleServiceClass omegaFeatureClass()
{
    using K = IssueSaleSender::Kind;
    // The second string of each entry is the role a Call is matched by, and the list after it
    // names the record fields that take the call's arguments: {"P88"} for senderMax ends up in
    // planID and is sent as IPI. In the log format the first placeholder takes the class name and
    // the second the error text, so a refused list reads "OmegaSale_FeatureHttpTrade  1.列表occur
    // error=额度不足". The tests match that text literally, including the two spaces in the first
    // format. The name "Omega_requery" on senderApply is the notification observed by the
    // lost-application test.
    return {QStringLiteral("OmegaSale_FeatureHttpTrade"),
            QStringLiteral("Omega/Thread/OmegaSale_FeatureHttpTrade"),
            {
                {QStringLiteral("senderList"), QStringLiteral("IssueCommodityRequestVO"), {},
                 QStringLiteral("%@  1.列表occur error=%@")},
                {QStringLiteral("senderMax"), QStringLiteral("IssueCommodityDetailRequestVO"), {QStringLiteral("planID")},
                 QStringLiteral("%@ 2.最大occur error=%@")},
                {QStringLiteral("senderApply"), QStringLiteral("IssueOrderRequestVO"), {},
                 QStringLiteral("%@ 3.申购occur error=%@"), K::PassThrough, QStringLiteral("Omega_requery")},
                {QStringLiteral("senderApplications"), QStringLiteral("IssueOrderQueryRequestVO"), {},
                 QStringLiteral("%@ 4.记录occur error=%@"), K::BuildIgnoring},
                {QStringLiteral("senderRatioDeals"), QStringLiteral("IssueRadtotradeQueryRequestVO"), {},
                 QStringLiteral("%@ 5.成交occur error=%@"), K::BuildIgnoring},
            }};
}

// Gives each test its own profile, a session filled for "t1" and a captured log. The log sink
// holds a pointer to the fixture, so it has to be installed after the members exist and removed
// before they are destroyed.
class FeatureSenderTest : public IssueSaleSessionTest {
protected:
    void SetUp() override
    {
        // The base session has to be up first, because the steps below build on it.
        IssueSaleSessionTest::SetUp();
        p.serviceClasses = {omegaFeatureClass()};
        QorvLog::setConsoleSink([this](const QByteArray& bytes) {
            // The lock keeps this append apart from the copy made in logged() and the clear
            // between rows, whichever thread the logger calls from.
            QMutexLocker lock(&logMutex);
            log += QString::fromUtf8(bytes);
        });
        memory = IssueSale_MemoryData::forProfile(p);
        // This session is where the expected U of "t1" comes from in requests that a sender builds
        // itself.
        memory->refill(sessionOf(QStringLiteral("t1")));
    }
    void TearDown() override
    {
        // Flushing first delivers pending lines while the sink is still in place; removing the
        // sink then ends the logger's use of this fixture's log and mutex.
        QorvLog::flush();
        QorvLog::setConsoleSink(nullptr);
        AlertController::dismissPresentedAlerts();
        // The test's share of the session memory is released before the base class takes its own
        // state down.
        memory.reset();
        IssueSaleSessionTest::TearDown();
    }
    // Returns a copy of everything logged so far. The flush comes before the lock because the sink
    // takes the same non-recursive mutex: flushing with it held could deadlock. For the same
    // reason a caller must not hold logMutex.
    QString logged()
    {
        QorvLog::flush();
        QMutexLocker lock(&logMutex);
        return log;
    }

    // Passed to every send. A test that needs other sender hooks changes this copy before its
    // first send, so the change stays within that test.
    IssueSaleProfile p = omegaProfile();
    std::shared_ptr<IssueSale_MemoryData> memory;
    // Guards log, which the sink writes and the tests read and clear.
    QMutex logMutex;
    QString log;
};

} // namespace

// What each kind of sender puts on the wire: a builder the session and its arguments, a
// pass-through the caller's record exactly as filled, and the senders that take an
// argument they have no field for the same request whatever is passed.
TEST_F(FeatureSenderTest, EachKindOfSenderSendsItsRequest)
{
    struct Case {
        const char* name;
        QString role;
        QStringList arguments;
        // Left empty when the case passes no record of its own; the loop then leaves call.request
        // unset.
        std::function<std::shared_ptr<RequestVO>()> request;
        const char* protocol;
        QList<QPair<const char*, const char*>> elements;   // element, text (nullptr: absent)
    } cases[] = {
        {"no argument", QStringLiteral("IssueCommodityRequestVO"), {}, {}, "issue_commodity_query",
         {{"U", "t1"}, {"SI", "5001"}}},
        {"an argument into its field", QStringLiteral("IssueCommodityDetailRequestVO"), {QStringLiteral("P88")}, {},
         "issue_purchase_maxqty_query", {{"U", "t1"}, {"IPI", "P88"}, {"SI", "5001"}}},
        {"a nil argument leaves the field unset (sent empty)", QStringLiteral("IssueCommodityDetailRequestVO"),
         {QString()}, {}, "issue_purchase_maxqty_query", {{"IPI", ""}}},
        {"the caller's record unchanged, empty session included", QStringLiteral("IssueOrderRequestVO"), {},
         [] {
             // The record names another user and has no session field set. Expecting U "someone"
             // and an empty SI shows that a pass-through sender fills in nothing from the session,
             // which would have given "t1" and "5001".
             auto r = std::make_shared<IssueSale_IssueOrderRequestVO>();
             r->userID = QStringLiteral("someone");
             r->planID = QStringLiteral("P1");
             // The leading zero shows that the quantity travels as text: converted to a number and
             // back, "010" would arrive as "10".
             r->quantityID = QStringLiteral("010");
             return r;
         },
         "issue_apply", {{"U", "someone"}, {"IPI", "P1"}, {"AQ", "010"}, {"SI", ""}}},
        {"an ignored number", QStringLiteral("IssueOrderQueryRequestVO"), {QStringLiteral("77")}, {},
         "issue_apply_query", {{"U", "t1"}, {"SI", "5001"}}},
        {"an ignored record: its own is built", QStringLiteral("IssueRadtotradeQueryRequestVO"), {},
         [] {
             // The user "other" is a marker. The request is expected to carry U "t1", so the
             // record passed in was dropped and a new one built from the session.
             auto r = std::make_shared<IssueSale_IssueRadtotradeQueryRequestVO>();
             r->userID = QStringLiteral("other");
             return r;
         },
         "issue_radiotrade_query", {{"U", "t1"}, {"SI", "5001"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString protocol = QLatin1String(c.protocol);
        servlet.script(protocol, {omegaResult(c.protocol, 0)});
        // Two cases use issue_purchase_maxqty_query, so the count is compared with its value just
        // before the send instead of with 1.
        const int before = servlet.count(protocol);
        bool answered = false;
        IssueSale_FeatureSender::Call call;
        call.requestRole = c.role;
        call.arguments = c.arguments;
        // Calling an empty std::function throws, so cases without a record skip this.
        if (c.request) call.request = c.request();
        ASSERT_TRUE(IssueSale_FeatureSender::send(p, call, [&](const auto&) { answered = true; }));
        // The callback writes to a local of this iteration, so the loop waits for it before going
        // on to the next case.
        ASSERT_TRUE(pumpUntil([&] { return answered; }, 10000));
        ASSERT_EQ(servlet.count(protocol), before + 1);
        for (const auto& [element, text] : c.elements)
            EXPECT_EQ(servlet.element(protocol, QLatin1String(element)), QString::fromUtf8(text)) << element;
        EXPECT_EQ(servlet.sent().last().first, QLatin1String(kOmegaSubscribePath)) << "the door's transport";
    }
    // A role no service class has sends nothing.
    IssueSale_FeatureSender::Call unknown;
    // The false return is how a caller learns that no sender matched the role; the known roles
    // above must return true.
    unknown.requestRole = QStringLiteral("NoSuchRequestVO");
    EXPECT_FALSE(IssueSale_FeatureSender::send(p, unknown, [](const auto&) {}));
}

// The three outcomes and what the trader and the log see of each, in the order they come.
TEST_F(FeatureSenderTest, OutcomesReachTheirBlockLogAndErrorTool)
{
    struct Case {
        const char* name;
        QByteArray reply;
        bool withFailureBlock;
        bool success;
        QString line;          // what the error line carries after the class name; empty: no line
        // The word "transport" here and in line is a marker, not a literal text: the check below
        // then accepts one of the transport error texts.
        QString alert;         // the alert's message; empty: none
        bool toHost;           // the re-logon road
        bool alertBeforeBlock; // whether the failure block finds the alert already there
        bool lineBeforeBlock;  // and the error line
    } cases[] = {
        {"success", omegaResult("issue_commodity_query", 0), true, true, {}, {}, false, false, false},
        {"a positive code is success too", omegaResult("issue_commodity_query", 3), true, true, {}, {}, false, false, false},
        {"refusal", omegaResult("issue_commodity_query", -1, QStringLiteral("额度不足")), true, false,
         QStringLiteral("额度不足"), QStringLiteral("额度不足"), false, true, true},
        {"refusal without failure block", omegaResult("issue_commodity_query", -7, QStringLiteral("不可申购")), false,
         false, QStringLiteral("不可申购"), QStringLiteral("不可申购"), false, true, true},
        {"re-logon code", omegaResult("issue_commodity_query", -9001, QStringLiteral("请重新登录")), true, false,
         QStringLiteral("请重新登录"), {}, true, false, true},
        {"transport failure", QByteArray(), true, false, QStringLiteral("transport"), QStringLiteral("transport"), false,
         false, false},
        {"a reply without RESULT cannot be read", omegaReply("issue_commodity_query", QStringLiteral("<X>1</X>")), true,
         false, QStringLiteral("transport"), QStringLiteral("transport"), false, false, false},
    };
    QStringList transportTexts;
    // Collects the texts for codes 1 to 4. A transport row passes with whichever of them is shown,
    // so it does not depend on how exactly the exchange failed.
    for (qint64 code = 1; code <= 4; ++code) transportTexts.append(HttpTrade::errorTextForCode(code));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Latch state left by an earlier row must not decide whether this row's re-logon message
        // reaches the host.
        memory->reLogonLatch().reset();
        {
            // The log is emptied so that contains() cannot find an earlier row's line. The inner
            // scope frees the mutex before the send, since logged() locks it again.
            QMutexLocker lock(&logMutex);
            log.clear();
        }
        servlet.script(QStringLiteral("issue_commodity_query"), {c.reply});
        int successes = 0, failures = 0;
        bool blockSawAlert = false, blockSawLine = false;
        // The facade's list grows over the rows, so this row looks only at what comes after this
        // position.
        const qsizetype hostBefore = facade.received().size();
        IssueSale_FeatureSender::Call call;
        call.requestRole = QStringLiteral("IssueCommodityRequestVO");
        IssueSale_FeatureSender::Failure failure;
        // Without this the failure callback stays empty, and the -7 row shows that the log line
        // and the alert do not depend on having one.
        if (c.withFailureBlock)
            failure = [&] {
                ++failures;
                // Both flags are taken while the block runs, which is what fixes the order of
                // events; read after the wait they would be true for either order. logged()
                // flushes first, so a line written just before the block is counted. The class
                // name is enough to look for because the log was emptied for this row.
                blockSawAlert = AlertController::topAlert() != nullptr;
                blockSawLine = logged().contains(QStringLiteral("OmegaSale_FeatureHttpTrade"));
            };
        IssueSale_FeatureSender::send(p, call, [&](const auto& reply) {
            ++successes;
            EXPECT_TRUE(reply);
        }, failure);
        if (c.success) {
            ASSERT_TRUE(pumpUntil([&] { return successes == 1; }, 10000));
            // The success callback has already run; settling gives a stray failure block, line or
            // alert time to appear before its absence is checked.
            settle();
            EXPECT_EQ(failures, 0);
            EXPECT_FALSE(logged().contains(QStringLiteral("occur error"))) << "nothing logged on success";
            EXPECT_EQ(AlertController::topAlert(), nullptr);
            // A success row has just been shown to leave no alert, so it skips the clean-up at the
            // end of the loop.
            continue;
        }
        // Each expected effect is waited for by itself because their order differs: a refusal
        // shows its alert before the block, a transport failure after it. Stopping at the first
        // effect could check the others too early.
        if (c.withFailureBlock) { ASSERT_TRUE(pumpUntil([&] { return failures == 1; }, 10000)); }
        if (!c.alert.isEmpty()) { ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }, 10000)); }
        if (c.toHost) { ASSERT_TRUE(pumpUntil([&] { return facade.received().size() == hostBefore + 1; }, 10000)); }
        settle();
        EXPECT_EQ(successes, 0);
        const QString text = logged();
        EXPECT_TRUE(text.contains(QStringLiteral("OmegaSale_FeatureHttpTrade  1.列表occur error="))) << qPrintable(text);
        // The exact text is not known beforehand, so the alert's own message is taken and looked
        // for in the log: trader and log must get the same wording.
        if (c.alert == QLatin1String("transport")) {
            ASSERT_TRUE(AlertController::topAlert());
            const QString shown = AlertController::topAlert()->message();
            EXPECT_TRUE(transportTexts.contains(shown)) << qPrintable(shown);
            EXPECT_TRUE(text.contains(QStringLiteral("occur error=") + shown));
        } else if (!c.alert.isEmpty()) {
            ASSERT_TRUE(AlertController::topAlert());
            EXPECT_EQ(AlertController::topAlert()->message(), c.alert);
            EXPECT_TRUE(text.contains(QStringLiteral("occur error=") + c.line));
        } else {
            EXPECT_EQ(AlertController::topAlert(), nullptr);
        }
        if (c.toHost) {
            // Comparing the whole tail with a one-element list checks both the text and that it
            // was handed over only once.
            EXPECT_EQ(facade.received().mid(hostBefore), QStringList{c.line}) << "handed to trade management once";
        }
        if (c.withFailureBlock) {
            // For code -1 the block finds both the alert and the line. For -9001 it finds the line
            // but no alert, as the host takes over. For a transport failure it finds neither, and
            // both follow later.
            EXPECT_EQ(blockSawAlert, c.alertBeforeBlock) << "refusal: alert first; transport: block first";
            EXPECT_EQ(blockSawLine, c.lineBeforeBlock);
        }
        // An alert left standing would satisfy the next row's wait at once and be read as that
        // row's outcome.
        AlertController::dismissPresentedAlerts();
        settle();
        // The next row sends with a newly filled session, whatever this failure did to the old
        // one.
        memory = IssueSale_MemoryData::forProfile(p);
        memory->refill(sessionOf(QStringLiteral("t1")));
    }
}

// The blocks run on the GUI thread after the sender returned; two calls answer in the
// order their exchanges end; a screen closed before its reply gets no block, while the
// line and the alert still come.
TEST_F(FeatureSenderTest, BlocksComeLaterOnTheGuiThreadInTheOrderExchangesEnd)
{
    // The deal list answers late; the application list at once.
    servlet.server.setHandler([](const RecordedRequest& request) {
        FakeReply reply;
        // The reply depends on the request's body, so the two exchanges overlap: the deal list is
        // held for 400 ms while the application list is answered at once.
        const bool slow = request.body.contains("issue_radiotrade_query");
        reply.delayMs = slow ? 400 : 0;
        reply.body = slow ? omegaResult("issue_radiotrade_query", 0) : omegaResult("issue_apply_query", 0);
        return reply;
    });
    QStringList order;
    bool returned = false;
    const auto sendRole = [&](const QString& role, const QString& name) {
        IssueSale_FeatureSender::Call call;
        call.requestRole = role;
        // The name is captured by value because the parameter is gone by the time the block runs.
        // What is captured by reference lives in the test body, which waits for both blocks.
        IssueSale_FeatureSender::send(p, call, [&, name](const auto&) {
            EXPECT_TRUE(returned) << "not before the sender returned";
            EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
            order.append(name);
        });
    };
    // The slow request goes first on purpose: "fast" before "slow" can then only come from the
    // order in which the replies arrive, not from the order of sending.
    sendRole(QStringLiteral("IssueRadtotradeQueryRequestVO"), QStringLiteral("slow"));
    sendRole(QStringLiteral("IssueOrderQueryRequestVO"), QStringLiteral("fast"));
    // Set only after both sends, so a block run from inside send would find it still false.
    returned = true;
    ASSERT_TRUE(pumpUntil([&] { return order.size() == 2; }, 10000));
    EXPECT_EQ(order, (QStringList{QStringLiteral("fast"), QStringLiteral("slow")}));

    // A screen that goes before its refusal comes back.
    servlet.server.setHandler([](const RecordedRequest&) {
        FakeReply reply;
        // The delay leaves time to delete the screen while the request is still out.
        reply.delayMs = 200;
        reply.body = omegaResult("issue_apply_query", -1, QStringLiteral("已撤销"));
        return reply;
    });
    auto* screen = new QObject;
    int blocks = 0;
    IssueSale_FeatureSender::Call call;
    call.requestRole = QStringLiteral("IssueOrderQueryRequestVO");
    call.screen = screen;
    // Success, failure and settled all raise the same counter, so a single check for zero covers
    // the three of them.
    call.settled = [&] { ++blocks; };
    IssueSale_FeatureSender::send(p, call, [&](const auto&) { ++blocks; }, [&] { ++blocks; });
    delete screen;
    // With the screen gone no callback can signal the end, so the alert serves as the sign that
    // the refusal was handled.
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }, 10000));
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("已撤销"));
    EXPECT_TRUE(logged().contains(QStringLiteral("4.记录occur error=已撤销")));
    settle();
    EXPECT_EQ(blocks, 0);
}

// The twins' hooks: failure blocks that never run, a fixed text for one code, a success
// rule of the module's own, and a transport failure of an application that had gone out.
TEST_F(FeatureSenderTest, HooksOfTheTwins)
{
    p.senderHooks.runsFailureBlocks = false;
    p.senderHooks.fixedMessageCode = -5;
    p.senderHooks.fixedMessageKey = QStringLiteral("fixedRefusal");
    // This rule replaces the default one, under which a positive code such as 3 is a success. Code
    // 2 therefore becomes a refusal here and shows the server's text.
    p.senderHooks.isSuccess = [](const QString&, qint64 code) { return code == 0; };
    struct Case {
        const char* name;
        qint64 code;
        QString message;
        bool success;
        QString alert;
    } cases[] = {
        {"the fixed text for its code", -5, QStringLiteral("服务器原文"), false, QStringLiteral("fixedRefusal")},
        {"the server's text for another", -6, QStringLiteral("服务器原文"), false, QStringLiteral("服务器原文")},
        {"a positive code refused by the module's rule", 2, QStringLiteral("提示"), false, QStringLiteral("提示")},
        {"zero", 0, QString(), true, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        servlet.script(QStringLiteral("issue_commodity_query"), {omegaResult("issue_commodity_query", c.code, c.message)});
        int successes = 0, failures = 0, settled = 0;
        IssueSale_FeatureSender::Call call;
        call.requestRole = QStringLiteral("IssueCommodityRequestVO");
        // Runs after a success and after a refusal alike, which makes it the one callback to wait
        // for when failure blocks are switched off.
        call.settled = [&] { ++settled; };
        IssueSale_FeatureSender::send(p, call, [&](const auto&) { ++successes; }, [&] { ++failures; });
        ASSERT_TRUE(pumpUntil([&] { return settled == 1; }, 10000));
        settle();
        EXPECT_EQ(successes, c.success ? 1 : 0);
        EXPECT_EQ(failures, 0) << "the module runs no failure block";
        if (c.alert.isEmpty()) {
            EXPECT_EQ(AlertController::topAlert(), nullptr);
        } else {
            ASSERT_TRUE(AlertController::topAlert());
            EXPECT_EQ(AlertController::topAlert()->message(), c.alert);
        }
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

// The M3 generation's hooks: a line names the screen that sent when the call says so, and
// the subscription and placement protocols are answered by 0 alone while the module's other
// senders keep their rule.
TEST_F(FeatureSenderTest, TheM3GenerationsLineAndSuccessRule)
{
    const auto rule = issueSaleM3SubscriptionSuccess();
    // The optional argument is the rule for protocols outside the subscription and placement set.
    // Code 1 for issue_commodity_query passes the default and fails under this one, while
    // issue_order with 1 is refused by both.
    const auto zeroOnlyElsewhere = issueSaleM3SubscriptionSuccess([](const QString&, qint64 code) { return code == 0; });
    struct Case {
        const char* protocol;
        qint64 code;
        bool answered, answeredUnderZeroOnly;
    } cases[] = {
        {"issue_order", 0, true, true},           {"issue_order", 1, false, false},
        {"reissue_commodity_sure", 2, false, false}, {"h_reissue_commodity", -1, false, false},
        {"issue_commodity_query", 1, true, false}, {"issue_commodity_query", -1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.protocol) + " " + std::to_string(c.code));
        EXPECT_EQ(rule(QLatin1String(c.protocol), c.code), c.answered);
        EXPECT_EQ(zeroOnlyElsewhere(QLatin1String(c.protocol), c.code), c.answeredUnderZeroOnly);
    }

    servlet.script(QStringLiteral("issue_commodity_query"), {omegaResult("issue_commodity_query", -9, QStringLiteral("拒绝"))});
    int settled = 0;
    IssueSale_FeatureSender::Call call;
    call.requestRole = QStringLiteral("IssueCommodityRequestVO");
    // Takes the class name's place in the log line. The format still comes from senderList, so the
    // rest of the line stays the same.
    call.logClass = QStringLiteral("Omega_IssueOrderVC");
    call.settled = [&] { ++settled; };
    IssueSale_FeatureSender::send(p, call, [](const auto&) {});
    ASSERT_TRUE(pumpUntil([&] { return settled == 1; }, 10000));
    settle();
    EXPECT_TRUE(logged().contains(QStringLiteral("Omega_IssueOrderVC  1.列表occur error=拒绝"))) << logged().toStdString();
    // The screen's name must replace the service class, not be logged in a second line beside it.
    EXPECT_FALSE(logged().contains(QStringLiteral("OmegaSale_FeatureHttpTrade  1.列表")));
}

// An application whose request went out whole but whose reply was lost may have been
// taken: the trader is told the outcome is unknown (not invited to send again) and the
// list showing it queries again.
TEST_F(FeatureSenderTest, AnApplicationLostAfterSendingReportsAnUnknownOutcome)
{
    // An empty reply breaks the exchange after the server has received the request. For a query
    // the same reply gives an ordinary transport text; an application needs the different answer
    // checked below.
    servlet.script(QStringLiteral("issue_apply"), {QByteArray()});
    int requeries = 0;
    // The name has to match the one given to senderApply in omegaFeatureClass, or the count stays
    // at zero.
    ModuleNotifications::observe(p.module, QStringLiteral("Omega_requery"), window.get(),
                                 [&](const Notification&) { ++requeries; });
    int failures = 0;
    IssueSale_FeatureSender::Call call;
    call.requestRole = QStringLiteral("IssueOrderRequestVO");
    call.request = std::make_shared<IssueSale_IssueOrderRequestVO>();
    IssueSale_FeatureSender::send(p, call, [](const auto&) {}, [&] { ++failures; });
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }, 10000));
    settle();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(requeries, 1);
    // The expected text is produced from an error marked as having had its request sent, so the
    // test follows the bundle's wording and still fails if the sender leaves that mark out.
    EXPECT_EQ(AlertController::topAlert()->message(),
              InFlightLock::failureText(HttpTrade::errorWithCode(HttpTrade::ErrorServerBusy, {{HttpTrade::kRequestSentKey, true}}),
                                        p.module.bundle()));
}

// An application goes on the transport's action road, a query on its own: neither is a
// request on the wrong road. The application's success is told once its screen has gone,
// and reaches the trader even when the session's transport was let go while it was out.
TEST_F(FeatureSenderTest, AnApplicationGoesOnTheActionRoadAndIsToldAfterItsScreen)
{
    QStringList mistakes;
    // The handler writes to a local list, so it is taken off again below before the list is
    // checked.
    HttpTrade::setRoadMistakeHandler([&mistakes](const QString& message) { mistakes.append(message); });
    servlet.server.setHandler([](const RecordedRequest& request) {
        FakeReply reply;
        // This is a substring test, so it would match "issue_apply_query" as well; the only other
        // request sent here is the commodity query.
        const bool apply = request.body.contains("issue_apply");
        reply.delayMs = apply ? 300 : 0;
        reply.body = apply ? omegaResult("issue_apply", 0) : omegaResult("issue_commodity_query", 0);
        return reply;
    });
    bool listed = false;
    IssueSale_FeatureSender::Call query;
    query.requestRole = QStringLiteral("IssueCommodityRequestVO");
    IssueSale_FeatureSender::send(p, query, [&](const auto&) { listed = true; });

    auto* screen = new QObject;
    int blocks = 0;
    IssueSale_FeatureSender::Call call;
    call.requestRole = QStringLiteral("IssueOrderRequestVO");
    call.request = std::make_shared<IssueSale_IssueOrderRequestVO>();
    call.screen = screen;
    // Turns the response into the text the trader sees. Unlike the success block, it is expected
    // to take effect although the call's screen has been deleted.
    call.told = [](const ResponseVO&) { return IssueSale_FeatureSender::Call::Told{QStringLiteral("申购已提交"), {}}; };
    IssueSale_FeatureSender::send(p, call, [&](const auto&) { ++blocks; });
    // The screen may go only once the server has recorded the application; deleted earlier, it
    // could be gone before the request was out, which is a different case from the one tested.
    ASSERT_TRUE(pumpUntil([&] {
        const auto sent = servlet.server.requests();
        return std::any_of(sent.cbegin(), sent.cend(), [](const RecordedRequest& r) { return r.body.contains("issue_apply"); });
    }, 10000));
    delete screen;
    // The session goes on with another transport while the application is out.
    memory->refill(sessionOf(QStringLiteral("t1")));
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }, 10000));
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("申购已提交"));
    // The query was answered without delay and the application after 300 ms, so the list is
    // expected to have arrived by the time the alert shows.
    EXPECT_TRUE(listed);
    EXPECT_EQ(blocks, 0) << "the screen's block went with it";
    HttpTrade::setRoadMistakeHandler({});
    EXPECT_TRUE(mistakes.isEmpty()) << mistakes.join(u'\n').toStdString();
}
