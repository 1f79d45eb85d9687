// The demo exchange's react delivery server: receipts offered per commodity and taken by
// applications, delistings with delivery taking hands from the listings, applications of
// whole holdings, and payment and withdrawal moving application states.
#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "ReactDeliveryServlet.h"
#include "ReplyText.h"
#include "TraderSessions.h"

namespace {

// The exchange serves here as the source of logons and sessions. The servers under test are the
// fixture's own book, react and delivery, built on a market and a clock the fixture sets itself.
// Tests call their handlers directly with hand-built requests, so prices and listings don't depend
// on a moving walk or on the real time.
class ReactDeliveryServletTest : public ::testing::Test {
protected:
    // The lambdas read market and now through this when called, so the body can fill both after
    // the three servers are built. Nothing moves now afterwards, which keeps the same listings
    // open for a whole test.
    ReactDeliveryServletTest()
        : exchange(demo::test::freePorts()),
          book(exchange.sessions(), [this] { return market; }, QDate(2026, 12, 14)),
          react(book, exchange.sessions(), [this] { return market; }, [this] { return now; }),
          delivery(react, book, exchange.sessions(), [this] { return market; })
    {
        // Five seconds into a minute: the second (a purchase) and third (a sale) are listed.
        now = QDateTime(QDate(2026, 12, 14), QTime(10, 0, 5));
        for (const char* code : {"310001", "310002", "310003"}) {
            demo::QuoteCommodity c;
            c.market = QLatin1String(demo::ReactTradeServlet::marketID());
            c.code = QLatin1String(code);
            c.price = c.high = c.low = 100;
            market.append(c);
        }
    }
    // The session comes from the exchange's own logon, so the exchange must start first. A failed
    // ASSERT here ends the set-up and the test body is not run; the constructor could not use
    // ASSERT.
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(exchange.start(&error)) << error.toStdString();
        session = logon("demo001", "111111");
        ASSERT_GT(session, 0);
    }
    // A positive return code is the session number itself. The logon goes through the exchange's
    // protocols so that the session is known to exchange.sessions(), which the fixture's servers
    // were given.
    qint64 logon(const char* trader, const char* password)
    {
        demo::XmlRequest login;
        login.protocol = QStringLiteral("user_login");
        login.fields = {{"U", QLatin1String(trader)}, {"PASSWORD", QLatin1String(password)}};
        login.wellFormed = true;
        return demo::test::ReplyText{exchange.protocols().answer(login).text()}.code();
    }
    // U and SI are inserted last, so they replace any the caller passed. To ask as another trader,
    // overwrite them on the returned request.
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
    static demo::test::ReplyText text(const demo::XmlReply& reply) { return demo::test::ReplyText{reply.text()}; }
    QStringList receipts(const char* commodity)
    {
        return text(delivery.receipts(request(QStringLiteral("delivery_bill_query"), {{"DQ", "1"}, {"COI", commodity}})))
            .all(QStringLiteral("BII"));
    }
    // The receipts are comma-separated with a closing comma, and empty for a purchase. When the
    // code is 0, DAN in the reply is the number of the new application.
    demo::test::ReplyText delist(const char* commodity, const char* side, const char* hands, const char* receipts = "")
    {
        return text(delivery.delistWithDelivery(request(
            QStringLiteral("spot_delivery_apply"),
            {{"COI", commodity}, {"BIS", receipts}, {"BS", side}, {"DQ", hands}, {"DP", "100.00"}, {"MP", "0"}, {"BI", "M002"}})));
    }
    // DN and DT are read as parallel columns: the position of the number in one picks the state in
    // the other. An unlisted number gives an empty string.
    QString stateOf(const QString& number)
    {
        const auto list = text(delivery.applications(request(QStringLiteral("delivery_query"))));
        const int at = list.all(QStringLiteral("DN")).indexOf(number);
        return at < 0 ? QString() : list.all(QStringLiteral("DT")).at(at);
    }
    // Names other than the two tested for end in advance(), so a mistyped protocol moves the
    // application on instead of failing.
    qint64 act(const char* protocol, const QString& number)
    {
        const auto req = request(QLatin1String(protocol), {{"DN", number}});
        const QString p = QLatin1String(protocol);
        if (p == QLatin1String("payment")) return text(delivery.pay(req)).code();
        if (p == QLatin1String("delivery_withdraw")) return text(delivery.withdraw(req)).code();
        return text(delivery.advance(req)).code();
    }
    // Takes the first row of the commodity and returns its open hands as text, or an empty string
    // when it is not listed.
    QString openListed(const char* commodity)
    {
        demo::XmlRequest listings = request(QStringLiteral("spot_pendingorder_query"));
        const auto rows = text(react.spotListings(listings));
        const int at = rows.all(QStringLiteral("COI")).indexOf(QLatin1String(commodity));
        return at < 0 ? QString() : rows.all(QStringLiteral("RDQ")).at(at);
    }

