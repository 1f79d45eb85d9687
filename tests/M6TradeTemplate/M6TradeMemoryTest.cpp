#include "M6TradeSessionFixture.h"
#include "support/HeldExchange.h"
#include "M6TradeTemplate/M6Trade_SystemTimeThread.h"
#include "M6TradeTemplate/Queries/M6Trade_CardQueryVC.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "TradeKit/DayBuffer.h"
#include "platform/KeyedArchive.h"
#include "platform/Paths.h"
#include "platform/Errors.h"
#include "platform/UserDefaults.h"
#include "support/WorkerDoor.h"
#include "support/WordlessRefusalCases.h"
#include "M6TradeTemplate/M6Trade_SystemTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

using Rows = M6Trade_MemoryData::Rows;

Rows deals(const QStringList& numbers)
{
    Rows rows;
    for (const QString& n : numbers) rows.append(alphaDeal(n, QStringLiteral("C1")));
    return rows;
}
Rows orders(const QStringList& numbers, const QString& status = QStringLiteral("1"))
{
    Rows rows;
    for (const QString& n : numbers) rows.append(alphaOrder(n, status));
    return rows;
}
QStringList numbers(const Rows& rows, const char* element)
{
    QStringList out;
    for (const auto& r : rows) out.append(r->fieldTable().find(QLatin1String(element))->stringOf(*r));
    return out;
}
QStringList split(const char* text)
{
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

class M6TradeMemoryTest : public M6SessionTest {
protected:
    QString buffer(const char* name) const { return Paths::temporary() + QStringLiteral("/buffer/") + QLatin1String(name); }
    // A new session of trader t1 of market m1 on the trade servlet at tradeURL, as the entry
    // sets it before the start runs.
    std::shared_ptr<M6Trade_MemoryData> sessionAt(const QString& tradeURL)
    {
        auto memory = M6Trade_MemoryData::forProfile(profile);
        memory->initializeData();
        M6TradeSession s;
        s.marketID = QStringLiteral("m1");
        s.traderID = QStringLiteral("t1");
        s.sessionID = QStringLiteral("5001");
        s.tradeManagerCommunicate = &facade;
        s.httpTrade = std::make_shared<HttpTrade>(tradeURL);
        memory->setSession(s);
        return memory;
    }
};

} // namespace

