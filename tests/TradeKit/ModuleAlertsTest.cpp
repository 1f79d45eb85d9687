#include "FrameworkInterface/SessionNotifications.h"
#include "FrameworkInterface/TraderLogon.h"
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/Record.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/HeartbeatRecords.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/LostAnswer.h"
#include "TradeKit/QuickPanelBase.h"
#include "TradeKit/SessionStore.h"
#include "platform/Clock.h"
#include "platform/DispatchQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/ResetHooks.h"
#include "platform/SendOrigin.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "support/ConsoleCapture.h"
#include "support/FakeHttpServer.h"
#include "support/UiTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStringEncoder>
#include <QThread>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace qorv {

// An order of the kit's alert tests: an action, answered as the heartbeat's time query is.
class KitAlertOrderReqVO : public RequestVO {
    QORV_RECORD(KitAlertOrderReqVO, RequestVO)
    QORV_ACTION("kit_alert_order", Heartbeat_SysTimeQueryResponseVO)
};
QORV_FIELDS(KitAlertOrderReqVO)

} // namespace qorv

using namespace qorv;

namespace {

class ModuleAlertsTest : public test::QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        window = std::make_unique<MainWindow>();
        window->setRootViewController(new ViewController);
        window->show();
        test::settle();
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window.reset();
        test::settle();
        QorvTest::TearDown();
    }
    static std::function<AlertController*()> alertSaying(const QString& message, std::atomic<int>* made = nullptr)
    {
        return [message, made] {
            if (made) ++*made;
            auto* alert = new AlertController(QStringLiteral("提示"), message);
            alert->addAction(QStringLiteral("确定"), AlertAction::Style::Cancel);
            return alert;
        };
    }
    static QStringList messagesShown()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out.append(a->message());
        return out;
    }
    std::unique_ptr<MainWindow> window;
};

} // namespace

// The trader taps 下单 on the sell tab with empty fields while a buy and a sell the centre
// will both refuse alike are out: the refusals come while the form check is on screen.
TEST_F(ModuleAlertsTest, EveryOutcomeIsToldInTurnAndACheckTappedAgainIsNotStacked)
{
    const QString module = QStringLiteral("AlphaM6_");
    const QString check = QStringLiteral("请输入委托数量");
    const QString refusal = QStringLiteral("可用资金不足");
    const AlertCause formCheck = AlertCause::repeating(QStringLiteral("form check"));
    ModuleAlerts::present(module, formCheck, alertSaying(check));
    test::settle();
    ModuleAlerts::present(module, AlertCause::outcome(), alertSaying(refusal));
    // The check tapped once more while it shows; the second order refused with one text.
    ModuleAlerts::present(module, formCheck, alertSaying(check));
    ModuleAlerts::present(module, AlertCause::outcome(), alertSaying(refusal));
    test::settle();
    EXPECT_EQ(messagesShown(), QStringList{check});
    ASSERT_EQ(ModuleAlerts::waiting(module).size(), 2);
    EXPECT_EQ(ModuleAlerts::waiting(module).at(0)->message(), refusal);
    EXPECT_EQ(ModuleAlerts::waiting(module).at(1)->message(), refusal);

    // Another module is not held back by this one, nor does it hold this one.
    ModuleAlerts::present(QStringLiteral("BetaM3_"), AlertCause::outcome(), alertSaying(QStringLiteral("other module")));
    test::settle();
    EXPECT_EQ(messagesShown(), (QStringList{check, QStringLiteral("other module")}));
    ASSERT_TRUE(ModuleAlerts::showing(QStringLiteral("BetaM3_"))->pressAction(0));
    test::settle();
    EXPECT_EQ(messagesShown(), QStringList{check});

    // The trader closes the check: the first refusal shows, then the second.
    ASSERT_TRUE(ModuleAlerts::showing(module)->pressAction(0));
    ASSERT_TRUE(test::pumpUntil([&] { return messagesShown() == QStringList{refusal}; }));
    test::settle();
    EXPECT_EQ(ModuleAlerts::waiting(module).size(), 1);
    // The check may come again while a refusal shows: it waits behind the second refusal.
    ModuleAlerts::present(module, formCheck, alertSaying(check));
    test::settle();
    ASSERT_TRUE(ModuleAlerts::showing(module)->pressAction(0));
    ASSERT_TRUE(test::pumpUntil([&] { return ModuleAlerts::waiting(module).size() == 1; }));
    EXPECT_EQ(messagesShown(), QStringList{refusal}) << "the second refusal, told in its turn";
    ASSERT_TRUE(ModuleAlerts::showing(module)->pressAction(0));
    ASSERT_TRUE(test::pumpUntil([&] { return messagesShown() == QStringList{check}; }));
    ASSERT_TRUE(ModuleAlerts::showing(module)->pressAction(0));
    test::settle();
    test::pumpFor(20);
    EXPECT_TRUE(messagesShown().isEmpty());
    EXPECT_FALSE(ModuleAlerts::isShowing(module));
}

// A source repeats only itself: a poller's failure and a request's lost answer of the same
// text are two things to tell, and two pollers of one module are two sources.
TEST_F(ModuleAlertsTest, ARepeatIsOneAlertOnlyForItsOwnSource)
{
    const QString module = QStringLiteral("AlphaM6_");
    const QString lost = QStringLiteral("当前网络不可用");
    struct Case {
        const char* what;
        AlertCause first;
        AlertCause second;
        int told;
    };
    const Case cases[] = {
        {"the same poller twice", AlertCause::repeating(QStringLiteral("poller")),
         AlertCause::repeating(QStringLiteral("poller")), 1},
        {"two pollers", AlertCause::repeating(QStringLiteral("quotation poller")),
         AlertCause::repeating(QStringLiteral("time poller")), 2},
        {"a poller, then an order's lost answer", AlertCause::repeating(QStringLiteral("poller")),
         AlertCause::outcome(), 2},
        {"two orders' lost answers", AlertCause::outcome(), AlertCause::outcome(), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModuleAlerts::present(module, c.first, alertSaying(lost));
        ModuleAlerts::present(module, c.second, alertSaying(lost));
        test::settle();
        int told = 0;
        while (ModuleAlerts::isShowing(module)) {
            ++told;
            ASSERT_TRUE(ModuleAlerts::showing(module)->pressAction(0));
            test::settle();
            test::pumpFor(20);
        }
        EXPECT_EQ(told, c.told);
        EXPECT_TRUE(ModuleAlerts::waiting(module).isEmpty());
    }
}

TEST_F(ModuleAlertsTest, PollersFailingTogetherStackNoAlerts)
{
    std::atomic<int> made{0};
    std::vector<std::thread> pollers;
    for (int i = 0; i < 6; ++i)
        pollers.emplace_back([&made] {
            ModuleAlerts::present(QStringLiteral("AlphaM6_"), AlertCause::repeating(QStringLiteral("poller")),
                                  alertSaying(QStringLiteral("当前网络不可用"), &made));
        });
    for (auto& t : pollers) t.join();
    test::settle();
    EXPECT_EQ(AlertController::presentedAlerts().size(), 1);
    EXPECT_EQ(made.load(), 6) << "each built on the GUI thread, the repeats let go";
    EXPECT_TRUE(ModuleAlerts::waiting(QStringLiteral("AlphaM6_")).isEmpty()) << "nothing queued behind it either";
    EXPECT_EQ(AlertController::presentedAlerts().first()->thread(), QThread::currentThread());
    ASSERT_TRUE(AlertController::presentedAlerts().first()->pressAction(0));
    test::settle();
    test::pumpFor(20);
    EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());
}

