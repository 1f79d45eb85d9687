// The demo direct-sell market's orders: listings rest and join the board's prices, picks
// take the other side's listings at their price or better (or the one named), and a pick
// that finds nothing is refused.
#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "ReplyText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

using namespace demo;
using demo::test::ReplyText;

namespace {

// Every request the fixture's ask sends carries this path. The logon in SetUp leaves it out, yet
// its session is accepted here as well.
const QString kPath = QStringLiteral("/directsell-frontend-trade/mobileHttpServlet");
const QString kTea = QStringLiteral("120001");   // settles at 268.00: the market lists 268.02 / 267.98

// Each test gets its own exchange, so listings, deals and holdings start afresh and exact lists
// can be expected. Two traders are signed on because a pick does not take its own trader's
// listing.
class ListingBookOrdersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& [trader, password] : {std::pair{"demo001", "111111"}, std::pair{"demo002", "222222"}}) {
            const ReplyText logon = demo::test::ask(exchange, QStringLiteral("user_login"),
                                                    {{"U", QLatin1String(trader)}, {"PASSWORD", QLatin1String(password)}});
            // A logon answers its session number in RETCODE, so success is above 0 here, where the
            // orders expect exactly 0. A failure in SetUp keeps the test body from running.
            ASSERT_GT(logon.code(), 0) << trader;
            sessions.insert(QLatin1String(trader), logon.element(QStringLiteral("RETCODE")));
        }
    }
    ReplyText ask(const QString& trader, const QString& protocol, QMap<QString, QString> fields = {})
    {
        // The map is the caller's copy, and insert replaces any U or SI already in it. A trader
        // who has not signed on gets an empty session.
        fields.insert(QStringLiteral("U"), trader);
        fields.insert(QStringLiteral("SI"), sessions.value(trader));
        XmlRequest req;
        req.protocol = protocol;
        req.fields = fields;
        req.wellFormed = true;
        req.path = kPath;
        return ReplyText{exchange.protocols().answer(req).text()};
    }
    // An opening order of the commodity: OPT "1" lists, "2" picks.
    ReplyText order(const char* trader, const char* side, const char* opt, const char* price, const char* quantity,
                    const QString& pn = {})
    {
        // BS "1" buys and "2" sells; OC "1" opens, so a closing order has to go through ask with
        // its own fields. The char pointers become QStrings before the request is sent, which lets
        // a caller pass the buffer of a temporary.
        QMap<QString, QString> f{{"COI", kTea}, {"BS", QLatin1String(side)}, {"OC", "1"}, {"OP", QLatin1String(price)},
                                 {"OQ", QLatin1String(quantity)}, {"BT", "0"}, {"OPT", QLatin1String(opt)}};
        // PN names the listing to take. Without it the pick goes by side and price alone.
        if (!pn.isEmpty()) f.insert(QStringLiteral("PN"), pn);
        return ask(QLatin1String(trader), QStringLiteral("order"), f);
    }
    // The status of one of the trader's orders.
    QString status(const char* trader, const QString& number)
    {
        // ON and OS are parallel lists matched by position. An unknown number gives index -1 and
        // so an empty status, which fails the comparison instead of crashing. The tests expect "1"
        // for resting, "2" for partly traded, "3" for wholly traded and "5" for partly traded with
        // the rest withdrawn.
        const ReplyText orders = ask(QLatin1String(trader), QStringLiteral("my_order_query"), {{"UT", ""}});
        const QStringList numbers = orders.all(QStringLiteral("ON"));
        return orders.all(QStringLiteral("OS")).value(numbers.indexOf(number));
    }
    // What the board says is listed for sale of the commodity.
    int sellQuantity()
    {
        // Counter "0" asks for the whole board. Asking is not a plain read: the board takes its
        // next price step after it answers.
        const ReplyText board = ask(QStringLiteral("demo001"), QStringLiteral("commodity_bid_query"), {{"C", "0"}});
        return board.all(QStringLiteral("SQ")).value(board.all(QStringLiteral("COI")).indexOf(kTea)).toInt();
    }
    // What the other members list for sale of the commodity at price or lower (the
    // commodity detail's listings).
    int marketSellQuantityUpTo(double price)
    {
        // Positions 1 to 1000 are meant to span the whole side, since the sum counts only the rows
        // that are sent. Stamp "0" gets the rows whatever the current stamp is.
        const ReplyText listed = ask(QStringLiteral("demo001"), QStringLiteral("pending_order_query"),
                                     {{"COI", kTea}, {"BS", "2"}, {"SN", "1"}, {"EN", "1000"}, {"ST", "0"}});
        // DA is JSON inside the reply's markup, so its quotes must be restored first; text that
        // does not parse would give an empty array and a quantity of 0.
        const QString da = listed.element(QStringLiteral("DA")).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        int quantity = 0;
        for (const QJsonValue& v : QJsonDocument::fromJson(da.toUtf8()).array())
            if (v[QStringLiteral("OP")].toString().toDouble() <= price + 1e-9) quantity += v[QStringLiteral("SQ")].toString().toInt();
        return quantity;
    }
    // The price is returned as the board writes it, so tests compare exact text; a commodity that
    // is not on the board gives an empty string.
    QString bestSell()
    {
        const ReplyText board = ask(QStringLiteral("demo001"), QStringLiteral("commodity_bid_query"), {{"C", "0"}});
        return board.all(QStringLiteral("SLP")).value(board.all(QStringLiteral("COI")).indexOf(kTea));
    }

    DemoExchange exchange{Options{}};
    QMap<QString, QString> sessions;
};

} // namespace

