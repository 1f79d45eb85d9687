#include "platform/Errors.h"
#include "QuoteSessionFixture.h"
#include "support/HeldExchange.h"
#include "QuoteTemplate/QuoteTrade_QuotationChanges.h"
#include "QuoteTemplate/Records/QuoteTradeRecords.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/KeyedArchive.h"
#include "platform/Paths.h"
#include "platform/UserDefaults.h"
#include "support/WorkerDoor.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <algorithm>
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

using OrderRows = QuoteTrade_MemoryData::OrderRows;
using TradeRows = QuoteTrade_MemoryData::TradeRows;

OrderRows orders(const QStringList& numbers, const QString& state = QStringLiteral("1"))
{
    OrderRows rows;
    for (const QString& n : numbers) {
        auto o = std::make_shared<QuoteTrade_OrderInfo>();
        o->orderNO = n;
        o->orderState = state;
        rows.append(o);
    }
    return rows;
}
TradeRows deals(const QStringList& numbers)
{
    TradeRows rows;
    for (const QString& n : numbers) {
        auto d = std::make_shared<QuoteTrade_TradeInfo>();
        d->tradeNO = n;
        rows.append(d);
    }
    return rows;
}
template <typename Rows>
QStringList numbersOf(const Rows& rows)
{
    QStringList out;
    for (const auto& r : rows) {
        if constexpr (std::is_same_v<Rows, OrderRows>) out << r->orderNO;
        else out << r->tradeNO;
    }
    return out;
}
QStringList split(const char* text)
{
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

class QuoteMemoryTest : public QuoteSessionTest {
protected:
    static QString buffer(const QString& name) { return Paths::temporary() + QStringLiteral("/buffer/") + name; }
};

} // namespace

// The set-up asks the commodities and the trade day, in that order, then both pollers ask
// at once; the list is sorted by ID, the server's order kept beside it.
TEST_F(QuoteMemoryTest, SetUpAsksInOrderAndPublishesWholeTables)
{
    auto memory = startSession();
    const QStringList asked = server.protocols();
    ASSERT_GE(asked.size(), 4);
    EXPECT_EQ(asked.mid(0, 2), (QStringList{QStringLiteral("commodity_query"), QStringLiteral("bin12")}));
    EXPECT_TRUE(asked.mid(2).contains(QStringLiteral("bin11")));
    EXPECT_TRUE(asked.mid(2).contains(QStringLiteral("bin12")));
    // Blank elements on in this module: COI goes out empty; the session as decimal text.
    EXPECT_TRUE(server.bodies(QStringLiteral("commodity_query")).first().contains(
        QStringLiteral("<U>t1</U><COI></COI><SI>5001</SI>")));
    // Type 12 of this module: trader, session 5001, "0".
    EXPECT_EQ(server.bodies(QStringLiteral("bin12")).first(),
              QStringLiteral("000c" "00027431" "0000000000001389" "000130"));

    QStringList ids;
    for (const auto& row : *memory->commodityInfoArray()) ids << row->commodityID;
    EXPECT_EQ(ids, split("C1 C2 C3"));
    QStringList server;
    for (const auto& row : *memory->snapshot(QuoteTrade_MemoryData::kCommodityServerOrder)) server << row->commodityID;
    EXPECT_EQ(server, split("C3 C1 C2"));
    EXPECT_EQ(memory->curTradeDay(), QStringLiteral("20261214"));
    EXPECT_EQ(memory->tradeDay()->nowDateStr, QStringLiteral("2026-12-14"));
    EXPECT_EQ(memory->getCommodityNameWith(QStringLiteral("C2")), QStringLiteral("金"));
    EXPECT_EQ(memory->getCommodityNameWith(QStringLiteral("C9")), QStringLiteral("C9"));
    EXPECT_FALSE(memory->getCommodityInfoWith(QStringLiteral("C9")));
    EXPECT_TRUE(memory->quotationThread() && memory->quotationThread()->isRunning());
    EXPECT_TRUE(memory->tradeTimeThread() && memory->tradeTimeThread()->isRunning());
}

