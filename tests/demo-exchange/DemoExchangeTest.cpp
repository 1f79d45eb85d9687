// The demo exchange started in-process on free ports: what a client sees of it.
#include <httplib.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QUrl>

#include <chrono>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "M6TradeServlet.h"
#include "ReplyText.h"

namespace {

// Turns reply bytes into text. The Stateless flag makes a character cut off at the end count as an
// error instead of being kept for a next call, so a truncated body shows up through ok.
QString gb(const std::string& bytes, bool* ok = nullptr)
{
    QStringDecoder decoder("GB18030", QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // To be read after the line above: decode() hands back a proxy, and the conversion runs when
    // that is assigned to the QString. Asked earlier, the decoder would have no error to report.
    if (ok) *ok = !decoder.hasError();
    return text;
}

// The counterpart of gb() for request bodies and for searching raw reply bytes. The length is
// passed along, so the copy does not stop at a zero byte.
std::string toGb(const QString& text)
{
    QStringEncoder encoder("GB18030");
    QByteArray bytes = encoder.encode(text);
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// Starts a default exchange for each test. A test that needs other options assigns a new one to
// the pointer. The helpers look up the port at each call, so they follow the replacement, but
// sessions and ports a test noted earlier belong to the old exchange.
class DemoExchangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        exchange = std::make_unique<demo::DemoExchange>(demo::test::freePorts());
        // A fatal failure in SetUp keeps the test body from running, so the tests may rely on a
        // listening exchange.
        ASSERT_TRUE(exchange->start());
    }

    QJsonObject fetchConfig()
    {
        httplib::Client client("127.0.0.1", exchange->configPort());
        auto res = client.Get("/web/com.html");
        EXPECT_TRUE(res);
        // ASSERT cannot be used in a function that returns a value, so a failed request is
        // recorded by the EXPECT and answered with an empty object. The caller's own checks then
        // fail too.
        if (!res) return {};
        EXPECT_EQ(res->status, 200);
        bool ok = false;
        const QString text = gb(res->body, &ok);
        EXPECT_TRUE(ok);
        // The JSON parser takes UTF-8, while the document travels as GB18030. The text is
        // therefore decoded first and encoded again for the parser.
        const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
        EXPECT_TRUE(doc.isObject());
        return doc.object();
    }

    // Posts a hand-written request document to a servlet of the trade port.
    QString post(const QString& path, const QString& document, std::string* contentType = nullptr)
    {
        // Uses a new client for each request, so no connection survives from an exchange that has
        // been replaced.
        httplib::Client client("127.0.0.1", exchange->tradePort());
        auto res = client.Post(path.toStdString().c_str(), toGb(document), "text/xml");
        EXPECT_TRUE(res);
        // A request without a reply gives an empty string after recording the failure, and
        // element() then finds nothing in it.
        if (!res) return {};
        if (contentType) *contentType = res->get_header_value("Content-Type");
        bool ok = false;
        QString text = gb(res->body, &ok);
        EXPECT_TRUE(ok);
        return text;
    }

    // A plain text search that returns the first occurrence, so with a list it reads the first
    // row. Entities are left as they stand. An absent element gives a null string and an empty one
    // an empty string, so isEmpty() cannot tell them apart.
    static QString element(const QString& doc, const QString& name)
    {
        // The closing bracket is part of what is searched for, so "U" does not match "<UT>". For
        // "<U>demo001</U>" the tag starts at 0 and is 3 long, the end tag is at 10, and the 7
        // characters between them are returned.
        const QString open = QLatin1Char('<') + name + QLatin1Char('>');
        const qsizetype a = doc.indexOf(open);
        if (a < 0) return QString();
        const qsizetype b = doc.indexOf(QStringLiteral("</") + name + QLatin1Char('>'), a);
        return doc.mid(a + open.size(), b - a - open.size());
    }

    // Returns the whole reply, because callers need different parts of it. On success its RETCODE
    // is the session number, which is above zero; on refusal it is negative.
    QString login(const QString& user, const QString& password)
    {
        return post(QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet"),
                    QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REQ name='user_login'>"
                                   "<U>%1</U><PASSWORD>%2</PASSWORD><IC></IC><RANDOM_KEY></RANDOM_KEY></REQ></DWIK_MOBILE>")
                        .arg(user, password));
    }

    // Assigning a new exchange builds it before the old one is destroyed, so for a moment both
    // exist. Taking fresh ports from freePorts() keeps them apart.
    std::unique_ptr<demo::DemoExchange> exchange;
};

TEST_F(DemoExchangeTest, ConfigurationDocumentIsGb18030JsonNamingItselfEverywhere)
{
    const QJsonObject doc = fetchConfig();
    for (const char* key : {"RESULTS", "MRESULTLIST", "SRESULTLIST", "QRESULTLIST", "QRESULTLIST_M6", "iOSUPLOAD", "OPENBANKLIST"})
        EXPECT_TRUE(doc.contains(QLatin1String(key))) << key;

    const QJsonObject results = doc.value(QStringLiteral("RESULTS")).toObject();
    // toString() gives an empty string for a JSON number, so these comparisons also pin that the
    // values are sent as strings.
    EXPECT_EQ(results.value(QStringLiteral("RETCODE")).toString(), QStringLiteral("0"));
    EXPECT_EQ(results.value(QStringLiteral("ID")).toString(), QStringLiteral("3086"));
    EXPECT_EQ(results.value(QStringLiteral("M6")).toString(), QStringLiteral("Y"));
    EXPECT_FALSE(results.value(QStringLiteral("NAME")).toString().isEmpty());

    // The trade port is picked when the test runs, so the document must name the port really in
    // use and cannot carry a fixed address.
    const QString self = QStringLiteral("http://127.0.0.1:%1").arg(exchange->tradePort());
    EXPECT_TRUE(results.value(QStringLiteral("TRADEURL")).toString().startsWith(self));
    EXPECT_TRUE(results.value(QStringLiteral("FILESERVER")).toString().startsWith(self));
    EXPECT_TRUE(results.value(QStringLiteral("IS")).toString().startsWith(self));

    // Every trade mode has at least one server (the M6 bank its logon server, since this
    // exchange names no web bank), and every server is this exchange.
    QSet<QString> modes;
    for (const QJsonValue& m : doc.value(QStringLiteral("MRESULTLIST")).toArray())
        modes.insert(m.toObject().value(QStringLiteral("TRADEMODELID")).toString());
    EXPECT_TRUE(modes.contains(QStringLiteral("4")));
    QSet<QString> served;
    for (const QJsonValue& s : doc.value(QStringLiteral("SRESULTLIST")).toArray()) {
        const QJsonObject o = s.toObject();
        served.insert(o.value(QStringLiteral("TRADEMODELID")).toString());
        // The slash ends the port number. Without it, an address on port 40001 would pass as one
        // on port 4000.
        EXPECT_TRUE(o.value(QStringLiteral("TRADEURL")).toString().startsWith(self + QLatin1Char('/')));
    }
    EXPECT_TRUE(modes.contains(QStringLiteral("6")));
    // Comparing the sets finds an error on either side: a mode without a server, or a server for a
    // mode that the market does not list.
    EXPECT_EQ(served, modes);
    // With a web bank the M6 bank learns its servers through "tradeserverinfo" alone.
    demo::DemoData webBank = exchange->data();
    // Changes a copy of the data and builds the document from it directly, so the running exchange
    // keeps its own setting and no second one has to be started.
    webBank.webBank = true;
    QSet<QString> servedWithWebBank;
    for (const QJsonValue& s : demo::configDocument(webBank, exchange->addresses()).value(QStringLiteral("SRESULTLIST")).toArray())
        servedWithWebBank.insert(s.toObject().value(QStringLiteral("TRADEMODELID")).toString());
    // The remaining modes must still have their servers: taking out "6" is the single difference a
    // web bank may make.
    modes.remove(QStringLiteral("6"));
    EXPECT_EQ(servedWithWebBank, modes);
    const QString timebargain = self + QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet");
    bool found = false;
    for (const QJsonValue& s : doc.value(QStringLiteral("SRESULTLIST")).toArray())
        found = found || s.toObject().value(QStringLiteral("TRADEURL")).toString() == timebargain;
    EXPECT_TRUE(found);

    // The quotation server is one object, not a list.
    const QJsonObject q = doc.value(QStringLiteral("QRESULTLIST_M6")).toObject();
    EXPECT_EQ(q.value(QStringLiteral("IP")).toString(), QStringLiteral("127.0.0.1"));
    // Guards the next comparison, which would also hold if both sides said port 0.
    EXPECT_GT(exchange->quotePort(), 0);
    EXPECT_EQ(q.value(QStringLiteral("SOCKETPORT")).toString(), QString::number(exchange->quotePort()));

    const QJsonObject up = doc.value(QStringLiteral("iOSUPLOAD")).toObject();
    EXPECT_EQ(up.value(QStringLiteral("UPID")).toString(), demo::DemoData::currentBuild());
    // A missing element reads as an empty string and passes as well. What matters is that the
    // client is not forced to update.
    EXPECT_NE(up.value(QStringLiteral("IDFORCE")).toString(), QStringLiteral("Y"));

    const QJsonArray banks = doc.value(QStringLiteral("OPENBANKLIST")).toArray();
    // Has to be fatal, because first() below may not be called on an empty array.
    ASSERT_FALSE(banks.isEmpty());
    EXPECT_FALSE(banks.first().toObject().value(QStringLiteral("BANKNAME")).toString().isEmpty());
}

