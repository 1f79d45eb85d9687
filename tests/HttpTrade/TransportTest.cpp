// The transport against a fake server on 127.0.0.1: bytes and headers as posted, the
// session cookie, the message fill-in, failures and their error codes, the time-out.
#include "HttpTrade/HTTPCommunicate.h"
#include "HttpTrade/NetworkProbe.h"
#include "HttpTrade/Record.h"
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/HttpTradeMemorydata.h"
#include "HttpTrade/QorvLog.h"
#include "HttpTrade/Streams.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "platform/Settings.h"
#include "platform/TextCodec.h"
#include "support/FailExchange.h"
#include "support/FakeHttpServer.h"
#include "support/TestSupport.h"
#include "HttpTrade/BinaryRecord.h"
#include "support/WorkerDoor.h"

#include <QElapsedTimer>
#include <QMutex>
#include <atomic>

#include <gtest/gtest.h>

using namespace qorv;
using qorv::test::FakeHttpServer;
using qorv::test::FakeReply;

using qorv::test::runOnWorker;

namespace {

// Status, content type and delay keep FakeReply's own defaults; a test that needs others sets them
// on the result. The body is sent as bytes, so the caller must already have encoded it the way the
// transport will decode it.
FakeReply xmlReply(const QByteArray& body, QList<QPair<QString, QString>> headers = {})
{
    FakeReply r;
    r.body = body;
    r.headers = std::move(headers);
    return r;
}

// The empty MESSAGE matters: it counts as a message from the server, so the fill-in from the
// message table stays out of tests that use this reply.
const QByteArray kLogoffOk = "<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REP name='user_logoff'>"
                             "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT></REP></DWIK_MOBILE>";

// Counts the questions and answers as told.
class ScriptedProbe : public NetworkProbe {
public:
    // The answer is fixed for the probe's life, so a test decides between error 3 (reachable) and
    // error 4 (not reachable) when it creates the probe.
    explicit ScriptedProbe(bool reachable) : reachable_(reachable) {}
    // Answers at once and does not wait for timeoutMs, so the times measured in a test contain no
    // probing. The value is kept for the tests that check how much of the time-out was left for
    // the probe.
    bool isReachable(int timeoutMs) override
    {
        calls.fetch_add(1);
        lastTimeout.store(timeoutMs);
        return reachable_;
    }
    // Atomic because the transport runs on a worker while the test reads the counters from its own
    // thread.
    std::atomic<int> calls{0};
    std::atomic<int> lastTimeout{0};

private:
    bool reachable_;
};

// Gives each test its own running server and an empty message table. gtest creates a new fixture
// object per test, so request counts and recorded requests start from nothing.
class TransportTest : public qorv::test::QorvTest {
protected:
    void SetUp() override
    {
        // Failed exchanges never probe beyond this machine: QorvTest points the probe at
        // a closed local port.
        QorvTest::SetUp();
        // The table belongs to a singleton and would outlive a test. An entry left behind would
        // fill in a message where another test expects none, so it is emptied before and after.
        HttpTradeMemorydata::getInstance().setReturnMessageInfoDic(QHash<QString, QString>());
    }
    void TearDown() override
    {
        HttpTradeMemorydata::getInstance().setReturnMessageInfoDic(QHash<QString, QString>());
        QorvTest::TearDown();
    }

    // One logoff exchange with fixed values, run on a worker. The request lives on this stack,
    // which is enough because the call's result is back before the function returns. error may be
    // null, which the probe test uses to show that nobody is asking for the reason.
    std::shared_ptr<ResponseVO> logoff(HTTPCommunicate& transport, std::optional<QorvError>* error)
    {
        LogoffReqVO req;
        req.userID = QStringLiteral("T01");
        req.sessionID = QStringLiteral("88");
        return runOnWorker([&] { return transport.getResponseVOByRequestVO(&req, error); });
    }

