#include "platform/Errors.h"
#include "QuoteM3SessionFixture.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/ModuleProfile.h"
#include "platform/KeyedArchive.h"
#include "platform/ui/LocalNotifier.h"

#include <QMutex>
#include <QObject>

#include <gtest/gtest.h>
#include "support/WorkerDoor.h"

using namespace qorv;
using namespace qorv::test;

namespace {

// Counts posts of one notification name as the module's observers receive them.
class Posts : public QObject {
public:
    explicit Posts(const QString& name)
    {
        ModuleNotifications::observe(quoteM3Profile().module, name, this, [this](const Notification&) {
            QMutexLocker lock(&mutex);
            ++n;
        });
    }
    int count() const
    {
        QMutexLocker lock(&mutex);
        return n;
    }
    mutable QMutex mutex;
    int n = 0;
};

class QuoteM3Session : public QuoteM3SessionTest {
protected:
    void SetUp() override
    {
        QuoteM3SessionTest::SetUp();
        LocalNotifier::instance().setReceiver([this](const LocalNotification& n) {
            QMutexLocker lock(&notesMutex);
            notes << n;
        });
    }
    void TearDown() override
    {
        QuoteM3SessionTest::TearDown();
        LocalNotifier::instance().reset();
    }
    QList<LocalNotification> delivered()
    {
        settle();
        QMutexLocker lock(&notesMutex);
        return notes;
    }
    // The isLongNow byte of a type 17 request body (hex): after the type, the trader's
    // text and three longs.
    static QString longNowOf(const QString& hex, int traderBytes = 2)
    {
        return hex.mid((2 + 2 + traderBytes + 24) * 2, 2);
    }

    QMutex notesMutex;
    QList<LocalNotification> notes;
};

} // namespace

// The set-up asks the commodities, then the first system time (flag 1, broadcast ID and
// count 0); the count and the day come from it; the list is sorted; an unknown
// commodity has no name.
TEST_F(QuoteM3Session, SetUpOrderAndWhatItKeeps)
{
    scriptedSysTime = true;
    server.script(QStringLiteral("bin17"), {m3SysTime(QStringLiteral("20261214"), 4)});
    auto memory = startM3();
    const QStringList asked = server.protocols();
    ASSERT_GE(asked.size(), 2);
    EXPECT_EQ(asked.at(0), QStringLiteral("commodity_query"));
    EXPECT_EQ(asked.at(1), QStringLiteral("bin17"));
    const QStringList sysTimes = server.bodies(QStringLiteral("bin17"));
    ASSERT_GE(sysTimes.size(), 2);
    EXPECT_EQ(sysTimes.at(0), QStringLiteral("001100027431" "0000000000000000" "0000000000000000" "000000000000138901"
                                             "00000000"));
    EXPECT_EQ(longNowOf(sysTimes.at(1)), QStringLiteral("00")) << "the thread's polls";
    EXPECT_EQ(Quote_MemoryData::tradeCount(*memory), 4);
    EXPECT_EQ(memory->curTradeDay(), QStringLiteral("20261214"));
    QStringList ids;
    for (const auto& row : *memory->commodityInfoArray()) ids << row->commodityID;
    EXPECT_EQ(ids, (QStringList{QStringLiteral("C1"), QStringLiteral("C3")}));
    EXPECT_EQ(memory->getCommodityNameWith(QStringLiteral("C1")), QStringLiteral("银"));
    EXPECT_TRUE(memory->getCommodityNameWith(QStringLiteral("X9")).isNull());
    // The commodity query carries every element, the unset ones empty.
    EXPECT_TRUE(server.bodies(QStringLiteral("commodity_query")).at(0).contains(
        QStringLiteral("<USER_ID>t1</USER_ID><COMMODITY_ID></COMMODITY_ID><SESSION_ID>5001</SESSION_ID><A_N></A_N><P_P></P_P>")));
}