// --quote-markets: the market's HQI names the more quote markets after its own, so a
// client that quotes every market offers each of them.
TEST_F(DemoExchangeTest, MoreQuoteMarketsAreNamedInTheMarketsHqi)
{
    // Read from the plain exchange before it is replaced, since the expected text is this value
    // with the additional markets appended.
    const QString usual = fetchConfig().value(QStringLiteral("RESULTS")).toObject().value(QStringLiteral("HQI")).toString();
    // If the usual list already held the first additional market, the comparison below would say
    // little about the option.
    ASSERT_FALSE(usual.contains(QStringLiteral("3|301")));
    demo::Options options = demo::test::freePorts();
    options.extraQuoteMarkets = 40;
    exchange = std::make_unique<demo::DemoExchange>(options);
    ASSERT_TRUE(exchange->start());
    const QJsonObject results = fetchConfig().value(QStringLiteral("RESULTS")).toObject();
    QStringList more;
    // Forty markets run from 3|301 to 3|340. The expected text is the usual list, a semicolon and
    // these, again joined by semicolons.
    for (int i = 0; i < 40; ++i) more << QStringLiteral("3|%1").arg(301 + i);
    const QString expected = usual + QLatin1Char(';') + more.join(QLatin1Char(';'));
    EXPECT_EQ(results.value(QStringLiteral("HQI")).toString(), expected);
    // Both elements are held against one expected text, so the two generations of clients are
    // offered the same markets in the same order.
    EXPECT_EQ(results.value(QStringLiteral("HQI_M6")).toString(), expected);
}

TEST_F(DemoExchangeTest, ChineseTextTravelsAsGb18030Bytes)
{
    httplib::Client client("127.0.0.1", exchange->configPort());
    // Works on the raw body and not through fetchConfig(), because once decoded the text no longer
    // shows which encoding it travelled in.
    auto res = client.Get("/web/com.html");
    ASSERT_TRUE(res);
    // The bank name is Chinese text: in GB18030 it is not valid UTF-8 bytes of itself.
    const std::string utf8 = QStringLiteral("中国工商银行").toStdString();
    EXPECT_EQ(res->body.find(utf8), std::string::npos);
    EXPECT_NE(res->body.find(toGb(QStringLiteral("中国工商银行"))), std::string::npos);
}

TEST_F(DemoExchangeTest, MarketLogoIsServedFromTheFileServer)
{
    const QJsonObject results = fetchConfig().value(QStringLiteral("RESULTS")).toObject();
    // The client joins these two values itself, so they have to fit together without a slash added
    // or doubled. Only the path is used afterwards; that the host is this exchange is checked in
    // the configuration test.
    const QUrl logo(results.value(QStringLiteral("FILESERVER")).toString() + results.value(QStringLiteral("LOGO")).toString());
    httplib::Client client("127.0.0.1", exchange->tradePort());
    auto res = client.Get(logo.path().toStdString().c_str());
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->get_header_value("Content-Type"), "image/png");
    // These eight bytes are the PNG signature. They show that an image really was sent, not just a
    // body labelled as one.
    EXPECT_EQ(res->body.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));

    auto missing = client.Get("/file/images/nothing_here.png");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
}

TEST_F(DemoExchangeTest, WebBankPagesAreServedOnTheTradePort)
{
    httplib::Client client("127.0.0.1", exchange->tradePort());
    auto bank = client.Get("/webbank/index.html?traderid=demo001&sessionid=1");
    ASSERT_TRUE(bank);
    EXPECT_EQ(bank->status, 200);
    // Nobody has logged on in this test, yet the page is served with status 200. It names the page
    // for an expired session, which the next request then fetches.
    EXPECT_NE(bank->body.find("nosession.jsp"), std::string::npos);
    auto expired = client.Get("/webbank/nosession.jsp?reason=timeout");
    ASSERT_TRUE(expired);
    EXPECT_EQ(expired->status, 200);
}

