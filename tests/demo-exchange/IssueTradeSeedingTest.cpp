// The issue servlet's seeded day of deals: enough deals for the deal query to page, with
// funds and holding moved as live fills move them, refused when the request is off.
#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "IssueTradeServlet.h"
#include "ReplyText.h"

namespace {

class IssueTradeSeedingTest : public ::testing::Test {
protected:
    IssueTradeSeedingTest() : exchange(demo::test::freePorts()) {}

    demo::test::ReplyText askIssue(const QString& protocol, QMap<QString, QString> fields)
    {
        demo::XmlRequest req;
        req.protocol = protocol;
        req.fields = std::move(fields);
        req.wellFormed = true;
        req.path = exchange.data().mode(QStringLiteral("1"))->servletPath;
        return demo::test::ReplyText{exchange.protocols().answer(req).text()};
    }
    demo::test::ReplyText dealPage(const QString& after, const char* count)
    {
        return askIssue(QStringLiteral("trade_query"), {{QStringLiteral("U"), QStringLiteral("demo001")},
                                                        {QStringLiteral("SI"), session},
                                                        {QStringLiteral("LTI"), after},
                                                        {QStringLiteral("RECCNT"), QLatin1String(count)}});
    }
    void SetUp() override
    {
        const auto logon = demo::test::ask(exchange, QStringLiteral("user_login"),
                                           {{QStringLiteral("U"), QStringLiteral("demo001")},
                                            {QStringLiteral("PASSWORD"), QStringLiteral("111111")}});
        ASSERT_GT(logon.code(), 0);
        session = QString::number(logon.code());
    }

    demo::DemoExchange exchange;
    QString session;
};

} // namespace

TEST_F(IssueTradeSeedingTest, SeededDealsPageThroughTheDealQuery)
{
    const demo::IssueAccount before = exchange.issueTrade().account(QStringLiteral("demo001"));
    const auto seeded = askIssue(QStringLiteral("demo_issue_seed_deals"),
                                 {{QStringLiteral("U"), QStringLiteral("demo001")}, {QStringLiteral("COUNT"), QStringLiteral("45")}});
    ASSERT_EQ(seeded.code(), 0) << seeded.message().toStdString();
    EXPECT_EQ(seeded.element(QStringLiteral("TTLREC")), QStringLiteral("45"));

    // From none: the day's first twenty, newest first; then the next twenty after the
    // newest of them, the last five, and nothing before the first.
    const auto first = dealPage(QString(), "20");
    const QStringList firstNumbers = first.all(QStringLiteral("TN"));
    ASSERT_EQ(firstNumbers.size(), 20);
    const auto second = dealPage(firstNumbers.first(), "20");
    ASSERT_EQ(second.all(QStringLiteral("TN")).size(), 20);
    EXPECT_GT(second.all(QStringLiteral("TN")).last().toLongLong(), firstNumbers.first().toLongLong());
    EXPECT_EQ(dealPage(second.all(QStringLiteral("TN")).first(), "20").all(QStringLiteral("TN")).size(), 5);
    EXPECT_TRUE(dealPage(firstNumbers.last(), "-20").all(QStringLiteral("TN")).isEmpty());
    // Back from the newest of the second page: the twenty before it.
    EXPECT_EQ(dealPage(second.all(QStringLiteral("TN")).first(), "-20").all(QStringLiteral("TN")).size(), 20);

    // Both sides are there for the side filter, and the deals follow their orders.
    const auto sides = first.all(QStringLiteral("TY"));
    EXPECT_TRUE(sides.contains(QStringLiteral("1")) && sides.contains(QStringLiteral("2")));
    const demo::IssueAccount after = exchange.issueTrade().account(QStringLiteral("demo001"));
    ASSERT_EQ(after.orders.size(), before.orders.size() + 45);
    for (const demo::IssueOrder& o : after.orders) EXPECT_EQ(o.state(), 3) << "every seeded order is filled";
    // 23 buys and 22 sells of one unit at one price: one unit more held, its price paid,
    // nothing left frozen.
    const QString id = exchange.issueTrade().commodities().first().id;
    const double price = exchange.issueTrade().commodities().first().prevClear;
    EXPECT_EQ(after.holdings.value(id).quantity, before.holdings.value(id).quantity + 1);
    EXPECT_EQ(after.holdings.value(id).frozen, before.holdings.value(id).frozen);
    EXPECT_NEAR(after.funds, before.funds - price, 1e-6);
    EXPECT_NEAR(after.frozen, before.frozen, 1e-6);
}

TEST_F(IssueTradeSeedingTest, RefusesAnUnnamedTraderAndCountsOutOfRange)
{
    struct Case {
        const char* what;
        QString trader, count;
    };
    const Case cases[] = {
        {"no trader", QString(), QStringLiteral("5")},
        {"no count", QStringLiteral("demo001"), QString()},
        {"not a number", QStringLiteral("demo001"), QStringLiteral("many")},
        {"zero", QStringLiteral("demo001"), QStringLiteral("0")},
        {"negative", QStringLiteral("demo001"), QStringLiteral("-3")},
        {"above the most", QStringLiteral("demo001"), QString::number(demo::IssueTradeServlet::kMaxSeededDeals + 1)},
    };
    for (const Case& c : cases) {
        const auto reply = askIssue(QStringLiteral("demo_issue_seed_deals"),
                                    {{QStringLiteral("U"), c.trader}, {QStringLiteral("COUNT"), c.count}});
        EXPECT_NE(reply.code(), 0) << c.what;
        EXPECT_TRUE(exchange.issueTrade().account(QStringLiteral("demo001")).deals.isEmpty()) << c.what;
    }
    EXPECT_EQ(exchange.issueTrade().seedDeals(QStringLiteral("demo001"), demo::IssueTradeServlet::kMaxSeededDeals),
              demo::IssueTradeServlet::kMaxSeededDeals)
        << "the most is allowed";
}