namespace {
const ModuleProfile kAlertModule{QStringLiteral("AlphaM6_"), QStringLiteral("4"), QStringLiteral("Alpha_"),
                                 QStringLiteral("YR_TimebargainM6Bundle"), QStringLiteral("AlphaM6"),
                                 QStringLiteral("AlphaM6"), {}};
} // namespace

// A refusal waits behind a form check; before its turn the session it belongs to ends. It
// must not rise over the logon screens after the check is closed.
TEST_F(ModuleAlertsTest, AWaitingAlertGoesWithItsSession)
{
    const StoreKey<QStringList> kRows("rows");
    const struct {
        const char* name;
        std::function<void()> meanwhile;
        bool shown;
        bool checkStays = true;
    } rows[] = {
        {"the module's store disposed (a re-logon code)", [] { SessionStore::disposeProfile(kAlertModule); }, false},
        {"a new logon made the store anew", [] {
             SessionStore::disposeProfile(kAlertModule);
             SessionStore::forProfile(kAlertModule);
         }, false},
        // The check has nothing left to say once the trader is asked to log on again: it
        // would stand over the password screen and take its first tap.
        {"trade management raises its logon-again alert",
         [] { NotificationCenter::defaultCenter().post(kLogonAgainAlertNotification); }, false, false},
        {"another trader became current",
         [] {
             TraderLogon::setCurrent(
                 {QStringLiteral("M1+demo002"), QStringLiteral("demo002"), QStringLiteral("7"), QStringLiteral("M1")});
         },
         false},
        // Pollers publish tables all the time: the session goes on.
        {"a table published", [&] { SessionStore::forProfile(kAlertModule)->publish(kRows, {QStringLiteral("x")}); }, true},
    };
    const QString module = kAlertModule.moduleKey();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SessionStore::forProfile(kAlertModule);
        ModuleAlerts::present(module, AlertCause::repeating(QStringLiteral("form check")), alertSaying(QStringLiteral("check")));
        ModuleAlerts::present(module, AlertCause::outcome(), alertSaying(QStringLiteral("refusal")));
        test::settle();
        ASSERT_EQ(messagesShown(), QStringList{QStringLiteral("check")});
        row.meanwhile();
        test::settle();
        if (row.checkStays) {
            EXPECT_EQ(messagesShown(), QStringList{QStringLiteral("check")}) << "what is on screen stays";
            ASSERT_TRUE(ModuleAlerts::showing(module)->pressAction(0));
        }
        test::settle();
        test::pumpFor(20);
        EXPECT_EQ(messagesShown(), row.shown ? QStringList{QStringLiteral("refusal")} : QStringList{});
        EXPECT_TRUE(ModuleAlerts::waiting(module).isEmpty());
        AlertController::dismissPresentedAlerts();
        test::settle();
        SessionStore::disposeProfile(kAlertModule);
        TraderLogon::setCurrent({});
    }
}

namespace {

// A server that holds every answer until the test lets them go: the moment a request is
// out, for a session to end in.
class HeldAnswers {
public:
    // lost: the connection closes instead of the answer, after the request came whole.
    explicit HeldAnswers(bool lost = false)
    {
        server.setHandler([this, lost](const test::RecordedRequest&) {
            std::unique_lock<std::mutex> lock(mutex_);
            ++arrived_;
            changed_.notify_all();
            changed_.wait(lock, [&] { return released_; });
            test::FakeReply reply;
            reply.body = QStringEncoder("GB18030").encode(
                QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE><REP name='sys_time_query'>"
                               "<RESULT><RETCODE>-1</RETCODE><MESSAGE>委托失败</MESSAGE></RESULT></REP></DWIK_MOBILE>"));
            reply.dropConnection = lost;
            return reply;
        }, test::FakeHttpServer::Recorded::OnArrival);
    }
    ~HeldAnswers() { release(); }

    bool waitForRequest()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(20), [&] { return arrived_ > 0; });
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
    int arrived_ = 0;
    bool released_ = false;

public:
    test::FakeHttpServer server;   // last: stopped before the gate it waits on goes
};

// The ways an answer reaches the screen that raises its alert.
enum class Road { Typed, Delegate, Worker };

// The delegate road's screen: it raises what its answer says.
struct RaisingDelegate : ProtocolGetReponseVO {
    std::function<void()> raise;
    void didReceiveResponseVO(const std::shared_ptr<ResponseVO>&) override { raise(); }
    void didFailWithError(const QorvError&) override { raise(); }
};

// Sends one query over road; raise runs on the GUI thread with its answer.
void sendOver(Road road, HttpTrade& dispatcher, const QObject* receiver,
              const std::shared_ptr<RaisingDelegate>& delegate, std::function<void()> raise)
{
    auto request = std::make_shared<Heartbeat_SysTimeQueryRequsetVO>();
    switch (road) {
    case Road::Typed:
        dispatcher.sendAsync<Heartbeat_SysTimeQueryResponseVO>(
            std::shared_ptr<const Heartbeat_SysTimeQueryRequsetVO>(request), receiver,
            std::function<void(TypedReply<Heartbeat_SysTimeQueryResponseVO>)>(
                [raise](TypedReply<Heartbeat_SysTimeQueryResponseVO>) { raise(); }));
        return;
    case Road::Delegate:
        delegate->raise = std::move(raise);
        dispatcher.sendAsynchronousRequestVO(request, ResponseDelegate(delegate));
        return;
    case Road::Worker:
        // A screen's worker that waits for the answer and hands the outcome to the GUI thread.
        DispatchQueue::global().async([&dispatcher, request, raise = std::move(raise)] {
            dispatcher.sendSync<Heartbeat_SysTimeQueryResponseVO>(request.get());
            MainQueue::post(raise);
        });
        return;
    }
}

} // namespace