    FakeHttpServer server;
};

// The user name has characters outside ASCII to show the encoding, and the password has an
// ampersand to show the escaping. The reply's RETCODE of 1234567 must come back through the same
// exchange.
TEST_F(TransportTest, PostsTheDocumentInGB18030WithExactHeaders)
{
    server.setDefaultReply(xmlReply("<DWIK_MOBILE><REP name='user_login'><RESULT><RETCODE>1234567</RETCODE>"
                                    "<MESSAGE></MESSAGE></RESULT></REP></DWIK_MOBILE>"));
    HTTPCommunicate transport(server.url(QStringLiteral("/tradeweb/httpXmlServlet")));
    LogonReqVO req;
    req.userID = QStringLiteral("交易员01");
    req.password = QStringLiteral("p&w");
    std::optional<QorvError> error;
    auto rep = std::dynamic_pointer_cast<LogonRepVO>(runOnWorker([&] { return transport.getResponseVOByRequestVO(&req, &error); }));
    // The streamed text is evaluated only when the assertion fails, so an empty error is not
    // dereferenced on the good path.
    ASSERT_FALSE(error) << error->localizedDescription.toStdString();
    ASSERT_TRUE(rep && rep->result);
    EXPECT_EQ(rep->result->retCode(), 1234567);

    // A bare transport leaves nil fields out; the value is escaped and GB18030-encoded.
    const QByteArray expected = "<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REQ name='user_login'>"
                                "<U>\xBD\xBB\xD2\xD7\xD4\xB1"
                                "01</U><PASSWORD>p&amp;w</PASSWORD></REQ></DWIK_MOBILE>";
    const auto sent = server.lastRequest();
    EXPECT_EQ(sent.method, QStringLiteral("POST"));
    EXPECT_EQ(sent.path, QStringLiteral("/tradeweb/httpXmlServlet"));
    // The three Chinese characters make six bytes, BD BB to D4 B1. The literal is split after the
    // last of them because a hex escape would otherwise take in the digits 01.
    EXPECT_EQ(sent.body, expected);
    EXPECT_EQ(sent.headers.value(QStringLiteral("content-type")), QStringLiteral("text/xml"));
    // The length counts the encoded bytes and not the characters of the document.
    EXPECT_EQ(sent.headers.value(QStringLiteral("content-length")), QString::number(expected.size()));
    EXPECT_FALSE(sent.headers.contains(QStringLiteral("cookie")));

    // The same request goes out again with the switch on. encryptStr and randomKey are still nil,
    // so IC and RANDOM_KEY now appear as empty elements at the end.
    transport.setAllowBlankLabel(true);
    runOnWorker([&] { return transport.getResponseVOByRequestVO(&req, &error); });
    EXPECT_TRUE(server.lastRequest().body.endsWith("</PASSWORD><IC></IC><RANDOM_KEY></RANDOM_KEY></REQ></DWIK_MOBILE>"));
}

TEST_F(TransportTest, DecodesAGB18030Reply)
{
    // "成功" in GB18030.
    server.setDefaultReply(xmlReply("<?xml version='1.0' encoding='GBK'?><DWIK_MOBILE><REP name='user_logoff'><RESULT>"
                                    "<RETCODE>0</RETCODE><MESSAGE>\xB3\xC9\xB9\xA6</MESSAGE></RESULT></REP></DWIK_MOBILE>"));
    HTTPCommunicate transport(server.url());
    std::optional<QorvError> error;
    auto rep = std::dynamic_pointer_cast<LogoffRepVO>(logoff(transport, &error));
    ASSERT_TRUE(rep && rep->result);
    // The four bytes B3 C9 B9 A6 become two characters. Read as single bytes or as UTF-8 they
    // would give a different text.
    EXPECT_EQ(rep->result->retMessage, QStringLiteral("成功"));
}

// Pieces are split at the semicolon and must begin with the cookie's name: in "Path=/;
// JSESSIONID=xyz" the second piece starts with a blank and is passed over. Of several good values
// the last wins, and a value that cannot be sent back in a header is dropped without clearing an
// earlier one.
TEST_F(TransportTest, SessionCookieIsPickedFromSetCookie)
{
    struct Case {
        const char* name;
        // Bytes and not text, so a row can hold a NUL and bytes beyond ASCII. The NUL row must
        // give its length, as the literal would otherwise end at the NUL: 11 bytes for the name
        // and equals sign, 4 for the value, 8 for the rest make 23.
        QList<QByteArray> headers;
        const char* expected;   // nullptr: nothing taken
    } cases[] = {
        {"cookie with path attribute", {"JSESSIONID=abc123; Path=/tradeweb"}, "abc123"},
        {"two session pieces, the last wins", {"JSESSIONID=first;JSESSIONID=second;Path=/"}, "second"},
        {"piece after a blank is an attribute", {"Path=/; JSESSIONID=xyz"}, nullptr},
        {"other cookie only", {"SERVERID=7; Path=/"}, nullptr},
        {"session in a later header", {"SERVERID=7; Path=/", "JSESSIONID=s2; Path=/; HttpOnly"}, "s2"},
        {"no header", {}, nullptr},
        {"name without equals sign", {"JSESSIONIDX=1"}, nullptr},
        // The value goes back in a Cookie header: nothing that could end or add a header.
        {"carriage return in the value", {"JSESSIONID=abc\rX-Injected: 1; Path=/"}, nullptr},
        {"NUL in the value", {QByteArray("JSESSIONID=8A\0F; Path=/", 23)}, nullptr},
        {"blank inside the value", {"JSESSIONID=a b; Path=/"}, nullptr},
        {"bytes beyond ASCII", {"JSESSIONID=\xC3\xA9t\xC3\xA9"}, nullptr},
        {"a bad value leaves an earlier good one", {"JSESSIONID=good; Path=/", "JSESSIONID=bad\x01"}, "good"},
        {"blanks around the value", {"JSESSIONID= abc \t; Path=/"}, "abc"},
        {"quoted value", {"JSESSIONID=\"q1\"; Path=/"}, "q1"},
        {"empty value", {"JSESSIONID=; Path=/"}, ""},
    };
    for (const auto& c : cases) {
        const QString got = HTTPCommunicate::sessionFromSetCookie(c.headers);
        if (c.expected) {
            EXPECT_EQ(got, QString::fromLatin1(c.expected)) << c.name;
        } else {
            // isNull and not isEmpty: an empty session value, as in the last row, is a different
            // result from no session found.
            EXPECT_TRUE(got.isNull()) << c.name;
        }
    }
}

// The first reply sets the session, the second carries it only in a piece after a blank, the third
// has no cookie at all. Neither of the later two may replace or clear A1B2C3.
TEST_F(TransportTest, SessionCookieGoesBackAndSurvivesRepliesWithoutIt)
{
    server.setReplySequence({
        xmlReply(kLogoffOk, {{QStringLiteral("Set-Cookie"), QStringLiteral("JSESSIONID=A1B2C3; Path=/tradeweb")}}),
        xmlReply(kLogoffOk, {{QStringLiteral("Set-Cookie"), QStringLiteral("Path=/; JSESSIONID=ignored")}}),
        xmlReply(kLogoffOk),
    });
    HTTPCommunicate transport(server.url());
    EXPECT_TRUE(transport.jsessionID().isNull());
    std::optional<QorvError> error;
    logoff(transport, &error);
    EXPECT_EQ(transport.jsessionID(), QStringLiteral("A1B2C3"));
    logoff(transport, &error);
    logoff(transport, &error);
    ASSERT_FALSE(error);
    const auto sent = server.requests();
    // Must hold before the list is indexed. Each request shows the state left by the reply before
    // it: the first has no cookie, the second and third carry the one from the first reply.
    ASSERT_EQ(sent.size(), 3);
    EXPECT_FALSE(sent[0].headers.contains(QStringLiteral("cookie")));
    EXPECT_EQ(sent[1].headers.value(QStringLiteral("cookie")), QStringLiteral("JSESSIONID=A1B2C3"));
    EXPECT_EQ(sent[2].headers.value(QStringLiteral("cookie")), QStringLiteral("JSESSIONID=A1B2C3"));

    // A new transport for the same server starts without the session.
    HTTPCommunicate fresh(server.url());
    // Only the request matters here. The session is held per transport and not per server address,
    // so the new transport sends no cookie.
    logoff(fresh, &error);
    EXPECT_FALSE(server.lastRequest().headers.contains(QStringLiteral("cookie")));
}

// The text is looked up by RETCODE when the reply has no MESSAGE, and the pieces of ARGS, split at
// the bar, go into the %s slots in order. With code -7, "10|3.5" fills both slots, "10" empties
// the second, and "|3.5" empties the first.
TEST_F(TransportTest, MissingMessageIsFilledFromTheTableWithArgs)
{
    HttpTradeMemorydata::getInstance().setReturnMessageInfoDic(QHash<QString, QString>{
        {QStringLiteral("-7"), QStringLiteral("委托%s手，价格%s元")},
        {QStringLiteral("-8"), QStringLiteral("余额不足")},
    });
    struct Case {
        const char* name;
        QByteArray result;   // the RESULT element's content
        // Nil and empty are told apart: a code without an entry leaves MESSAGE nil, while an empty
        // MESSAGE from the server stays empty even though code -8 has a text.
        const char* expected;   // nullptr: MESSAGE stays nil
    } cases[] = {
        {"two args fill two slots", "<RETCODE>-7</RETCODE><ARGS>10|3.5</ARGS>", "委托10手，价格3.5元"},
        {"one arg leaves the second slot empty", "<RETCODE>-7</RETCODE><ARGS>10</ARGS>", "委托10手，价格元"},
        {"a third arg is dropped", "<RETCODE>-7</RETCODE><ARGS>10|3.5|9</ARGS>", "委托10手，价格3.5元"},
        {"empty pieces count", "<RETCODE>-7</RETCODE><ARGS>|3.5</ARGS>", "委托手，价格3.5元"},
        {"empty ARGS leaves the slots", "<RETCODE>-7</RETCODE><ARGS></ARGS>", "委托%s手，价格%s元"},
        {"no ARGS leaves the slots", "<RETCODE>-7</RETCODE>", "委托%s手，价格%s元"},
        {"text without slots is used unchanged", "<RETCODE>-8</RETCODE><ARGS>1|2</ARGS>", "余额不足"},
        {"empty MESSAGE suppresses the fill-in", "<RETCODE>-8</RETCODE><MESSAGE></MESSAGE>", ""},
        {"server message is kept", "<RETCODE>-8</RETCODE><MESSAGE>服务器说</MESSAGE>", "服务器说"},
        {"code without entry", "<RETCODE>-9</RETCODE>", nullptr},
    };
    HTTPCommunicate transport(server.url());
    for (const auto& c : cases) {
        // The rows are UTF-8 source text, but the transport decodes replies as GB18030, so the
        // whole document is re-encoded before it is served.
        server.setDefaultReply(xmlReply(encodeGB18030(QStringLiteral("<DWIK_MOBILE><REP name='user_logoff'><RESULT>") +
                                                      QString::fromUtf8(c.result) +
                                                      QStringLiteral("</RESULT></REP></DWIK_MOBILE>"))));
        std::optional<QorvError> error;
        auto rep = std::dynamic_pointer_cast<LogoffRepVO>(logoff(transport, &error));
        ASSERT_TRUE(rep && rep->result) << c.name;
        if (c.expected) {
            EXPECT_EQ(rep->result->retMessage, QString::fromUtf8(c.expected)) << c.name;
        } else {
            EXPECT_TRUE(rep->result->retMessage.isNull()) << c.name;
        }
    }
}

// Whatever went wrong with the exchange, the caller gets null and one of two codes: 3 when the
// probe page can be reached, 4 when it cannot. The rows go from no connection at all to a
// well-formed document that lacks RESULT or RETCODE or answers another protocol.
TEST_F(TransportTest, FailedExchangesProbeToChooseErrorThreeOrFour)
{
    // Plays the probe page and is separate from the trade server, so that either can be out of
    // reach while the other answers.
    FakeHttpServer page;
    page.setDefaultReply(xmlReply("<html>ok</html>"));
    const QString closed = QStringLiteral("http://127.0.0.1:%1/").arg(FakeHttpServer::closedPort());
    struct Case {
        const char* name;
        bool serverUp;
        FakeReply reply;
        bool pageReachable;
        qint64 code;
    } cases[] = {
        {"server down, network up", false, {}, true, 3},
        {"server down, network down", false, {}, false, 4},
        {"HTML error page", true, [] { FakeReply r; r.status = 500; r.contentType = QStringLiteral("text/html");
                                        r.body = "<html><body><h1>500 Internal Server Error</h1></body></html>"; return r; }(), true, 3},
        {"empty body", true, xmlReply(""), true, 3},
        {"body not GB18030", true, xmlReply("<DWIK_MOBILE><REP name='user_logoff'><RESULT><RETCODE>0</RETCODE>"
                                            "<MESSAGE>\x81\x20\xFF</MESSAGE></RESULT></REP></DWIK_MOBILE>"), true, 3},
        {"reply for another protocol", true, xmlReply("<DWIK_MOBILE><REP name='user_login'><RESULT><RETCODE>0</RETCODE>"
                                                      "</RESULT></REP></DWIK_MOBILE>"), false, 4},
        {"no RESULT", true, xmlReply("<DWIK_MOBILE><REP name='user_logoff'></REP></DWIK_MOBILE>"), true, 3},
        {"RESULT without RETCODE", true, xmlReply("<DWIK_MOBILE><REP name='user_logoff'><RESULT><MESSAGE>ok</MESSAGE>"
                                                  "</RESULT></REP></DWIK_MOBILE>"), true, 3},
    };
    for (const auto& c : cases) {
        server.setDefaultReply(c.reply);
        // No probe is injected here: the address goes through the settings, so the transport's own
        // page probe is exercised as well.
        Settings::setValue(QString::fromLatin1(SettingKeys::kProbeUrl), c.pageReachable ? page.url(QStringLiteral("/probe")) : closed);
        // The page server is shared by the rows, so its count is compared with the value before
        // this exchange.
        const int pageHits = page.requestCount();
        HTTPCommunicate transport(c.serverUp ? server.url() : closed);
        std::optional<QorvError> error;
        EXPECT_EQ(logoff(transport, &error), nullptr) << c.name;
        ASSERT_TRUE(error) << c.name;
        EXPECT_EQ(error->code, c.code) << c.name;
        EXPECT_EQ(error->domain, HttpTrade::errorDomain()) << c.name;
        EXPECT_EQ(error->localizedDescription, HttpTrade::errorTextForCode(c.code)) << c.name;
        if (c.pageReachable) {
            // Exactly one probe per failed exchange. The rows with an unreachable page have
            // nothing to count, because the closed port records no request.
            EXPECT_EQ(page.requestCount(), pageHits + 1) << c.name;
        }
    }
}

// The first logoff passes no error slot. The probe only serves to choose between codes 3 and 4, so
// with nowhere to put the code it must not be asked at all.
TEST_F(TransportTest, ProbeIsInjectableBoundedAndSkippedWithoutErrorSlot)
{
    HTTPCommunicate transport(QStringLiteral("http://127.0.0.1:%1/").arg(FakeHttpServer::closedPort()), 3);
    // Shared, so the test can still read the counters after handing the probe to the transport.
    auto probe = std::make_shared<ScriptedProbe>(true);
    transport.setNetworkProbe(probe);
    EXPECT_EQ(logoff(transport, nullptr), nullptr);
    EXPECT_EQ(probe->calls.load(), 0);

    std::optional<QorvError> error;
    logoff(transport, &error);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 3);
    EXPECT_EQ(probe->calls.load(), 1);
    // A quick failure leaves the probe nearly the whole time-out.
    EXPECT_GT(probe->lastTimeout.load(), 2000);
    // The probe gets what is left of the transport's 3 second time-out, in milliseconds, so it can
    // never be given more than 3000.
    EXPECT_LE(probe->lastTimeout.load(), 3000);
}

