/*
 * Runs the time and quote pollers and the holdings query under a clock that the tests move by
 * hand. A step lets the pollers pass one tick, and the servlet's request counts then show whether
 * anything was asked. Replies are scripted before the tick that needs them, and results delivered
 * through the main thread are pumped for before they are checked. Where a tick is expected to end
 * a poller, the test first waits until the pollers sleep and then advances the clock directly.
 */
#include "IssueSaleSessionFixture.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/MainQueue.h"

#include <atomic>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class IssueSaleThreadsTest : public IssueSaleSessionTest {
protected:
    // Includes the request of the load itself, so the numbers in the tests start from there and
    // not from the first poll.
    int systimeCount() const { return servlet.count(QStringLiteral("systime_query")); }
    // Counts the module's trade-day posts (its own only).
    void countDayChanges()
    {
        // Must be called before the change it is meant to see, as earlier posts are not counted.
        ModuleNotifications::observe(profile.module, profile.tradeDayChangedNotification(), &context,
                                     [this](const Notification&) { ++dayChanges; });
    }
    QObject context;
    // Atomic, so the count is sound whichever thread delivers the notification.
    std::atomic<int> dayChanges{0};
};

} // namespace

TEST_F(IssueSaleThreadsTest, TheTimeIsAskedOnTheFirstTickAndAtTheProfilesCadence)
{
    auto memory = startSession();
    EXPECT_EQ(systimeCount(), 2) << "the load's and the first tick's";
    EXPECT_EQ(servlet.element(QStringLiteral("systime_query"), QStringLiteral("EC")), QStringLiteral("0"));
    // Starts at 1 and so makes one step fewer than the cadence: four of five. No request may
    // appear yet; the single step after the loop is the fifth and brings the third request.
    for (int tick = 1; tick < profile.systemTimeTicks; ++tick) ASSERT_TRUE(clock->step());
    EXPECT_EQ(systimeCount(), 2);
    ASSERT_TRUE(clock->step());
    EXPECT_EQ(systimeCount(), 3);
    // A transport failure leaves the next try a whole cadence later.
    servlet.script(QStringLiteral("systime_query"), {QByteArray(), omegaTime(QStringLiteral("20261214"))});
    // Five full ticks, so the dropped connection is met on the last one and counts as the fourth
    // request.
    for (int tick = 0; tick < profile.systemTimeTicks; ++tick) ASSERT_TRUE(clock->step());
    EXPECT_EQ(systimeCount(), 4);
    // Four quiet ticks after the failure. A quick retry would already have raised the count here;
    // the fifth tick asks again as usual.
    for (int tick = 1; tick < profile.systemTimeTicks; ++tick) ASSERT_TRUE(clock->step());
    EXPECT_EQ(systimeCount(), 4);
    ASSERT_TRUE(clock->step());
    EXPECT_EQ(systimeCount(), 5);
    EXPECT_TRUE(alertMessages().isEmpty()) << "the poller's failures are logged only";
}

TEST_F(IssueSaleThreadsTest, ANewTradeDayIsPostedOnceAndReloadsTheDayWhole)
{
    countDayChanges();
    auto memory = startSession(QStringLiteral("20261214"), omegaCommodityRows(2));
    EXPECT_EQ(dayChanges.load(), 0) << "the same day posts nothing";
    // Taken after the first load, so the check for one more query proves that the new day was
    // loaded again exactly once.
    const int commodityQueries = servlet.count(QStringLiteral("commodity_query"));
    // Both replies are replaced before the next poll: the poll learns the day, and the reload that
    // follows asks for time and commodities again. Three commodities instead of two make the new
    // list recognisable.
    servlet.scriptLoad(QStringLiteral("20261215"), omegaCommodityRows(3));
    for (int tick = 0; tick < profile.systemTimeTicks; ++tick) ASSERT_TRUE(clock->step());
    EXPECT_EQ(dayChanges.load(), 1);
    EXPECT_EQ(memory->curTradeDay(), QStringLiteral("20261215"));
    EXPECT_EQ(servlet.count(QStringLiteral("commodity_query")), commodityQueries + 1);
    EXPECT_EQ(memory->snapshot(IssueSale_MemoryData::kCommodityInfoArray)->size(), 3);
    // The cache paths move with the day, so orders of the new day are not saved under the old
    // day's name.
    EXPECT_TRUE(memory->orderBufferPath().endsWith(QStringLiteral("20261215")));
    for (int tick = 0; tick < profile.systemTimeTicks; ++tick) ASSERT_TRUE(clock->step());
    EXPECT_EQ(dayChanges.load(), 1) << "the new day stays new once";
}