// A failed set-up names its reason; a commodity refusal carries its code; no thread runs.
TEST_F(QuoteM3Session, SetUpFailures)
{
    const struct {
        const char* name;
        QByteArray commodities;
        QByteArray sysTime;
        const char* reason;   // nullptr: the transport's text
        qint64 code;          // 0: no code carried
    } cases[] = {
        {"refused commodities", m3CommodityReply(QString(), -201, QStringLiteral("会话失效")),
         m3SysTime(QStringLiteral("20261214")), "会话失效", -201},
        {"no commodities", m3CommodityReply(QString()), m3SysTime(QStringLiteral("20261214")),
         "commodity count is zero!", 0},
        {"refused system time", m3CommodityReply(m3Rows()),
         m3SysTime(QString(), 0, 0, {}, 0, -5, QStringLiteral("系统忙")), "系统忙", 0},
        {"system time lost", m3CommodityReply(m3Rows()), QByteArray(), nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.script(QStringLiteral("commodity_query"), {c.commodities});
        server.script(QStringLiteral("bin17"), {c.sysTime});
        auto memory = Quote_MemoryData::GetInstance();
        memory->initializeData();
        memory->setSession(sessionOf(QStringLiteral("t1")));
        try {
            runOnWorker([&] { memory->initData(); });
            ADD_FAILURE() << "not refused";
        } catch (const QuoteTradeRefusal& e) {
            EXPECT_EQ(e.reason(), QString::fromUtf8(c.reason));
            EXPECT_EQ(e.code(), c.code);
        } catch (const IllegalArgumentException& e) {
            EXPECT_EQ(c.code, 0);
            // A byte exchange whose connection drops reads as an unreachable network.
            const QString expected =
                c.reason ? QString::fromUtf8(c.reason) : HttpTrade::errorTextForCode(HttpTrade::ErrorNetworkUnavailable);
            EXPECT_EQ(e.reason(), expected);
        }
        EXPECT_FALSE(memory->quotationThread());
        EXPECT_FALSE(memory->tradeTimeThread());
    }
}

// System time at once, then five seconds after a reply; after a refusal five later too;
// after a transport error the next second.
TEST_F(QuoteM3Session, SysTimeCadence)
{
    scriptedSysTime = true;
    const QByteArray ok = m3SysTime(QStringLiteral("20261214"));
    const QByteArray refused = m3SysTime(QString(), 0, 0, {}, 0, -5, QStringLiteral("忙"));
    // set-up, tick 0, tick 5 (refused), tick 10 (lost), tick 11, tick 16
    server.script(QStringLiteral("bin17"), {ok, ok, refused, QByteArray(), ok, ok});
    startM3();
    EXPECT_EQ(server.count(QStringLiteral("bin17")), 2);
    const struct {
        int ticks;
        int total;
    } steps[] = {{4, 2}, {1, 3}, {4, 3}, {1, 4}, {1, 5}, {4, 5}, {1, 6}};
    for (const auto& s : steps) {
        ticks(s.ticks);
        EXPECT_EQ(server.count(QStringLiteral("bin17")), s.total) << "after " << s.ticks << " more";
    }
}

// A grown count on the same day: one trade post and one local notification listing the
// trades of known commodities; a count that stays posts nothing; a grown count whose
// trades are all unknown posts without a notification.
TEST_F(QuoteM3Session, GrownTradeCount)
{
    scriptedSysTime = true;
    const QString day = QStringLiteral("20261214");
    server.script(QStringLiteral("bin17"),
                  {m3SysTime(day, 1), m3SysTime(day, 3, 1, {{70001, "C1", 2}, {70002, "X9", 1}, {70003, "C3", 4}}),
                   m3SysTime(day, 3), m3SysTime(day, 4, 1, {{70004, "X9", 1}})});
    Posts trades(QStringLiteral("broadcast_trade"));
    auto memory = startM3();
    EXPECT_EQ(trades.count(), 1);
    EXPECT_EQ(Quote_MemoryData::tradeCount(*memory), 3);
    const auto first = delivered();
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0].alertBody, QStringLiteral("[70001]号委托成交,商品代码[C1(银)],成交[2]手\n\n"
                                                 "[70003]号委托成交,商品代码[C3(铜)],成交[4]手\n\n"));
    EXPECT_EQ(first[0].userInfo.value(QStringLiteral("title")).toString(),
              quoteM3Profile().module.bundle().localizedString(QStringLiteral("tradeBack_message")));
    // The next poll sends the count it holds.
    ticks(5);
    EXPECT_EQ(server.bodies(QStringLiteral("bin17")).at(2).mid(12 + 16, 16), QStringLiteral("0000000000000003"));
    EXPECT_EQ(trades.count(), 1);
    ticks(5);
    EXPECT_EQ(trades.count(), 2);
    EXPECT_EQ(Quote_MemoryData::tradeCount(*memory), 4);
    EXPECT_EQ(delivered().size(), 1) << "no line, no notification";
}