// Without a probe page of its own the transport asks the centre's configuration server,
// never a public host: on a network without the internet a failed trade server must read
// as "server failed" (3), not as "no network" (4).
TEST_F(TransportTest, TheProbeAsksTheCentresConfigurationServerByDefault)
{
    const QString probeKey = QString::fromLatin1(SettingKeys::kProbeUrl);
    const QString configKey = QString::fromLatin1(SettingKeys::kConfigUrl);
    // An invalid value counts as not set. It removes the probe address that the fixture's set-up
    // put in place; otherwise that address would win over the configuration server.
    Settings::setValue(probeKey, QVariant());

    // Nothing configured: the built-in configuration address.
    EXPECT_EQ(HttpPageProbe().url(), QString::fromLatin1(SettingDefaults::kConfigUrl));
    // The operator's own probe page wins.
    Settings::setValue(probeKey, QStringLiteral("http://127.0.0.1:1/probe"));
    EXPECT_EQ(HttpPageProbe().url(), QStringLiteral("http://127.0.0.1:1/probe"));
    Settings::setValue(probeKey, QVariant());

    FakeHttpServer config;
    FakeReply document;
    document.contentType = QStringLiteral("text/html");
    document.body = "{\"RESULT\":{}}";
    config.setReply(QStringLiteral("/web/com.html"), document);
    Settings::setValue(configKey, config.url(QStringLiteral("/web/com.html")));
    // An ASSERT, because the exchanges below would otherwise probe an address outside this
    // machine.
    ASSERT_EQ(HttpPageProbe().url(), config.url(QStringLiteral("/web/com.html")));

    // The trade server is down while the centre answers: the server failed.
    HTTPCommunicate transport(QStringLiteral("http://127.0.0.1:%1/").arg(FakeHttpServer::closedPort()));
    std::optional<QorvError> error;
    EXPECT_EQ(logoff(transport, &error), nullptr);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 3);
    // The count shows that code 3 came from asking the configuration server, and makes
    // lastRequest() below meaningful.
    ASSERT_EQ(config.requestCount(), 1);
    EXPECT_EQ(config.lastRequest().path, QStringLiteral("/web/com.html"));

    // The centre out of reach too: no network.
    Settings::setValue(configKey, QStringLiteral("http://127.0.0.1:%1/web/com.html").arg(FakeHttpServer::closedPort()));
    // Cleared so that the error of the first exchange cannot satisfy the assertion below.
    error.reset();
    logoff(transport, &error);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 4);
}

