// The demo exchange's issue trade servlet (trade mode "1"): what a client's session load,
// poller, funds summary, web probe and query screens read from it: the day's orders after
// a stamp, withdrawal of a resting order (funds released; a refusal naming a message-table
// key), deals paged both ways, holding details narrowed to a commodity and trade sums.
#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "IssueSubscribeServlet.h"
#include "IssueTradeServlet.h"
#include "M6TradeServlet.h"
#include "ReplyText.h"

#include <QSet>

#include <algorithm>

namespace {

// Drives the issue trade servlet through requests answered in process, and compares the replies
// with the state read straight from the exchange object. gtest builds a new fixture for each test,
// so orders, deals, renamed commodities and a moved trade day do not carry over from one test to
// the next. SetUp signs in demo001 and keeps the session number, which askTrader and askSignedIn
// then add to what they send through askIssue. The tests place orders or use control requests to
// reach a state, then read it back by query. Order matters within a test, since orders and fills
// change what later steps see.
class IssueTradeServletTest : public ::testing::Test {
protected:
    IssueTradeServletTest() : exchange(demo::test::freePorts()) {}

    // Builds the request object by hand, so no XML is parsed on the way in, and wellFormed has to
    // be set here. It adds no trader or session of its own, which lets a test send a wrong one,
    // leave it out, or send a control request that needs neither.
    demo::test::ReplyText askIssue(const QString& protocol, QMap<QString, QString> fields)
    {
        demo::XmlRequest req;
        req.protocol = protocol;
        req.fields = std::move(fields);
        req.wellFormed = true;
        // The path picks the servlet that answers. It is taken from the mode "1" entry, which must
        // exist because the result is dereferenced unchecked.
        req.path = exchange.data().mode(QStringLiteral("1"))->servletPath;
        return demo::test::ReplyText{exchange.protocols().answer(req).text()};
    }
    // As the signed-in trader, with the fields given.
    demo::test::ReplyText askTrader(const QString& protocol, QMap<QString, QString> fields = {})
    {
        // QMap::insert replaces a value already under the key, so a caller cannot override U or SI
        // here. Tests that need another trader or no session call askIssue.
        fields.insert(QStringLiteral("U"), QStringLiteral("demo001"));
        fields.insert(QStringLiteral("SI"), session);
        return askIssue(protocol, std::move(fields));
    }
    // A buy or sell of the first commodity; its order number.
    QString place(const char* side, double price, const char* quantity)
    {
        // The price is sent with two decimals, so a price off the tick cannot be sent this way;
        // issueOrder takes the price as text for that.
        const auto reply = askTrader(QStringLiteral("order"), {{QStringLiteral("COI"), QStringLiteral("110001")},
                                                               {QStringLiteral("BS"), QLatin1String(side)},
                                                               {QStringLiteral("OP"), QString::number(price, 'f', 2)},
                                                               {QStringLiteral("OQ"), QLatin1String(quantity)}});
        // A fatal ASSERT needs a function returning void, so a refused order is recorded as a
        // failure here and the test carries on with whatever number the reply held.
        EXPECT_EQ(reply.code(), 0) << reply.message().toStdString();
        return reply.element(QStringLiteral("ON"));
    }
    // The first commodity's best ask now: a buy there fills.
    double ask1()
    {
        // Successive quote queries can return different prices, so take the ask right before
        // placing the order meant to cross it.
        return exchange.issueTrade().levels(exchange.issueTrade().commodities().first()).first().sellPrice;
    }
    demo::test::ReplyText askSignedIn(const QString& protocol)
    {
        return askIssue(protocol, {{QStringLiteral("U"), QStringLiteral("demo001")}, {QStringLiteral("SI"), session}});
    }
    // A fatal failure here makes gtest skip the test body, so no test runs without a session. The
    // sign-in goes through the shared ask helper, not askIssue, and the issue servlet accepts the
    // session it yields.
    void SetUp() override
    {
        const auto logon = demo::test::ask(exchange, QStringLiteral("user_login"),
                                           {{QStringLiteral("U"), QStringLiteral("demo001")},
                                            {QStringLiteral("PASSWORD"), QStringLiteral("111111")}});
        ASSERT_GT(logon.code(), 0);
        // The sign-in answers with a positive code that is itself the session number, unlike the
        // trade requests below, where 0 means success.
        session = QString::number(logon.code());
    }

    demo::DemoExchange exchange;
    QString session;
};

} // namespace