// A poll announcing thousands of trades lists a screenful of them and counts the rest,
// those past the kept ones included; a list that fits has no count line.
TEST_F(QuoteM3Session, ALongTradeListIsAnnouncedAsAScreenfulAndACount)
{
    scriptedSysTime = true;
    const QString day = QStringLiteral("20261214");
    QList<M3Trade> many;
    for (int i = 0; i < 2000; ++i) many.append({90000 + i, i % 3 == 2 ? "X9" : "C1", 1});
    server.script(QStringLiteral("bin17"), {m3SysTime(day, 1), m3SysTime(day, 2001, 1, many)});
    startM3();
    const auto notices = delivered();
    ASSERT_EQ(notices.size(), 1);
    const QString body = notices[0].alertBody;
    EXPECT_EQ(body.count(QStringLiteral("号委托成交")), Quote_MemoryData::kListedTrades);
    EXPECT_TRUE(body.startsWith(QStringLiteral("[90000]号委托成交,商品代码[C1(银)],成交[1]手\n\n[90001]")));
    // Of the 100 kept, 67 are of C1: 57 past the listed ten; the 1,900 not kept count whole.
    const QString more = quoteM3Profile().module.bundle().localizedString(QStringLiteral("tradeBack_more"));
    EXPECT_TRUE(body.endsWith(more.arg(57 + 1900) + QStringLiteral("\n\n"))) << body.toStdString();
}

