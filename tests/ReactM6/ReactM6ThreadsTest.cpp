#include "ReactM6SessionFixture.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/Paths.h"

#include <QFile>
#include <QMutex>
#include <QObject>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Records posts of one notification name as react's observers receive them.
class Posts : public QObject {
public:
    explicit Posts(const QString& name)
    {
        ModuleNotifications::observe(reactM6Profile().module, name, this, [this](const Notification& n) {
            QMutexLocker lock(&mutex);
            objects.append(n.object);
        });
    }
    int count() const
    {
        QMutexLocker lock(&mutex);
        return static_cast<int>(objects.size());
    }
    ReactM6_MemoryData::ListingList listingsAt(int i) const
    {
        QMutexLocker lock(&mutex);
        return std::any_cast<ReactM6_MemoryData::ListingList>(objects.at(i));
    }
    mutable QMutex mutex;
    QList<std::any> objects;
};

class ReactThreadsTest : public ReactSessionTest {};

} // namespace

// Before an accepted reply is stored, the prices held become the previous ones, even for
// a reply without items; a failed or refused reply leaves them.
TEST_F(ReactThreadsTest, PreviousPricesBeforeEachAcceptedReply)
{
    scriptedQuotes = true;
    server.script(QStringLiteral("bin1"), {reactQuotations({reactItem(QStringLiteral("C1"), 100, 99, 4, 6)})});
    auto memory = startSession();
    // The first reply found nothing held yet.
    EXPECT_TRUE(ReactM6_MemoryData::quotationHistoryInfoDic(*memory).isEmpty());
    ASSERT_TRUE(memory->quotationOf(QStringLiteral("C1")));
    EXPECT_EQ(reactM6BuyLastCount(*memory->quotationOf(QStringLiteral("C1"))), 4);

    server.script(QStringLiteral("bin1"), {reactQuotations({reactItem(QStringLiteral("C1"), 101, 98)})});
    ticks(1);
    auto previous = ReactM6_MemoryData::quotationHistoryInfoDic(*memory);
    ASSERT_TRUE(previous.contains(QStringLiteral("C1")));
    EXPECT_DOUBLE_EQ(previous.value(QStringLiteral("C1")).buyPrice, 100);
    EXPECT_DOUBLE_EQ(previous.value(QStringLiteral("C1")).sellPrice, 99);

    // A reply without items still moves the held prices (101/98) into the previous ones.
    server.script(QStringLiteral("bin1"), {reactQuotations({})});
    ticks(1);
    previous = ReactM6_MemoryData::quotationHistoryInfoDic(*memory);
    EXPECT_DOUBLE_EQ(previous.value(QStringLiteral("C1")).buyPrice, 101);

    // Failures and refusals change nothing: put a third price in place first.
    server.script(QStringLiteral("bin1"), {reactQuotations({reactItem(QStringLiteral("C1"), 105, 104)})});
    ticks(1);
    EXPECT_DOUBLE_EQ(ReactM6_MemoryData::quotationHistoryInfoDic(*memory).value(QStringLiteral("C1")).buyPrice, 101);
    for (const QByteArray& bad : {QByteArray(), reactQuotations({}, -5)}) {
        server.script(QStringLiteral("bin1"), {bad});
        ticks(1);
        EXPECT_DOUBLE_EQ(ReactM6_MemoryData::quotationHistoryInfoDic(*memory).value(QStringLiteral("C1")).buyPrice, 101);
    }
}