// Sends five queries that need no further fields three ways: properly signed in, as another trader
// with this session, and with no session. Control requests such as "demo_next_trade_day" are
// outside this rule: they are answered without a session.
TEST_F(IssueTradeServletTest, EveryProtocolWantsTheTradersLiveSession)
{
    for (const char* protocol : {"systime_query", "commodity_query", "firm_info", "hold_query", "sysstatus_query"}) {
        // Names the protocol in a failure message, since the checks in the loop share the same
        // lines.
        SCOPED_TRACE(protocol);
        EXPECT_EQ(askSignedIn(QLatin1String(protocol)).code(), 0);
        // The session number is live but belongs to demo001, so the servlet has to match it to the
        // trader named, not merely find it.
        EXPECT_EQ(askIssue(QLatin1String(protocol), {{QStringLiteral("U"), QStringLiteral("demo002")},
                                                    {QStringLiteral("SI"), session}})
                      .code(),
                  demo::IssueTradeServlet::kSessionLost);
        EXPECT_EQ(askIssue(QLatin1String(protocol), {{QStringLiteral("U"), QStringLiteral("demo001")}}).code(),
                  demo::IssueTradeServlet::kSessionLost);
    }
}

// Pins the seeded commodities and holdings that other tests count on: 110001 comes first, is open
// to trade and has 100 units held.
TEST_F(IssueTradeServletTest, CommoditiesAreTheQuotedIssueOnesAndSuspendedOthers)
{
    const auto reply = askSignedIn(QStringLiteral("commodity_query"));
    EXPECT_EQ(reply.all(QStringLiteral("COI")), (QStringList{"110001", "110002", "110003", "120001", "120002"}));
    // Rows match the ids above by position: 110001 and 110002 answer "0", the other three "1". The
    // order test relies on 110003 being refused as suspended.
    EXPECT_EQ(reply.all(QStringLiteral("CS")), (QStringList{"0", "0", "1", "1", "1"}));
    EXPECT_EQ(reply.element(QStringLiteral("TC")), QStringLiteral("5"));
    const auto holdings = askSignedIn(QStringLiteral("hold_query"));
    // The sold-out holding keeps its row here with quantity 0, whereas "holddetail_query" leaves
    // it out.
    EXPECT_EQ(holdings.all(QStringLiteral("HQ")), (QStringList{"100", "0"}));
    const demo::IssueCommodity& held = exchange.issueTrade().commodities().first();
    // The value is the last price times the 100 units held, written with two decimals. The price
    // is read after the reply, so no quote query may come between the two.
    EXPECT_EQ(holdings.all(QStringLiteral("MV")).first(),
              QString::number(exchange.issueTrade().lastPrice(held) * 100, 'f', 2));
    EXPECT_EQ(holdings.all(QStringLiteral("HF")).first(), QStringLiteral("12000.00"));
    EXPECT_EQ(askSignedIn(QStringLiteral("sysstatus_query")).element(QStringLiteral("SS")), QStringLiteral("1"));
}

TEST_F(IssueTradeServletTest, TradeDayMovesOnlyByTheControlRequest)
{
    const QString first = exchange.issueTrade().tradeDay();
    // Read before the advance, so that the last check can show that the other servlet's day stayed
    // put.
    const QString timebargainDay = exchange.timebargainM6().tradeDay();
    EXPECT_EQ(askSignedIn(QStringLiteral("systime_query")).element(QStringLiteral("TD")), first);
    // Asked a second time on purpose: reading the day must not move it.
    EXPECT_EQ(askSignedIn(QStringLiteral("systime_query")).element(QStringLiteral("TD")), first);
    const auto advanced = askIssue(QStringLiteral("demo_next_trade_day"), {});
    EXPECT_EQ(advanced.code(), 0);
    const QString second = advanced.element(QStringLiteral("TD"));
    // Compared as dates, and only for being later, so the test does not depend on how many
    // calendar days one advance covers.
    EXPECT_GT(QDate::fromString(second, Qt::ISODate), QDate::fromString(first, Qt::ISODate));
    EXPECT_EQ(askSignedIn(QStringLiteral("systime_query")).element(QStringLiteral("TD")), second);
    EXPECT_EQ(exchange.timebargainM6().tradeDay(), timebargainDay) << "the time-bargain servlet keeps its own day";
}

namespace {

// Gives the fields of an order without sending it, for tests that expect refusals. Price and
// quantity are text, so values such as "120.005" or "x" reach the servlet unchanged, where place
// would round the price and fail the test on a refusal.
QMap<QString, QString> issueOrder(const QString& session, const char* commodity, const char* side, const QString& price,
                                  const char* quantity)
{
    return {{QStringLiteral("U"), QStringLiteral("demo001")}, {QStringLiteral("SI"), session},
            {QStringLiteral("COI"), QLatin1String(commodity)}, {QStringLiteral("BS"), QLatin1String(side)},
            {QStringLiteral("OP"), price},  {QStringLiteral("OQ"), QLatin1String(quantity)}};
}

} // namespace

