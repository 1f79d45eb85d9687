// The demo sale market: the issue book over the sale market's own commodities, its listing
// settings set by the control request, and the listing board's counter.
#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "ReplyText.h"
#include "SaleBillServlet.h"
#include "SaleListingBook.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

using namespace demo;
using demo::test::ReplyText;

namespace {

// Exercises the sale market's protocols through the exchange's registry, from commodity and
// settings queries to the listing board and the orders that list or pick. The fixture logs on
// once, and its session then serves requests on the sale path. The exchange keeps its state
// between requests: board polls move listings, orders change listings and holdings, and the
// control request changes rights. The order of calls inside a test therefore matters, and expected
// values are often read from an earlier reply instead of being written out.
const QString kSalePath = QStringLiteral("/sale-frontend-trade/mobileHttpServlet");
const QString kSaleTrader = QStringLiteral("demo001");

// The exchange is never started: requests go directly to its registry. Each test gets a new
// fixture, so listings, orders and settings changed by one test do not reach the next.
class SaleListingBookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Spelled with its namespace because the fixture's own ask hides the free function. With
        // no path given, the logon goes to the platform servlet, and the session it returns is
        // used on the sale path afterwards.
        const ReplyText logon =
            demo::test::ask(exchange, QStringLiteral("user_login"), {{"U", kSaleTrader}, {"PASSWORD", "111111"}});
        // Kept as text since it is only ever put back into request fields; the conversion below
        // just checks that it is a positive number and not a refusal.
        session = logon.element(QStringLiteral("RETCODE"));
        ASSERT_GT(session.toLongLong(), 0);
    }
    // Requests name no trader unless signedIn is true. Tests leave it false for the settings, the
    // board and the control request, and for order_list_query, which takes the trader under other
    // element names.
    ReplyText ask(const QString& protocol, QMap<QString, QString> fields = {}, bool signedIn = false)
    {
        if (signedIn) {
            fields.insert(QStringLiteral("U"), kSaleTrader);
            fields.insert(QStringLiteral("SI"), session);
        }
        XmlRequest req;
        req.protocol = protocol;
        req.fields = fields;
        req.wellFormed = true;
        req.path = kSalePath;
        return ReplyText{exchange.protocols().answer(req).text()};
    }

    // The trader's held quantity of a commodity (0 when not held).
    qint64 heldOf(const char* commodity)
    {
        const ReplyText held = ask(QStringLiteral("hold_query"), {}, true);
        // Finds the commodity's first row and reads the quantity at the same index, so it depends
        // on each holding row carrying both COI and HQ.
        const int row = held.all(QStringLiteral("COI")).indexOf(QLatin1String(commodity));
        return row < 0 ? 0 : held.all(QStringLiteral("HQ")).at(row).toLongLong();
    }

    DemoExchange exchange{Options{}};
    QString session;
};

} // namespace

TEST_F(SaleListingBookTest, TheSaleServletListsItsCommoditiesOfEveryStatus)
{
    // The empty COI asks for the whole list, including the two commodities that never appear on
    // the listing board.
    const ReplyText commodities = ask(QStringLiteral("commodity_query"), {{"COI", ""}, {"UT", ""}}, true);
    ASSERT_EQ(commodities.code(), 0);
    EXPECT_EQ(commodities.all(QStringLiteral("COI")), QStringList({"210001", "210002", "210003", "210004", "210005"}));
    // Matched by position with the codes above: 210004 has status "1" and 210005 has "2". The
    // board test further down expects just the three with status "0".
    EXPECT_EQ(commodities.all(QStringLiteral("CS")), QStringList({"0", "0", "0", "1", "2"}));
    EXPECT_FALSE(ask(QStringLiteral("systime_query"), {}, true).element(QStringLiteral("TD")).isEmpty());
    EXPECT_EQ(ask(QStringLiteral("firm_info"), {}, true).code(), 0);
    EXPECT_EQ(ask(QStringLiteral("hold_query"), {}, true).code(), 0);
    // Left unsigned on purpose, so that the session "0" given here is sent and not replaced by the
    // live one.
    EXPECT_NE(ask(QStringLiteral("hold_query"), {{"U", kSaleTrader}, {"SI", "0"}}).code(), 0) << "a dead session is refused";
}