// Three cases that end before anything is sent, which the request count of 0 at the end confirms.
// They need no worker and are called directly.
TEST_F(TransportTest, NilRequestAndNilDelegateAndNilReplyClass)
{
    // A logoff in everything but its reply class, so the missing reply is the only difference from
    // a request that works.
    class NoReplyReqVO : public LogoffReqVO {
    public:
        std::shared_ptr<ResponseVO> getResponseVO() const override { return nullptr; }
    };
    HTTPCommunicate transport(server.url());
    std::optional<QorvError> error;
    EXPECT_EQ(transport.getResponseVOByRequestVO(nullptr, &error), nullptr);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 1);
    EXPECT_EQ(error->localizedDescription, QStringLiteral("请求内容为空"));

    LogoffReqVO orphan;
    // The other tests never set a delegate and still get through, so it has to be taken away
    // explicitly to reach error 2.
    orphan.setDelegate(nullptr);
    error.reset();
    EXPECT_EQ(transport.getResponseVOByRequestVO(&orphan, &error), nullptr);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 2);
    EXPECT_EQ(error->localizedDescription, QStringLiteral("请求包没有实现获取协议名称协议"));

    NoReplyReqVO noReply;
    error.reset();
    EXPECT_EQ(transport.getResponseVOByRequestVO(&noReply, &error), nullptr);
    // Null without an error: a request that names no reply class is not treated as a failure. A
    // null result alone therefore does not prove that something went wrong.
    EXPECT_FALSE(error);
    EXPECT_EQ(server.requestCount(), 0);
}