TEST_F(M6TradeMemoryTest, BuffersAreWrittenByKeyAndRestoredByTheNextSessionOfTheDay)
{
    auto memory = startSession();
    memory->cacheDealDetailsArray(deals(split("16 15 14 13 12 11")), 0);
    memory->cacheOrderArray(orders(split("21 26 22 25 23 24")));
    memory->setOrderLastUpdateTime(1767580000123);
    ASSERT_TRUE(memory->saveData());

    // The files carry the module's prefix, market, trader, kind and day, and the Part's keys.
    EXPECT_EQ(memory->dealBufferPath(), buffer("AlphaM6.m1.t1.tradeBuffer.20260105"));
    EXPECT_EQ(memory->orderBufferPath(), buffer("AlphaM6.m1.t1.orderBuffer.20260105"));
    bool ok = false;
    const auto archive = KeyedArchive::readList(memory->orderBufferPath(), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(archive.first().decodeValue(QStringLiteral("orderCount")).toInt(), 6);
    EXPECT_EQ(archive.first().decodeValue(QStringLiteral("orderInfo0")).toMap().value(QStringLiteral("ON")), QStringLiteral("26"));
    EXPECT_EQ(archive.first().decodeValue(QStringLiteral("AlphaM6OrderStamp")).toLongLong(), 1767580000123)
        << "the stamp is kept inside the order buffer it belongs to";
    EXPECT_FALSE(UserDefaults::standard().contains(QStringLiteral("AlphaM6OrderStamp")));

    memory->dispose();
    auto next = startSession();
    ASSERT_NE(next, memory);
    const auto restoredDeals = *next->snapshot(M6Trade_MemoryData::kDealDetailsArray);
    EXPECT_EQ(numbers(restoredDeals, "TN"), split("16 15 14 13 12 11"));
    EXPECT_EQ(numbers(*next->snapshot(M6Trade_MemoryData::kOrderArray), "ON"), split("26 25 24 23 22 21"));
    EXPECT_EQ(restoredDeals.first()->className(), QStringLiteral("AlphaM6_DealDetailResponseResultListRecVO"));
    // The restored stamp describes the centre that gave it, which may have restarted
    // since: the new session asks both lists whole.
    EXPECT_EQ(next->orderLastUpdateTime(), 0);
    EXPECT_TRUE(next->orderList.ask(next->epoch()).whole);
    EXPECT_TRUE(next->dealList.ask(next->epoch()).whole);
}

TEST_F(M6TradeMemoryTest, OnlyCachesOfSixOrMoreAreWrittenAndTheStampGoesWithTheOrders)
{
    const struct {
        const char* name;
        const char* day;   // a day of its own: nothing to restore
        const char* deals;
        const char* orders;
        bool dealFile, orderFile;
    } cases[] = {
        {"five deals, six orders", "20260105", "5 4 3 2 1", "6 5 4 3 2 1", false, true},
        {"six deals, five orders", "20260106", "6 5 4 3 2 1", "5 4 3 2 1", true, false},
        {"five and five", "20260107", "5 4 3 2 1", "5 4 3 2 1", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto memory = startSession(QLatin1String(c.day));
        memory->cacheDealDetailsArray(deals(split(c.deals)), 0);
        memory->cacheOrderArray(orders(split(c.orders)));
        memory->setOrderLastUpdateTime(42);
        EXPECT_TRUE(memory->saveData());
        EXPECT_EQ(QFileInfo::exists(memory->dealBufferPath()), c.dealFile);
        EXPECT_EQ(QFileInfo::exists(memory->orderBufferPath()), c.orderFile);
        bool read = false;
        const auto archive = KeyedArchive::readList(memory->orderBufferPath(), &read);
        EXPECT_EQ(read && archive.first().contains(QStringLiteral("AlphaM6OrderStamp")), c.orderFile);
        memory->dispose();
    }
}

TEST_F(M6TradeMemoryTest, AnUnwritableBufferFolderStoresNoStampAndKeepsTheCaches)
{
    auto memory = startSession();
    QDir(memory->bufferDirectory()).removeRecursively();
    QFile blocker(memory->bufferDirectory());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    memory->cacheOrderArray(orders(split("6 5 4 3 2 1")));
    memory->setOrderLastUpdateTime(99);
    EXPECT_FALSE(memory->saveData());
    EXPECT_FALSE(UserDefaults::standard().contains(QStringLiteral("AlphaM6OrderStamp")))
        << "a stamp without its orders would hide them from the next session";
    EXPECT_EQ(memory->snapshot(M6Trade_MemoryData::kOrderArray)->size(), 6);
}

TEST_F(M6TradeMemoryTest, ANewTradeDayStartsWithEmptyCachesAndNoStamp)
{
    auto memory = startSession(QStringLiteral("20260105"));
    memory->cacheDealDetailsArray(deals(split("6 5 4 3 2 1")), 0);
    memory->cacheOrderArray(orders(split("6 5 4 3 2 1")));
    memory->setOrderLastUpdateTime(7);
    memory->dispose();
    auto next = startSession(QStringLiteral("20260106"));
    EXPECT_TRUE(next->snapshot(M6Trade_MemoryData::kDealDetailsArray)->isEmpty());
    EXPECT_TRUE(next->snapshot(M6Trade_MemoryData::kOrderArray)->isEmpty());
    EXPECT_EQ(next->orderLastUpdateTime(), 0);
    EXPECT_TRUE(QFileInfo::exists(buffer("AlphaM6.m1.t1.orderBuffer.20260105"))) << "earlier days' files stay";
}

TEST_F(M6TradeMemoryTest, HistoryKeepsTheTradersOrderLessUnlistedAndRepeatedCommodities)
{
    // A history of an earlier session: C3, C1, a commodity no longer listed, C3 again.
    M6Trade_MemoryData::CommodityRows saved;
    for (const char* id : {"C3", "C1", "C9", "C3"}) {
        auto row = std::make_shared<M6Trade_CommodityInfoResponseRecVO>();
        row->commodityID = QLatin1String(id);
        row->commodityName = QStringLiteral("旧名");
        saved.append(row);
    }
    const QString historyPath = Paths::documents() + QStringLiteral("/AlphaM6.m1.t1");
    ASSERT_TRUE(DayBuffer::write(historyPath, M6Trade_MemoryData::historyKeys(), saved));

    auto memory = startSession();
    EXPECT_EQ(memory->historyPath(), historyPath);
    const auto history = *memory->snapshot(M6Trade_MemoryData::kCommodityHistoryArray);
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history.at(0)->commodityID, QStringLiteral("C3"));
    EXPECT_EQ(history.at(1)->commodityID, QStringLiteral("C1"));
    EXPECT_EQ(history.at(0)->commodityName, QStringLiteral("商品3")) << "the fresh commodity record";

    memory->dispose();   // writes the history back
    bool found = false;
    const auto written = DayBuffer::read<M6Trade_CommodityInfoResponseRecVO>(
        historyPath, M6Trade_MemoryData::historyKeys(), M6Trade_CommodityInfoResponseRecVO::staticFieldTable(), &found);
    ASSERT_TRUE(found);
    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(written.at(0)->commodityID, QStringLiteral("C3"));
}

TEST_F(M6TradeMemoryTest, AHostileTradeDayNamesAFileInsideTheBufferFolder)
{
    auto memory = startSession(QStringLiteral("../../../etc/passwd"));
    memory->cacheDealDetailsArray(deals(split("6 5 4 3 2 1")), 0);
    ASSERT_TRUE(memory->saveData());
    const QFileInfo file(memory->dealBufferPath());
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(file.absolutePath(), QFileInfo(memory->bufferDirectory()).absoluteFilePath());
    EXPECT_FALSE(file.fileName().contains(u'/'));
}

TEST_F(M6TradeMemoryTest, PagesAndRepliesMergeIntoTheCachesByNumber)
{
    auto memory = startSession();
    memory->cacheDealDetailsArray(deals(split("11 10")), 0);
    memory->cacheDealDetailsArray(deals(split("10 9")), 0);    // older page, 10 repeats
    memory->cacheDealDetailsArray(deals(split("100 12")), 1);  // newer page of longer numbers
    EXPECT_EQ(numbers(*memory->snapshot(M6Trade_MemoryData::kDealDetailsArray), "TN"), split("100 12 11 10 9"));

    memory->cacheOrderArray(orders(split("99 98")));
    memory->cacheOrderArray(orders(split("100 98"), QStringLiteral("4")));
    const auto cached = *memory->snapshot(M6Trade_MemoryData::kOrderArray);
    EXPECT_EQ(numbers(cached, "ON"), split("100 99 98"));
    EXPECT_EQ(std::static_pointer_cast<const AlphaM6_OrderResponseResultListRecVO>(cached.at(2))->status, QStringLiteral("4"));
}

namespace {

QByteArray orderReply(const char* stamp, const QString& rows)
{
    return replyDocument("my_order_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>0</TC><UT>%1</UT>"
                                                         "</RESULT><RESULTLIST>%2</RESULTLIST>")
                                               .arg(QLatin1String(stamp), rows));
}

class M6TradeStampTest : public M6ScreenTest {
protected:
    QString buffer(const char* name) const { return Paths::temporary() + QStringLiteral("/buffer/") + QLatin1String(name); }
    // A session of trader on its market that leaves six orders current at stamp.
    void leaveOrders(const QString& trader, const QStringList& numbers, qint64 stamp)
    {
        auto memory = startSession(QStringLiteral("20260105"), commodityRows(), QString(), trader);
        memory->cacheOrderArray(orders(numbers));
        memory->setOrderLastUpdateTime(stamp);
        memory->dispose();
    }
};

} // namespace