// The system status is asked after a trade-time answer that keeps the day, and after a
// refusal; not after a transport failure nor after a new day. "3" and "10" are announced,
// compared as text.
TEST_F(ReactThreadsTest, SystemStatusAfterTradeTimeAnswers)
{
    scriptedStatus = true;
    server.script(QStringLiteral("sysstatus_query"), {statusReply(0, QStringLiteral("3"))});
    Posts fund(QStringLiteral("broadcast_change_systemfund"));
    auto memory = startSession();
    // The trade-time poller's first answer kept the day.
    EXPECT_EQ(server.count(QStringLiteral("sysstatus_query")), 1);
    EXPECT_EQ(ReactM6_MemoryData::systemSatus(*memory), 3);
    EXPECT_EQ(fund.count(), 1);

    struct Case {
        const char* name;
        QByteArray tradeTime;
        QByteArray status;
        int asked;       // status queries this round
        quint8 kept;     // the status afterwards
        int announced;   // systemfund posts this round
    } cases[] = {
        {"same day, status 10", reactTradeTime(QStringLiteral("20261214")), statusReply(0, QStringLiteral("10")), 1, 10, 1},
        {"same day, status 03 kept as 3, not announced", reactTradeTime(QStringLiteral("20261214")),
         statusReply(0, QStringLiteral("03")), 1, 3, 0},
        {"refused trade time still asks", reactTradeTime(QString(), -9, QStringLiteral("休市")),
         statusReply(0, QStringLiteral("5")), 1, 5, 0},
        {"refused status changes nothing", reactTradeTime(QStringLiteral("20261214")),
         statusReply(-1, QStringLiteral("10")), 1, 5, 0},
        {"transport failure of the trade time: no status", QByteArray(), statusReply(0, QStringLiteral("3")), 0, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.script(QStringLiteral("bin2"), {c.tradeTime, reactTradeTime(QStringLiteral("20261214"))});
        server.script(QStringLiteral("sysstatus_query"), {c.status});
        const int askedBefore = server.count(QStringLiteral("sysstatus_query"));
        const int postsBefore = fund.count();
        // Five seconds reach the next trade-time request.
        ticks(5);
        EXPECT_EQ(server.count(QStringLiteral("sysstatus_query")) - askedBefore, c.asked);
        EXPECT_EQ(ReactM6_MemoryData::systemSatus(*memory), c.kept);
        EXPECT_EQ(fund.count() - postsBefore, c.announced);
        // A failure is asked again at the next tick: let it through before the next case.
        if (c.tradeTime.isEmpty()) ticks(1);
    }
}

// A new trade day restarts the quotation and trade-time pollers, not the spot poller, and
// asks no status in the tick that saw the change; react's tables carry over.
TEST_F(ReactThreadsTest, NewTradeDayKeepsTheSpotPoller)
{
    scriptedSpot = true;
    server.script(QStringLiteral("spot_pendingorder_query"), {spotReply(0, spotRow(QStringLiteral("C1"), QStringLiteral("10")))});
    auto memory = startSession();
    const auto quotation = memory->quotationThread();
    const auto tradeTime = memory->tradeTimeThread();
    const auto spot = memory->sessionPollers();
    ASSERT_EQ(spot.size(), 1);
    ASSERT_TRUE(quotation && tradeTime);
    ASSERT_TRUE(ReactM6_MemoryData::tradeInfoDic(*memory).contains(QStringLiteral("C1")));
    const int statusBefore = server.count(QStringLiteral("sysstatus_query"));

    server.script(QStringLiteral("commodity_query"), {commodityReply(rows())});
    server.script(QStringLiteral("bin2"), {reactTradeTime(QStringLiteral("20261215"))});
    ticks(5);
    ASSERT_TRUE(pumpUntil([&] { return memory->tradeTimeThread() && memory->tradeTimeThread() != tradeTime; }));
    // The new trade-time poller's first answer keeps the new day and asks the status.
    ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("sysstatus_query")) > statusBefore; }));
    EXPECT_EQ(memory->curTradeDay(), QStringLiteral("20261215"));
    EXPECT_NE(memory->quotationThread(), quotation);
    EXPECT_NE(memory->tradeTimeThread(), tradeTime);
    EXPECT_EQ(memory->sessionPollers(), spot);
    EXPECT_TRUE(spot.first()->isRunning());
    EXPECT_TRUE(ReactM6_MemoryData::tradeInfoDic(*memory).contains(QStringLiteral("C1")));
    // Only that answer asked the status, not the one that saw the change.
    settle();
    EXPECT_EQ(server.count(QStringLiteral("sysstatus_query")) - statusBefore, 1);
}

