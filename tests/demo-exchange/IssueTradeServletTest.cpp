// The demo exchange's issue trade servlet (trade mode "1"): what a client's session load,
// poller, funds summary and web probe read from it.
#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "IssueTradeServlet.h"
#include "M6TradeServlet.h"
#include "ReplyText.h"

namespace {

class IssueTradeServletTest : public ::testing::Test {
protected:
    IssueTradeServletTest() : exchange(demo::test::freePorts()) {}

    demo::test::ReplyText askIssue(const QString& protocol, QMap<QString, QString> fields)
    {
        demo::XmlRequest req;
        req.protocol = protocol;
        req.fields = std::move(fields);
        req.wellFormed = true;
        req.path = exchange.data().mode(QStringLiteral("1"))->servletPath;
        return demo::test::ReplyText{exchange.protocols().answer(req).text()};
    }
    demo::test::ReplyText askSignedIn(const QString& protocol)
    {
        return askIssue(protocol, {{QStringLiteral("U"), QStringLiteral("demo001")}, {QStringLiteral("SI"), session}});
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

TEST_F(IssueTradeServletTest, EveryProtocolWantsTheTradersLiveSession)
{
    for (const char* protocol : {"systime_query", "commodity_query", "firm_info", "hold_query", "sysstatus_query"}) {
        SCOPED_TRACE(protocol);
        EXPECT_EQ(askSignedIn(QLatin1String(protocol)).code(), 0);
        EXPECT_EQ(askIssue(QLatin1String(protocol), {{QStringLiteral("U"), QStringLiteral("demo002")},
                                                    {QStringLiteral("SI"), session}})
                      .code(),
                  demo::IssueTradeServlet::kSessionLost);
        EXPECT_EQ(askIssue(QLatin1String(protocol), {{QStringLiteral("U"), QStringLiteral("demo001")}}).code(),
                  demo::IssueTradeServlet::kSessionLost);
    }
}

TEST_F(IssueTradeServletTest, CommoditiesAreTheQuotedIssueOnesWithOneSuspended)
{
    const auto reply = askSignedIn(QStringLiteral("commodity_query"));
    EXPECT_EQ(reply.all(QStringLiteral("COI")), (QStringList{"110001", "110002", "110003"}));
    EXPECT_EQ(reply.all(QStringLiteral("CS")), (QStringList{"0", "0", "1"}));
    EXPECT_EQ(reply.element(QStringLiteral("TC")), QStringLiteral("3"));
    const auto holdings = askSignedIn(QStringLiteral("hold_query"));
    EXPECT_EQ(holdings.all(QStringLiteral("HQ")), (QStringList{"100", "0"}));
    EXPECT_EQ(holdings.all(QStringLiteral("MV")).first(), QStringLiteral("12850.00"));
    EXPECT_EQ(askSignedIn(QStringLiteral("sysstatus_query")).element(QStringLiteral("SS")), QStringLiteral("1"));
}

TEST_F(IssueTradeServletTest, TradeDayMovesOnlyByTheControlRequest)
{
    const QString first = exchange.issueTrade().tradeDay();
    const QString timebargainDay = exchange.timebargainM6().tradeDay();
    EXPECT_EQ(askSignedIn(QStringLiteral("systime_query")).element(QStringLiteral("TD")), first);
    EXPECT_EQ(askSignedIn(QStringLiteral("systime_query")).element(QStringLiteral("TD")), first);
    const auto advanced = askIssue(QStringLiteral("demo_next_trade_day"), {});
    EXPECT_EQ(advanced.code(), 0);
    const QString second = advanced.element(QStringLiteral("TD"));
    EXPECT_GT(QDate::fromString(second, Qt::ISODate), QDate::fromString(first, Qt::ISODate));
    EXPECT_EQ(askSignedIn(QStringLiteral("systime_query")).element(QStringLiteral("TD")), second);
    EXPECT_EQ(exchange.timebargainM6().tradeDay(), timebargainDay) << "the time-bargain servlet keeps its own day";
}