// Each trader's session reads back that trader's own orders, never another's, and asks
// them whole: the stamp a file holds describes the centre that gave it, which may have
// restarted since. The whole answer replaces what the file brought back.
TEST_F(M6TradeStampTest, EachTraderRestoresItsOwnOrdersAndAsksThemWhole)
{
    // Traders A and B of one module and market, in turn.
    leaveOrders(QStringLiteral("tA"), split("16 15 14 13 12 11"), 100);
    leaveOrders(QStringLiteral("tB"), split("26 25 24 23 22 21"), 50);

    auto b = startSession(QStringLiteral("20260105"), commodityRows(), QString(), QStringLiteral("tB"));
    EXPECT_EQ(numbers(*b->snapshot(M6Trade_MemoryData::kOrderArray), "ON"), split("26 25 24 23 22 21"));
    EXPECT_EQ(b->orderLastUpdateTime(), 0);
    QString whole;
    for (const char* n : {"31", "26", "25", "24", "23", "22"})
        whole += QStringLiteral("<REC><ON>%1</ON><OS>1</OS><COI>C1</COI><BS>1</BS></REC>").arg(QLatin1String(n));
    server.script(QStringLiteral("my_order_query"), {orderReply("60", whole)});
    show(new M6Trade_OrderInfoVC(profile));
    ASSERT_TRUE(waitForRequests("my_order_query", 1));
    EXPECT_EQ(server.element(QStringLiteral("my_order_query"), QStringLiteral("UT")), QStringLiteral("0"));
    ASSERT_TRUE(waitFor([&] { return b->orderLastUpdateTime() == 60; }));
    EXPECT_EQ(numbers(*b->snapshot(M6Trade_MemoryData::kOrderArray), "ON"), split("31 26 25 24 23 22"))
        << "the whole answer replaces the file's rows (21 is gone)";
    b->dispose();
    window->setRootViewController(new ViewController);
    settle();

    // A's session reads A's orders whatever B wrote since.
    auto a = startSession(QStringLiteral("20260105"), commodityRows(), QString(), QStringLiteral("tA"));
    EXPECT_EQ(numbers(*a->snapshot(M6Trade_MemoryData::kOrderArray), "ON"), split("16 15 14 13 12 11"));
    EXPECT_TRUE(a->orderList.ask(a->epoch()).whole);
    a->dispose();

    // The same trader in another market has neither orders nor stamp there.
    marketID = QStringLiteral("m2");
    auto other = startSession(QStringLiteral("20260105"), commodityRows(), QString(), QStringLiteral("tA"));
    EXPECT_TRUE(other->snapshot(M6Trade_MemoryData::kOrderArray)->isEmpty());
    EXPECT_EQ(other->orderLastUpdateTime(), 0);
}