TEST_F(DemoExchangeTest, UserLoginAnswersSessionForDemoTraderAndFailsOtherwise)
{
    std::string type;
    // Written out here instead of calling login(), because the content type of the reply is wanted
    // too and login() does not pass it on.
    const QString ok = post(QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet"),
                            QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REQ name='user_login'>"
                                           "<U>demo001</U><PASSWORD>111111</PASSWORD><IC></IC><RANDOM_KEY></RANDOM_KEY></REQ></DWIK_MOBILE>"),
                            &type);
    EXPECT_NE(type.find("text/xml"), std::string::npos);
    // Pins the exact opening of the reply: single quotes, the GBK declaration, and no space or
    // line break between the tags.
    EXPECT_TRUE(ok.startsWith(QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REP name='user_login'>")));
    // The success code of a logon is the session number and not 0, unlike most other replies in
    // these tests.
    EXPECT_GT(element(ok, QStringLiteral("RETCODE")).toLongLong(), 0);
    EXPECT_EQ(element(ok, QStringLiteral("U")), QStringLiteral("demo001"));
    EXPECT_EQ(element(ok, QStringLiteral("MODULE_ID")), QStringLiteral("4"));
    EXPECT_EQ(element(ok, QStringLiteral("NAME")), QStringLiteral("演示交易员甲"));

    struct Case {
        const char* what;
        QString user;
        QString password;
    };
    for (const Case& c : {Case{"wrong password", QStringLiteral("demo001"), QStringLiteral("000000")},
                          Case{"unknown trader", QStringLiteral("nobody"), QStringLiteral("111111")}}) {
        const QString reply = login(c.user, c.password);
        // Both refusals need a negative code as well as a text, since a client shows the message
        // to the user.
        EXPECT_LT(element(reply, QStringLiteral("RETCODE")).toLongLong(), 0) << c.what;
        EXPECT_FALSE(element(reply, QStringLiteral("MESSAGE")).isEmpty()) << c.what;
    }
}

TEST_F(DemoExchangeTest, SessionLivesFromLoginUntilLogoff)
{
    const QString sid = element(login(QStringLiteral("demo002"), QStringLiteral("222222")), QStringLiteral("RETCODE"));
    ASSERT_GT(sid.toLongLong(), 0);
    // The session comes from the time-bargain servlet but is checked and ended at the issue
    // servlet, so sessions belong to the exchange as a whole and not to one servlet.
    const QString servlet = QStringLiteral("/issue-frontend-trade/mobileHttpServlet");
    // User and session are separate arguments, so that one trader's name can be sent with the
    // session of another.
    auto check = [&](const QString& user, const QString& session) {
        return post(servlet, QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REQ name='check_user'>"
                                            "<U>%1</U><S_I>%2</S_I><MODULE_ID>4</MODULE_ID></REQ></DWIK_MOBILE>")
                                 .arg(user, session));
    };
    EXPECT_EQ(element(check(QStringLiteral("demo002"), sid), QStringLiteral("RETCODE")), QStringLiteral("0"));
    // Another trader cannot borrow the session.
    EXPECT_LT(element(check(QStringLiteral("demo001"), sid), QStringLiteral("RETCODE")).toLongLong(), 0);

    const QString off = post(servlet, QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REQ name='user_logoff'>"
                                                     "<U>demo002</U><S_I>%1</S_I></REQ></DWIK_MOBILE>").arg(sid));
    EXPECT_EQ(element(off, QStringLiteral("RETCODE")), QStringLiteral("0"));
    // The same question that answered 0 before the logoff. Trader and session are unchanged, so
    // the logoff is what made the difference.
    EXPECT_LT(element(check(QStringLiteral("demo002"), sid), QStringLiteral("RETCODE")).toLongLong(), 0);
}

// A restarted exchange knows none of the sessions it issued before; each trade server
// answers a session check for one with the code its own module reads as "log on again".
TEST_F(DemoExchangeTest, ARestartForgetsEverySessionAndEachServerAnswersItsModulesExpiryCode)
{
    // Issued by the exchange that SetUp started. Nobody logs on at the exchanges built below, so
    // to them this number is unknown.
    const QString sid = element(login(QStringLiteral("demo001"), QStringLiteral("111111")), QStringLiteral("RETCODE"));
    ASSERT_GT(sid.toLongLong(), 0);
    // The code depends on the market and on the servlet: the M6 servers share one, while in the M3
    // market the quote server answers -201 where the others answer -103.
    const struct {
        const char* market;
        const char* path;
        qint64 code;
    } rows[] = {
        {"m6", "/timebargain-frontend-trade/mobileHttpServlet", -301100000101},
        {"m6", "/quote-frontend-trade/mobileHttpServlet", -301100000101},
        {"m6", "/issue-frontend-trade/mobileHttpServlet", -301100000101},
        {"m6", "/bank-frontend/mobileHttpServlet", -301100000101},
        {"m3", "/timebargain-frontend-trade/mobileHttpServlet", -103},
        {"m3", "/turndate-frontend-trade/mobileHttpServlet", -103},
        {"m3", "/bank-frontend/mobileHttpServlet", -103},
        {"m3", "/quote-frontend-trade/mobileHttpServlet", -201},
    };
    // Loops over the markets and not the rows, so the exchange is started once for each market.
    // The table is then run through with the other market's rows skipped.
    for (const char* market : {"m6", "m3"}) {
        // The same centre started again: a new process on its ports, nothing carried over.
        exchange.reset();
        const bool m3 = QLatin1String(market) == QLatin1String("m3");
        exchange = std::make_unique<demo::DemoExchange>(demo::test::freePorts(),
                                                        m3 ? demo::DemoData::standardM3() : demo::DemoData::standard());
        ASSERT_TRUE(exchange->start());
        for (const auto& row : rows) {
            if (QLatin1String(row.market) != QLatin1String(market)) continue;
            SCOPED_TRACE(std::string(market) + row.path);
            const QString reply = post(QLatin1String(row.path),
                                       QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE>"
                                                      "<REQ name='check_user'><U>demo001</U><S_I>%1</S_I>"
                                                      "<MODULE_ID>4</MODULE_ID></REQ></DWIK_MOBILE>").arg(sid));
            EXPECT_EQ(element(reply, QStringLiteral("RETCODE")).toLongLong(), row.code);
            EXPECT_FALSE(element(reply, QStringLiteral("MESSAGE")).isEmpty());
        }
    }
}

// A broken centre's time answer, as --time-without-trade-day makes it: the trade day is
// gone from the time answers only; the rest of the answer and other answers are whole.
TEST_F(DemoExchangeTest, TimeAnswersCanLeaveTheirTradeDayOut)
{
    const QString path = QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet");
    // Logs on anew at each call. The second call reaches a replaced exchange, which would not know
    // a session kept from the first.
    const auto time = [&] {
        const QString session = element(login(QStringLiteral("demo001"), QStringLiteral("111111")), QStringLiteral("RETCODE"));
        return post(path, QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE>"
                                         "<REQ name='systime_query'><U>demo001</U><SI>%1</SI></REQ></DWIK_MOBILE>")
                              .arg(session));
    };
    const QString whole = time();
    ASSERT_EQ(element(whole, QStringLiteral("RETCODE")), QStringLiteral("0"));
    // The baseline: the usual answer does carry the day, so its absence below comes from the
    // option.
    EXPECT_FALSE(element(whole, QStringLiteral("TD")).isEmpty());

    demo::Options options = demo::test::freePorts();
    options.timeWithoutTradeDay = true;
    exchange = std::make_unique<demo::DemoExchange>(options);
    ASSERT_TRUE(exchange->start());
    const QString cut = time();
    EXPECT_EQ(element(cut, QStringLiteral("RETCODE")), QStringLiteral("0"));
    // Searches for the tag itself, because element() would not tell a missing trade day from an
    // empty one.
    EXPECT_FALSE(cut.contains(QStringLiteral("<TD>"))) << qPrintable(cut);
    EXPECT_FALSE(element(cut, QStringLiteral("CUD")).isEmpty());
    // Cutting an element out of the text must leave the document complete, so its end is checked
    // as well.
    EXPECT_TRUE(cut.endsWith(QStringLiteral("</REP></DWIK_MOBILE>")));
    // This request carries neither user nor session. Its answer names a trade day too, and keeping
    // it shows that the option is bound to the time answer and not to the element's name.
    const QString advanced = post(path, QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE>"
                                                       "<REQ name='%1'></REQ></DWIK_MOBILE>")
                                            .arg(QLatin1String(demo::M6TradeServlet::nextTradeDayProtocol())));
    EXPECT_FALSE(element(advanced, QStringLiteral("TD")).isEmpty()) << "other answers keep their day";
}

