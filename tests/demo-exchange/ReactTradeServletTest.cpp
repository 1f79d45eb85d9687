// The demo exchange's react servlet (trade mode "11"): the quote book with react's
// elements, its system status and spot listings, and type 1 with open hands.
#include <httplib.h>

#include <QDataStream>
#include <QIODevice>

#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "ReactTradeServlet.h"
#include "ReplyText.h"
#include "TraderSessions.h"

namespace {

// Drives the react trade servlet at three depths: through the exchange's protocol registry, over
// its HTTP trade port, and on books built by hand whose quote or clock the test moves. A logon
// comes first in each test, because its return code is the session number that later requests
// carry as SI. Replies are read back as text by element name, so rows are compared by their
// position in lists. Time and price move only when a test changes them in the hand-built setups,
// which is what lets exact listings, fills and states be expected.
const QString kReactPath = QStringLiteral("/react-frontend-trade/mobileHttpServlet");

class ReactTradeServletTest : public ::testing::Test {
protected:
    // The ports are left to the system, so the trade port has to be read from the exchange after
    // start, as the type 1 test does.
    ReactTradeServletTest() : exchange(demo::test::freePorts()) {}
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(exchange.start(&error)) << error.toStdString();
        // The null path given here replaces the default, so the logon does not go to the react
        // path while the requests after it do.
        const demo::test::ReplyText logon{ask(QStringLiteral("user_login"), {{"U", "demo001"}, {"PASSWORD", "111111"}}, QString())};
        ASSERT_GT(logon.code(), 0);
        // A logon answers with the session number itself, so a value above zero means success
        // here, whereas the queries and orders below answer 0 for success.
        session = logon.code();
    }
    // Goes straight to the registry without HTTP. wellFormed has to be set by hand because no XML
    // is parsed on this way in.
    QString ask(const QString& protocol, QMap<QString, QString> fields, const QString& path = kReactPath)
    {
        demo::XmlRequest req;
        req.protocol = protocol;
        req.fields = std::move(fields);
        req.wellFormed = true;
        req.path = path;
        return exchange.protocols().answer(req).text();
    }
    // The trader and session are inserted last, so they replace fields of the same name that a
    // caller passed. The element naming the trader can be changed because some queries read it
    // under USERID instead of U.
    demo::test::ReplyText signedIn(const QString& protocol, QMap<QString, QString> fields = {},
                                   const QString& traderElement = QStringLiteral("U"))
    {
        fields.insert(traderElement, QStringLiteral("demo001"));
        fields.insert(QStringLiteral("SI"), QString::number(session));
        return demo::test::ReplyText{ask(protocol, std::move(fields))};
    }

    demo::DemoExchange exchange;
    qint64 session = 0;
};

} // namespace