// The reply comes after 4 seconds and the transport waits 1. The exchange must end on the time-out
// with a null result and then go through the same choice of code as other failures; the scripted
// probe says reachable, so the code is 3.
TEST_F(TransportTest, TimeOutIsHonoured)
{
    FakeReply slow = xmlReply(kLogoffOk);
    slow.delayMs = 4000;
    server.setDefaultReply(slow);
    HTTPCommunicate transport(server.url(), 1);
    auto probe = std::make_shared<ScriptedProbe>(true);
    transport.setNetworkProbe(probe);
    QElapsedTimer timer;
    timer.start();
    std::optional<QorvError> error;
    EXPECT_EQ(logoff(transport, &error), nullptr);
    const qint64 took = timer.elapsed();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 3);
    // The lower bound leaves some room for timer coarseness below 1000 ms. The upper one allows
    // for a slow machine but stays well under 4000, so waiting for the late reply would fail.
    EXPECT_GE(took, 900);
    EXPECT_LT(took, 2500);
    // The time-out used the whole budget: the probe only gets its minimum.
    EXPECT_EQ(probe->lastTimeout.load(), 1000);

    // Without a time-out argument the interval is 20 seconds; zero and negative values are
    // replaced by 10. These transports are only constructed and send nothing.
    EXPECT_EQ(HTTPCommunicate(server.url()).timeoutInterval(), 20);
    EXPECT_EQ(HTTPCommunicate(server.url(), 0).timeoutInterval(), 10);
    EXPECT_EQ(HTTPCommunicate(server.url(), -5).timeoutInterval(), 10);
    // Default is resolved on construction: encoding() names the real encoding and does not give
    // Default back.
    EXPECT_EQ(HTTPCommunicate(server.url(), TextEncoding::Default).encoding(), TextEncoding::GB18030);
}

TEST_F(TransportTest, NilUrlRaises)
{
    // Written out instead of using EXPECT_THROW because the reason text is checked too.
    try {
        // Braces are needed: with parentheses around QString() the line would declare a function
        // and construct nothing.
        HTTPCommunicate transport{QString()};
        FAIL() << "no exception";
    } catch (const IllegalArgumentException& e) {
        EXPECT_EQ(e.reason(), QStringLiteral("url is nil"));
    }
}

