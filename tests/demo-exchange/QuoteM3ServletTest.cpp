// The demo exchange's quote servlet of an M3 market (trade mode "3"): the quote book in the
// M3 protocols and element names, type 16 quotations since a time, type 17 with the deals
// after the count sent and the status a control request sets.
#include <httplib.h>

#include <QDataStream>
#include <QIODevice>

#include <gtest/gtest.h>

#include "DemoData.h"
#include "DemoExchange.h"
#include "QuoteM3Servlet.h"
#include "ReplyText.h"

namespace {

// XML requests and byte requests both use this path.
const QString kQuotePath = QStringLiteral("/quote-frontend-trade/mobileHttpServlet");

// XML requests are put straight to the protocol registry, while the byte requests of types 16 and
// 17 travel over HTTP to the running exchange. Both kinds share the session that SetUp obtains.
// The static helpers write and read the binary layout field by field, so their order and integer
// widths have to match the servlet's.
class QuoteM3ServletTest : public ::testing::Test {
protected:
    QuoteM3ServletTest() : exchange(demo::test::freePorts(), demo::DemoData::standardM3()) {}
    void SetUp() override
    {
        QString error;
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against an
        // exchange that did not start or a logon that was refused.
        ASSERT_TRUE(exchange.start(&error)) << error.toStdString();
        const demo::test::ReplyText logon{ask(QStringLiteral("user_login"), {{"U", "demo001"}, {"PASSWORD", "111111"}})};
        ASSERT_GT(logon.code(), 0);
        // As in the reply to a logon elsewhere, the positive code is the session ID.
        session = logon.code();
    }
    QString ask(const QString& protocol, QMap<QString, QString> fields)
    {
        demo::XmlRequest req;
        req.protocol = protocol;
        req.fields = std::move(fields);
        // No parser has run on this request, so the flag is set by hand.
        req.wellFormed = true;
        req.path = kQuotePath;
        return exchange.protocols().answer(req).text();
    }
    demo::test::ReplyText signedIn(const QString& protocol, QMap<QString, QString> fields = {})
    {
        // insert replaces a field of the same name, so a request through here carries the live
        // session whatever the caller passed. A test of a lost session has to use ask() instead.
        fields.insert(QStringLiteral("USER_ID"), QStringLiteral("demo001"));
        fields.insert(QStringLiteral("SESSION_ID"), QString::number(session));
        return demo::test::ReplyText{ask(protocol, std::move(fields))};
    }
    // A byte request posted to the servlet; the reply's stream after its envelope.
    QByteArray post(const QByteArray& body)
    {
        httplib::Client client("127.0.0.1", exchange.tradePort());
        const auto res = client.Post(kQuotePath.toStdString(), body.constData(), static_cast<size_t>(body.size()),
                                     "application/octet-stream");
        // Without a response the result is an empty array, so a failed connection shows up in the
        // checks on the parsed values and not as a null access.
        return res ? QByteArray(res->body.data(), static_cast<qsizetype>(res->body.size())) : QByteArray();
    }
    // A text is a 16-bit byte count followed by the UTF-8 bytes, so it can hold at most 65535
    // bytes. Streaming the QByteArray with << would write a 32-bit length and shift everything
    // after it.
    static void text(QDataStream& out, const QByteArray& utf8)
    {
        out << static_cast<quint16>(utf8.size());
        out.writeRawData(utf8.constData(), static_cast<int>(utf8.size()));
    }
    // The reverse of text(): the count is in bytes, not characters, and an empty text takes up
    // just its two count bytes. Callers also use it to step over texts they do not need.
    static QString readText(QDataStream& in)
    {
        quint16 n = 0;
        in >> n;
        QByteArray bytes(n, Qt::Uninitialized);
        in.readRawData(bytes.data(), n);
        return QString::fromUtf8(bytes);
    }
    // The session is a parameter so that a test can send one that is not alive. The reply is
    // returned unparsed, because the callers read different parts of it.
    QByteArray quotations(qint64 since, qint64 sessionID)
    {
        QByteArray body;
        QDataStream out(&body, QIODevice::WriteOnly);
        // The explicit type fixes the width on the wire; a plain 16 would be streamed as four
        // bytes.
        out << qint16(16);
        text(out, "demo001");
        text(out, "");
        out << sessionID;
        text(out, "");
        text(out, "");
        out << since;
        return post(body);
    }
    // When the reply's code is not 0 the reader stops early, and the fields after it keep these
    // defaults.
    struct SysTime {
        qint64 code = -99, tradeCount = -1;
        QString tradeDay;
        QStringList trades;   // "order:commodity:lots"
        quint8 status = 0;
    };
    // count is the number of deals the caller already knows of, and first is 1 for an opening
    // request and 0 for a poll. The reply's tradeCount is what the next poll should send.
    SysTime sysTime(qint64 count, quint8 first)
    {
        QByteArray body;
        QDataStream out(&body, QIODevice::WriteOnly);
        out << qint16(17);
        text(out, "demo001");
        out << qint64(0) << count << session << first;
        text(out, "");
        text(out, "");
        QDataStream in(post(body));
        SysTime s;
        qint16 type = 0;
        in >> type >> s.code;
        readText(in);
        // A refusal is read only as far as its message; the fields below are read for code 0
        // alone.
        if (s.code != 0) return s;
        readText(in);
        readText(in);
        qint64 micro = 0, broadcast = 0;
        quint8 has = 0;
        in >> micro >> broadcast >> has >> s.tradeCount;
        s.tradeDay = readText(in);
        qint32 n = 0;
        in >> n;
        for (int i = 0; i < n; ++i) {
            qint64 order = 0, lots = 0;
            // These three values are read only to keep the stream in step with the next deal.
            qint16 a = 0, b = 0, c = 0;
            in >> order;
            const QString commodity = readText(in);
            in >> lots >> a >> b >> c;
            s.trades << QStringLiteral("%1:%2:%3").arg(order).arg(commodity).arg(lots);
        }
        in >> s.status;
        // This proves the layout as a whole: a field too short or too long anywhere would leave
        // the stream past its end or with bytes left over.
        EXPECT_TRUE(in.status() == QDataStream::Ok && in.atEnd());
        return s;
    }

