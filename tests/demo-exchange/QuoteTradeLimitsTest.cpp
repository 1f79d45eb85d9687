// The demo quote servlet's limit orders and stops on a quote the test moves: an order
// outside the spread rests until the quote crosses it and fills with its stops attached;
// one past its validity is withdrawn; stops close their holding once reached; stops are
// set and withdrawn by holding number.
#include <QDataStream>
#include <QDate>
#include <QIODevice>

#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "QuoteSocket.h"
#include "QuoteTradeServlet.h"
#include "ReplyText.h"
#include "TraderSessions.h"

namespace {

class QuoteTradeLimitsTest : public ::testing::Test {
protected:
    QuoteTradeLimitsTest()
        : exchange(demo::test::freePorts()),
          // Commodity 310001 (price step 1): buy a step above the walk's price, sell a step below.
          servlet(exchange.sessions(), [this] { return market; }, QDate(2026, 12, 14))
    {
        setPrice(100);
    }
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(exchange.start(&error)) << error.toStdString();
        demo::XmlRequest login;
        login.protocol = QStringLiteral("user_login");
        login.fields = {{"U", "demo001"}, {"PASSWORD", "111111"}};
        login.wellFormed = true;
        const demo::test::ReplyText reply{exchange.protocols().answer(login).text()};
        ASSERT_GT(reply.code(), 0);
        session = reply.code();
    }
    void setPrice(double price, double yesterday = 0)
    {
        demo::QuoteCommodity c;
        c.market = QStringLiteral("31");
        c.code = QStringLiteral("310001");
        c.price = c.high = c.low = price;
        c.yesterday = yesterday;
        market = {c};
    }
    demo::XmlRequest request(const QString& protocol, QMap<QString, QString> fields = {}) const
    {
        demo::XmlRequest req;
        req.protocol = protocol;
        req.fields = std::move(fields);
        req.fields.insert(QStringLiteral("U"), QStringLiteral("demo001"));
        req.fields.insert(QStringLiteral("SI"), QString::number(session));
        req.wellFormed = true;
        return req;
    }
    demo::test::ReplyText text(const demo::XmlReply& reply) const { return demo::test::ReplyText{reply.text()}; }
    demo::test::ReplyText limit(const char* side, const char* price, const char* sl = "0", const char* sp = "0",
                                const char* days = "")
    {
        return text(servlet.limitOrder(request(QStringLiteral("orderx"), {{"COI", "310001"},
                                                                        {"BS", side},
                                                                        {"OP", price},
                                                                        {"OQ", "2"},
                                                                        {"SL", sl},
                                                                        {"SP", sp},
                                                                        {"ED", days}})));
    }
    // The whole detail list after the book was matched to the quote.
    demo::test::ReplyText details()
    {
        const auto req = request(QStringLiteral("holddetail_query"), {{"UT", ""}});
        servlet.matchBook(req);
        return text(servlet.holdingDetails(req));
    }
    // The state of an order by number.
    QString orderState(const QString& number)
    {
        const auto req = request(QStringLiteral("my_order_query"), {{"UT", ""}});
        servlet.matchBook(req);
        const auto orders = text(servlet.orderQuery(req));
        const int at = orders.all(QStringLiteral("ON")).indexOf(number);
        return at < 0 ? QString() : orders.all(QStringLiteral("OS")).value(at);
    }

    demo::DemoExchange exchange;
    QList<demo::QuoteCommodity> market;
    demo::QuoteTradeServlet servlet;
    qint64 session = 0;
};

} // namespace