// A passing fault, as --refuse-once makes it: the first request of a named protocol is
// refused with the centre's message, the next is answered as usual, and other protocols
// are never refused.
TEST_F(DemoExchangeTest, AProtocolCanBeRefusedOnceAndAnsweredAfter)
{
    demo::Options options = demo::test::freePorts();
    // Takes a list of protocol names. The logon made below is not on it and must succeed, or the
    // refusal could not be told from a missing session.
    options.refuseOnceOf = {QStringLiteral("systime_query")};
    exchange = std::make_unique<demo::DemoExchange>(options);
    ASSERT_TRUE(exchange->start());
    const QString path = QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet");
    const QString session = element(login(QStringLiteral("demo001"), QStringLiteral("111111")), QStringLiteral("RETCODE"));
    ASSERT_FALSE(session.startsWith(QLatin1Char('-'))) << "the logon is no protocol refused";
    const auto time = [&] {
        return post(path, QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE>"
                                         "<REQ name='systime_query'><U>demo001</U><SI>%1</SI></REQ></DWIK_MOBILE>")
                              .arg(session));
    };
    // The two calls send the same request in the same session, so the count of requests is the
    // sole difference between refusal and answer.
    const QString refused = time();
    EXPECT_TRUE(element(refused, QStringLiteral("RETCODE")).startsWith(QLatin1Char('-'))) << qPrintable(refused);
    EXPECT_FALSE(element(refused, QStringLiteral("MESSAGE")).isEmpty());
    const QString answered = time();
    EXPECT_EQ(element(answered, QStringLiteral("RETCODE")), QStringLiteral("0")) << qPrintable(answered);
    // The second answer is checked for content too, not just for its code: after the fault has
    // passed, the usual answer is back.
    EXPECT_FALSE(element(answered, QStringLiteral("TD")).isEmpty());
}

// A broken centre's answer to the direct-sell M6 start, as --oversized-direct-sell-commodities
// and --stall-direct-sell-commodities make it: the commodity answer of that market alone
// grows by rows no market lists and comes late; the other answers stay as they were.
TEST_F(DemoExchangeTest, DirectSellM6CommodityAnswerCanGrowAndStall)
{
    const QString directSell = QStringLiteral("/directsell-frontend-trade/mobileHttpServlet");
    const QString timebargain = QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet");
    // Logs on for each question, as the exchange is replaced halfway and the path changes between
    // the calls.
    const auto commodities = [&](const QString& path) {
        const QString session = element(login(QStringLiteral("demo001"), QStringLiteral("111111")), QStringLiteral("RETCODE"));
        return post(path, QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE>"
                                         "<REQ name='commodity_query'><U>demo001</U><COI></COI><SI>%1</SI></REQ></DWIK_MOBILE>")
                              .arg(session));
    };
    const QString plain = commodities(directSell);
    ASSERT_EQ(element(plain, QStringLiteral("RETCODE")), QStringLiteral("0")) << qPrintable(plain);
    const qsizetype plainRows = plain.count(QStringLiteral("<REC>"));
    ASSERT_GT(plainRows, 0);
    EXPECT_FALSE(plain.contains(QStringLiteral("<COI>900000</COI>")));
    // Counted on the plain exchange and compared at the end with the same market on the changed
    // one. This works because both are built from the same demo data.
    const qsizetype timebargainRows = commodities(timebargain).count(QStringLiteral("<REC>"));

    demo::Options options = demo::test::freePorts();
    // Three additional rows are numbered from 900000, so 900000 and 900002 are the first and the
    // last. The check above made sure that 900000 does not occur in the usual list.
    options.oversizedDirectSellCommodities = 3;
    options.stallDirectSellCommoditiesSeconds = 1;
    exchange = std::make_unique<demo::DemoExchange>(options);
    ASSERT_TRUE(exchange->start());
    QElapsedTimer held;
    // The time measured includes the logon inside commodities(), so only a lower bound is
    // meaningful.
    held.start();
    const QString grown = commodities(directSell);
    // Held at least the stall; how much longer depends on the machine.
    EXPECT_GE(held.elapsed(), 1000);
    EXPECT_EQ(element(grown, QStringLiteral("RETCODE")), QStringLiteral("0"));
    EXPECT_EQ(grown.count(QStringLiteral("<REC>")), plainRows + 3);
    for (const char* id : {"<COI>900000</COI>", "<COI>900002</COI>"}) EXPECT_TRUE(grown.contains(QLatin1String(id))) << id;
    // The new rows must sit inside the list: behind the last of them the list, the reply and the
    // document still close in this order.
    EXPECT_TRUE(grown.endsWith(QStringLiteral("</RESULTLIST></REP></DWIK_MOBILE>"))) << qPrintable(grown.right(80));
    EXPECT_EQ(commodities(timebargain).count(QStringLiteral("<REC>")), timebargainRows) << "another market's answer grew";
}

// A broken centre's numbers, as --nan-figures makes them: every figure of a query answer
// reads "NaN", and so does a holding's side; what names a row, an order's or a deal's side
// and the answer's code and stamp stays whole, so a client still finds the two lots held.
TEST_F(DemoExchangeTest, QueryAnswersCanCarryFiguresThatDoNotRead)
{
    demo::Options options = demo::test::freePorts();
    options.nanFigures = true;
    exchange = std::make_unique<demo::DemoExchange>(options);
    ASSERT_TRUE(exchange->start());
    const QString path = QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet");
    const QString session = element(login(QStringLiteral("demo001"), QStringLiteral("111111")), QStringLiteral("RETCODE"));
    // The session sits in the fixed part of the document, so a caller passes just the elements
    // that belong to its protocol.
    const auto ask = [&](const char* protocol, const QString& fields) {
        return post(path, QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE>"
                                         "<REQ name='%1'><U>demo001</U><SI>%2</SI>%3</REQ></DWIK_MOBILE>")
                              .arg(QLatin1String(protocol), session, fields));
    };
    // The queries below need something to show. This buy of two lots fills and leaves an order, a
    // deal and a holding behind, and without it element() would find no row to read.
    const QString bought = ask("order", QStringLiteral("<COI>410001</COI><BS>1</BS><OC>1</OC><CM></CM><ST></ST><SP></SP>"
                                                       "<SH></SH><OP>452.35</OP><OQ>2</OQ><BT>0</BT><TI></TI>"));
    ASSERT_EQ(element(bought, QStringLiteral("RETCODE")), QStringLiteral("0")) << qPrintable(bought);
    EXPECT_FALSE(element(bought, QStringLiteral("ON")).contains(QStringLiteral("NaN"))) << "an order's answer is whole";

    const QString held = ask("hold_query", QStringLiteral("<COI></COI><UT></UT>"));
    EXPECT_EQ(element(held, QStringLiteral("RETCODE")), QStringLiteral("0"));
    EXPECT_EQ(element(held, QStringLiteral("COI")), QStringLiteral("410001"));
    EXPECT_FALSE(element(held, QStringLiteral("UT")).contains(QStringLiteral("NaN")));
    // BS is among the figures here, although the order and deal lists below keep it whole. The
    // same element name is thus treated by protocol, and a general rule for BS would break one of
    // the two.
    for (const char* figure : {"BS", "HQ", "HAP", "HM"})
        EXPECT_EQ(element(held, QLatin1String(figure)), QStringLiteral("NaN")) << figure << qPrintable(held);

    // The reply has a single figure, the quantity that can be ordered. The code beside it has to
    // stay readable, or a client would take the answer for a refusal.
    const QString orderable = ask("query_buyorsell_quantity", QStringLiteral("<COI>410001</COI><BS>1</BS><OC>1</OC>"
                                                                           "<P>452.30</P>"));
    EXPECT_EQ(element(orderable, QStringLiteral("RETCODE")), QStringLiteral("0"));
    EXPECT_EQ(element(orderable, QStringLiteral("Q")), QStringLiteral("NaN"));
    const QString quote = ask("commodity_data_query", QStringLiteral("<COI>410001</COI>"));
    EXPECT_EQ(element(quote, QStringLiteral("COI")), QStringLiteral("410001"));
    EXPECT_EQ(element(quote, QStringLiteral("LAST")), QStringLiteral("NaN"));

    // The order and deal lists: every figure, the deal's price too; the open/close sign
    // and the order's state stay whole, so cards keep their pictures and the withdraw page
    // its open orders.
    const struct {
        const char* protocol;
        const char* fields;
        // Elements that must keep their value, with the value expected. It comes from the order
        // placed above, for example side 1 and open/close sign 1.
        QList<std::pair<const char*, const char*>> whole;
        // Elements that must read "NaN". A figure that the exchange did not send at all fails too,
        // because element() then gives a null string.
        QList<const char*> figures;
    } lists[] = {
        {"my_order_query", "<UT>0</UT>", {{"COI", "410001"}, {"BS", "1"}, {"OC", "1"}, {"OS", "3"}}, {"OP", "OQ", "FF", "BAL"}},
        {"trade_query", "<LTI></LTI><RECCNT>20</RECCNT>", {{"COI", "410001"}, {"BS", "1"}, {"OC", "1"}},
         {"TP", "TQ", "TFU", "TF", "CPL", "CAT", "OP"}},
        {"trade_sum_query", "", {{"COI", "410001"}}, {"OQ", "OP", "OF", "CPL", "CAT"}},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.protocol);
        const QString answer = ask(list.protocol, QLatin1String(list.fields));
        ASSERT_EQ(element(answer, QStringLiteral("RETCODE")), QStringLiteral("0")) << qPrintable(answer);
        for (const auto& [name, value] : list.whole) EXPECT_EQ(element(answer, QLatin1String(name)), QLatin1String(value)) << name;
        // element() reads the first occurrence, so these checks look at the first row. Here that
        // is enough, as the order above is what fills these lists.
        for (const char* figure : list.figures) EXPECT_EQ(element(answer, QLatin1String(figure)), QStringLiteral("NaN")) << figure;
        EXPECT_FALSE(element(answer, QStringLiteral("ON")).contains(QStringLiteral("NaN")));
    }
}

