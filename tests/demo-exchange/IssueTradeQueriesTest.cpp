// The demo exchange's issue trade queries: the day's orders after a stamp, withdrawal of a
// resting order (funds released; a refusal naming a message-table key), deals paged both
// ways, holding details narrowed to a commodity, trade sums and funds that follow.
#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "IssueTradeServlet.h"
#include "ReplyText.h"


namespace {

// Checks the issue market's query protocols against orders the tests place themselves. GoogleTest
// gives each test its own exchange and a fresh logon of demo001; requests are handed straight to
// the exchange's protocol registry, while prices and deal numbers are read from the trade servlet
// object, so replies are compared with the market's own state. Orders change funds, holdings and
// deals for the requests after them, so the steps of a test can't be reordered.
class IssueTradeQueriesTest : public ::testing::Test {
protected:
    IssueTradeQueriesTest() : exchange(demo::test::freePorts()) {}

    // Signs each request as demo001 with the stored session, so it is of use only after SetUp has
    // filled that in.
    demo::test::ReplyText ask(const QString& protocol, QMap<QString, QString> fields = {})
    {
        fields.insert(QStringLiteral("U"), QStringLiteral("demo001"));
        fields.insert(QStringLiteral("SI"), session);
        demo::XmlRequest req;
        req.protocol = protocol;
        req.fields = std::move(fields);
        req.wellFormed = true;
        req.path = exchange.data().mode(QStringLiteral("1"))->servletPath;
        return demo::test::ReplyText{exchange.protocols().answer(req).text()};
    }
    QString place(const char* side, double price, const char* quantity)
    {
        const auto reply = ask(QStringLiteral("order"), {{QStringLiteral("COI"), QStringLiteral("110001")},
                                                         {QStringLiteral("BS"), QLatin1String(side)},
                                                         {QStringLiteral("OP"), QString::number(price, 'f', 2)},
                                                         {QStringLiteral("OQ"), QLatin1String(quantity)}});
        // An ASSERT needs a function returning void, so a refused order is reported here and the
        // test goes on with whatever ON the reply holds.
        EXPECT_EQ(reply.code(), 0) << reply.message().toStdString();
        return reply.element(QStringLiteral("ON"));
    }
    // Reads the best sell price from the market at the moment of the call, so a buy at it fills
    // even if an earlier one moved the book. It looks at the first commodity while place always
    // orders 110001, so the two must be the same.
    double ask1()
    {
        return exchange.issueTrade().levels(exchange.issueTrade().commodities().first()).first().sellPrice;
    }
    void SetUp() override
    {
        // The qualified name is needed because the member ask hides the free one, and the member
        // would send a session that doesn't exist yet.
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

TEST_F(IssueTradeQueriesTest, OrdersAfterTheStampAndAWithdrawalThatReleasesTheFunds)
{
    // Taken before any order, so that VF can be compared after the withdrawal.
    const auto before = ask(QStringLiteral("firm_info"));
    const QString number = place("1", 116.00, "10");   // far below the book: it rests
    auto orders = ask(QStringLiteral("my_order_query"), {{QStringLiteral("UT"), QStringLiteral("0")}});
    ASSERT_EQ(orders.all(QStringLiteral("ON")), QStringList{number});
    EXPECT_EQ(orders.all(QStringLiteral("OS")), QStringList{"1"});
    EXPECT_EQ(orders.all(QStringLiteral("BAL")), QStringList{"10"});
    const QString stamp = orders.element(QStringLiteral("UT"));
    // The resting buy freezes its full value: 116.00 times 10 is 1160.00.
    EXPECT_EQ(ask(QStringLiteral("firm_info")).element(QStringLiteral("OFF")), QStringLiteral("1160.00"));
    EXPECT_TRUE(ask(QStringLiteral("my_order_query"), {{QStringLiteral("UT"), stamp}}).all(QStringLiteral("ON")).isEmpty())
        << "nothing changed since";

    ASSERT_EQ(ask(QStringLiteral("order_wd"), {{QStringLiteral("ON"), number}}).code(), 0);
    // The same stamp that gave nothing a moment ago now returns the order, which is how a client
    // polling with its last UT learns of a withdrawal.
    orders = ask(QStringLiteral("my_order_query"), {{QStringLiteral("UT"), stamp}});
    ASSERT_EQ(orders.all(QStringLiteral("ON")), QStringList{number}) << "the withdrawal moved its stamp";
    EXPECT_EQ(orders.all(QStringLiteral("OS")), QStringList{"4"});
    EXPECT_EQ(orders.all(QStringLiteral("BAL")), QStringList{"0"});
    EXPECT_FALSE(orders.all(QStringLiteral("WDT")).first().isEmpty());
    const auto after = ask(QStringLiteral("firm_info"));
    EXPECT_EQ(after.element(QStringLiteral("OFF")), QStringLiteral("0.00"));
    // The funds must come back in full, to the same two-decimal text as before the order.
    EXPECT_EQ(after.element(QStringLiteral("VF")), before.element(QStringLiteral("VF")));

    // Again, an order that filled, one unknown: refused, the EON naming the message table's
    // general failure ("-1", in tools/message-table/retcode_common.json).
    const QString filled = place("1", ask1(), "1");
    for (const QString& n : {number, filled, QStringLiteral("999")}) {
        const auto refused = ask(QStringLiteral("order_wd"), {{QStringLiteral("ON"), n}});
        EXPECT_LT(refused.code(), 0) << n.toStdString();
        const QString eon = refused.element(QStringLiteral("EON"));
        // Takes what stands before the first comma, then what follows the last colon in it: an EON
        // ending in ":-1,999" gives the key "-1". The order number comes after the comma.
        const QString key = eon.section(QLatin1Char(','), 0, 0).section(QLatin1Char(':'), -1);
        EXPECT_EQ(key, QStringLiteral("-1")) << eon.toStdString();
        EXPECT_TRUE(eon.endsWith(QLatin1Char(',') + n)) << eon.toStdString();
    }
}

TEST_F(IssueTradeQueriesTest, DealsPageForwardFromNoneAndBackFromTheOldest)
{
    QStringList made;
    for (int i = 0; i < 3; ++i) place("1", ask1(), "1");
    // Deals are kept oldest first, so made.at(0) is the oldest and made.at(2) the newest; the
    // pages below are checked against these positions.
    for (const auto& d : exchange.issueTrade().account(QStringLiteral("demo001")).deals) made.append(QString::number(d.number));
    // Stops the test before an index past the end of the list if a buy didn't fill.
    ASSERT_EQ(made.size(), 3);

    // With no starting deal, a positive count begins at the oldest: of three deals the page holds
    // the first two, shown newest first, and REW is 1 because the third remains.
    auto page = ask(QStringLiteral("trade_query"), {{QStringLiteral("LTI"), QString()}, {QStringLiteral("RECCNT"), QStringLiteral("2")}});
    EXPECT_EQ(page.all(QStringLiteral("TN")), (QStringList{made.at(1), made.at(0)})) << "the day's first, newest first";
    EXPECT_EQ(page.element(QStringLiteral("REW")), QStringLiteral("1"));
    // Paging forward leaves out the deal named by LTI, so only the third comes back.
    page = ask(QStringLiteral("trade_query"), {{QStringLiteral("LTI"), made.at(1)}, {QStringLiteral("RECCNT"), QStringLiteral("20")}});
    EXPECT_EQ(page.all(QStringLiteral("TN")), QStringList{made.at(2)});
    // A negative count pages back from LTI, again without it; both older deals fit, so REW is 0.
    page = ask(QStringLiteral("trade_query"), {{QStringLiteral("LTI"), made.at(2)}, {QStringLiteral("RECCNT"), QStringLiteral("-20")}});
    EXPECT_EQ(page.all(QStringLiteral("TN")), (QStringList{made.at(1), made.at(0)}));
    EXPECT_EQ(page.element(QStringLiteral("REW")), QStringLiteral("0"));
    page = ask(QStringLiteral("trade_query"), {{QStringLiteral("LTI"), made.at(0)}, {QStringLiteral("RECCNT"), QStringLiteral("-20")}});
    EXPECT_TRUE(page.all(QStringLiteral("TN")).isEmpty()) << "nothing older";
    EXPECT_EQ(page.all(QStringLiteral("TY")), QStringList{});
}

TEST_F(IssueTradeQueriesTest, HoldingDetailsNarrowToACommodityAndSumsFollowTheDeals)
{
    EXPECT_EQ(ask(QStringLiteral("holddetail_query"), {{QStringLiteral("COMMODITY_ID"), QString()}}).all(QStringLiteral("COI")),
              QStringList{"110001"}) << "the sold-out one is left out";
    EXPECT_TRUE(ask(QStringLiteral("holddetail_query"), {{QStringLiteral("COMMODITY_ID"), QStringLiteral("110002")}})
                    .all(QStringLiteral("COI"))
                    .isEmpty());
    // The opening holding is no deal of the day, so the sums start empty although the holding
    // details list 110001.
    EXPECT_TRUE(ask(QStringLiteral("trade_sum_query")).all(QStringLiteral("COI")).isEmpty()) << "no deal yet";
    place("1", ask1(), "4");
    const auto sums = ask(QStringLiteral("trade_sum_query"));
    EXPECT_EQ(sums.all(QStringLiteral("COI")), QStringList{"110001"});
    EXPECT_EQ(sums.all(QStringLiteral("BQ")), QStringList{"4"});
    EXPECT_EQ(sums.all(QStringLiteral("SQ")), QStringList{"0"});
    // The 4 bought join the 100 held from the start in a single entry of 104.
    EXPECT_EQ(ask(QStringLiteral("holddetail_query"), {{QStringLiteral("COMMODITY_ID"), QStringLiteral("110001")}}).all(QStringLiteral("OQ")),
              QStringList{"104"});
    // Only a change from zero is checked, as the amount depends on the ask price at which the buy
    // filled.
    EXPECT_NE(ask(QStringLiteral("firm_info")).element(QStringLiteral("TPMB")), QStringLiteral("0.00"));
}