TEST_F(ListingBookOrdersTest, AListingRestsOnItsSideAndLeadsTheBoardWhenItIsBest)
{
    EXPECT_EQ(bestSell(), QStringLiteral("268.02"));
    const ReplyText listed = order("demo002", "2", "1", "267.99", "5");
    ASSERT_EQ(listed.code(), 0) << qPrintable(listed.message());
    EXPECT_EQ(status("demo002", listed.element(QStringLiteral("ON"))), QStringLiteral("1")) << "it rests";
    // 267.99 is below the market's 268.02, so the trader's listing becomes the lowest sell price.
    EXPECT_EQ(bestSell(), QStringLiteral("267.99"));
}

TEST_F(ListingBookOrdersTest, APickTakesTheOtherSidesListingsAtItsPriceOrBetter)
{
    const QString listing = order("demo002", "2", "1", "267.99", "5").element(QStringLiteral("ON"));
    // The limit of 268.00 lies between demo002's 267.99 and the market's 268.02, so only demo002's
    // listing qualifies: 3 of its 5 are taken and 2 stay listed.
    const ReplyText pick = order("demo001", "1", "2", "268.00", "3");
    ASSERT_EQ(pick.code(), 0) << qPrintable(pick.message());
    EXPECT_EQ(status("demo001", pick.element(QStringLiteral("ON"))), QStringLiteral("3")) << "the pick traded whole";
    EXPECT_EQ(status("demo002", listing), QStringLiteral("2")) << "the listing partly";
    const ReplyText held = ask(QStringLiteral("demo001"), QStringLiteral("hold_query"), {{"UT", ""}});
    EXPECT_EQ(held.all(QStringLiteral("HQ")), QStringList({"3"}));
    EXPECT_EQ(held.all(QStringLiteral("BS")), QStringList({"1"}));
    EXPECT_DOUBLE_EQ(held.element(QStringLiteral("HAP")).toDouble(), 267.99) << "at the listing's price";
}

TEST_F(ListingBookOrdersTest, APickNamingAListingTakesThatOneOnly)
{
    const QString named = order("demo002", "2", "1", "267.99", "2").element(QStringLiteral("ON"));
    // Both listings are within the pick's 268.00 and this one is cheaper. It must still rest
    // afterwards, which shows that PN decides and not the price.
    const QString better = order("demo002", "2", "1", "267.95", "2").element(QStringLiteral("ON"));
    const ReplyText pick = order("demo001", "1", "2", "268.00", "2", named);
    ASSERT_EQ(pick.code(), 0) << qPrintable(pick.message());
    EXPECT_EQ(status("demo002", named), QStringLiteral("3"));
    EXPECT_EQ(status("demo002", better), QStringLiteral("1"));
}

TEST_F(ListingBookOrdersTest, APickTakesTheMarketsListingAfterTheTradersAndLeavesNothingResting)
{
    // What the market itself lists (the other members' listings) at the pick's price or
    // better, after the trader's; dearer listings stand beside them and stay.
    const int listed = sellQuantity();
    // Read after the board, whose answer moves the prices one step, and with no further board
    // request before the pick, so the sum still matches the listings the pick meets.
    const int market = marketSellQuantityUpTo(268.10);
    // The pick has to reach the market's listings, and some dearer ones have to remain for the
    // last check; these two conditions make sure of both.
    ASSERT_GT(market, 0);
    ASSERT_GT(listed, market);
    const QString listing = order("demo002", "2", "1", "267.99", "5").element(QStringLiteral("ON"));
    // 5 from the trader's listing, then the market's up to 268.10; 10 are left over.
    const ReplyText pick = order("demo001", "1", "2", "268.10", QByteArray::number(market + 15).constData());
    // Running out of listings is no refusal: the pick answers 0 as long as it trades something.
    ASSERT_EQ(pick.code(), 0) << qPrintable(pick.message());
    EXPECT_EQ(status("demo002", listing), QStringLiteral("3"));
    EXPECT_EQ(status("demo001", pick.element(QStringLiteral("ON"))), QStringLiteral("5")) << "partly traded, the rest withdrawn";
    const ReplyText held = ask(QStringLiteral("demo001"), QStringLiteral("hold_query"), {{"UT", ""}});
    EXPECT_EQ(held.all(QStringLiteral("HQ")), QStringList({QString::number(market + 5)}));
    // The listings it took are gone from the detail and the board; the dearer ones stand.
    EXPECT_EQ(marketSellQuantityUpTo(268.10), 0);
    // The count in listed was read before demo002 listed its 5, and those 5 are fully taken, so
    // only the market's part is subtracted.
    EXPECT_EQ(sellQuantity(), listed - market);
}