// Trade management logs every module out (its main page does as it appears) while a card's
// worker is still starting this module's session: the start stops at the logout instead of
// sending its next request on the transport the logout took away.
TEST_F(QuoteMemoryTest, ALogoutDuringTheSetUpEndsItWithoutAnotherRequest)
{
    // The exchange holds the set-up's first request until the test has logged the module out.
    HeldExchange held(commodityReply(rows()));
    auto memory = QuoteTrade_MemoryData::forProfile(profile);
    QuoteTradeSession s = sessionOf(QStringLiteral("t1"));
    s.httpTrade = std::make_shared<HttpTrade>(held.url(QStringLiteral("/quote")));
    memory->setSession(s);
    ASSERT_TRUE(held.logOutDuringStart([&] { memory->initData(); }, [&] { memory->dispose(); }));

    EXPECT_TRUE(memory->isDisposed());
    EXPECT_EQ(held.requestCount(), 1) << "a request went out after the logout";
    EXPECT_FALSE(memory->quotationThread());
    EXPECT_FALSE(memory->tradeTimeThread());
}

// Each way the set-up fails, with the reason the trader sees; none starts a thread, and
// none leaves an earlier trader's table behind.
TEST_F(QuoteMemoryTest, SetUpFailures)
{
    struct Case {
        const char* name;
        QString traderID;
        qint64 sessionID;
        QList<QByteArray> commodities;
        QList<QByteArray> tradeTime;
        QString reason;
        int requests;
    } cases[] = {
        {"no trader", QString(), 5001, {}, {}, QStringLiteral("userID is null"), 0},
        {"session not above 0", QStringLiteral("t1"), 0, {}, {}, QStringLiteral("sessionID is null"), 0},
        {"commodities cut", QStringLiteral("t1"), 5001, {QByteArray()}, {}, HttpTrade::errorTextForCode(HttpTrade::ErrorServerBusy), 1},
        {"commodities refused", QStringLiteral("t1"), 5001,
         {quoteResult("commodity_query", -12, QStringLiteral("无权限"))}, {}, QStringLiteral("无权限"), 1},
        {"no commodity", QStringLiteral("t1"), 5001, {commodityReply(QString())}, {},
         QStringLiteral("commodity count is zero!"), 1},
        {"trade time cut", QStringLiteral("t1"), 5001, {commodityReply(rows())}, {QByteArray()},
         HttpTrade::errorTextForCode(HttpTrade::ErrorNetworkUnavailable), 2},
        {"trade time refused", QStringLiteral("t1"), 5001, {commodityReply(rows())},
         {alphaTradeTime(QString(), -9, QStringLiteral("休市"))}, QStringLiteral("休市"), 2},
        {"logged on elsewhere", QStringLiteral("t1"), 5001, {commodityReply(rows())},
         {alphaTradeTime(QString(), -102130040004, QStringLiteral("x"))},
         QStringLiteral("您的账号在其他地方登录,若不是您本人操作,请及时修改密码"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuoteTradeServer fresh;
        fresh.script(QStringLiteral("commodity_query"), c.commodities);
        fresh.script(QStringLiteral("bin12"), c.tradeTime);
        auto memory = QuoteTrade_MemoryData::forProfile(profile);
        // An earlier trader's list, which the new set-up must not show.
        memory->initializeData();
        memory->publish(QuoteTrade_MemoryData::kCommodityInfoArray,
                        QuoteTrade_MemoryData::CommodityRows{std::make_shared<QuoteTrade_CommodityQueryInfo>()});
        memory->initializeData();
        QuoteTradeSession s = sessionOf(c.traderID);
        s.sessionID = c.sessionID;
        s.httpTrade = std::make_shared<HttpTrade>(fresh.url());
        memory->setSession(s);
        runOnWorker([&] {
            try {
                memory->initData();
                ADD_FAILURE() << "the set-up did not fail";
            } catch (const IllegalArgumentException& e) {
                EXPECT_EQ(e.reason(), c.reason);
            }
        });
        EXPECT_EQ(fresh.server.requestCount(), c.requests);
        EXPECT_FALSE(memory->quotationThread());
        EXPECT_FALSE(memory->tradeTimeThread());
        if (c.requests < 2) {
            EXPECT_TRUE(memory->commodityInfoArray()->isEmpty());
        }
        memory->dispose();
    }
}

TEST_F(QuoteMemoryTest, BuffersAreWrittenOverFiveRowsWithTheirStampAndRestored)
{
    auto memory = startSession();
    memory->cacheOrderArray(orders(split("21 26 22 25 23 24")));
    memory->cacheTradeArray(deals(split("11 12 13 14 15")), 0);
    memory->setOrderLastUpdateTime(QStringLiteral("1765700000123"));
    ASSERT_TRUE(memory->saveData());

    EXPECT_EQ(memory->orderBufferPath(), buffer(QStringLiteral("AlphaQ.m1.t1.orderBuffer.20261214")));
    EXPECT_EQ(memory->tradeBufferPath(), buffer(QStringLiteral("AlphaQ.m1.t1.tradeBuffer.20261214")));
    EXPECT_FALSE(QFile::exists(memory->tradeBufferPath())) << "five deals are simply asked again";
    bool ok = false;
    const auto archive = KeyedArchive::readList(memory->orderBufferPath(), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(archive.first().decodeValue(QStringLiteral("orderCount")).toInt(), 6);
    EXPECT_EQ(archive.first().decodeValue(QStringLiteral("orderInfo0")).toMap().value(QStringLiteral("ON")),
              QStringLiteral("26"));
    EXPECT_EQ(archive.first().decodeValue(QStringLiteral("AlphaQOrderStamp")).toLongLong(), 1765700000123);
    EXPECT_FALSE(UserDefaults::standard().contains(QStringLiteral("AlphaQOrderStamp")));

    memory->dispose();
    auto next = startSession();
    ASSERT_NE(next, memory);
    EXPECT_EQ(numbersOf(*next->snapshot(QuoteTrade_MemoryData::kOrderArray)), split("26 25 24 23 22 21"));
    EXPECT_EQ(next->snapshot(QuoteTrade_MemoryData::kOrderArray)->first()->className(), QStringLiteral("QuoteTrade_OrderInfo"));
    // The stamp in the file describes the centre that gave it, which may have restarted
    // since: the new session asks the orders whole.
    EXPECT_TRUE(next->orderLastUpdateTime().isEmpty());
    EXPECT_TRUE(next->orderList.ask(next->epoch()).whole);
    EXPECT_TRUE(next->snapshot(QuoteTrade_MemoryData::kTradeArray)->isEmpty());

    // Another trader of the same market starts without that stamp and those orders.
    next->dispose();
    auto other = startSession(QStringLiteral("20261214"), QStringLiteral("t2"));
    EXPECT_TRUE(other->snapshot(QuoteTrade_MemoryData::kOrderArray)->isEmpty());
    EXPECT_TRUE(other->orderLastUpdateTime().isEmpty());
}

// What the set-up deletes from the shared folder: this module's files of this trader of
// other days, nothing else.
TEST_F(QuoteMemoryTest, CleanUpOfTheSharedBufferFolder)
{
    struct Case {
        const char* name;
        const char* file;
        bool survives;
    } cases[] = {
        {"own order buffer of an old day", "AlphaQ.m1.t1.orderBuffer.20261213", false},
        {"own deal buffer of an old day", "AlphaQ.m1.t1.tradeBuffer.20261101", false},
        {"own buffer of today", "AlphaQ.m1.t1.orderBuffer.20261214", true},
        {"another module's old file", "QuoteM6.m1.t1.orderBuffer.20261213", true},
        {"another module's file, same trade mode id", "9.m1.t1.orderBuffer.20261213", true},
        {"another trader's old file", "AlphaQ.m1.t2.orderBuffer.20261213", true},
        {"another market's old file", "AlphaQ.m2.t1.orderBuffer.20261213", true},
    };
    for (const Case& c : cases) touch(buffer(QLatin1String(c.file)));
    startSession();
    for (const Case& c : cases) EXPECT_EQ(QFile::exists(buffer(QLatin1String(c.file))), c.survives) << c.name;
}

TEST_F(QuoteMemoryTest, OrderAndDealMerges)
{
    auto memory = startSession();
    // A first merge into no cache takes the orders, sorted by number, newest first.
    memory->cacheOrderArray(orders(split("9 10 3")));
    EXPECT_EQ(numbersOf(*memory->snapshot(QuoteTrade_MemoryData::kOrderArray)), split("10 9 3"));
    memory->publish(QuoteTrade_MemoryData::kOrderArray, orders(split("4 3")));
    memory->cacheOrderArray(orders(split("5 3"), QStringLiteral("2")));
    const auto merged = *memory->snapshot(QuoteTrade_MemoryData::kOrderArray);
    EXPECT_EQ(numbersOf(merged), split("5 4 3"));
    EXPECT_EQ(merged.last()->orderState, QStringLiteral("2")) << "the cache's order 3 is replaced by the new one";

    // Deals are cached newest first; numbers compare as numbers ("10" above "9").
    memory->setTradeArray(deals(split("9 8 7")));
    memory->cacheTradeArray(deals(split("7 6")), 0);   // an older page at the end, the cached 7 a repeat
    EXPECT_EQ(numbersOf(*memory->snapshot(QuoteTrade_MemoryData::kTradeArray)), split("9 8 7 6"));
    memory->cacheTradeArray(deals(split("11 10 9")), 1);   // a newer page in front
    EXPECT_EQ(numbersOf(*memory->snapshot(QuoteTrade_MemoryData::kTradeArray)), split("11 10 9 8 7 6"));
    memory->cacheTradeArray({}, 0);
    EXPECT_EQ(numbersOf(*memory->snapshot(QuoteTrade_MemoryData::kTradeArray)).size(), 6);
}

// A screen of many commodities asks which of them moved since its mark: those of every
// reply since, a commodity the list dropped included; and it is told when that cannot be
// known (no note yet, a mark further back than the note keeps, a mark of another session).
TEST_F(QuoteMemoryTest, QuotationChangesSinceAMark)
{
    auto memory = QuoteTrade_MemoryData::forProfile(profile);
    const auto list = [&](const QStringList& ids) {
        QuoteTrade_MemoryData::CommodityRows rows;
        for (const QString& id : ids) {
            auto c = std::make_shared<QuoteTrade_CommodityQueryInfo>();
            c->commodityID = id;
            rows.append(c);
        }
        memory->publish(QuoteTrade_MemoryData::kCommodityInfoArray, rows);
    };
    const auto reply = [&](const QStringList& ids) {
        QList<QuoteTrade_MemoryData::Quotation> items;
        for (const QString& id : ids) {
            auto q = std::make_shared<QuoteTrade_QuotationItem>();
            q->commodtityID = id;
            items.append(q);
        }
        memory->storeQuotations(items, memory->epoch());
    };
    const auto ids = [](const QuoteTradeQuotationChanges& changes) {
        QStringList out = changes.commodityIDs;
        out.sort();
        out.removeDuplicates();
        return out;
    };
    list({QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3")});
    const QuoteTradeQuotationChanges none = quotationChangesSince(*memory, {});
    EXPECT_FALSE(none.complete) << "nothing noted yet";
    reply({QStringLiteral("C1")});
    const QuoteTradeQuotationChanges first = quotationChangesSince(*memory, none.now);
    EXPECT_FALSE(first.complete) << "a mark from before the session's first note";
    const QuoteTradeQuotationMark mark = first.now;

    reply({QStringLiteral("C2")});
    reply({QStringLiteral("C2"), QStringLiteral("C3")});
    reply({QStringLiteral("X9")});   // not listed: nothing stored, nothing noted
    const QuoteTradeQuotationChanges since = quotationChangesSince(*memory, mark);
    EXPECT_TRUE(since.complete);
    EXPECT_EQ(ids(since), (QStringList{QStringLiteral("C2"), QStringLiteral("C3")}));
    const QuoteTradeQuotationChanges idle = quotationChangesSince(*memory, since.now);
    EXPECT_TRUE(idle.complete);
    EXPECT_TRUE(idle.commodityIDs.isEmpty());

    list({QStringLiteral("C1"), QStringLiteral("C2")});
    reply({QStringLiteral("C1")});
    const QuoteTradeQuotationChanges dropped = quotationChangesSince(*memory, idle.now);
    EXPECT_TRUE(dropped.complete);
    EXPECT_EQ(ids(dropped), (QStringList{QStringLiteral("C1"), QStringLiteral("C3")}));
    EXPECT_FALSE(memory->quotationOf(QStringLiteral("C3")));

    for (int i = 0; i < kQuotationChangesKept; ++i) reply({QStringLiteral("C2")});
    EXPECT_TRUE(quotationChangesSince(*memory, dropped.now).complete) << "exactly as far back as kept";
    EXPECT_FALSE(quotationChangesSince(*memory, idle.now).complete) << "further back than kept";

    // A new session counts its replies afresh: a mark of the old one is never taken for it.
    const QuoteTradeQuotationMark old = quotationChangesSince(*memory, {}).now;
    memory->beginSession();
    list({QStringLiteral("C1")});
    for (quint64 i = 0; i <= old.serial; ++i) reply({QStringLiteral("C1")});
    EXPECT_FALSE(quotationChangesSince(*memory, old).complete);
    memory->dispose();
}

// A status change of this module empties the order cache, its stamp and its file; another
// quote module's post of the same name changes nothing here.
TEST_F(QuoteMemoryTest, SystemStatusChangeOfThisModuleOnly)
{
    auto memory = startSession();
    memory->cacheOrderArray(orders(split("1 2 3 4 5 6")));
    memory->setOrderLastUpdateTime(QStringLiteral("77"));
    ASSERT_TRUE(memory->saveData());
    ASSERT_TRUE(QFile::exists(memory->orderBufferPath()));

    QuoteTradeProfile other = profile;
    other.module.classPrefix = QStringLiteral("BetaQ_");
    ModuleNotifications::post(other.module, QStringLiteral("broadcast_change_systemstatus"));
    EXPECT_EQ(memory->snapshot(QuoteTrade_MemoryData::kOrderArray)->size(), 6);
    EXPECT_EQ(memory->orderLastUpdateTime(), QStringLiteral("77"));

    ModuleNotifications::post(profile.module, QStringLiteral("broadcast_change_systemstatus"));
    EXPECT_TRUE(memory->snapshot(QuoteTrade_MemoryData::kOrderArray)->isEmpty());
    EXPECT_TRUE(memory->orderLastUpdateTime().isEmpty());
    EXPECT_FALSE(QFile::exists(memory->orderBufferPath()));
}

// The recently chosen commodities: kept per market and trader, one per commodity, those no
// longer listed gone; another trader's set-up starts with none of them.
TEST_F(QuoteMemoryTest, HistoryPerTrader)
{
    auto memory = startSession();
    const auto list = *memory->commodityInfoArray();
    memory->publish(QuoteTrade_MemoryData::kCommodityHistoryArray,
                    QuoteTrade_MemoryData::CommodityRows{list[2], list[0], list[2]});
    memory->dispose();
    EXPECT_TRUE(QFile::exists(Paths::documents() + QStringLiteral("/AlphaQ.AlphaHistory_m1_t1")));

    auto other = startSession(QStringLiteral("20261214"), QStringLiteral("t2"));
    EXPECT_TRUE(other->snapshot(QuoteTrade_MemoryData::kCommodityHistoryArray)->isEmpty());
    other->dispose();

    auto again = startSession();
    QStringList ids;
    for (const auto& row : *again->snapshot(QuoteTrade_MemoryData::kCommodityHistoryArray)) ids << row->commodityID;
    EXPECT_EQ(ids, split("C3 C1"));
}

// The counterpart member: asked while unknown, kept once known; a refusal leaves it
// unknown without a word, a transport failure is shown.
TEST_F(QuoteMemoryTest, CounterpartMember)
{
    auto memory = startSession();
    server.script(QStringLiteral("otherfirm_query"),
                  {quoteResult("otherfirm_query", -3, QStringLiteral("无")),
                   quoteReply("otherfirm_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>"
                                                                "<RESULTLIST><REC><EMID>M9</EMID></REC></RESULTLIST>"))});
    EXPECT_FALSE(runOnWorker([&] { return memory->getOtherFirmInfo(); }));
    const auto member = runOnWorker([&] { return memory->getOtherFirmInfo(); });
    ASSERT_TRUE(member);
    EXPECT_EQ(member->eMemberID, QStringLiteral("M9"));
    EXPECT_EQ(memory->getOtherFirmInfo(), member);
    EXPECT_EQ(server.count(QStringLiteral("otherfirm_query")), 2);
    EXPECT_TRUE(server.bodies(QStringLiteral("otherfirm_query")).first().contains(
        QStringLiteral("<U>t1</U><ISD>1</ISD><SI>5001</SI>")));
    EXPECT_TRUE(alertMessages().isEmpty());

    server.script(QStringLiteral("otherfirm_query"), {QByteArray()});
    runOnWorker([&] { return memory->refreshOtherFirmInfo(); });
    EXPECT_FALSE(runOnWorker([&] { return memory->getOtherFirmInfo(); }));
    EXPECT_TRUE(pumpUntil([] { return !alertMessages().isEmpty(); }));
    EXPECT_EQ(alertMessages().first(), HttpTrade::errorTextForCode(HttpTrade::ErrorServerBusy));
}

// What twins add to the set-up: a module whose bad commodity reply alerts keeps the list
// it held and goes on; extra steps run after the trade day, and one that raises fails the
// set-up like the set-up's own requests.
TEST_F(QuoteMemoryTest, TwinHooksOfTheSetUp)
{
    auto memory = startSession();
    memory->dispose();

    QuoteTradeProfile alerting = profile;
    alerting.badRecordAlerts = true;
    QStringList steps;
    alerting.extraSetUp = [&steps](QuoteTrade_MemoryData& m) { steps << m.curTradeDay(); };
    server.script(QStringLiteral("commodity_query"), {quoteResult("commodity_query", -12, QStringLiteral("无权限"))});
    auto twin = QuoteTrade_MemoryData::forProfile(alerting);
    twin->initializeData();
    twin->setSession(sessionOf(QStringLiteral("t1")));
    EXPECT_NO_THROW(runOnWorker([&] { return twin->initData(); }));
    EXPECT_EQ(steps, QStringList{QStringLiteral("20261214")});
    EXPECT_TRUE(twin->commodityInfoArray()->isEmpty());
    EXPECT_TRUE(pumpUntil([] { return alertMessages() == QStringList{QStringLiteral("无权限")}; }));
    EXPECT_TRUE(twin->tradeTimeThread());
    twin->dispose();

    QuoteTradeProfile failing = profile;
    failing.extraSetUp = [](QuoteTrade_MemoryData&) { throw IllegalArgumentException(QStringLiteral("额外步骤失败")); };
    server.scriptStart(QStringLiteral("20261214"), rows());
    auto refused = QuoteTrade_MemoryData::forProfile(failing);
    refused->initializeData();
    refused->setSession(sessionOf(QStringLiteral("t1")));
    runOnWorker([&] {
        try {
            refused->initData();
            ADD_FAILURE() << "the extra step's failure did not fail the set-up";
        } catch (const IllegalArgumentException& e) {
            EXPECT_EQ(e.reason(), QStringLiteral("额外步骤失败"));
        }
    });
    EXPECT_FALSE(refused->quotationThread());
}

namespace {

// A quotation table as a screen shows it: each commodity's buy price (-1 for an item
// stored under another commodity's ID).
QMap<QString, double> buyPricesOf(const QuoteTrade_MemoryData::Quotations& table)
{
    QMap<QString, double> out;
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        out.insert(it.key(), it.value() && it.value()->commodtityID == it.key() ? it.value()->buyPrice : -1);
    return out;
}

// A table a reader keeps, and what it showed when read.
struct Kept {
    std::shared_ptr<const QuoteTrade_MemoryData::Quotations> table;
    QMap<QString, double> shown;
};

QuoteTrade_MemoryData::Quotation quotedAt(const QString& id, double buy)
{
    auto q = std::make_shared<QuoteTrade_QuotationItem>();
    q->commodtityID = id;
    q->buyPrice = buy;
    return q;
}

void publishList(QuoteTrade_MemoryData& memory, const QStringList& ids)
{
    QuoteTrade_MemoryData::CommodityRows rows;
    for (const QString& id : ids) {
        auto c = std::make_shared<QuoteTrade_CommodityQueryInfo>();
        c->commodityID = id;
        rows.append(c);
    }
    memory.publish(QuoteTrade_MemoryData::kCommodityInfoArray, rows);
}

} // namespace

// A reply rewrites the quotation table at the cost of what it changed: the table before the
// current one is brought up to date and edited once nobody holds it any more. Whatever comes
// between replies (a list reload, a table published whole, readers keeping tables), the
// table is the latest quotation of each listed commodity, and a table a reader keeps never
// changes.
TEST_F(QuoteMemoryTest, QuotationTableAfterEveryReplyWhateverCameBetween)
{
    auto memory = QuoteTrade_MemoryData::forProfile(profile);
    QStringList listed;
    QMap<QString, double> expected;
    QList<Kept> kept;
    // "C1=1 C2=1" is a reply; "list C1 C2" reloads the list; "publish C7=0" publishes the
    // table whole anew with C7 added (as a day carried over may hold what the list dropped);
    // "keep" has a reader keep the current table, "drop" has the readers let go of theirs.
    const char* const steps[] = {
        "list C1 C2 C3",
        "C1=1 C2=1 C3=1",
        "C2=2",
        "C3=3",        // the first table reused: the first reply's, brought up to date
        "C1=4 C9=4",   // C9 is not listed
        "keep",
        "C2=5",
        "C3=6",        // the table to reuse is kept: a copy
        "C1=7",
        "list C1 C2",
        "C2=8",        // C3 goes
        "C1=9",        // the table reused still holds C3 and must lose it
        "C2=10",
        "publish C7=0",
        "C9=11",       // nothing listed: nothing stored, C7 stays until a reply stores
        "C1=12",       // C7 goes
        "C2=13",
        "drop",
        "list C1 C2 C3",
        "C3=14",
        "C1=15",
        "C3=16",
        "C2=17 C2=18", // a later item of a commodity wins
    };
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        const QStringList words = split(step);
        if (words.first() == QLatin1String("list")) {
            listed = words.mid(1);
            publishList(*memory, listed);
        } else if (words.first() == QLatin1String("keep")) {
            kept.append({memory->quotations(), buyPricesOf(*memory->quotations())});
        } else if (words.first() == QLatin1String("drop")) {
            kept.clear();
        } else if (words.first() == QLatin1String("publish")) {
            QuoteTrade_MemoryData::Quotations whole;
            const auto current = memory->quotations();
            for (auto it = current->cbegin(); it != current->cend(); ++it) whole.insert(it.key(), it.value());
            for (const QString& word : words.mid(1)) {
                const QString id = word.section(u'=', 0, 0);
                whole.insert(id, quotedAt(id, word.section(u'=', 1).toDouble()));
                expected.insert(id, word.section(u'=', 1).toDouble());
            }
            memory->publish(QuoteTrade_MemoryData::kQuotationInfoDic, whole);
        } else {
            QList<QuoteTrade_MemoryData::Quotation> items;
            QMap<QString, double> quoted;
            for (const QString& word : words) {
                const QString id = word.section(u'=', 0, 0);
                items.append(quotedAt(id, word.section(u'=', 1).toDouble()));
                if (listed.contains(id)) quoted.insert(id, word.section(u'=', 1).toDouble());
            }
            memory->storeQuotations(items, memory->epoch());
            if (!quoted.isEmpty()) {
                for (auto it = expected.begin(); it != expected.end();)
                    it = listed.contains(it.key()) ? std::next(it) : expected.erase(it);
                expected.insert(quoted);
            }
        }
        EXPECT_EQ(buyPricesOf(*memory->quotations()), expected);
        for (const Kept& k : kept) EXPECT_EQ(buyPricesOf(*k.table), k.shown) << "a kept table changed";
    }
    memory->dispose();
}

// The quotation thread stores reply after reply, each moving half the commodities, while a
// screen on another thread reads and keeps tables: every table read is one whole reply (the
// half it moved at its price, the other half one price behind) and a kept table stays as it
// was read.
TEST_F(QuoteMemoryTest, ReadersOnAnotherThreadSeeWholeRepliesThatStay)
{
    auto memory = QuoteTrade_MemoryData::forProfile(profile);
    constexpr int kCommodities = 40;
    constexpr int kReplies = 400;
    QStringList ids;
    for (int i = 0; i < kCommodities; ++i) ids.append(QStringLiteral("C%1").arg(i));
    publishList(*memory, ids);
    // Reply g quotes the commodities of g's parity at g.
    const auto reply = [&](int g) {
        QList<QuoteTrade_MemoryData::Quotation> items;
        for (int i = g % 2; i < kCommodities; i += 2) items.append(quotedAt(ids.at(i), g));
        return items;
    };
    memory->storeQuotations(reply(0), memory->epoch());
    memory->storeQuotations(reply(1), memory->epoch());
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int g = 2; g <= kReplies; ++g) memory->storeQuotations(reply(g), memory->epoch());
        done = true;
    });
    const auto whole = [&](const QMap<QString, double>& prices) {
        if (prices.size() != kCommodities) return false;
        const double latest = *std::max_element(prices.cbegin(), prices.cend());
        for (int i = 0; i < kCommodities; ++i)
            if (prices.value(ids.at(i)) != (i % 2 == int(latest) % 2 ? latest : latest - 1)) return false;
        return true;
    };
    int halfReplies = 0, changedKept = 0, reads = 0;
    QList<Kept> kept;
    while (!done.load() || reads == 0) {
        ++reads;
        const auto table = memory->quotations();
        const QMap<QString, double> prices = buyPricesOf(*table);
        if (!whole(prices)) ++halfReplies;
        // Some tables are kept over several replies, others let go at once.
        if (reads % 3 == 0) kept.append({table, prices});
        if (kept.size() > 4) kept.removeFirst();
        for (const Kept& k : kept)
            if (buyPricesOf(*k.table) != k.shown) ++changedKept;
    }
    writer.join();
    EXPECT_EQ(halfReplies, 0);
    EXPECT_EQ(changedKept, 0);
    const QMap<QString, double> last = buyPricesOf(*memory->quotations());
    EXPECT_TRUE(whole(last));
    EXPECT_EQ(last.value(ids.at(0)), kReplies);
    memory->dispose();
}
