// The demo exchange's quote servlet (trade mode "3"): XML protocols, and the byte-coded
// requests posted as octet streams to the same path, over the trade port.
#include <algorithm>
#include <httplib.h>

#include <QDataStream>
#include <QDate>
#include <QIODevice>

#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "QuoteTradeServlet.h"
#include "ReplyText.h"

namespace {

const QString kQuotePath = QStringLiteral("/quote-frontend-trade/mobileHttpServlet");

// A byte-coded request as the client writes it: type, trader, session, then a text.
QByteArray quoteRequest(qint16 type, const QString& trader, qint64 session, const QString& last)
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out << type;
    const QByteArray t = trader.toUtf8(), l = last.toUtf8();
    out << static_cast<quint16>(t.size());
    out.writeRawData(t.constData(), static_cast<int>(t.size()));
    out << session;
    out << static_cast<quint16>(l.size());
    out.writeRawData(l.constData(), static_cast<int>(l.size()));
    return body;
}

struct QuoteItem {
    QString id;
    double high, low, cur, buy, sell;
    QString time;
};

// A reply read back: envelope, then the type's fields.
struct BinaryReply {
    qint16 type = 0;
    qint64 code = 0;
    QString message;
    QList<QuoteItem> items;
    QString nowTime, nowDate, tradeDay;
    bool whole = false;
};

QString readText(QDataStream& in)
{
    quint16 n = 0;
    in >> n;
    QByteArray bytes(n, Qt::Uninitialized);
    in.readRawData(bytes.data(), n);
    return QString::fromUtf8(bytes);
}

BinaryReply readReply(const QByteArray& body)
{
    BinaryReply r;
    QDataStream in(body);
    in >> r.type >> r.code;
    r.message = readText(in);
    if (r.code == 0 && r.type == 1) {
        quint8 count = 0;
        in >> count;
        for (int i = 0; i < count; ++i) {
            QuoteItem item;
            item.id = readText(in);
            in >> item.high >> item.low >> item.cur >> item.buy >> item.sell;
            item.time = readText(in);
            r.items.append(item);
        }
    } else if (r.code == 0 && r.type == 2) {
        r.nowTime = readText(in);
        r.nowDate = readText(in);
        r.tradeDay = readText(in);
        qint64 random = 0;
        in >> random;
    }
    r.whole = in.status() == QDataStream::Ok && in.atEnd();
    return r;
}

class QuoteTradeServletTest : public ::testing::Test {
protected:
    QuoteTradeServletTest() : exchange(demo::test::freePorts()) {}
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(exchange.start(&error)) << error.toStdString();
        const demo::test::ReplyText logon{QString::fromUtf8(ask(QStringLiteral("user_login"), {{"U", "demo001"}, {"PASSWORD", "111111"}}, QString()))};
        ASSERT_GT(logon.code(), 0);
        session = logon.code();
    }
    QByteArray ask(const QString& protocol, QMap<QString, QString> fields, const QString& path = kQuotePath)
    {
        demo::XmlRequest req;
        req.protocol = protocol;
        req.fields = std::move(fields);
        req.wellFormed = true;
        req.path = path;
        return exchange.protocols().answer(req).text().toUtf8();
    }
    demo::test::ReplyText signedIn(const QString& protocol, QMap<QString, QString> fields = {})
    {
        fields.insert(QStringLiteral("U"), QStringLiteral("demo001"));
        fields.insert(QStringLiteral("SI"), QString::number(session));
        return demo::test::ReplyText{QString::fromUtf8(ask(protocol, std::move(fields)))};
    }
    BinaryReply post(const QByteArray& body)
    {
        httplib::Client client("127.0.0.1", exchange.tradePort());
        const auto res = client.Post(kQuotePath.toStdString(), body.constData(), static_cast<size_t>(body.size()),
                                     "application/octet-stream");
        EXPECT_TRUE(res);
        if (!res) return {};
        return readReply(QByteArray(res->body.data(), static_cast<qsizetype>(res->body.size())));
    }

    demo::DemoExchange exchange;
    qint64 session = 0;
};

} // namespace