// A page that is no reply makes the exchange fail, and the failure is logged together with the
// request document. The user name stays readable in it, while password and random key are masked.
TEST_F(TransportTest, FailureLogLineMasksSecrets)
{
    QMutex mutex;
    QByteArray console;
    // The sink writes to locals of this test. The mutex covers calls from another thread than the
    // test's own.
    QorvLog::setConsoleSink([&](const QByteArray& bytes) {
        QMutexLocker l(&mutex);
        console += bytes;
    });
    server.setDefaultReply(xmlReply("<html>busy</html>"));
    HTTPCommunicate transport(server.url());
    LogonReqVO req;
    req.userID = QStringLiteral("T01");
    req.password = QStringLiteral("hunter2");
    req.randomKey = QStringLiteral("RK-secret");
    std::optional<QorvError> error;
    runOnWorker([&] { return transport.getResponseVOByRequestVO(&req, &error); });
    // Flush first, so that waiting lines still reach the sink; then remove the sink, so that
    // nothing writes to console while it is read without the lock or after it is gone.
    QorvLog::flush();
    QorvLog::setConsoleSink(nullptr);
    const QString text = QString::fromUtf8(console);
    EXPECT_TRUE(text.contains(QStringLiteral("获取返回包发生异常，请求内容:<?xml version='1.0' encoding='GBK' standalone='yes'?>"
                                             "<DWIK_MOBILE><REQ name='user_login'><U>T01</U><PASSWORD>******</PASSWORD>"
                                             "<RANDOM_KEY>******</RANDOM_KEY></REQ></DWIK_MOBILE>；异常信息：")))
        << text.toStdString();
    // Searches all the captured output and not just the failure line, so a secret written by any
    // other log line also fails the test.
    EXPECT_FALSE(text.contains(QStringLiteral("hunter2")));
    EXPECT_FALSE(text.contains(QStringLiteral("RK-secret")));
    EXPECT_TRUE(text.contains(QStringLiteral("请求地址:") + server.url()));
}

// A result whose table names one element twice and carries an alias: children cannot be
// matched one-to-one here.
class TwinNameResultVO : public ResponseResultVO {
    QORV_RECORD(TwinNameResultVO, ResponseResultVO)
public:
    QString first, second, number;
};
// NAME is listed for two members, so both look for the same element. The alias is matched by its
// literal name: in the test below NO holds 7 and NO_qorv_alias holds 8, and number becomes 8.
QORV_FIELDS(TwinNameResultVO, QORV_S("NAME", first), QORV_S("NAME", second), QORV_S("NO_qorv_alias", number))

class TwinNameRepVO : public ResponseVO {
    QORV_RECORD(TwinNameRepVO, ResponseVO)
public:
    std::shared_ptr<TwinNameResultVO> result;
};
QORV_FIELDS(TwinNameRepVO, QORV_R("RESULT", result))

class TwinNameReqVO : public RequestVO {
    QORV_RECORD(TwinNameReqVO, RequestVO)
public:
    // Must equal the name attribute of the REP element in the test's document, as a reply for
    // another protocol is refused.
    QString getProtocolName() const override { return QStringLiteral("twin"); }
    RequestKind requestKind() const override { return RequestKind::Query; }
    std::shared_ptr<ResponseVO> getResponseVO() const override { return std::make_shared<TwinNameRepVO>(); }
};
QORV_FIELDS(TwinNameReqVO)

