// The demo exchange's direct-sell market of an M3 centre: the M3 protocols over its own
// commodities (a suspended one listed as status "1", one kept back until listed, one keyed
// in full-width digits), the listing configuration and board beside them, and fills whose
// trade messages name their order's mode.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "ListingBook.h"
#include "M3TradeServlet.h"
#include "M6TradeServlet.h"
#include "ReplyText.h"
#include "SignedInServletTest.h"
#include "TraderSessions.h"

namespace {

const QString kPath = QStringLiteral("/directsell-frontend-trade/mobileHttpServlet");

class DirectSellM3MarketTest : public demo::test::SignedInServletTest {
protected:
    DirectSellM3MarketTest()
        : data(demo::DemoData::standardM3()), sessions(data),
          market(sessions, QDate(2026, 1, 5), demo::M6TradeServlet::directSellM3Commodities(), 20261212),
          m3(sessions, market), listings(market)
    {
        sessions.registerWith(registry);
        m3.registerWith(registry, kPath);
        listings.registerWith(registry, kPath);
        askAt(registry, kPath);
    }

    demo::DemoData data;
    demo::TraderSessions sessions;
    demo::M6TradeServlet market;
    demo::M3TradeServlet m3;
    demo::ListingBook listings;
    demo::ProtocolRegistry registry;
};

} // namespace

TEST_F(DirectSellM3MarketTest, CommoditiesWithTheirStatusAndAFullWidthID)
{
    const auto commodities = askSignedIn(QStringLiteral("query_commodity"));
    ASSERT_EQ(commodities.code(), 0);
    const QStringList ids = commodities.all(QStringLiteral("CO_I"));
    const QStringList status = commodities.all(QStringLiteral("STA"));
    ASSERT_EQ(ids.size(), status.size());
    EXPECT_TRUE(ids.contains(QString::fromUtf8("１２０００８")));
    EXPECT_FALSE(ids.contains(QStringLiteral("120007"))) << "kept back until listed";
    ASSERT_TRUE(ids.contains(QStringLiteral("120006")));
    EXPECT_EQ(status.at(ids.indexOf(QStringLiteral("120006"))), QStringLiteral("1"));
    EXPECT_EQ(status.at(ids.indexOf(QStringLiteral("120001"))), QStringLiteral("0"));
}

TEST_F(DirectSellM3MarketTest, TheListingModeFollowsTheControlRequest)
{
    EXPECT_EQ(ask(QStringLiteral("clientconfig_query"), {}).element(QStringLiteral("PS")), QStringLiteral("0"));
    ASSERT_EQ(ask(QLatin1String(demo::ListingBook::modeProtocol()), {{"PS", "2"}, {"BD", "0"}}).code(), 0);
    const auto config = ask(QStringLiteral("clientconfig_query"), {});
    EXPECT_EQ(config.element(QStringLiteral("PS")), QStringLiteral("2"));
    EXPECT_EQ(config.element(QStringLiteral("BD")), QStringLiteral("0"));
    const auto board = ask(QStringLiteral("commodity_bid_query"), {{"C", "0"}});
    EXPECT_EQ(board.code(), 0);
    EXPECT_FALSE(board.all(QStringLiteral("COI")).isEmpty());
}

// A pick of the market's sell listing fills: the next heartbeat's trade message names the
// order's mode; a listing rests on the board.
TEST_F(DirectSellM3MarketTest, PicksFillAndTheirTradeMessagesNameTheOrdersMode)
{
    m3.setOrderPlacer([this](const demo::XmlRequest& order) { return listings.placeOrder(order); });
    const auto order = [this](const char* mode, const char* price) {
        return askSignedIn(QStringLiteral("order_submit"),
                           {{"C_I", "120001"}, {"B_S", "1"}, {"S_B", "1"}, {"P", price}, {"Q", "1"}, {"C_M", ""},
                            {"T_F", ""}, {"L_P", ""}, {"SO", "0"}, {"OPT", mode}, {"PN", ""}});
    };
    const auto listed = order("1", "260.00");
    ASSERT_EQ(listed.code(), 0) << listed.message().toStdString();
    EXPECT_EQ(askSignedIn(QStringLiteral("sys_time_query"), {{"TD_CNT", "0"}, {"CU_LG", "0"}}).element(QStringLiteral("TD_TTL")),
              QStringLiteral("0"))
        << "a listing rests";
    const auto picked = order("2", "280.00");
    ASSERT_EQ(picked.code(), 0) << picked.message().toStdString();
    const auto beat = askSignedIn(QStringLiteral("sys_time_query"), {{"TD_CNT", "0"}, {"LAST_ID", "0"}, {"CU_LG", "0"}});
    ASSERT_EQ(beat.code(), 0);
    const QStringList filled = beat.all(QStringLiteral("OR_N"));
    ASSERT_FALSE(filled.isEmpty()) << "the pick filled: " << beat.text.toStdString();
    EXPECT_EQ(beat.all(QStringLiteral("OPT")), QStringList(filled.size(), QStringLiteral("2")));
}

