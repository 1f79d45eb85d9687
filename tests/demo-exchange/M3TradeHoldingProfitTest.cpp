// The M3 holding list's floating profit: each line marked to its commodity's last price,
// a buy gaining as the price rises and a sell as it falls, and the lines adding up to the
// floating profit the funds reply carries.
#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "M3TradeServlet.h"
#include "M6TradeServlet.h"
#include "ReplyText.h"
#include "TraderSessions.h"

namespace {

const QString kM3HoldingsPath = QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet");

// Puts positions straight into the market's book, then reads them back through the servlet's
// protocols, so the expected profit can be worked out from known prices and quantities.
class M3TradeHoldingProfitTest : public ::testing::Test {
protected:
    // Market and servlet share the same sessions object, and the servlet works over this very
    // market. That is why positions placed through market.book() appear in its replies.
    M3TradeHoldingProfitTest()
        : data(demo::DemoData::standardM3()), sessions(data), market(sessions, QDate(2026, 1, 5)), servlet(sessions, market)
    {
        sessions.registerWith(registry);
        servlet.registerWith(registry, kM3HoldingsPath);
    }
    void SetUp() override
    {
        demo::XmlRequest logon;
        logon.protocol = QStringLiteral("user_login");
        logon.fields = {{QStringLiteral("U"), QStringLiteral("demo001")}, {QStringLiteral("PASSWORD"), QStringLiteral("111111")}};
        logon.wellFormed = true;
        logon.path = kM3HoldingsPath;
        const demo::test::ReplyText reply{registry.answer(logon).text()};
        // A positive code is the session number itself; the later requests carry it in S_I.
        ASSERT_GT(reply.code(), 0);
        session = QString::number(reply.code());
    }
    demo::test::ReplyText askSignedIn(const QString& protocol)
    {
        demo::XmlRequest req;
        req.protocol = protocol;
        req.fields = {{QStringLiteral("U"), QStringLiteral("demo001")}, {QStringLiteral("S_I"), session}};
        req.wellFormed = true;
        req.path = kM3HoldingsPath;
        return demo::test::ReplyText{registry.answer(req).text()};
    }
    // An opening of the trader filled at once at the price given.
    void open(const char* commodity, const char* side, qint64 quantity, double price)
    {
        demo::M6Order order;
        order.commodityID = QString::fromLatin1(commodity);
        order.side = QString::fromLatin1(side);
        order.openClose = QStringLiteral("1");
        order.price = price;
        order.quantity = quantity;
        // The book assigns the order number, so the fill must use the number of the returned
        // order, not of the local one. Filling the whole quantity leaves nothing resting.
        const demo::M6Order placed = market.book().addOrder(QStringLiteral("demo001"), order, {}, market.tradeDay());
        ASSERT_TRUE(market.book().fill(QStringLiteral("demo001"), placed.number, quantity, price, {}, market.tradeDay()));
    }
    int unitOf(const QString& id) const
    {
        for (const demo::M6Commodity& c : market.commodities())
            if (c.id == id) return c.tradeUnit;
        // An unknown commodity gives 0, which would turn the expected profit into 0.00 and make
        // the comparison fail visibly.
        return 0;
    }

    demo::DemoData data;
    demo::TraderSessions sessions;
    demo::M6TradeServlet market;
    demo::M3TradeServlet servlet;
    demo::ProtocolRegistry registry;
    QString session;
};

} // namespace

TEST_F(M3TradeHoldingProfitTest, EachLineIsMarkedToTheLastPriceAndTheLinesMakeTheFundsFigure)
{
    // Opened far from the market, so the profit cannot be zero by chance.
    open("410001", "1", 2, 100);
    // A second buy of the same commodity at another price joins the first in one holding line,
    // which is why three openings make two lines.
    open("410001", "1", 1, 120);
    open("410002", "2", 3, 100);
    const auto holdings = askSignedIn(QStringLiteral("holding_query"));
    ASSERT_EQ(holdings.code(), 0);
    const QStringList ids = holdings.all(QStringLiteral("CO_I"));
    const QStringList profits = holdings.all(QStringLiteral("FL_P"));
    ASSERT_EQ(ids, (QStringList{QStringLiteral("410001"), QStringLiteral("410002")}));
    ASSERT_EQ(profits.size(), 2);
    EXPECT_EQ(holdings.all(QStringLiteral("NP_PF")), profits);

    // Read after the holdings reply, yet still the price that reply used, because reading does not
    // move it; the check near the end of the test holds that rule.
    const double last1 = market.lastPrice(QStringLiteral("410001")), last2 = market.lastPrice(QStringLiteral("410002"));
    ASSERT_GT(last1, 0);
    ASSERT_GT(last2, 0);
    // Each opening is marked from its own price. With a last price of 130 and a unit of 10 this
    // gives (30 * 2 + 10 * 1) * 10 = 700.
    const double buyLine = ((last1 - 100) * 2 + (last1 - 120) * 1) * unitOf(QStringLiteral("410001"));
    // The sign is turned for a sell: at 130 and a unit of 10 the line shows -30 * 3 * 10 = -900.
    const double sellLine = -(last2 - 100) * 3 * unitOf(QStringLiteral("410002"));
    EXPECT_EQ(profits[0], QString::number(buyLine, 'f', 2)) << "a buy gains as the price rises";
    EXPECT_EQ(profits[1], QString::number(sellLine, 'f', 2)) << "a sell gains as it falls";
    // Lines rounded to cents can miss a rounded total by one cent: 0.004 and 0.004 both read 0.00,
    // but their sum reads 0.01. The margin lies just above that cent to leave room for
    // floating-point error.
    EXPECT_NEAR(profits[0].toDouble() + profits[1].toDouble(),
                askSignedIn(QStringLiteral("firm_info")).element(QStringLiteral("RF")).toDouble(), 0.011);
    EXPECT_GT(holdings.all(QStringLiteral("MAR")).value(0).toDouble(), 0);
    EXPECT_EQ(market.lastPrice(QStringLiteral("410001")), last1) << "reading the price does not move it";
    EXPECT_EQ(market.lastPrice(QStringLiteral("nope")), 0);
}
