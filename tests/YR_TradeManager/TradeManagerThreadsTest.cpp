// The session-check and message threads on a manual clock against fake trade servers:
// which records are checked, how a refusal marks them and when the alert shows, the
// back-off after transport failures and the restart after refusals, the messages announced, and a new sender for a new host.
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_CheckTradeLogonThread.h"
#include "YR_TradeManager/TradeManager_ScreenHooks.h"
#include "platform/DispatchQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/LocalNotifier.h"
#include "platform/ui/TabBarController.h"

#include "TradeManagerFixture.h"
#include "support/ConsoleCapture.h"

#include <QSet>
#include <QThread>

#include <atomic>

using namespace qorv;

namespace {

using namespace test;

class TradeManagerThreadsTest : public test::TradeManagerEngineTest {
protected:
    void SetUp() override
    {
        test::TradeManagerEngineTest::SetUp();
        TradeManagerCommunicate::registerScreens();
        LocalNotifier::instance().setReceiver([this](const LocalNotification& n) { notes << n; });
    }
    void TearDown() override
    {
        if (thread) thread->stopAndWait();
        thread.reset();
        LocalNotifier::instance().reset();
        delete tabs.data();
        test::TradeManagerEngineTest::TearDown();
    }

    void makeCurrent(const TradeManager_CurrentTraderInfoVO& t)
    {
        TradeManager_MemoryData::getInstance()->setCurrentTraderInfo(t);
    }
    QSet<QString> sessionsChecked(int from = 0) const
    {
        QSet<QString> out;
        const auto checks = requestsOf(trade, "check_user");
        for (int i = from; i < checks.size(); ++i) out.insert(element(checks[i], "S_I"));
        return out;
    }
    int checkCount() const { return static_cast<int>(requestsOf(trade, "check_user").size()); }
    // The trade tab (index 2) holding the root navigation, over the main page.
    FakeMainPage* showMainPage(int selected)
    {
        auto* page = new FakeMainPage;
        TraderManager_LogonRootNAV* root = TraderManager_LogonRootNAV::initRootNav();
        root->setViewControllers({page}, false);
        tabs = new TabBarController;
        tabs->setViewControllers({new ViewController, new ViewController, root});
        tabs->setSelectedIndex(selected);
        TradeManager_MemoryData::getInstance()->tradeManagerIndex = 2;
        return page;
    }
    void start(PollingThread* t)
    {
        thread.reset(t);
        thread->start();
    }

