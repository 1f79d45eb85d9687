#include "M6TradeSessionFixture.h"
#include "M6TradeTemplate/M6Trade_SystemTimeThread.h"
#include "M6TradeTemplate/M6Trade_SystemTools.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/NotificationCenter.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

QByteArray systime(const char* tradeDay)
{
    return resultOnly("systime_query", 0, QString(),
                      QStringLiteral("<CUD>2026-01-06</CUD><TD>%1</TD>").arg(QLatin1String(tradeDay)));
}

class M6TradeThreadsTest : public M6SessionTest {};

} // namespace

TEST_F(M6TradeThreadsTest, TheSystemTimeIsAskedOnTheFirstTickAndEveryThirtiethAfter)
{
    auto memory = startSession();
    // One at the start, one on the poller's first tick.
    EXPECT_EQ(server.count(QStringLiteral("systime_query")), 2);
    for (int tick = 1; tick < 30; ++tick) ASSERT_TRUE(clock->step());
    EXPECT_EQ(server.count(QStringLiteral("systime_query")), 2);
    ASSERT_TRUE(clock->step());
    EXPECT_EQ(server.count(QStringLiteral("systime_query")), 3);
    for (int tick = 1; tick < 30; ++tick) ASSERT_TRUE(clock->step());
    EXPECT_EQ(server.count(QStringLiteral("systime_query")), 3);
    ASSERT_TRUE(clock->step());
    EXPECT_EQ(server.count(QStringLiteral("systime_query")), 4);
    EXPECT_EQ(server.element(QStringLiteral("systime_query"), QStringLiteral("U")), QStringLiteral("t1"));
}

TEST_F(M6TradeThreadsTest, ANewTradeDayRestartsTheSessionOnceWithNewBuffersAndANewPoller)
{
    auto memory = startSession(QStringLiteral("20260105"));
    const auto firstPoller = memory->systemTimeThread();
    memory->cacheOrderArray({alphaOrder(QStringLiteral("5"))});
    int dayChanges = 0;
    QObject observers;   // removes the observers however the test ends
    NotificationCenter::defaultCenter().addObserver(
        profile.tradeDayChangedNotification(), &observers, [&](const Notification&) { ++dayChanges; });

    server.script(QStringLiteral("systime_query"), {systime("20260106")});
    for (int tick = 1; tick < 30; ++tick) ASSERT_TRUE(clock->step());
    EXPECT_EQ(server.count(QStringLiteral("commodity_query")), 1);
    // The 30th tick sees the new day: the restart runs on the poller and starts a new one,
    // whose first tick asks the time again (and sees no change).
    ASSERT_TRUE(clock->step());
    EXPECT_EQ(dayChanges, 1);
    EXPECT_EQ(memory->curTradeDay(), QStringLiteral("20260106"));
    EXPECT_EQ(server.count(QStringLiteral("commodity_query")), 2);
    EXPECT_EQ(server.count(QStringLiteral("directfirm_commodity_query")), 2);
    const auto secondPoller = memory->systemTimeThread();
    ASSERT_TRUE(secondPoller);
    EXPECT_NE(secondPoller, firstPoller);
    EXPECT_TRUE(secondPoller->isRunning());
    EXPECT_TRUE(firstPoller->isCancelled());
    EXPECT_TRUE(memory->orderBufferPath().endsWith(QStringLiteral(".orderBuffer.20260106")));
    EXPECT_TRUE(memory->snapshot(M6Trade_MemoryData::kOrderArray)->isEmpty()) << "the old day's orders go unsaved";
    EXPECT_EQ(memory->snapshot(M6Trade_MemoryData::kCommodityInfoArray)->size(), 5);

    // Thirty more ticks on the same day restart nothing.
    for (int tick = 0; tick < 30; ++tick) ASSERT_TRUE(clock->step());
    EXPECT_EQ(dayChanges, 1);
    EXPECT_EQ(server.count(QStringLiteral("commodity_query")), 2);
}