TEST_F(IssueSaleThreadsTest, AFailedReloadKeepsTheOldTablesAndIsRetriedAtTheNextPoll)
{
    auto memory = startSession(QStringLiteral("20261214"), omegaCommodityRows(2));
    memory->cacheTradeArray(numberedRows<IssueSale_TradeInfo>({"4"}, &IssueSale_TradeInfo::tradeNO), 1);
    // Kept to compare identity later: after the failed reload the store must still publish this
    // very object, not a rebuilt copy.
    const auto oldDic = memory->snapshot(IssueSale_MemoryData::kCommodityInfoDic);
    servlet.script(QStringLiteral("systime_query"), {omegaTime(QStringLiteral("20261215"))});
    // The first reload gets the refusal and the second gets the three rows. -5 is not one of the
    // profile's re-logon codes, so the session and its poller live on.
    servlet.script(QStringLiteral("commodity_query"),
                   {omegaResult("commodity_query", -5, QStringLiteral("稍后")), omegaCommodities(omegaCommodityRows(3))});
    for (int tick = 0; tick < profile.systemTimeTicks; ++tick) ASSERT_TRUE(clock->step());
    EXPECT_TRUE(memory->isReloadPending());
    EXPECT_EQ(memory->snapshot(IssueSale_MemoryData::kCommodityInfoDic), oldDic) << "the old tables stay whole";
    EXPECT_EQ(memory->snapshot(IssueSale_MemoryData::kTradeArray)->size(), 1);
    // An empty list proves nothing while work may still be queued, so the test settles before it
    // checks that no alert and no report came.
    settle();
    EXPECT_TRUE(alertMessages().isEmpty()) << "no alert for a failed reload";
    EXPECT_TRUE(facade.received().isEmpty());

    // The servlet still names 20261215. After this next poll the reload is no longer pending and
    // the three commodities have replaced the old two.
    for (int tick = 0; tick < profile.systemTimeTicks; ++tick) ASSERT_TRUE(clock->step());
    EXPECT_FALSE(memory->isReloadPending());
    EXPECT_EQ(memory->snapshot(IssueSale_MemoryData::kCommodityInfoDic)->size(), 3);
    EXPECT_TRUE(memory->snapshot(IssueSale_MemoryData::kTradeArray)->isEmpty()) << "the new day starts without deals";
}

TEST_F(IssueSaleThreadsTest, AReloadRefusedWithAReLogonCodeTakesTheReLogonRoad)
{
    auto memory = startSession();
    // The poll takes the first reply and finds a new day; the reload's own time query takes the
    // second and is refused with -9003, a re-logon code of the profile.
    servlet.script(QStringLiteral("systime_query"),
                   {omegaTime(QStringLiteral("20261215")), omegaResult("systime_query", -9003, QStringLiteral("已在别处登录"))});
    // The poll that finds the new day is the session's last: the re-logon ends its poller.
    for (int tick = 1; tick < profile.systemTimeTicks; ++tick) ASSERT_TRUE(clock->step());
    // Time moves only once the poller waits: a poller still about to wait would sleep a
    // whole tick from the new time.
    ASSERT_TRUE(pumpUntil([&] { return clock->sleepers() >= 1; }));
    // The fifth tick is made by advancing the clock and not by a step, because the poller is not
    // expected to go back to sleep after it.
    clock->advance(1000);
    ASSERT_TRUE(pumpUntil([&] { return !facade.received().isEmpty(); }));
    EXPECT_EQ(facade.received(), QStringList{QStringLiteral("已在别处登录")});
    EXPECT_TRUE(pumpUntil([&] { return memory->isDisposed(); })) << "the session ended";
    // The reload was cut short by the end of the session, and no pending mark may be left to start
    // it again.
    EXPECT_FALSE(memory->isReloadPending());
}