    demo::DemoExchange exchange;
    qint64 session = 0;
};

} // namespace

// The commodities in M3 names with the deferral steps; the funds as one row with the
// holdings' floating figure; a lost session gets -201.
TEST_F(QuoteM3ServletTest, QueriesInM3Names)
{
    const auto all = signedIn(QStringLiteral("commodity_query"), {{QStringLiteral("COMMODITY_ID"), QString()}});
    EXPECT_EQ(all.code(), 0);
    EXPECT_EQ(all.all(QStringLiteral("CO_I")), (QStringList{QStringLiteral("310001"), QStringLiteral("310002"), QStringLiteral("310003")}));
    // The values come in the order of the commodities above, so 310001 has a spread of 1 and
    // 310003 one of 0.01.
    EXPECT_EQ(all.all(QStringLiteral("SPREAD")), (QStringList{QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("0.01")}));
    EXPECT_TRUE(all.text.contains(QStringLiteral("<YAS><STEP_L>1</STEP_L><STEP_V>10</STEP_V><YA_V>0.0005</YA_V></YAS>")));
    EXPECT_FALSE(all.text.contains(QStringLiteral("<COI>")));

    const auto funds = signedIn(QStringLiteral("firm_info"));
    EXPECT_EQ(funds.code(), 0);
    EXPECT_EQ(funds.all(QStringLiteral("FI")), QStringList{QStringLiteral("demo001")});
    EXPECT_EQ(funds.all(QStringLiteral("EQT")).size(), 1);
    EXPECT_EQ(funds.all(QStringLiteral("HPF")).size(), 1);

    EXPECT_EQ(signedIn(QStringLiteral("other_firm_query"), {{QStringLiteral("IS_D"), QStringLiteral("1")}}).all(QStringLiteral("E_M_ID")).size(), 1);
    // Sent with ask(), since signedIn() would put the live session over the 1.
    const demo::test::ReplyText lost{ask(QStringLiteral("holding_query"), {{"USER_ID", "demo001"}, {"SESSION_ID", "1"}})};
    EXPECT_EQ(lost.code(), -201);
    // The first two bytes are the reply type; the next eight are the code as a big-endian 64-bit
    // number, and ffffffffffffff37 is -201 in two's complement.
    EXPECT_EQ(quotations(0, 1).mid(2, 8), QByteArray::fromHex("ffffffffffffff37")) << "-201 for a lost byte session too";
}