// Commodities of react's quotation market with react's elements; part trades allowed on
// the first alone.
TEST_F(ReactTradeServletTest, CommoditiesWithPartTrade)
{
    // An empty COI asks for every commodity; the next lines rely on all three coming back in code
    // order.
    const auto all = signedIn(QStringLiteral("commodity_query"), {{QStringLiteral("COI"), QString()}});
    EXPECT_EQ(all.code(), 0);
    EXPECT_EQ(all.all(QStringLiteral("COI")), (QStringList{QStringLiteral("310001"), QStringLiteral("310002"), QStringLiteral("310003")}));
    // The lists are matched by position: the leading "1" belongs to 310001, the two zeros to
    // 310002 and 310003. This works only while each row carries the element.
    EXPECT_EQ(all.all(QStringLiteral("AMPT")), (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(all.all(QStringLiteral("ALPT")), (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(all.all(QStringLiteral("BSG")).size(), 3);
    // Holdings name their trader USERID; a request with U alone names nobody.
    EXPECT_EQ(signedIn(QStringLiteral("hold_query"), {}, QStringLiteral("USERID")).code(), -202);
    EXPECT_EQ(signedIn(QStringLiteral("firm_info")).code(), 0);
}

// The system status answers "1" until the control request sets another.
TEST_F(ReactTradeServletTest, SystemStatusSetByControl)
{
    EXPECT_EQ(signedIn(QStringLiteral("sysstatus_query")).element(QStringLiteral("SS")), QStringLiteral("1"));
    // "10" would show up an answer cut to one character, and going back to "1" proves that the
    // starting value can also be set, not just left in place.
    for (const char* status : {"3", "10", "1"}) {
        // The control request carries neither trader nor session. Its own reply is not looked at;
        // the query that follows is the check.
        ask(QStringLiteral("demo_system_status"), {{QStringLiteral("SS"), QLatin1String(status)}});
        EXPECT_EQ(signedIn(QStringLiteral("sysstatus_query")).element(QStringLiteral("SS")), QLatin1String(status));
    }
    // The session number is a live one but was given to demo001, so naming demo002 with it must
    // count as a lost session.
    const demo::test::ReplyText lost{ask(QStringLiteral("sysstatus_query"), {{"U", "demo002"}, {"SI", QString::number(session)}})};
    EXPECT_EQ(lost.code(), demo::QuoteTradeServlet::kSessionLost);
}

// Listings appear and go with the third of the minute.
TEST(ReactTradeServletListings, AppearAndGo)
{
    demo::DemoData data = demo::DemoData::standard();
    demo::TraderSessions sessions(data);
    demo::XmlRequest login;
    login.protocol = QStringLiteral("user_login");
    login.fields = {{QStringLiteral("U"), QStringLiteral("demo001")}, {QStringLiteral("PASSWORD"), QStringLiteral("111111")}};
    login.wellFormed = true;
    // The logon is made on the same sessions object that the book and the servlet are built on
    // below, which is why its number is good for both.
    const QString session = QString::number(demo::test::ReplyText{sessions.userLogin(login).text()}.code());
    const QList<demo::QuoteCommodity> market = [] {
        QList<demo::QuoteCommodity> list;
        for (const char* code : {"310001", "310002", "310003"}) {
            demo::QuoteCommodity c;
            c.code = QLatin1String(code);
            c.price = 100;
            list.append(c);
        }
        return list;
    }();
    // Second 5 lies in the first third of the minute (0 to 19). Steps of 20 seconds then reach
    // seconds 25 and 45, one in each of the other thirds.
    QDateTime now(QDate(2026, 12, 14), QTime(10, 0, 5));
    demo::QuoteTradeServlet book(sessions, [market] { return market; }, QDate(2026, 12, 14));
    // The clock is captured by reference, so changing now later moves the servlet's time without
    // building it again. The market is captured by copy and stays fixed.
    demo::ReactTradeServlet react(book, sessions, [market] { return market; }, [&now] { return now; });
    demo::XmlRequest req;
    req.protocol = QStringLiteral("spot_pendingorder_query");
    req.fields = {{QStringLiteral("U"), QStringLiteral("demo001")}, {QStringLiteral("SI"), session}};
    // Asks afresh on each call, so the same request gives the listings of whatever time now holds
    // at that moment.
    const auto listed = [&] { return demo::test::ReplyText{react.spotListings(req).text()}.all(QStringLiteral("COI")); };
    // Each third leaves out one of the three commodities: 310001 at second 5, 310003 at second 25
    // and 310002 at second 45.
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("310002"), QStringLiteral("310003")}));
    now = now.addSecs(20);
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("310001"), QStringLiteral("310002")}));
    now = now.addSecs(20);
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("310001"), QStringLiteral("310003")}));
}

// Type 1 over the trade port: each item ends with the open hands of each side.
TEST_F(ReactTradeServletTest, QuotationsCarryOpenHands)
{
    QByteArray body;
    // QDataStream writes big-endian by default, and the C++ type of each value sets its width. For
    // demo001 the body is 2 + 2 + 7 + 8 + 2 = 21 bytes.
    QDataStream out(&body, QIODevice::WriteOnly);
    const QByteArray trader = QByteArrayLiteral("demo001");
    out << qint16(1) << static_cast<quint16>(trader.size());
    // Written raw because streaming a QByteArray would put a 32-bit length in front, while this
    // frame has already written a 16-bit one.
    out.writeRawData(trader.constData(), static_cast<int>(trader.size()));
    out << session << quint16(0);
    httplib::Client client("127.0.0.1", exchange.tradePort());
    // The length is passed explicitly because the body is binary: its first byte is the zero high
    // byte of qint16(1), where a C string would end.
    const auto res = client.Post(kReactPath.toStdString(), body.constData(), static_cast<size_t>(body.size()),
                                 "application/octet-stream");
    // Without a response there is nothing to dereference, so the test has to stop here before the
    // body is read.
    ASSERT_TRUE(res);
    QDataStream in(QByteArray(res->body.data(), static_cast<qsizetype>(res->body.size())));
    qint16 type = 0;
    qint64 code = 0;
    quint16 n = 0;
    in >> type >> code >> n;
    // Skips the n bytes of text after the return code. The stream must be moved past them even
    // though they are not checked, or the item count would be read from the wrong place.
    in.skipRawData(n);
    ASSERT_EQ(type, 1);
    ASSERT_EQ(code, 0);
    quint8 count = 0;
    in >> count;
    ASSERT_EQ(count, 3);
    for (int i = 0; i < count; ++i) {
        in >> n;
        QByteArray id(n, Qt::Uninitialized);
        in.readRawData(id.data(), n);
        // The five doubles take 8 bytes each at the stream's default precision. All of them must
        // be read to reach the text and hands behind them, though only the third is checked.
        double prices[5];
        for (double& p : prices) in >> p;
        in >> n;
        in.skipRawData(n);
        // Neither the starting -1 nor the 0 that QDataStream stores on a failed read passes the
        // checks for a value above zero.
        qint64 buyHands = -1, sellHands = -1;
        in >> buyHands >> sellHands;
        EXPECT_GT(prices[2], 0) << id.constData();
        EXPECT_GT(buyHands, 0) << id.constData();
        EXPECT_GT(sellHands, 0) << id.constData();
    }
    // Shows that the layout fits exactly: a missing field would leave the status other than Ok,
    // and an extra one would leave bytes over.
    EXPECT_TRUE(in.status() == QDataStream::Ok && in.atEnd());
}

