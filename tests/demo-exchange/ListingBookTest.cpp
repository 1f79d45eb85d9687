// The demo direct-sell market: its own commodities on a second M6 trade servlet, and the
// listing book's configuration and board counter.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "DemoExchange.h"
#include "ListingBook.h"
#include "ReplyText.h"

using namespace demo;
using demo::test::ReplyText;

namespace {

const QString kPath = QStringLiteral("/directsell-frontend-trade/mobileHttpServlet");
const QString kTrader = QStringLiteral("demo001");

// Each test runs on a fresh exchange, so modes set, commodities added and listings picked do not
// reach the next one. The board, the listings, the history and the control requests are asked
// without a session; requests about the trader pass signedIn.
class ListingBookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ReplyText logon = demo::test::ask(exchange, QStringLiteral("user_login"), {{"U", kTrader}, {"PASSWORD", "111111"}});
        session = logon.element(QStringLiteral("RETCODE"));
        // RETCODE carries the session number on success. toLongLong gives 0 for an empty or
        // non-numeric text, so a missing reply fails here as well.
        ASSERT_GT(session.toLongLong(), 0);
    }
    ReplyText ask(const QString& protocol, QMap<QString, QString> fields = {}, bool signedIn = false)
    {
        // U and SI are added only on request and replace any the caller has put in the map.
        if (signedIn) {
            fields.insert(QStringLiteral("U"), kTrader);
            fields.insert(QStringLiteral("SI"), session);
        }
        XmlRequest req;
        req.protocol = protocol;
        req.fields = fields;
        req.wellFormed = true;
        req.path = kPath;
        return ReplyText{exchange.protocols().answer(req).text()};
    }
    // Counter "0" asks for the whole board; the C of an earlier reply asks for what has changed
    // since that reply.
    ReplyText board(const QString& counter) { return ask(QStringLiteral("commodity_bid_query"), {{"C", counter}}); }

    DemoExchange exchange{Options{}};
    QString session;
};

TEST_F(ListingBookTest, TheDirectSellServletListsItsOwnCommoditiesWithOneSuspended)
{
    const ReplyText commodities = ask(QStringLiteral("commodity_query"), {{"COI", ""}, {"UT", ""}}, true);
    ASSERT_EQ(commodities.element(QStringLiteral("RETCODE")), QStringLiteral("0"));
    EXPECT_EQ(commodities.all(QStringLiteral("COI")),
              QStringList({"120001", "120002", "120003", "120004", "120005", "120006"}));
    // The status list runs parallel to the codes, so the "1" belongs to 120006, which the trader's
    // list names though the board leaves it out.
    EXPECT_EQ(commodities.all(QStringLiteral("CS")), QStringList({"0", "0", "0", "0", "0", "1"}));
    EXPECT_EQ(commodities.all(QStringLiteral("TP")), QStringList({"0", "1", "2", "3", "4", "0"}));
    // 120002, the one row with TP "1" above, is the only commodity this query answers.
    EXPECT_EQ(ask(QStringLiteral("directfirm_commodity_query"), {}, true).all(QStringLiteral("COI")), QStringList({"120002"}));
    EXPECT_FALSE(ask(QStringLiteral("systime_query"), {}, true).element(QStringLiteral("TD")).isEmpty());
    EXPECT_EQ(ask(QStringLiteral("firm_info"), {}, true).element(QStringLiteral("RETCODE")), QStringLiteral("0"));
}

TEST_F(ListingBookTest, TheListingModeIsSetByTheControlRequest)
{
    ReplyText config = ask(QStringLiteral("clientconfig_query"));
    EXPECT_EQ(config.element(QStringLiteral("PS")), QStringLiteral("0"));
    EXPECT_EQ(config.element(QStringLiteral("BD")), QStringLiteral("0"));
    // The control request's own reply is not checked; reading the configuration again shows
    // whether it took effect.
    ask(QLatin1String(ListingBook::modeProtocol()), {{"PS", "2"}, {"BD", "1"}});
    config = ask(QStringLiteral("clientconfig_query"));
    EXPECT_EQ(config.element(QStringLiteral("PS")), QStringLiteral("2"));
    EXPECT_EQ(config.element(QStringLiteral("BD")), QStringLiteral("1"));
}

