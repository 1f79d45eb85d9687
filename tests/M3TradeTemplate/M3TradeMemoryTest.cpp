/*
 * Takes the module memory through whole sessions on the step clock: start, heartbeat polls, cached
 * rows, buffer files, change of trade day and end. startSession() returns when the heartbeat has
 * polled once and gone to sleep, so from there thirty ticks make one more poll, and the tests
 * count requests on that basis. Rows enter through the cache calls, are read as snapshots, and
 * reach the buffer files when a session is saved or ends; a later session of the same trader and
 * day reads them back. Tests that expect the start to stop early spell out the set-up, since no
 * first poll would come.
 */
#include "M3SessionFixture.h"
#include "M3TradeTemplate/M3Trade_SelectItemsUtil.h"
#include "M3TradeTemplate/Records/M3DelayRecords.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"
#include "TradeKit/CacheMerge.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include "support/WorkerDoor.h"
#include "support/WordlessRefusalCases.h"
#include "M3TradeTemplate/M3Trade_Tools.h"

using namespace qorv;
using namespace qorv::test;

namespace {

using Rows = M3Trade_MemoryData::Rows;

// The three order-like builders share one signature, number and status, so a table of cases can
// hold them as the same function type.
std::shared_ptr<const Record> m3Order(const QString& number, const QString& status = {})
{
    auto row = std::make_shared<M3Trade_OrderQueryRepRecVO>();
    row->orderNumber = number;
    row->orderStatus = status;
    return row;
}
std::shared_ptr<const Record> m3Condition(const QString& number, const QString& status = {})
{
    auto row = std::make_shared<M3Trade_ConditionOrderQueryRepRecVO>();
    row->orderNumber = number;
    row->orderStatus = status;
    return row;
}
std::shared_ptr<const Record> m3Delay(const QString& number, const QString& status = {})
{
    auto row = std::make_shared<M3Trade_DelayOrderQueryRepRecVO>();
    row->orderNumber = number;
    row->orderStatus = status;
    return row;
}
// The commodity often serves as a mark of the reply a row came from, so a merge shows which copy
// won.
std::shared_ptr<const Record> m3Trade(const QString& number, const QString& commodity = {})
{
    auto row = std::make_shared<M3Trade_QueryTradeResponseRecVO>();
    row->tradeNumber = number;
    row->commodityID = commodity;
    return row;
}
// Delay quotations have no number; the commodity is what identifies a row.
std::shared_ptr<const Record> m3DelayHQ(const QString& commodity, const QString& price)
{
    auto row = std::make_shared<M3Trade_DelayHqQueryRepRecVO>();
    row->commodityID = commodity;
    row->todayPrice = price;
    return row;
}
std::shared_ptr<const Record> m3TradeRow(const char* number, const char* commodity)
{
    return m3Trade(QString::fromLatin1(number), QString::fromLatin1(commodity));
}
std::shared_ptr<const Record> m3DelayHQRow(const char* commodity, const char* price)
{
    return m3DelayHQ(QString::fromLatin1(commodity), QString::fromLatin1(price));
}
// What a table shows: each row's elements by name, "number/other".
QStringList shown(const Rows& rows, const char* numberElement, const char* otherElement)
{
    // Elements are read by their protocol names and not through members, which lets one function
    // serve records of different types.
    const CacheMerge::ElementKey number{QLatin1String(numberElement)};
    const CacheMerge::ElementKey other{QLatin1String(otherElement)};
    QStringList out;
    for (const auto& row : rows) out.append(number(*row) + QLatin1Char('/') + other(*row));
    return out;
}
// A buffer file name of the module, from its parts.
QString fileOf(const ModuleProfile& module, std::initializer_list<const char*> parts)
{
    QStringList names;
    for (const char* part : parts) names.append(QString::fromLatin1(part));
    return module.bufferFileName(names);
}

class M3TradeMemoryTest : public M3SessionTest {
protected:
    void SetUp() override
    {
        M3SessionTest::SetUp();
        scriptStart();
    }
    // Tests plant files here before a session starts and look for them after it, so this must be
    // the directory the memory itself uses.
    QString bufferDir() const { return Paths::safeJoin(Paths::temporary(), QStringLiteral("buffer")); }
    // Every retired heartbeat joined: only the running one sleeps on the clock.
    void settleHeartbeats() { RetiredThreads::reapAll(); }
    // A failed ASSERT leaves only this helper, not the test that called it; the test goes on with
    // too few ticks and its counts fail after that.
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(clock->step());
    }
};

} // namespace

