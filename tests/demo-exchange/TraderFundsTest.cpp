// The demo exchange's funds: a trader's totals on the report server, the asset rows of
// the platform account, and the centre served as an M3 market.
#include <gtest/gtest.h>

#include <tuple>

#include <QRegularExpression>

#include "DemoExchange.h"

namespace {

// Every text of an element in a reply document, in order.
QStringList texts(const QString& document, const QString& element)
{
    // An absent element gives an empty list and `<X></X>` an empty string, so the list's size
    // counts the elements. The pattern takes only elements without attributes or children: `[^<]*`
    // stops at the next tag.
    QStringList out;
    const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(element));
    for (auto it = re.globalMatch(document); it.hasNext();) out << it.next().captured(1);
    return out;
}

// Runs each test on both generations of demo data: parameter true is the M6 market, false the M3
// one. Requests go straight to the exchange's protocol table, and the RETCODE of a logon is the
// session that later requests must carry.
class TraderFundsTest : public ::testing::TestWithParam<bool> {
protected:
    // gtest sets the parameter before it constructs the fixture, so GetParam() can be used here.
    // Each test gets its own exchange, so orders placed in one don't show in another.
    TraderFundsTest() : exchange(demo::Options{}, GetParam() ? demo::DemoData::standard() : demo::DemoData::standardM3()) {}

    QString ask(const QString& protocol, const QMap<QString, QString>& fields, const QString& path)
    {
        // No HTTP or XML parsing takes place, so wellFormed is set by hand. The path matters as
        // much as the protocol name: user_login and firm_info go to a trade servlet,
        // asset_data_query to the report server.
        demo::XmlRequest req;
        req.protocol = protocol;
        req.fields = fields;
        req.wellFormed = true;
        req.path = path;
        return exchange.protocols().answer(req).text();
    }
    QString traderSession(const char* trader, const char* password)
    {
        // Time-bargain (mode 4): both demo traders have the right to trade there.
        const demo::TradeMode* timebargain = exchange.data().mode(QStringLiteral("4"));
        const QString reply = ask(QStringLiteral("user_login"), {{"U", trader}, {"PASSWORD", password}},
                                  timebargain ? timebargain->servletPath : QString());
        // A logon reply without a RETCODE gives an empty string here, which toLongLong() reads as
        // 0, so the callers' check for a value above 0 catches it as well as a negative refusal.
        return texts(reply, QStringLiteral("RETCODE")).value(0);
    }
    QString platformSession()
    {
        const QString reply = ask(QStringLiteral("logon"),
                                  {{"USERID", "demo01"}, {"PASSWORD", "demo1234"}, {"LOGONTYPE", "1"}, {"DEVICEID", "iDEV1"}},
                                  exchange.data().platformPath);
        return texts(reply, QStringLiteral("RETCODE")).value(0);
    }

    demo::DemoExchange exchange;
};

