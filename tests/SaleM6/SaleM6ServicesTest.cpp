#include "SaleM6TestSession.h"

#include "HttpTrade/QorvLog.h"
#include "support/WorkerDoor.h"

#include <QMutex>
#include <QMutexLocker>

using namespace qorv;
using namespace qorv::test;

namespace {

// The listing, price-history and listing-book queries of the module's screens, on a session
// the trading door loaded.
class SaleM6ServicesTest : public SaleM6SessionTest {
protected:
    void SetUp() override
    {
        SaleM6SessionTest::SetUp();
        QorvLog::setConsoleSink([this](const QByteArray& bytes) {
            QMutexLocker lock(&logMutex);
            log += QString::fromUtf8(bytes);
        });
        const int sleeps = clock->sleepsBegun();
        ASSERT_TRUE(runOnWorker([&] { return entry.isAllowLogin(trader(), servlet.url(kSaleTradePath), &host); }));
        ASSERT_TRUE(clock->waitForSleeps(sleeps + 1));
    }
    void TearDown() override
    {
        QorvLog::flush();
        QorvLog::setConsoleSink(nullptr);
        SaleM6SessionTest::TearDown();
    }
    QString logged()
    {
        QorvLog::flush();
        QMutexLocker lock(&logMutex);
        return log;
    }

    QMutex logMutex;
    QString log;
};

enum class Query { Listings, History, Book };

// Sends the query's record as a screen fills it; answers which block ran ("black <class>",
// "error") once one has.
QString ask(Query query)
{
    std::optional<QString> outcome;
    const auto error = [&] { outcome = QStringLiteral("error"); };
    const auto named = [&](const auto& reply) {
        outcome = QStringLiteral("black ") + (reply ? reply->className() : QStringLiteral("(none)"));
    };
    const IssueSaleProfile& p = saleM6Profile();
    bool sent = false;
    switch (query) {
    case Query::Listings: {
        auto r = p.makeRecord<Listing_MyPendingOrderQueryRequestVO>(QStringLiteral("MyPendingOrderQueryRequestVO"));
        r->commodityID = QStringLiteral("S1");
        r->buySell = QStringLiteral("2");
        r->startID = QStringLiteral("1");
        r->endID = QStringLiteral("20");
        sent = SaleM6_HoldingCommodityInfoTrade::getMyPendingOrderQueryWithReq(r, named, error);
        break;
    }
    case Query::History: {
        auto r = p.makeRecord<Listing_CommodityHistoryPriceQueryRequestVO>(
            QStringLiteral("CommodityHistoryPriceQueryRequestVO"));
        r->commodityID = QStringLiteral("S1");
        sent = SaleM6_HoldingCommodityInfoTrade::getCommodityHispriceQueryRequestVO(r, named, error);
        break;
    }
    case Query::Book: {
        auto r = p.makeRecord<Listing_OrderListQueryRequestVO>(QStringLiteral("OrderListQueryRequestVO"));
        r->commodityID = QStringLiteral("S1");
        r->userID = QStringLiteral("demo001");
        sent = SaleM6_HoldingCommodityInfoTrade::getOrderListQueryRequestVO(r, named, error);
        break;
    }
    }
    if (!sent) return QStringLiteral("not sent");
    if (outcome) return QStringLiteral("ran before the call returned");
    if (!pumpUntil([&] { return outcome.has_value(); }, 10000)) return QStringLiteral("no block ran");
    return *outcome;
}

} // namespace

// Each query goes out as its caller filled it, on the door's servlet; a code of 0 or more
// reaches the result block, whatever the reply says changed; a refusal reaches the error
// tool and then the failure block, its line naming the message (listings) or the code
// (the other two).
TEST_F(SaleM6ServicesTest, QueriesAnswerTheirBlocksAndLogRefusalsInTheirOwnLines)
{
    struct Case {
        const char* name;
        Query query;
        const char* protocol;
        qint64 code;
        const char* extra;          // more elements of RESULT
        const char* outcome;
        const char* line;           // expected in the log (nullptr: no line)
        QList<QPair<const char*, const char*>> elements;   // sent
    } cases[] = {
        {"listings, a positive code with nothing changed", Query::Listings, "my_pending_order_query", 2,
         "<IC>0</IC><DA></DA>", "black SaleM6_MyPendingOrderQueryResponseVO", nullptr,
         {{"COI", "S1"}, {"BS", "2"}, {"SN", "1"}, {"EN", "20"}, {"ST", ""}}},
        {"listings refused", Query::Listings, "my_pending_order_query", -7, "", "error",
         "SaleM6_HoldingCommodityInfoTrade occur error=挂牌暂停", {}},
        {"history", Query::History, "commodity_hisprice_query", 0, "", "black SaleM6_CommodityHistoryPriceQueryResponseVO",
         nullptr, {{"COI", "S1"}}},
        {"history refused", Query::History, "commodity_hisprice_query", -7, "", "error",
         "SaleM6_HoldingCommodityInfoTrade occur error=-7", {}},
        {"book", Query::Book, "order_list_query", 0, "", "black SaleM6_OrderListQueryResponseVO", nullptr,
         {{"USER_ID", "demo001"}, {"CI", "S1"}, {"TRADER_ID", ""}}},
        {"book refused", Query::Book, "order_list_query", -7, "", "error",
         "SaleM6_HoldingCommodityInfoTrade occur error=-7", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString protocol = QLatin1String(c.protocol);
        servlet.script(protocol, {protocolResult(protocol, c.code, QStringLiteral("挂牌暂停"), QString::fromUtf8(c.extra))});
        const int before = servlet.count(protocol);
        EXPECT_EQ(ask(c.query), QLatin1String(c.outcome));
        settle();
        ASSERT_EQ(servlet.count(protocol), before + 1);
        EXPECT_EQ(servlet.sent().last().first, kSaleTradePath);
        for (const auto& [element, text] : c.elements)
            EXPECT_EQ(servlet.element(protocol, QLatin1String(element)), QString::fromUtf8(text)) << element;
        // Neither trader nor session goes with the listings' query.
        if (c.query == Query::Listings) { EXPECT_TRUE(servlet.element(protocol, QStringLiteral("SI")).isNull()); }
        if (c.line) {
            EXPECT_TRUE(logged().contains(QString::fromUtf8(c.line))) << logged().toStdString();
            EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("挂牌暂停")});
        } else {
            EXPECT_TRUE(alertMessages().isEmpty());
        }
        AlertController::dismissPresentedAlerts();
    }
    EXPECT_TRUE(host.received().isEmpty());
}

// A re-logon code goes to trade management, not to an alert; the screen's failure block
// still runs.
TEST_F(SaleM6ServicesTest, AReLogonCodeReachesTradeManagement)
{
    servlet.script(QStringLiteral("order_list_query"),
                   {protocolResult(QStringLiteral("order_list_query"), -301100010001, QStringLiteral("请重新登录"))});
    EXPECT_EQ(ask(Query::Book), QStringLiteral("error"));
    settle();
    EXPECT_EQ(host.received().size(), 1);
    EXPECT_TRUE(alertMessages().isEmpty());
}
