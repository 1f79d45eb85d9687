// The demo exchange's trade-management protocols, asked through its protocol registry as
// the servlets would: the challenge and check string, the servers of a mode, rights per
// trader and mode, the user-centre log-off and the message service.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include "ConfigDocument.h"
#include "DemoExchange.h"
#include "M6TradeBook.h"
#include "M6TradeServlet.h"
#include "TradeManagerProtocols.h"
#include "TraderSessions.h"

namespace {

// Wraps the raw text of an answer and searches it by plain string matching, without an XML parser.
// A tag is therefore found only when written exactly as "<NAME>", with no attributes or inner
// spaces.
struct Reply {
    QString text;
    // Returns the text of the first such element at or after the given offset. An absent element
    // gives a null QString and an empty one gives an empty string; isEmpty() is true for both, so
    // a test that must tell them apart has to look at the text or at the size of all().
    QString element(const QString& name, int from = 0) const
    {
        const QString open = QLatin1Char('<') + name + QLatin1Char('>');
        const qsizetype a = text.indexOf(open, from);
        if (a < 0) return QString();
        const qsizetype b = text.indexOf(QStringLiteral("</") + name + QLatin1Char('>'), a);
        return text.mid(a + open.size(), b - a - open.size());
    }
    QStringList all(const QString& name) const
    {
        QStringList out;
        const QString open = QLatin1Char('<') + name + QLatin1Char('>');
        // Each round restarts one character past the last opening tag, so the loop moves on even
        // when elements are empty. Empty elements stay in the list as empty strings, which keeps
        // its size equal to the number of opening tags.
        for (qsizetype a = text.indexOf(open); a >= 0; a = text.indexOf(open, a + 1)) out << element(name, static_cast<int>(a));
        return out;
    }
    // A missing or non-numeric RETCODE also reads as 0, because toLongLong() yields 0 when it
    // cannot convert. Tests that expect 0 gain from checking some content of the reply as well.
    qint64 code() const { return element(QStringLiteral("RETCODE")).toLongLong(); }
    QString message() const { return element(QStringLiteral("MESSAGE")); }
};

// GoogleTest builds a new fixture object for every test, so each one starts with its own exchange:
// sessions, orders and told notices do not carry over from one test to the next.
class TradeManagerProtocolsTest : public ::testing::Test {
protected:
    TradeManagerProtocolsTest() : exchange(demo::Options{}) {}

    Reply ask(const QString& protocol, const QMap<QString, QString>& fields, const QString& path)
    {
        // The request is filled in by hand instead of being parsed from XML, so wellFormed has to
        // be set here. The path matters as much as the protocol name: the same protocol can be
        // accepted on one servlet and refused on another.
        demo::XmlRequest req;
        req.protocol = protocol;
        req.fields = fields;
        req.wellFormed = true;
        req.path = path;
        return Reply{exchange.protocols().answer(req).text()};
    }
    // The looked-up mode is dereferenced unchecked, so pass only modes that the demo data holds.
    QString servlet(const char* mode) const { return exchange.data().mode(QLatin1String(mode))->servletPath; }
    Reply logon(const char* trader, const char* password, const char* mode)
    {
        // On success the reply's code is positive and is itself the session number; callers turn
        // it into a string and send it back in the session field of later requests.
        return ask(QStringLiteral("user_login"), {{"U", trader}, {"PASSWORD", password}}, servlet(mode));
    }