TEST_P(TraderFundsTest, AssetQueryAnswersTheTradersTotalsForItsSessionOnly)
{
    const QString session = traderSession("demo001", "111111");
    ASSERT_GT(session.toLongLong(), 0);
    const QString report = QStringLiteral("/report-frontend/mobileHttpServlet");
    const QString reply = ask(QStringLiteral("asset_data_query"), {{"U", "demo001"}, {"SI", session}}, report);
    EXPECT_EQ(texts(reply, QStringLiteral("RETCODE")), QStringList{QStringLiteral("0")});
    // An absent element reads as 0, so the checks below that a figure is above 0 also prove that
    // it was sent.
    const double capital = texts(reply, QStringLiteral("TC")).value(0).toDouble();
    const double available = texts(reply, QStringLiteral("CUF")).value(0).toDouble();
    const double profit = texts(reply, QStringLiteral("TPL")).value(0).toDouble();
    const double held = texts(reply, QStringLiteral("TPM")).value(0).toDouble();
    // Compares the whole reply text, so a query that changed the account, or a figure that moved
    // between two calls, would fail here.
    EXPECT_EQ(reply, ask(QStringLiteral("asset_data_query"), {{"U", "demo001"}, {"SI", session}}, report)) << "stable";
    if (GetParam()) {
        // An M6 market's report states the trade book's account: a fresh one holds nothing.
        EXPECT_GT(capital, 0);
        EXPECT_DOUBLE_EQ(available, capital);
        EXPECT_DOUBLE_EQ(profit, 0);
        EXPECT_DOUBLE_EQ(held, 0);
    } else {
        EXPECT_GT(capital, held);
        EXPECT_GT(held, 0);
        // Whatever isn't held as margin is free: a capital of 1000 with 200 held must state 800
        // available.
        EXPECT_DOUBLE_EQ(available, capital - held);
        EXPECT_GT(profit, 0) << "demo001 is the trader in profit";
    }

    // Another trader's session, or none, is refused.
    const QString other = traderSession("demo002", "222222");
    // The session is live but belongs to demo002. The refusal shows that the servlet matches the
    // session with the user named in U, not just that the session exists.
    EXPECT_EQ(texts(ask(QStringLiteral("asset_data_query"), {{"U", "demo001"}, {"SI", other}}, report), QStringLiteral("RETCODE")),
              QStringList{QStringLiteral("-201")});
    // The same session works for its own trader, so the refusal above came from the mismatch.
    const QString second = ask(QStringLiteral("asset_data_query"), {{"U", "demo002"}, {"SI", other}}, report);
    if (!GetParam()) {
        EXPECT_LT(texts(second, QStringLiteral("TPL")).value(0).toDouble(), 0) << "demo002 is in a small loss";
    }
}

// The trade tab's equity and the time-bargain module's funds are one account: after
// trades (a fee paid, a holding marked to the market) both state the same equity and the
// same floating profit.
TEST_P(TraderFundsTest, AnM6ReportStatesTheTradeBooksAccount)
{
    if (!GetParam()) GTEST_SKIP() << "an M3 market has no M6 trade book";
    const QString session = traderSession("demo001", "111111");
    const QString report = QStringLiteral("/report-frontend/mobileHttpServlet");
    const QString trade = exchange.data().mode(QStringLiteral("4"))->servletPath;
    const auto figure = [](const QString& reply, const char* e) { return texts(reply, QLatin1String(e)).value(0).toDouble(); };
    const QString before = ask(QStringLiteral("asset_data_query"), {{"U", "demo001"}, {"SI", session}}, report);
    // Half of 0.01: figures given to two decimals must agree to the last digit.
    EXPECT_NEAR(figure(before, "TC"), figure(ask(QStringLiteral("firm_info"), {{"U", "demo001"}, {"SI", session}}, trade), "EQT"),
                0.005);
    // Three trades: two openings at the best ask, one close of one lot at the best bid.
    for (const auto& [side, oc, price] : {std::tuple{"1", "1", "452.35"}, std::tuple{"1", "1", "452.35"},
                                          std::tuple{"2", "2", "452.30"}}) {
        const QString placed = ask(QStringLiteral("order"),
                                   {{"U", "demo001"}, {"SI", session}, {"COI", "410001"}, {"BS", side}, {"OC", oc},
                                    {"CM", QString::fromLatin1(oc) == QLatin1String("2") ? "1" : ""}, {"OP", price},
                                    {"OQ", "1"}, {"BT", "0"}},
                                   trade);
        ASSERT_EQ(texts(placed, QStringLiteral("RETCODE")).value(0), QStringLiteral("0")) << placed.toStdString();
    }
    const QString funds = ask(QStringLiteral("firm_info"), {{"U", "demo001"}, {"SI", session}}, trade);
    const QString after = ask(QStringLiteral("asset_data_query"), {{"U", "demo001"}, {"SI", session}}, report);
    EXPECT_NEAR(figure(after, "TC"), figure(funds, "EQT"), 0.005);
    EXPECT_NEAR(figure(after, "TPL"), figure(funds, "HPL"), 0.005);
    EXPECT_NEAR(figure(after, "CUF"), figure(funds, "UF"), 0.005);
    // Fees aren't the whole drop: the lot closed at 452.30 was opened at 452.35, which loses 0.05
    // a unit.
    EXPECT_LT(figure(after, "TC"), figure(before, "TC")) << "the fees of the trades are paid";
    EXPECT_GT(figure(after, "TPM"), 0) << "one lot is still held";
}