TEST_F(IssueSaleThreadsTest, TheQuotePollerFollowsItsCommodityAndStopsOnItsCodes)
{
    auto memory = startSession();
    const QString quote = QStringLiteral("commodity_data_query");
    servlet.script(quote, {omegaReply("commodity_data_query",
                                      QStringLiteral("<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST><REC><COI>C1</COI>"
                                                     "<LAST>9.5</LAST></REC></RESULTLIST>"))});
    std::atomic<int> posts{0};
    ModuleNotifications::observe(profile.module, profile.commodityQuotationNotification(), &context,
                                 [&](const Notification& n) {
                                     // Counts only posts that carry the typed quote reply, so a
                                     // post without it would leave the number at 0.
                                     if (n.objectAs<std::shared_ptr<IssueSale_CommodityDataQueryResponseVO>>()) ++posts;
                                 });
    // Read before the poller starts. One more sleep than this means that the poller has made its
    // first request and gone to wait, so the checks below do not race with it.
    const int sleeps = clock->sleepsBegun();
    auto poller = memory->quotationThread(QStringLiteral("C1"));
    ASSERT_TRUE(clock->waitForSleeps(sleeps + 1));
    EXPECT_EQ(servlet.count(quote), 1);
    EXPECT_EQ(servlet.element(quote, QStringLiteral("COI")), QStringLiteral("C1"));
    EXPECT_EQ(posts.load(), 1);
    // The same commodity again changes nothing; a new one is asked at the next tick.
    EXPECT_EQ(memory->quotationThread(QStringLiteral("C1")), poller);
    // The 2 stands for the two pollers now running, time and quote. One of the quote's two ticks
    // has passed, so the count stays at 1.
    ASSERT_TRUE(clock->step(1000, 2));
    EXPECT_EQ(servlet.count(quote), 1);
    poller->setCommodityID(QStringLiteral("C2"));
    ASSERT_TRUE(clock->step(1000, 2));
    EXPECT_EQ(servlet.count(quote), 2);
    EXPECT_EQ(servlet.element(quote, QStringLiteral("COI")), QStringLiteral("C2"));

    // Another refusal is dropped and polling goes on; a stop code is reported and ends it.
    servlet.script(quote, {omegaResult("commodity_data_query", -77, QStringLiteral("无行情"))});
    // A full cadence brings the third request. -77 is not a re-logon code, so the reply is dropped
    // and the poller goes back to sleep.
    for (int tick = 0; tick < profile.quotationTicks; ++tick) ASSERT_TRUE(clock->step(1000, 2));
    EXPECT_EQ(servlet.count(quote), 3);
    settle();
    EXPECT_TRUE(alertMessages().isEmpty());
    servlet.script(quote, {omegaResult("commodity_data_query", -9002, QStringLiteral("会话失效"))});
    for (int tick = 1; tick < profile.quotationTicks; ++tick) ASSERT_TRUE(clock->step(1000, 2));
    // Both pollers must be asleep before time moves. One that was still about to wait would count
    // its tick from the later time and miss this one.
    ASSERT_TRUE(pumpUntil([&] { return clock->sleepers() >= 2; }));
    clock->advance(1000);
    // The wait has a limit, so a poller that fails to stop makes the test fail instead of hanging
    // it.
    ASSERT_TRUE(poller->wait(10000)) << "the stop code ended the poller";
    EXPECT_EQ(servlet.count(quote), 4);
    EXPECT_TRUE(poller->isCancelled());
    ASSERT_TRUE(pumpUntil([&] { return !facade.received().isEmpty(); }));
    EXPECT_EQ(facade.received(), QStringList{QStringLiteral("会话失效")});
}

