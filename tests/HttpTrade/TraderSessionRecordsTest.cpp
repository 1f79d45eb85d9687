// The trader-session and base records: element names and order on the wire, the reply
// fields, and the description formats.
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "support/FakeHttpServer.h"
#include "support/TestSupport.h"
#include "support/WorkerDoor.h"

#include <functional>

#include <gtest/gtest.h>

using namespace qorv;

using qorv::test::runOnWorker;

namespace {

// Stands in front of each expected request document below, so the table rows hold only what
// differs from one request to the next.
const QString kDecl = QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?>");

// Each factory assigns its fields in the reverse of the order the document expects: logoff sets
// sessionID and then userID, yet U must come before S_I. The wire order therefore has to come from
// the record itself, and a record that writes its elements in another order fails the exact
// comparison.
TEST(TraderSessionRecords, RequestDocumentsNameEveryElementInOrder)
{
    struct Case {
        const char* name;
        std::function<std::shared_ptr<RequestVO>()> make;
        const char* document;   // after the declaration
    } cases[] = {
        {"user_login",
         [] {
             auto r = std::make_shared<LogonReqVO>();
             r->randomKey = "k"; r->encryptStr = "c"; r->password = "p"; r->userID = "u";
             return r;
         },
         "<DWIK_MOBILE><REQ name='user_login'><U>u</U><PASSWORD>p</PASSWORD><IC>c</IC><RANDOM_KEY>k</RANDOM_KEY></REQ></DWIK_MOBILE>"},
        {"user_logoff",
         [] {
             auto r = std::make_shared<LogoffReqVO>();
             r->sessionID = "s"; r->userID = "u";
             return r;
         },
         "<DWIK_MOBILE><REQ name='user_logoff'><U>u</U><S_I>s</S_I></REQ></DWIK_MOBILE>"},
        {"check_user",
         [] {
             auto r = std::make_shared<CheckUserReqVO>();
             r->moduleID = "m"; r->sessionID = "s"; r->userID = "u";
             return r;
         },
         "<DWIK_MOBILE><REQ name='check_user'><U>u</U><S_I>s</S_I><MODULE_ID>m</MODULE_ID></REQ></DWIK_MOBILE>"},
        {"change_password",
         [] {
             auto r = std::make_shared<ChangePwdReqVO>();
             r->sessionID = "s"; r->n_Password = "n"; r->oldPassword = "o"; r->userID = "u";
             return r;
         },
         "<DWIK_MOBILE><REQ name='change_password'><U>u</U><OLD_PASSWORD>o</OLD_PASSWORD><NEW_PASSWORD>n</NEW_PASSWORD>"
         "<S_I>s</S_I></REQ></DWIK_MOBILE>"},
        {"check_user_login_broke",
         [] {
             auto r = std::make_shared<CheckTraderAndMemberRalationRequestVO>();
             r->encryptStr = "c"; r->password = "p"; r->userID = "u";
             return r;
         },
         "<DWIK_MOBILE><REQ name='check_user_login_broke'><U>u</U><PASSWORD>p</PASSWORD><IC>c</IC></REQ></DWIK_MOBILE>"},
        {"getframeservername",
         [] {
             auto r = std::make_shared<ServerNameReqVO>();
             // This request, getad and adstat send the session as SESSIONID, while logoff,
             // check_user and change_password send it as S_I.
             r->sessionID = "s"; r->pinsCode = "pc";
             return r;
         },
         "<DWIK_MOBILE><REQ name='getframeservername'><PINSCODE>pc</PINSCODE><SESSIONID>s</SESSIONID></REQ></DWIK_MOBILE>"},
        {"getad",
         [] {
             auto r = std::make_shared<GetAdvertisementRequestVO>();
             // The member is pindCode here and pinsCode in the two neighbouring requests, but all
             // three go out as PINSCODE.
             r->type = "t"; r->sessionID = "s"; r->pindCode = "pc";
             return r;
         },
         "<DWIK_MOBILE><REQ name='getad'><PINSCODE>pc</PINSCODE><SESSIONID>s</SESSIONID><TYPE>t</TYPE></REQ></DWIK_MOBILE>"},
        {"adstat",
         [] {
             auto r = std::make_shared<AdTapCountRequestVO>();
             r->note = "n"; r->adID = "a"; r->sessionID = "s"; r->pinsCode = "pc";
             return r;
         },
         "<DWIK_MOBILE><REQ name='adstat'><PINSCODE>pc</PINSCODE><SESSIONID>s</SESSIONID><ADID>a</ADID><NOTE>n</NOTE></REQ>"
         "</DWIK_MOBILE>"},
    };
    for (const auto& c : cases) {
        auto req = c.make();
        EXPECT_EQ(req->getXmlString(false), kDecl + QString::fromUtf8(c.document)) << c.name;
        // The row's name doubles as the protocol name, so it must match the name attribute in the
        // row's document.
        EXPECT_EQ(req->getProtocolName(), QString::fromLatin1(c.name));
        // Only the presence of a reply record is checked here; describeReply below also checks its
        // class for the requests it is used with.
        EXPECT_TRUE(req->getResponseVO()) << c.name;
    }
}

// The reply record is taken from the request, so the pairing of LogonReqVO with LogonRepVO is
// checked before the parsing. The cast gives null for an unrelated class, and the ASSERT then ends
// the test before the pointer is used.
TEST(TraderSessionRecords, LogonReplyFillsEveryField)
{
    LogonReqVO req;
    auto base = req.getResponseVO();
    auto rep = std::dynamic_pointer_cast<LogonRepVO>(base);
    ASSERT_TRUE(rep);
    rep->setValueFromXmlStr(QStringLiteral(
        "<DWIK_MOBILE><REP name='user_login'><RESULT><RETCODE>1234567</RETCODE><MESSAGE></MESSAGE>"
        "<MODULE_ID>12|15|23</MODULE_ID><LAST_TIME>2026-01-02 09:30:00</LAST_TIME><LAST_IP>10.0.0.8</LAST_IP>"
        "<CHG_PWD>N</CHG_PWD><RANDOM_KEY>83910</RANDOM_KEY><NAME>张三</NAME><U>T01</U><UT>1</UT><CFP>Y</CFP>"
        "<JSI>A</JSI></RESULT></REP></DWIK_MOBILE>"), &req);
    ASSERT_TRUE(rep->result);
    const auto& r = *rep->result;
    EXPECT_EQ(r.retCode(), 1234567);   // the new session ID
    EXPECT_EQ(r.moduleID, QStringLiteral("12|15|23"));
    EXPECT_EQ(r.lastTime, QStringLiteral("2026-01-02 09:30:00"));
    EXPECT_EQ(r.lastIP, QStringLiteral("10.0.0.8"));
    // CHG_PWD says N and CFP says Y: the different values make a swap of the trade and fund
    // password flags show up, both here and in the description.
    EXPECT_EQ(r.needChangeTradePwd, QStringLiteral("N"));
    EXPECT_EQ(r.randomKey, QStringLiteral("83910"));
    EXPECT_EQ(r.userName, QStringLiteral("张三"));
    EXPECT_EQ(r.traderID, QStringLiteral("T01"));
    EXPECT_EQ(r.traderType, QStringLiteral("1"));
    EXPECT_EQ(r.needChangeFundPwd, QStringLiteral("Y"));
    EXPECT_EQ(r.systemRight, QStringLiteral("A"));
    // The random key is a logon secret: descriptions go to the log.
    EXPECT_EQ(r.description(),
              QStringLiteral("<LogonResponseResultVO[retCode=1234567,retMessage=,moduleID=12|15|23,lastTime=2026-01-02 09:30:00,"
                             "lastIP=10.0.0.8,randomKey=******,userName=张三,needChangeFundpwd=Y,traderID=T01,"
                             "needChangeTradePwd=N,systemRight=A,traderType=1]>"));
}

// This refusal brings only RETCODE and MESSAGE. The other fields must stay nil and be described as
// (null), unlike the empty MESSAGE of the logon above, which is described as nothing after the
// equals sign.
TEST(TraderSessionRecords, LogonReplyWithoutRandomKeyLeavesItNil)
{
    LogonReqVO req;
    LogonRepVO rep;
    rep.setValueFromXmlStr(QStringLiteral("<DWIK_MOBILE><REP name='user_login'><RESULT><RETCODE>-1</RETCODE>"
                                          "<MESSAGE>密码错误</MESSAGE></RESULT></REP></DWIK_MOBILE>"), &req);
    ASSERT_TRUE(rep.result);
    // isNull is stricter than isEmpty. A nil key is described as (null) and not as the mask, so
    // the log tells a key that never came from one that is hidden.
    EXPECT_TRUE(rep.result->randomKey.isNull());
    EXPECT_EQ(rep.result->retCode(), -1);
    EXPECT_EQ(rep.result->description(),
              QStringLiteral("<LogonResponseResultVO[retCode=-1,retMessage=密码错误,moduleID=(null),lastTime=(null),"
                             "lastIP=(null),randomKey=(null),userName=(null),needChangeFundpwd=(null),traderID=(null),"
                             "needChangeTradePwd=(null),systemRight=(null),traderType=(null)]>"));
}

// Wraps the given RESULT content in a reply, reads it through the record the request itself
// supplies and returns the description. Failures come back as text because gtest's ASSERT macros
// cannot be used in a function that returns a value; the text then differs from the expected
// description and the calling row fails.
template <typename Req, typename Rep>
QString describeReply(const QString& resultXml)
{
    Req req;
    auto rep = std::dynamic_pointer_cast<Rep>(req.getResponseVO());
    if (!rep) return QStringLiteral("wrong reply class");
    // The two-argument arg() fills both places in one pass, so a percent sign inside resultXml is
    // not taken for a place marker.
    rep->setValueFromXmlStr(QStringLiteral("<DWIK_MOBILE><REP name='%1'><RESULT>%2</RESULT></REP></DWIK_MOBILE>")
                                .arg(req.getProtocolName(), resultXml),
                            &req);
    return rep->result ? rep->result->description() : QStringLiteral("no result");
}

TEST(TraderSessionRecords, ReplyDescriptions)
{
    struct Case {
        const char* name;
        // Filled while the table is being built, so the replies are read before the loop compares
        // the first one. The change_password row has no MESSAGE and gives (null); the
        // check_user_login_broke row has an empty one and gives nothing after the equals sign.
        QString got;
        const char* expected;
    } cases[] = {
        {"logoff", describeReply<LogoffReqVO, LogoffRepVO>("<RETCODE>0</RETCODE><MESSAGE>ok</MESSAGE>"),
         "<LogoffResponseResultVO[retCode=0,retMessage=ok]>"},
        {"check_user",
         describeReply<CheckUserReqVO, CheckUserRepVO>("<RETCODE>-3</RETCODE><MESSAGE>失效</MESSAGE><MODULE_ID>15</MODULE_ID>"),
         "<CheckUserResponseResultVO[retCode=-3,retMessage=失效,moduleID=15]>"},
        {"change_password", describeReply<ChangePwdReqVO, ChangePwdRepVO>("<RETCODE>0</RETCODE>"),
         "<ChangePasswordResponseResultVO[retCode=0,retMessage=(null)]>"},
        {"check_user_login_broke",
         describeReply<CheckTraderAndMemberRalationRequestVO, CheckTraderAndMemberRalationResponseVO>(
             "<RETCODE>0</RETCODE><MESSAGE></MESSAGE><BID>M0086</BID>"),
         "<CheckTraderAndMemberRalationResponseResultVO[retCode=0,retMessage=,b_MemberID=M0086]>"},
        {"getframeservername",
         describeReply<ServerNameReqVO, ServerNameRepVO>("<RETCODE>0</RETCODE><MESSAGE>m</MESSAGE><SERVER>北区</SERVER>"),
         "<ServerNameRepResultVO[retCode = 0,retMessage = m,serverName = 北区]>"},
        {"getad",
         describeReply<GetAdvertisementRequestVO, GetAdvertisementResponseVO>(
             "<RETCODE>2</RETCODE><MESSAGE>m</MESSAGE><JSON>[{\"id\":1}]</JSON>"),
         "<GetAdvertisementResponseResultVO[retCode=2,retMessage=m]>"},
    };
    // The comparison is exact down to the blanks: the getframeservername reply has them around its
    // equals signs, the others have none.
    for (const auto& c : cases) EXPECT_EQ(c.got, QString::fromUtf8(c.expected)) << c.name;

    // The getad description leaves out the JSON although the row above sent one, so the field is
    // read directly here.
    GetAdvertisementRequestVO adReq;
    GetAdvertisementResponseVO ad;
    ad.setValueFromXmlStr(QStringLiteral("<DWIK_MOBILE><REP name='getad'><RESULT><RETCODE>0</RETCODE>"
                                         "<JSON>[{\"id\":1}]</JSON></RESULT></REP></DWIK_MOBILE>"), &adReq);
    ASSERT_TRUE(ad.result);
    EXPECT_EQ(ad.result->json, QStringLiteral("[{\"id\":1}]"));

    AdTapCountRequestVO tapReq;
    AdTapCountResponseVO tap;
    tap.setValueFromXmlStr(QStringLiteral("<DWIK_MOBILE><REP name='adstat'><RESULT><RETCODE>0</RETCODE>"
                                          "<MESSAGE>已记录</MESSAGE></RESULT></REP></DWIK_MOBILE>"), &tapReq);
    ASSERT_TRUE(tap.result);
    EXPECT_EQ(tap.result->message(), QStringLiteral("已记录"));
}

// Uses the QorvTest set-up because its test runs an exchange with a server; the tests above only
// build and parse documents in memory.
class TraderSessionExchangeTest : public qorv::test::QorvTest {};

// encryptStr is not set, yet the body must carry an empty IC element. The dispatcher writes the
// unset field as an empty element, where a bare HTTPCommunicate leaves it out until
// setAllowBlankLabel(true).
TEST_F(TraderSessionExchangeTest, MemberCheckSendsAnEmptyIcThroughADispatcher)
{
    qorv::test::FakeHttpServer server;
    qorv::test::FakeReply reply;
    reply.body = "<DWIK_MOBILE><REP name='check_user_login_broke'><RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE>"
                 "<BID>M0086</BID></RESULT></REP></DWIK_MOBILE>";
    server.setDefaultReply(reply);
    HttpTrade dispatcher(server.url());
    CheckTraderAndMemberRalationRequestVO req;
    req.userID = QStringLiteral("T01");
    req.password = QStringLiteral("x");
    // The lambda refers to dispatcher and req on this stack. runOnWorker hands back the call's
    // result, so both are still alive while the worker uses them.
    auto rep = std::dynamic_pointer_cast<CheckTraderAndMemberRalationResponseVO>(runOnWorker([&] { return dispatcher.sendSynchronousRequestVO(&req); }));
    ASSERT_TRUE(rep && rep->result);
    EXPECT_EQ(rep->result->b_MemberID, QStringLiteral("M0086"));
    EXPECT_EQ(server.lastRequest().body,
              QByteArray("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REQ name='check_user_login_broke'>"
                         "<U>T01</U><PASSWORD>x</PASSWORD><IC></IC></REQ></DWIK_MOBILE>"));
}

} // namespace