// The same broken centre serving the M3 generation: its lists spell identifiers and codes
// otherwise (CO_I, OR_N, TYPE, STA), and those stay whole too; only the figures read "NaN",
// or a word with --word-figures (one that looks like a number to a reader).
TEST_F(DemoExchangeTest, M3QueryAnswersCanCarryFiguresThatDoNotRead)
{
    const struct {
        bool words;
        const char* figure;
    } centres[] = {{false, "NaN"}, {true, "十二点五"}};
    for (const auto& centre : centres) {
        SCOPED_TRACE(centre.figure);
        demo::Options options = demo::test::freePorts();
        // Exactly one of the two options is on in each round: false in the table switches on
        // "NaN", true the word.
        options.nanFigures = !centre.words;
        options.wordFigures = centre.words;
        exchange = std::make_unique<demo::DemoExchange>(options, demo::DemoData::standardM3());
        ASSERT_TRUE(exchange->start());
        const QString path = QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet");
        const auto ask = [&](const char* protocol, const QString& fields) {
            return post(path, QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE>"
                                             "<REQ name='%1'>%2</REQ></DWIK_MOBILE>")
                                  .arg(QLatin1String(protocol), fields));
        };
        // The logon has no session yet, which is why ask() here leaves user and session to the
        // caller and signedIn adds them afterwards.
        const QString session =
            element(ask("user_login", QStringLiteral("<U>demo001</U><PASSWORD>111111</PASSWORD>")), QStringLiteral("RETCODE"));
        ASSERT_GT(session.toLongLong(), 0);
        const QString signedIn = QStringLiteral("<U>demo001</U><S_I>%1</S_I>").arg(session);
        // A buy far above the market fills at once: an order, a trade and a holding.
        const QString bought = ask("order_submit", signedIn + QStringLiteral("<C_I>410001</C_I><B_S>1</B_S><S_B>1</S_B>"
                                                                              "<P>497.50</P><Q>3</Q><SO>0</SO>"));
        ASSERT_EQ(element(bought, QStringLiteral("RETCODE")), QStringLiteral("0")) << qPrintable(bought);

        // The M3 lists use other element names for the same things. The names kept whole and the
        // figures are therefore listed for each protocol, and firm_info has nothing to keep but
        // its code.
        const struct {
            const char* protocol;
            const char* fields;
            QList<std::pair<const char*, const char*>> whole;
            QList<const char*> figures;
        } lists[] = {
            {"my_order_query", "<UT>0</UT>", {{"CO_I", "410001"}, {"TYPE", "1"}, {"SE_F", "1"}, {"TR_I", "demo001"}},
             {"PRI", "QTY", "BAL"}},
            {"query_trade", "<LAST_TRADE_ID></LAST_TRADE_ID><RECCNT>20</RECCNT>",
             {{"CO_I", "410001"}, {"TY", "1"}, {"SE_F", "1"}, {"REW", "1"}}, {"PR", "QTY", "LIQPL", "COMM"}},
            {"holding_query", "<C_I></C_I>", {{"CO_I", "410001"}}, {"BU_H", "SE_H", "B_V_H", "BU_A", "MAR", "FL_P"}},
            // A holding's side does not read either.
            {"holdpositionbyprice", "<C_I></C_I>", {{"CO_I", "410001"}}, {"BS", "PRC", "QTY", "MAR"}},
            {"firm_info", "", {}, {"IF", "RM", "UF", "EQT", "OC", "CM"}},
        };
        for (const auto& list : lists) {
            SCOPED_TRACE(list.protocol);
            const QString answer = ask(list.protocol, signedIn + QLatin1String(list.fields));
            ASSERT_EQ(element(answer, QStringLiteral("RETCODE")), QStringLiteral("0")) << qPrintable(answer);
            for (const auto& [name, value] : list.whole)
                EXPECT_EQ(element(answer, QLatin1String(name)), QLatin1String(value)) << name;
            for (const char* figure : list.figures)
                EXPECT_EQ(element(answer, QLatin1String(figure)), QString::fromUtf8(centre.figure)) << figure;
            // Not each of the lists has all four elements. One that is absent gives a null string,
            // which does not contain the word, so the same check fits every list.
            for (const char* number : {"OR_N", "TR_N", "STA", "TTLREC"})
                EXPECT_FALSE(element(answer, QLatin1String(number)).contains(QString::fromUtf8(centre.figure))) << number;
        }
        // The next round builds its exchange before this one is destroyed by the assignment.
        // Stopping it here means that it no longer serves while the new one is constructed.
        exchange->stop();
    }
}