TEST_F(QuoteTradeLimitsTest, RestsUntilTheQuoteCrossesThenFillsWithItsStops)
{
    // Quote 101 / 99: a buy at 95 rests.
    const auto placed = limit("1", "95", "90", "110", "3");
    ASSERT_EQ(placed.code(), 0);
    const QString number = placed.element(QStringLiteral("TR"));
    EXPECT_EQ(orderState(number), QStringLiteral("1"));
    EXPECT_EQ(details().all(QStringLiteral("HN")).size(), 0);
    // The offer falls to 96: not yet; to 95: filled at 95, stops on the new holding.
    setPrice(95);
    EXPECT_EQ(orderState(number), QStringLiteral("1"));
    setPrice(94);
    EXPECT_EQ(orderState(number), QStringLiteral("2"));
    const auto held = details();
    ASSERT_EQ(held.all(QStringLiteral("HN")).size(), 1);
    EXPECT_EQ(held.all(QStringLiteral("OP")), QStringList{QStringLiteral("95.00")});
    EXPECT_EQ(held.all(QStringLiteral("SL")), QStringList{QStringLiteral("90.00")});
    EXPECT_EQ(held.all(QStringLiteral("SP")), QStringList{QStringLiteral("110.00")});
    EXPECT_EQ(held.all(QStringLiteral("HQ")), QStringList{QStringLiteral("2")});
}

// The order a trader starts with is there to be seen and withdrawn: the walk, pushed down
// as hard as it goes for a long while, never fills it, so a session's holdings are only
// what its own orders made.
TEST_F(QuoteTradeLimitsTest, StartingOrderRestsWhereverTheWalkGoes)
{
    const double yesterday = 4120;
    setPrice(yesterday, yesterday);
    const auto req = request(QStringLiteral("my_order_query"), {{"UT", ""}});
    const auto first = text(servlet.orderQuery(req));
    ASSERT_EQ(first.all(QStringLiteral("ON")).size(), 1);
    const QString seeded = first.element(QStringLiteral("ON"));
    double price = yesterday;
    for (int tick = 0; tick < 600; ++tick) {
        price = demo::walkPrice(price, yesterday, 1, -0.002, false);
        setPrice(price, yesterday);
        servlet.matchBook(req);
    }
    EXPECT_LT(price, yesterday * 0.91) << "the walk reached the bottom of its band";
    EXPECT_EQ(orderState(seeded), QStringLiteral("1"));
    EXPECT_EQ(details().all(QStringLiteral("HN")).size(), 0);
}

// A withdrawal comes too late for an order the quote has crossed since the last query: it
// has filled, and the withdrawal is refused. One still resting is withdrawn.
TEST_F(QuoteTradeLimitsTest, WithdrawalAfterTheQuoteCrossedIsRefused)
{
    const QString crossed = limit("2", "105").element(QStringLiteral("TR"));
    const QString resting = limit("2", "120").element(QStringLiteral("TR"));
    ASSERT_FALSE(crossed.isEmpty());
    ASSERT_FALSE(resting.isEmpty());
    // The bid rises to 106 with no query in between.
    setPrice(107);
    const auto late = text(servlet.withdraw(request(QStringLiteral("order_wd"), {{"ON", crossed}})));
    EXPECT_EQ(late.code(), -21);
    EXPECT_EQ(orderState(crossed), QStringLiteral("2"));
    EXPECT_EQ(details().all(QStringLiteral("HN")).size(), 1);
    const auto inTime = text(servlet.withdraw(request(QStringLiteral("order_wd"), {{"ON", resting}})));
    EXPECT_EQ(inTime.code(), 0);
    EXPECT_EQ(orderState(resting), QStringLiteral("3"));
}