// Follows the start request by request. The first three protocols belong to initData(), the fourth
// is the heartbeat's first poll, which startSession() has waited for.
TEST_F(M3TradeMemoryTest, StartAsksCommoditiesBreedsAndTheDayThenTheHeartbeatPollsOnEveryThirtiethTick)
{
    // Scripts the start again with a trade total of 3, so that the count sent by the first poll
    // can be told from a plain 0.
    scriptStart(QStringLiteral("20260105"), 3);
    const auto memory = startSession();
    QStringList protocols;
    for (const auto& sent : servlet.sent()) protocols.append(sent.second);
    EXPECT_EQ(protocols, (QStringList{QStringLiteral("query_commodity"), QStringLiteral("directfirmbreed_query"),
                                      QStringLiteral("sys_time_query"), QStringLiteral("sys_time_query")}));
    // Index 0 is the start's own day request and index 1 the first poll; the two differ in CU_LG.
    EXPECT_EQ(servlet.element(QStringLiteral("sys_time_query"), QStringLiteral("CU_LG"), 0), QStringLiteral("1"));
    EXPECT_EQ(servlet.element(QStringLiteral("sys_time_query"), QStringLiteral("CU_LG"), 1), QStringLiteral("0"));
    EXPECT_EQ(servlet.element(QStringLiteral("sys_time_query"), QStringLiteral("TD_CNT"), 1), QStringLiteral("3"))
        << "the start's trade total is the first poll's count";
    EXPECT_EQ(servlet.element(QStringLiteral("query_commodity"), QStringLiteral("S_I")), QStringLiteral("5001"));
    EXPECT_EQ(memory->snapshot(M3Trade_MemoryData::kCommodityInfoArray)->size(), 2);
    EXPECT_EQ(*memory->snapshot(M3Trade_MemoryData::kDirectFirmBreedArray), QStringList{QStringLiteral("7")});
    // The trade day comes from DAY and the current date from CU_D. They differ in the scripted
    // answer, 20260105 against 2026-01-06, so a mix-up would show.
    EXPECT_EQ(memory->curTradeDay(), QStringLiteral("20260105"));
    EXPECT_EQ(memory->nowDateStr(), QStringLiteral("2026-01-06"));
    EXPECT_EQ(memory->lastBroadcastID(), QStringLiteral("41"));

    // The first poll took place before any tick, so 29 ticks leave the count at 2 and the
    // thirtieth makes it 3.
    ticks(29);
    EXPECT_EQ(servlet.count(QStringLiteral("sys_time_query")), 2);
    ticks(1);
    EXPECT_EQ(servlet.count(QStringLiteral("sys_time_query")), 3);
    EXPECT_EQ(servlet.element(QStringLiteral("sys_time_query"), QStringLiteral("LAST_ID")), QStringLiteral("41"));
}