TEST_F(M6TradeStampTest, AnOrderBufferWithoutAStampAsksForEverything)
{
    // Written without a stamp: the rows load, the stamp is 0.
    ASSERT_TRUE(DayBuffer::write(buffer("AlphaM6.m1.tC.orderBuffer.20260105"), M6Trade_MemoryData::orderBufferKeys(),
                                 QList<const Record*>{alphaOrder(QStringLiteral("7")).get()}));
    UserDefaults::standard().setValue(QStringLiteral("AlphaM6OrderStamp"), 900);   // a module-wide stamp of old
    auto memory = startSession(QStringLiteral("20260105"), commodityRows(), QString(), QStringLiteral("tC"));
    EXPECT_EQ(numbers(*memory->snapshot(M6Trade_MemoryData::kOrderArray), "ON"), split("7"));
    EXPECT_EQ(memory->orderLastUpdateTime(), 0);
}

TEST_F(M6TradeMemoryTest, AFailedTradeDayReloadIsRetriedAtTheNextPollAndThePollerKeepsRunning)
{
    auto memory = startSession(QStringLiteral("20260105"));
    // Start and first tick on the old day; the 30th tick sees the new one; the reload's
    // own time request finds the connection dropped; the retry succeeds.
    server.script(QStringLiteral("systime_query"),
                  {resultOnly("systime_query", 0, QString(), QStringLiteral("<CUD>2026-01-06</CUD><TD>20260106</TD>")),
                   QByteArray(),
                   resultOnly("systime_query", 0, QString(), QStringLiteral("<CUD>2026-01-06</CUD><TD>20260106</TD>"))});
    for (int tick = 0; tick < 30; ++tick) ASSERT_TRUE(clock->step());
    EXPECT_EQ(server.count(QStringLiteral("commodity_query")), 1) << "the reload failed before the commodities";
    const auto poller = memory->systemTimeThread();
    ASSERT_TRUE(poller) << "a failed reload leaves a poller running";
    EXPECT_TRUE(poller->isRunning());
    EXPECT_FALSE(poller->isCancelled());

    // The retry comes at the next poll, not at once.
    for (int tick = 1; tick < 30; ++tick) ASSERT_TRUE(clock->step());
    EXPECT_EQ(server.count(QStringLiteral("commodity_query")), 1);
    ASSERT_TRUE(clock->step());
    EXPECT_EQ(server.count(QStringLiteral("commodity_query")), 2);
    EXPECT_EQ(memory->curTradeDay(), QStringLiteral("20260106"));
    EXPECT_TRUE(memory->orderBufferPath().endsWith(QStringLiteral(".orderBuffer.20260106")));
    ASSERT_TRUE(memory->systemTimeThread());
    EXPECT_NE(memory->systemTimeThread(), poller);
    EXPECT_TRUE(memory->systemTimeThread()->isRunning());

    // And then polling goes on as usual: no further reload on the same day.
    for (int tick = 0; tick < 30; ++tick) ASSERT_TRUE(clock->step());
    EXPECT_EQ(server.count(QStringLiteral("commodity_query")), 2);
}