TEST_F(ListingBookTest, TheBoardAnswersWholeOnZeroThenChangesAndAskedAReloadOnceAfterAListing)
{
    const ReplyText whole = board(QStringLiteral("0"));
    // The suspended and the kept-back commodities are not on the board.
    EXPECT_EQ(whole.all(QStringLiteral("COI")), QStringList({"120001", "120002", "120003", "120004", "120005"}));
    EXPECT_EQ(whole.all(QStringLiteral("CON")).size(), 5);
    // A null string stands for a reply without RP, and a non-null one for a reply that has it,
    // even without text. isEmpty would not tell the two apart.
    EXPECT_TRUE(whole.element(QStringLiteral("RP")).isNull());
    const QString c1 = whole.element(QStringLiteral("C"));

    // Changes since: the one price that moved, the rest empty.
    const ReplyText changes = board(c1);
    // The board takes a price step after each answer, so the whole board just read is already one
    // step behind, and 120001 is the commodity that moved.
    EXPECT_EQ(changes.all(QStringLiteral("COI")), QStringList({"120001"}));
    EXPECT_NE(changes.element(QStringLiteral("SLP")), whole.all(QStringLiteral("SLP")).at(0));
    // A changed row leaves unchanged columns empty, so a client has to keep its earlier value for
    // them.
    EXPECT_EQ(changes.element(QStringLiteral("SQ")), QString(""));
    EXPECT_TRUE(changes.all(QStringLiteral("CON")).isEmpty());
    const QString c2 = changes.element(QStringLiteral("C"));
    EXPECT_NE(c2, c1);

    // An assertion, since everything below relies on 120007 having been added; the same request a
    // second time must be refused.
    ASSERT_EQ(ask(QLatin1String(ListingBook::addCommodityProtocol()), {{"COI", "120007"}}).element(QStringLiteral("RETCODE")),
              QStringLiteral("0"));
    EXPECT_NE(ask(QLatin1String(ListingBook::addCommodityProtocol()), {{"COI", "120007"}}).element(QStringLiteral("RETCODE")),
              QStringLiteral("0")) << "listed once";
    // c2 dates from before the addition, so the new commodity belongs to the changes since then,
    // and the reply carries RP with it.
    const ReplyText afterListing = board(c2);
    EXPECT_FALSE(afterListing.element(QStringLiteral("RP")).isNull());
    EXPECT_TRUE(afterListing.all(QStringLiteral("COI")).contains(QStringLiteral("120007")));
    const ReplyText next = board(afterListing.element(QStringLiteral("C")));
    EXPECT_TRUE(next.element(QStringLiteral("RP")).isNull()) << "the reload is asked once";
    // A client asking from "0" gets every row anyway, 120007 included, so the whole board carries
    // no reload.
    EXPECT_TRUE(board(QStringLiteral("0")).element(QStringLiteral("RP")).isNull()) << "never on a whole board";
    EXPECT_TRUE(ask(QStringLiteral("commodity_query"), {{"COI", ""}}, true).all(QStringLiteral("COI")).contains(QStringLiteral("120007")));
}

} // namespace

// ---------------------------------------------------------------- other members' listings

namespace {
// DA as the client reads it: the document escapes the JSON's quotes.
QString listingsOf(const ReplyText& reply)
{
    // The quotes are restored so that the text can be parsed as JSON or searched for literal
    // "name":"value" pairs.
    return reply.element(QStringLiteral("DA")).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
}
} // namespace