TEST_F(TransportTest, ReplyBodyIsReadWhateverTheChildOrder)
{
    // No server or worker takes part from here on: readReplyBody is handed the bytes directly, and
    // the transport supplies the encoding.
    HTTPCommunicate transport(server.url());
    LogonReqVO req;
    struct Case {
        const char* name;
        // The bytes are already GB18030, whereas expected is UTF-8 source text; the two are only
        // compared after decoding.
        QByteArray result;   // RESULT content after RETCODE, in GB18030
        const char* field;   // element read back
        const char* expected;
    } cases[] = {
        {"children in reverse order", "<JSI>A</JSI><UT>1</UT><U>T01</U><MODULE_ID>15</MODULE_ID>", "MODULE_ID", "15"},
        {"first of two equal children", "<NAME>one</NAME><U>T01</U><NAME>two</NAME>", "NAME", "one"},
        {"first of two, the second where the next field is expected",
         "<LAST_TIME>a</LAST_TIME><MODULE_ID>m</MODULE_ID><LAST_TIME>b</LAST_TIME>", "LAST_TIME", "a"},
        {"unknown children between", "<X1>x</X1><NAME>n</NAME><X2/><LAST_IP>ip</LAST_IP>", "LAST_IP", "ip"},
        {"ideographic and no-break spaces trimmed", "<NAME>\xA1\xA1 \xB3\xC9 \xA1\xA1</NAME>", "NAME", "成"},
        {"text around a child element is no text", "<NAME>a<B>b</B>c</NAME>", "NAME", ""},
        {"text and CDATA runs join", "<NAME> a<![CDATA[<b>]]>c </NAME>", "NAME", "a<b>c"},
        {"two-byte character with an ASCII-range trail byte", "<NAME>\x81\x40\x81\x5C\x81\x7E</NAME>", "NAME", "丂乗亊"},
        {"four-byte character", "<NAME>\x95\x32\x82\x36\xD6\xD0</NAME>", "NAME", "𠀀中"},
        {"character reference", "<NAME>&#x4E2D;&amp;</NAME>", "NAME", "中&"},
    };
    for (const auto& c : cases) {
        LogonRepVO rep;
        // RETCODE is put in front of each row's content because a RESULT without it does not count
        // as a reply.
        transport.readReplyBody(&req, rep, "<DWIK_MOBILE><REP name='user_login'><RESULT><RETCODE>0</RETCODE>" + c.result +
                                               "</RESULT></REP></DWIK_MOBILE>");
        ASSERT_TRUE(rep.result) << c.name;
        // Read by element name, so a row can pick its field without naming the member behind it.
        // With two NAME children, "one" and "two", the first is the one that counts.
        EXPECT_EQ(rep.result->stringValue(QString::fromLatin1(c.field)), QString::fromUtf8(c.expected)) << c.name;
    }

    TwinNameReqVO twinReq;
    TwinNameRepVO twin;
    // The root element is R here, so the reader does not insist on DWIK_MOBILE. NO comes before
    // RETCODE and has no field of its own, so it is skipped.
    transport.readReplyBody(&twinReq, twin, "<R><REP name='twin'><RESULT><NO>7</NO><RETCODE>0</RETCODE><NAME>a</NAME>"
                                            "<NAME>b</NAME><NO_qorv_alias>8</NO_qorv_alias></RESULT></REP></R>");
    ASSERT_TRUE(twin.result);
    EXPECT_EQ(twin.result->first, QStringLiteral("a"));
    // Also "a" and not "b": each field takes the first child of its name, and a child already used
    // for one field is not set aside for the next.
    EXPECT_EQ(twin.result->second, QStringLiteral("a"));
    EXPECT_EQ(twin.result->number, QStringLiteral("8"));
}

TEST_F(TransportTest, UndecodableBodyReadsAsEmpty)
{
    HTTPCommunicate transport(server.url());
    LogoffReqVO req;
    // Nothing at all, a lead byte 81 followed by the impossible 20, a lone FF, and a lead byte B3
    // with nothing after it. The last one follows a complete document, so one broken character
    // anywhere makes the whole body unusable.
    const QByteArray bodies[] = {
        QByteArray(),
        QByteArray("<DWIK_MOBILE><REP name='user_logoff'><RESULT><RETCODE>0</RETCODE><MESSAGE>\x81\x20</MESSAGE></RESULT></REP></DWIK_MOBILE>"),
        QByteArray("<DWIK_MOBILE><REP name='user_logoff'><RESULT><RETCODE>0</RETCODE><MESSAGE>\xFF</MESSAGE></RESULT></REP></DWIK_MOBILE>"),
        QByteArray("<DWIK_MOBILE><REP name='user_logoff'><RESULT><RETCODE>0</RETCODE></RESULT></REP></DWIK_MOBILE>\xB3"),
    };
    for (const QByteArray& body : bodies) {
        LogoffRepVO rep;
        try {
            transport.readReplyBody(&req, rep, body);
            // ADD_FAILURE and not FAIL, so the remaining bodies are still tried. The body is shown
            // in hex because it may not be printable.
            ADD_FAILURE() << "accepted " << body.toHex().toStdString();
        } catch (const CommunicateException& e) {
            EXPECT_EQ(e.reason(), QStringLiteral("服务器端返回内容为空"));
        }
    }
}

// A binary record of two fields each way.
class PriceBinaryRepVO : public BinaryResponseVO {
public:
    qint32 price = 0;
    QString name;
    // Reads only this record's own fields. The type, return code and message in front of them
    // belong to the envelope and have been read by then. The order must match the bytes: a
    // four-byte integer, then a string with its two-byte length.
    void readData(DataInputStream& in) override
    {
        price = in.readInt();
        name = in.readUTF();
    }
};

class PriceBinaryReqVO : public BinaryRequestVO {
public:
    QString code;
    // Goes out as the first two bytes of the request, 00 07.
    qint16 getProtocolType() const override { return 7; }
    RequestKind requestKind() const override { return RequestKind::Query; }
    // writeUTF puts a two-byte length in front of the text, so "AG99" takes six bytes.
    void writeData(DataOutputStream& out) const override { out.writeUTF(code); }
    std::shared_ptr<BinaryResponseVO> getResponseVO() const override { return std::make_shared<PriceBinaryRepVO>(); }
};