// A request is out when its session ends; its answer comes after. What that answer raises
// belongs to the session the request left in: told as it comes while no other session has
// begun (an order's outcome is the trader's, whatever he left meanwhile), never in the next.
TEST_F(ModuleAlertsTest, AnAnswerSpeaksOnlyForTheSessionItsRequestLeftIn)
{
    const QString module = kAlertModule.moduleKey();
    const auto logout = [] { SessionStore::disposeProfile(kAlertModule); };
    const auto logon = [] { SessionStore::forProfile(kAlertModule); };
    const auto logoutAndOn = [] {
        SessionStore::disposeProfile(kAlertModule);
        SessionStore::forProfile(kAlertModule);
    };
    enum class Raised { Refusal, Notice, NoticeEndingItsSession };
    const struct {
        const char* name;
        bool sessionAtSend;
        std::function<void()> meanwhile;
        Raised raised;
        bool told;
        bool behindACheck = false;   // a form check is on screen when the answer comes
    } rows[] = {
        {"nothing happened meanwhile", true, [] {}, Raised::Refusal, true},
        {"the trader logged out and on again", true, logoutAndOn, Raised::Refusal, false},
        {"the trader left the module, ending its session", true, logout, Raised::Refusal, true},
        {"sent between two sessions, the next one began", false, logon, Raised::Refusal, false},
        {"sent while the module had no session, none began", false, [] {}, Raised::Refusal, true},
        {"its own re-logon code ends the session", true, [] {}, Raised::NoticeEndingItsSession, true},
        {"a late re-logon code while the next session runs", true, logoutAndOn, Raised::Notice, false},
        {"a late re-logon code once the session ended, none began", true, logout, Raised::Notice, true},
        // Waiting for its turn, it would rise over the logon screens once the check closes.
        {"behind a check, nothing happened meanwhile", true, [] {}, Raised::Refusal, true, true},
        {"behind a check, the trader left the module meanwhile", true, logout, Raised::Refusal, false, true},
    };
    const QString refusal = QStringLiteral("委托失败");
    const QString lost = QStringLiteral("会话已失效");
    for (const Road road : {Road::Typed, Road::Delegate, Road::Worker}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << row.name << " (road " << int(road) << ")");
            SessionStore::disposeProfile(kAlertModule);
            if (row.sessionAtSend) SessionStore::forProfile(kAlertModule);
            HeldAnswers answers;
            HttpTrade dispatcher(answers.server.url(QStringLiteral("/")));
            QObject receiver;
            const auto delegate = std::make_shared<RaisingDelegate>();
            bool raisedIt = false;
            sendOver(road, dispatcher, &receiver, delegate, [&, raised = row.raised] {
                if (raised == Raised::Refusal) {
                    ModuleAlerts::showMessage(module, AlertCause::outcome(), QStringLiteral("提示"), refusal,
                                              QStringLiteral("确定"));
                } else {
                    // The re-logon road ends the module's session, then tells the trader.
                    if (raised == Raised::NoticeEndingItsSession) SessionStore::disposeProfile(kAlertModule);
                    ModuleAlerts::showSessionEnded(module, QStringLiteral("提示"), lost, QStringLiteral("确定"));
                }
                raisedIt = true;
            });
            ASSERT_TRUE(answers.waitForRequest());
            row.meanwhile();
            const QString check = QStringLiteral("请输入委托数量");
            if (row.behindACheck)
                ModuleAlerts::present(module, AlertCause::repeating(QStringLiteral("form check")), alertSaying(check));
            answers.release();
            ASSERT_TRUE(test::pumpUntil([&] { return raisedIt; }));
            test::settle();
            if (row.behindACheck) {
                ASSERT_EQ(messagesShown(), QStringList{check});
                ASSERT_TRUE(ModuleAlerts::showing(module)->pressAction(0));
                test::settle();
                test::pumpFor(20);
            }
            const QString said = row.raised == Raised::Refusal ? refusal : lost;
            EXPECT_EQ(messagesShown(), row.told ? QStringList{said} : QStringList{});
            EXPECT_TRUE(ModuleAlerts::waiting(module).isEmpty());
            AlertController::dismissPresentedAlerts();
            test::settle();
        }
    }
    SessionStore::disposeProfile(kAlertModule);
}

namespace {
// Sends an order (an action) or a query; raise runs on the GUI thread with its answer.
void sendOrderOrQuery(HttpTrade& dispatcher, QObject* receiver, bool action, const std::function<void()>& raise)
{
    if (action)
        dispatcher.sendAction<Heartbeat_SysTimeQueryResponseVO>(
            std::make_shared<const KitAlertOrderReqVO>(), receiver,
            std::function<void(TypedReply<Heartbeat_SysTimeQueryResponseVO>, QObject*)>(
                [raise](TypedReply<Heartbeat_SysTimeQueryResponseVO>, QObject*) { raise(); }),
            Resendable::nothing("the test's order has no form"));
    else
        dispatcher.sendAsync<Heartbeat_SysTimeQueryResponseVO>(
            std::make_shared<const Heartbeat_SysTimeQueryRequsetVO>(), receiver,
            std::function<void(TypedReply<Heartbeat_SysTimeQueryResponseVO>)>(
                [raise](TypedReply<Heartbeat_SysTimeQueryResponseVO>) { raise(); }));
}

const TraderLogon kDemo001{QStringLiteral("M1+demo001"), QStringLiteral("demo001"), QStringLiteral("11"), QStringLiteral("M1")};
const TraderLogon kDemo001Again{QStringLiteral("M1+demo001"), QStringLiteral("demo001"), QStringLiteral("12"),
                                QStringLiteral("M1")};
const TraderLogon kDemo002{QStringLiteral("M1+demo002"), QStringLiteral("demo002"), QStringLiteral("21"), QStringLiteral("M1")};
} // namespace