namespace {

// React's book on a quote the test moves (commodity 310001, price step 1: buy a step
// above the price, sell a step below).
class ReactOrderBookTest : public ::testing::Test {
protected:
    // The book and servlet under test are the fixture's own, but they share the exchange's
    // sessions, so a logon through the exchange is valid for them. Their market functions capture
    // this and read the member on each call, so setPrice takes effect at once.
    ReactOrderBookTest()
        : exchange(demo::test::freePorts()),
          book(exchange.sessions(), [this] { return market; }, QDate(2026, 12, 14)),
          react(book, exchange.sessions(), [this] { return market; })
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
    // Replaces the whole market by one commodity. High and low move with the price, so no earlier
    // price stays behind in the range.
    void setPrice(double price)
    {
        demo::QuoteCommodity c;
        c.market = QLatin1String(demo::ReactTradeServlet::marketID());
        c.code = QStringLiteral("310001");
        c.price = c.high = c.low = price;
        market = {c};
    }
    // Leaves the path unset, because these requests are handed directly to the book or servlet and
    // pass no registry.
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
    demo::test::ReplyText openAtMarket(const QString& partTrade, const QString& quantity)
    {
        // Buys to open at 101, the price at which a quote of 100 with step 1 can be bought.
        QMap<QString, QString> fields{{"COI", "310001"}, {"BS", "1"}, {"OS", "1"}, {"OP", "101"},
                                      {"OQ", quantity}, {"D", "0"}};
        // A null choice leaves the PT element out altogether, which the cases test apart from
        // sending "0" or "1".
        if (!partTrade.isNull()) fields.insert(QStringLiteral("PT"), partTrade);
        return demo::test::ReplyText{book.marketOrder(request(QStringLiteral("orders"), fields)).text()};
    }
    // An order's state and quantity dealt as react's order query rows give them.
    std::pair<QString, QString> order(const QString& number)
    {
        // This is more than a read: asking for the orders also matches them against the current
        // quote, so with the quote in reach each call can fill another part.
        const demo::test::ReplyText rows{react.orders(request(QStringLiteral("my_order_query"), {{"UT", ""}})).text()};
        const int at = rows.all(QStringLiteral("ON")).indexOf(number);
        // An unknown number gives two empty strings, which match none of the expected state and
        // quantity pairs.
        if (at < 0) return {};
        return {rows.all(QStringLiteral("OS")).at(at), rows.all(QStringLiteral("TQ")).at(at)};
    }
    qint64 withdraw(const QString& number)
    {
        return demo::test::ReplyText{book.withdraw(request(QStringLiteral("order_wd"), {{"ON", number}})).text()}.code();
    }
    QStringList heldHands()
    {
        const auto req = request(QStringLiteral("holddetail_query"), {{"UT", ""}});
        // The book is matched first, so the holdings read next include what the current quote
        // fills.
        book.matchBook(req);
        return demo::test::ReplyText{book.holdingDetails(req).text()}.all(QStringLiteral("HQ"));
    }

    // Members are built in the order declared. The exchange has to precede the book and servlet,
    // whose construction takes its sessions, and the servlet also needs the book.
    demo::DemoExchange exchange;
    QList<demo::QuoteCommodity> market;
    demo::QuoteTradeServlet book;
    demo::ReactTradeServlet react;
    qint64 session = 0;
};

} // namespace