// The holding details end with a holding in a commodity the market no longer lists, whose
// floating figure rounds to zero at two decimals; asked for a listed commodity, they leave
// it out.
TEST_F(QuoteM3ServletTest, HoldingDetailsEndWithACommodityOutsideTheList)
{
    const auto listed = signedIn(QStringLiteral("commodity_query"), {{QStringLiteral("COMMODITY_ID"), QString()}});
    // The rest of the test means something only while this commodity is missing from the list, so
    // a change in the demo data stops it here.
    ASSERT_FALSE(listed.all(QStringLiteral("CO_I")).contains(demo::QuoteM3Servlet::kDelistedHolding));
    const auto details = signedIn(QStringLiteral("holding_detail_query"), {{QStringLiteral("COMMODITY_ID"), QString()}});
    ASSERT_EQ(details.code(), 0);
    const QStringList commodities = details.all(QStringLiteral("CO_I"));
    ASSERT_FALSE(commodities.isEmpty());
    EXPECT_EQ(commodities.last(), demo::QuoteM3Servlet::kDelistedHolding);
    // The figure is compared as text, so a reply rounded to two decimals would fail.
    EXPECT_EQ(details.all(QStringLiteral("FL_P")).last(), QStringLiteral("-0.004"));
    EXPECT_EQ(details.element(QStringLiteral("TTLREC")), QString::number(commodities.size()));

    // value(0) gives an empty string for an empty list, which the next line catches; an empty ID
    // would ask for all commodities and defeat the check.
    const QString other = listed.all(QStringLiteral("CO_I")).value(0);
    ASSERT_FALSE(other.isEmpty());
    const auto one = signedIn(QStringLiteral("holding_detail_query"), {{QStringLiteral("COMMODITY_ID"), other}});
    EXPECT_FALSE(one.all(QStringLiteral("CO_I")).contains(demo::QuoteM3Servlet::kDelistedHolding));
}

// The holdings end with the delisted commodity too, and its quotations keep coming: the
// centre takes a close of it (a sale of at most what is held), which lowers the holding in
// both lists until it is gone; a new position in it or a close of more than is held is
// refused with the centre's reason.
TEST_F(QuoteM3ServletTest, DelistedHoldingIsQuotedAndClosable)
{
    const QString delisted = demo::QuoteM3Servlet::kDelistedHolding;
    // Finds the commodity's row and takes the quantity at the same index, which works because the
    // rows give both elements in the same order. A commodity that is not in the reply gives a null
    // string, distinct from a quantity of "0".
    const auto heldOf = [&](const char* protocol, const char* quantity) {
        const auto reply = signedIn(QLatin1String(protocol), {{QStringLiteral("COMMODITY_ID"), QString()}});
        const QStringList ids = reply.all(QStringLiteral("CO_I"));
        const qsizetype at = ids.indexOf(delisted);
        return at < 0 ? QString() : reply.all(QLatin1String(quantity)).value(at);
    };
    EXPECT_EQ(heldOf("holding_query", "QTY"), QStringLiteral("2"));
    EXPECT_EQ(heldOf("holding_detail_query", "C_QTY"), QStringLiteral("2"));

    // QDataStream keeps its own reference to the bytes, so reading from a temporary QByteArray is
    // fine.
    QDataStream in(quotations(0, session));
    qint16 type = 0;
    qint64 code = 0, time = 0;
    in >> type >> code;
    readText(in);
    qint32 n = 0;
    in >> time >> n;
    QStringList quoted;
    for (int i = 0; i < n; ++i) {
        quoted << readText(in);
        // A quotation is an ID, five doubles and a text. All of it has to be read, even where only
        // the ID counts, or the next ID would be read from the wrong place.
        double p[5];
        for (double& v : p) in >> v;
        readText(in);
    }
    EXPECT_TRUE(quoted.contains(delisted));

    // In these calls side "2" sells; basis "1" opens a position and "2" closes one.
    const auto order = [&](const char* side, const char* basis, const char* quantity) {
        return signedIn(QStringLiteral("order_s"), {{QStringLiteral("BUY_SELL"), QLatin1String(side)},
                                                    {QStringLiteral("COMMODITY_ID"), delisted},
                                                    {QStringLiteral("PRICE"), QStringLiteral("1530")},
                                                    {QStringLiteral("QTY"), QLatin1String(quantity)},
                                                    {QStringLiteral("SETTLE_BASIS"), QLatin1String(basis)},
                                                    {QStringLiteral("DOT_DIFF"), QStringLiteral("1000")},
                                                    {QStringLiteral("CLOSEMODE"), QStringLiteral("1")}});
    };
    EXPECT_EQ(order("2", "1", "1").code(), -1) << "no new position";
    // Both refusals come before the first accepted close, while 2 lots are held. The count of 1
    // after that close also shows that the refused orders took nothing off.
    EXPECT_EQ(order("2", "2", "3").code(), -1) << "more than is held";
    EXPECT_EQ(order("2", "2", "1").code(), 0);
    EXPECT_EQ(heldOf("holding_query", "QTY"), QStringLiteral("1"));
    EXPECT_EQ(heldOf("holding_detail_query", "C_QTY"), QStringLiteral("1"));
    EXPECT_EQ(order("2", "2", "1").code(), 0);
    // The row itself must disappear; one left behind with a quantity of 0 would fail here.
    EXPECT_EQ(heldOf("holding_query", "QTY"), QString()) << "closed: gone from the list";
    EXPECT_EQ(heldOf("holding_detail_query", "C_QTY"), QString());
}