// Asks for the same quote six times and collects the level counts and last prices in sets, where
// repeats fold together.
TEST_F(IssueTradeServletTest, QuotesMoveAndCarryThreeToFiveLevels)
{
    QSet<int> counts;
    QSet<QString> lasts;
    for (int i = 0; i < 6; ++i) {
        const auto quote = askIssue(QStringLiteral("commodity_data_query"),
                                    {{QStringLiteral("U"), QStringLiteral("demo001")}, {QStringLiteral("SI"), session},
                                     {QStringLiteral("COI"), QStringLiteral("110001")}});
        ASSERT_EQ(quote.code(), 0);
        const QStringList sells = quote.all(QStringLiteral("SP"));
        const QStringList buys = quote.all(QStringLiteral("BP"));
        // Sell and buy levels come in pairs, so the size of one list stands for both in the count
        // below.
        ASSERT_EQ(sells.size(), buys.size());
        counts.insert(int(sells.size()));
        lasts.insert(quote.element(QStringLiteral("LAST")));
        // Row 0 is the best level on both sides; the best buy must stay strictly under the best
        // sell.
        EXPECT_LT(buys.first().toDouble(), sells.first().toDouble()) << "the book does not cross itself";
    }
    // Equality of the sets proves two things: no count outside 3 to 5 appeared, and all three
    // counts turned up within the six quotes. Fewer rounds could miss one.
    EXPECT_EQ(counts, (QSet<int>{3, 4, 5}));
    EXPECT_GT(lasts.size(), 1) << "the price moves";
}

// The day's high and low are the prices the commodity has been at today, its fills
// included, and never yesterday's clearing price unless it traded there.
TEST_F(IssueTradeServletTest, HighAndLowAreTheDaysRange)
{
    const demo::IssueCommodity& c = exchange.issueTrade().commodities().first();
    double high = 0, low = 0;
    // The first quote sets both ends. Starting from the zeros instead would leave the low at 0 for
    // the whole loop.
    bool first = true;
    for (int i = 0; i < 12; ++i) {
        const auto quote = askTrader(QStringLiteral("commodity_data_query"), {{QStringLiteral("COI"), c.id}});
        ASSERT_EQ(quote.code(), 0);
        const double last = quote.element(QStringLiteral("LAST")).toDouble();
        high = first ? last : std::max(high, last);
        low = first ? last : std::min(low, last);
        first = false;
        // The range is rebuilt here from the LAST values alone. With lasts of 128.60, 128.40 and
        // 128.70, say, the replies must show high/low 128.60/128.60, then 128.60/128.40, then
        // 128.70/128.40. A reply must therefore already count its own last price, and no price may
        // go by between queries without being reported.
        EXPECT_EQ(quote.element(QStringLiteral("HIGH")), QString::number(high, 'f', 2)) << i;
        EXPECT_EQ(quote.element(QStringLiteral("LOW")), QString::number(low, 'f', 2)) << i;
    }
    // With a price standing still the checks above would pass without testing a range at all.
    EXPECT_NE(high, low) << "the price moved";
    // A buy at the ask fills above the last price: the day's range takes the fill in.
    const double ask = ask1();
    place("1", ask, "1");
    // A single deal shows that the order filled and did not rest; without a fill the check on the
    // high would mean nothing.
    ASSERT_EQ(exchange.issueTrade().account(QStringLiteral("demo001")).deals.size(), 1);
    const auto afterFill = askTrader(QStringLiteral("commodity_data_query"), {{QStringLiteral("COI"), c.id}});
    // At least the ask, not equal to it, because the quote query may itself bring a still higher
    // price.
    EXPECT_GE(afterFill.element(QStringLiteral("HIGH")).toDouble(), ask);
    exchange.issueTrade().advanceTradeDay();
    const auto nextDay = askTrader(QStringLiteral("commodity_data_query"), {{QStringLiteral("COI"), c.id}});
    // This is the first quote of the new day, so its last price is the whole range. A second query
    // before these checks could widen it.
    EXPECT_EQ(nextDay.element(QStringLiteral("HIGH")), nextDay.element(QStringLiteral("LAST"))) << "a new day starts afresh";
    EXPECT_EQ(nextDay.element(QStringLiteral("LOW")), nextDay.element(QStringLiteral("LAST")));
}