TEST_F(ListingBookTest, ListingsAnswerByPositionAndNothingWhenTheStampIsCurrent)
{
    // SN and EN are the first and last positions wanted, counted from 1. Stamp "0" matches no
    // current stamp, so the rows are sent.
    const ReplyText first = ask(QStringLiteral("pending_order_query"),
                                {{"COI", "120001"}, {"BS", "2"}, {"SN", "1"}, {"EN", "20"}, {"ST", "0"}});
    ASSERT_EQ(first.element(QStringLiteral("RETCODE")), QStringLiteral("0"));
    EXPECT_EQ(first.element(QStringLiteral("IC")), QStringLiteral("1"));
    // T counts all the listings on the side, whatever range was asked for.
    EXPECT_EQ(first.element(QStringLiteral("T")), QStringLiteral("24"));
    EXPECT_EQ(first.element(QStringLiteral("EN")), QStringLiteral("20"));
    const QString da = listingsOf(first);
    EXPECT_TRUE(da.startsWith(QLatin1String("[{\"")));
    // Sell listings rise from two ticks above the settlement price.
    EXPECT_TRUE(da.contains(QLatin1String("\"OP\":\"268.02\""))) << da.toStdString();
    const QString stamp = first.element(QStringLiteral("ST"));
    const ReplyText tail = ask(QStringLiteral("pending_order_query"),
                               {{"COI", "120001"}, {"BS", "2"}, {"SN", "21"}, {"EN", "40"}, {"ST", "0"}});
    // EN in the reply is the last position really sent: 21 to 40 was asked of 24 listings, so it
    // comes back as 24.
    EXPECT_EQ(tail.element(QStringLiteral("EN")), QStringLiteral("24"));
    // The current stamp gives IC "0" and no rows, even though the range differs from the one the
    // stamp came with. No board is asked in between, as its price step could change the listings.
    const ReplyText same = ask(QStringLiteral("pending_order_query"),
                               {{"COI", "120001"}, {"BS", "2"}, {"SN", "1"}, {"EN", "2"}, {"ST", stamp}});
    EXPECT_EQ(same.element(QStringLiteral("IC")), QStringLiteral("0"));
    EXPECT_TRUE(same.element(QStringLiteral("DA")).isEmpty());
}

// The board's lowest sell price is the lowest listing the commodity detail lists, and its
// highest the highest, while the board's price walk moves it: the board said 卖最低价 at a
// price no listing had.
TEST_F(ListingBookTest, TheBoardsSellPricesAreTheListingsWhilePricesMove)
{
    const QString id = QStringLiteral("120001");
    QSet<QString> lowestSeen;
    // Every round asks for the whole board, and each answer sets off the next price step, so the
    // comparison is repeated at up to 24 different states.
    for (int poll = 0; poll < 24; ++poll) {
        SCOPED_TRACE(poll);
        // The listings, then the board as it stands (it takes its next step after answering).
        const ReplyText listed = ask(QStringLiteral("pending_order_query"),
                                     {{"COI", id}, {"BS", "2"}, {"SN", "1"}, {"EN", "100"}, {"ST", "0"}});
        const ReplyText whole = board(QStringLiteral("0"));
        const qsizetype row = whole.all(QStringLiteral("COI")).indexOf(id);
        ASSERT_GE(row, 0);
        const QString slp = whole.all(QStringLiteral("SLP")).value(row);
        const QString shp = whole.all(QStringLiteral("SHP")).value(row);
        const QJsonArray rows = QJsonDocument::fromJson(listingsOf(listed).toUtf8()).array();
        // The start values below are replaced only by real rows, so an empty side has to stop the
        // test here.
        ASSERT_FALSE(rows.isEmpty());
        double lowest = 1e18, highest = -1;
        int quantity = 0;
        for (const QJsonValue& r : rows) {
            lowest = std::min(lowest, r[QStringLiteral("OP")].toString().toDouble());
            highest = std::max(highest, r[QStringLiteral("OP")].toString().toDouble());
            quantity += r[QStringLiteral("SQ")].toString().toInt();
        }
        EXPECT_DOUBLE_EQ(slp.toDouble(), lowest) << "卖最低价 " << slp.toStdString();
        EXPECT_DOUBLE_EQ(shp.toDouble(), highest);
        // SQ on the board is the sum over all the sell listings, not only those at the lowest
        // price.
        EXPECT_EQ(whole.all(QStringLiteral("SQ")).value(row).toInt(), quantity);
        EXPECT_LT(whole.all(QStringLiteral("BHP")).value(row).toDouble(), lowest) << "the buys stay below";
        lowestSeen.insert(slp);
    }
    // Guards the test itself: if the price stood still, all the rounds would compare one and the
    // same state.
    EXPECT_GE(lowestSeen.size(), 2) << "the price walk still moves the board";
}