TEST_P(TraderFundsTest, AssetRowsListTheModesOfAnM3Market)
{
    const bool m6 = GetParam();
    const QString session = platformSession();
    ASSERT_GT(session.toLongLong(), 0);
    const QString path = exchange.data().platformPath;
    const QString reply = ask(QStringLiteral("wdzc"), {{"SFSBM", "x"}, {"SESSIONID", session}, {"SCBH", "3086"}}, path);
    EXPECT_EQ(texts(reply, QStringLiteral("RETCODE")), QStringList{QStringLiteral("0")});
    if (m6) {
        // No rows is still a success: RETCODE was 0 above.
        EXPECT_TRUE(texts(reply, QStringLiteral("JYMSBH")).isEmpty());
    } else {
        EXPECT_EQ(texts(reply, QStringLiteral("JYMSBH")),
                  (QStringList{"1", "3", "4", "10", "12", "9"}));
        // Matched to the modes by position: modes 1 and 10 carry "1"; 3, 4, 12 and 9 carry "2".
        // Reordering one list means reordering the other.
        EXPECT_EQ(texts(reply, QStringLiteral("ZJCBH")), (QStringList{"1", "2", "2", "1", "2", "2"}));
        // One SCBH for each of the six rows, and none outside them.
        EXPECT_EQ(texts(reply, QStringLiteral("SCBH")).size(), 6);
    }
    // Trade management asks with no platform session: the same rows. A dead session is refused.
    const QString anonymous = ask(QStringLiteral("wdzc"), {{"SFSBM", ""}, {"SESSIONID", ""}, {"SCBH", "3086"}}, path);
    EXPECT_EQ(texts(anonymous, QStringLiteral("RETCODE")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(texts(anonymous, QStringLiteral("JYMSBH")), texts(reply, QStringLiteral("JYMSBH")));
    EXPECT_EQ(texts(anonymous, QStringLiteral("ZJCBH")), texts(reply, QStringLiteral("ZJCBH")));
    // An empty session is let through, but one that is given must be live: "1" was never handed
    // out here.
    EXPECT_EQ(texts(ask(QStringLiteral("wdzc"), {{"SESSIONID", "1"}, {"SCBH", "3086"}}, path), QStringLiteral("RETCODE")),
              QStringList{QStringLiteral("-1")});
    // The market number is checked even without a session, and has a code of its own: -2, not the
    // -1 of a dead session.
    EXPECT_EQ(texts(ask(QStringLiteral("wdzc"), {{"SCBH", "9"}}, path), QStringLiteral("RETCODE")),
              QStringList{QStringLiteral("-2")});
    // A live session doesn't get round the market check.
    EXPECT_EQ(texts(ask(QStringLiteral("wdzc"), {{"SESSIONID", session}, {"SCBH", "9"}}, path), QStringLiteral("RETCODE")),
              QStringList{QStringLiteral("-2")});
}

TEST_P(TraderFundsTest, ConfigurationNamesTheGeneration)
{
    const bool m6 = GetParam();
    EXPECT_EQ(exchange.data().market.isM6, m6);
    // mode() returns null for a mode the market lacks. Mode 11 marks the M6 data and mode 9 the M3
    // data, so mixing up the two data sets fails here.
    EXPECT_EQ(exchange.data().mode(QStringLiteral("11")) != nullptr, m6);
    EXPECT_EQ(exchange.data().mode(QStringLiteral("9")) != nullptr, !m6);
}

// The returned names become the suffix of each test, such as AssetRowsListTheModesOfAnM3Market/M6,
// so a failure tells which generation broke.
INSTANTIATE_TEST_SUITE_P(Generations, TraderFundsTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? std::string("M6") : std::string("M3"); });

} // namespace