// What subscriptions and custody purchases freeze beside the trade account is frozen for
// subscriptions in "firm_info" and out of the available funds and the buyable quantity.
TEST_F(IssueTradeServletTest, SubscriptionFreezesLeaveTheAvailableFunds)
{
    // Both figures come from one reply, so they describe the same moment: VF the available funds,
    // PFF what is frozen for subscriptions.
    const auto funds = [&] {
        const auto info = askTrader(QStringLiteral("firm_info"));
        return std::make_pair(info.element(QStringLiteral("VF")).toDouble(), info.element(QStringLiteral("PFF")).toDouble());
    };
    const auto [available, subscribed] = funds();
    const demo::IssueAccount account = exchange.issueTrade().account(QStringLiteral("demo001"));
    // Without a freeze to begin with, the subtraction checked below would hold even if the servlet
    // ignored subscriptions.
    EXPECT_GT(subscribed, 0) << "a new trader's pending applications";
    EXPECT_NEAR(subscribed, exchange.issueSubscribe().frozenFunds(QStringLiteral("demo001")), 0.005);
    // Two freezes come off the funds: the account's own, for resting orders, and the subscription
    // one, which is kept outside the account. The tolerance of half a cent allows for amounts sent
    // with two decimals.
    EXPECT_NEAR(available, account.funds - account.frozen - subscribed, 0.005);

    // Built by hand because askIssue sends to the trade servlet's path, while applications go to
    // the subscription servlet at a path derived from it.
    demo::XmlRequest apply;
    apply.protocol = QStringLiteral("issue_apply");
    apply.fields = {{QStringLiteral("U"), QStringLiteral("demo001")}, {QStringLiteral("SI"), session},
                    {QStringLiteral("IPI"), QStringLiteral("IP2026A")}, {QStringLiteral("AQ"), QStringLiteral("1000")}};
    apply.wellFormed = true;
    apply.path = demo::IssueSubscribeServlet::pathBeside(exchange.data().mode(QStringLiteral("1"))->servletPath);
    ASSERT_EQ(demo::test::ReplyText{exchange.protocols().answer(apply).text()}.code(), 0);
    const auto [availableAfter, subscribedAfter] = funds();
    // 1000 at 25.00 and its fee of 0.3 per cent.
    EXPECT_NEAR(subscribedAfter - subscribed, 25075.00, 0.005);
    // What was newly frozen must leave the available funds in the same amount, so it is neither
    // missed nor taken twice.
    EXPECT_NEAR(available - availableAfter, 25075.00, 0.005);
    const auto buyable = askTrader(QStringLiteral("query_buyorsell_quantity"),
                                   {{QStringLiteral("COI"), QStringLiteral("110001")}, {QStringLiteral("BS"), QStringLiteral("1")},
                                    {QStringLiteral("P"), QStringLiteral("100.00")}});
    // The cast drops the fraction, since only whole units can be bought: 12345.67 available at
    // 100.00 gives 123.
    EXPECT_EQ(buyable.element(QStringLiteral("Q")).toLongLong(), qint64(availableAfter / 100.0));
}

// Runs a table of orders against one account, each refused row built to break a single rule. The
// limits are ten per cent either side of the clearing price: 128.50 less or plus 12.85. Accepted
// rows stay in the account, but they tie up at most 120.00 + 141.35, which does not alter the
// outcome of later rows.
TEST_F(IssueTradeServletTest, OrdersAreCheckedAsAServerChecksThem)
{
    // The first commodity's previous clearing price is 128.50: limits 115.65 and 141.35.
    const struct {
        const char* name;
        const char* commodity;
        const char* side;
        // Kept as text so that the third decimal of "120.005" is not rounded away before the
        // servlet checks the tick.
        QString price;
        const char* quantity;
        bool accepted;
    } cases[] = {
        {"within the limits", "110001", "1", QStringLiteral("120.00"), "1", true},
        {"at the upper limit", "110001", "1", QStringLiteral("141.35"), "1", true},
        {"above the upper limit", "110001", "1", QStringLiteral("141.36"), "1", false},
        {"below the lower limit", "110001", "2", QStringLiteral("115.64"), "1", false},
        {"off the tick", "110001", "1", QStringLiteral("120.005"), "1", false},
        {"quantity 0", "110001", "1", QStringLiteral("120.00"), "0", false},
        {"quantity not a number", "110001", "1", QStringLiteral("120.00"), "x", false},
        {"more than the funds buy", "110001", "1", QStringLiteral("120.00"), "5000", false},
        {"more than is held", "110001", "2", QStringLiteral("140.00"), "1000", false},
        {"a suspended commodity", "110003", "1", QStringLiteral("88.00"), "1", false},
        {"an unknown commodity", "999999", "1", QStringLiteral("1.00"), "1", false},
    };
    // Row reasons by number: 141.35 passes and 141.36 fails, so the upper limit itself is allowed;
    // 5000 at 120.00 would cost 600000; 1000 to sell is more than the 100 held, at a price inside
    // the limits.
    for (const auto& k : cases) {
        const auto reply = askIssue(QStringLiteral("order"), issueOrder(session, k.commodity, k.side, k.price, k.quantity));
        // Any code other than 0 counts as a refusal here; the name of the row tells which one went
        // wrong.
        EXPECT_EQ(reply.code() == 0, k.accepted) << k.name << " " << reply.code();
        if (k.accepted) { EXPECT_FALSE(reply.element(QStringLiteral("ON")).isEmpty()) << k.name; }
    }
}

