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

const QString kReactPath = QStringLiteral("/react-frontend-trade/mobileHttpServlet");

class ReactTradeServletTest : public ::testing::Test {
protected:
    ReactTradeServletTest() : exchange(demo::test::freePorts()) {}
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(exchange.start(&error)) << error.toStdString();
        const demo::test::ReplyText logon{ask(QStringLiteral("user_login"), {{"U", "demo001"}, {"PASSWORD", "111111"}}, QString())};
        ASSERT_GT(logon.code(), 0);
        session = logon.code();
    }
    QString ask(const QString& protocol, QMap<QString, QString> fields, const QString& path = kReactPath)
    {
        demo::XmlRequest req;
        req.protocol = protocol;
        req.fields = std::move(fields);
        req.wellFormed = true;
        req.path = path;
        return exchange.protocols().answer(req).text();
    }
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
    const auto all = signedIn(QStringLiteral("commodity_query"), {{QStringLiteral("COI"), QString()}});
    EXPECT_EQ(all.code(), 0);
    EXPECT_EQ(all.all(QStringLiteral("COI")), (QStringList{QStringLiteral("310001"), QStringLiteral("310002"), QStringLiteral("310003")}));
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
    for (const char* status : {"3", "10", "1"}) {
        ask(QStringLiteral("demo_system_status"), {{QStringLiteral("SS"), QLatin1String(status)}});
        EXPECT_EQ(signedIn(QStringLiteral("sysstatus_query")).element(QStringLiteral("SS")), QLatin1String(status));
    }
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
    QDateTime now(QDate(2026, 12, 14), QTime(10, 0, 5));
    demo::QuoteTradeServlet book(sessions, [market] { return market; }, QDate(2026, 12, 14));
    demo::ReactTradeServlet react(book, sessions, [market] { return market; }, [&now] { return now; });
    demo::XmlRequest req;
    req.protocol = QStringLiteral("spot_pendingorder_query");
    req.fields = {{QStringLiteral("U"), QStringLiteral("demo001")}, {QStringLiteral("SI"), session}};
    const auto listed = [&] { return demo::test::ReplyText{react.spotListings(req).text()}.all(QStringLiteral("COI")); };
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
    QDataStream out(&body, QIODevice::WriteOnly);
    const QByteArray trader = QByteArrayLiteral("demo001");
    out << qint16(1) << static_cast<quint16>(trader.size());
    out.writeRawData(trader.constData(), static_cast<int>(trader.size()));
    out << session << quint16(0);
    httplib::Client client("127.0.0.1", exchange.tradePort());
    const auto res = client.Post(kReactPath.toStdString(), body.constData(), static_cast<size_t>(body.size()),
                                 "application/octet-stream");
    ASSERT_TRUE(res);
    QDataStream in(QByteArray(res->body.data(), static_cast<qsizetype>(res->body.size())));
    qint16 type = 0;
    qint64 code = 0;
    quint16 n = 0;
    in >> type >> code >> n;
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
        double prices[5];
        for (double& p : prices) in >> p;
        in >> n;
        in.skipRawData(n);
        qint64 buyHands = -1, sellHands = -1;
        in >> buyHands >> sellHands;
        EXPECT_GT(prices[2], 0) << id.constData();
        EXPECT_GT(buyHands, 0) << id.constData();
        EXPECT_GT(sellHands, 0) << id.constData();
    }
    EXPECT_TRUE(in.status() == QDataStream::Ok && in.atEnd());
}