// Spot listings: each successful answer is posted in reply order, one without listings
// as an empty list (listings gone stay in the table); a refusal posts nothing.
TEST_F(ReactThreadsTest, SpotListingsPosted)
{
    scriptedSpot = true;
    server.script(QStringLiteral("spot_pendingorder_query"),
                  {spotReply(0, spotRow(QStringLiteral("C2"), QStringLiteral("20")) + spotRow(QStringLiteral("C1"), QStringLiteral("10")) +
                                    spotRow(QStringLiteral("C2"), QStringLiteral("21")))});
    Posts listings(QStringLiteral("broadcast_zhaipaiBingJiaoshou"));
    auto memory = startSession();
    ASSERT_EQ(listings.count(), 1);
    const auto first = listings.listingsAt(0);
    ASSERT_EQ(first.size(), 3);
    EXPECT_EQ(first.at(0)->commodityID, QStringLiteral("C2"));
    // A later listing of a commodity wins in the table.
    EXPECT_EQ(ReactM6_MemoryData::tradeInfoDic(*memory).value(QStringLiteral("C2"))->listingPrice, QStringLiteral("21"));

    server.script(QStringLiteral("spot_pendingorder_query"), {spotReply(0, QString())});
    ticks(1);
    ASSERT_EQ(listings.count(), 2);
    EXPECT_TRUE(listings.listingsAt(1).isEmpty());
    EXPECT_EQ(ReactM6_MemoryData::tradeInfoDic(*memory).size(), 2);

    server.script(QStringLiteral("spot_pendingorder_query"), {spotReply(1, spotRow(QStringLiteral("C3"), QStringLiteral("1")))});
    ticks(1);
    server.script(QStringLiteral("spot_pendingorder_query"), {QByteArray()});
    ticks(1);
    EXPECT_EQ(listings.count(), 2);
    EXPECT_FALSE(ReactM6_MemoryData::tradeInfoDic(*memory).contains(QStringLiteral("C3")));
}

// Another quote module's status-change post (the names are shared) leaves react's orders;
// react's own empties them and their stamp.
TEST_F(ReactThreadsTest, OnlyOwnStatusChangeEmptiesTheOrders)
{
    auto memory = startSession();
    auto order = std::make_shared<ReactM6_OrderInfo>();
    order->orderNO = QStringLiteral("5");
    memory->cacheOrderArray({order});
    memory->setOrderLastUpdateTime(QStringLiteral("77"));
    ModuleProfile other = reactM6Profile().module;
    other.classPrefix = QStringLiteral("QuoteM6_");
    ModuleNotifications::post(other, QStringLiteral("broadcast_change_systemstatus"));
    EXPECT_EQ(memory->snapshot(QuoteTrade_MemoryData::kOrderArray)->size(), 1);
    ModuleNotifications::post(reactM6Profile().module, QStringLiteral("broadcast_change_systemstatus"));
    EXPECT_TRUE(memory->snapshot(QuoteTrade_MemoryData::kOrderArray)->isEmpty());
    EXPECT_TRUE(memory->orderLastUpdateTime().isEmpty());
}

// The recently chosen commodities are react's own file per market and trader: another
// trader's set-up starts with none of the last trader's, and the first trader finds his
// own again, untouched by the other's choices.
TEST_F(ReactThreadsTest, TwoTradersHistories)
{
    auto memory = startSession();
    const auto list = *memory->commodityInfoArray();
    memory->publish(QuoteTrade_MemoryData::kCommodityHistoryArray, QuoteTrade_MemoryData::CommodityRows{list[2], list[0]});
    memory->dispose();
    EXPECT_TRUE(QFile::exists(Paths::documents() + QStringLiteral("/ReactM6.ReactM6History_m1_t1")));

    auto other = startSession(QStringLiteral("20261214"), QStringLiteral("t2"));
    EXPECT_TRUE(other->snapshot(QuoteTrade_MemoryData::kCommodityHistoryArray)->isEmpty());
    other->publish(QuoteTrade_MemoryData::kCommodityHistoryArray, QuoteTrade_MemoryData::CommodityRows{list[1]});
    other->dispose();

    auto again = startSession();
    QStringList ids;
    for (const auto& row : *again->snapshot(QuoteTrade_MemoryData::kCommodityHistoryArray)) ids << row->commodityID;
    EXPECT_EQ(ids, (QStringList{list[2]->commodityID, list[0]->commodityID}));
}