// Follows one holding through a filled buy, a resting sell and a filled sell: 100 + 10 = 110, then
// 30 of them frozen, then 110 - 50 = 60.
TEST_F(IssueTradeServletTest, ACrossingBuyFillsAndASellTakesFromTheHolding)
{
    const demo::IssueCommodity& c = exchange.issueTrade().commodities().first();
    const double ask = exchange.issueTrade().levels(c).first().sellPrice;
    const double funds = exchange.issueTrade().account(QStringLiteral("demo001")).funds;
    ASSERT_EQ(askIssue(QStringLiteral("order"), issueOrder(session, "110001", "1", QString::number(ask, 'f', 2), "10")).code(), 0);
    // This is a copy of the account as it stands now. Later orders do not show in it, so it is
    // fetched again after the last sell.
    auto account = exchange.issueTrade().account(QStringLiteral("demo001"));
    EXPECT_EQ(account.holdings.value(QStringLiteral("110001")).quantity, 110);
    // The cost is price times quantity with no fee on top.
    EXPECT_NEAR(account.funds, funds - ask * 10, 1e-6);
    EXPECT_NEAR(account.frozen, 0, 1e-6) << "a filled buy freezes nothing";
    ASSERT_EQ(account.deals.size(), 1);
    // The fill moved the order's stamp with the deal's, so an order query after the placement sees it filled.
    EXPECT_EQ(account.orders.first().stamp, account.deals.first().stamp);

    // A sell far above the book rests and holds its quantity; the sellable quantity says so.
    ASSERT_EQ(askIssue(QStringLiteral("order"), issueOrder(session, "110001", "2", QStringLiteral("141.35"), "30")).code(), 0);
    const auto sellable = askIssue(QStringLiteral("query_buyorsell_quantity"),
                                   {{QStringLiteral("U"), QStringLiteral("demo001")}, {QStringLiteral("SI"), session},
                                    {QStringLiteral("COI"), QStringLiteral("110001")}, {QStringLiteral("BS"), QStringLiteral("2")}});
    // 110 held less the 30 tied up by the resting sell. The holding itself stays at 110 until a
    // sell fills, as the next query shows.
    EXPECT_EQ(sellable.element(QStringLiteral("Q")), QStringLiteral("80"));
    const auto holdings = askSignedIn(QStringLiteral("hold_query"));
    EXPECT_EQ(holdings.all(QStringLiteral("HQ")).first(), QStringLiteral("110"));
    EXPECT_EQ(holdings.all(QStringLiteral("OFQ")).first(), QStringLiteral("30"));

    // A sell at the bid fills at once and takes from the holding.
    const double bid = exchange.issueTrade().levels(c).first().buyPrice;
    // 50 is within the 80 still sellable, so the resting sell does not get in the way.
    ASSERT_EQ(askIssue(QStringLiteral("order"), issueOrder(session, "110001", "2", QString::number(bid, 'f', 2), "50")).code(), 0);
    account = exchange.issueTrade().account(QStringLiteral("demo001"));
    EXPECT_EQ(account.holdings.value(QStringLiteral("110001")).quantity, 60);
    const auto buyable = askIssue(QStringLiteral("query_buyorsell_quantity"),
                                  {{QStringLiteral("U"), QStringLiteral("demo001")}, {QStringLiteral("SI"), session},
                                   {QStringLiteral("COI"), QStringLiteral("110001")}, {QStringLiteral("BS"), QStringLiteral("1")},
                                   {QStringLiteral("P"), QStringLiteral("100.00")}});
    const double subscribed = exchange.issueSubscribe().frozenFunds(QStringLiteral("demo001"));
    // The expected quantity uses the account fetched after the last fill, less both freezes, cut
    // down to whole units at 100.00. An order placed between that fetch and this query would make
    // the two disagree.
    EXPECT_EQ(buyable.element(QStringLiteral("Q")).toLongLong(),
              qint64((account.funds - account.frozen - subscribed) / 100.0));
}