TEST_F(DemoExchangeTest, ChangePasswordNeedsTheSessionAndTheOldPassword)
{
    const QString sid = element(login(QStringLiteral("demo001"), QStringLiteral("111111")), QStringLiteral("RETCODE"));
    // The three attempts use one session, so a refused change must not end it, or the last attempt
    // could not succeed.
    auto change = [&](const QString& oldPwd, const QString& newPwd) {
        return element(post(QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet"),
                            QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REQ name='change_password'>"
                                           "<U>demo001</U><OLD_PASSWORD>%1</OLD_PASSWORD><NEW_PASSWORD>%2</NEW_PASSWORD><S_I>%3</S_I></REQ></DWIK_MOBILE>")
                                .arg(oldPwd, newPwd, sid)),
                       QStringLiteral("RETCODE"))
            .toLongLong();
    };
    // The demo market is of the newer generation: passwords come enciphered (computed
    // with `openssl enc -des-cbc`, key and vector "4h2c7d5x": "999999", "111111" and
    // "123456").
    EXPECT_LT(change(QStringLiteral("Ec1dOCfdgy0="), QStringLiteral("NMaegWPg14U=")), 0);
    // Plain text is not what such a client sends.
    EXPECT_LT(change(QStringLiteral("111111"), QStringLiteral("123456")), 0);
    // The old password is still accepted after two refusals, so neither of them changed anything.
    EXPECT_EQ(change(QStringLiteral("kIhylYS1HjY="), QStringLiteral("NMaegWPg14U=")), 0);
    // The change sends both passwords enciphered, while the logon sends its password as plain
    // text. The old one must now fail and the new one work, so that the stored password is the
    // deciphered text.
    EXPECT_LT(element(login(QStringLiteral("demo001"), QStringLiteral("111111")), QStringLiteral("RETCODE")).toLongLong(), 0);
    EXPECT_GT(element(login(QStringLiteral("demo001"), QStringLiteral("123456")), QStringLiteral("RETCODE")).toLongLong(), 0);
}

TEST_F(DemoExchangeTest, ForcedChangeTradersUntilTheTradePasswordIsChanged)
{
    const struct {
        const char* trader;
        const char* password;
        // The expected CHG_PWD, CFP and JSI of the logon reply. The two traders differ in CFP:
        // demo004 has to change its fund password as well, demo003 does not.
        const char* chg, *cfp, *rights;
    } rows[] = {{"demo003", "demo3003", "1", "0", "101,102"}, {"demo004", "demo4004", "1", "1", "101,102,103"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.trader);
        const QString reply = login(QString::fromLatin1(row.trader), QString::fromLatin1(row.password));
        EXPECT_GT(element(reply, QStringLiteral("RETCODE")).toLongLong(), 0);
        EXPECT_EQ(element(reply, QStringLiteral("CHG_PWD")), QString::fromLatin1(row.chg));
        EXPECT_EQ(element(reply, QStringLiteral("CFP")), QString::fromLatin1(row.cfp));
        EXPECT_EQ(element(reply, QStringLiteral("UT")), QStringLiteral("1"));
        EXPECT_EQ(element(reply, QStringLiteral("JSI")), QString::fromLatin1(row.rights));
    }
    // "demo3003" to "Demo3003x", enciphered as above.
    const QString sid = element(login(QStringLiteral("demo003"), QStringLiteral("demo3003")), QStringLiteral("RETCODE"));
    // The change has to name a live session, so the trader logs on once more just above; the
    // sessions from the loop were not kept.
    const QString changed = post(QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet"),
                                 QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REQ name='change_password'>"
                                                "<U>demo003</U><OLD_PASSWORD>E8zjwnKs+Z4GRcE2WFJeVA==</OLD_PASSWORD>"
                                                "<NEW_PASSWORD>xMD8CaIR10j5jB0bvIDT7A==</NEW_PASSWORD><S_I>%1</S_I></REQ></DWIK_MOBILE>")
                                     .arg(sid));
    EXPECT_EQ(element(changed, QStringLiteral("RETCODE")), QStringLiteral("0"));
    // Logging on with the new password shows two things at once: the password was stored, and the
    // demand to change it is gone.
    EXPECT_EQ(element(login(QStringLiteral("demo003"), QStringLiteral("Demo3003x")), QStringLiteral("CHG_PWD")), QStringLiteral("0"));
}

TEST_F(DemoExchangeTest, CheckUserLoginBrokeNamesTheMember)
{
    const QString reply = post(QStringLiteral("/uic-frontend/mobileHttpServlet"),
                               QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REQ name='check_user_login_broke'>"
                                              "<U>demo001</U><PASSWORD>111111</PASSWORD><IC></IC></REQ></DWIK_MOBILE>"));
    // Here success is 0 and not a session number, although user and password are sent as in a
    // logon. The member named is the same 3086 that the configuration document gives as the
    // market's ID.
    EXPECT_EQ(element(reply, QStringLiteral("RETCODE")), QStringLiteral("0"));
    EXPECT_EQ(element(reply, QStringLiteral("BID")), QStringLiteral("3086"));
}

TEST_F(DemoExchangeTest, UnknownAndBrokenRequestsGetWellFormedFailures)
{
    const QString unknown = post(QStringLiteral("/platform-frontend/mobileHttpServlet"),
                                 QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REQ name='no_such_thing'>"
                                                "<A>1</A></REQ></DWIK_MOBILE>"));
    // The reply repeats the name of the protocol asked for, even though the exchange does not know
    // it, and the message names it too. The document stays complete, so a client can parse the
    // refusal.
    EXPECT_TRUE(unknown.contains(QStringLiteral("<REP name='no_such_thing'>")));
    EXPECT_EQ(element(unknown, QStringLiteral("RETCODE")), QStringLiteral("-1"));
    EXPECT_TRUE(element(unknown, QStringLiteral("MESSAGE")).contains(QStringLiteral("no_such_thing")));
    EXPECT_TRUE(unknown.endsWith(QStringLiteral("</REP></DWIK_MOBILE>")));

    // The request breaks off inside a tag, so no protocol name can be read. The reply still has
    // the usual form and code -1, and post() also checks that an HTTP answer came at all.
    const QString broken = post(QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet"), QStringLiteral("<DWIK_MOBILE><REQ"));
    EXPECT_TRUE(broken.contains(QStringLiteral("<REP name='")));
    EXPECT_EQ(element(broken, QStringLiteral("RETCODE")), QStringLiteral("-1"));
}

TEST_F(DemoExchangeTest, ValuesAreEscapedInReplies)
{
    // Writes and parses without going over HTTP. All three special characters of the text must be
    // replaced, the closing bracket included.
    demo::XmlReply reply = demo::XmlReply::failure(QStringLiteral("x"), -1, QStringLiteral("a<b & c>"));
    EXPECT_TRUE(reply.text().contains(QStringLiteral("<MESSAGE>a&lt;b &amp; c&gt;</MESSAGE>")));
    const demo::XmlRequest parsed = demo::XmlRequest::parse(
        QByteArray("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REQ name='p'><U> a&amp;b </U><V/></REQ></DWIK_MOBILE>"));
    EXPECT_TRUE(parsed.wellFormed);
    // The spaces around the value are dropped and the entity is resolved: " a&amp;b " becomes
    // "a&b".
    EXPECT_EQ(parsed.value(QStringLiteral("U")), QStringLiteral("a&b"));
    // An element closed in itself counts as sent, with nothing in it. Looking for the key is what
    // tells it from a field that was left out.
    EXPECT_TRUE(parsed.fields.contains(QStringLiteral("V")));
}