TEST_F(ListingBookOrdersTest, DealsNameTheirOrdersModeAndTheOtherSidesTraderAndOrder)
{
    const QString listing = order("demo002", "2", "1", "267.99", "5").element(QStringLiteral("ON"));
    // 5 from demo002's listing, then 10 of the market's own listing.
    const QString pick = order("demo001", "1", "2", "268.10", "15").element(QStringLiteral("ON"));
    ASSERT_FALSE(pick.isEmpty());

    const ReplyText picker = ask(QStringLiteral("demo001"), QStringLiteral("trade_query"), {{"LTI", ""}, {"RECCNT", "20"}});
    // Newest first: the market's listing, then demo002's.
    EXPECT_EQ(picker.all(QStringLiteral("TQ")), QStringList({"10", "5"}));
    // OPT on a deal is the mode of the asking trader's own order: "2" on both of the picker's
    // deals, "1" on the lister's.
    EXPECT_EQ(picker.all(QStringLiteral("OPT")), QStringList({"2", "2"}));
    // With the newest deal first, the one against demo002 is the last row.
    EXPECT_EQ(picker.all(QStringLiteral("OB")).last(), QStringLiteral("demo002"));
    EXPECT_EQ(picker.all(QStringLiteral("OO")).last(), listing);
    EXPECT_FALSE(picker.all(QStringLiteral("OB")).contains(QStringLiteral("demo001")));

    const ReplyText lister = ask(QStringLiteral("demo002"), QStringLiteral("trade_query"), {{"LTI", ""}, {"RECCNT", "20"}});
    EXPECT_EQ(lister.all(QStringLiteral("OPT")), QStringList({"1"}));
    EXPECT_EQ(lister.all(QStringLiteral("OB")), QStringList({"demo001"}));
    // The same deal seen from the other side: the lister's counterpart order is the pick.
    EXPECT_EQ(lister.all(QStringLiteral("OO")), QStringList({pick}));
}