TEST_F(IssueTradeServletTest, OrdersAfterTheStampAndAWithdrawalThatReleasesTheFunds)
{
    // Taken before the order, as the figure the available funds must return to after the
    // withdrawal.
    const auto before = askTrader(QStringLiteral("firm_info"));
    const QString number = place("1", 116.00, "10");   // far below the book: it rests
    // Stamp 0 asks for all of the day's orders; a later stamp asks for those changed since.
    auto orders = askTrader(QStringLiteral("my_order_query"), {{QStringLiteral("UT"), QStringLiteral("0")}});
    ASSERT_EQ(orders.all(QStringLiteral("ON")), QStringList{number});
    // State "1" with a balance of 10 is an order resting with nothing filled; after the withdrawal
    // it reads "4" with balance 0.
    EXPECT_EQ(orders.all(QStringLiteral("OS")), QStringList{"1"});
    EXPECT_EQ(orders.all(QStringLiteral("BAL")), QStringList{"10"});
    const QString stamp = orders.element(QStringLiteral("UT"));
    // 10 units at 116.00 are frozen while the order rests.
    EXPECT_EQ(askTrader(QStringLiteral("firm_info")).element(QStringLiteral("OFF")), QStringLiteral("1160.00"));
    // The comparison is strict: an order whose stamp equals the one sent is not returned, so a
    // poller handing back the last stamp does not get the same rows again.
    EXPECT_TRUE(askTrader(QStringLiteral("my_order_query"), {{QStringLiteral("UT"), stamp}}).all(QStringLiteral("ON")).isEmpty())
        << "nothing changed since";

    ASSERT_EQ(askTrader(QStringLiteral("order_wd"), {{QStringLiteral("ON"), number}}).code(), 0);
    orders = askTrader(QStringLiteral("my_order_query"), {{QStringLiteral("UT"), stamp}});
    ASSERT_EQ(orders.all(QStringLiteral("ON")), QStringList{number}) << "the withdrawal moved its stamp";
    EXPECT_EQ(orders.all(QStringLiteral("OS")), QStringList{"4"});
    EXPECT_EQ(orders.all(QStringLiteral("BAL")), QStringList{"0"});
    EXPECT_FALSE(orders.all(QStringLiteral("WDT")).first().isEmpty());
    const auto after = askTrader(QStringLiteral("firm_info"));
    EXPECT_EQ(after.element(QStringLiteral("OFF")), QStringLiteral("0.00"));
    // Compared as text with the figure from before the order, so the release has to be exact to
    // the cent.
    EXPECT_EQ(after.element(QStringLiteral("VF")), before.element(QStringLiteral("VF")));

    // Again, an order that filled, one unknown: refused, the EON naming the message table's
    // general failure ("-1", in tools/message-table/retcode_common.json).
    const QString filled = place("1", ask1(), "1");
    // Three reasons for refusal: already withdrawn, already filled and not known. All must give a
    // negative code and the same key.
    for (const QString& n : {number, filled, QStringLiteral("999")}) {
        const auto refused = askTrader(QStringLiteral("order_wd"), {{QStringLiteral("ON"), n}});
        EXPECT_LT(refused.code(), 0) << n.toStdString();
        const QString eon = refused.element(QStringLiteral("EON"));
        // Takes the part before the first comma, then what follows its last colon. From
        // "text:-1,999" that leaves "text:-1" and then "-1".
        const QString key = eon.section(QLatin1Char(','), 0, 0).section(QLatin1Char(':'), -1);
        EXPECT_EQ(key, QStringLiteral("-1")) << eon.toStdString();
        // The order number follows the key after a comma, as the value that goes with the message.
        EXPECT_TRUE(eon.endsWith(QLatin1Char(',') + n)) << eon.toStdString();
    }
}