// A start that fails raises with the reason the trader reads (and the server's code when
// it refused), and leaves no heartbeat polling and no buffer composed.
TEST_F(M3TradeMemoryTest, AFailedStartRaisesAndStartsNothing)
{
    struct Case {
        const char* name;
        const char* protocol;
        QByteArray reply;
        QString reason;               // empty: the transport's text, whatever it is
        std::optional<qint64> code;
        // Shows how far the start got: 0 where it must stop at the commodities, 1 where the breeds
        // were asked before it failed.
        int breedsAsked;
    } cases[] = {
        {"commodities cut", "query_commodity", QByteArray(), {}, std::nullopt, 0},
        {"commodities refused", "query_commodity",
         protocolResult(QStringLiteral("query_commodity"), -5, QStringLiteral("暂停交易")), QStringLiteral("暂停交易"), -5, 0},
        {"commodities without RETCODE", "query_commodity",
         protocolReply(QStringLiteral("query_commodity"), QStringLiteral("<RESULT><MESSAGE>ok?</MESSAGE></RESULT>")), {},
         std::nullopt, 0},
        {"a positive code is no success here", "query_commodity",
         protocolResult(QStringLiteral("query_commodity"), 3, QStringLiteral("三")), QStringLiteral("三"), 3, 0},
        {"breeds cut", "directfirmbreed_query", QByteArray(), {}, std::nullopt, 1},
        {"day refused with a re-logon code", "sys_time_query",
         protocolResult(QStringLiteral("sys_time_query"), kBetaReLogon, QStringLiteral("请重新登录")),
         QStringLiteral("请重新登录"), kBetaReLogon, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionStore::disposeProfile(profile.module);
        scriptStart();
        servlet.script(QString::fromLatin1(c.protocol), {c.reply});
        // The servlet counts over the whole test, so the case's own requests are the difference
        // from here.
        const int breedsBefore = servlet.count(QStringLiteral("directfirmbreed_query"));
        auto memory = M3Trade_MemoryData::forProfile(profile);
        memory->initializeData();
        memory->setSession(sessionOf(QStringLiteral("t1")));
        try {
            // What initData() throws on the worker arrives in this thread, where the catch below
            // can look at it.
            runOnWorker([&] { memory->initData(); });
            ADD_FAILURE() << "the start went through";
        } catch (const M3TradeLoadFailure& e) {
            if (c.reason.isEmpty()) { EXPECT_FALSE(e.reason().isEmpty()); }
            else EXPECT_EQ(e.reason(), c.reason);
            // No code where the server gave none, that is for a cut answer or one without RETCODE.
            // Any code other than 0 is handed on as it came, the positive 3 included.
            EXPECT_EQ(e.retCode(), c.code);
        }
        EXPECT_EQ(servlet.count(QStringLiteral("directfirmbreed_query")) - breedsBefore, c.breedsAsked);
        // After a failed start the heartbeat object exists but does not run. That differs from a
        // session ended by a re-logon code, which has no heartbeat at all.
        ASSERT_TRUE(memory->heartbeat());
        EXPECT_FALSE(memory->heartbeat()->isRunning());
        // The buffer names contain the trade day, which a failed start has not settled, so there
        // is no path to write to.
        EXPECT_TRUE(memory->bufferPath(M3Trade_MemoryData::Buffer::Order).isEmpty());
        EXPECT_TRUE(host.received().isEmpty()) << "the entry, not the memory, reports a failed start";
    }
}

// A refused breed list is milder than a cut one, which makes the start raise. With -5 the message
// is shown and the start goes on to the day and the heartbeat; with a code from reLogonCodes the
// session ends.
TEST_F(M3TradeMemoryTest, ARefusedBreedListGoesToTheToolsAndTheStartGoesOnUnlessItEndsTheSession)
{
    servlet.script(QStringLiteral("directfirmbreed_query"),
                   {protocolResult(QStringLiteral("directfirmbreed_query"), -5, QStringLiteral("无品种权限"))});
    auto memory = startSession();
    EXPECT_TRUE(waitFor([] { return alertMessages().contains(QStringLiteral("无品种权限")); }));
    EXPECT_TRUE(memory->heartbeat()->isRunning());
    EXPECT_EQ(memory->curTradeDay(), QStringLiteral("20260105"));
    AlertController::dismissPresentedAlerts();
    settle();

    SessionStore::disposeProfile(profile.module);
    servlet.script(QStringLiteral("directfirmbreed_query"),
                   {protocolResult(QStringLiteral("directfirmbreed_query"), kBetaReLogon, QStringLiteral("请重新登录"))});
    // Taken before the second start, because the first session has asked for the day already.
    const int daysAsked = servlet.count(QStringLiteral("sys_time_query"));
    memory = M3Trade_MemoryData::forProfile(profile);
    memory->initializeData();
    memory->setSession(sessionOf(QStringLiteral("t1")));
    // Returns without raising although the session has ended: the refusal went to the host, and a
    // failure raised on top of it could be reported twice.
    runOnWorker([&] { memory->initData(); });
    settle();
    EXPECT_EQ(host.received(), QStringList{QStringLiteral("请重新登录")});
    EXPECT_TRUE(memory->isDisposed());
    EXPECT_EQ(servlet.count(QStringLiteral("sys_time_query")), daysAsked) << "the start stops with the session";
    EXPECT_FALSE(memory->heartbeat());
    EXPECT_TRUE(alertMessages().isEmpty());
}

// The start deletes this module's own buffers of other days for this trader; today's,
// another module's and another trader's stay.
TEST_F(M3TradeMemoryTest, CleanUpDeletesOnlyThisTradersOwnOldDays)
{
    // The kept files differ from a deleted one in a single part of the name: module, trader,
    // market or day. The broadcast ID has no day in its name, so no day can make it old.
    const ModuleProfile own = profile.module;
    const ModuleProfile twin = betaM6Module();
    struct Case {
        const char* name;
        QString file;
        bool kept;
    } cases[] = {
        {"own order buffer, old day", fileOf(own, {"m1", "t1", "orderBuffer", "20260102"}), false},
        {"own delay buffer, old day", fileOf(own, {"m1", "t1", "delayOrderBuffer", "20260101"}), false},
        {"own trade buffer, today", fileOf(own, {"m1", "t1", "tradeBuffer", "20260105"}), true},
        {"other module, old day", fileOf(twin, {"m1", "t1", "orderBuffer", "20260102"}), true},
        {"other trader, old day", fileOf(own, {"m1", "t2", "orderBuffer", "20260102"}), true},
        {"other market, old day", fileOf(own, {"m2", "t1", "orderBuffer", "20260102"}), true},
        {"own broadcast ID", fileOf(own, {"m1", "t1", "broadcastID"}), true},
    };
    ASSERT_TRUE(QDir().mkpath(bufferDir()));
    // Empty files are enough, because what is tested is the choice by name. Each file is closed by
    // its destructor before the session starts.
    for (const Case& c : cases) {
        QFile f(QDir(bufferDir()).filePath(c.file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << c.name;
    }
    startSession();
    for (const Case& c : cases) EXPECT_EQ(QFile::exists(QDir(bufferDir()).filePath(c.file)), c.kept) << c.name;
}

// Lists of six rows or more are written at the end of the session, each with its stamp
// inside; the next session of that trader on that day reads the rows back (another trader's
// session does not), and asks every list whole all the same: the stamp describes the centre
// that gave it, which may have restarted since.
TEST_F(M3TradeMemoryTest, BuffersOfSixRowsOrMoreCarryTheirRowsToTheNextSessionOfTheTraderWhichAsksWhole)
{
    auto memory = startSession();
    // Five orders fall just below the limit of six and the other lists just reach it. The trades
    // are prepended, so they stand newest first, from 106 down to 101.
    Rows five, six, sixDelays, sixTrades;
    for (int i = 1; i <= 5; ++i) five.append(m3Order(QString::number(i)));
    for (int i = 1; i <= 6; ++i) {
        six.append(m3Condition(QString::number(i)));
        sixDelays.append(m3Delay(QString::number(i)));
        sixTrades.prepend(m3Trade(QString::number(100 + i)));
    }
    memory->cacheOrderArray(five);
    // Gives the orders a stamp as well, so the 0 found in the next session is a result and not
    // simply a stamp that was never set.
    memory->orderLastUpdateTime.hold(11, memory->epoch());
    memory->cacheConditionOrderArray(six);
    memory->conditionOrderLastUpdateTime.hold(22, memory->epoch());
    memory->cacheDelayOrderArray(sixDelays);
    memory->delayOrderLastUpdateTime.hold(33, memory->epoch());
    memory->cacheTradeArray(sixTrades, 1);
    // Ending the session is what writes the buffers; the file checks and the next start depend on
    // it.
    memory->dispose();
    EXPECT_FALSE(QFile::exists(QDir(bufferDir()).filePath(fileOf(profile.module, {"m1", "t1", "orderBuffer", "20260105"}))))
        << "five orders are simply asked again";

    memory = startSession();
    EXPECT_TRUE(memory->snapshot(M3Trade_MemoryData::kOrderArray)->isEmpty());
    EXPECT_EQ(memory->orderLastUpdateTime.stamp(), 0) << "no orders, so everything is asked";
    // The rows went in from 1 to 6 and come back with 6 in front.
    EXPECT_EQ(shown(*memory->snapshot(M3Trade_MemoryData::kConditionOrderArray), "OR_N", "STA").first(),
              QStringLiteral("6/")) << "newest number first";
    EXPECT_EQ(memory->snapshot(M3Trade_MemoryData::kConditionOrderArray)->size(), 6);
    EXPECT_EQ(memory->snapshot(M3Trade_MemoryData::kDelayOrderArray)->size(), 6);
    EXPECT_EQ(shown(*memory->snapshot(M3Trade_MemoryData::kTradeArray), "TR_N", "CO_I").first(), QStringLiteral("106/"));
    // Includes the lists whose rows were restored: those rows serve for display, and having them
    // must not turn the first request into one for changes only.
    for (StampedList* list : {&memory->orderLastUpdateTime, &memory->conditionOrderLastUpdateTime,
                              &memory->delayOrderLastUpdateTime, &memory->tradePages})
        EXPECT_TRUE(list->ask(memory->epoch()).whole) << "the session's first ask of each list is whole";
    memory->dispose();

    // Same market and same day, so the trader's code is the only thing that keeps t1's files from
    // being read here.
    memory = startSession(QStringLiteral("t2"));
    EXPECT_TRUE(memory->snapshot(M3Trade_MemoryData::kConditionOrderArray)->isEmpty());
    EXPECT_EQ(memory->conditionOrderLastUpdateTime.stamp(), 0) << "another trader's stamp is not this trader's";
    EXPECT_EQ(memory->delayOrderLastUpdateTime.stamp(), 0);
}

// A buffer not in number order (written by another client) is read back in number order,
// numbers compared as numbers.
TEST_F(M3TradeMemoryTest, ARestoredBufferIsInNumberOrder)
{
    // The file is written directly, before any session exists, under the name the session of m1
    // and t1 will look for on 20260105.
    const QString path = QDir(bufferDir()).filePath(fileOf(profile.module, {"m1", "t1", "orderBuffer", "20260105"}));
    Rows rows;
    // As text, newest first, these would come out as 9, 30, 2, 11, 100, 10. Compared as numbers
    // they give 100, 30, 11, 10, 9, 2.
    for (const char* n : {"9", "100", "10", "11", "2", "30"}) rows.append(m3Order(QString::fromLatin1(n), QStringLiteral("s")));
    ASSERT_TRUE(DayBuffer::write(path, DayBufferKeys{QStringLiteral("orderCount"), QStringLiteral("orderInfo%d")}, rows));
    const auto memory = startSession();
    EXPECT_EQ(shown(*memory->snapshot(M3Trade_MemoryData::kOrderArray), "OR_N", "STA"),
              (QStringList{QStringLiteral("100/s"), QStringLiteral("30/s"), QStringLiteral("11/s"), QStringLiteral("10/s"),
                           QStringLiteral("9/s"), QStringLiteral("2/s")}));
}

// Each buffer is restored on its own account: the lack of an order file for the day must not stop
// the reading of the others.
TEST_F(M3TradeMemoryTest, ADelayBufferIsRestoredWithoutAnOrderBufferOfTheDay)
{
    auto memory = startSession();
    Rows delays;
    for (int i = 1; i <= 7; ++i) delays.append(m3Delay(QString::number(i)));
    memory->cacheDelayOrderArray(delays);
    memory->dispose();
    // This is the condition under test; if an order file existed, the restored delays below would
    // prove nothing.
    ASSERT_FALSE(QFile::exists(QDir(bufferDir()).filePath(fileOf(profile.module, {"m1", "t1", "orderBuffer", "20260105"}))));
    memory = startSession();
    EXPECT_EQ(memory->snapshot(M3Trade_MemoryData::kDelayOrderArray)->size(), 7);
}

// The history goes from one session to the next in the order the trader left it, less what the new
// commodity list no longer has.
TEST_F(M3TradeMemoryTest, TheHistoryKeepsTheTradersOrderLessUnlistedCommodities)
{
    auto memory = startSession();
    const auto commodities = *memory->snapshot(M3Trade_MemoryData::kCommodityInfoArray);
    // C9 is not among the commodities the servlet lists, C1 and C2, so it has to drop out at the
    // next start.
    auto gone = std::make_shared<M3Trade_CommodityQueryRepRecVO>();
    gone->commodityID = QStringLiteral("C9");
    // Stored as C2, C9, C1, the reverse of the server's order. The expected C2, C1 therefore shows
    // that the history is filtered and not rebuilt from the commodity list.
    memory->publish(M3Trade_MemoryData::kCommodityHistoryArray,
                    M3Trade_MemoryData::CommodityRows{commodities.at(1), gone, commodities.at(0)});
    memory->dispose();
    memory = startSession();
    QStringList ids;
    for (const auto& row : *memory->snapshot(M3Trade_MemoryData::kCommodityHistoryArray)) ids.append(row->commodityID);
    EXPECT_EQ(ids, (QStringList{QStringLiteral("C2"), QStringLiteral("C1")}));
}

// The order-like caches replace rows by number and sort by the number as a number, from
// the very first reply on.
TEST_F(M3TradeMemoryTest, OrderLikeCachesMergeByNumberFromTheFirstReply)
{
    auto memory = startSession();
    struct Case {
        const char* name;
        // The cache call, the row builder and the key of a case must belong to the same list, or
        // the snapshot read back is not the one written.
        std::function<void(const Rows&)> cache;
        std::function<std::shared_ptr<const Record>(const QString&, const QString&)> row;
        const StoreKey<Rows>* key;
    } cases[] = {
        {"orders", [&](const Rows& r) { memory->cacheOrderArray(r); }, m3Order, &M3Trade_MemoryData::kOrderArray},
        {"condition orders", [&](const Rows& r) { memory->cacheConditionOrderArray(r); }, m3Condition,
         &M3Trade_MemoryData::kConditionOrderArray},
        {"delay orders", [&](const Rows& r) { memory->cacheDelayOrderArray(r); }, m3Delay,
         &M3Trade_MemoryData::kDelayOrderArray},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first reply comes unsorted on purpose of the check: 9, 10, 2 must already read 10,
        // 9, 2, where sorting as text would put 9 first.
        c.cache({c.row(QStringLiteral("9"), QStringLiteral("a")), c.row(QStringLiteral("10"), QStringLiteral("a")),
                 c.row(QStringLiteral("2"), QStringLiteral("a"))});
        EXPECT_EQ(shown(*memory->snapshot(*c.key), "OR_N", "STA"),
                  (QStringList{QStringLiteral("10/a"), QStringLiteral("9/a"), QStringLiteral("2/a")}));
        // Row 9 is replaced by its new copy and 11 is added, while 10 and 2, which this reply does
        // not mention, stay.
        c.cache({c.row(QStringLiteral("9"), QStringLiteral("b")), c.row(QStringLiteral("11"), QStringLiteral("b"))});
        EXPECT_EQ(shown(*memory->snapshot(*c.key), "OR_N", "STA"),
                  (QStringList{QStringLiteral("11/b"), QStringLiteral("10/a"), QStringLiteral("9/b"), QStringLiteral("2/a")}));
    }
}

// Trades merge by number and delay quotations by commodity. Trades are sorted newest first;
// quotations keep their places.
TEST_F(M3TradeMemoryTest, TradePagesAndDelayQuotationsMerge)
{
    auto memory = startSession();
    // Three pages overlap: the second replaces 30 and adds 31, the third replaces 28 and adds 9,
    // and the empty one changes nothing. The letters show which page each surviving row came from.
    memory->cacheTradeArray({m3TradeRow("30", "a"), m3TradeRow("29", "a"), m3TradeRow("28", "a")}, 1);
    memory->cacheTradeArray({m3TradeRow("31", "b"), m3TradeRow("30", "b")}, 1);
    memory->cacheTradeArray({m3TradeRow("28", "c"), m3TradeRow("9", "c")}, 0);
    memory->cacheTradeArray({}, 1);
    EXPECT_EQ(shown(*memory->snapshot(M3Trade_MemoryData::kTradeArray), "TR_N", "CO_I"),
              (QStringList{QStringLiteral("31/b"), QStringLiteral("30/b"), QStringLiteral("29/a"), QStringLiteral("28/c"),
                           QStringLiteral("9/c")}))
        << "overlapping rows are replaced, never doubled; 9 is older than 28 as a number";

    memory->cacheDelayHQArray({m3DelayHQRow("C1", "1"), m3DelayHQRow("C2", "1")});
    // C2 is replaced where it stands and C3 goes to the end.
    memory->cacheDelayHQArray({m3DelayHQRow("C2", "2"), m3DelayHQRow("C3", "2")});
    EXPECT_EQ(shown(*memory->snapshot(M3Trade_MemoryData::kDelayHQArray), "CO_I", "PR"),
              (QStringList{QStringLiteral("C1/1"), QStringLiteral("C2/2"), QStringLiteral("C3/2")}));
}

// The rows carry over to show until the next session's first answer; the stamp does not (it
// describes the centre that gave it, which may have restarted meanwhile): that session asks
// them whole, and the answer replaces them.
TEST_F(M3TradeMemoryTest, DelayQuotationsCarryOverWithinOneMarketOnly)
{
    auto memory = startSession();
    memory->cacheDelayHQArray({m3DelayHQRow("C1", "1")});
    memory->delayHQList.hold(77, memory->epoch());
    // Another trader on the same market, set up without ending the first session: quotations
    // depend on the market, so the row stays.
    memory = startSession(QStringLiteral("t2"));
    EXPECT_EQ(memory->snapshot(M3Trade_MemoryData::kDelayHQArray)->size(), 1);
    const StampedList::Ask ask = memory->delayHQList.ask(memory->epoch());
    EXPECT_TRUE(ask.whole) << "not since the 77 of the session before";
    // An answer to a whole request replaces the list. C1 goes although the answer says nothing of
    // it, where a merge would have kept it.
    EXPECT_EQ(memory->takeAnswer(&M3Trade_MemoryData::delayHQList, ask, QStringLiteral("900"), {m3DelayHQRow("C2", "1")}),
              StampedList::Take::Replace);
    EXPECT_EQ(shown(*memory->snapshot(M3Trade_MemoryData::kDelayHQArray), "CO_I", "PR"), QStringList{QStringLiteral("C2/1")});
    // The same trader on another market: now neither the rows nor the stamp may remain.
    memory = startSession(QStringLiteral("t2"), QStringLiteral("m2"));
    EXPECT_TRUE(memory->snapshot(M3Trade_MemoryData::kDelayHQArray)->isEmpty());
    EXPECT_TRUE(memory->delayHQList.asksWhole(memory->epoch()));
}

// Guards the moment when one store passes from one trader to the next while it still holds the
// first one's rows.
TEST_F(M3TradeMemoryTest, ASetUpWritesThePreviousTradersCachesToThatTradersOwnFiles)
{
    auto memory = startSession();
    Rows orders;
    for (int i = 1; i <= 6; ++i) orders.append(m3Order(QString::number(i)));
    memory->cacheOrderArray(orders);
    // Trader t2's set-up fails at its first request.
    servlet.script(QStringLiteral("query_commodity"), {QByteArray()});
    // There is no dispose() before this, so t1's six orders are still in the store when the new
    // session is set on it.
    memory->initializeData();
    memory->setSession(sessionOf(QStringLiteral("t2")));
    EXPECT_THROW(runOnWorker([&] { memory->initData(); }), M3TradeLoadFailure);
    // Ending the session is a further moment for writing buffers, and by now the store names t2;
    // rows still held here would land in the wrong file.
    memory->dispose();
    const QDir dir(bufferDir());
    EXPECT_TRUE(QFile::exists(dir.filePath(fileOf(profile.module, {"m1", "t1", "orderBuffer", "20260105"}))));
    EXPECT_FALSE(QFile::exists(dir.filePath(fileOf(profile.module, {"m1", "t2", "orderBuffer", "20260105"}))))
        << "t1's orders never go under t2's name";
}

// A rise in the trade total posts one notification however many trades it covers, and a fall posts
// none.
TEST_F(M3TradeMemoryTest, TheHeartbeatPostsNewTradesOnceToItsOwnModule)
{
    scriptStart(QStringLiteral("20260105"), 3);
    int own = 0, twin = 0;
    QObject observers;   // removes the observers however the test ends
    ModuleNotifications::observe(profile.module, QStringLiteral("Beta_broadcast_trade"), &observers,
                                 [&](const Notification&) { ++own; });
    // The twin listens for the same notification name, so only the module tells the two observers
    // apart.
    ModuleNotifications::observe(betaM6Module(), QStringLiteral("Beta_broadcast_trade"), &observers,
                                 [&](const Notification&) { ++twin; });
    // The answers are used up in order: the start reads 3, the first poll 3, the second 5 and the
    // third 4. Hence no post at first, one post for 3 to 5, and none for 5 to 4.
    servlet.script(QStringLiteral("sys_time_query"), {betaSysTime(QStringLiteral("20260105"), 3),
                                                      betaSysTime(QStringLiteral("20260105"), 3),
                                                      betaSysTime(QStringLiteral("20260105"), 5),
                                                      betaSysTime(QStringLiteral("20260105"), 4)});
    const auto memory = startSession();
    EXPECT_EQ(own, 0);
    ticks(30);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(memory->tradeCount(), 5);
    ticks(30);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(memory->tradeCount(), 4) << "the count follows the total down too";
    EXPECT_EQ(twin, 0);
}

// A new trade day restarts the session once: the old day's caches go, its files are
// deleted, and a new heartbeat takes over.
TEST_F(M3TradeMemoryTest, ANewTradeDayRestartsTheSessionOnce)
{
    auto memory = startSession();
    Rows orders;
    for (int i = 1; i <= 6; ++i) orders.append(m3Order(QString::number(i)));
    memory->cacheOrderArray(orders);
    // Writes the file while the session goes on, so that there is an old day's buffer for the
    // restart to delete.
    memory->saveData();
    // Has to be asked now: the path contains the trade day and is a different one after the
    // restart.
    const QString oldFile = memory->bufferPath(M3Trade_MemoryData::Buffer::Order);
    ASSERT_TRUE(QFile::exists(oldFile));
    const auto first = memory->heartbeat();

    servlet.script(QStringLiteral("sys_time_query"), {betaSysTime(QStringLiteral("20260106"))});
    ticks(30);
    // The fifth request comes from the new heartbeat: start, first poll, the poll that sees the
    // new day, the restart's own day request, and then its first poll. It is sent from another
    // thread, so it is waited for.
    ASSERT_TRUE(waitFor([&] { return servlet.count(QStringLiteral("sys_time_query")) >= 5; }))
        << "start, poll, the restart's start and the new heartbeat's first poll";
    EXPECT_EQ(servlet.count(QStringLiteral("query_commodity")), 2);
    EXPECT_EQ(memory->curTradeDay(), QStringLiteral("20260106"));
    EXPECT_TRUE(memory->snapshot(M3Trade_MemoryData::kOrderArray)->isEmpty());
    EXPECT_FALSE(QFile::exists(oldFile));
    EXPECT_NE(memory->heartbeat(), first);
    EXPECT_TRUE(memory->heartbeat()->isRunning());

    // The replaced heartbeat has to be gone before the clock moves again, or the ticks could be
    // spent on its sleep instead of the new one's.
    settleHeartbeats();
    ticks(30);
    EXPECT_EQ(servlet.count(QStringLiteral("query_commodity")), 2) << "one restart per day change";
    EXPECT_EQ(servlet.count(QStringLiteral("sys_time_query")), 6) << "the new heartbeat polls on";
}

// A reload that fails must not leave the session without a heartbeat, because the next poll is
// what tries again.
TEST_F(M3TradeMemoryTest, AFailedTradeDayReloadIsRetriedAtTheNextPoll)
{
    auto memory = startSession();
    servlet.script(QStringLiteral("sys_time_query"), {betaSysTime(QStringLiteral("20260106"))});
    // The first reload gets a cut answer and the second a good one, while the day answer stays at
    // 20260106, so the change is there to be seen again at the next poll.
    servlet.script(QStringLiteral("query_commodity"),
                   {QByteArray(), betaRows("query_commodity", betaCommodityRows())});
    ticks(30);
    ASSERT_TRUE(waitFor([&] { return servlet.count(QStringLiteral("query_commodity")) == 2; }));
    ASSERT_TRUE(waitFor([&] { return memory->heartbeat() && memory->heartbeat()->isRunning(); }))
        << "a heartbeat keeps running to retry";
    settleHeartbeats();
    const int polls = servlet.count(QStringLiteral("sys_time_query"));
    // With 29 ticks no poll is due and so no retry either; the thirtieth tick brings both.
    ticks(29);
    EXPECT_EQ(servlet.count(QStringLiteral("query_commodity")), 2) << "the retry waits for the next poll";
    ticks(1);
    ASSERT_TRUE(waitFor([&] { return servlet.count(QStringLiteral("query_commodity")) == 3; }));
    // At least two more day requests: the poll that notices the day again and the one the reload
    // itself makes.
    ASSERT_TRUE(waitFor([&] { return servlet.count(QStringLiteral("sys_time_query")) >= polls + 2; }));
    EXPECT_EQ(memory->snapshot(M3Trade_MemoryData::kCommodityInfoArray)->size(), 2);
    EXPECT_FALSE(memory->isDisposed());
}

// The loss of the session is found by the heartbeat and not by a call of the trader's; it must
// still reach the host, and do so once.
TEST_F(M3TradeMemoryTest, AReLogonCodeOfTheHeartbeatIsReportedOnceAndEndsTheSession)
{
    auto memory = startSession();
    servlet.script(QStringLiteral("sys_time_query"),
                   {protocolResult(QStringLiteral("sys_time_query"), kBetaReLogon, QStringLiteral("会话失效"))});
    ticks(29);
    // The poll that stops the heartbeat: no sleep follows it, so time is moved, not stepped.
    ASSERT_TRUE(clock->waitForSleepers(1));
    clock->advance(1000);
    // The report and the end of the session are waited for together, so the test does not depend
    // on which comes first.
    ASSERT_TRUE(waitFor([&] { return !host.received().isEmpty() && memory->isDisposed(); }));
    const int polls = servlet.count(QStringLiteral("sys_time_query"));
    // Sixty seconds would cover two further polls, so an unchanged count shows that the heartbeat
    // has really stopped.
    for (int i = 0; i < 60; ++i) clock->advance(1000);
    settle();
    EXPECT_EQ(servlet.count(QStringLiteral("sys_time_query")), polls);
    EXPECT_EQ(host.received(), QStringList{QStringLiteral("会话失效")});
    EXPECT_TRUE(alertMessages().isEmpty());
}

// Both posts carry the same name, as the modules share the prefix "Beta_". The second post, from
// the right module, shows that the store is listening, which gives the silence after the first its
// meaning.
TEST_F(M3TradeMemoryTest, AnotherModulesTradeDayPostRestartsNothing)
{
    auto memory = startSession();
    // Posted on a worker, as the heartbeat's poller does: the restart asks the server.
    runOnWorker([] { ModuleNotifications::post(betaM6Module(), QStringLiteral("Beta_broadcast_change_tradeday")); });
    EXPECT_EQ(servlet.count(QStringLiteral("query_commodity")), 1);
    runOnWorker([&] { ModuleNotifications::post(profile.module, QStringLiteral("Beta_broadcast_change_tradeday")); });
    EXPECT_EQ(servlet.count(QStringLiteral("query_commodity")), 2);
}

// A heartbeat tick still out when the trader logged out and in again reads the ended
// store's empty day and posts a change: the next session, another store, keeps what its
// start loaded; a change its own heartbeat saw still restarts it.
TEST_F(M3TradeMemoryTest, ADayChangeTheSessionBeforeSawRestartsNothing)
{
    const auto before = startSession();
    before->dispose();
    const auto memory = startSession();
    // If the second session got the same store again, both posts below would come from one host
    // and the test could not tell them apart.
    ASSERT_NE(memory, before);
    const int loads = servlet.count(QStringLiteral("query_commodity"));
    // Posts the change with a store as its sender, which is how a receiver can tell its own
    // heartbeat from one of an earlier session.
    const auto postFrom = [&](const HeartbeatHost* host) {
        runOnWorker([&] { ModuleNotifications::post(profile.module, profile.tradeDayChangedNotification(), host); });
    };
    postFrom(before.get());
    EXPECT_EQ(servlet.count(QStringLiteral("query_commodity")), loads);
    EXPECT_EQ(memory->snapshot(M3Trade_MemoryData::kCommodityInfoArray)->size(), 2);
    // The same post from the current store reloads once, so the count goes up by exactly one.
    postFrom(memory.get());
    EXPECT_EQ(servlet.count(QStringLiteral("query_commodity")), loads + 1);
}

// The picker tables mix two sources: fixed entries from the profile and a commodity table made
// from what the server listed at the start.
TEST_F(M3TradeMemoryTest, PickerListsAreBuiltAtTheStartAndDroppedAtTheRestart)
{
    auto memory = startSession();
    const M3Trade_SelectItemsUtil items(profile);
    const SelectItems bs = items.items(QStringLiteral("bsFlag"));
    ASSERT_EQ(bs.size(), 2);
    EXPECT_EQ(bs.at(1), (SelectItem{QStringLiteral("2"), QStringLiteral("betaSellText")}));
    // Puts one extra entry with the key -1000 in front of the two given, and leaves the list
    // passed in as it was.
    const SelectItems withAll = items.addAllItemWithSelctItems(bs);
    ASSERT_EQ(withAll.size(), 3);
    EXPECT_EQ(withAll.first().key, QStringLiteral("-1000"));
    EXPECT_EQ(items.items(QLatin1String(M3Trade_SelectItemsUtil::kCommodityTable)).first().displayText,
              QStringLiteral("C1(白银)"));
    const SelectItems state = items.items(QStringLiteral("state"));
    // Keys are matched as integers, so "03" finds the entry "3". The table has only 1 and 3, so
    // "2" gives an empty text.
    EXPECT_EQ(M3Trade_SelectItemsUtil::getSelectItemsValue(state, QStringLiteral("03")), QStringLiteral("three"));
    EXPECT_EQ(M3Trade_SelectItemsUtil::getSelectItemsValue(state, QStringLiteral("2")), QStringLiteral(""));
    // An integer is read as a C conversion reads it: "+3" is 3, a full-width or grouped
    // text is no code.
    EXPECT_EQ(M3Trade_SelectItemsUtil::getSelectItemsValue(state, QStringLiteral("+3")), QStringLiteral("three"));
    EXPECT_EQ(M3Trade_SelectItemsUtil::getSelectItemsValue(state, QStringLiteral("３")), QStringLiteral(""));
    items.dispose(*memory);
    EXPECT_TRUE(items.items(QStringLiteral("bsFlag")).isEmpty());
    // The list passed in is the test's own copy and still has its two entries; what the drop took
    // away is the extra entry in front.
    EXPECT_EQ(items.addAllItemWithSelctItems(bs).size(), 2) << "no all item once dropped";
}

// A refusal answered without words is told all the same: the plain refusal naming its code.
TEST_F(M3TradeMemoryTest, ARefusalWithoutWordsIsToldNamingItsCode)
{
    // No session is started here: the tools need nothing but the profile to word a refusal.
    const M3Trade_Tools tools(profile);
    expectEveryRefusalToldInWords(
        [&](qint64 code, const QString& said, std::function<void()>) {
            // Passes on the code and text the helper supplies for each of its cases; the
            // callback's third argument is not used.
            tools.processErrorResponse(AlertCause::outcome(), nullptr, code, said);
        },
        false);
}