// A market order fills what the quote's depth allows by its part-trade choice: the rest
// of a part-trade order is withdrawn, an order refusing part trades is refused whole.
TEST_F(ReactOrderBookTest, MarketOrderByPartTradeChoice)
{
    const qint64 depth = demo::QuoteTradeServlet::kPartTradeDepth;
    struct Case {
        QString partTrade, quantity;
        qint64 code;
        QString state, dealt;
    };
    // With a depth of 10, a part-trade order for 15 deals 10 and ends in state 4, and one for 10
    // ends filled in state 3. Refusing part trades, 11 is turned down with -14 and 3 fills. With
    // PT left out, 15 fills whole beyond the depth; a PT of "2" is refused with -1.
    const Case cases[] = {
        {QStringLiteral("1"), QString::number(depth + 5), 0, QStringLiteral("4"), QString::number(depth)},
        {QStringLiteral("1"), QString::number(depth), 0, QStringLiteral("3"), QString::number(depth)},
        {QStringLiteral("0"), QString::number(depth + 1), -14, QString(), QString()},
        {QStringLiteral("0"), QStringLiteral("3"), 0, QStringLiteral("3"), QStringLiteral("3")},
        {QString(), QString::number(depth + 5), 0, QStringLiteral("3"), QString::number(depth + 5)},
        {QStringLiteral("2"), QStringLiteral("3"), -1, QString(), QString()},
    };
    // Carried from case to case as the expected holdings, starting from what the trader holds
    // before the first order.
    QStringList held = heldHands();
    for (const Case& c : cases) {
        SCOPED_TRACE((c.partTrade + u'/' + c.quantity).toStdString());
        const auto reply = openAtMarket(c.partTrade, c.quantity);
        // Stops at the first wrong code, because each later case compares against holdings built
        // up by the earlier ones.
        ASSERT_EQ(reply.code(), c.code) << reply.message().toStdString();
        if (c.code != 0) {
            EXPECT_EQ(heldHands(), held);
            continue;
        }
        EXPECT_EQ(order(reply.element(QStringLiteral("TR"))), std::make_pair(c.state, c.dealt));
        // Each accepted opening adds a row of its own at the end, with the quantity dealt and not
        // the quantity asked; openings at the same price are not merged.
        held << c.dealt;
        EXPECT_EQ(heldHands(), held);
    }
}

// A part-trade limit order fills the depth each time the quote reaches it and rests with
// the rest; withdrawn after part fills it is state 4, withdrawn untouched state 5.
TEST_F(ReactOrderBookTest, LimitOrderFillsInPartsThroughStates)
{
    // Buys 25 at 90. With the quote at 100 a buy costs 101, so all three orders start out resting.
    const auto limit = [this](const char* partTrade) {
        return demo::test::ReplyText{book.limitOrder(request(QStringLiteral("orderx"), {{"COI", "310001"},
                                                                                        {"BS", "1"},
                                                                                        {"OP", "90"},
                                                                                        {"OQ", "25"},
                                                                                        {"PT", QLatin1String(partTrade)}}))
                                         .text()};
    };
    const auto parts = limit("1");
    const auto whole = limit("0");
    const auto untouched = limit("1");
    ASSERT_EQ(parts.code(), 0);
    ASSERT_EQ(whole.code(), 0);
    const QString partsNo = parts.element(QStringLiteral("TR"));
    const QString wholeNo = whole.element(QStringLiteral("TR"));
    const QString untouchedNo = untouched.element(QStringLiteral("TR"));
    EXPECT_EQ(order(partsNo), std::make_pair(QStringLiteral("1"), QStringLiteral("0")));
    // Has to happen before the price falls: once the quote is in reach, any look at the orders
    // would deal part of this one and it could no longer end in state 5.
    ASSERT_EQ(withdraw(untouchedNo), 0);
    EXPECT_EQ(order(untouchedNo), std::make_pair(QStringLiteral("5"), QStringLiteral("0")));

    setPrice(80);   // asks 81: each look at the book fills one depth of the part-trade order
    EXPECT_EQ(order(partsNo), std::make_pair(QStringLiteral("2"), QStringLiteral("10")));
    // Not a repeat of the line above: this second look deals another 10, making 20 of 25. The
    // literal numbers hold for a kPartTradeDepth of 10.
    EXPECT_EQ(order(partsNo), std::make_pair(QStringLiteral("2"), QStringLiteral("20")));
    setPrice(100);  // out of reach again: the rest waits, the order without part trades filled whole
    EXPECT_EQ(order(partsNo), std::make_pair(QStringLiteral("2"), QStringLiteral("20")));
    // The order was filled by the first look at price 80, although its state is read only now,
    // with the quote out of reach.
    EXPECT_EQ(order(wholeNo), std::make_pair(QStringLiteral("3"), QStringLiteral("25")));
    ASSERT_EQ(withdraw(partsNo), 0);
    EXPECT_EQ(order(partsNo), std::make_pair(QStringLiteral("4"), QStringLiteral("20")));
    // The rows stand in the order of dealing: the first look dealt 10 to the part-trade order and
    // then 25 to the whole one, and the second look dealt the other 10.
    EXPECT_EQ(heldHands(), (QStringList{QStringLiteral("10"), QStringLiteral("25"), QStringLiteral("10")}));
}