TEST_F(M6TradeMemoryTest, ADaysBuffersAreRestoredOnAWorkerAndTheScreenSeesTheWholeDayAtOnce)
{
    // The order buffer is a pipe that gives its bytes only when the test says: the session
    // start must return (and the GUI thread serve) while the restore still waits for it.
    QDir().mkpath(Paths::temporary() + QStringLiteral("/buffer"));
    const QString orderPath = buffer("AlphaM6.m1.t1.orderBuffer.20260105");
    ASSERT_EQ(::mkfifo(QFile::encodeName(orderPath).constData(), 0600), 0);
    Rows day;
    for (int i = 0; i < 3000; ++i) day.append(alphaOrder(QString::number(100000 - i), QStringLiteral("1")));
    // Staged under the buffer's own name: a buffer is read only under the name it was
    // written under.
    QDir().mkpath(Paths::temporary() + QStringLiteral("/staged"));
    const QString staged = Paths::temporary() + QStringLiteral("/staged/AlphaM6.m1.t1.orderBuffer.20260105");
    ASSERT_TRUE(DayBuffer::write(staged, M6Trade_MemoryData::orderBufferKeys(), day));
    QFile stagedFile(staged);
    ASSERT_TRUE(stagedFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = stagedFile.readAll();

    QList<qsizetype> seen;
    QList<QThread*> publishers;
    std::shared_ptr<M6Trade_MemoryData> memory;
    QObject observers;   // removes the observer however the test ends
    const auto observer = NotificationCenter::defaultCenter().addObserver(
        alphaProfile().module.notificationName(QString::fromLatin1(SessionStore::kStoreChangedNotification)), &observers,
        [&](const Notification& n) {
            if (n.userInfo.value(QStringLiteral("table")) != QLatin1String("orderArray")) return;
            if (const auto m = M6Trade_MemoryData::existingFor(profile)) seen.append(m->snapshot(M6Trade_MemoryData::kOrderArray)->size());
            publishers.append(QThread::currentThread());
        });

    server.scriptStart(QStringLiteral("20260105"), commodityRows(), QString());
    memory = sessionAt(server.url(QString::fromLatin1(kAlphaTradePath)));
    runOnWorker([&] { return memory->initData(); });   // returns with the buffer still unread
    EXPECT_FALSE(memory->waitForRestore(0));
    bool served = false;
    MainQueue::post([&] { served = true; });
    ASSERT_TRUE(pumpUntil([&] { return served; }));
    EXPECT_TRUE(memory->snapshot(M6Trade_MemoryData::kOrderArray)->isEmpty());

    // The day's bytes arrive; the worker publishes the whole day in one go.
    QFile pipe(orderPath);
    ASSERT_TRUE(pipe.open(QIODevice::WriteOnly));
    ASSERT_EQ(pipe.write(bytes), bytes.size());
    pipe.close();
    ASSERT_TRUE(memory->waitForRestore());
    NotificationCenter::defaultCenter().removeObserver(observer);
    EXPECT_EQ(memory->snapshot(M6Trade_MemoryData::kOrderArray)->size(), 3000);
    EXPECT_EQ(seen, QList<qsizetype>{3000}) << "no screen ever sees part of the day";
    ASSERT_EQ(publishers.size(), 1);
    EXPECT_NE(publishers.first(), QThread::currentThread());
}

// The day-buffer queue is busy with another module's read (a slow disk) when this session
// starts, and the trader logs out before its restore has begun: the logout waits for nothing
// queued ahead (it runs on the GUI thread), writes nothing over the day's files it never
// read, and the restore, once its turn comes, ends without reading.
TEST_F(M6TradeMemoryTest, ALogoutWhileTheRestoreWaitsBehindHeldWorkNeitherWaitsNorOverwritesTheDaysFiles)
{
    const QString orderPath = buffer("AlphaM6.m1.t1.orderBuffer.20260105");
    QDir().mkpath(QFileInfo(orderPath).path());
    ASSERT_TRUE(DayBuffer::write(orderPath, M6Trade_MemoryData::orderBufferKeys(), orders(split("31 32 33 34 35 36 37 38"))));
    const QByteArray before = readFile(orderPath);

    std::mutex gate;
    std::condition_variable changed;
    bool holding = false, released = false;
    const auto release = [&] {
        std::lock_guard<std::mutex> lock(gate);
        released = true;
        changed.notify_all();
    };
    M6Trade_MemoryData::dayBufferQueue().async([&] {
        std::unique_lock<std::mutex> lock(gate);
        holding = true;
        changed.notify_all();
        changed.wait(lock, [&] { return released; });
    });
    {
        std::unique_lock<std::mutex> lock(gate);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return holding; }));
    }
    // A logout that waited for the held read is released after a while, and fails below.
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(gate);
        if (!changed.wait_for(lock, std::chrono::seconds(3), [&] { return released; })) {
            released = true;
            changed.notify_all();
        }
    });
    const auto joined = qScopeGuard([&] {
        release();
        watchdog.join();
    });

    server.scriptStart(QStringLiteral("20260105"), commodityRows(), QString());
    auto memory = sessionAt(server.url(QString::fromLatin1(kAlphaTradePath)));
    runOnWorker([&] { return memory->initData(); });
    EXPECT_FALSE(memory->waitForRestore(0)) << "the restore waits behind the held read";
    // An answer of the session meanwhile: a save would write the buffer without the day's rows.
    memory->cacheOrderArray(orders(split("41 42 43 44 45 46 47")));

    memory->dispose();
    bool heldStill = false;
    {
        std::lock_guard<std::mutex> lock(gate);
        heldStill = !released;
    }
    EXPECT_TRUE(heldStill) << "the logout waited for work queued ahead of the restore";
    EXPECT_EQ(readFile(orderPath), before) << "the day's orders were overwritten unread";

    // The given-up restore ends at its turn without reading.
    release();
    EXPECT_TRUE(memory->waitForRestore(10000));
}