TEST_F(IssueTradeServletTest, DealsPageForwardFromNoneAndBackFromTheOldest)
{
    QStringList made;
    // The ask is read anew for each buy, so all three fill and make one deal apiece.
    for (int i = 0; i < 3; ++i) place("1", ask1(), "1");
    for (const auto& d : exchange.issueTrade().account(QStringLiteral("demo001")).deals) made.append(QString::number(d.number));
    ASSERT_EQ(made.size(), 3);

    // An empty LTI starts from the day's first deal. The sign of RECCNT gives the direction and
    // its size the most rows; rows come newest first either way.
    auto page = askTrader(QStringLiteral("trade_query"), {{QStringLiteral("LTI"), QString()}, {QStringLiteral("RECCNT"), QStringLiteral("2")}});
    EXPECT_EQ(page.all(QStringLiteral("TN")), (QStringList{made.at(1), made.at(0)})) << "the day's first, newest first";
    // REW is "1" for this page, which leaves the third deal out, and "0" for the backward page
    // below, which reaches the first deal.
    EXPECT_EQ(page.element(QStringLiteral("REW")), QStringLiteral("1"));
    // The deal named by LTI is not repeated. One deal is left after the second, so a request for
    // 20 gives a page of one.
    page = askTrader(QStringLiteral("trade_query"), {{QStringLiteral("LTI"), made.at(1)}, {QStringLiteral("RECCNT"), QStringLiteral("20")}});
    EXPECT_EQ(page.all(QStringLiteral("TN")), QStringList{made.at(2)});
    // Back from the third deal, again without it: the second, then the first.
    page = askTrader(QStringLiteral("trade_query"), {{QStringLiteral("LTI"), made.at(2)}, {QStringLiteral("RECCNT"), QStringLiteral("-20")}});
    EXPECT_EQ(page.all(QStringLiteral("TN")), (QStringList{made.at(1), made.at(0)}));
    EXPECT_EQ(page.element(QStringLiteral("REW")), QStringLiteral("0"));
    page = askTrader(QStringLiteral("trade_query"), {{QStringLiteral("LTI"), made.at(0)}, {QStringLiteral("RECCNT"), QStringLiteral("-20")}});
    EXPECT_TRUE(page.all(QStringLiteral("TN")).isEmpty()) << "nothing older";
    EXPECT_EQ(page.all(QStringLiteral("TY")), QStringList{});
}

TEST_F(IssueTradeServletTest, HoldingDetailsNarrowToACommodityAndSumsFollowTheDeals)
{
    // An empty COMMODITY_ID does not narrow the query.
    EXPECT_EQ(askTrader(QStringLiteral("holddetail_query"), {{QStringLiteral("COMMODITY_ID"), QString()}}).all(QStringLiteral("COI")),
              QStringList{"110001"}) << "the sold-out one is left out";
    EXPECT_TRUE(askTrader(QStringLiteral("holddetail_query"), {{QStringLiteral("COMMODITY_ID"), QStringLiteral("110002")}})
                    .all(QStringLiteral("COI"))
                    .isEmpty());
    EXPECT_TRUE(askTrader(QStringLiteral("trade_sum_query")).all(QStringLiteral("COI")).isEmpty()) << "no deal yet";
    place("1", ask1(), "4");
    const auto sums = askTrader(QStringLiteral("trade_sum_query"));
    EXPECT_EQ(sums.all(QStringLiteral("COI")), QStringList{"110001"});
    // Sums count the day's deals, so the 100 units held beforehand are not in the bought quantity
    // of 4.
    EXPECT_EQ(sums.all(QStringLiteral("BQ")), QStringList{"4"});
    EXPECT_EQ(sums.all(QStringLiteral("SQ")), QStringList{"0"});
    // One row per holding: what was held before the day's deals, then the lot the buy opened.
    const auto lots = askTrader(QStringLiteral("holddetail_query"), {{QStringLiteral("COMMODITY_ID"), QStringLiteral("110001")}});
    // OQ is the quantity a lot was opened with and HQ what is left of it. They agree until a sell
    // takes from the lot.
    EXPECT_EQ(lots.all(QStringLiteral("OQ")), (QStringList{"100", "4"}));
    EXPECT_EQ(lots.all(QStringLiteral("HQ")), (QStringList{"100", "4"}));
    ASSERT_EQ(lots.all(QStringLiteral("HN")).size(), 2);
    EXPECT_EQ(lots.all(QStringLiteral("HN")).first(), "900");
    EXPECT_NE(askTrader(QStringLiteral("firm_info")).element(QStringLiteral("TPMB")), QStringLiteral("0.00"));

    // A sell takes from the oldest lot first; the newer lot stays whole.
    const demo::IssueCommodity& c = exchange.issueTrade().commodities().first();
    place("2", exchange.issueTrade().levels(c).first().buyPrice, "3");
    // Stops the test if the sell rested, since the lots would then be unchanged: 100 + 4 - 3 =
    // 101.
    ASSERT_EQ(exchange.issueTrade().account(QStringLiteral("demo001")).holdings.value(QStringLiteral("110001")).quantity, 101)
        << "a sell at the bid fills";
    const auto after = askTrader(QStringLiteral("holddetail_query"), {{QStringLiteral("COMMODITY_ID"), QStringLiteral("110001")}});
    // The 3 units come off the lot of 100, leaving 97, while the opening quantities below keep
    // their values.
    EXPECT_EQ(after.all(QStringLiteral("HQ")), (QStringList{"97", "4"}));
    EXPECT_EQ(after.all(QStringLiteral("OQ")), (QStringList{"100", "4"}));
}