TEST_F(ListingBookOrdersTest, APickThatFindsNothingIsRefusedAndNothingIsPlaced)
{
    // The market bids 267.98 and asks 268.02, so 270.00 is too high to sell at and 267.00 too low
    // to buy at. In the third case 268.00 would reach the listing at 267.99, but it is the
    // picker's own, and naming it by PN does not help.
    const struct {
        const char* name;
        const char* side;
        const char* price;
        bool ownListing;
    } cases[] = {
        {"a sell pick above every bid", "2", "270.00", false},
        {"a buy pick below every ask", "1", "267.00", false},
        {"only the picker's own listing meets it", "1", "268.00", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This listing is itself an order of demo001, so it must be placed before the orders are
        // counted.
        const QString own = c.ownListing ? order("demo001", "2", "1", "267.99", "1").element(QStringLiteral("ON")) : QString();
        const int before = ask(QStringLiteral("demo001"), QStringLiteral("my_order_query"), {{"UT", ""}}).all("ON").size();
        const ReplyText pick = order("demo001", c.side, "2", c.price, "1", own);
        EXPECT_LT(pick.code(), 0);
        // An equal count shows that the refused pick leaves no order behind, not even a withdrawn
        // one.
        EXPECT_EQ(ask(QStringLiteral("demo001"), QStringLiteral("my_order_query"), {{"UT", ""}}).all("ON").size(), before);
    }
}

TEST_F(ListingBookOrdersTest, AWithdrawnListingLeavesTheBoardAtTheNextChangesAnswer)
{
    // Read before demo002 lists, so it holds the market's quantity without the 5.
    const int market = sellQuantity();
    const QString listing = order("demo002", "2", "1", "267.99", "5").element(QStringLiteral("ON"));
    const ReplyText before = ask(QStringLiteral("demo001"), QStringLiteral("commodity_bid_query"), {{"C", "0"}});
    ASSERT_EQ(before.all(QStringLiteral("SLP")).value(before.all(QStringLiteral("COI")).indexOf(kTea)), QStringLiteral("267.99"));
    ASSERT_EQ(ask(QStringLiteral("demo002"), QStringLiteral("order_wd"), {{"ON", listing}}).code(), 0);
    const ReplyText changes =
        ask(QStringLiteral("demo001"), QStringLiteral("commodity_bid_query"), {{"C", before.element(QStringLiteral("C"))}});
    // A missing row would give index -1 and an empty price, which differs from 267.99 and would
    // pass the next check; hence the assertion.
    const qsizetype row = changes.all(QStringLiteral("COI")).indexOf(kTea);
    ASSERT_GE(row, 0) << "the commodity's listings changed";
    // No exact price is expected, because the board's own steps may have moved the market's lowest
    // listing meanwhile.
    EXPECT_NE(changes.all(QStringLiteral("SLP")).value(row), QStringLiteral("267.99"));
    EXPECT_EQ(changes.all(QStringLiteral("SQ")).value(row), QString::number(market)) << "the market's own listings alone";
}

TEST_F(ListingBookOrdersTest, OrdersNameTheirModeAndAClosingDealItsHoldingsTradeDay)
{
    const QString listing = order("demo002", "2", "1", "267.99", "5").element(QStringLiteral("ON"));
    const QString pick = order("demo001", "1", "2", "268.00", "5").element(QStringLiteral("ON"));
    ASSERT_FALSE(pick.isEmpty());
    const ReplyText orders = ask(QStringLiteral("demo002"), QStringLiteral("my_order_query"), {{"UT", ""}});
    EXPECT_EQ(orders.all(QStringLiteral("OPT")), QStringList({"1"}));
    const ReplyText picks = ask(QStringLiteral("demo001"), QStringLiteral("my_order_query"), {{"UT", ""}});
    EXPECT_EQ(picks.all(QStringLiteral("OPT")), QStringList({"2"}));
    const ReplyText opening = ask(QStringLiteral("demo001"), QStringLiteral("trade_query"), {{"LTI", ""}, {"RECCNT", "20"}});
    EXPECT_TRUE(opening.all(QStringLiteral("ATD")).isEmpty()) << "an opening transfers no holding";

    // demo001 closes its 5 by listing them; demo002 picks that listing.
    QMap<QString, QString> close{{"COI", kTea}, {"BS", "2"}, {"OC", "2"}, {"CM", "1"}, {"OP", "268.00"},
                                 {"OQ", "5"},   {"BT", "0"}, {"OPT", "1"}};
    // The order helper can only open, so the close is sent through ask. At 268.00 it is cheaper
    // than the market's 268.02, so demo002's pick at 268.00 meets this listing.
    ASSERT_EQ(ask(QStringLiteral("demo001"), QStringLiteral("order"), close).code(), 0);
    ASSERT_EQ(order("demo002", "1", "2", "268.00", "5").code(), 0);
    const ReplyText deals = ask(QStringLiteral("demo001"), QStringLiteral("trade_query"), {{"LTI", ""}, {"RECCNT", "20"}});
    const QStringList days = deals.all(QStringLiteral("ATD"));
    // demo001 has two deals by now, the opening and the closing, but only one of them carries ATD.
    ASSERT_EQ(days.size(), 1) << "the closing deal alone";
    EXPECT_FALSE(days.first().isEmpty());
}

TEST_F(ListingBookOrdersTest, TheDeliveryServletStandsBesideTheTradeServlet)
{
    // Built by hand because the fixture's ask fixes the trade path. The session from the same
    // logon serves this path too.
    XmlRequest req;
    req.protocol = QStringLiteral("dlvr_quotation");
    req.fields = {{"U", "demo001"}, {"SI", sessions.value(QStringLiteral("demo001"))}, {"COI", ""}};
    req.wellFormed = true;
    req.path = QStringLiteral("/directsell-frontend-delivery/mobileHttpServlet");
    const ReplyText offers{exchange.protocols().answer(req).text()};
    ASSERT_EQ(offers.code(), 0) << qPrintable(offers.message());
    EXPECT_EQ(offers.all(QStringLiteral("COI")), QStringList({"120001", "120003"})) << "the market's own commodities";
    // The request is used again: only protocol and fields change, while the path and the
    // wellFormed flag stay as set above.
    req.protocol = QStringLiteral("breed_prop_query");
    req.fields = {{"U", "demo001"}, {"SI", sessions.value(QStringLiteral("demo001"))}, {"BI", "1200"}};
    EXPECT_EQ(ReplyText{exchange.protocols().answer(req).text()}.all(QStringLiteral("PN")), QStringList({"产地", "重量"}));
}