// Status 3 drops the order cache, its update time and its buffer file; another status is
// only kept; another module's post of the same name changes nothing here.
TEST_F(QuoteM3Session, SystemStatus)
{
    scriptedSysTime = true;
    const QString day = QStringLiteral("20261214");
    server.script(QStringLiteral("bin17"), {m3SysTime(day, 0, 0), m3SysTime(day, 0, 2), m3SysTime(day, 0, 3)});
    Posts status(QStringLiteral("broadcast_change_systemstatus"));
    auto memory = startM3();
    EXPECT_EQ(Quote_MemoryData::systemSatus(*memory), 2);
    EXPECT_EQ(status.count(), 0);

    auto order = std::make_shared<Quote_OrderInfo>();
    order->orderNO = QStringLiteral("10");
    memory->cacheOrderArray({order});
    memory->setOrderLastUpdateTime(QStringLiteral("55"));
    // Another quote module announces its own status change under the shared name.
    const ModuleProfile quoteM6{QStringLiteral("QuoteM6_"), QStringLiteral("3"), QString(), QStringLiteral("YR_QuoteM6Bundle"),
                                QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6"), {}};
    ModuleNotifications::post(quoteM6, QStringLiteral("broadcast_change_systemstatus"));
    EXPECT_EQ(memory->snapshot(QuoteTrade_MemoryData::kOrderArray)->size(), 1);

    ticks(5);
    EXPECT_EQ(Quote_MemoryData::systemSatus(*memory), 3);
    EXPECT_EQ(status.count(), 1);
    EXPECT_TRUE(memory->snapshot(QuoteTrade_MemoryData::kOrderArray)->isEmpty());
    EXPECT_TRUE(memory->orderLastUpdateTime().isEmpty());
}

// Quotations: the first request asks everything (time 0); a reply's time is sent back
// even when it carried no item, and a reply without items posts nothing.
TEST_F(QuoteM3Session, QuotationsSinceTheLastReply)
{
    scriptedQuotes = true;
    server.script(QStringLiteral("bin16"), {m3Quotations(77, {m3Item(QStringLiteral("C1"), 100, 99)}), m3Quotations(78, {}),
                                            m3Quotations(0, {}, -1)});
    Posts quotes(QStringLiteral("broadcast_hq"));
    auto memory = startM3();
    ticks(3);
    const QStringList sent = server.bodies(QStringLiteral("bin16"));
    ASSERT_GE(sent.size(), 4);
    EXPECT_TRUE(sent.at(0).endsWith(QStringLiteral("0000000000000000")));
    EXPECT_TRUE(sent.at(1).endsWith(QStringLiteral("000000000000004d")));
    EXPECT_TRUE(sent.at(2).endsWith(QStringLiteral("000000000000004e")));
    EXPECT_TRUE(sent.at(3).endsWith(QStringLiteral("000000000000004e"))) << "a refusal keeps the time";
    EXPECT_EQ(quotes.count(), 1);
    EXPECT_EQ(memory->hqLastUpdateTime(), 78);
    ASSERT_TRUE(memory->quotationOf(QStringLiteral("C1")));
    EXPECT_DOUBLE_EQ(memory->quotationOf(QStringLiteral("C1"))->buyPrice, 100);
}

// A new trade day posts the change; the memory starts the session again (commodities and
// a first system time) and keeps the quotation time and the system status.
TEST_F(QuoteM3Session, NewTradeDay)
{
    scriptedSysTime = true;
    scriptedQuotes = true;
    server.script(QStringLiteral("bin16"), {m3Quotations(90, {})});
    server.script(QStringLiteral("bin17"),
                  {m3SysTime(QStringLiteral("20261214"), 2), m3SysTime(QStringLiteral("20261214"), 2, 2),
                   m3SysTime(QStringLiteral("20261215"), 0, 2), m3SysTime(QStringLiteral("20261215"), 0, 2)});
    Posts days(QStringLiteral("broadcast_change_tradeday"));
    auto memory = startM3();
    ticks(5);
    ASSERT_TRUE(pumpUntil([&] { return memory->curTradeDay() == QStringLiteral("20261215"); }));
    EXPECT_EQ(days.count(), 1);
    EXPECT_EQ(server.count(QStringLiteral("commodity_query")), 2);
    EXPECT_EQ(longNowOf(server.bodies(QStringLiteral("bin17")).at(3)), QStringLiteral("01"));
    EXPECT_EQ(memory->hqLastUpdateTime(), 90);
    EXPECT_EQ(Quote_MemoryData::systemSatus(*memory), 2);
    EXPECT_EQ(Quote_MemoryData::tradeCount(*memory), 0);
}

// Two traders on one day: each trader's order update time stays beside his own buffer, and
// neither is asked from by a later session (it describes the centre that gave it, which may
// have restarted since): each session asks the orders whole.
TEST_F(QuoteM3Session, TwoTradersKeepTheirUpdateTimes)
{
    auto memory = startM3(QStringLiteral("20261214"), QStringLiteral("t1"));
    QuoteTrade_MemoryData::OrderRows orders;
    for (int i = 1; i <= 6; ++i) {
        auto order = std::make_shared<Quote_OrderInfo>();
        order->orderNO = QString::number(i);
        orders.append(order);
    }
    memory->cacheOrderArray(orders);
    memory->setOrderLastUpdateTime(QStringLiteral("55"));
    memory->dispose();

    memory = startM3(QStringLiteral("20261214"), QStringLiteral("t2"));
    EXPECT_TRUE(memory->orderLastUpdateTime().isEmpty());
    EXPECT_TRUE(memory->snapshot(QuoteTrade_MemoryData::kOrderArray)->isEmpty());
    memory->dispose();

    memory = startM3(QStringLiteral("20261214"), QStringLiteral("t1"));
    bool read = false;
    const auto archive = KeyedArchive::readList(memory->orderBufferPath(), &read);
    ASSERT_TRUE(read && !archive.isEmpty());
    const QString stampKey = quoteM3Profile().module.settingKey(quoteM3Profile().orderUpdateTimeKey);
    EXPECT_EQ(archive.first().decodeValue(stampKey).toLongLong(), 55) << "t1's stamp beside t1's orders";
    EXPECT_TRUE(memory->orderList.ask(memory->epoch()).whole);
    ASSERT_EQ(memory->snapshot(QuoteTrade_MemoryData::kOrderArray)->size(), 6);
    EXPECT_EQ(memory->snapshot(QuoteTrade_MemoryData::kOrderArray)->first()->orderNO, QStringLiteral("6"));
}

// Deal pages join the cache by the reply's flag: 1 or more in front, below 1 at the end;
// a deal the page repeats is not kept twice.
TEST_F(QuoteM3Session, DealPagesUnderEachFlag)
{
    auto memory = startM3();
    const auto deals = [](std::initializer_list<int> numbers) {
        QuoteTrade_MemoryData::TradeRows rows;
        for (int n : numbers) {
            auto row = std::make_shared<Quote_TradeInfo>();
            row->tradeNO = QString::number(n);
            rows.append(row);
        }
        return rows;
    };
    const auto cached = [&] {
        QStringList out;
        for (const auto& row : *memory->snapshot(QuoteTrade_MemoryData::kTradeArray)) out << row->tradeNO;
        return out.join(u',');
    };
    memory->cacheTradeArray(deals({10, 9}), 1);
    EXPECT_EQ(cached(), QStringLiteral("10,9"));
    memory->cacheTradeArray(deals({9, 8, 7}), 0);
    EXPECT_EQ(cached(), QStringLiteral("10,9,8,7"));
    memory->cacheTradeArray(deals({12, 11, 10}), 1);
    EXPECT_EQ(cached(), QStringLiteral("12,11,10,9,8,7"));
    memory->cacheTradeArray({}, 0);
    EXPECT_EQ(cached(), QStringLiteral("12,11,10,9,8,7"));
}