// The control request renames a commodity for "commodity_query" alone, as a server whose
// commodity changed name during the day answers.
TEST_F(IssueTradeServletTest, ACommodityRenamedByTheControlRequestAnswersItsNewName)
{
    // Narrows the query to one commodity, so the list holds that commodity's name alone.
    const auto nameOf = [this](const char* id) {
        return askTrader(QStringLiteral("commodity_query"), {{QStringLiteral("COI"), QLatin1String(id)}}).all(QStringLiteral("CON"));
    };
    const QStringList before = nameOf("110001");
    ASSERT_EQ(before.size(), 1);
    const auto renamed = askIssue(QStringLiteral("demo_rename_commodity"),
                                  {{QStringLiteral("COI"), QStringLiteral("110001")}, {QStringLiteral("CON"), QStringLiteral("新名称")}});
    ASSERT_EQ(renamed.code(), 0) << renamed.message().toStdString();
    EXPECT_EQ(nameOf("110001"), QStringList{QStringLiteral("新名称")});
    EXPECT_NE(nameOf("110002"), QStringList{QStringLiteral("新名称")});
    // An unknown commodity and an empty name are both refused. The check after the loop shows that
    // the refusals left the earlier new name in place.
    for (const auto& bad : {QMap<QString, QString>{{QStringLiteral("COI"), QStringLiteral("999999")}, {QStringLiteral("CON"), QStringLiteral("x")}},
                            QMap<QString, QString>{{QStringLiteral("COI"), QStringLiteral("110001")}, {QStringLiteral("CON"), QString()}}})
        EXPECT_LT(askIssue(QStringLiteral("demo_rename_commodity"), bad).code(), 0);
    EXPECT_EQ(nameOf("110001"), QStringList{QStringLiteral("新名称")});
}

// A seeded day of deals (the control request): enough deals for the deal query to page,
// with funds and holding moved as live fills move them, refused when the request is off.
TEST_F(IssueTradeServletTest, SeededDealsPageThroughTheDealQuery)
{
    // Wraps the deal query: the deal number to continue from, and a count whose sign sets the
    // direction.
    const auto dealPage = [this](const QString& after, const char* count) {
        return askTrader(QStringLiteral("trade_query"),
                         {{QStringLiteral("LTI"), after}, {QStringLiteral("RECCNT"), QLatin1String(count)}});
    };
    // The account already has a holding and funds, so the checks at the end compare differences,
    // not fixed amounts.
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
    // Rows are newest first, so the next page continues from the first row, not the last. Counting
    // the deals 1 to 45, the pages run 20 to 1, 40 to 21 and 45 to 41.
    const auto second = dealPage(firstNumbers.first(), "20");
    ASSERT_EQ(second.all(QStringLiteral("TN")).size(), 20);
    // The oldest deal of the second page is newer than the newest of the first, so the pages do
    // not overlap. The numbers are compared as integers, because as text "9" would sort after
    // "10".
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
    // Seeded deals are made at the previous clearing price, not at the moving ask, which is what
    // lets buys and sells cancel out exactly.
    const double price = exchange.issueTrade().commodities().first().prevClear;
    EXPECT_EQ(after.holdings.value(id).quantity, before.holdings.value(id).quantity + 1);
    EXPECT_EQ(after.holdings.value(id).frozen, before.holdings.value(id).frozen);
    // 23 payments less 22 receipts leave one price paid. The tolerance covers rounding in the
    // repeated additions.
    EXPECT_NEAR(after.funds, before.funds - price, 1e-6);
    EXPECT_NEAR(after.frozen, before.frozen, 1e-6);
}

// Sends seed requests with one field wrong at a time and checks that a refusal books nothing, then
// seeds the largest count allowed.
TEST_F(IssueTradeServletTest, RefusesAnUnnamedTraderAndCountsOutOfRange)
{
    struct Case {
        const char* what;
        QString trader, count;
    };
    // The last row is one above the maximum, and the call after the loop uses the maximum itself,
    // so the two fix the limit from both sides.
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
        // An empty deal list proves something only while no case has seeded any, so a row that is
        // expected to succeed does not belong in this table.
        EXPECT_TRUE(exchange.issueTrade().account(QStringLiteral("demo001")).deals.isEmpty()) << c.what;
    }
    // Calls the servlet directly, without a request, and gets back the number of deals made. It
    // has to follow the loop because it fills the deal list the loop expects to find empty.
    EXPECT_EQ(exchange.issueTrade().seedDeals(QStringLiteral("demo001"), demo::IssueTradeServlet::kMaxSeededDeals),
              demo::IssueTradeServlet::kMaxSeededDeals)
        << "the most is allowed";
}