    // Members are built in this order, and the constructor relies on it: the book needs the
    // exchange's sessions, react needs the book, and delivery needs both. Destruction runs
    // backwards, so the later ones go first.
    demo::DemoExchange exchange;
    QList<demo::QuoteCommodity> market;
    QDateTime now;
    demo::QuoteTradeServlet book;
    demo::ReactTradeServlet react;
    demo::ReactDeliveryServlet delivery;
    qint64 session = 0;
};

} // namespace

// A seller's receipts must hold the hands' goods (the third commodity's contract is 2.5);
// the listing's open hands fall by what was taken and a receipt taken is offered no more.
TEST_F(ReactDeliveryServletTest, DelistingsWithDelivery)
{
    EXPECT_EQ(receipts("310002"), QStringList()) << "no receipts of the second commodity";
    const QStringList offered = receipts("310003");
    ASSERT_EQ(offered.size(), 5);
    const struct {
        const char* name;
        const char *commodity, *side, *hands, *receipts;
        qint64 code;
    } refusals[] = {
        {"against the listing's side", "310002", "2", "1", "", -42},
        {"more than open", "310002", "1", "99", "", -43},
        {"a seller without receipts", "310003", "2", "1", "", -44},
        {"receipts short of the goods", "310003", "2", "2", "WR31000301,", -46},
        {"a receipt of another commodity", "310003", "2", "1", "WR31000101,", -45},
        {"not traded here", "999999", "1", "1", "", -41},
    };
    // Refusals must take nothing: WR31000301 is named in the row that falls short (2 hands at 2.5
    // need 5) and is still free for the sale below.
    for (const auto& r : refusals)
        EXPECT_EQ(delist(r.commodity, r.side, r.hands, r.receipts).code(), r.code) << r.name;

    // Read only after the refusals, so the difference of 2 below comes from the accepted sale
    // alone.
    const QString open = openListed("310003");
    const auto sold = delist("310003", "2", "2", "WR31000301,WR31000302,");
    ASSERT_EQ(sold.code(), 0) << sold.message().toStdString();
    EXPECT_EQ(openListed("310003"), QString::number(open.toLongLong() - 2));
    EXPECT_EQ(receipts("310003").size(), 3);
    EXPECT_EQ(delist("310003", "2", "1", "WR31000301,").code(), -45) << "a receipt already taken";
    const auto bought = delist("310002", "1", "1");
    ASSERT_EQ(bought.code(), 0);
    EXPECT_EQ(stateOf(bought.element(QStringLiteral("DAN"))), QStringLiteral("0"));
    // The first commodity's listing went with the twenty seconds that ended just now: a
    // trader who saw it still takes it.
    EXPECT_EQ(openListed("310001"), QString());
    EXPECT_EQ(delist("310001", "2", "1", "WR31000101,").code(), 0);
}