TEST_F(SaleListingBookTest, SettingsNameNoTraderAndFollowTheControlRequest)
{
    // Sent without trader or session, and still expected to succeed.
    ReplyText settings = ask(QStringLiteral("pendingstyle_query"));
    ASSERT_EQ(settings.code(), 0);
    EXPECT_EQ(settings.element(QStringLiteral("BPS")), QStringLiteral("1"));
    // element() gives an empty string both for a missing element and for one without content, so
    // this check accepts either.
    EXPECT_EQ(settings.element(QStringLiteral("DLVR")), QString());

    EXPECT_EQ(ask(QLatin1String(SaleListingBook::rightsProtocol()),
                  {{"BPS", "0"}, {"PZD", "2"}, {"DLVR", "http://127.0.0.1/h5"}})
                  .code(),
              0);
    // The settings are asked again because the earlier reply is only text and does not follow
    // later changes.
    settings = ask(QStringLiteral("pendingstyle_query"));
    EXPECT_EQ(settings.element(QStringLiteral("BPS")), QStringLiteral("0"));
    EXPECT_EQ(settings.element(QStringLiteral("PZD")), QStringLiteral("2"));
    EXPECT_EQ(settings.element(QStringLiteral("DLVR")), QStringLiteral("http://127.0.0.1/h5"));
    EXPECT_EQ(settings.element(QStringLiteral("HCQ")), QStringLiteral("1")) << "an element not sent keeps its value";
}