// While an order form sits open the quote poller is often the only one asking: any of the
// module's re-logon codes (not only those the server's quote service used to answer) is
// reported once and ends it, and no alert of the module's stands beside trade management's.
TEST_F(IssueSaleThreadsTest, AnyReLogonCodeEndsTheQuotePollerWithOneReport)
{
    auto memory = startSession();
    const QString quote = QStringLiteral("commodity_data_query");
    // Scripted before the poller is created, because it asks at once. The clock is never moved in
    // this test.
    servlet.script(quote, {omegaResult("commodity_data_query", -9003, QStringLiteral("已在别处登录"))});
    auto poller = memory->quotationThread(QStringLiteral("C1"));
    ASSERT_TRUE(poller->wait(10000)) << "the re-logon code ended the poller";
    EXPECT_EQ(servlet.count(quote), 1);
    ASSERT_TRUE(pumpUntil([&] { return !facade.received().isEmpty(); }));
    // The first report has arrived by now. Settling gives a second one time to show up, so the
    // comparison below really proves a single report.
    settle();
    EXPECT_EQ(facade.received(), QStringList{QStringLiteral("已在别处登录")});
    EXPECT_TRUE(memory->isDisposed()) << "the session ended";
    EXPECT_TRUE(alertMessages().isEmpty());
}

TEST_F(IssueSaleThreadsTest, TheHoldingSnapshotPublishesANewListWithoutEmptyHoldings)
{
    auto memory = startSession();
    // The rows come as C3, C2, C1 with C2 holding 0, so sorting and filtering both have something
    // to do. The second reply is a dropped connection for the failure case.
    servlet.script(QStringLiteral("hold_query"),
                   {omegaReply("hold_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><UT>88</UT></RESULT><RESULTLIST>"
                                                            "<REC><COI>C3</COI><HQ>5</HQ></REC><REC><COI>C2</COI><HQ>0</HQ></REC>"
                                                            "<REC><COI>C1</COI><HQ>2</HQ></REC></RESULTLIST>")),
                    QByteArray()});
    // Holds on to the old list across the query. It must still be empty afterwards, since readers
    // may keep a snapshot while a new one is published.
    const auto before = memory->snapshot(IssueSale_MemoryData::kHoldingArray);
    QStringList got;
    bool answered = false;
    IssueSale_HoldingCommodityInfoTrade::getHoldingQueryDataWithBlack(profile, [&](const auto& rows) {
        EXPECT_TRUE(MainQueue::isMainThread());
        for (const auto& r : rows) got.append(r->commodityID);
        answered = true;
    });
    ASSERT_TRUE(pumpUntil([&] { return answered; }));
    EXPECT_EQ(got, (QStringList{"C1", "C3"})) << "sorted by commodity, the row held 0 left out";
    EXPECT_TRUE(before->isEmpty()) << "the old list was not changed in place";
    EXPECT_EQ(memory->holdUpdataTime(), QStringLiteral("88"));
    EXPECT_EQ(servlet.element(QStringLiteral("hold_query"), QStringLiteral("COI")), QStringLiteral(""));

    // A failed query answers the cached holdings and shows the transport's text.
    got.clear();
    // Has to be reset, otherwise the next wait would end at once on the first query's answer.
    answered = false;
    IssueSale_HoldingCommodityInfoTrade::getHoldingQueryDataWithBlack(profile, [&](const auto& rows) {
        for (const auto& r : rows) got.append(r->commodityID);
        answered = true;
    });
    ASSERT_TRUE(pumpUntil([&] { return answered; }));
    EXPECT_EQ(got, (QStringList{"C1", "C3"}));
    // The alert is waited for separately, since the callback's answer does not mean that the alert
    // is already shown.
    ASSERT_TRUE(pumpUntil([&] { return !alertMessages().isEmpty(); }));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("网络繁忙，请您稍后再试")});
}