TEST_F(QuoteTradeServletTest, CommoditiesOfTheQuotationMarket)
{
    const auto all = signedIn(QStringLiteral("commodity_query"), {{QStringLiteral("COI"), QString()}});
    EXPECT_EQ(all.code(), 0);
    EXPECT_EQ(all.all(QStringLiteral("COI")), (QStringList{QStringLiteral("310001"), QStringLiteral("310002"), QStringLiteral("310003")}));
    EXPECT_EQ(all.all(QStringLiteral("MPM")), (QStringList{QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("0.01")}));
    // The longest validity of limit orders: none, one day, several days; deferral steps on
    // one commodity.
    EXPECT_EQ(all.all(QStringLiteral("MED")), (QStringList{QString(), QStringLiteral("1"), QStringLiteral("5")}));
    EXPECT_EQ(all.all(QStringLiteral("STEPL")).size(), 2);
    const auto one = signedIn(QStringLiteral("commodity_query"), {{QStringLiteral("COI"), QStringLiteral("310002")}});
    EXPECT_EQ(one.all(QStringLiteral("COI")), QStringList{QStringLiteral("310002")});
}

TEST_F(QuoteTradeServletTest, FundsHoldingsCounterpartAndSessions)
{
    const auto funds = signedIn(QStringLiteral("firm_info"));
    EXPECT_EQ(funds.code(), 0);
    // The funds follow the book: the day's earlier deals charged their fees and the resting
    // order freezes its margin and fee, out of the initial 100000.
    const auto money = [&funds](const char* name) { return funds.element(QLatin1String(name)).toDouble(); };
    EXPECT_EQ(funds.element(QStringLiteral("IF")), QStringLiteral("100000.00"));
    EXPECT_GT(money("FEE"), 0);
    EXPECT_GT(money("ORFM"), 0);
    EXPECT_NEAR(money("UF"), money("IF") + money("PL") - money("FEE") - money("RM") - money("ORFM") - money("ORFF"), 0.011);
    EXPECT_NEAR(money("EQT"), money("IF") + money("PL") + money("RF") - money("FEE"), 0.011);
    EXPECT_EQ(signedIn(QStringLiteral("hold_query")).code(), -202);
    EXPECT_EQ(signedIn(QStringLiteral("otherfirm_query")).all(QStringLiteral("EMID")).size(), 1);
    const demo::test::ReplyText lost{QString::fromUtf8(ask(QStringLiteral("firm_info"), {{"U", "demo002"}, {"SI", QString::number(session)}}))};
    EXPECT_EQ(lost.code(), demo::QuoteTradeServlet::kSessionLost);
}

// Type 1 over the trade port: the market's commodities with the walk's prices, buy a
// step above and sell a step below; one commodity when named.
TEST_F(QuoteTradeServletTest, QuotationsOverTheTradePort)
{
    const BinaryReply all = post(quoteRequest(1, QStringLiteral("demo001"), session, QString()));
    ASSERT_TRUE(all.whole);
    EXPECT_EQ(all.code, 0);
    ASSERT_EQ(all.items.size(), 3);
    EXPECT_EQ(all.items[0].id, QStringLiteral("310001"));
    EXPECT_DOUBLE_EQ(all.items[0].buy - all.items[0].sell, 2.0);
    EXPECT_GT(all.items[0].cur, 0);
    const BinaryReply one = post(quoteRequest(1, QStringLiteral("demo001"), session, QStringLiteral("310003")));
    ASSERT_EQ(one.items.size(), 1);
    EXPECT_NEAR(one.items[0].buy - one.items[0].sell, 0.02, 1e-9);

    const BinaryReply lost = post(quoteRequest(1, QStringLiteral("demo002"), session, QString()));
    EXPECT_EQ(lost.code, demo::QuoteTradeServlet::kSessionLost);
    EXPECT_TRUE(lost.whole) << "a refusal ends after its message";
    // XML posted to the same path is still XML.
    EXPECT_EQ(signedIn(QStringLiteral("firm_info")).code(), 0);
}

// Type 2: the trade day, which "demo_next_trade_day" moves to the next weekday.
TEST_F(QuoteTradeServletTest, TradeDayFollowsTheControlProtocol)
{
    const BinaryReply before = post(quoteRequest(2, QStringLiteral("demo001"), session, QStringLiteral("0")));
    ASSERT_TRUE(before.whole);
    ASSERT_EQ(before.code, 0);
    const QDate day = QDate::fromString(before.tradeDay, QStringLiteral("yyyyMMdd"));
    ASSERT_TRUE(day.isValid());
    EXPECT_LE(day.dayOfWeek(), 5);
    const demo::test::ReplyText next{QString::fromUtf8(ask(QStringLiteral("demo_next_trade_day"), {}))};
    EXPECT_EQ(next.code(), 0);
    const BinaryReply after = post(quoteRequest(2, QStringLiteral("demo001"), session, QStringLiteral("0")));
    const QDate nextDay = QDate::fromString(after.tradeDay, QStringLiteral("yyyyMMdd"));
    EXPECT_GT(nextDay, day);
    EXPECT_LE(nextDay.dayOfWeek(), 5);
    EXPECT_EQ(next.element(QStringLiteral("TD")), after.tradeDay);
}