// Trade management logs every module out (its main page does as it appears) while a card's
// worker is still starting this module's session: the start must stop at the logout, not
// go on to its next request on the transport the logout took away.
TEST_F(M6TradeMemoryTest, ALogoutDuringTheSessionStartEndsTheStartWithoutAnotherRequest)
{
    // The exchange holds the start's first request until the test has logged the module out.
    HeldExchange held(resultOnly("systime_query", 0, QString(),
                                 QStringLiteral("<CUT>10:00:00</CUT><CUD>2026-01-05</CUD><TD>20260105</TD><NUM>7</NUM>")));
    const auto memory = sessionAt(held.url(QString::fromLatin1(kAlphaTradePath)));
    ASSERT_TRUE(held.logOutDuringStart([&] { memory->initData(); }, [&] { memory->dispose(); }));

    EXPECT_TRUE(memory->isDisposed());
    EXPECT_EQ(held.requestCount(), 1) << "a request went out after the logout";
    EXPECT_EQ(memory->session()->httpTrade, nullptr);
}

// A refusal answered without words is told all the same: the plain refusal naming its code.
TEST_F(M6TradeMemoryTest, ARefusalWithoutWordsIsToldNamingItsCode)
{
    const M6Trade_SystemTools tools(profile);
    expectEveryRefusalToldInWords(
        [&](qint64 code, const QString& said, std::function<void()>) {
            tools.processErrorResponse(AlertCause::outcome(), nullptr, code, said);
        },
        false);
}