// demo001 sends an order (an action) or asks a list (a query) and the answer, a refusal, is
// held at the centre while the trader moves on. An order's outcome is demo001's: told once,
// as it is while he is current, naming him while another trader or nobody is, whatever
// module screens, logons and windows came and went. A query's answer speaks only in the
// module session and the logon it was asked in. Either may wait behind a form check.
TEST_F(ModuleAlertsTest, AnOrdersOutcomeIsToldOnceToItsTraderAndAQueryOnlyInItsLogon)
{
    const QString module = kAlertModule.moduleKey();
    const QString refusal = QStringLiteral("委托失败");
    const QString named = ModuleAlerts::outcomeOfTrader(QStringLiteral("demo001"), refusal);
    const QString check = QStringLiteral("委托价格输入有误");
    const auto reopen = [] {
        SessionStore::disposeProfile(kAlertModule);
        SessionStore::forProfile(kAlertModule);
    };
    const auto another = [reopen] {
        TraderLogon::setCurrent({});
        SessionStore::disposeProfile(kAlertModule);
        TraderLogon::setCurrent(kDemo002);
        reopen();
    };
    const auto switchAndBack = [] {
        TraderLogon::setCurrent(kDemo002);
        TraderLogon::setCurrent(kDemo001);
    };
    const auto logonAgainAlert = [] { NotificationCenter::defaultCenter().post(kLogonAgainAlertNotification); };
    const auto newWindow = [this] {
        window = std::make_unique<MainWindow>();
        window->setRootViewController(new ViewController);
        window->show();
    };
    enum class When { BeforeTheAnswer, BehindACheck };
    const struct {
        const char* name;
        bool action;
        When when;
        std::function<void()> meanwhile;
        QString told;   // null: nothing
        bool checkCloses = false;
    } rows[] = {
        {"order, nothing meanwhile", true, When::BeforeTheAnswer, [] {}, refusal},
        {"order, module left and re-opened", true, When::BeforeTheAnswer, reopen, refusal},
        {"order, module left", true, When::BeforeTheAnswer, [] { SessionStore::disposeProfile(kAlertModule); },
         refusal},
        {"order, logged off and demo002 logged on", true, When::BeforeTheAnswer, another, named},
        {"order, logged off, nobody logged on", true, When::BeforeTheAnswer, [] { TraderLogon::setCurrent({}); },
         named},
        {"order, switched to demo002 and back", true, When::BeforeTheAnswer, switchAndBack, refusal},
        {"order, demo001 logged on again", true, When::BeforeTheAnswer, [] { TraderLogon::setCurrent(kDemo001Again); },
         refusal},
        {"order behind a check, logon-again alert", true, When::BehindACheck, logonAgainAlert, refusal, true},
        {"order behind a check, module re-opened", true, When::BehindACheck, reopen, refusal},
        {"order behind a check, switched to demo002", true, When::BehindACheck,
         [] { TraderLogon::setCurrent(kDemo002); }, named},
        {"order behind a check, its window gone", true, When::BehindACheck, newWindow, refusal, true},
        {"query, nothing meanwhile", false, When::BeforeTheAnswer, [] {}, refusal},
        {"query, switched to demo002 and back", false, When::BeforeTheAnswer, switchAndBack, refusal},
        {"query, module left and re-opened", false, When::BeforeTheAnswer, reopen, QString()},
        {"query, logged off and demo002 logged on", false, When::BeforeTheAnswer, another, QString()},
        {"query, demo001 logged on again", false, When::BeforeTheAnswer,
         [] { TraderLogon::setCurrent(kDemo001Again); }, QString()},
        {"query behind a check, logon-again alert", false, When::BehindACheck, logonAgainAlert, QString(), true},
        {"query behind a check, switched to demo002", false, When::BehindACheck,
         [] { TraderLogon::setCurrent(kDemo002); }, QString()},
        {"query behind a check, its window gone", false, When::BehindACheck, newWindow, QString(), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TraderLogon::setCurrent(kDemo001);
        SessionStore::disposeProfile(kAlertModule);
        SessionStore::forProfile(kAlertModule);
        HeldAnswers answers;
        HttpTrade dispatcher(answers.server.url(QStringLiteral("/")));
        QObject receiver;
        int raised = 0;
        const auto raise = [&] {
            ModuleAlerts::showMessage(module, AlertCause::outcome(), QStringLiteral("提示"), refusal,
                                      QStringLiteral("确定"));
            ++raised;
        };
        sendOrderOrQuery(dispatcher, &receiver, row.action, raise);
        ASSERT_TRUE(answers.waitForRequest());
        if (row.when == When::BeforeTheAnswer) row.meanwhile();
        else ModuleAlerts::present(module, AlertCause::repeating(QStringLiteral("form check")), alertSaying(check));
        answers.release();
        ASSERT_TRUE(test::pumpUntil([&] { return raised == 1; }));
        test::settle();
        if (row.when == When::BehindACheck) {
            ASSERT_EQ(messagesShown(), QStringList{check});
            row.meanwhile();
            test::settle();
            if (row.checkCloses) {
                EXPECT_FALSE(messagesShown().contains(check)) << "the check closes";
            } else {
                ASSERT_EQ(messagesShown(), QStringList{check});
                ASSERT_TRUE(ModuleAlerts::showing(module)->pressAction(0));
            }
            test::settle();
            test::pumpFor(20);
        }
        EXPECT_EQ(messagesShown(), row.told.isNull() ? QStringList{} : QStringList{row.told});
        if (!row.told.isNull()) {
            ASSERT_TRUE(ModuleAlerts::showing(module));
            EXPECT_EQ(ModuleAlerts::showing(module)->window(), window.get()) << "over the key window";
            ASSERT_TRUE(ModuleAlerts::showing(module)->pressAction(0));
            test::settle();
            test::pumpFor(20);
            EXPECT_TRUE(messagesShown().isEmpty()) << "told once";
        }
        EXPECT_TRUE(ModuleAlerts::waiting(module).isEmpty());
        AlertController::dismissPresentedAlerts();
        test::settle();
    }
    SessionStore::disposeProfile(kAlertModule);
    TraderLogon::setCurrent({});
}

// demo002 is current while requests are made for demo001 (his quick panel's transport, or
// a scope asking for him) and their answers, refusals, are held. An order's outcome is
// demo001's: it names him over demo002's page and is told as it is once demo001 is current,
// whoever was current when it left; a query made for him speaks while the logon it left
// under (demo002's) stands, and goes with it.
TEST_F(ModuleAlertsTest, ARequestMadeForATraderWhoIsNotCurrentIsHis)
{
    const QString module = kAlertModule.moduleKey();
    const QString refusal = QStringLiteral("委托失败");
    const QString named = ModuleAlerts::outcomeOfTrader(QStringLiteral("demo001"), refusal);
    enum class MadeFor { Transport, Scope };
    const struct {
        const char* name;
        MadeFor madeFor;
        bool action;
        std::function<void()> meanwhile;
        QString told;   // null: nothing
    } rows[] = {
        {"order on his transport, demo002 stays current", MadeFor::Transport, true, [] {}, named},
        {"order on his transport, switched to demo001", MadeFor::Transport, true,
         [] { TraderLogon::setCurrent(kDemo001); }, refusal},
        {"order on his transport, nobody logged on", MadeFor::Transport, true, [] { TraderLogon::setCurrent({}); },
         named},
        {"order asked in his scope, demo002 stays current", MadeFor::Scope, true, [] {}, named},
        {"order asked in his scope, switched to demo001", MadeFor::Scope, true,
         [] { TraderLogon::setCurrent(kDemo001); }, refusal},
        {"query on his transport, demo002 stays current", MadeFor::Transport, false, [] {}, refusal},
        {"query on his transport, switched to demo001", MadeFor::Transport, false,
         [] { TraderLogon::setCurrent(kDemo001); }, QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TraderLogon::setLoggedOn({kDemo001, kDemo002});
        TraderLogon::setCurrent(kDemo002);
        SessionStore::forProfile(kAlertModule);
        HeldAnswers answers;
        HttpTrade dispatcher(answers.server.url(QStringLiteral("/")));
        if (row.madeFor == MadeFor::Transport) dispatcher.httpCommunicate()->setMadeFor(kDemo001.madeFor());
        QObject receiver;
        int raised = 0;
        const auto raise = [&] {
            ModuleAlerts::showMessage(module, AlertCause::outcome(), QStringLiteral("提示"), refusal,
                                      QStringLiteral("确定"));
            ++raised;
        };
        {
            const TraderLogon::ForScope asked(row.madeFor == MadeFor::Scope ? kDemo001 : TraderLogon());
            sendOrderOrQuery(dispatcher, &receiver, row.action, raise);
        }
        ASSERT_TRUE(answers.waitForRequest());
        row.meanwhile();
        answers.release();
        ASSERT_TRUE(test::pumpUntil([&] { return raised == 1; }));
        test::settle();
        EXPECT_EQ(messagesShown(), row.told.isNull() ? QStringList{} : QStringList{row.told});
        AlertController::dismissPresentedAlerts();
        test::settle();
        SessionStore::disposeProfile(kAlertModule);
    }
    TraderLogon::setCurrent({});
    TraderLogon::setLoggedOn({});
}

// Every module's quick panel (M6, M3, issue/sale, quote) sends through the transport its
// base opens for the hand-over's trader. demo002 is current while demo001's panel sends an
// order: whatever its answer (accepted, refused, lost) it is demo001's, named over
// demo002's page, as it is once demo001 is current; a lost one told while he is not does
// not speak of lists being asked again.
TEST_F(ModuleAlertsTest, AQuickPanelsOutcomeIsItsTradersWhoeverIsCurrent)
{
    const QString module = kAlertModule.moduleKey();
    const QString lostText = LostAnswer::text(
        HttpTrade::errorWithCode(HttpTrade::ErrorNetworkUnavailable, {{HttpTrade::kRequestSentKey, true}}), kAlertModule);
    enum class Answer { Accepted, Refused, Lost };
    const struct {
        const char* name;
        Answer answer;
        bool switchToDemo001;
        QString told;
    } rows[] = {
        {"accepted over demo002's page", Answer::Accepted, false,
         ModuleAlerts::outcomeOfTrader(QStringLiteral("demo001"), QStringLiteral("委托成功"))},
        {"accepted after switching to demo001", Answer::Accepted, true, QStringLiteral("委托成功")},
        {"refused over demo002's page", Answer::Refused, false,
         ModuleAlerts::outcomeOfTrader(QStringLiteral("demo001"), QStringLiteral("委托失败"))},
        {"refused after switching to demo001", Answer::Refused, true, QStringLiteral("委托失败")},
        {"lost over demo002's page", Answer::Lost, false,
         ModuleAlerts::outcomeOfTrader(QStringLiteral("demo001"), LostAnswer::textForAbsentTrader(lostText))},
        {"lost after switching to demo001", Answer::Lost, true, lostText},
    };
    ASSERT_NE(LostAnswer::textForAbsentTrader(lostText), lostText);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TraderLogon::setLoggedOn({kDemo001, kDemo002});
        TraderLogon::setCurrent(kDemo002);
        HeldAnswers answers(row.answer == Answer::Lost);
        auto* panel = new ViewController;
        QuickPanelBase base(panel, kAlertModule, {}, {});
        TraderVO owner;
        owner.marketID = QStringLiteral("M1");
        owner.traderID = QStringLiteral("demo001");
        owner.sessionID = QStringLiteral("11");
        base.open(answers.server.url(QStringLiteral("/")), owner);
        ASSERT_TRUE(base.httpTrade());
        int raised = 0;
        base.httpTrade()->sendAction<Heartbeat_SysTimeQueryResponseVO>(
            std::make_shared<const KitAlertOrderReqVO>(), panel,
            std::function<void(TypedReply<Heartbeat_SysTimeQueryResponseVO>, ViewController*)>(
                [&](TypedReply<Heartbeat_SysTimeQueryResponseVO> reply, ViewController*) {
                    // The panel's words for its answer; a lost one's are the kit's.
                    QString message = row.answer == Answer::Accepted ? QStringLiteral("委托成功") : QStringLiteral("委托失败");
                    if (row.answer == Answer::Lost)
                        message = reply.ok() ? QStringLiteral("answered") : LostAnswer::text(*reply.error, kAlertModule);
                    ModuleAlerts::showMessage(module, AlertCause::outcome(), QStringLiteral("提示"), message,
                                              QStringLiteral("确定"));
                    ++raised;
                }),
            Resendable::nothing("the test's panel has no form"));
        ASSERT_TRUE(answers.waitForRequest());
        if (row.switchToDemo001) TraderLogon::setCurrent(kDemo001);
        answers.release();
        ASSERT_TRUE(test::pumpUntil([&] { return raised == 1; }, 30000));
        test::settle();
        EXPECT_EQ(messagesShown(), QStringList{row.told});
        AlertController::dismissPresentedAlerts();
        delete panel;
        test::settle();
    }
    TraderLogon::setCurrent({});
    TraderLogon::setLoggedOn({});
}

namespace {
// A store whose making already speaks: it checks something at once and queues a first load.
class SpeakingStore : public SessionStore {
public:
    explicit SpeakingStore(ModuleProfile profile) : SessionStore(std::move(profile))
    {
        const QString module = this->profile().moduleKey();
        ModuleAlerts::showMessage(module, AlertCause::repeating(QStringLiteral("set-up")), QStringLiteral("提示"),
                                  QStringLiteral("made"), QStringLiteral("确定"));
        DispatchQueue::global().async([module] {
            MainQueue::post([module] {
                ModuleAlerts::showMessage(module, AlertCause::outcome(), QStringLiteral("提示"), QStringLiteral("loaded"),
                                          QStringLiteral("确定"));
            });
        });
    }
};
} // namespace

// What a store's making raises, at once or through its queued work, belongs to that store's
// session (and the making does not wait on the marks it is being counted in).
TEST_F(ModuleAlertsTest, WhatAStoresMakingRaisesBelongsToItsSession)
{
    const QString module = kAlertModule.moduleKey();
    SessionStore::disposeProfile(kAlertModule);
    ASSERT_TRUE(SessionStore::forProfile<SpeakingStore>(kAlertModule));
    test::settle();
    ASSERT_EQ(messagesShown(), QStringList{QStringLiteral("made")});
    ASSERT_TRUE(test::pumpUntil([&] { return ModuleAlerts::waiting(module).size() == 1; }));
    ASSERT_TRUE(ModuleAlerts::showing(module)->pressAction(0));
    ASSERT_TRUE(test::pumpUntil([&] { return messagesShown() == QStringList{QStringLiteral("loaded")}; }));
    AlertController::dismissPresentedAlerts();
    test::settle();
    SessionStore::disposeProfile(kAlertModule);
}

// Tests share a process: at a fresh start, what the last one raised (shown, waiting, or
// still on its way back from the server) is never heard again.
TEST_F(ModuleAlertsTest, AFreshStartHearsNothingOfWhatWasRaisedBefore)
{
    const QString module = kAlertModule.moduleKey();
    SessionStore::forProfile(kAlertModule);
    ModuleAlerts::present(module, AlertCause::repeating(QStringLiteral("form check")), alertSaying(QStringLiteral("check")));
    ModuleAlerts::present(module, AlertCause::outcome(), alertSaying(QStringLiteral("refusal")));
    test::settle();
    ASSERT_EQ(messagesShown(), QStringList{QStringLiteral("check")});
    ASSERT_EQ(ModuleAlerts::waiting(module).size(), 1);
    HeldAnswers answers;
    HttpTrade dispatcher(answers.server.url(QStringLiteral("/")));
    QObject receiver;
    bool raisedIt = false;
    sendOver(Road::Typed, dispatcher, &receiver, nullptr, [&] {
        ModuleAlerts::present(module, AlertCause::outcome(), alertSaying(QStringLiteral("late")));
        raisedIt = true;
    });
    ASSERT_TRUE(answers.waitForRequest());

    ResetHooks::runAll();
    test::settle();
    EXPECT_EQ(messagesShown(), QStringList{});
    EXPECT_TRUE(ModuleAlerts::waiting(module).isEmpty());
    // The answer of a request sent before the fresh start comes after it.
    answers.release();
    ASSERT_TRUE(test::pumpUntil([&] { return raisedIt; }));
    test::settle();
    EXPECT_EQ(messagesShown(), QStringList{});

    // What the new start raises is told.
    ModuleAlerts::present(module, AlertCause::outcome(), alertSaying(QStringLiteral("now")));
    test::settle();
    EXPECT_EQ(messagesShown(), QStringList{QStringLiteral("now")});
}

// The delivery-declaration entry's session has nobody to hand the trader back to: a
// re-logon code shows the module's notice. Trade management's logon-again alert (raised by
// its own check) says the same and offers the way on: the trader reads it once.
TEST_F(ModuleAlertsTest, ANoticeOfAnEndedSessionGivesWayToTheLogonAgainAlert)
{
    const QString module = QStringLiteral("AlphaM3_");
    const QString lost = QStringLiteral("会话已失效，请重新登录");
    const auto notice = [&] {
        ModuleAlerts::showSessionEnded(module, QStringLiteral("提示"), lost, QStringLiteral("确定"));
        test::settle();
    };
    const auto logonAgain = [] {
        NotificationCenter::defaultCenter().post(kLogonAgainAlertNotification);
        auto* alert = new AlertController(QStringLiteral("信息提示"), QStringLiteral("会话已失效，请重新登录"));
        alert->setProperty(kLogonAgainAlertProperty, true);
        alert->addAction(QStringLiteral("重新登录"), AlertAction::Style::Default);
        AlertController::presentOnKeyWindow(alert, false);
        test::settle();
    };

    // The notice first: it leaves as the logon-again alert rises.
    notice();
    ASSERT_EQ(messagesShown(), QStringList{lost});
    logonAgain();
    ASSERT_EQ(AlertController::presentedAlerts().size(), 1);
    EXPECT_TRUE(AlertController::topAlert()->property(kLogonAgainAlertProperty).toBool());

    // The logon-again alert first: the notice does not rise over it.
    notice();
    ASSERT_EQ(AlertController::presentedAlerts().size(), 1);
    EXPECT_TRUE(AlertController::topAlert()->property(kLogonAgainAlertProperty).toBool());
    // Nor does a form check of the lost logon; an order's outcome (raised as its answer
    // is delivered) is the trader's and still shows.
    ModuleAlerts::showMessage(module, AlertCause::repeating(QStringLiteral("form check")), QStringLiteral("提示"),
                              QStringLiteral("委托价格输入有误"), QStringLiteral("确定"));
    test::settle();
    ASSERT_EQ(AlertController::presentedAlerts().size(), 1);
    {
        const SendOrigin::Scope orderAnswer(SendOrigin::take(SendOrigin::Leaving::Action));
        ModuleAlerts::showMessage(module, AlertCause::outcome(), QStringLiteral("提示"), QStringLiteral("撤单成功"),
                                  QStringLiteral("确定"));
    }
    test::settle();
    EXPECT_EQ(messagesShown(), (QStringList{QStringLiteral("会话已失效，请重新登录"), QStringLiteral("撤单成功")}));

    // Once trade management's alert has been answered, a later notice is told again.
    AlertController::dismissPresentedAlerts();
    test::settle();
    notice();
    EXPECT_EQ(messagesShown(), QStringList{lost});
}

// A screen asks for its alert to stand over it; it may go before the alert's turn.
TEST_F(ModuleAlertsTest, AnAlertComesFromItsPresenterOrTheKeyWindowOnceThatHasGone)
{
    const QString module = QStringLiteral("AlphaM6_");
    auto* screen = new ViewController;
    window->rootViewController()->presentViewController(screen, false);
    test::settle();
    ModuleAlerts::present(module, AlertCause::outcome(), alertSaying(QStringLiteral("first")), screen);
    test::settle();
    ASSERT_TRUE(ModuleAlerts::showing(module));
    EXPECT_EQ(ModuleAlerts::showing(module)->presentingViewController(), screen);

    QPointer<ViewController> gone = new ViewController;
    ModuleAlerts::present(module, AlertCause::outcome(), alertSaying(QStringLiteral("second")), gone.data());
    test::settle();
    delete gone.data();
    ModuleAlerts::showing(module)->pressAction(0);
    ASSERT_TRUE(test::pumpUntil([&] { return ModuleAlerts::isShowing(module); }));
    EXPECT_EQ(ModuleAlerts::showing(module)->message(), QStringLiteral("second"));
    EXPECT_EQ(ModuleAlerts::showing(module)->window(), window.get());
}

TEST(ReLogonLatchTest, OneCallerWinsEachSession)
{
    ReLogonLatch latch;
    std::atomic<int> winners{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] {
            if (latch.tryRaise()) ++winners;
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(winners.load(), 1);
    EXPECT_TRUE(latch.isRaised());
    EXPECT_FALSE(latch.tryRaise());
    latch.reset();
    EXPECT_FALSE(latch.isRaised());
    EXPECT_TRUE(latch.tryRaise());
}

TEST_F(ModuleAlertsTest, TheFirstReLogonOfASessionCallsTheHostOnceOnTheGuiThreadThenEndsTheSession)
{
    ReLogonLatch latch;
    QStringList heard;
    QList<QThread*> hostThreads;
    std::atomic<int> ends{0};
    const auto host = [&](const QString& message) {
        heard.append(message);
        hostThreads.append(QThread::currentThread());
    };
    // Two pollers report at once from their own threads.
    std::vector<std::thread> reporters;
    std::atomic<int> winners{0};
    for (int i = 0; i < 2; ++i)
        reporters.emplace_back([&, i] {
            if (ModuleAlerts::reportReLogon(&latch, QStringLiteral("会话失效%1").arg(i), host, [&] { ++ends; })) ++winners;
        });
    for (auto& t : reporters) t.join();
    test::settle();
    EXPECT_EQ(winners.load(), 1);
    EXPECT_EQ(ends.load(), 1);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(hostThreads.first(), QThread::currentThread());
    EXPECT_TRUE(messagesShown().isEmpty()) << "a re-logon shows no alert of its own";

    // Until the next session nothing more; after it, once again.
    EXPECT_FALSE(ModuleAlerts::reportReLogon(&latch, QStringLiteral("again"), host, [&] { ++ends; }));
    latch.reset();
    EXPECT_TRUE(ModuleAlerts::reportReLogon(&latch, QStringLiteral("next session"), host, [&] { ++ends; }));
    test::settle();
    EXPECT_EQ(heard, QStringList({heard.first(), QStringLiteral("next session")}));
    EXPECT_EQ(ends.load(), 2);
}

// An outcome whose road had no words is told all the same, and its button runs its block;
// a form check without words has nothing to say.
TEST_F(ModuleAlertsTest, AChoiceShowsTheGivenButtonsInOrderAndAnOutcomeWithoutWordsIsStillTold)
{
    const QString module = QStringLiteral("AlphaM6_");
    int positive = 0;
    ModuleAlerts::showChoice(module, AlertCause::repeating(QStringLiteral("form check")), QStringLiteral("提示"), QString(),
                             QStringLiteral("是"), QString(), [&] { ++positive; }, {});
    test::settle();
    EXPECT_TRUE(messagesShown().isEmpty());
    {
        test::ConsoleCapture log;
        ModuleAlerts::showChoice(module, AlertCause::outcome(), QStringLiteral("提示"), QString(), QStringLiteral("是"),
                                 QString(), [&] { ++positive; }, {});
        test::settle();
        EXPECT_EQ(messagesShown(), QStringList{ModuleAlerts::outcomeWithoutWords()});
        EXPECT_FALSE(ModuleAlerts::outcomeWithoutWords().isEmpty());
        // The road that gave no words is still a fault to be found, and the log says so.
        EXPECT_TRUE(log.text().contains(QStringLiteral("AlphaM6_ outcome raised without words")));
    }
    ASSERT_EQ(AlertController::presentedAlerts().size(), 1);
    ASSERT_TRUE(AlertController::presentedAlerts().first()->pressAction(0));
    test::settle();
    EXPECT_EQ(positive, 1) << "its button runs the block";

    ModuleAlerts::showChoice(module, AlertCause::outcome(), QStringLiteral("提示"), QStringLiteral("撤单?"), QStringLiteral("是"),
                             QStringLiteral("否"), [&] { ++positive; }, {});
    test::settle();
    ASSERT_EQ(AlertController::presentedAlerts().size(), 1);
    AlertController* alert = AlertController::presentedAlerts().first();
    EXPECT_EQ(alert->title(), QStringLiteral("提示"));
    QStringList titles;
    for (auto* action : alert->actions()) titles.append(action->title());
    EXPECT_EQ(titles, QStringList({QStringLiteral("是"), QStringLiteral("否")}));
    ASSERT_TRUE(alert->pressAction(0));
    test::settle();
    EXPECT_EQ(positive, 2);

    // Only the negative button given.
    ModuleAlerts::showChoice(module, AlertCause::outcome(), QStringLiteral("提示"), QStringLiteral("只有否"), QString(), QStringLiteral("否"), {}, {});
    test::settle();
    ASSERT_EQ(AlertController::presentedAlerts().size(), 1);
    EXPECT_EQ(AlertController::presentedAlerts().first()->actions().size(), 1);
}

// What an answer is told in: what it said; else the module's own words for its code; else a
// refusal names its code plainly and an accepted answer is told as accepted. A quick
// panel's refusal takes the same words.
TEST_F(ModuleAlertsTest, AnAnswerWithoutWordsIsToldInTheModulesWordsForItsCodeElsePlainly)
{
    const ModuleProfile sale{QStringLiteral("WordsM3_"), QStringLiteral("12"), QStringLiteral("Words_"),
                             QStringLiteral("SaleM3Bundle"), QStringLiteral("WordsM3"), QStringLiteral("WordsM3"), {}};
    const Bundle kit(QStringLiteral("TradeKitBundle"));
    const QString own = sale.bundle().localizedString(QStringLiteral("retCode-1681"));
    ASSERT_NE(own, QStringLiteral("retCode-1681"));
    const QString plain = kit.localizedString(QStringLiteral("outcomeRefusedWithoutWords"));
    const QString accepted = kit.localizedString(QStringLiteral("outcomeAcceptedWithoutWords"));
    const struct {
        const char* name;
        const ModuleProfile& module;
        qint64 code;
        QString said;
        QString refused;
        QString acceptedAs;
    } rows[] = {
        {"what it said", sale, -1681, QStringLiteral("挂单已被摘走"), QStringLiteral("挂单已被摘走"), QStringLiteral("挂单已被摘走")},
        {"the module's words for its code", sale, -1681, QStringLiteral(""), own, own},
        {"blanks are no words", sale, -1681, QStringLiteral(" \t"), own, own},
        {"a code the module has no words for", sale, -1, QString(), plain.arg(-1), accepted},
        {"a module with no words of its own", kAlertModule, -1681, QString(), plain.arg(-1681), accepted},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ModuleAlerts::refusalWords(row.module, row.code, row.said), row.refused);
        EXPECT_EQ(ModuleAlerts::acceptanceWords(row.module, row.code, row.said), row.acceptedAs);
    }
    EXPECT_TRUE(plain.arg(-1).contains(QStringLiteral("-1")));

    const QuickPanelBase::RefusalRoad road{kAlertModule, {}, {}, QStringLiteral("M1"), QStringLiteral("demo001")};
    EXPECT_FALSE(road.tell(nullptr, -5, QString()));
    test::settle();
    EXPECT_EQ(messagesShown(), QStringList{plain.arg(-5)});
}

TEST_F(ModuleAlertsTest, TheInfoFrameStandsItsDistanceAboveTheWindowsBottom)
{
    QWidget* view = window.get();
    for (int distance : {120, 200}) {
        SCOPED_TRACE(distance);
        QWidget* frame = ModuleAlerts::showInfoFrame(QStringLiteral("已复制"), view, distance);
        ASSERT_TRUE(frame);
        const QRect inWindow(frame->mapTo(view->window(), QPoint(0, 0)), frame->size());
        EXPECT_EQ(inWindow.center().y() + 1, view->window()->height() - distance);
        EXPECT_EQ(inWindow.width(), view->window()->width() - 80);
        delete frame;
    }
    EXPECT_EQ(ModuleAlerts::showInfoFrame(QStringLiteral("x"), nullptr), nullptr);
}

// However an outcome leaves the screen, the log tells how, with its words: its own button,
// the screen it was raised over dismissing what it presents, that screen dismissed, the
// window given a new root; and a check closed by the logon-again alert leaves the outcome
// laid over it standing.
TEST_F(ModuleAlertsTest, EveryWayAnOutcomeLeavesIsLogged)
{
    const QString module = QStringLiteral("AlphaM6_");
    const QString told = QStringLiteral("委托成功");
    const struct {
        const char* name;
        std::function<void(AlertController*, ViewController* sheet)> take;
        QString how;
    } rows[] = {
        {"its own button", [](AlertController* a, ViewController*) { a->pressAction(0); }, QStringLiteral("pressed 确定")},
        {"its presenter dismisses what it presents",
         [](AlertController*, ViewController* sheet) { sheet->dismissViewController(false); },
         QString::fromLatin1(ViewController::kDismissedByPresenter)},
        {"its presenter is dismissed",
         [this](AlertController*, ViewController*) { window->rootViewController()->dismissViewController(false); },
         QString::fromLatin1(ViewController::kDismissedWithPresenter)},
        {"the window's root is replaced",
         [this](AlertController*, ViewController*) { window->setRootViewController(new ViewController); },
         QString::fromLatin1(ViewController::kDeletedWithRoot)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto* sheet = new ViewController;
        sheet->setModalPresentationStyle(ViewController::PresentationStyle::OverFullScreen);
        window->rootViewController()->presentViewController(sheet, false);
        test::settle();
        test::ConsoleCapture log;
        {
            const SendOrigin::Scope orderAnswer(SendOrigin::take(SendOrigin::Leaving::Action));
            ModuleAlerts::present(module, AlertCause::outcome(), alertSaying(told), sheet);
        }
        test::settle();
        QPointer<AlertController> alert = ModuleAlerts::showing(module);
        ASSERT_TRUE(alert);
        ASSERT_EQ(alert->presentingViewController(), sheet);
        row.take(alert, sheet);
        test::settle();
        EXPECT_FALSE(alert);
        EXPECT_TRUE(log.text().contains(QStringLiteral("AlphaM6_ outcome closed (%1): %2").arg(row.how, told)))
            << log.text().toStdString();
        if (ViewController* root = window->rootViewController(); root->presentedViewController())
            root->dismissViewController(false);
        test::settle();
    }

    // A form check of one module with another's lost answer laid over it: the logon-again
    // alert takes the check away alone.
    const QString check = QStringLiteral("委托价格输入有误");
    ModuleAlerts::present(QStringLiteral("BetaM6_"), AlertCause::repeating(QStringLiteral("form check")), alertSaying(check));
    test::settle();
    const QString unknown = QStringLiteral("网络中断，本次提交可能已被受理，结果未知");
    {
        const SendOrigin::Scope transferAnswer(SendOrigin::take(SendOrigin::Leaving::Action));
        ModuleAlerts::present(module, AlertCause::outcome(), alertSaying(unknown));
    }
    test::settle();
    ASSERT_EQ(messagesShown(), (QStringList{check, unknown}));
    test::ConsoleCapture log;
    NotificationCenter::defaultCenter().post(kLogonAgainAlertNotification);
    test::settle();
    EXPECT_EQ(messagesShown(), QStringList{unknown});
    EXPECT_TRUE(log.text().contains(QStringLiteral("BetaM6_ alert closed (taken off by the lost session): ") + check))
        << log.text().toStdString();
    ASSERT_TRUE(ModuleAlerts::showing(module));
    EXPECT_EQ(ModuleAlerts::showing(module)->presentingViewController(), window->rootViewController());
}

namespace {
const ModuleProfile kTransferModule{QStringLiteral("BetaBank_"), QStringLiteral("6"), QStringLiteral("BetaBank_"),
                                    QStringLiteral("YR_BankM6Bundle"), QStringLiteral("BetaBank"),
                                    QStringLiteral("BetaBank"), {}};
} // namespace

// The trader answers an alert (a two-answer question such as 退出交易's, the transfer's
// SessionConfirmation, the logon-again alert, a form check) just as a transfer's outcome
// is laid over it, and the one event that waited behind its delivery follows at once. The
// outcome stands until its own button is pressed, no handler of the alert beneath runs,
// and that alert answers afterwards, once: the transfer is never sent twice.
TEST_F(ModuleAlertsTest, AnOutcomeOverTheAlertATraderAnswersStandsUntilItsOwnButton)
{
    auto clock = std::make_shared<ManualClock>();
    Clock::setCurrent(clock);
    const QString told = QStringLiteral("转账成功");
    int handled = 0, transfers = 0;
    enum class Alert { Question, TransferConfirmation, LogonAgain, FormCheck };
    const struct {
        const char* name;
        Alert alert;
    } alerts[] = {
        {"a two-answer question", Alert::Question},
        {"the transfer's confirmation", Alert::TransferConfirmation},
        {"the logon-again alert", Alert::LogonAgain},
        {"a form check", Alert::FormCheck},
    };
    enum class Event { TapEachButton, TapBegunBefore, Return, Escape, LogonAgainRises };
    const struct {
        const char* name;
        Event event;
    } events[] = {
        {"a tap on each of its buttons", Event::TapEachButton},
        {"a tap begun on its first button before the outcome rose", Event::TapBegunBefore},
        {"Return", Event::Return},
        {"Escape", Event::Escape},
        {"the logon-again alert rising", Event::LogonAgainRises},
    };
    const auto logonAgain = [&handled] {
        NotificationCenter::defaultCenter().post(kLogonAgainAlertNotification);
        auto* alert = new AlertController(QStringLiteral("信息提示"), QStringLiteral("会话已失效，请重新登录"));
        alert->setProperty(kLogonAgainAlertProperty, true);
        alert->addAction(QStringLiteral("重新登录"), AlertAction::Style::Default, [&handled](AlertAction*) { ++handled; });
        alert->addAction(QStringLiteral("关闭并退出"), AlertAction::Style::Cancel);
        AlertController::presentOnKeyWindow(alert, false);
    };
    const auto sendKey = [this](int key) { test::keyToFocus(window.get(), key); };
    const auto mouse = [this](QEvent::Type type, const QPoint& at) { test::windowMouse(window.get(), type, at); };
    const auto buttonCentres = [this](AlertController* alert) {
        QList<QPoint> out;
        for (AlertAction* a : alert->actions()) {
            Button* b = alert->buttonForAction(a);
            out.append(b->mapTo(window.get(), b->rect().center()));
        }
        return out;
    };

    for (const auto& a : alerts) {
        for (const auto& e : events) {
            if (a.alert == Alert::LogonAgain && e.event == Event::LogonAgainRises) continue;
            SCOPED_TRACE(std::string(a.name) + ", " + e.name);
            handled = transfers = 0;
            SessionStore::forProfile(kTransferModule);
            SessionStore::forProfile(kAlertModule);
            switch (a.alert) {
            case Alert::Question: {
                auto* question = new AlertController(QStringLiteral("提示"), QStringLiteral("确定退出交易吗？"));
                question->addAction(QStringLiteral("确定"), AlertAction::Style::Default, [&handled](AlertAction*) { ++handled; });
                question->setPreferredAction(question->addAction(QStringLiteral("取消"), AlertAction::Style::Cancel));
                AlertController::presentOnKeyWindow(question);
                break;
            }
            case Alert::TransferConfirmation: {
                auto* confirmation = new SessionConfirmation(ConfirmationSession(kTransferModule), QStringLiteral("资金划转确认"),
                                                             QStringLiteral("确定要划转资金吗？"));
                confirmation->addConfirm(QStringLiteral("确定"), [&transfers] { ++transfers; });
                confirmation->addCancel(QStringLiteral("取消"));
                AlertController::presentOnKeyWindow(confirmation);
                break;
            }
            case Alert::LogonAgain: logonAgain(); break;
            case Alert::FormCheck:
                ModuleAlerts::showMessage(kAlertModule.moduleKey(), AlertCause::repeating(QStringLiteral("form check")),
                                          QStringLiteral("提示"), QStringLiteral("委托价格输入有误"), QStringLiteral("确定"));
                break;
            }
            test::settle();
            QPointer<AlertController> beneath = AlertController::topAlert();
            ASSERT_TRUE(beneath);
            test::readAlert();
            const QList<QPoint> beneathButtons = buttonCentres(beneath);
            if (e.event == Event::TapBegunBefore) mouse(QEvent::MouseButtonPress, beneathButtons.first());

            test::ConsoleCapture log;
            {
                const SendOrigin::Scope transferAnswer(SendOrigin::take(SendOrigin::Leaving::Action));
                ModuleAlerts::showMessage(kTransferModule.moduleKey(), AlertCause::outcome(), QStringLiteral("提示"), told,
                                          QStringLiteral("确定"));
            }
            QPointer<AlertController> outcome = AlertController::topAlert();
            ASSERT_NE(outcome.data(), beneath.data());
            ASSERT_EQ(outcome->message(), told);
            switch (e.event) {
            case Event::TapEachButton:
                for (const QPoint& at : beneathButtons) {
                    mouse(QEvent::MouseButtonPress, at);
                    mouse(QEvent::MouseButtonRelease, at);
                }
                break;
            case Event::TapBegunBefore: mouse(QEvent::MouseButtonRelease, beneathButtons.first()); break;
            case Event::Return: sendKey(Qt::Key_Return); break;
            case Event::Escape: sendKey(Qt::Key_Escape); break;
            case Event::LogonAgainRises: logonAgain(); break;
            }
            test::settle();

            EXPECT_TRUE(AlertController::presentedAlerts().contains(outcome.data())) << "the outcome stands";
            EXPECT_EQ(handled + transfers, 0) << "no handler beneath ran";
            const bool checkGoes = a.alert == Alert::FormCheck && e.event == Event::LogonAgainRises;
            EXPECT_EQ(AlertController::presentedAlerts().contains(beneath.data()), !checkGoes);

            if (e.event == Event::LogonAgainRises) {
                // The logon-again alert laid over the outcome is answered first.
                QPointer<AlertController> again = AlertController::topAlert();
                ASSERT_TRUE(again && again->property(kLogonAgainAlertProperty).toBool());
                test::readAlert();
                sendKey(Qt::Key_Escape);
                test::settle();
                EXPECT_FALSE(again);
                ASSERT_TRUE(AlertController::presentedAlerts().contains(outcome.data()));
            }
            ASSERT_EQ(AlertController::topAlert(), outcome.data());
            test::readAlert();
            sendKey(Qt::Key_Return);
            test::settle();
            EXPECT_FALSE(outcome) << "its own button closed it";
            EXPECT_TRUE(log.text().contains(QStringLiteral("BetaBank_ outcome closed (pressed 确定): ") + told))
                << log.text().toStdString();

            // What was beneath answers now, once; a confirmation whose session the logon-again
            // alert ended has closed by itself.
            const bool closedByItsSession = a.alert == Alert::TransferConfirmation && e.event == Event::LogonAgainRises;
            if (!checkGoes && !closedByItsSession) {
                ASSERT_EQ(AlertController::topAlert(), beneath.data());
                test::readAlert();
                sendKey(Qt::Key_Return);
                test::settle();
            }
            EXPECT_FALSE(beneath && AlertController::presentedAlerts().contains(beneath.data()));
            const bool confirms = a.alert != Alert::Question && !checkGoes && !closedByItsSession;
            EXPECT_EQ(a.alert == Alert::TransferConfirmation ? transfers : handled,
                      confirms && a.alert != Alert::FormCheck ? 1 : 0)
                << "answered once, by its own default";
            AlertController::dismissPresentedAlerts();
            test::settle();
            SessionStore::disposeProfile(kTransferModule);
            SessionStore::disposeProfile(kAlertModule);
        }
    }
}