// 最低价数量 and 最高价数量 are the quantities listed at the best prices, as the board held
// by a polling client (changes merged in) has them: a walk that moved the lowest listing onto
// the next one's price changed the quantity there, but the changes-only row left it out.
TEST_F(ListingBookTest, TheQuantitiesAtTheBestPricesFollowTheListings)
{
    // The board as a polling client holds it: commodity code, then column name, then the last
    // value received.
    QMap<QString, QMap<QString, QString>> held;
    // Merges one reply into held and returns its counter for the next poll. Empty values are
    // skipped because they mean unchanged; storing them would wipe the value held.
    const auto poll = [&](const QString& counter) {
        const ReplyText reply = board(counter);
        for (const auto& row : reply.rows()) {
            QMap<QString, QString>& mine = held[row.value(QStringLiteral("COI"))];
            for (auto it = row.begin(); it != row.end(); ++it)
                if (!it.value().isEmpty()) mine.insert(it.key(), it.value());
        }
        return reply.element(QStringLiteral("C"));
    };
    // The lowest (sell) or highest (buy) listed price and what stands there, in the
    // commodity detail's listings.
    const auto best = [&](const QString& id, bool sell) {
        // Up to 100 positions are asked for, more than the 24 sell listings of 120001, so the best
        // price is taken over the whole side.
        const ReplyText listed = ask(QStringLiteral("pending_order_query"),
                                     {{"COI", id}, {"BS", sell ? "2" : "1"}, {"SN", "1"}, {"EN", "100"}, {"ST", "0"}});
        const QJsonArray rows = QJsonDocument::fromJson(listingsOf(listed).toUtf8()).array();
        double price = sell ? 1e18 : -1;
        for (const QJsonValue& r : rows) {
            const double p = r[QStringLiteral("OP")].toString().toDouble();
            price = sell ? std::min(price, p) : std::max(price, p);
        }
        // A second pass, because the best price is known only after all the rows are read.
        // Listings within 1e-9 of it count as the same price, so two listings there add up.
        int quantity = 0;
        for (const QJsonValue& r : rows)
            if (std::abs(r[QStringLiteral("OP")].toString().toDouble() - price) < 1e-9)
                quantity += r[QStringLiteral("SQ")].toString().toInt();
        return std::pair{price, quantity};
    };
    const QStringList ids{QStringLiteral("120001"), QStringLiteral("120003")};
    // The first round asks from "0" and fills held with complete rows; later rounds bring changes
    // only, so a quantity left out of a change shows up as a stale value.
    QString counter = QStringLiteral("0");
    bool sharedLowest = false;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        // The listings, then the board as it stood (it takes its next step after answering).
        QMap<QString, std::pair<std::pair<double, int>, std::pair<double, int>>> listed;
        // Sell is the first of the pair and buy the second. Both commodities are read before the
        // poll, since the poll's answer sets off a step that could move the listings.
        for (const QString& id : ids) listed.insert(id, {best(id, true), best(id, false)});
        counter = poll(counter);
        for (const QString& id : ids) {
            const auto [sellPrice, sellQuantity] = listed.value(id).first;
            const auto [buyPrice, buyQuantity] = listed.value(id).second;
            const QMap<QString, QString> row = held.value(id);
            EXPECT_DOUBLE_EQ(row.value(QStringLiteral("SLP")).toDouble(), sellPrice) << id.toStdString();
            EXPECT_EQ(row.value(QStringLiteral("SLPC")).toInt(), sellQuantity) << id.toStdString();
            EXPECT_DOUBLE_EQ(row.value(QStringLiteral("BHP")).toDouble(), buyPrice) << id.toStdString();
            EXPECT_EQ(row.value(QStringLiteral("BHPC")).toInt(), buyQuantity) << id.toStdString();
            // Two listings at the lowest price: the quantity of both.
            const ReplyText first = ask(QStringLiteral("pending_order_query"),
                                        {{"COI", id}, {"BS", "2"}, {"SN", "1"}, {"EN", "2"}, {"ST", "0"}});
            // Sell listings come lowest first, so the first two positions show whether the lowest
            // price is shared.
            const QJsonArray two = QJsonDocument::fromJson(listingsOf(first).toUtf8()).array();
            // The size is checked first because two missing rows would both be undefined and
            // compare equal.
            if (two.size() == 2 && two[0][QStringLiteral("OP")] == two[1][QStringLiteral("OP")]) sharedLowest = true;
        }
    }
    // Without one round in which two listings share the lowest price, the checks above would not
    // have met the case where a quantity changes and the price may not.
    EXPECT_TRUE(sharedLowest) << "the walk meets the next listing's price";
}