TEST(DemoExchangeStart, ATakenPortIsReported)
{
    demo::DemoExchange a(demo::test::freePorts());
    ASSERT_TRUE(a.start());
    demo::Options second = demo::test::freePorts();
    // The second exchange takes the port that the first really holds, which is known once that one
    // has started. Its other ports stay free, so this is the one clash that can make the start
    // fail.
    second.configPort = a.configPort();
    demo::DemoExchange b(second);
    QString error;
    EXPECT_FALSE(b.start(&error));
    // The message has to name the port, so that the user can tell which of the exchange's ports is
    // taken.
    EXPECT_TRUE(error.contains(QString::number(a.configPort())));
}

} // namespace

// Every M3 funds page shows the firm as "ID(name)" from FI and FN: the trader's name, the
// one its logon answered, where the exchange sent the trader's ID again (or no name).
TEST(DemoExchangeFunds, EveryM3FundsReplyNamesTheTraderAsItsLogonDid)
{
    demo::DemoExchange exchange(demo::test::freePorts(), demo::DemoData::standardM3());
    const struct {
        const char* mode;
        // The names under which the funds query sends the trader and the session. They matter for
        // this query alone: the logon below sends U in all the modes.
        const char* user;
        const char* session;
    } cases[] = {
        {"4", "U", "S_I"},                  // time-bargain
        {"9", "U", "S_I"},                  // turn-date
        {"12", "U", "S_I"},                 // direct-sell
        {"1", "U", "S_I"},                  // issue
        {"10", "U", "S_I"},                 // sale
        {"3", "USER_ID", "SESSION_ID"},     // quote: the funds come as one row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const QString path = exchange.data().mode(QLatin1String(c.mode))->servletPath;
        const demo::test::ReplyText logon =
            demo::test::ask(exchange, QStringLiteral("user_login"), {{"U", "demo001"}, {"PASSWORD", "111111"}}, path);
        ASSERT_GT(logon.code(), 0);
        const QString name = logon.element(QStringLiteral("NAME"));
        ASSERT_FALSE(name.isEmpty());
        // Without this condition the test could pass for the wrong reason: if name and ID were
        // equal, an FN that merely repeated the ID would look right.
        ASSERT_NE(name, QStringLiteral("demo001"));
        const demo::test::ReplyText funds = demo::test::ask(
            exchange, QStringLiteral("firm_info"),
            {{QLatin1String(c.user), "demo001"}, {QLatin1String(c.session), QString::number(logon.code())}}, path);
        ASSERT_EQ(funds.code(), 0) << funds.message().toStdString();
        EXPECT_EQ(funds.element(QStringLiteral("FI")), QStringLiteral("demo001"));
        // Compared with the name from the same servlet's logon and not with a fixed text, so a
        // change of the demo names does not break the test.
        EXPECT_EQ(funds.element(QStringLiteral("FN")), name);
    }
}

// A slow trade link, as --slow-trade-replies makes it: an order is placed at once (the order
// list shows it while its answer is still out) and its own answer comes only later (here:
// when the exchange stops, long before the stall would end); queries answer at once.
TEST_F(DemoExchangeTest, SlowTradeRepliesActAtOnceAndAnswerLate)
{
    demo::Options options = demo::test::freePorts();
    // Far longer than the test runs and longer than the worker's read timeout, so the order's
    // answer can arrive only because stop() releases it.
    options.slowTradeRepliesSeconds = 600;
    exchange = std::make_unique<demo::DemoExchange>(options);
    ASSERT_TRUE(exchange->start());
    const QString path = QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet");
    const QString session = element(login(QStringLiteral("demo001"), QStringLiteral("111111")), QStringLiteral("RETCODE"));
    const auto document = [&](const char* protocol, const QString& fields) {
        return QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE>"
                              "<REQ name='%1'><U>demo001</U><SI>%2</SI>%3</REQ></DWIK_MOBILE>")
            .arg(QLatin1String(protocol), session, fields);
    };
    const auto orders = [&] { return post(path, document("my_order_query", QStringLiteral("<UT></UT>"))); };
    // Counted before the order is sent, as the list need not be empty. The order is recognised by
    // one more row.
    const qsizetype before = orders().count(QStringLiteral("<REC>"));

    // A resting buy (below the best ask), sent on a worker: its answer is held.
    const std::string order = toGb(document("order", QStringLiteral("<COI>410001</COI><BS>1</BS><OC>1</OC><CM></CM>"
                                                                   "<ST></ST><SP></SP><SH></SH><OP>410.00</OP><OQ>1</OQ>"
                                                                   "<BT>0</BT><TI></TI>")));
    const int port = exchange->tradePort();
    // Port, document and path are copied into the worker. It does not touch the fixture's
    // exchange, which the main thread goes on using and then stops.
    auto answer = std::async(std::launch::async, [port, order, p = path.toStdString()] {
        httplib::Client client("127.0.0.1", port);
        // Must outlast the wait of up to 30 seconds below. With a shorter limit the worker would
        // give up by itself, and the check that the answer is still out would fail.
        client.set_read_timeout(120, 0);
        auto res = client.Post(p.c_str(), order, "text/xml");
        return res ? gb(res->body) : QString();
    });

    QElapsedTimer waited;
    waited.start();
    qsizetype listed = before;
    // The worker sends at a moment the test does not know, so the list is asked again every 20 ms
    // until it grows. The limit of 30 seconds lets the next check report a failure instead of
    // looping for ever.
    while ((listed = orders().count(QStringLiteral("<REC>"))) == before && waited.elapsed() < 30000)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(listed, before + 1) << "the order is placed while its answer is out";
    // The order is already listed at this point. That the worker still has no result after another
    // 200 ms shows that the answer is held, not the order.
    EXPECT_EQ(answer.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout)
        << "the order's answer came at once";

    // Stopping wakes the held answer: the order's own, accepted.
    exchange->stop();
    const QString told = answer.get();
    EXPECT_EQ(element(told, QStringLiteral("RETCODE")), QStringLiteral("0")) << qPrintable(told);
    // The order number shows that this is the order's own reply and not a general answer given
    // because the exchange was stopping.
    EXPECT_FALSE(element(told, QStringLiteral("ON")).isEmpty()) << qPrintable(told);
}

// What a slow trade link holds: every request that places, withdraws or cancels an order,
// a delisting, a delivery application or declaration, of each market; never a query.
TEST(DemoExchangeSlowTrade, HoldsEveryKindOfOrderAndNoQuery)
{
    // The queries are chosen close to the orders in spelling: "delayorder" is held and
    // "delayorder_query" is not, so looking for a part of the name such as "order" would give
    // wrong results.
    const struct {
        const char* protocol;
        bool held;
    } cases[] = {
        {"order", true},               // M6 time-bargain, direct-sell, issue and sale orders
        {"order_submit", true},        // M3 orders
        {"orders", true},              // quote M6 market order, react market delisting
        {"orderx", true},              // quote M6 limit order, react limit delisting
        {"order_s", true},             // quote M3 market order
        {"order_x", true},             // quote M3 limit order
        {"spot_delivery_apply", true}, // react delivery application
        {"delayorder", true},          // M3 delay declaration
        {"dlvr_order", true},          // M6 delivery declaration
        {"delayorder_wd", true},
        {"my_order_query", false},
        {"hold_query", false},
        {"delayorder_query", false},
        {"spot_pendingorder_query", false},
        {"firm_info", false},
    };
    // Asks the static function by name alone. No exchange is needed, and the answer does not
    // depend on a market.
    for (const auto& c : cases)
        EXPECT_EQ(demo::DemoExchange::isTradeOrderProtocol(QLatin1String(c.protocol)), c.held) << c.protocol;
}