// Type 16: every quotation at time 0; with the time it answered, only what moved since.
TEST_F(QuoteM3ServletTest, QuotationsSinceATime)
{
    QDataStream in(quotations(0, session));
    qint16 type = 0;
    qint64 code = 0, time = 0;
    in >> type >> code;
    readText(in);
    qint32 count = 0;
    in >> time >> count;
    EXPECT_EQ(type, 16);
    EXPECT_EQ(code, 0);
    EXPECT_GT(time, 0);
    EXPECT_EQ(count, 4) << "the three listed commodities and the delisted one";

    // Asking from a time ahead of the one just answered keeps the result at zero even if prices
    // move between the two requests.
    QDataStream again(quotations(time + 1000000, session));
    again >> type >> code;
    readText(again);
    qint64 later = 0;
    qint32 none = -1;
    again >> later >> none;
    EXPECT_EQ(none, 0) << "nothing changed after a time still to come";
}

// Type 17: the first request learns the count; a market order's fill is announced to the
// next poll that sends the old count; the status follows the control request.
TEST_F(QuoteM3ServletTest, FillsAnnouncedAndStatusSet)
{
    // The opening request sends a count of 0 and must get the current count without a list of
    // earlier deals.
    const SysTime first = sysTime(0, 1);
    ASSERT_EQ(first.code, 0);
    EXPECT_TRUE(first.trades.isEmpty());
    EXPECT_EQ(first.status, 1);
    const qint64 count = first.tradeCount;

    const auto quote = signedIn(QStringLiteral("commodity_query"), {{QStringLiteral("COMMODITY_ID"), QStringLiteral("310001")}});
    ASSERT_EQ(quote.code(), 0);
    QDataStream in(quotations(0, session));
    qint16 type = 0;
    qint64 code = 0, time = 0;
    in >> type >> code;
    readText(in);
    qint32 n = 0;
    in >> time >> n;
    // Stays 0 if 310001 is not among the quotations, and the assertion after the loop then stops
    // the test before an order is sent.
    double buy = 0;
    for (int i = 0; i < n; ++i) {
        const QString id = readText(in);
        double p[5];
        for (double& v : p) in >> v;
        readText(in);
        // The fourth of the five doubles is the price the buy order is sent at.
        if (id == QLatin1String("310001")) buy = p[3];
    }
    ASSERT_GT(buy, 0);
    const auto order = signedIn(QStringLiteral("order_s"),
                                {{QStringLiteral("BUY_SELL"), QStringLiteral("1")}, {QStringLiteral("COMMODITY_ID"), QStringLiteral("310001")},
                                 {QStringLiteral("PRICE"), QString::number(buy, 'f', 6)}, {QStringLiteral("QTY"), QStringLiteral("2")},
                                 {QStringLiteral("SETTLE_BASIS"), QStringLiteral("1")}, {QStringLiteral("DOT_DIFF"), QStringLiteral("100")},
                                 {QStringLiteral("CLOSEMODE"), QStringLiteral("1")}});
    ASSERT_EQ(order.code(), 0) << order.message().toStdString();

    // The count from before the order is sent again, so the one new fill lies between it and the
    // current count.
    const SysTime poll = sysTime(count, 0);
    ASSERT_EQ(poll.code, 0);
    EXPECT_EQ(poll.tradeCount, count + 1);
    ASSERT_EQ(poll.trades.size(), 1);
    // The order number is not known beforehand, so only the commodity and the lots are compared.
    EXPECT_TRUE(poll.trades.first().endsWith(QStringLiteral(":310001:2")));
    // Once the client sends the new count, the same fill is not announced again.
    EXPECT_TRUE(sysTime(count + 1, 0).trades.isEmpty());

    // The control request carries neither user nor session. A value that is not a number, as in
    // the last check, is refused with -1.
    EXPECT_EQ(demo::test::ReplyText{ask(QStringLiteral("demo_system_status"), {{"STATUS", "3"}})}.code(), 0);
    EXPECT_EQ(sysTime(count + 1, 0).status, 3);
    EXPECT_EQ(demo::test::ReplyText{ask(QStringLiteral("demo_system_status"), {{"STATUS", "x"}})}.code(), -1);
}