    std::unique_ptr<PollingThread> thread;
    QList<LocalNotification> notes;
    QPointer<TabBarController> tabs;
};

QByteArray messages(const QList<const char*>& texts);

// Refuses the session "bad", confirms every other.
test::FakeReply checkBySession(const test::RecordedRequest& r)
{
    if (element(r, "S_I") == QLatin1String("bad")) return reply(coded("check_user", -201, "会话已失效"));
    return reply(coded("check_user", 0));
}

TEST_F(TradeManagerThreadsTest, ChecksEveryUnmarkedRecordOfTheCurrentTraderIDInEveryMarket)
{
    trade.setHandler(checkBySession);
    market(true, {"4"});
    // The same trader ID in two more markets (stored first: each starts as market 3087).
    auto inSecond = loggedOn("1001", "bad");
    inSecond.marketID = QStringLiteral("3088");
    TradeManager_MemoryData::getInstance()->setLogonTrader(inSecond);
    auto marked = loggedOn("1001", "marked");
    marked.marketID = QStringLiteral("3089");
    marked.retMessage = QStringLiteral("已失效");
    TradeManager_MemoryData::getInstance()->setLogonTrader(marked);
    loggedOn("2002", "other trader");
    makeCurrent(loggedOn("1001", "good"));

    start(new TradeManager_CheckTradeLogonThread(clock));
    ASSERT_TRUE(test::pumpUntil([&] { return clock->sleepers() == 1; }));
    EXPECT_EQ(sessionsChecked(), (QSet<QString>{"good", "bad"}));
    const auto first = requestsOf(trade, "check_user").first();
    EXPECT_EQ(element(first, "MODULE_ID"), QStringLiteral("4"));   // the entrance trade mode
    auto store = TradeManager_MemoryData::getInstance();
    EXPECT_EQ(store->logonTrader(QStringLiteral("3088+1001"))->retMessage, QStringLiteral("会话已失效"));
    EXPECT_EQ(store->logonTrader(QStringLiteral("3087+1001"))->retMessage, QStringLiteral(""));
    // The refused record is not the current one: the current trader stays unmarked.
    EXPECT_EQ(store->currentTraderInfo()->retMessage, QStringLiteral(""));

    // The next pass, 30 seconds on, checks only the record still unmarked.
    const int before = checkCount();
    clock->advance(30'000);
    ASSERT_TRUE(test::pumpUntil([&] { return checkCount() == before + 1 && clock->sleepers() == 1; }));
    EXPECT_EQ(sessionsChecked(before), (QSet<QString>{"good"}));
}

// The trader hears of the lost session wherever he is: on the quotation tab a quick order
// panel needs no module screen, so nothing else would tell him before his next order went
// out on the ended session. A refusal of another market's record of the same trader ID
// only marks that record.
TEST_F(TradeManagerThreadsTest, ARefusalOfTheCurrentTraderAlertsWhicheverTabIsSelected)
{
    struct Row {
        const char* name;
        int selected;
        bool moduleOnTop;
        bool currentRefused;
    } rows[] = {
        {"trade tab selected", 2, false, true},
        {"a module over the main page, polling nothing itself", 2, true, true},
        {"the quotation tab, no module opened", 0, false, true},
        {"the quotation tab, another market's record of the trader ID refused", 0, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        trade.setHandler(checkBySession);
        market(true, {"4"});
        auto store = TradeManager_MemoryData::getInstance();
        store->removeAllLogonTraders();
        if (!row.currentRefused) {
            auto other = loggedOn("1001", "bad");
            other.marketID = QStringLiteral("3088");
            store->setLogonTrader(other);
        }
        makeCurrent(loggedOn("1001", row.currentRefused ? "bad" : "good"));
        showMainPage(row.selected);
        if (row.moduleOnTop) TraderManager_LogonRootNAV::initRootNav()->pushViewController(new ViewController, false);
        start(new TradeManager_CheckTradeLogonThread(clock));
        if (row.currentRefused) {
            // Its only session refused, the thread has nothing left to check and ends; the
            // alert comes through the GUI queue after that.
            ASSERT_TRUE(test::pumpUntil([&] { return thread->isFinished(); }));
            ASSERT_TRUE(test::pumpUntil([] { return !AlertController::presentedAlerts().isEmpty(); }));
        } else {
            ASSERT_TRUE(test::pumpUntil([&] {
                const auto refused = store->logonTrader(QStringLiteral("3088+1001"));
                return refused && !refused->retMessage.isEmpty() && clock->sleepers() == 1;
            }));
        }
        test::settle();
        EXPECT_EQ(store->currentTraderInfo()->retMessage, row.currentRefused ? QStringLiteral("会话已失效") : QStringLiteral(""));
        EXPECT_EQ(tabs->selectedIndex(), row.selected) << "the alert leaves the trader where he is";
        ASSERT_EQ(AlertController::presentedAlerts().size(), row.currentRefused ? 1 : 0);
        if (row.currentRefused) {
            EXPECT_EQ(AlertController::topAlert()->title(), QStringLiteral("信息提示"));
            EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("会话已失效"));
        }
        thread->stopAndWait();
        closeAlerts();
        delete tabs.data();
    }
}

TEST_F(TradeManagerThreadsTest, TransportFailuresBackOffAndTheSessionCheckGoesOn)
{
    // The trade server is down for two checks, then answers, then refuses the session.
    std::atomic<int> downFor{2};
    std::atomic<bool> refuse{false};
    trade.setHandler([&](const test::RecordedRequest&) {
        if (downFor.fetch_sub(1) > 0) {
            test::FakeReply cut;
            cut.dropConnection = true;
            return cut;
        }
        return refuse ? reply(coded("check_user", -201, "会话已失效")) : reply(coded("check_user", 0));
    });
    market(true, {"4"});
    makeCurrent(loggedOn("1001"));
    start(new TradeManager_CheckTradeLogonThread(clock));
    auto store = TradeManager_MemoryData::getInstance();
    // Waits for the next pass to have sent and gone back to sleep.
    auto passSent = [&](int checks) {
        return test::pumpUntil([&] { return checkCount() >= checks && clock->sleepers() == 1; });
    };
    // Time passes without a check: nothing may be sent meanwhile.
    auto quietFor = [&](qint64 ms) {
        const int before = checkCount();
        clock->advance(ms);
        test::pumpFor(100);
        return checkCount() == before;
    };

    ASSERT_TRUE(passSent(1));
    const int perFailure = checkCount();   // what one failed pass sends
    // First failure: the next check comes after 60 s, not 30 s, and the thread lives on.
    EXPECT_TRUE(quietFor(59'000));
    clock->advance(1'000);
    ASSERT_TRUE(passSent(2 * perFailure));
    EXPECT_FALSE(thread->isFinished());
    // Second failure in a row: 120 s.
    EXPECT_TRUE(quietFor(119'000));
    clock->advance(1'000);
    ASSERT_TRUE(passSent(2 * perFailure + 1));
    // The server answers: back to every 30 seconds, nothing marked.
    const int answered = checkCount();
    clock->advance(30'000);
    ASSERT_TRUE(passSent(answered + 1));
    EXPECT_EQ(store->logonTrader(QStringLiteral("3087+1001"))->retMessage, QStringLiteral(""));
    EXPECT_FALSE(thread->isFinished());

    // A refusal of its only session ends the thread.
    refuse = true;
    clock->advance(30'000);
    EXPECT_TRUE(test::pumpUntil([&] { return thread->isFinished(); }));
    EXPECT_EQ(store->logonTrader(QStringLiteral("3087+1001"))->retMessage, QStringLiteral("会话已失效"));
}

TEST_F(TradeManagerThreadsTest, TheSessionCheckLogsOnlyWhatChanges)
{
    std::atomic<bool> down{false};
    trade.setHandler([&](const test::RecordedRequest&) {
        if (!down) return reply(coded("check_user", 0));
        test::FakeReply cut;
        cut.dropConnection = true;
        return cut;
    });
    market(true, {"4"});
    makeCurrent(loggedOn("1001"));
    test::ConsoleCapture console;
    const QString checking = QStringLiteral("开始检测账号1001");
    const QString failed = QStringLiteral("TradeManager_CheckTradeLogonThread occur error=");
    start(new TradeManager_CheckTradeLogonThread(clock));
    // Moves the clock on by ms and waits for the pass it starts to be over.
    auto pass = [&](qint64 ms) {
        const int before = checkCount();
        clock->advance(ms);
        return test::pumpUntil([&] { return checkCount() > before && clock->sleepers() == 1; });
    };
    ASSERT_TRUE(test::pumpUntil([&] { return checkCount() == 1 && clock->sleepers() == 1; }));
    struct Step {
        const char* name;
        bool down;
        qint64 afterMs;
        std::function<void()> change;
        int checkingLines;
        int failureLines;
    } steps[] = {
        {"the same session 30 s on: nothing new", false, 30'000, nullptr, 1, 0},
        {"and again", false, 30'000, nullptr, 1, 0},
        {"the record now names another server: logged", false, 30'000,
         [&] {
             TradeManager_MemoryData::getInstance()->updateLogonTrader(
                 QStringLiteral("3087+1001"),
                 [&](TradeManager_CurrentTraderInfoVO& r) { r.entranceTradeServerURL = trade.url(QStringLiteral("/m4b")); });
         },
         2, 0},
        {"the server cannot be reached: one failure line", true, 30'000, nullptr, 2, 1},
        {"still down (after the back-off): no second line", true, 60'000, nullptr, 2, 1},
        {"back: nothing to log", false, 120'000, nullptr, 2, 1},
        {"down again after a success: logged again", true, 30'000, nullptr, 2, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        down = step.down;
        if (step.change) step.change();
        ASSERT_TRUE(pass(step.afterMs));
        const QString log = console.text();
        EXPECT_EQ(log.count(checking), step.checkingLines);
        EXPECT_EQ(log.count(failed), step.failureLines);
    }
    EXPECT_TRUE(console.text().contains(trade.url(QStringLiteral("/m4b"))));
}

TEST_F(TradeManagerThreadsTest, TheMessageThreadLogsAFailureOnceUntilItChanges)
{
    enum class Answer { Cut, Refused, Messages };
    std::atomic<Answer> answer{Answer::Cut};
    trade.setHandler([&](const test::RecordedRequest& r) {
        if (test::protocolOf(r) == QLatin1String("check_user")) return reply(coded("check_user", 0));
        switch (answer.load()) {
        case Answer::Cut: {
            test::FakeReply cut;
            cut.dropConnection = true;
            return cut;
        }
        case Answer::Refused:
            return reply(coded("message_query", -3, "会话无效"));
        case Answer::Messages:
            break;
        }
        return reply(messages({}));
    });
    market(true, {"4"});
    makeCurrent(loggedOn("1001", "s1"));
    test::ConsoleCapture console;
    const QString failed = QStringLiteral("消息系统occur error=");
    start(new TradeManager_CheckManagerThread(clock));
    auto polls = [&] { return static_cast<int>(requestsOf(trade, "message_query").size()); };
    ASSERT_TRUE(test::pumpUntil([&] { return polls() == 1 && clock->sleepers() == 1; }));
    const struct {
        const char* name;
        Answer answer;
        int failureLines;
    } rows[] = {
        {"the service still cut off", Answer::Cut, 1},
        {"and still", Answer::Cut, 1},
        {"a refusal is another failure", Answer::Refused, 2},
        {"the same refusal", Answer::Refused, 2},
        {"answered", Answer::Messages, 2},
        {"cut off again after an answer", Answer::Cut, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        answer = row.answer;
        const int before = polls();
        clock->advance(TradeManager_CheckManagerThread::kPeriodMs);
        ASSERT_TRUE(test::pumpUntil([&] { return polls() > before && clock->sleepers() == 1; }));
        EXPECT_EQ(console.text().count(failed), row.failureLines);
    }
    EXPECT_TRUE(console.text().contains(QStringLiteral("会话无效")));
}

TEST_F(TradeManagerThreadsTest, TheBackOffGrowsToItsCeilingAndStaysThere)
{
    const struct {
        int failures;
        qint64 waitMs;
    } rows[] = {{0, 30'000}, {1, 60'000}, {2, 120'000}, {3, 240'000}, {4, 240'000}, {1000, 240'000}};
    for (const auto& r : rows)
        EXPECT_EQ(TradeManager_CheckTradeLogonThread::waitAfterFailures(r.failures), r.waitMs) << r.failures;
}

TEST_F(TradeManagerThreadsTest, ANewLogonRestartsASessionCheckThatEnded)
{
    std::atomic<bool> refuse{true};
    trade.setHandler([&](const test::RecordedRequest&) {
        return refuse ? reply(coded("check_user", -201, "会话已失效")) : reply(coded("check_user", 0));
    });
    market(true, {"4"});
    makeCurrent(loggedOn("1001", "old"));
    installTradeManagerThreads();
    auto store = TradeManager_MemoryData::getInstance();
    store->initData();
    ASSERT_TRUE(test::pumpUntil([&] { return store->sessionCheckThread()->isFinished(); }));

    // The trader logs on again: a new session, and the memory data starts a new check.
    refuse = false;
    makeCurrent(loggedOn("1001", "new"));
    store->initData();
    ASSERT_TRUE(test::pumpUntil([&] { return sessionsChecked().contains(QStringLiteral("new")) && clock->sleepers() == 1; }));
    EXPECT_FALSE(store->sessionCheckThread()->isFinished());
}

// A poller whose tick holds the store until the test has dropped it everywhere else, so
// the store's last reference goes inside that tick, on the poller's own thread.
class StoreHoldingPoller : public PollingThread {
public:
    explicit StoreHoldingPoller(std::atomic<bool>* destroyed) : destroyed_(destroyed) {}
    ~StoreHoldingPoller() override
    {
        stopAndWait();
        destroyed_->store(true);
    }
    std::atomic<bool> holding{false};
    std::atomic<bool> letGo{false};

protected:
    void tick(int) override
    {
        auto store = TradeManager_MemoryData::getInstance();
        holding = true;
        while (!letGo) QThread::yieldCurrentThread();
        store.reset();
    }

private:
    std::atomic<bool>* destroyed_;
};

// The store dropped while one of its own pollers is inside a tick that holds it: the store
// ends on that poller's thread, which can neither wait for itself nor be destroyed while it
// runs. The poller ends first and is destroyed afterwards, off the GUI thread.
TEST_F(TradeManagerThreadsTest, AStoreWhoseLastHolderIsItsOwnPollerLetsThePollerEndFirst)
{
    std::atomic<bool> destroyed{false};
    std::atomic<StoreHoldingPoller*> poller{nullptr};
    TradeManager_MemoryData::setThreadFactories(
        [&] {
            auto made = std::make_unique<StoreHoldingPoller>(&destroyed);
            poller = made.get();
            return std::unique_ptr<PollingThread>(std::move(made));
        },
        {});
    TradeManager_MemoryData::getInstance()->initData();
    ASSERT_TRUE(test::pumpUntil([&] { return poller.load() && poller.load()->holding.load(); }));
    TradeManager_MemoryData::dispose();
    EXPECT_FALSE(destroyed) << "the tick still holds the store";
    poller.load()->letGo = true;
    ASSERT_TRUE(test::pumpUntil([&] { return destroyed.load(); }));
    DispatchQueue::global().waitForDone();
}

QByteArray messages(const QList<const char*>& texts)
{
    QByteArray list = "<RESULTLIST>";
    for (const char* t : texts) list += "<REC><BT>标题</BT><BC>" + QByteArray(t) + "</BC></REC>";
    return xml("message_query", "<RETCODE>0</RETCODE><MESSAGE></MESSAGE>", list + "</RESULTLIST>");
}

TEST_F(TradeManagerThreadsTest, MessagesBecomeOneNotificationAndOneModuleSignal)
{
    QList<QByteArray> answers{messages({"一", "二", "三"}), messages({})};
    trade.setHandler([&](const test::RecordedRequest& r) {
        if (test::protocolOf(r) == QLatin1String("check_user")) return reply(coded("check_user", 0));
        return reply(answers.isEmpty() ? messages({}) : answers.takeFirst());
    });
    market(true, {"4"});
    makeCurrent(loggedOn("1001", "s1"));
    int moduleSignals = 0;
    QObject context;
    NotificationCenter::defaultCenter().addObserver(TradeManager_CheckManagerThread::receiveTradeBackM6(), &context,
                                                    [&](const Notification&) { ++moduleSignals; });
    start(new TradeManager_CheckManagerThread(clock));
    ASSERT_TRUE(test::pumpUntil([&] { return clock->sleepers() == 1 && notes.size() == 1; }));
    EXPECT_EQ(moduleSignals, 1);
    EXPECT_EQ(notes.first().alertBody, QStringLiteral("一\n二\n三\n"));
    EXPECT_EQ(notes.first().userInfo.value(QStringLiteral("title")).toString(), QStringLiteral("消息详情"));

    // The session is checked once on the message servlet of the trader's host; each poll
    // carries the current trader's session.
    const auto checks = requestsOf(trade, "check_user");
    ASSERT_EQ(checks.size(), 1);
    EXPECT_EQ(checks.first().path, QStringLiteral("/msv-frontend/mobileHttpServlet"));
    const auto polls = requestsOf(trade, "message_query");
    EXPECT_EQ(polls.first().path, QStringLiteral("/msv-frontend/mobileHttpServlet"));
    EXPECT_EQ(element(polls.first(), "SI"), QStringLiteral("s1"));

    // An empty list: neither.
    clock->advance(3'000);
    ASSERT_TRUE(test::pumpUntil([&] { return requestsOf(trade, "message_query").size() == 2 && clock->sleepers() == 1; }));
    test::settle();
    EXPECT_EQ(moduleSignals, 1);
    EXPECT_EQ(notes.size(), 1);
    // The message check keeps its URL and time out of the per-mode maps.
    auto stored = TradeManager_MemoryData::getInstance()->logonTrader(QStringLiteral("3087+1001"));
    EXPECT_FALSE(stored->checkTimeDic.contains(QStringLiteral("16")));
    EXPECT_FALSE(stored->tradeServerDic.contains(QStringLiteral("16")));
}

TEST_F(TradeManagerThreadsTest, ANewHostGetsANewSender)
{
    test::FakeHttpServer second;
    auto answer = [](const test::RecordedRequest& r) {
        if (test::protocolOf(r) == QLatin1String("check_user")) return reply(coded("check_user", 0));
        return reply(messages({}));
    };
    trade.setHandler(answer);
    second.setHandler(answer);
    market(true, {"4"});
    makeCurrent(loggedOn("1001", "s1"));
    start(new TradeManager_CheckManagerThread(clock));
    ASSERT_TRUE(test::pumpUntil([&] { return clock->sleepers() == 1; }));

    // The user switches to a trader on another host.
    auto other = loggedOn("2002", "s2");
    other.entranceTradeServerURL = second.url(QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet"));
    makeCurrent(other);
    clock->advance(3'000);
    ASSERT_TRUE(test::pumpUntil([&] { return requestsOf(second, "message_query").size() == 1 && clock->sleepers() == 1; }));
    EXPECT_EQ(requestsOf(second, "check_user").size(), 1);
    EXPECT_EQ(element(requestsOf(second, "message_query").first(), "U"), QStringLiteral("2002"));
    EXPECT_EQ(requestsOf(trade, "message_query").size(), 1);
}

} // namespace