TEST_F(ListingBookTest, APickFillsAtTheListingsPriceAndShrinksIt)
{
    const ReplyText before = ask(QStringLiteral("pending_order_query"),
                                 {{"COI", "120001"}, {"BS", "2"}, {"SN", "1"}, {"EN", "1"}, {"ST", "0"}});
    const QString da = listingsOf(before);
    // The first section is the text after the first "ON":" mark, the second cuts it at the next
    // quote, which leaves the number of the lowest sell listing. Without the mark the result is
    // empty.
    const QString number = da.section(QStringLiteral("\"ON\":\""), 1, 1).section(QLatin1Char('"'), 0, 0);
    ASSERT_FALSE(number.isEmpty());
    // Buys from the one named listing at its own price of 268.02; only the quantity differs
    // between calls.
    const auto pick = [&](const char* count) {
        return ask(QStringLiteral("order"),
                   {{"COI", "120001"}, {"BS", "1"}, {"OC", "1"}, {"OP", "268.02"}, {"OQ", count}, {"OPT", "2"},
                    {"BT", "0"}, {"PN", number}},
                   true);
    };
    // More than remains is refused; the listing keeps its quantity.
    EXPECT_EQ(pick("999").element(QStringLiteral("RETCODE")), QStringLiteral("-22"));
    const ReplyText taken = pick("4");
    ASSERT_EQ(taken.element(QStringLiteral("RETCODE")), QStringLiteral("0"));
    // The stamp from before the pick is sent, so IC "1" shows that the pick made it out of date.
    const ReplyText after = ask(QStringLiteral("pending_order_query"),
                                {{"COI", "120001"}, {"BS", "2"}, {"SN", "1"}, {"EN", "1"}, {"ST", before.element(QStringLiteral("ST"))}});
    EXPECT_EQ(after.element(QStringLiteral("IC")), QStringLiteral("1"));
    // The listing held 10: the refused 999 took nothing and the 4 left 6. The pick of 6 below uses
    // it up.
    EXPECT_TRUE(listingsOf(after).contains(QLatin1String("\"SQ\":\"6\""))) << listingsOf(after).toStdString();
    // The trader now holds what was picked.
    const ReplyText holdings = ask(QStringLiteral("hold_query"), {{"UT", ""}}, true);
    EXPECT_TRUE(holdings.all(QStringLiteral("COI")).contains(QStringLiteral("120001")));
    EXPECT_EQ(pick("6").element(QStringLiteral("RETCODE")), QStringLiteral("0"));
    // With nothing left the answer is -21, not the -22 given for asking more than a listing still
    // has.
    EXPECT_EQ(pick("1").element(QStringLiteral("RETCODE")), QStringLiteral("-21"));
}

TEST_F(ListingBookTest, HistoryIsAYearOfDaysOldestFirstButNoneForOneCommodity)
{
    // SD is the last day wanted and CNT the number of days, so the reply ends on SD itself.
    const ReplyText year = ask(QStringLiteral("commodity_hisprice_query"),
                               {{"COI", "120001"}, {"SD", "2026-12-14"}, {"BF", "1"}, {"CNT", "365"}});
    const QStringList days = year.all(QStringLiteral("D"));
    ASSERT_EQ(days.size(), 365);
    EXPECT_EQ(days.last(), QStringLiteral("2026-12-14 00:00:00"));
    // Year, month and day stand in that order with fixed widths, so comparing the texts compares
    // the dates.
    EXPECT_LT(days.first(), days.last());
    // The same request but for the commodity, so the empty reply is due to that alone.
    EXPECT_TRUE(ask(QStringLiteral("commodity_hisprice_query"),
                    {{"COI", ListingOrders::noHistoryCommodity()}, {"SD", "2026-12-14"}, {"BF", "1"}, {"CNT", "365"}})
                    .all(QStringLiteral("D"))
                    .isEmpty());
}

// ---------------------------------------------------------------- a long board

