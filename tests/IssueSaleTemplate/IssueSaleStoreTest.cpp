/*
 * Drives the session store through whole sessions against scripted servlet replies, then checks
 * the lists it publishes and the files it leaves in the buffer folder. A session started by the
 * fixture loads the day, first the time and then the commodities, and disposing of it writes the
 * caches. Several tests therefore dispose of one session before starting the next, which reads
 * what the first one left. File names carry market, trader, kind and day, so tests change one of
 * these parts to see what is restored, deleted or left alone.
 */
#include "IssueSaleSessionFixture.h"
#include "TradeKit/CacheMerge.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/ModuleSettings.h"
#include "platform/KeyedArchive.h"
#include "support/WorkerDoor.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// The helpers turn published rows into string lists, so one comparison checks content, order and
// count together and a failure prints both lists.
class IssueSaleStoreTest : public IssueSaleSessionTest {
protected:
    static QStringList ids(const IssueSale_MemoryData::CommodityRows& rows)
    {
        QStringList out;
        for (const auto& r : rows) out.append(r->commodityID);
        return out;
    }
    // The element is a wire name such as "TN" or "ON". Reading through the element key lets one
    // helper serve orders and trades, which are both published as lists of a common row type.
    static QStringList numbers(const IssueSale_MemoryData::Rows& rows, const char* element)
    {
        QStringList out;
        for (const auto& r : rows) out.append(CacheMerge::ElementKey(QLatin1String(element))(*r));
        return out;
    }
    // Plants a one-byte file where the store keeps its own. The function returns void because
    // ASSERT_TRUE needs that; a failed assertion leaves only this helper, not the test that called
    // it.
    void touch(const QString& name)
    {
        // Tests plant files before they start a session, so the folder may not exist yet. mkpath
        // also succeeds when it is already there.
        QDir().mkpath(bufferDir());
        QFile f(bufferDir() + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    bool exists(const QString& name) const { return QFile::exists(bufferDir() + QLatin1Char('/') + name); }
};

} // namespace

TEST_F(IssueSaleStoreTest, LoadKeepsEveryCommodityInTheDictionaryAndOffersOnlyTradableOnes)
{
    // Only C2 and C3 get a status of their own; C1 and C4 take the default "0". 65537 is 65536 +
    // 1, so its low 16 bits are 1, and comparing the whole number with 1 would wrongly offer C3.
    const auto memory = startSession(QStringLiteral("20261214"), omegaCommodityRows(4, {{2, QStringLiteral("1")},
                                                                                        {3, QStringLiteral("65537")}}));
    // Status 1 (65537 reads 1 too) is kept for names and archives, not offered.
    EXPECT_EQ(ids(*memory->snapshot(IssueSale_MemoryData::kCommodityInfoArray)), (QStringList{"C1", "C4"}));
    // All four rows are here against two in the offered list, which is why the name of C2 can
    // still be found below.
    EXPECT_EQ(memory->snapshot(IssueSale_MemoryData::kCommodityInfoDic)->size(), 4);
    EXPECT_EQ(memory->getCommodityNameWith(QStringLiteral("C2")), QStringLiteral("商品2"));
    EXPECT_EQ(memory->getCommodityNameWith(QStringLiteral("X9")), QStringLiteral("X9")) << "an unknown ID answers itself";
    EXPECT_EQ(memory->curTradeDay(), QStringLiteral("20261214"));
    // The scripted time reply sends the calendar date with dashes and the trade day without them,
    // and the store keeps the two apart. The calendar date is the same in each scripted time
    // reply, whatever trade day a test passes.
    EXPECT_EQ(memory->tradeDay()->nowDateStr, QStringLiteral("2026-12-14"));
    // Both load requests go to the trade servlet, EC empty at the load.
    EXPECT_EQ(servlet.element(QStringLiteral("systime_query"), QStringLiteral("EC"), 0), QStringLiteral(""));
    EXPECT_EQ(servlet.element(QStringLiteral("commodity_query"), QStringLiteral("SI")), QStringLiteral("5001"));
    // Each recorded request pairs the servlet path with the protocol name. The profile has three
    // different paths, so a query sent to the wrong servlet shows up here.
    for (const auto& s : servlet.sent()) {
        if (s.second == QLatin1String("commodity_query")) {
            EXPECT_EQ(s.first, QLatin1String(kOmegaTradePath));
        }
    }
    // Files carry the module's file prefix, market, trader, kind and day.
    EXPECT_EQ(QFileInfo(memory->orderBufferPath()).fileName(), QStringLiteral("OmegaFiles.m1.t1.orders.20261214"));
    EXPECT_EQ(QFileInfo(memory->commodityBufferPath()).fileName(), QStringLiteral("OmegaFiles.m1.t1.goods.20261214"));
    EXPECT_EQ(QFileInfo(memory->historyPath()).fileName(), QStringLiteral("OmegaFiles.m1.t1"));
}

// The profile's smallest saved cache is three rows, so two orders are dropped at dispose while
// three trades are written. The later sessions of the same day then show in turn what is restored,
// what is asked again and what another trader sees.
TEST_F(IssueSaleStoreTest, CachesBelowTheThresholdAreNotWrittenAndCachedCommoditiesSendNoQuery)
{
    auto memory = startSession();
    using Order = IssueSale_OrderInfo;
    memory->cacheOrderArray(numberedRows<Order>({"1", "2"}, &Order::orderNO));
    memory->cacheTradeArray(numberedRows<IssueSale_TradeInfo>({"7", "8", "9"}, &IssueSale_TradeInfo::tradeNO), 1);
    // The stamp is set although its two orders will not be written. The next session must read 0,
    // because a stamp without its orders would claim rows that nobody holds.
    memory->setOrderLastUpdateTime(4242);
    memory->dispose();
    EXPECT_FALSE(QFile::exists(memory->orderBufferPath())) << "two orders are below the threshold of three";
    EXPECT_TRUE(QFile::exists(memory->tradeBufferPath()));
    EXPECT_TRUE(QFile::exists(memory->commodityBufferPath()));

    // The count is taken before the second session starts, so the comparison below catches one
    // more query without relying on how many came before.
    const int commodityQueries = servlet.count(QStringLiteral("commodity_query"));
    auto again = startSession();
    EXPECT_EQ(servlet.count(QStringLiteral("commodity_query")), commodityQueries) << "the day's commodities were cached";
    EXPECT_EQ(ids(*again->snapshot(IssueSale_MemoryData::kCommodityInfoArray)), (QStringList{"C1", "C2", "C3", "C4"}));
    // The trades went in as 7, 8, 9 and come back highest number first, the order the cache
    // publishes.
    EXPECT_EQ(numbers(*again->snapshot(IssueSale_MemoryData::kTradeArray), "TN"), (QStringList{"9", "8", "7"}));
    EXPECT_TRUE(again->snapshot(IssueSale_MemoryData::kOrderArray)->isEmpty());
    EXPECT_EQ(again->orderLastUpdateTime(), 0) << "no orders, no stamp";

    // Enough orders: written with their stamp and restored; the stamp is not asked from (it
    // describes the centre that gave it, which may have restarted since): the session asks
    // the orders whole. Another trader's session of the same day restores none of them.
    again->cacheOrderArray(numberedRows<Order>({"3", "4", "5"}, &Order::orderNO));
    again->setOrderLastUpdateTime(777);
    again->dispose();
    // The file is read directly because a later session answers 0 for the stamp whether or not it
    // was saved. Only the archive can show that 777 was written.
    bool read = false;
    const auto archive = KeyedArchive::readList(again->orderBufferPath(), &read);
    // first() on an empty list is undefined, so the test must stop here if the file could not be
    // read or holds no entry.
    ASSERT_TRUE(read && !archive.isEmpty());
    // The stamp travels inside the first archived entry, under the key the profile names, and not
    // in a file of its own.
    EXPECT_EQ(archive.first().decodeValue(QStringLiteral("OmegaOrderStamp")).toLongLong(), 777);
    auto third = startSession();
    EXPECT_EQ(numbers(*third->snapshot(IssueSale_MemoryData::kOrderArray), "ON"), (QStringList{"5", "4", "3"}));
    EXPECT_EQ(third->orderLastUpdateTime(), 0);
    EXPECT_TRUE(third->orderList.ask(third->epoch()).whole);
    third->dispose();
    // Same day and same commodities, but trader t2. The trader is part of the file name, so the
    // orders saved for t1 are not found.
    auto other = startSession(QStringLiteral("20261214"), omegaCommodityRows(4), QStringLiteral("t2"));
    EXPECT_TRUE(other->snapshot(IssueSale_MemoryData::kOrderArray)->isEmpty());
    EXPECT_EQ(other->orderLastUpdateTime(), 0);
}

// Numbers of different lengths show how rows are sorted. Highest first, text order would put "9"
// before "10"; the expected order is 10, 9.
TEST_F(IssueSaleStoreTest, MergesCompareNumbersAndLeaveTheCacheAloneForAnEmptyPage)
{
    auto memory = startSession();
    using Order = IssueSale_OrderInfo;
    using Deal = IssueSale_TradeInfo;
    memory->cacheOrderArray(numberedRows<Order>({"9", "10"}, &Order::orderNO));
    EXPECT_EQ(numbers(*memory->snapshot(IssueSale_MemoryData::kOrderArray), "ON"), (QStringList{"10", "9"}));
    // A repeated order replaces its row.
    auto changed = std::make_shared<Order>();
    // Only the number and the state are set. The number is what matches this row to the cached
    // one; the state shows which of the two rows survived.
    changed->orderNO = QStringLiteral("9");
    changed->orderState = QStringLiteral("3");
    memory->cacheOrderArray({changed});
    const auto orders = memory->snapshot(IssueSale_MemoryData::kOrderArray);
    // A merge that appended the row would give three. The assertion also guards the access to
    // index 1 below, where order 9 stands behind order 10.
    ASSERT_EQ(orders->size(), 2);
    EXPECT_EQ(std::dynamic_pointer_cast<const Order>(orders->at(1))->orderState, QStringLiteral("3"));

    memory->cacheTradeArray(numberedRows<Deal>({"5", "12", "7"}, &Deal::tradeNO), 0);
    const auto before = memory->snapshot(IssueSale_MemoryData::kTradeArray);
    EXPECT_EQ(numbers(*before, "TN"), (QStringList{"12", "7", "5"}));
    memory->cacheTradeArray({}, 1);
    // This compares pointers, not contents: an equal list published anew would fail. An empty page
    // must leave the very same list in place.
    EXPECT_EQ(memory->snapshot(IssueSale_MemoryData::kTradeArray), before) << "not even re-sorted";
    memory->cacheTradeArray(numberedRows<Deal>({"12", "13"}, &Deal::tradeNO), 1);
    // Trade 12 is in the cache and in the new page but appears once, so three cached and two new
    // rows give four.
    EXPECT_EQ(numbers(*memory->snapshot(IssueSale_MemoryData::kTradeArray), "TN"), (QStringList{"13", "12", "7", "5"}));
}

// The load deletes this module's files of this trader from other days; nothing else.
TEST_F(IssueSaleStoreTest, LoadCleansOnlyItsOwnOldDays)
{
    // Each file name differs from the trader's own old files in one respect: day, module prefix,
    // trader, market, or a last part that is not a date. The flag says whether the file must
    // survive a load for 20261214.
    struct Case {
        const char* name;
        const char* file;
        bool kept;
    } cases[] = {
        {"own deals of an old day", "OmegaFiles.m1.t1.deals.20261211", false},
        {"own commodities of an old day", "OmegaFiles.m1.t1.goods.20261211", false},
        {"own orders of today", "OmegaFiles.m1.t1.orders.20261214", true},
        {"another module's file of the same words", "IssueM6.m1.t1.deals.20261211", true},
        {"another trader's", "OmegaFiles.m1.t2.deals.20261211", true},
        {"another market's", "OmegaFiles.m2.t1.deals.20261211", true},
        {"a name whose day is no day", "OmegaFiles.m1.t1.deals.notes", true},
    };
    // The files must be there before the session starts, because the deletion under test happens
    // during its load.
    for (const auto& c : cases) touch(QString::fromLatin1(c.file));
    // A hostile trade day cannot reach outside the folder: the file lands inside it.
    QDir().mkpath(Paths::temporary() + QStringLiteral("/outside"));
    auto memory = startSession(QStringLiteral("20261214"));
    // Checked before dispose, which can write caches of its own and would blur what the load
    // itself left behind.
    for (const auto& c : cases) {
        EXPECT_EQ(exists(QString::fromLatin1(c.file)), c.kept) << c.name;
    }
    memory->dispose();

    // The day becomes part of the cache file names, so a separator inside it could turn one name
    // into a path. The checks below look at the folder of the resulting path and at the
    // neighbouring folder, which must stay empty.
    auto hostile = startSession(QStringLiteral("../outside/x"));
    EXPECT_TRUE(QFileInfo(hostile->commodityBufferPath()).absolutePath() == QFileInfo(bufferDir()).absoluteFilePath())
        << hostile->commodityBufferPath().toStdString();
    EXPECT_TRUE(exists(QStringLiteral("IssueM6.m1.t1.deals.20261211"))) << "another module's files stay whatever the day";
    EXPECT_TRUE(QDir(Paths::temporary() + QStringLiteral("/outside")).isEmpty());
}

TEST_F(IssueSaleStoreTest, ExitLogoutDeletesDealsAndOrdersButKeepsCommodities)
{
    touch(QStringLiteral("OmegaFiles.m1.t1.deals.20261214"));
    touch(QStringLiteral("OmegaFiles.m1.t1.orders.20261214"));
    touch(QStringLiteral("OmegaFiles.m1.t1.goods.20261214"));
    touch(QStringLiteral("OmegaFiles.m1.t2.orders.20261214"));
    // The planted files carry the current day, so the load's removal of old days does not touch
    // them. What disappears afterwards was deleted by the logout.
    auto memory = startSession();
    const QStringList removed = memory->exitLogout();
    // The logout answers the files it removed: the deals and orders of t1. The commodities of t1
    // and the orders of t2 are not among them.
    EXPECT_EQ(removed.size(), 2);
    EXPECT_FALSE(exists(QStringLiteral("OmegaFiles.m1.t1.deals.20261214")));
    EXPECT_FALSE(exists(QStringLiteral("OmegaFiles.m1.t1.orders.20261214")));
    EXPECT_TRUE(exists(QStringLiteral("OmegaFiles.m1.t1.goods.20261214")));
    EXPECT_TRUE(exists(QStringLiteral("OmegaFiles.m1.t2.orders.20261214")));
}

// The history keeps the trader's order, less commodities no longer offered and repeats.
TEST_F(IssueSaleStoreTest, HistoryKeepsItsOrderLessUnlistedItemsAndRepeats)
{
    auto memory = startSession();
    IssueSale_MemoryData::CommodityRows saved;
    // C9 was never offered and C3 comes twice. With C2 withdrawn before the next session, the five
    // entries shrink to C3, C1, each at the place where it first stood.
    for (const char* id : {"C3", "C9", "C1", "C3", "C2"}) {
        auto row = std::make_shared<IssueSale_CommodityQueryInfo>();
        // No name is set, so the name found in the restored history can only come from the new
        // day's commodities.
        row->commodityID = QLatin1String(id);
        saved.append(row);
    }
    memory->publish(IssueSale_MemoryData::kCommodityHistoryArray, saved);
    // Dispose saves the history. Its file name has no day in it, so the session of the following
    // day finds it again.
    memory->dispose();
    // C2 is no longer offered the next time.
    auto again = startSession(QStringLiteral("20261215"), omegaCommodityRows(4, {{2, QStringLiteral("1")}}));
    const auto history = again->snapshot(IssueSale_MemoryData::kCommodityHistoryArray);
    EXPECT_EQ(ids(*history), (QStringList{"C3", "C1"}));
    EXPECT_EQ(history->at(0)->commodityName, QStringLiteral("商品3")) << "the fresh row stands for it";
}

TEST_F(IssueSaleStoreTest, AFailedLoadRaisesAndPublishesNothingOfTheDay)
{
    // The commodity replies stay empty where the time reply already ends the load. A code is
    // expected only when the servlet stated one; an unreadable or dropped reply gives the general
    // network text and no code.
    struct Case {
        const char* name;
        QList<QByteArray> time;
        QList<QByteArray> commodities;
        const char* reason;
        std::optional<qint64> code;
    } cases[] = {
        {"refused time", {omegaResult("systime_query", -9001, QStringLiteral("请重新登录"))}, {}, "请重新登录", -9001},
        {"a positive code is no success either", {omegaResult("systime_query", 3, QStringLiteral("稍后"))}, {}, "稍后", 3},
        {"no RETCODE: unreadable", {omegaReply("systime_query", QStringLiteral("<RESULT><TD>1</TD></RESULT>"))}, {},
         "网络繁忙，请您稍后再试", std::nullopt},
        {"no RESULT: unreadable", {omegaReply("systime_query", QString())}, {}, "网络繁忙，请您稍后再试", std::nullopt},
        {"connection dropped", {QByteArray()}, {}, "网络繁忙，请您稍后再试", std::nullopt},
        {"refused commodities", {omegaTime(QStringLiteral("20261214"))},
         {omegaResult("commodity_query", -5, QStringLiteral("无商品"))}, "无商品", -5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        servlet.script(QStringLiteral("systime_query"), c.time);
        servlet.script(QStringLiteral("commodity_query"), c.commodities);
        auto memory = IssueSale_MemoryData::forProfile(profile);
        memory->refill(sessionOf(QStringLiteral("t1")));
        try {
            // The load runs on a worker, and its exception has to come back to this thread for the
            // catch below to see it.
            runOnWorker([&] { return memory->initData(); });
            // Reached only if nothing was thrown. Without it a load that wrongly succeeds would
            // skip the checks in the catch block.
            ADD_FAILURE() << "the load passed";
        } catch (const IssueSaleLoadFailure& e) {
            EXPECT_EQ(e.reason(), QString::fromUtf8(c.reason));
            // Compares optionals, so "no code" stays distinct from a code of 0.
            EXPECT_EQ(e.retCode(), c.code);
        }
        EXPECT_TRUE(memory->snapshot(IssueSale_MemoryData::kCommodityInfoDic)->isEmpty());
        // In the last case the time reply was good and named 20261214, yet the day stays unset
        // because the commodities were refused. The day is published with the whole load or not at
        // all.
        EXPECT_TRUE(memory->curTradeDay().isNull());
        EXPECT_FALSE(memory->systemTimeThread()) << "no poller after a failed load";
        memory->dispose();
    }
    // The session checks come first.
    auto memory = IssueSale_MemoryData::forProfile(profile);
    IssueSaleSession none = sessionOf(QStringLiteral("t1"));
    // Only the session number is spoiled; the rest is the session the cases above used. A number
    // of 0 must be refused with the same exception type as a failed load.
    none.sessionID = 0;
    memory->refill(none);
    EXPECT_THROW(memory->initData(), IssueSaleLoadFailure);
}

// The finished load is announced as the module's own: another module's store posting
// the same words is told apart by its poster.
TEST_F(IssueSaleStoreTest, TheFinishedLoadIsPostedAsThisModules)
{
    int seen = 0;
    QObject context;
    // The observer is registered before the session starts, because the notification is posted
    // during the load.
    ModuleNotifications::observe(profile.module, profile.initDataFinishedNotification(), &context,
                                 [&](const Notification&) { ++seen; });
    startSession();
    EXPECT_EQ(seen, 1);
    // The twin differs in its class prefix alone and posts under the same notification name. The
    // count stays 1, so the name by itself does not reach this observer.
    IssueSaleProfile twin = profile;
    twin.module.classPrefix = QStringLiteral("OtherSale_");
    ModuleNotifications::post(twin.module, profile.initDataFinishedNotification());
    EXPECT_EQ(seen, 1);
}