// A centre answering the time without its trade day (an empty success, a cut element) says
// nothing of the day. Taken as a new day, every poll restarted the session on a poller of
// its own, which asked again at once: a restart per answer, for as long as the module was
// open.
TEST_F(M6TradeThreadsTest, ATimeWithoutATradeDayRestartsNothing)
{
    const QByteArray noDay = resultOnly("systime_query", 0, QString(), QStringLiteral("<CUD>2026-01-06</CUD>"));
    const struct {
        const char* name;
        const char* startDay;
        QByteArray answer;
    } cases[] = {
        {"known day, empty element", "20260105", systime("")},
        {"known day, no element", "20260105", noDay},
        {"no day at the start either", "", noDay},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto memory = startSession(QString::fromLatin1(c.startDay));
        const auto poller = memory->systemTimeThread();
        int dayChanges = 0;
        QObject observers;
        NotificationCenter::defaultCenter().addObserver(
            profile.tradeDayChangedNotification(), &observers, [&](const Notification&) { ++dayChanges; });
        const int commodityQueries = server.count(QStringLiteral("commodity_query"));
        const int timeQueries = server.count(QStringLiteral("systime_query"));
        server.script(QStringLiteral("systime_query"), {c.answer});
        for (int tick = 0; tick < 90; ++tick) ASSERT_TRUE(clock->step());
        EXPECT_EQ(server.count(QStringLiteral("systime_query")), timeQueries + 3);
        EXPECT_EQ(dayChanges, 0);
        EXPECT_EQ(server.count(QStringLiteral("commodity_query")), commodityQueries);
        EXPECT_EQ(memory->systemTimeThread(), poller);
        EXPECT_EQ(memory->curTradeDay(), QString::fromLatin1(c.startDay));
        memory->dispose();
    }
}

TEST_F(M6TradeThreadsTest, AfterDisposeATradeDayNoticeRestartsNothing)
{
    auto memory = startSession();
    memory->dispose();
    EXPECT_FALSE(memory->systemTimeThread());
    const int requests = server.server.requestCount();
    // The M3 twin posts the same name.
    NotificationCenter::defaultCenter().post(profile.tradeDayChangedNotification());
    EXPECT_EQ(server.server.requestCount(), requests);
    EXPECT_FALSE(memory->systemTimeThread());
    // Joined off the GUI thread, soon.
    EXPECT_TRUE(waitFor([] { return RetiredThreads::pending() == 0; }));
}

TEST_F(M6TradeThreadsTest, ANegativeSystemTimeCodeShowsNothing)
{
    auto memory = startSession();
    server.script(QStringLiteral("systime_query"), {resultOnly("systime_query", -998100000001, QStringLiteral("会话失效"))});
    for (int tick = 0; tick < 30; ++tick) ASSERT_TRUE(clock->step());
    settle();
    EXPECT_EQ(server.count(QStringLiteral("systime_query")), 3);
    EXPECT_TRUE(alertMessages().isEmpty());
    EXPECT_TRUE(facade.messages.isEmpty());
    EXPECT_FALSE(memory->isDisposed());
}

// A re-logon code on the time poll is a lost session: a module whose board asks without a
// session meets it nowhere else while it sits open. Trade management hears it once, the
// session ends and the poller stops; the module shows no alert of its own.
TEST_F(M6TradeThreadsTest, AReLogonCodeOnTheSystemTimeEndsTheSessionOnce)
{
    auto memory = startSession();
    const auto poller = memory->systemTimeThread();
    ASSERT_TRUE(poller);
    server.script(QStringLiteral("systime_query"), {resultOnly("systime_query", -7002, QStringLiteral("请重新登录"))});
    for (int tick = 1; tick < 30; ++tick) ASSERT_TRUE(clock->step());
    // The 30th tick meets the code; the poller ends instead of sleeping again.
    ASSERT_TRUE(pumpUntil([&] { return clock->sleepers() >= 1; }));
    clock->advance(1000);
    ASSERT_TRUE(poller->wait(10000)) << "the re-logon code ended the poller";
    EXPECT_EQ(server.count(QStringLiteral("systime_query")), 3);
    ASSERT_TRUE(pumpUntil([&] { QMutexLocker l(&facade.mutex); return !facade.messages.isEmpty(); }));
    settle();
    EXPECT_TRUE(memory->isDisposed());
    EXPECT_TRUE(alertMessages().isEmpty());
    QMutexLocker l(&facade.mutex);
    EXPECT_EQ(facade.messages, QStringList{QStringLiteral("请重新登录")});
}