// An order is checked as the market trades: a listing only from a side the listing mode
// lets list (both with batches), a quantity on the commodity's step; the order query
// tells listings from picks.
TEST_F(DirectSellM3MarketTest, OrdersFollowTheListingModeAndTheQuantityStep)
{
    m3.setOrderPlacer([this](const demo::XmlRequest& order) { return listings.placeOrderInMode(order); });
    const QString plain = QStringLiteral("120001");
    const QString paired = QString::fromUtf8("１２０００８");   // traded in steps of 2 (MQ)
    const auto order = [&](const QString& commodity, const char* side, const char* mode, const char* quantity) {
        // Each at its settlement price, inside the day's limits.
        const QString price = commodity == plain ? QStringLiteral("268.00") : QStringLiteral("188.00");
        return askSignedIn(QStringLiteral("order_submit"),
                           {{"C_I", commodity}, {"B_S", QLatin1String(side)}, {"S_B", "1"}, {"P", price},
                            {"Q", QLatin1String(quantity)}, {"SO", "0"}, {"OPT", QLatin1String(mode)}});
    };
    const auto commodities = askSignedIn(QStringLiteral("query_commodity"), {{"C_I", paired}});
    EXPECT_EQ(commodities.element(QStringLiteral("MQ")), QStringLiteral("2"));

    const struct {
        const char* name;
        const char* ps;
        const char* bd;
        QString commodity;
        const char* side;
        const char* quantity;
        bool taken;
    } cases[] = {
        {"buyers list in mode 1", "1", "0", plain, "1", "1", true},
        {"sellers may not list in mode 1", "1", "0", plain, "2", "1", false},
        {"buyers may not list in mode 2", "2", "0", plain, "1", "1", false},
        {"batches let both sides list", "2", "1", plain, "1", "1", true},
        {"an odd quantity of a paired commodity", "0", "0", paired, "2", "3", false},
        {"an even one", "0", "0", paired, "2", "4", true},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(ask(QLatin1String(demo::ListingBook::modeProtocol()), {{"PS", c.ps}, {"BD", c.bd}}).code(), 0);
        const auto reply = order(c.commodity, c.side, "1", c.quantity);
        EXPECT_EQ(reply.code() == 0, c.taken) << c.name << ": " << reply.message().toStdString();
    }
    const auto orders = askSignedIn(QStringLiteral("my_order_query"), {{"UT", "0"}});
    ASSERT_EQ(orders.code(), 0);
    EXPECT_EQ(orders.all(QStringLiteral("OPT")), QStringList(3, QStringLiteral("1"))) << orders.text.toStdString();
}

// DA's listings as the client reads them: the document escapes the JSON's quotes.
static QJsonArray listingsOf(const demo::test::ReplyText& reply)
{
    const QString da = reply.element(QStringLiteral("DA")).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    return QJsonDocument::fromJson(da.toUtf8()).array();
}