// Accepted openings take their hands from the side's open hands for the rest of the minute;
// a refusal or a close takes none. A listing's quantity shrinks through its third.
TEST(ReactTradeServletListings, DelistingsTakeOpenHandsAndListingsShrink)
{
    demo::DemoData data = demo::DemoData::standard();
    demo::TraderSessions sessions(data);
    demo::XmlRequest login;
    login.protocol = QStringLiteral("user_login");
    login.fields = {{QStringLiteral("U"), QStringLiteral("demo001")}, {QStringLiteral("PASSWORD"), QStringLiteral("111111")}};
    login.wellFormed = true;
    const QString session = QString::number(demo::test::ReplyText{sessions.userLogin(login).text()}.code());
    QList<demo::QuoteCommodity> market;
    for (const char* code : {"310001", "310002", "310003"}) {
        demo::QuoteCommodity c;
        c.code = QLatin1String(code);
        c.price = 100;
        market.append(c);
    }
    QDateTime now(QDate(2026, 12, 14), QTime(10, 0, 5));
    demo::QuoteTradeServlet book(sessions, [market] { return market; }, QDate(2026, 12, 14));
    demo::ReactTradeServlet react(book, sessions, [market] { return market; }, [&now] { return now; });
    // Sends an order for 310001 at the market's price of 100 and gives back its return code. BS is
    // "1" for buy and "2" for sell; OS is "1" to open and "2" to close.
    const auto order = [&](const char* side, const char* quantity, const char* open) {
        demo::XmlRequest req;
        req.protocol = QStringLiteral("orders");
        req.wellFormed = true;
        req.fields = {{QStringLiteral("U"), QStringLiteral("demo001")}, {QStringLiteral("SI"), session},
                      {QStringLiteral("COI"), QStringLiteral("310001")}, {QStringLiteral("BS"), QLatin1String(side)},
                      {QStringLiteral("OP"), QStringLiteral("100")},     {QStringLiteral("OQ"), QLatin1String(quantity)},
                      {QStringLiteral("OS"), QLatin1String(open)},       {QStringLiteral("D"), QStringLiteral("100000")},
                      {QStringLiteral("PT"), QStringLiteral("0")}};
        return demo::test::ReplyText{react.delist(req, false).text()}.code();
    };
    ASSERT_EQ(order("1", "3", "1"), 0);
    // A buy opening is counted under index 0, and index 1 must stay untouched by it.
    EXPECT_EQ(react.takenHands(QStringLiteral("310001"), 0), 3);
    EXPECT_EQ(react.takenHands(QStringLiteral("310001"), 1), 0);
    // A quantity of zero is refused. That it took no hands shows in the count checked after the
    // close below, which is still 3.
    EXPECT_LT(order("1", "0", "1"), 0);
    EXPECT_EQ(order("2", "1", "2"), 0);   // closes one of the three
    EXPECT_EQ(react.takenHands(QStringLiteral("310001"), 0), 3);
    EXPECT_EQ(react.takenHands(QStringLiteral("310001"), 1), 0);
    // Goes to second 5 of the next minute, so only the change of minute can explain that the count
    // is back at 0.
    now = now.addSecs(60);
    EXPECT_EQ(react.takenHands(QStringLiteral("310001"), 0), 0);

    demo::XmlRequest listings;
    listings.protocol = QStringLiteral("spot_pendingorder_query");
    listings.fields = {{QStringLiteral("U"), QStringLiteral("demo001")}, {QStringLiteral("SI"), session}};
    const auto quantities = [&] { return demo::test::ReplyText{react.spotListings(listings).text()}.all(QStringLiteral("LQ")); };
    EXPECT_EQ(quantities(), (QStringList{QStringLiteral("18"), QStringLiteral("18")}));
    // Second 15 is still in the first third, so the same two listings are shown, 5 hands smaller
    // after 10 seconds. A step of 20 would bring up other listings instead.
    now = now.addSecs(10);
    EXPECT_EQ(quantities(), (QStringList{QStringLiteral("13"), QStringLiteral("13")}));
}