// The delisted holding answers a list asked for it alone, and its close is a deal like any
// other: the deal list carries it with its close profit (sold at the quote, opened at
// 1520.5, ten to the lot) and the funds' closed profit moves by as much.
TEST_F(QuoteM3ServletTest, DelistedCloseLeavesItsDealAndProfit)
{
    const QString delisted = demo::QuoteM3Servlet::kDelistedHolding;
    for (const char* protocol : {"holding_query", "holding_detail_query"}) {
        SCOPED_TRACE(protocol);
        const auto alone = signedIn(QLatin1String(protocol), {{QStringLiteral("COMMODITY_ID"), delisted}});
        ASSERT_EQ(alone.code(), 0);
        EXPECT_EQ(alone.all(QStringLiteral("CO_I")), QStringList{delisted});
    }
    // A missing PL element would read as 0, since value(0) then gives an empty string.
    const auto funds = [&] { return signedIn(QStringLiteral("firm_info")).all(QStringLiteral("PL")).value(0).toDouble(); };
    // Has to be read before the close, as the test compares the change and not the total.
    const double closedBefore = funds();
    const auto deals = [&] {
        return signedIn(QStringLiteral("tradequery"), {{QStringLiteral("LAST_TRADE_ID"), QString()}, {QStringLiteral("RECCNT"), QStringLiteral("20")}});
    };
    // Makes sure that the deal found later comes from the close below and was not there from the
    // start.
    EXPECT_FALSE(deals().all(QStringLiteral("CO_I")).contains(delisted));

    const auto close = signedIn(QStringLiteral("order_s"), {{QStringLiteral("BUY_SELL"), QStringLiteral("2")},
                                                            {QStringLiteral("COMMODITY_ID"), delisted},
                                                            {QStringLiteral("PRICE"), QStringLiteral("1530")},
                                                            {QStringLiteral("QTY"), QStringLiteral("2")},
                                                            {QStringLiteral("SETTLE_BASIS"), QStringLiteral("2")},
                                                            {QStringLiteral("DOT_DIFF"), QStringLiteral("1000")},
                                                            {QStringLiteral("CLOSEMODE"), QStringLiteral("1")}});
    ASSERT_EQ(close.code(), 0);
    const auto after = deals();
    const qsizetype at = after.all(QStringLiteral("CO_I")).indexOf(delisted);
    // With an index of -1 the lookups below would yield empty strings and misleading failures, so
    // the test ends here instead.
    ASSERT_GE(at, 0) << "the close is a deal";
    // TY repeats the side that was sent and SE_F the settle basis: a sale that closes.
    EXPECT_EQ(after.all(QStringLiteral("TY")).value(at), QStringLiteral("2"));
    EXPECT_EQ(after.all(QStringLiteral("SE_F")).value(at), QStringLiteral("2"));
    EXPECT_EQ(after.all(QStringLiteral("QTY")).value(at), QStringLiteral("2"));
    const double price = after.all(QStringLiteral("PR")).value(at).toDouble();
    // The deal is made at the quote, so its price is checked against a range and not one value.
    EXPECT_GE(price, 1530);
    EXPECT_LE(price, 1532);
    const double profit = after.all(QStringLiteral("LIQPL")).value(at).toDouble();
    // The expected profit is worked out from the price the deal reports. At 1530 it would be (1530
    // - 1520.5) * 2 * 10 = 190, and at 1532 it would be 230.
    EXPECT_DOUBLE_EQ(profit, (price - 1520.5) * 2 * 10);
    // The tolerance is half a unit of the second decimal, which allows for funds figures rounded
    // to two places.
    EXPECT_NEAR(funds() - closedBefore, profit, 0.005);
}