    demo::DemoExchange exchange;
};

TEST_F(TradeManagerProtocolsTest, RightsPerTraderAndMode)
{
    // The second and third rows use the same trader and password and differ only in the mode, so
    // the refusal in mode 10 can come only from the missing right, not from a bad logon.
    struct Row {
        const char* trader;
        const char* password;
        const char* mode;
        bool session;
    } rows[] = {
        {"demo001", "111111", "10", true},   // every mode
        {"demo002", "222222", "10", false},  // time-bargain and bank only
        {"demo002", "222222", "4", true},
    };
    for (const Row& row : rows) {
        const Reply r = logon(row.trader, row.password, row.mode);
        if (row.session) {
            EXPECT_GT(r.code(), 0) << row.trader << " " << row.mode;
        } else {
            // The exact code is compared, since a check for any negative code would also pass on a
            // refusal for another reason.
            EXPECT_EQ(r.code(), demo::TraderSessions::kNoRightCode) << row.trader << " " << row.mode;
            EXPECT_FALSE(r.message().isEmpty());
        }
    }
}

TEST_F(TradeManagerProtocolsTest, LogoffOnTheTradeServersThenTheUserCentre)
{
    const QString session = QString::number(logon("demo001", "111111", "4").code());
    const QMap<QString, QString> fields{{"U", "demo001"}, {"S_I", session}};
    // The order matters: this log-off ends the session, which the next line confirms, and the user
    // centre is then asked with the same, already ended session and must still answer 0. Only the
    // unknown trader is refused there.
    EXPECT_EQ(ask(QStringLiteral("user_logoff"), fields, servlet("4")).code(), 0);
    EXPECT_TRUE(exchange.sessions().traderOfSession(session).isEmpty());
    EXPECT_EQ(ask(QStringLiteral("user_logoff"), fields, QString::fromLatin1(demo::TraderSessions::kUserCentrePath)).code(), 0);
    EXPECT_LT(ask(QStringLiteral("user_logoff"), {{"U", "nobody"}, {"S_I", session}},
                  QString::fromLatin1(demo::TraderSessions::kUserCentrePath)).code(), 0);
}

TEST_F(TradeManagerProtocolsTest, ServersOfAModeAndTheBankSplit)
{
    // The start record's empty platform session is taken.
    const QMap<QString, QString> base{{"PINSCODE", ""}, {"SESSIONID", ""}, {"MARKETID", "3086"}, {"TYPE", "2"}};
    // Copies the base fields on each call, so the mode inserted for one question does not leak
    // into the next.
    auto servers = [&](const char* mode) {
        auto fields = base;
        fields.insert(QStringLiteral("TRADEMODELID"), QLatin1String(mode));
        return ask(QStringLiteral("tradeserverinfo"), fields, exchange.data().platformPath);
    };
    // The bank module's server alone, so the bank card opens the module.
    const Reply bank = servers("6");
    ASSERT_EQ(bank.code(), 0);
    EXPECT_EQ(bank.all(QStringLiteral("TRADETYPE")), (QStringList{"1"}));
    EXPECT_TRUE(bank.all(QStringLiteral("TRADEURL")).first().endsWith(servlet("6")));
    // Under the option the web bank is named too, and the card opens the web page.
    demo::Options withWebBank;
    // Options are read from the object handed to the constructor, so the switch is set first and a
    // second exchange is built; the fixture's own was made with default options and serves the
    // case above.
    withWebBank.webBank = true;
    demo::DemoExchange webBankExchange(withWebBank);
    demo::XmlRequest req;
    req.protocol = QStringLiteral("tradeserverinfo");
    req.fields = base;
    req.fields.insert(QStringLiteral("TRADEMODELID"), QStringLiteral("6"));
    req.wellFormed = true;
    req.path = webBankExchange.data().platformPath;
    const Reply web{webBankExchange.protocols().answer(req).text()};
    EXPECT_EQ(web.all(QStringLiteral("TRADETYPE")), (QStringList{"1", "2"}));
    EXPECT_TRUE(web.all(QStringLiteral("TRADEURL")).last().endsWith(QStringLiteral("/webbank/index.html")));
    const Reply order = servers("4");
    // Must be an ASSERT: first() on an empty list is invalid, so the test has to stop here if no
    // server is named.
    ASSERT_EQ(order.all(QStringLiteral("TRADEURL")).size(), 1);
    EXPECT_TRUE(order.all(QStringLiteral("TRADEURL")).first().endsWith(servlet("4")));
    EXPECT_LT(servers("9").code(), 0);
}

// A centre that has not set up some of its modes: the document lists them without a
// server and "tradeserverinfo" names none for them, while the other modes keep theirs and
// a trader still logs on in one of those.
TEST(TradeManagerModesWithoutServers, TheDocumentAndTheServerListNameNoneForThem)
{
    demo::Options options;
    // These modes stay in the market's list and lose only their servers, which is why the two
    // lists of the document are collected separately below.
    options.modesWithoutServers = {QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("6")};
    demo::DemoExchange exchange(options);
    const QJsonObject doc = demo::configDocument(exchange.data(), exchange.addresses());
    QSet<QString> modes, served;
    for (const QJsonValue& m : doc.value(QStringLiteral("MRESULTLIST")).toArray())
        modes.insert(m.toObject().value(QStringLiteral("TRADEMODELID")).toString());
    for (const QJsonValue& s : doc.value(QStringLiteral("SRESULTLIST")).toArray())
        served.insert(s.toObject().value(QStringLiteral("TRADEMODELID")).toString());
    EXPECT_TRUE(modes.contains(QStringLiteral("10"))) << "still a mode of the market";
    const QSet<QString> unserved{QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("6")};
    // Set equality checks both directions: none of the three modes has a server, and every other
    // listed mode has at least one. Several servers of one mode count once, as the sets fold
    // duplicates.
    EXPECT_EQ(served, modes - unserved);

    const auto servers = [&](const char* mode) {
        demo::XmlRequest req;
        req.protocol = QStringLiteral("tradeserverinfo");
        req.fields = {{"PINSCODE", ""}, {"SESSIONID", ""}, {"MARKETID", "3086"}, {"TYPE", "2"},
                      {"TRADEMODELID", QLatin1String(mode)}};
        req.wellFormed = true;
        req.path = exchange.data().platformPath;
        return Reply{exchange.protocols().answer(req).text()};
    };
    for (const char* mode : {"1", "10", "6"}) {
        const Reply none = servers(mode);
        // A known mode without servers is a success with an empty list, unlike the unknown mode 9
        // in the test above, which gets a negative code.
        EXPECT_EQ(none.code(), 0) << mode;
        EXPECT_TRUE(none.all(QStringLiteral("TRADEURL")).isEmpty()) << mode;
    }
    EXPECT_EQ(servers("4").all(QStringLiteral("TRADEURL")).size(), 1);

    demo::XmlRequest logon;
    logon.protocol = QStringLiteral("user_login");
    logon.fields = {{"U", "demo001"}, {"PASSWORD", "111111"}};
    logon.wellFormed = true;
    logon.path = exchange.data().mode(QStringLiteral("4"))->servletPath;
    EXPECT_GT(Reply{exchange.protocols().answer(logon).text()}.code(), 0);
}

TEST_F(TradeManagerProtocolsTest, ChallengeAndCheckString)
{
    const Reply challenge = ask(QStringLiteral("getnum"), {{"ID", "PC1"}}, exchange.data().platformPath);
    EXPECT_EQ(challenge.code(), 0);
    EXPECT_EQ(challenge.element(QStringLiteral("NUM")).size(), 6);
    EXPECT_FALSE(challenge.element(QStringLiteral("ID")).isEmpty());
    const Reply check = ask(QStringLiteral("hqjmc"), {{"SCBH", "3086"}, {"JYYBH", "demo001"}, {"ID", "x"}},
                            exchange.data().platformPath);
    ASSERT_EQ(check.code(), 0);
    const QString wrapped = check.element(QStringLiteral("JMC"));
    // Stops the test if the prefix is absent, because the next steps cut off exactly these four
    // characters and decode what is left.
    ASSERT_TRUE(wrapped.startsWith(QStringLiteral("qorv")));
    // Reversing the first eight characters back gives the Base64 text of the plain string.
    QString body = wrapped.mid(4);
    // Reversal undoes itself: a body starting "abcdefgh" was sent as "hgfedcba", and the rest is
    // untouched. The body must hold at least eight characters, or the end iterator would run past
    // it.
    std::reverse(body.begin(), body.begin() + 8);
    EXPECT_TRUE(QString::fromUtf8(QByteArray::fromBase64(body.toLatin1())).startsWith(QStringLiteral("demo001|")));
    EXPECT_LT(ask(QStringLiteral("hqjmc"), {{"SCBH", "9"}, {"JYYBH", "demo001"}}, exchange.data().platformPath).code(), 0);
}

// The message service tells a trader of each deal of the M6 markets once: nothing while no
// order trades, nothing for a withdrawal, one notice per deal (a part fill and the rest are
// two), and never the same deal again on a later poll or another trader's deal.
TEST_F(TradeManagerProtocolsTest, EachDealIsToldOnceToItsTrader)
{
    const QString session = QString::number(logon("demo001", "111111", "4").code());
    const QString msv = QStringLiteral("/msv-frontend/mobileHttpServlet");
    // Polling changes state: notices returned once are not returned again. Keep the result in a
    // variable when several checks need it, as a second call would come back empty.
    auto poll = [&] {
        const Reply r = ask(QStringLiteral("message_query"), {{"U", "demo001"}, {"SI", session}}, msv);
        EXPECT_EQ(r.code(), 0);
        return r.all(QStringLiteral("BC"));
    };
    // Orders and fills go straight into the exchange's own book by reference, so the message
    // service sees them without any trade servlet being asked.
    demo::M6TradeBook& book = exchange.timebargainM6().book();
    auto place = [&](const char* trader, qint64 quantity) {
        demo::M6Order o;
        o.commodityID = QStringLiteral("100001");
        o.side = QStringLiteral("1");
        o.openClose = QStringLiteral("1");
        o.price = 50;
        o.quantity = quantity;
        return book.addOrder(QLatin1String(trader), o, demo::M6Terms{}, QStringLiteral("2026-12-16")).number;
    };
    EXPECT_TRUE(poll().isEmpty());
    const qint64 withdrawn = place("demo001", 3);
    ASSERT_TRUE(book.withdraw(QStringLiteral("demo001"), withdrawn));
    EXPECT_TRUE(poll().isEmpty()) << "a withdrawal is no deal";

    const qint64 order = place("demo001", 5);
    // Fills 2 of the 5 ordered and leaves 3 open, so the notice must carry the order's number and
    // the quantity of this deal, not that of the order.
    ASSERT_TRUE(book.fill(QStringLiteral("demo001"), order, 2, 50, demo::M6Terms{}, QStringLiteral("2026-12-16")));
    const QStringList first = poll();
    ASSERT_EQ(first.size(), 1);
    EXPECT_TRUE(first.first().contains(QString::number(order))) << first.first().toStdString();
    EXPECT_TRUE(first.first().contains(QStringLiteral("成交2"))) << first.first().toStdString();
    for (int again = 0; again < 3; ++again) EXPECT_TRUE(poll().isEmpty()) << "told once only";

    ASSERT_TRUE(book.fill(QStringLiteral("demo001"), order, 3, 50, demo::M6Terms{}, QStringLiteral("2026-12-16")));
    // Placed and filled before the next poll on purpose: demo001's poll then has two new deals in
    // the book to choose from and must return just its own.
    const qint64 others = place("demo002", 1);
    ASSERT_TRUE(book.fill(QStringLiteral("demo002"), others, 1, 50, demo::M6Terms{}, QStringLiteral("2026-12-16")));
    const QStringList second = poll();
    ASSERT_EQ(second.size(), 1) << "the rest of the order is one more deal, demo002's is not demo001's";
    EXPECT_TRUE(second.first().contains(QStringLiteral("成交3"))) << second.first().toStdString();
    EXPECT_TRUE(poll().isEmpty());
    EXPECT_EQ(ask(QStringLiteral("message_query"), {{"U", "demo002"}, {"SI", session}}, msv).code(), -201);
}

TEST_F(TradeManagerProtocolsTest, RecommendedClientsComePageByPageOnTheReportServlet)
{
    const QString session = QString::number(logon("demo001", "111111", "4").code());
    const QString report = QLatin1String(demo::TradeManagerProtocols::kReportPath);
    auto page = [&](const char* number, const QString& path) {
        return ask(QStringLiteral("my_recommend_query"), {{"U", "demo001"}, {"SI", session}, {"PN", number}, {"PS", "10"}}, path);
    };
    QStringList ids;
    // With 23 clients at 10 a page, the pages hold 10, 10, 3 and 0 rows. A page past the end is
    // still answered with code 0, and the total stays 23 on each of them.
    for (const auto& [number, rows] : {std::pair{"1", 10}, std::pair{"2", 10}, std::pair{"3", 3}, std::pair{"4", 0}}) {
        const Reply r = page(number, report);
        ASSERT_EQ(r.code(), 0) << number;
        EXPECT_EQ(r.element(QStringLiteral("TC")), QStringLiteral("23"));
        EXPECT_EQ(r.element(QStringLiteral("RC")), QString::number(rows)) << number;
        EXPECT_EQ(r.all(QStringLiteral("UID")).size(), rows) << number;
        ids << r.all(QStringLiteral("UID"));
    }
    // Every client once, across the pages, and one of them without a name.
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), 23);
    // An empty QString equals a null one in Qt, so this finds the client whose name element is
    // empty; it relies on all() keeping empty elements.
    EXPECT_TRUE(page("1", report).all(QStringLiteral("UN")).contains(QString()));

    // Another trader's session, and a servlet that is not the report's, are refused.
    EXPECT_EQ(ask(QStringLiteral("my_recommend_query"), {{"U", "demo002"}, {"SI", session}, {"PN", "1"}, {"PS", "10"}}, report)
                  .code(),
              -201);
    EXPECT_LT(page("1", servlet("4")).code(), 0);
    // Pages count from 1, so page 0 is refused, whereas page 4 above is merely empty.
    EXPECT_LT(page("0", report).code(), 0);
}

TEST_F(TradeManagerProtocolsTest, TheWebBankLinksToTheServersSessionExpiredPage)
{
    const QString bank = demo::TradeManagerProtocols::webBankPage();
    // The quote after the file name is left out of the match, so the link may go on with a query
    // string; the single quote before it has to match exactly.
    EXPECT_TRUE(bank.contains(QStringLiteral("href='nosession.jsp")));
    EXPECT_TRUE(demo::TradeManagerProtocols::sessionExpiredPage().contains(QStringLiteral("会话已失效")));
}

} // namespace