// Started with --stamps-from, the quote book (both generations answer over it) and the issue
// book count their update stamps on from there, as a centre that restarted and whose
// counter has passed the stamps a client holds from the run before: a question since such a
// stamp still lists the orders, a question since the new counter lists nothing older.
TEST(DemoExchangeStampsFrom, TheQuoteAndIssueBooksCountOnFromTheStart)
{
    demo::Options options = demo::test::freePorts();
    options.stampsFrom = 100000;
    demo::DemoExchange exchange(options);
    QString error;
    ASSERT_TRUE(exchange.start(&error)) << error.toStdString();
    const auto logon = demo::test::ask(exchange, QStringLiteral("user_login"),
                                       {{QStringLiteral("U"), QStringLiteral("demo001")}, {QStringLiteral("PASSWORD"), QStringLiteral("111111")}});
    ASSERT_GT(logon.code(), 0);
    const QString session = QString::number(logon.code());
    // Builds the request by hand because the path has to be chosen for each question. No parser
    // runs here, so wellFormed is set explicitly to mark the request as readable.
    const auto askAt = [&](const QString& path, const QString& protocol, QMap<QString, QString> fields) {
        fields.insert(QStringLiteral("U"), QStringLiteral("demo001"));
        fields.insert(QStringLiteral("SI"), session);
        demo::XmlRequest req;
        req.protocol = protocol;
        req.fields = std::move(fields);
        req.wellFormed = true;
        req.path = path;
        return demo::test::ReplyText{exchange.protocols().answer(req).text()};
    };
    const QString issuePath = exchange.data().mode(QStringLiteral("1"))->servletPath;
    // An issue order far below the book: it rests (each quote trader starts with one resting).
    ASSERT_EQ(askAt(issuePath, QStringLiteral("order"),
                    {{QStringLiteral("COI"), QStringLiteral("110001")}, {QStringLiteral("BS"), QStringLiteral("1")},
                     {QStringLiteral("OP"), QStringLiteral("116.00")}, {QStringLiteral("OQ"), QStringLiteral("1")}})
                  .code(),
              0);
    const struct {
        const char* name;
        // The value of UT that asks for the whole list differs: the quote book is asked with an
        // empty one, the issue book with 0.
        QString path, whole;
    } books[] = {
        {"quote", QStringLiteral("/quote-frontend-trade/mobileHttpServlet"), QString()},
        {"issue", issuePath, QStringLiteral("0")},
    };
    for (const auto& b : books) {
        SCOPED_TRACE(b.name);
        const auto whole = askAt(b.path, QStringLiteral("my_order_query"), {{QStringLiteral("UT"), b.whole}});
        // Each book holds exactly one order of demo001: in the quote book the one it starts with,
        // in the issue book the one placed above. Another order in the demo data would change
        // these counts.
        ASSERT_EQ(whole.all(QStringLiteral("ON")).size(), 1) << whole.text.toStdString();
        const qint64 stamp = whole.element(QStringLiteral("UT")).toLongLong();
        EXPECT_GT(stamp, 100000);
        // 40 stands for a stamp that a client kept from an earlier run. It lies below 100000, so
        // the order still counts as newer and is sent. With a counter that began low again, such a
        // client could miss it.
        EXPECT_EQ(askAt(b.path, QStringLiteral("my_order_query"), {{QStringLiteral("UT"), QStringLiteral("40")}})
                      .all(QStringLiteral("ON"))
                      .size(),
                  1)
            << "a stamp of the run before lies below the start";
        // Asked with the stamp the book has just answered, the list is empty. An order is sent
        // only if its stamp is greater, not if it is equal.
        EXPECT_TRUE(askAt(b.path, QStringLiteral("my_order_query"), {{QStringLiteral("UT"), QString::number(stamp)}})
                        .all(QStringLiteral("ON"))
                        .isEmpty());
    }
}

// Turn-date's book, the M3 market's mode "9" with orders of its own, counts on from
// --stamps-from as the other books do.
TEST(DemoExchangeStampsFrom, TheTurnDateBookCountsOnFromTheStart)
{
    demo::Options options = demo::test::freePorts();
    options.stampsFrom = 100000;
    // Not started, as the requests go straight to the registry. The option thus takes effect when
    // the exchange is built and does not need start().
    demo::DemoExchange exchange(options, demo::DemoData::standardM3());
    // Checks the pointer before the next line uses it. A market without this mode would otherwise
    // crash the test instead of failing it.
    ASSERT_TRUE(exchange.data().mode(QStringLiteral("9")));
    const QString path = exchange.data().mode(QStringLiteral("9"))->servletPath;
    QString session;
    const auto askAt = [&](const char* protocol, QMap<QString, QString> fields) {
        // Until the logon below has filled the session, requests go out as given, which is what
        // the logon itself needs. The lambda refers to the variable, so later calls pick up the
        // session.
        if (!session.isEmpty()) {
            fields.insert(QStringLiteral("U"), QStringLiteral("demo001"));
            fields.insert(QStringLiteral("S_I"), session);
        }
        demo::XmlRequest req;
        req.protocol = QLatin1String(protocol);
        req.fields = std::move(fields);
        req.wellFormed = true;
        req.path = path;
        return demo::test::ReplyText{exchange.protocols().answer(req).text()};
    };
    const auto logon = askAt("user_login", {{QStringLiteral("U"), QStringLiteral("demo001")}, {QStringLiteral("PASSWORD"), QStringLiteral("111111")}});
    ASSERT_GT(logon.code(), 0);
    session = QString::number(logon.code());
    // Fields that have no value are still sent, as empty elements, so the request names them all.
    ASSERT_EQ(askAt("order_submit", {{QStringLiteral("C_I"), QStringLiteral("930001")}, {QStringLiteral("B_S"), QStringLiteral("1")},
                                     {QStringLiteral("S_B"), QStringLiteral("1")}, {QStringLiteral("P"), QStringLiteral("497.50")},
                                     {QStringLiteral("Q"), QStringLiteral("1")}, {QStringLiteral("C_M"), QString()},
                                     {QStringLiteral("T_F"), QString()}, {QStringLiteral("L_P"), QString()},
                                     {QStringLiteral("SO"), QStringLiteral("0")}})
                  .code(),
              0);
    const auto whole = askAt("my_order_query", {{QStringLiteral("UT"), QStringLiteral("0")}});
    // The list counts just the order placed above, so turn-date brings no order of demo001 with
    // it. The M3 generation calls the order number OR_N, where the test before read ON.
    ASSERT_EQ(whole.all(QStringLiteral("OR_N")).size(), 1) << whole.text.toStdString();
    const qint64 stamp = whole.element(QStringLiteral("UT")).toLongLong();
    EXPECT_GT(stamp, 100000);
    EXPECT_EQ(askAt("my_order_query", {{QStringLiteral("UT"), QStringLiteral("40")}}).all(QStringLiteral("OR_N")).size(), 1)
        << "a stamp of the run before lies below the start";
    // The other half of the rule: the new counter's own stamp finds nothing newer, so a client
    // that is up to date does not receive the order again.
    EXPECT_TRUE(askAt("my_order_query", {{QStringLiteral("UT"), QString::number(stamp)}}).all(QStringLiteral("OR_N")).isEmpty());
}