namespace {

// The buy and sell prices of a commodity now, from the servlet's own quotation.
QPair<double, double> quoteNow(const BinaryReply& r, const QString& id)
{
    for (const QuoteItem& i : r.items)
        if (i.id == id) return {i.buy, i.sell};
    return {0, 0};
}

} // namespace

// Market orders: an opening at the quote within the deviation makes a holding; a price
// outside it is refused; closes take holdings by commodity and side or by number, never
// more than held; the holdings queries answer by stamp, a closed line with HQ 0.
TEST_F(QuoteTradeServletTest, MarketOrdersAndHoldingsByStamp)
{
    const QString id = QStringLiteral("310002");
    const auto order = [&](const QString& bs, const QString& price, const QString& quantity, const QString& os,
                           const QString& d, const QString& cm = QStringLiteral("1"), const QString& hn = QString()) {
        return signedIn(QStringLiteral("orders"), {{"BS", bs}, {"COI", id}, {"OP", price}, {"OQ", quantity},
                                                   {"OS", os}, {"D", d}, {"CM", cm}, {"HN", hn}});
    };
    // Far from any quote, even with a deviation: refused.
    EXPECT_EQ(order("1", "1", "2", "1", "5").code(), -12);
    // A deviation of a thousand steps takes whatever the walk did meanwhile.
    const BinaryReply now = post(quoteRequest(1, QStringLiteral("demo001"), session, id));
    const auto [buy, sell] = quoteNow(now, id);
    ASSERT_GT(sell, 0);
    EXPECT_EQ(order("1", QString::number(buy), "3", "1", "1000").code(), 0);
    EXPECT_EQ(order("1", QString::number(buy), "2", "1", "1000").code(), 0);
    EXPECT_EQ(signedIn(QStringLiteral("orders"), {{"BS", "1"}, {"COI", "999"}, {"OP", "1"}, {"OQ", "1"}, {"OS", "1"},
                                                  {"D", "1000"}}).code(), -11);

    const auto whole = signedIn(QStringLiteral("hold_query"), {{"UT", QString()}});
    EXPECT_EQ(whole.all(QStringLiteral("HQ")), QStringList{QStringLiteral("5")});
    const QString mark = whole.element(QStringLiteral("UT"));
    const auto details = signedIn(QStringLiteral("holddetail_query"), {{"UT", QString()}});
    ASSERT_EQ(details.all(QStringLiteral("HN")).size(), 2);
    const QString second = details.all(QStringLiteral("HN")).at(1);

    // Closing more than held is refused; by number, at most that holding.
    EXPECT_EQ(order("2", QString::number(sell), "6", "2", "1000").code(), -13);
    EXPECT_EQ(order("2", QString::number(sell), "3", "2", "1000", "2", second).code(), -13);
    EXPECT_EQ(order("2", QString::number(sell), "2", "2", "1000", "2", second).code(), 0);
    const auto changedDetail = signedIn(QStringLiteral("holddetail_query"), {{"UT", mark}});
    EXPECT_EQ(changedDetail.all(QStringLiteral("HN")), QStringList{second});
    EXPECT_EQ(changedDetail.all(QStringLiteral("HQ")), QStringList{QStringLiteral("0")});
    const auto changed = signedIn(QStringLiteral("hold_query"), {{"UT", mark}});
    EXPECT_EQ(changed.all(QStringLiteral("HQ")), QStringList{QStringLiteral("3")});
    const QString mark2 = changed.element(QStringLiteral("UT"));
    EXPECT_TRUE(signedIn(QStringLiteral("hold_query"), {{"UT", mark2}}).all(QStringLiteral("HQ")).isEmpty());

    // The rest by commodity and side: the line reports HQ 0, the whole list is empty.
    EXPECT_EQ(order("2", QString::number(sell), "3", "2", "1000").code(), 0);
    EXPECT_EQ(signedIn(QStringLiteral("hold_query"), {{"UT", mark2}}).all(QStringLiteral("HQ")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(signedIn(QStringLiteral("hold_query"), {{"UT", QString()}}).code(), -202);
}

// Each trader starts with one resting order; "order_wd" withdraws it once; the orders
// query answers by stamp.
TEST_F(QuoteTradeServletTest, RestingOrderAndWithdrawal)
{
    const auto all = signedIn(QStringLiteral("my_order_query"), {{"UT", QString()}});
    ASSERT_EQ(all.all(QStringLiteral("ON")).size(), 1);
    EXPECT_EQ(all.all(QStringLiteral("OS")), QStringList{QStringLiteral("1")});
    const QString number = all.element(QStringLiteral("ON"));
    const QString mark = all.element(QStringLiteral("UT"));
    EXPECT_TRUE(signedIn(QStringLiteral("my_order_query"), {{"UT", mark}}).all(QStringLiteral("ON")).isEmpty());
    EXPECT_EQ(signedIn(QStringLiteral("order_wd"), {{"ON", number}}).code(), 0);
    EXPECT_EQ(signedIn(QStringLiteral("order_wd"), {{"ON", number}}).code(), -21);
    EXPECT_EQ(signedIn(QStringLiteral("order_wd"), {{"ON", QStringLiteral("1")}}).code(), -22);
    const auto changed = signedIn(QStringLiteral("my_order_query"), {{"UT", mark}});
    EXPECT_EQ(changed.all(QStringLiteral("ON")), QStringList{number});
    EXPECT_EQ(changed.all(QStringLiteral("OS")), QStringList{QStringLiteral("3")});
}

// Deals: without LTI the newest page (the list shows the newest first); with it, the deals
// just after it for a positive count and just before it for a negative one; a filled
// market order adds the newest deal.
TEST_F(QuoteTradeServletTest, DealsPageBothWays)
{
    const auto numbers = [](const demo::test::ReplyText& r) {
        QList<qint64> out;
        for (const QString& n : r.all(QStringLiteral("TN"))) out.append(n.toLongLong());
        return out;
    };
    const auto newest = signedIn(QStringLiteral("trade_query"), {{"RECCNT", "20"}});
    ASSERT_EQ(newest.code(), 0);
    const QList<qint64> first = numbers(newest);
    ASSERT_EQ(first.size(), 20);
    EXPECT_TRUE(std::is_sorted(first.crbegin(), first.crend())) << "largest first";
    EXPECT_EQ(newest.element(QStringLiteral("TC")).toInt(), demo::QuoteTradeServlet::kEarlierDeals);

    const auto older = numbers(signedIn(QStringLiteral("trade_query"),
                                        {{"LTI", QString::number(first.last())}, {"RECCNT", "-20"}}));
    ASSERT_EQ(older.size(), 20);
    EXPECT_EQ(older.first(), first.last() - 1);
    const auto oldest = numbers(signedIn(QStringLiteral("trade_query"),
                                         {{"LTI", QString::number(older.last())}, {"RECCNT", "-20"}}));
    EXPECT_EQ(oldest.size(), demo::QuoteTradeServlet::kEarlierDeals - 40);
    // Newer than a deal in the middle: those just after it, nearest first in reach.
    const auto newer = numbers(signedIn(QStringLiteral("trade_query"),
                                        {{"LTI", QString::number(older.last())}, {"RECCNT", "5"}}));
    EXPECT_EQ(newer, (QList<qint64>{older.last() + 5, older.last() + 4, older.last() + 3, older.last() + 2,
                                    older.last() + 1}));
    EXPECT_TRUE(numbers(signedIn(QStringLiteral("trade_query"), {{"LTI", QString::number(first.first())}, {"RECCNT", "20"}}))
                    .isEmpty());

    // A market order fills: the newest page starts with its deal, and the funds follow.
    const QString id = QStringLiteral("310003");
    const BinaryReply now = post(quoteRequest(1, QStringLiteral("demo001"), session, id));
    ASSERT_FALSE(now.items.isEmpty());
    const double buy = now.items.first().buy;
    const auto before = signedIn(QStringLiteral("firm_info"));
    ASSERT_EQ(signedIn(QStringLiteral("orders"), {{"BS", "1"}, {"COI", id}, {"OP", QString::number(buy)}, {"OQ", "2"},
                                                  {"OS", "1"}, {"D", "1000"}, {"CM", "1"}})
                  .code(),
              0);
    const auto after = signedIn(QStringLiteral("trade_query"), {{"LTI", QString::number(first.first())}, {"RECCNT", "20"}});
    ASSERT_EQ(after.all(QStringLiteral("TN")).size(), 1);
    EXPECT_EQ(after.element(QStringLiteral("COI")), id);
    EXPECT_EQ(after.element(QStringLiteral("TQ")), QStringLiteral("2"));
    const auto funds = signedIn(QStringLiteral("firm_info"));
    EXPECT_GT(funds.element(QStringLiteral("RM")).toDouble(), before.element(QStringLiteral("RM")).toDouble());
    EXPECT_GT(funds.element(QStringLiteral("FEE")).toDouble(), before.element(QStringLiteral("FEE")).toDouble());
    const demo::test::ReplyText lost{QString::fromUtf8(ask(QStringLiteral("trade_query"), {{"U", "demo001"}, {"SI", "17"}}))};
    EXPECT_EQ(lost.code(), demo::QuoteTradeServlet::kSessionLost);
}

// With --oversized-message every failure answer carries a message of that many bytes, on
// the XML answers (a refused logon of the trade and the platform servers) and as far as a
// 16-bit count reaches on the byte-coded ones; answers that succeed keep their own.
TEST(OversizedMessageTest, FailureAnswersCarryAMessageOfTheGivenBytes)
{
    constexpr qint64 kBytes = 3 * 1024 * 1024 + 1;
    demo::Options options = demo::test::freePorts();
    options.oversizedMessage = kBytes;
    demo::DemoExchange exchange(options);
    QString error;
    ASSERT_TRUE(exchange.start(&error)) << error.toStdString();
    httplib::Client client("127.0.0.1", exchange.tradePort());
    client.set_read_timeout(60, 0);
    // The body of MESSAGE as sent, in bytes, with the return code before it.
    auto xml = [&](const char* path, const QString& protocol, const QString& fields) {
        const QString doc = QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REQ name='%1'>%2"
                                           "</REQ></DWIK_MOBILE>").arg(protocol, fields);
        const QByteArray gb = demo::toGB18030(doc);
        const auto res = client.Post(path, gb.constData(), static_cast<size_t>(gb.size()), "text/xml");
        EXPECT_TRUE(res);
        const QByteArray body = res ? QByteArray(res->body.data(), static_cast<qsizetype>(res->body.size())) : QByteArray();
        const qsizetype open = body.indexOf("<MESSAGE>") + 9, close = body.indexOf("</MESSAGE>");
        const qsizetype code = body.indexOf("<RETCODE>") + 9;
        return std::pair{body.mid(code, body.indexOf("</RETCODE>") - code).toLongLong(), body.mid(open, close - open)};
    };
    const char* trade = "/timebargain-frontend-trade/mobileHttpServlet";
    const auto refused = xml(trade, QStringLiteral("user_login"), QStringLiteral("<U>demo001</U><PASSWORD>bad</PASSWORD>"));
    EXPECT_LT(refused.first, 0);
    EXPECT_EQ(refused.second.size(), kBytes);
    bool ok = false;
    const QString text = demo::fromGB18030(refused.second, &ok);
    EXPECT_TRUE(ok) << "whole characters";
    EXPECT_TRUE(text.startsWith(QStringLiteral("服务器返回了")));

    const auto platform = xml("/platform-frontend/mobileHttpServlet", QStringLiteral("logon"),
                              QStringLiteral("<USERID>nobody</USERID><PASSWORD>x</PASSWORD>"));
    EXPECT_LT(platform.first, 0);
    EXPECT_EQ(platform.second.size(), kBytes);

    const auto accepted = xml(trade, QStringLiteral("user_login"), QStringLiteral("<U>demo001</U><PASSWORD>111111</PASSWORD>"));
    ASSERT_GT(accepted.first, 0);
    EXPECT_LT(accepted.second.size(), 100);

    const QByteArray body = quoteRequest(1, QStringLiteral("demo002"), 12345, QString());
    const auto res = client.Post(kQuotePath.toStdString(), body.constData(), static_cast<size_t>(body.size()),
                                 "application/octet-stream");
    ASSERT_TRUE(res);
    const BinaryReply lost = readReply(QByteArray(res->body.data(), static_cast<qsizetype>(res->body.size())));
    EXPECT_EQ(lost.code, demo::QuoteTradeServlet::kSessionLost);
    EXPECT_TRUE(lost.whole);
    EXPECT_EQ(lost.message.toUtf8().size(), 65535) << "as far as the count reaches";
    EXPECT_TRUE(lost.message.startsWith(QStringLiteral("服务器返回了")));
}