TEST_F(M6TradeThreadsTest, TheQuotationPollerAsksEveryThirdTickAndTheLastCommodityChosen)
{
    auto memory = startSession();
    server.script(QStringLiteral("commodity_data_query"),
                  {replyDocument("commodity_data_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>"
                                                                         "<RESULTLIST><REC><COI>C2</COI><CUP>398.5</CUP></REC></RESULTLIST>"))});
    QStringList heard;
    QObject observers;   // removes the observers however the test ends
    NotificationCenter::defaultCenter().addObserver(
        profile.commodityQuotationNotification(), &observers, [&](const Notification& n) {
            if (const auto* reply = n.objectAs<std::shared_ptr<M6Trade_CommodityQuotationResponseVO>>())
                heard.append((*reply)->resultList->recs.first()->commodityID);
        });
    M6Trade_CommodityQuotationThread poller(profile, memory, clock);
    poller.setCommodityID(QStringLiteral("C1"));
    const int sleeps = clock->sleepsBegun();
    poller.start();
    ASSERT_TRUE(clock->waitForSleeps(sleeps + 1));
    EXPECT_EQ(server.count(QStringLiteral("commodity_data_query")), 1);
    EXPECT_EQ(server.element(QStringLiteral("commodity_data_query"), QStringLiteral("COI")), QStringLiteral("C1"));

    // Two changes within one tick: only the last is asked, on the next tick.
    poller.setCommodityID(QStringLiteral("C2"));
    poller.setCommodityID(QStringLiteral("C3"));
    ASSERT_TRUE(clock->step(1000, 2));   // both pollers tick
    EXPECT_EQ(server.count(QStringLiteral("commodity_data_query")), 2);
    EXPECT_EQ(server.element(QStringLiteral("commodity_data_query"), QStringLiteral("COI")), QStringLiteral("C3"));
    // The same commodity again changes nothing: the next asks follow every third tick.
    poller.setCommodityID(QStringLiteral("C3"));
    ASSERT_TRUE(clock->step(1000, 2));
    ASSERT_TRUE(clock->step(1000, 2));
    EXPECT_EQ(server.count(QStringLiteral("commodity_data_query")), 2);
    ASSERT_TRUE(clock->step(1000, 2));
    EXPECT_EQ(server.count(QStringLiteral("commodity_data_query")), 3);
    EXPECT_EQ(heard, (QStringList{QStringLiteral("C2"), QStringLiteral("C2"), QStringLiteral("C2")}));
    poller.stopAndWait();
}

TEST_F(M6TradeThreadsTest, TwoThreadsWithReLogonCodesAtOnceMakeOneCallBackAndOneDispose)
{
    auto memory = startSession();
    int disposals = 0;
    QObject observers;   // removes the observers however the test ends
    NotificationCenter::defaultCenter().addObserver(
        memory->changedNotificationName(), &observers, [&](const Notification& n) {
            if (n.userInfo.isEmpty() && memory->isDisposed()) ++disposals;
        });
    const M6Trade_SystemTools tools(profile);
    std::vector<std::thread> threads;
    for (qint64 code : {qint64(-7001), qint64(-7002)})
        threads.emplace_back([&tools, code] { tools.processErrorResponse(AlertCause::outcome(), nullptr, code, QStringLiteral("请重新登录")); });
    for (auto& t : threads) t.join();
    EXPECT_TRUE(memory->isDisposed());
    EXPECT_EQ(disposals, 1);
    // The call back runs on the GUI thread.
    ASSERT_TRUE(pumpUntil([&] { QMutexLocker l(&facade.mutex); return !facade.messages.isEmpty(); }));
    settle();
    QMutexLocker l(&facade.mutex);
    EXPECT_EQ(facade.messages, QStringList{QStringLiteral("请重新登录")});
    EXPECT_EQ(facade.threads, QList<QThread*>{QThread::currentThread()});
    EXPECT_TRUE(alertMessages().isEmpty()) << "a re-logon code shows no alert of the module";
}