// With the sale H5 option an M3 market's settings name its settlement and mall sites,
// each until the control request sets it; without the option they name none. Each site
// shows the values it was opened with, as received, so a test can read them back.
TEST(SaleListingBookSitesTest, TheH5OptionNamesBothSitesUntilTheControlSetsThem)
{
    Options withH5;
    withH5.saleH5 = true;
    // Both exchanges use the M3 data and differ only in the H5 option, so a difference in their
    // settings can come from that option alone.
    DemoExchange m3{withH5, DemoData::standardM3()};
    DemoExchange plain{Options{}, DemoData::standardM3()};
    // The sites are named by full address, so the expected values are put together from this
    // exchange's own trade base and the servlet's path constants.
    const QString base = m3.addresses().tradeBase();
    const auto settings = [](DemoExchange& exchange) {
        return demo::test::ask(exchange, QStringLiteral("pendingstyle_query"), {}, kSalePath);
    };
    ReplyText named = settings(m3);
    ASSERT_EQ(named.code(), 0);
    EXPECT_EQ(named.element(QStringLiteral("DLVR")), base + QLatin1String(SaleBillServlet::kDeliverySitePath));
    EXPECT_EQ(named.element(QStringLiteral("SHC")), base + QLatin1String(SaleBillServlet::kStoreSitePath));
    EXPECT_EQ(settings(plain).element(QStringLiteral("DLVR")), QString());
    EXPECT_EQ(settings(plain).element(QStringLiteral("SHC")), QString());

    // The control request takes the mall site away; the settlement site stays.
    ASSERT_EQ(demo::test::ask(m3, QLatin1String(SaleListingBook::rightsProtocol()), {{"SHC", ""}}, kSalePath).code(), 0);
    // SHC was sent with no content, which clears it, while DLVR was not sent at all and so keeps
    // its value. An empty element and an absent one are different requests.
    named = settings(m3);
    EXPECT_EQ(named.element(QStringLiteral("SHC")), QString());
    EXPECT_EQ(named.element(QStringLiteral("DLVR")), base + QLatin1String(SaleBillServlet::kDeliverySitePath));

    // The query has to be split at its ampersands before the values are decoded. The userID value
    // a%26b%3Cc becomes a&b<c and is then written into the page as a&amp;b&lt;c; decoding first
    // would cut it in two at the ampersand.
    const QString page =
        SaleBillServlet::sitePage(QStringLiteral("交收"), QStringLiteral("sessionID=5001&userID=a%26b%3Cc&FromModuleID=10"));
    EXPECT_TRUE(page.contains(QStringLiteral("<td>sessionID</td><td>5001</td>"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("<td>userID</td><td>a&amp;b&lt;c</td>"))) << "decoded, then escaped";
    EXPECT_TRUE(page.contains(QStringLiteral("<td>FromModuleID</td><td>10</td>")));
}

TEST_F(SaleListingBookTest, TheBoardAnswersWholeThenOnlyWhatChanged)
{
    // A counter of "0" asks for the whole board, in which every listed commodity comes with all
    // its values.
    const ReplyText whole = ask(QStringLiteral("sell_commodity_query"), {{"C", "0"}});
    ASSERT_EQ(whole.code(), 0);
    EXPECT_EQ(whole.all(QStringLiteral("COI")), QStringList({"210001", "210002", "210003"})) << "listed commodities only";
    // Counted here so that the missing HP in the changes-only reply below is known to be left out
    // there, and not absent from the board altogether.
    EXPECT_EQ(whole.all(QStringLiteral("HP")).size(), 3);
    // The counter marks the state this reply showed. Sending it back asks only for what has
    // changed since.
    const QString counter = whole.element(QStringLiteral("C"));
    ASSERT_FALSE(counter.isEmpty());

    const ReplyText changes = ask(QStringLiteral("sell_commodity_query"), {{"C", counter}});
    // One row is expected although the test did nothing in between, since the board moves a
    // listing from one poll to the next.
    ASSERT_EQ(changes.all(QStringLiteral("COI")).size(), 1) << "one listing moved since";
    EXPECT_TRUE(changes.all(QStringLiteral("HP")).isEmpty()) << "only the changed values";
    EXPECT_FALSE(changes.element(QStringLiteral("LP")).isEmpty());
    // The counter has to grow with each change, or a client sending it back would be given the
    // same change again.
    EXPECT_GT(changes.element(QStringLiteral("C")).toLongLong(), counter.toLongLong());

    // A counter the board never gave asks the whole board again.
    EXPECT_EQ(ask(QStringLiteral("sell_commodity_query"), {{"C", "999999"}}).all(QStringLiteral("COI")).size(), 3);
}

// The board sums up the members' listings that the detail lists: a board whose highest
// sell stood above every listing, or whose quantity at the lowest price missed a listing,
// told the trader another story than the listings. Checked on the board as a polling
// client holds it (changes merged into the whole answer), after moves and a pick.
TEST_F(SaleListingBookTest, TheBoardSumsUpTheListingsTheDetailShows)
{
    // The client's copy of the board: commodity code, then element name, then the latest value
    // received.
    QMap<QString, QMap<QString, QString>> held;
    // Merges one reply into the held board and returns the new counter, which the caller must pass
    // to the next poll to get the changes that follow.
    const auto poll = [&](const QString& counter) {
        const ReplyText reply = ask(QStringLiteral("sell_commodity_query"), {{"C", counter}});
        EXPECT_EQ(reply.code(), 0);
        // Uses rows() because a changes-only row leaves elements out, and a flat list by name
        // could not tell which commodity a value belongs to.
        for (const auto& row : reply.rows()) {
            QMap<QString, QString>& mine = held[row.value(QStringLiteral("COI"))];
            // A changes-only row's empty or missing value keeps the one held.
            for (auto it = row.begin(); it != row.end(); ++it)
                if (!it.value().isEmpty()) mine.insert(it.key(), it.value());
        }
        return reply.element(QStringLiteral("C"));
    };
    // One side of a commodity's listings: lowest, highest, quantity at the best, in all.
    const auto side = [&](const QString& commodity, const char* bs) {
        // BS names the side of the listings themselves here, so "2" returns sells. In
        // order_list_query it names the side of the order to be placed, and there "1" returns the
        // sells.
        const ReplyText listed = ask(QStringLiteral("my_pending_order_query"),
                                     {{"COI", commodity}, {"BS", bs}, {"SN", "1"}, {"EN", "1000"}});
        double low = 0, high = 0;
        qint64 total = 0;
        // The document escapes the JSON's quotes.
        const QString da = listed.element(QStringLiteral("DA")).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        // Text that does not parse gives an empty array, which the check on the next line reports
        // instead of comparing against zeros.
        const QJsonArray rows = QJsonDocument::fromJson(da.toUtf8()).array();
        EXPECT_FALSE(rows.isEmpty()) << commodity.toStdString() << " " << bs;
        for (const QJsonValue& v : rows) {
            // Prices and quantities are strings inside the JSON, so each goes through toString
            // before it is turned into a number.
            const double price = v[QStringLiteral("OP")].toString().toDouble();
            // A total of 0 marks the first row, whose price starts both extremes. This relies on
            // listings having a quantity above zero.
            low = total == 0 ? price : std::min(low, price);
            high = total == 0 ? price : std::max(high, price);
            total += v[QStringLiteral("SQ")].toString().toLongLong();
        }
        const bool sell = QLatin1String(bs) == QLatin1String("2");
        // Needs a second pass, since the best price is known only after all rows are seen.
        // Comparing doubles for equality works here because equal price texts parse to the same
        // value.
        qint64 atBest = 0;
        for (const QJsonValue& v : rows)
            if (v[QStringLiteral("OP")].toString().toDouble() == (sell ? low : high))
                atBest += v[QStringLiteral("SQ")].toString().toLongLong();
        // Formatted with two decimals because the comparison with the board is made on text: 98
        // and 98.00 would not be equal.
        return QStringList{QString::number(low, 'f', 2), QString::number(high, 'f', 2), QString::number(atBest),
                           QString::number(total)};
    };
    // The detail is asked after the poll, so the two agree only while that request leaves the
    // listings unmoved. The ASSERT ends just this lambda; the test itself goes on.
    const auto agrees = [&](const char* when) {
        ASSERT_EQ(held.keys(), QStringList({"210001", "210002", "210003"})) << when;
        for (auto it = held.begin(); it != held.end(); ++it) {
            const QMap<QString, QString>& b = it.value();
            // The four board values line up with the lowest price, the highest price, the quantity
            // at the best price and the total. For buys the third value belongs to the highest
            // price.
            EXPECT_EQ((QStringList{b.value("LP"), b.value("HP"), b.value("SLPC"), b.value("Q")}), side(it.key(), "2"))
                << when << " sells of " << it.key().toStdString();
            EXPECT_EQ((QStringList{b.value("BLP"), b.value("BHP"), b.value("BHPC"), b.value("BQ")}), side(it.key(), "1"))
                << when << " buys of " << it.key().toStdString();
        }
    };

    // The whole answer must come first: later replies carry only changes and would not fill an
    // empty copy.
    QString counter = poll(QStringLiteral("0"));
    agrees("the whole board");
    // Two rounds of moves: listings below the lowest sell come and go.
    for (int i = 0; i < 6; ++i) counter = poll(counter);
    agrees("after the moves");
    // The seven moves so far took back what they listed below 210002's seeds, where two
    // members sell at the lowest price: the board counts both listings' quantities.
    EXPECT_EQ(held.value(QStringLiteral("210002")).value(QStringLiteral("SLPC")), QStringLiteral("35"))
        << "20 and 15 stand at the lowest price";

    // A pick of the cheapest listing of 210002, in part: the board follows it.
    const ReplyText offers = ask(QStringLiteral("order_list_query"), {{"USER_ID", kSaleTrader},
                                                                      {"SESSION_ID", session},
                                                                      {"CI", "210002"},
                                                                      {"BS", "1"},
                                                                      {"P", "100000"}});
    // The pick below takes the first row by index, so there has to be at least one offer.
    ASSERT_FALSE(offers.all(QStringLiteral("NO")).isEmpty());
    // The order is a pick (OPT "2") of the listing named in PN, where the number is followed by a
    // comma. It takes 3 at that listing's own price, so the lowest price keeps its listings and
    // loses quantity.
    const ReplyText picked = ask(QStringLiteral("order"),
                                 {{"COI", "210002"}, {"BS", "1"}, {"OP", offers.all(QStringLiteral("P")).at(0)},
                                  {"OQ", "3"}, {"OPT", "2"}, {"PN", offers.all(QStringLiteral("NO")).at(0) + QLatin1Char(',')}},
                                 true);
    ASSERT_EQ(picked.code(), 0) << picked.message().toStdString();
    // Continues from the counter held before the pick, so the reply has to bring the picked
    // commodity's new quantities.
    counter = poll(counter);
    agrees("after a pick");
}

TEST_F(SaleListingBookTest, CounterpartsAreTheOtherSidesListingsTheOrderMeetsBestFirst)
{
    // Lists the counterparts an order on this side at this price would meet. The trader and
    // session go under USER_ID and SESSION_ID, so the fixture's signedIn is not used.
    const auto book = [&](const char* side, const char* price) {
        return ask(QStringLiteral("order_list_query"),
                   {{"USER_ID", kSaleTrader}, {"SESSION_ID", session}, {"CI", "210001"}, {"BS", side}, {"P", price}});
    };
    // 210001 settles at its previous price p: sells at 1.02p (two members) and 1.05p, buys
    // at 0.98p and 0.95p.
    const ReplyText all = book("1", "100000");
    ASSERT_EQ(all.code(), 0);
    const QStringList sellPrices = all.all(QStringLiteral("P"));
    // The price of 100000 lies far above each sell listing, so the limit filters nothing and all
    // three are returned.
    ASSERT_EQ(sellPrices.size(), 3) << "a buy meets the sell listings";
    EXPECT_EQ(sellPrices.at(0), sellPrices.at(1));
    EXPECT_LT(sellPrices.at(1).toDouble(), sellPrices.at(2).toDouble()) << "the cheapest first";
    EXPECT_LT(all.all(QStringLiteral("NO")).at(0).toLongLong(), all.all(QStringLiteral("NO")).at(1).toLongLong())
        << "equal prices: the older first";

    // Sends the cheapest price back exactly as received. Both listings at that price must be
    // included, so a listing equal to the limit counts as met.
    const ReplyText cheapOnly = book("1", sellPrices.at(0).toUtf8().constData());
    EXPECT_EQ(cheapOnly.all(QStringLiteral("P")), sellPrices.mid(0, 2)) << "only listings at the price or better";
    // For a sell the limit works the other way round: 0.01 lies below every bid, so both are
    // returned.
    const ReplyText bids = book("2", "0.01");
    ASSERT_EQ(bids.all(QStringLiteral("P")).size(), 2) << "a sell meets the buy listings";
    EXPECT_GT(bids.all(QStringLiteral("P")).at(0).toDouble(), bids.all(QStringLiteral("P")).at(1).toDouble())
        << "the highest bid first";
    EXPECT_NE(ask(QStringLiteral("order_list_query"), {{"USER_ID", kSaleTrader}, {"SESSION_ID", "0"}, {"CI", "210001"}})
                  .code(),
              0)
        << "a dead session is refused";
}

TEST_F(SaleListingBookTest, APickTakesTheNamedListingsAtTheirPricesAndAListingRestsTillWithdrawn)
{
    const ReplyText offers = ask(QStringLiteral("order_list_query"), {{"USER_ID", kSaleTrader},
                                                                      {"SESSION_ID", session},
                                                                      {"CI", "210001"},
                                                                      {"BS", "1"},
                                                                      {"P", "100000"}});
    // The three lists share their row order, so one index picks a listing's number, price and
    // quantity together.
    const QStringList numbers = offers.all(QStringLiteral("NO"));
    const QStringList prices = offers.all(QStringLiteral("P"));
    const QStringList quantities = offers.all(QStringLiteral("C"));
    ASSERT_EQ(numbers.size(), 3);
    // OPT "1" lists an order and "2" picks from the listings named in PN. The side comes last with
    // a default, as nearly every call here buys.
    const auto order = [&](const char* type, const QString& pn, const QString& price, const char* quantity,
                           const char* side = "1") {
        return ask(QStringLiteral("order"),
                   {{"COI", "210001"}, {"BS", side}, {"OP", price}, {"OQ", quantity}, {"OPT", type}, {"PN", pn}}, true);
    };

    // A pick of the third listing alone (the dearest) at its price: filled there.
    const qint64 before = heldOf("210001");
    // The two cheaper listings are passed over, which shows that the numbers in PN decide what is
    // taken and not the best price.
    const ReplyText picked = order("2", numbers.at(2) + QLatin1Char(','), prices.at(2), "4");
    ASSERT_EQ(picked.code(), 0) << picked.message().toStdString();
    EXPECT_EQ(heldOf("210001"), before + 4);
    const ReplyText after = ask(QStringLiteral("order_list_query"), {{"USER_ID", kSaleTrader},
                                                                     {"SESSION_ID", session},
                                                                     {"CI", "210001"},
                                                                     {"BS", "1"},
                                                                     {"P", "100000"}});
    // Index 2 still means the same listing because a pick of only part of it leaves it in its
    // place in the price order.
    EXPECT_EQ(after.all(QStringLiteral("C")).at(2).toLongLong(), quantities.at(2).toLongLong() - 4)
        << "the listing shrank by the pick";

    // A listing below every sell listing rests; it is in the day's orders with its mode and
    // is withdrawn; a pick there finds nothing.
    const QString low = QString::number(prices.at(0).toDouble() - 0.5, 'f', 2);
    // The price lies 0.5 below the cheapest sell and no listing is named, so there is nothing to
    // take, and a pick never rests as an order of its own.
    EXPECT_NE(order("2", QString(), low, "1").code(), 0) << "a pick that meets nothing is refused";
    // Same price as the refused pick, but as a listing it is accepted and waits. It needs no
    // counterparts, so PN is empty.
    const ReplyText listed = order("1", QString(), low, "3");
    ASSERT_EQ(listed.code(), 0) << listed.message().toStdString();
    const QString number = listed.element(QStringLiteral("ON"));
    const ReplyText orders = ask(QStringLiteral("my_order_query"), {{"UT", "0"}}, true);
    // Looked up by number instead of taken as the last row, since the day's orders also hold the
    // earlier pick.
    const int row = orders.all(QStringLiteral("ON")).indexOf(number);
    ASSERT_GE(row, 0);
    EXPECT_EQ(orders.all(QStringLiteral("OS")).at(row), QStringLiteral("1")) << "resting";
    EXPECT_EQ(orders.all(QStringLiteral("OPT")).at(row), QStringLiteral("1"));
    // Quotes asked of the commodity never fill a listing.
    for (int i = 0; i < 12; ++i) ask(QStringLiteral("commodity_data_query"), {{"COI", "210001"}}, true);
    EXPECT_EQ(ask(QStringLiteral("order_wd"), {{"ON", number}}, true).code(), 0);
    // The same request as the line above, now refused: the first withdrawal closed the order.
    EXPECT_NE(ask(QStringLiteral("order_wd"), {{"ON", number}}, true).code(), 0) << "only an open order is withdrawn";

    // Without buy right a buy is refused; a sell still lists.
    ASSERT_EQ(ask(QLatin1String(SaleListingBook::rightsProtocol()), {{"BPS", "0"}}).code(), 0);
    // A buy listing at this price was accepted earlier in the test, so the refusal now comes from
    // the right that was taken away.
    EXPECT_NE(order("1", QString(), low, "1").code(), 0);
    // BPS covers buying alone, so the default side is overridden here to show that a sell listing
    // still goes through.
    EXPECT_EQ(order("1", QString(), prices.at(2), "1", "2").code(), 0);
}

TEST_F(SaleListingBookTest, AListingNamingCounterpartsTakesThemAndRestsTheRest)
{
    const ReplyText offers = ask(QStringLiteral("order_list_query"), {{"USER_ID", kSaleTrader},
                                                                      {"SESSION_ID", session},
                                                                      {"CI", "210002"},
                                                                      {"BS", "1"},
                                                                      {"P", "100000"}});
    // value(0) gives an empty string when there are no offers; the quantity below then becomes 0
    // and the assertion stops the test.
    const QString first = offers.all(QStringLiteral("NO")).value(0);
    const qint64 offered = offers.all(QStringLiteral("C")).value(0).toLongLong();
    ASSERT_GT(offered, 0);
    // Holdings are compared with the quantity held beforehand, so the test does not depend on what
    // the trader starts with.
    const qint64 before = heldOf("210002");
    // Asks for 2 more than the named listing offers: with 20 on offer the order is for 22, of
    // which 20 are dealt at once and 2 are left to rest.
    const ReplyText listed = ask(QStringLiteral("order"),
                                 {{"COI", "210002"},
                                  {"BS", "1"},
                                  {"OP", offers.all(QStringLiteral("P")).value(0)},
                                  {"OQ", QString::number(offered + 2)},
                                  {"OPT", "1"},
                                  {"PN", first + QLatin1Char(',')}},
                                 true);
    ASSERT_EQ(listed.code(), 0) << listed.message().toStdString();
    // Only the named listing is taken. Another member sells 210002 at the same lowest price, and a
    // match by price alone would have dealt the last 2 as well.
    EXPECT_EQ(heldOf("210002"), before + offered);
    const ReplyText orders = ask(QStringLiteral("my_order_query"), {{"UT", "0"}}, true);
    const int row = orders.all(QStringLiteral("ON")).indexOf(listed.element(QStringLiteral("ON")));
    ASSERT_GE(row, 0);
    EXPECT_EQ(orders.all(QStringLiteral("OS")).at(row), QStringLiteral("2")) << "part filled, the rest resting";
    // The balance is what is left of the order, offered + 2 less the quantity offered, so it is 2
    // whatever the listing's size.
    EXPECT_EQ(orders.all(QStringLiteral("BAL")).at(row), QStringLiteral("2"));
}