namespace {

// A market told to list n commodities on its board: the trader's commodity list and the
// board both name them, every one tradable, and the board's prices keep moving.
struct LongBoardCase {
    // Becomes part of the test's name, so it must be unique and made only of characters GoogleTest
    // accepts there.
    const char* name;
    // Goes into Options::boardCommodities; 0 stands for the market's own board.
    int asked;
    int listed;   // the board's rows: the market's own five at least
};

// Has no members, because the exchange must be built from the case's options inside the test body.
class LongBoardTest : public ::testing::TestWithParam<LongBoardCase> {};

TEST_P(LongBoardTest, TheBoardListsAsManyCommoditiesAsAskedAndTheirPricesMove)
{
    Options options;
    options.boardCommodities = GetParam().asked;
    DemoExchange exchange{options};
    const ReplyText logon = demo::test::ask(exchange, QStringLiteral("user_login"), {{"U", kTrader}, {"PASSWORD", "111111"}});
    const QString session = logon.element(QStringLiteral("RETCODE"));
    ASSERT_GT(session.toLongLong(), 0);
    // Adds neither U nor SI, so a request made for the trader has to bring both in its fields.
    const auto ask = [&](const QString& protocol, const QMap<QString, QString>& fields) {
        return demo::test::ask(exchange, protocol, fields, kPath);
    };
    const int listed = GetParam().listed;

    const ReplyText whole = ask(QStringLiteral("commodity_bid_query"), {{"C", "0"}});
    const QStringList rows = whole.all(QStringLiteral("COI"));
    ASSERT_EQ(rows.size(), listed);
    // Codes go into a set, so a repeated one would make it smaller than the number of rows.
    EXPECT_EQ(QSet<QString>(rows.begin(), rows.end()).size(), listed) << "each commodity once";
    EXPECT_EQ(whole.all(QStringLiteral("CON")).size(), listed);
    EXPECT_EQ(whole.all(QStringLiteral("SLP")).size(), listed);
    EXPECT_FALSE(whole.all(QStringLiteral("SLP")).contains(QStringLiteral("0.00"))) << "every row quoted";

    // Every row is a commodity the trader's list names as listed ("0"): the client shows it.
    const ReplyText commodities =
        ask(QStringLiteral("commodity_query"), {{"COI", ""}, {"UT", ""}, {"U", kTrader}, {"SI", session}});
    const QStringList ids = commodities.all(QStringLiteral("COI"));
    const QStringList status = commodities.all(QStringLiteral("CS"));
    ASSERT_EQ(ids.size(), status.size());
    // Only status "0" is collected, which leaves out the suspended commodity that the trader's
    // list still names.
    QSet<QString> open;
    for (int i = 0; i < ids.size(); ++i)
        if (status.at(i) == QLatin1String("0")) open.insert(ids.at(i));
    // Equal counts and every row found in the set mean that the board and the tradable part of the
    // list name the same commodities.
    EXPECT_EQ(open.size(), listed);
    for (const QString& id : rows) EXPECT_TRUE(open.contains(id)) << id.toStdString();

    // The prices move on every screen of the board: a tenth of a long board per answer, in
    // turn, so the changes since the whole board reach the last rows within ten answers.
    QSet<QString> moved;
    QString counter = whole.element(QStringLiteral("C"));
    // Each request sends the counter of the answer before it, so moved gathers ten successive sets
    // of changes. With 3000 rows a tenth is 300, and ten answers come round to the last row.
    for (int answer = 0; answer < 10; ++answer) {
        const ReplyText changes = ask(QStringLiteral("commodity_bid_query"), {{"C", counter}});
        for (const QString& id : changes.all(QStringLiteral("COI"))) moved.insert(id);
        counter = changes.element(QStringLiteral("C"));
    }
    EXPECT_TRUE(moved.contains(rows.first()));
    EXPECT_TRUE(moved.contains(rows.last())) << "the last row moves too";
    // A lower bound for both kinds of board: 5 where only the market's own are listed, 10 for the
    // long one.
    EXPECT_GE(moved.size(), qMin(listed, 10));
}

// Asking for 3 still gives 5, as the market does not go below its own commodities; above that the
// board has as many rows as asked. The last argument names each test after its case.
INSTANTIATE_TEST_SUITE_P(BoardSizes, LongBoardTest,
                         ::testing::Values(LongBoardCase{"TheMarketsOwnByDefault", 0, 5},
                                           LongBoardCase{"FewerThanItsOwnKeepsItsOwn", 3, 5},
                                           LongBoardCase{"ThreeThousand", 3000, 3000}),
                         [](const ::testing::TestParamInfo<LongBoardCase>& info) { return std::string(info.param.name); });

} // namespace