// The other members' listings of a commodity, in windows by position: a stamp answers
// "changed" only after a pick took from a listing, the pick ("order_submit" of order mode
// "2" naming the listing) shrinks it and the board's total on that side, and a listing
// taken whole leaves the count.
TEST_F(DirectSellM3MarketTest, ListingsAnswerByWindowAndShrinkWhenPicked)
{
    m3.setOrderPlacer([this](const demo::XmlRequest& order) { return listings.placeOrderInMode(order); });
    const auto window = [this](const char* sn, const char* en, const QString& stamp) {
        return ask(QStringLiteral("pending_order_query"),
                   {{"COI", "120001"}, {"BS", "2"}, {"SN", sn}, {"EN", en}, {"ST", stamp}});
    };
    const auto first = window("1", "20", QStringLiteral("0"));
    ASSERT_EQ(first.code(), 0) << first.text.toStdString();
    EXPECT_EQ(first.element(QStringLiteral("IC")), QStringLiteral("1"));
    const qint64 total = first.element(QStringLiteral("T")).toLongLong();
    ASSERT_GT(total, 20);
    EXPECT_EQ(first.element(QStringLiteral("SN")), QStringLiteral("1"));
    EXPECT_EQ(first.element(QStringLiteral("EN")), QStringLiteral("20"));
    const QJsonArray rows = listingsOf(first);
    ASSERT_EQ(rows.size(), 20);
    const QJsonObject top = rows.first().toObject();
    const QString stamp = first.element(QStringLiteral("ST"));
    // The window past the first page, and a stamp that is current.
    const auto rest = window("21", "40", QStringLiteral("0"));
    EXPECT_EQ(rest.element(QStringLiteral("SN")), QStringLiteral("21"));
    EXPECT_EQ(rest.element(QStringLiteral("EN")), QString::number(total));
    EXPECT_EQ(window("1", "20", stamp).element(QStringLiteral("IC")), QStringLiteral("0"));

    const auto boardSell = [this] {
        const auto board = ask(QStringLiteral("commodity_bid_query"), {{"C", "0"}});
        return board.all(QStringLiteral("SQ")).value(board.all(QStringLiteral("COI")).indexOf(QStringLiteral("120001")));
    };
    const QString sellBefore = boardSell();
    const qint64 open = top.value(QStringLiteral("SQ")).toString().toLongLong();
    ASSERT_GT(open, 1);
    const auto pick = [&](qint64 quantity) {
        return askSignedIn(QStringLiteral("order_submit"),
                           {{"C_I", "120001"}, {"B_S", "1"}, {"S_B", "1"}, {"P", top.value(QStringLiteral("OP")).toString()},
                            {"Q", QString::number(quantity)}, {"SO", "0"}, {"OPT", "2"},
                            {"PN", top.value(QStringLiteral("ON")).toString()}});
    };
    EXPECT_LT(pick(open + 1).code(), 0) << "more than is open";
    const auto taken = pick(1);
    ASSERT_EQ(taken.code(), 0) << taken.message().toStdString();
    const auto after = window("1", "20", stamp);
    ASSERT_EQ(after.element(QStringLiteral("IC")), QStringLiteral("1")) << "the pick changed the side";
    const QJsonObject shrunk = listingsOf(after).first().toObject();
    EXPECT_EQ(shrunk.value(QStringLiteral("ON")), top.value(QStringLiteral("ON")));
    EXPECT_EQ(shrunk.value(QStringLiteral("SQ")).toString().toLongLong(), open - 1);
    EXPECT_EQ(boardSell().toLongLong(), sellBefore.toLongLong() - 1) << "the board's sell total follows";
    // Taking the rest removes the listing: the total shrinks by one.
    ASSERT_EQ(pick(open - 1).code(), 0);
    const auto gone = window("1", "20", QStringLiteral("0"));
    EXPECT_EQ(gone.element(QStringLiteral("T")).toLongLong(), total - 1);
    EXPECT_NE(listingsOf(gone).first().toObject().value(QStringLiteral("ON")),
              top.value(QStringLiteral("ON")));
}

// A year of daily prices, oldest first, for a commodity; none for the one kept without.
TEST_F(DirectSellM3MarketTest, PriceHistoryIsAYearOfDaysOrNone)
{
    const auto year = ask(QStringLiteral("commodity_hisprice_query"),
                          {{"COI", "120001"}, {"SD", "2026-12-14"}, {"BF", "1"}, {"CNT", "365"}});
    ASSERT_EQ(year.code(), 0);
    const QStringList days = year.all(QStringLiteral("D"));
    ASSERT_EQ(days.size(), 365);
    EXPECT_TRUE(days.first().startsWith(QStringLiteral("2025-12-15")));
    EXPECT_TRUE(days.last().startsWith(QStringLiteral("2026-12-14")));
    EXPECT_EQ(year.all(QStringLiteral("P")).size(), 365);
    const auto none = ask(QStringLiteral("commodity_hisprice_query"),
                          {{"COI", QLatin1String(demo::ListingOrders::noHistoryCommodity())}, {"SD", "2026-12-14"},
                           {"BF", "1"}, {"CNT", "365"}});
    EXPECT_EQ(none.code(), 0);
    EXPECT_TRUE(none.all(QStringLiteral("D")).isEmpty());
}

// However long the board is polled, each side's figures stay in order: the lowest sell
// price never above the highest, nor at or under the best buy; the buy side likewise.
TEST_F(DirectSellM3MarketTest, BoardFiguresStayInOrderWhilePolled)
{
    for (int poll = 0; poll < 300; ++poll) {
        const demo::test::ReplyText board = ask(QStringLiteral("commodity_bid_query"), {{"C", "0"}});
        const QStringList ids = board.all(QStringLiteral("COI"));
        ASSERT_FALSE(ids.isEmpty());
        const auto column = [&](const char* name) { return board.all(QLatin1String(name)); };
        const QStringList slp = column("SLP"), shp = column("SHP"), blp = column("BLP"), bhp = column("BHP");
        ASSERT_EQ(slp.size(), ids.size());
        for (qsizetype i = 0; i < ids.size(); ++i) {
            SCOPED_TRACE(QStringLiteral("poll %1, %2").arg(poll).arg(ids.at(i)).toStdString());
            ASSERT_LE(slp.at(i).toDouble(), shp.at(i).toDouble()) << "lowest sell above the highest";
            ASSERT_LE(blp.at(i).toDouble(), bhp.at(i).toDouble()) << "lowest buy above the highest";
            ASSERT_GT(slp.at(i).toDouble(), bhp.at(i).toDouble()) << "sell listings cross the buy listings";
        }
    }
}