TEST_F(QuoteTradeLimitsTest, RefusalsOfTheLimitForm)
{
    struct Case {
        const char* name;
        const char *side, *price, *sl, *sp, *days;
        qint64 code;
    } cases[] = {
        {"inside the spread", "1", "100", "0", "0", "", -34},
        {"buy stop-loss above the price", "1", "95", "96", "0", "", -32},
        {"sell take-profit above the price", "2", "105", "0", "106", "", -32},
        {"no validity", "1", "95", "0", "0", "0", -33},
        {"a sell above the bid rests", "2", "105", "110", "100", "1", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(limit(c.side, c.price, c.sl, c.sp, c.days).code(), c.code) << c.name;
}

TEST_F(QuoteTradeLimitsTest, WithdrawnAfterItsValidity)
{
    const QString number = limit("1", "90", "0", "0", "2").element(QStringLiteral("TR"));
    servlet.advanceTradeDay();
    EXPECT_EQ(orderState(number), QStringLiteral("1")) << "valid for two trade days";
    servlet.advanceTradeDay();
    EXPECT_EQ(orderState(number), QStringLiteral("3"));
    setPrice(80);
    EXPECT_EQ(orderState(number), QStringLiteral("3")) << "a withdrawn order never fills";
}

// Stops set and withdrawn by holding number; a stop reached closes the holding, which
// leaves the whole list.
TEST_F(QuoteTradeLimitsTest, StopsSetWithdrawnAndReached)
{
    ASSERT_EQ(limit("1", "101").code(), 0);   // crosses at once: filled at 101
    const QString holding = details().element(QStringLiteral("HN"));
    ASSERT_FALSE(holding.isEmpty());
    const auto set = [&](const char* side, const char* sl, const char* sp) {
        return text(servlet.setLossProfit(request(QStringLiteral("set_loss_profit"),
                                                  {{"HN", holding}, {"COI", "310001"}, {"BS", side}, {"SL", sl}, {"SP", sp}})))
            .code();
    };
    const auto withdraw = [&](const char* type) {
        return text(servlet.withdrawLossProfit(request(QStringLiteral("withdraw_loss_profit"),
                                                       {{"HN", holding}, {"COI", "310001"}, {"WT", type}})))
            .code();
    };
    EXPECT_EQ(set("1", "90", "0"), -35) << "a long holding closes by selling";
    EXPECT_EQ(set("2", "0", "0"), -32) << "no price at all";
    EXPECT_EQ(set("2", "0", "120"), 0);
    EXPECT_EQ(details().element(QStringLiteral("SP")), QStringLiteral("120.00"));
    EXPECT_EQ(withdraw("1"), -38) << "no stop-loss to withdraw";
    EXPECT_EQ(withdraw("2"), 0);
    EXPECT_EQ(details().element(QStringLiteral("SP")), QStringLiteral("0.00"));
    EXPECT_EQ(set("2", "90", "0"), 0);
    setPrice(92);   // bid 91: not reached
    EXPECT_EQ(details().all(QStringLiteral("HN")), QStringList{holding});
    setPrice(91);   // bid 90: the stop-loss closes the holding
    EXPECT_TRUE(details().all(QStringLiteral("HN")).isEmpty());
    EXPECT_EQ(withdraw("1"), -36) << "the holding is closed";
}

// A trader's screen draws the limit band from the quote it was last sent and lets a price on
// the band's edge pass. The walk moving a step before the order arrives must not turn that
// edge into a refusal; a price inside the spread of every quote the trader could have seen
// still is one.
TEST_F(QuoteTradeLimitsTest, EdgeOfTheQuoteServedAMomentAgoStands)
{
    // The quotation reply the trader's screen read: 101 / 99.
    QByteArray body;
    {
        QDataStream out(&body, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::BigEndian);
        const QByteArray trader("demo001");
        out << qint16(1) << quint16(trader.size());
        out.writeRawData(trader.constData(), int(trader.size()));
        out << session << quint16(0);
    }
    ASSERT_FALSE(servlet.answerBinary(body).isEmpty());
    // The walk falls a step: the quote is now 100 / 98, and 99 lies inside its spread.
    setPrice(99);
    EXPECT_EQ(limit("2", "99").code(), 0) << "a sell at the edge the trader was shown";
    EXPECT_EQ(limit("1", "99").code(), 0) << "a buy at the same edge";
    EXPECT_EQ(limit("2", "99.5").code(), -34) << "inside both spreads";
}

// Each deal tells what kind of trade it was, which holding it opened or closed, and what a
// close gained or lost; the funds' profit follows the closes, so a walk can add them up.
TEST_F(QuoteTradeLimitsTest, DealsReportTheirKindHoldingAndCloseProfit)
{
    const auto market = [&](const char* side, const char* price, const char* quantity, const char* open,
                            const QString& holding = QString()) {
        return text(servlet.marketOrder(request(QStringLiteral("orders"),
                                                {{"COI", "310001"}, {"BS", side}, {"OP", price}, {"OQ", quantity},
                                                 {"OS", open}, {"D", "0"}, {"CM", holding.isEmpty() ? "1" : "2"},
                                                 {"HN", holding}})));
    };
    const auto setStops = [&](const QString& holding, const char* closingSide, const char* sl, const char* sp) {
        return text(servlet.setLossProfit(request(QStringLiteral("set_loss_profit"), {{"HN", holding},
                                                                                     {"COI", "310001"},
                                                                                     {"BS", closingSide},
                                                                                     {"SL", sl},
                                                                                     {"SP", sp}})))
            .code();
    };
    const auto profitOfFunds = [&] {
        return text(servlet.firmInfo(request(QStringLiteral("firm_info")))).element(QStringLiteral("PL")).toDouble();
    };
    const double profitBefore = profitOfFunds();

    // Quote 101 / 99: a limit buy at 101 crosses at once and opens a long of 2.
    ASSERT_EQ(limit("1", "101").code(), 0);
    const QString longHolding = details().element(QStringLiteral("HN"));
    ASSERT_FALSE(longHolding.isEmpty());
    // Quote 111 / 109: one hand of it closed at market, 8 above its price.
    setPrice(110);
    ASSERT_EQ(market("2", "109", "1", "2", longHolding).code(), 0);
    // A stop-loss at 100 on the other hand; quote 102 / 100 reaches it.
    ASSERT_EQ(setStops(longHolding, "2", "100", "0"), 0);
    setPrice(101);
    ASSERT_TRUE(details().all(QStringLiteral("HN")).isEmpty());
    // Quote 101 / 99: a market sell opens a short of 2 at 99; a take-profit at 95 is reached
    // once the offer falls to 95.
    setPrice(100);
    ASSERT_EQ(market("2", "99", "2", "1").code(), 0);
    const QString shortHolding = details().element(QStringLiteral("HN"));
    ASSERT_EQ(setStops(shortHolding, "1", "0", "95"), 0);
    setPrice(94);
    ASSERT_TRUE(details().all(QStringLiteral("HN")).isEmpty());

    struct Expected {
        const char* what;
        QString type, holding;
        const char* profit;
    } expected[] = {
        {"limit open", QStringLiteral("3"), longHolding, "0.00"},
        {"market close of one hand", QStringLiteral("2"), longHolding, "80.00"},
        {"stop-loss close", QStringLiteral("4"), longHolding, "-10.00"},
        {"market open of a short", QStringLiteral("1"), shortHolding, "0.00"},
        {"take-profit close", QStringLiteral("5"), shortHolding, "80.00"},
    };
    const auto deals = text(servlet.tradeQuery(request(QStringLiteral("trade_query"), {{"RECCNT", "20"}})));
    const QStringList numbers = deals.all(QStringLiteral("TN"));
    ASSERT_GE(numbers.size(), 5);
    // The newest page comes largest first: the five deals of this session lead, newest first.
    for (int i = 0; i < 5; ++i) {
        const Expected& e = expected[4 - i];
        SCOPED_TRACE(e.what);
        EXPECT_EQ(deals.all(QStringLiteral("TRT")).at(i), e.type);
        EXPECT_EQ(deals.all(QStringLiteral("HN")).at(i), e.holding);
        EXPECT_EQ(deals.all(QStringLiteral("CPL")).at(i), QLatin1String(e.profit));
    }
    EXPECT_DOUBLE_EQ(profitOfFunds() - profitBefore, 150.0);
}