// The demo trader's history and new applications by number; a trader without any gets the
// no-application code.
TEST_F(ReactDeliveryServletTest, ApplicationsPaidAndWithdrawn)
{
    const QString first = delist("310002", "1", "1").element(QStringLiteral("DAN"));
    const QString second = delist("310003", "2", "1", "WR31000301,").element(QStringLiteral("DAN"));
    const auto list = text(delivery.applications(request(QStringLiteral("delivery_query"))));
    // Ordered by number, not as text, which would put 10 and 100 before 9. The new applications
    // follow the history in the order they were made.
    EXPECT_EQ(list.all(QStringLiteral("DN")), (QStringList{"9", "10", "100", first, second}));
    EXPECT_EQ(list.all(QStringLiteral("DT")).mid(0, 3), (QStringList{"6", "1", "7"}));

    // The first application goes from 0 to 2 by the advance and from 2 to 6 by payment. Payment is
    // refused in 0 and withdrawal in 2. The second goes straight from 0 to 7.
    EXPECT_EQ(act("payment", first), -52) << "not waiting for payment";
    EXPECT_EQ(act("demo_delivery_advance", first), 0);
    EXPECT_EQ(stateOf(first), QStringLiteral("2"));
    EXPECT_EQ(act("delivery_withdraw", first), -53) << "no longer only applied for";
    EXPECT_EQ(act("payment", first), 0);
    EXPECT_EQ(stateOf(first), QStringLiteral("6"));
    EXPECT_EQ(act("delivery_withdraw", second), 0);
    EXPECT_EQ(stateOf(second), QStringLiteral("7"));
    EXPECT_EQ(receipts("310003").size(), 5) << "a withdrawn application's receipt is free again";
    EXPECT_EQ(act("payment", QStringLiteral("424242")), -51);

    // The other trader needs a session of their own, as a session is refused under another
    // trader's name.
    const qint64 other = logon("demo002", "222222");
    ASSERT_GT(other, 0);
    demo::XmlRequest none = request(QStringLiteral("delivery_query"));
    none.fields.insert(QStringLiteral("U"), QStringLiteral("demo002"));
    none.fields.insert(QStringLiteral("SI"), QString::number(other));
    EXPECT_EQ(text(delivery.applications(none)).code(), demo::ReactDeliveryServlet::kNoApplications);
}

// An application of a whole holding of the book, once; a sell holding names receipts
// covering its goods.
TEST_F(ReactDeliveryServletTest, ApplicationOfAWholeHolding)
{
    // Opens a sale of 2 hands. With the price fixed at 100 and a step of 1, the sell quote is 99,
    // so the order fills even with a deviation of 0.
    const auto opened = text(book.marketOrder(request(
        QStringLiteral("orders"), {{"COI", "310001"}, {"BS", "2"}, {"OS", "1"}, {"OP", "99"}, {"OQ", "2"}, {"D", "0"}})));
    ASSERT_EQ(opened.code(), 0) << opened.message().toStdString();
    const auto held = text(book.holdingDetails(request(QStringLiteral("holddetail_query"), {{"UT", ""}})));
    ASSERT_EQ(held.all(QStringLiteral("HN")).size(), 1);
    const QString number = held.all(QStringLiteral("HN")).first();
    // Here the receipts are separated by semicolons in BII, unlike the commas of BIS in delist().
    const auto apply = [&](const char* hands, const char* receipts) {
        return text(delivery.apply(
            request(QStringLiteral("delivery_apply"), {{"HN", number}, {"DQ", hands}, {"BII", receipts}})));
    };
    // One receipt of 10 would cover 1 hand, so the refusal is about the hands: the holding has 2.
    EXPECT_EQ(apply("1", "WR31000101;").code(), -47) << "not the whole holding";
    EXPECT_EQ(apply("2", "WR31000101;").code(), -46) << "10 of 20";
    const auto applied = apply("2", "WR31000101;WR31000102;");
    ASSERT_EQ(applied.code(), 0) << applied.message().toStdString();
    EXPECT_FALSE(applied.message().isEmpty());
    EXPECT_EQ(stateOf(applied.element(QStringLiteral("DAN"))), QStringLiteral("0"));
    // Names a receipt the first application did not take, so the refusal comes from the holding
    // and not from a used receipt.
    EXPECT_EQ(apply("2", "WR31000103;").code(), -48) << "applied for already";
    // No holding has the number 1, and that is answered with its own code even though no receipts
    // are named.
    EXPECT_EQ(text(delivery.apply(request(QStringLiteral("delivery_apply"), {{"HN", "1"}, {"DQ", "2"}}))).code(), -36);
}