TEST_F(TransportTest, BinaryExchangePostsOctetsAndReadsTheEnvelope)
{
    FakeReply reply;
    reply.contentType = QStringLiteral("application/octet-stream");
    // type 7 | retCode 0 | "ok" | price 12345 | "Au1"
    reply.body = QByteArray("\x00\x07"
                            "\x00\x00\x00\x00\x00\x00\x00\x00"
                            "\x00\x02ok"
                            "\x00\x00\x30\x39"
                            "\x00\x03"
                            "Au1",
                            2 + 8 + 4 + 4 + 5);
    // The body is full of NUL bytes, so it was built with an explicit length: 2 for the type, 8
    // for retCode, 4 for "ok" with its length, 4 for the price and 5 for "Au1" with its length, 23
    // together.
    server.setDefaultReply(reply);
    HTTPCommunicate transport(server.url());
    PriceBinaryReqVO req;
    req.code = QStringLiteral("AG99");
    std::optional<QorvError> error;
    auto rep = std::dynamic_pointer_cast<PriceBinaryRepVO>(runOnWorker([&] { return transport.getResponseVOByBinaryRequestVO(&req, &error); }));
    ASSERT_FALSE(error);
    ASSERT_TRUE(rep);
    EXPECT_EQ(rep->protocolType, 7);
    EXPECT_EQ(rep->retCode, 0);
    EXPECT_EQ(rep->retMessage, QStringLiteral("ok"));
    // The bytes 00 00 30 39, high byte first: 0x30 * 256 + 0x39 = 12288 + 57.
    EXPECT_EQ(rep->price, 12345);
    EXPECT_EQ(rep->name, QStringLiteral("Au1"));
    const auto sent = server.lastRequest();
    // A request has no return code or message: type, then the string. The literal is split before
    // AG99 because A is a hex digit and would join the escape.
    EXPECT_EQ(sent.body, QByteArray("\x00\x07\x00\x04" "AG99", 8));
    EXPECT_EQ(sent.headers.value(QStringLiteral("content-type")), QStringLiteral("application/octet-stream"));
    EXPECT_EQ(sent.headers.value(QStringLiteral("content-length")), QStringLiteral("8"));
}

// The probe would say reachable, which on the XML path gives code 3. Binary exchanges do not ask
// it and report 4 for a server that is down as well as for an empty body.
TEST_F(TransportTest, BinaryFailuresAreErrorFourWithoutProbe)
{
    auto probe = std::make_shared<ScriptedProbe>(true);
    struct Case {
        const char* name;
        bool serverUp;
        QByteArray body;
    } cases[] = {
        {"server down", false, {}},
        {"empty body", true, {}},
    };
    for (const auto& c : cases) {
        FakeReply reply;
        reply.body = c.body;
        server.setDefaultReply(reply);
        HTTPCommunicate transport(c.serverUp ? server.url() : QStringLiteral("http://127.0.0.1:%1/").arg(FakeHttpServer::closedPort()));
        transport.setNetworkProbe(probe);
        PriceBinaryReqVO req;
        std::optional<QorvError> error;
        EXPECT_EQ(runOnWorker([&] { return transport.getResponseVOByBinaryRequestVO(&req, &error); }), nullptr) << c.name;
        ASSERT_TRUE(error) << c.name;
        EXPECT_EQ(error->code, 4) << c.name;
    }
    // One probe serves both rows, so this covers both exchanges.
    EXPECT_EQ(probe->calls.load(), 0);

    HTTPCommunicate transport(server.url());
    std::optional<QorvError> error;
    // Refused before anything is sent, with the same code 1 as a null XML request.
    transport.getResponseVOByBinaryRequestVO(nullptr, &error);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 1);
}

TEST_F(TransportTest, BinaryBodyCutAfterItsFieldsIsErrorFour)
{
    // type 7 | retCode 0 | "ok" | price 12345 | "Au1": everything the reader asks for,
    // then bytes it would never read. Cut right after the fields, what arrived would
    // still fill a record; a cut transfer must not.
    const QByteArray fields("\x00\x07"
                            "\x00\x00\x00\x00\x00\x00\x00\x00"
                            "\x00\x02ok"
                            "\x00\x00\x30\x39"
                            "\x00\x03"
                            "Au1",
                            23);
    FakeReply reply;
    reply.contentType = QStringLiteral("application/octet-stream");
    // 16 bytes follow the 23 of the fields, 39 in all. The reader stops after 23, so the missing
    // rest can only be noticed by the transport and not by the record.
    reply.body = fields + QByteArray(16, '\0');
    server.setDefaultReply(reply);
    PriceBinaryReqVO req;
    {
        // The uncut reply comes first: it shows that unread bytes at the end do no harm, so the
        // failure further down is due to the cut alone.
        HTTPCommunicate transport(server.url());
        std::optional<QorvError> error;
        auto whole = std::dynamic_pointer_cast<PriceBinaryRepVO>(runOnWorker([&] { return transport.getResponseVOByBinaryRequestVO(&req, &error); }));
        ASSERT_TRUE(whole) << "the uncut reply reads";
        EXPECT_EQ(whole->price, 12345);
    }
    // The real exchange talks to the server; the body is cut on its way back.
    auto cut = std::make_shared<qorv::test::FailExchange>();
    cut->setFault(qorv::test::FailExchange::Fault::CutAfter, fields.size());
    // In force from here to the end of the test. It is created after the uncut exchange, which
    // must not be affected by it.
    qorv::test::ScopedExchange scoped(cut);
    HTTPCommunicate transport(server.url());
    std::optional<QorvError> error;
    EXPECT_EQ(runOnWorker([&] { return transport.getResponseVOByBinaryRequestVO(&req, &error); }), nullptr);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, HttpTrade::ErrorNetworkUnavailable);
    // Both exchanges reached the server, so the second one failed on its way back and not because
    // the request was never sent.
    EXPECT_EQ(server.requestCount(), 2);
}

} // namespace
