#include "PlatformRecords/RegistrationRecords.h"
#include "RecordTestSupport.h"
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/NetworkProbe.h"
#include "support/FakeHttpServer.h"
#include "support/TestSupport.h"
#include "support/WorkerDoor.h"

#include <gtest/gtest.h>
#include <functional>

using namespace qorv;
using namespace qorv::test;

namespace {

// The network probe answers without leaving the machine.
class FixedProbe : public NetworkProbe {
public:
    explicit FixedProbe(bool reachable) : reachable_(reachable) {}
    bool isReachable(int) override { return reachable_; }

private:
    bool reachable_;
};

class RegistrationRecordsTest : public qorv::test::QorvTest {
protected:
    void TearDown() override
    {
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
};

} // namespace

TEST(RegistrationRecordsDocuments, EveryRequestBuildsItsDocument)
{
    const RequestCase cases[] = {
        {"register with SMS code",
         [] {
             auto r = std::make_shared<Rurariv_RegisterRequestVO>();
             r->userID = QStringLiteral("alice");
             r->name = QStringLiteral("爱丽丝");
             r->password = QStringLiteral(" p w ");
             r->phone = QStringLiteral("13800000000");
             r->volatileCode = QStringLiteral("0420");
             r->deviceID = QStringLiteral("DEV");
             r->marketID = platformMarketID();
             return r;
         },
         "register",
         "<USERID>alice</USERID><NAME>爱丽丝</NAME><PASSWORD> p w </PASSWORD><PHONE>13800000000</PHONE><MAIL></MAIL>"
         "<VALIDATECODE>0420</VALIDATECODE><DEVICEID>DEV</DEVICEID><MARKETID>3086</MARKETID>"},
        {"register_q with numbered question and answer elements",
         [] {
             auto r = std::make_shared<Framework_RegisterSecretQuestionRequestVO>();
             r->userID = QStringLiteral("bob");
             r->name = QStringLiteral("Bob");
             r->password = QStringLiteral("pw");
             r->mail = QStringLiteral("");
             r->deviceID = QStringLiteral("DEV");
             r->marketID = platformMarketID();
             r->question1 = QStringLiteral("您母亲的姓名？");
             r->anwser1 = QStringLiteral("李");
             r->question2 = QStringLiteral("您的出生地？");
             r->anwser2 = QStringLiteral("A&B");
             return r;
         },
         "register_q",
         "<USERID>bob</USERID><NAME>Bob</NAME><PASSWORD>pw</PASSWORD><MAIL></MAIL><DEVICEID>DEV</DEVICEID><MARKETID>3086</MARKETID>"
         "<Q1>您母亲的姓名？</Q1><A1>李</A1><Q2>您的出生地？</Q2><A2>A&amp;B</A2><ENCRYPTION></ENCRYPTION>"},
        {"getnum for a logged-on user",
         [] {
             auto r = std::make_shared<Framework_GetnumRequestVO>();
             r->numID = QStringLiteral("PC1");
             return r;
         },
         "getnum", "<ID>PC1</ID>"},
        {"getnum without logon",
         [] {
             auto r = std::make_shared<Framework_NoLogonGetnumRequestVO>();
             r->numID = QStringLiteral("PC2");
             return r;
         },
         "getnum", "<ID>PC2</ID>"},
        {"sm for password recovery",
         [] {
             auto r = std::make_shared<Rurariv_SendMessageRequestVO>();
             r->phone = QStringLiteral("139");
             r->type = QString::fromLatin1(kSmsTypeRecoverPassword);
             r->marketID = platformMarketID();
             return r;
         },
         "sm", "<PHONE>139</PHONE><TYPE>2</TYPE><MARKETID>3086</MARKETID>"},
        {"checkuser",
         [] {
             auto r = std::make_shared<Framework_FindPasswordTypeRequestVO>();
             r->userID = QStringLiteral("alice");
             return r;
         },
         "checkuser", "<USERID>alice</USERID>"},
        {"backpwd",
         [] {
             auto r = std::make_shared<Rurariv_BackPasswordRequestVO>();
             r->phone = QStringLiteral("139");
             r->password = QStringLiteral("new");
             r->validateCode = QStringLiteral("1111");
             r->marketID = platformMarketID();
             return r;
         },
         "backpwd", "<PHONE>139</PHONE><PASSWORD>new</PASSWORD><VALIDATECODE>1111</VALIDATECODE><MARKETID>3086</MARKETID><ENCRYPTION></ENCRYPTION>"},
        {"backpwd_q",
         [] {
             auto r = std::make_shared<Framework_SecurityQuestionsRequestVO>();
             r->userID = QStringLiteral("alice");
             r->password_new = QStringLiteral("n");
             r->anwser1 = QStringLiteral("a1");
             r->anwser2 = QStringLiteral("a2");
             return r;
         },
         "backpwd_q", "<USERID>alice</USERID><PWD>n</PWD><A1>a1</A1><A2>a2</A2><ENCRYPTION></ENCRYPTION>"},
        {"getuseridbyphone",
         [] {
             auto r = std::make_shared<Rurariv_GetUserIDByPhoneRequestVO>();
             r->phone = QStringLiteral("139");
             r->validateCode = QStringLiteral("2222");
             return r;
         },
         "getuseridbyphone", "<PHONE>139</PHONE><VALIDATECODE>2222</VALIDATECODE>"},
        {"modifypassword",
         [] {
             auto r = std::make_shared<Rurariv_ChangeQuilVaRanPasswordRequestVO>();
             r->pindCode = QStringLiteral("PC1");
             r->sessionID = QStringLiteral("55");
             r->oldPassword = QStringLiteral("o");
             r->userNewPassword = QStringLiteral("n");
             return r;
         },
         "modifypassword",
         "<PINSCODE>PC1</PINSCODE><SESSIONID>55</SESSIONID><OLDPASSWORD>o</OLDPASSWORD><NEWPASSWORD>n</NEWPASSWORD><ENCRYPTION></ENCRYPTION>"},
        {"cq",
         [] {
             auto r = std::make_shared<Framework_VerifyOldSecretQuestionRequestVO>();
             r->pinsCode = QStringLiteral("PC1");
             r->sessionID = QStringLiteral("55");
             r->oldA1 = QStringLiteral("x");
             r->oldA2 = QStringLiteral("y");
             return r;
         },
         "cq", "<PINSCODE>PC1</PINSCODE><SESSIONID>55</SESSIONID><OA1>x</OA1><OA2>y</OA2>"},
        {"mq for an account without questions yet",
         [] {
             auto r = std::make_shared<Framework_ChangeSQRequestVO>();
             r->pinsCode = QStringLiteral("PC1");
             r->sessionID = QStringLiteral("55");
             r->oldA1 = QStringLiteral("");
             r->oldA2 = QStringLiteral("");
             r->q1 = QStringLiteral("q1");
             r->a1 = QStringLiteral("a1");
             r->q2 = QStringLiteral("q2");
             r->a2 = QStringLiteral("a2");
             return r;
         },
         "mq", "<PINSCODE>PC1</PINSCODE><SESSIONID>55</SESSIONID><OA1></OA1><OA2></OA2><Q1>q1</Q1><A1>a1</A1><Q2>q2</Q2><A2>a2</A2>"},
        {"certification_flow with the U and SI pair",
         [] {
             auto r = std::make_shared<Framework_UserRealNameInfoRequestVO>();
             r->pinscode = QStringLiteral("PC1");
             r->sessionID = QStringLiteral("55");
             return r;
         },
         "certification_flow", "<U>PC1</U><SI>55</SI>"},
        {"xgyhjcxx",
         [] {
             auto r = std::make_shared<Framework_ModifyUserInfoRequestVO>();
             r->sfsbm = QStringLiteral("PC1");
             r->sessionID = QStringLiteral("55");
             r->nc = QStringLiteral("nick");
             r->sjh = QStringLiteral("139");
             r->yx = QStringLiteral("m@x");
             return r;
         },
         "xgyhjcxx", "<SFSBM>PC1</SFSBM><SESSIONID>55</SESSIONID><NC>nick</NC><SJH>139</SJH><YX>m@x</YX>"},
    };
    expectRequestDocuments(cases);
}

TEST(RegistrationRecordsDocuments, AnswersAndCodesAreMaskedWhenLogged)
{
    Framework_ChangeSQRequestVO r;
    r.pinsCode = QStringLiteral("PC1");
    r.sessionID = QStringLiteral("55");
    r.oldA1 = QStringLiteral("old1");
    r.oldA2 = QStringLiteral("old2");
    r.q1 = QStringLiteral("q1");
    r.a1 = QStringLiteral("a1");
    r.q2 = QStringLiteral("q2");
    r.a2 = QStringLiteral("a2");
    EXPECT_EQ(r.getMaskedXmlString(true),
              requestDocument("mq", "<PINSCODE>******</PINSCODE><SESSIONID>******</SESSIONID><OA1>******</OA1><OA2>******</OA2>"
                                  "<Q1>q1</Q1><A1>******</A1><Q2>q2</Q2><A2>******</A2>"));

    Rurariv_GetUserIDByPhoneRequestVO sms;
    sms.phone = QStringLiteral("139");
    sms.validateCode = QStringLiteral("2222");
    EXPECT_EQ(sms.getMaskedXmlString(false),
              requestDocument("getuseridbyphone", "<PHONE>139</PHONE><VALIDATECODE>******</VALIDATECODE>"));
}

TEST(RegistrationRecordsReplies, ResultsParseAndPrintTheirLabels)
{
    const ReadCase cases[] = {
        {"register keeps the default labels",
         [] {
             Rurariv_RegisterRequestVO req;
             Rurariv_RegisterResponseVO rep;
             rep.setValueFromXmlStr(replyDocument("register", "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><PINSCODE>P7</PINSCODE></RESULT>"),
                                    &req);
             return rep.result->description();
         },
         "<Rurariv_RegisterResponseResultVO[retCode=0,retMessage=,pinsCode=******]>"},
        {"register_q prints message",
         [] {
             Framework_RegisterSecretQuestionRequestVO req;
             Framework_RegisterSecretQuestionResponseVO rep;
             rep.setValueFromXmlStr(replyDocument("register_q", "<RESULT><RETCODE>-2</RETCODE><MESSAGE>用户已存在</MESSAGE></RESULT>"), &req);
             EXPECT_EQ(rep.result->message(), QStringLiteral("用户已存在"));
             return rep.result->description();
         },
         "<Framework_RegisterSecretQuestionResponseResultVO[retCode=-2,message=用户已存在,pinsCode=(null)]>"},
        {"checkuser with two questions",
         [] {
             Framework_FindPasswordTypeRequestVO req;
             Framework_FindPasswordTypeResponseVO rep;
             rep.setValueFromXmlStr(replyDocument("checkuser", "<RESULT><RETCODE>0</RETCODE><MESSAGE/><TYPE>2</TYPE><Q1>问一</Q1>"
                                                             "<Q2>问二</Q2></RESULT>"),
                                    &req);
             return rep.result->description();
         },
         "<Framework_FindPasswordTypeResponseResultVO[retCode=0,message=,type=2,q1=问一,q2=问二]>"},
        {"cq",
         [] {
             Framework_VerifyOldSecretQuestionRequestVO req;
             Framework_VerifyOldSecretQuestionResponseVO rep;
             rep.setValueFromXmlStr(replyDocument("cq", "<RESULT><RETCODE>5</RETCODE><MESSAGE>答案错误</MESSAGE></RESULT>"), &req);
             return rep.result->description();
         },
         "<Framework_VerifyOldSecretQuestionRequestResultVO[retCode=5,message=答案错误]>"},
        {"mq",
         [] {
             Framework_ChangeSQRequestVO req;
             Framework_ChangeSQResponseVO rep;
             rep.setValueFromXmlStr(replyDocument("mq", "<RESULT><RETCODE>0</RETCODE><MESSAGE>ok</MESSAGE></RESULT>"), &req);
             return rep.result->description();
         },
         "<Framework_ChangeSQRequestResultVO[retCode=0,message=ok]>"},
        {"certification_flow shows the phone P in the clear, each field once",
         [] {
             Framework_UserRealNameInfoRequestVO req;
             Framework_UserRealNameInfoResponseVO rep;
             rep.setValueFromXmlStr(replyDocument("certification_flow", "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><N>张三</N>"
                                                                      "<ID>110101</ID><BID>6222</BID><P>139</P></RESULT>"),
                                    &req);
             return rep.result->description();
         },
         "<Framework_UserRealNameInfoResponseResultVO[retCode=0,message=,name=张三,idcard=110101,bankcard=6222,phone=139]>"},
        {"getuseridbyphone",
         [] {
             Rurariv_GetUserIDByPhoneRequestVO req;
             Rurariv_GetUserIDByPhoneResponseVO rep;
             rep.setValueFromXmlStr(replyDocument("getuseridbyphone", "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><USERID>alice</USERID></RESULT>"),
                                    &req);
             return rep.result->description();
         },
         "<Rurariv_GetUserIDByPhoneResponseResultVO[retCode=0,retMessage=,userID=alice]>"},
    };
    expectReadTexts(cases);
}

TEST(RegistrationRecordsReplies, TheSameGetnumReplyYieldsTheUserCodeOnlyThroughTheNoLogonForm)
{
    const QString doc = replyDocument("getnum", "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><NUM>31415</NUM><ID>PC3</ID></RESULT>");

    Framework_GetnumRequestVO loggedOn;
    auto a = std::dynamic_pointer_cast<Framework_GetnumResponseVO>(loggedOn.getResponseVO());
    ASSERT_TRUE(a);
    a->setValueFromXmlStr(doc, &loggedOn);
    EXPECT_EQ(a->result->description(), QStringLiteral("<Framework_GetnumResponseResultVO[retCode=0,message=,num=31415]>"));

    Framework_NoLogonGetnumRequestVO noLogon;
    auto b = std::dynamic_pointer_cast<Framework_NoLogonGetnumResponseVO>(noLogon.getResponseVO());
    ASSERT_TRUE(b);
    b->setValueFromXmlStr(doc, &noLogon);
    EXPECT_EQ(b->result->pinscode, QStringLiteral("PC3"));
    EXPECT_EQ(b->result->description(),
              QStringLiteral("<Framework_NoLogonGetnumResponseResultVO[retCode=0,message=,num=31415,pinscode=PC3]>"));
}

TEST_F(RegistrationRecordsTest, ChallengeAnswerOnlyForAReceivedNumber)
{
    // 2718 -> A*2+B+N*3 with A=B=0 = 8154 -> swapped "1845" -> md5("qorv#shield1845")
    struct Case {
        const char* name;
        const char* result;   // null: no result element at all
        bool transportError;
        const char* expected; // null: no answer
    } cases[] = {
        {"number given", "<RETCODE>0</RETCODE><NUM>2718</NUM>", false, "37d547bd3c750995c176aaa0676c2dda"},
        {"return code not examined", "<RETCODE>-9</RETCODE><NUM>2718</NUM>", false, "37d547bd3c750995c176aaa0676c2dda"},
        {"number absent", "<RETCODE>0</RETCODE>", false, nullptr},
        {"number empty", "<RETCODE>0</RETCODE><NUM></NUM>", false, nullptr},
        {"transport error", "<RETCODE>0</RETCODE><NUM>2718</NUM>", true, nullptr},
    };
    for (const auto& c : cases) {
        Framework_GetnumRequestVO req;
        TypedReply<Framework_GetnumResponseVO> rep;
        if (c.transportError) {
            rep.error = HttpTrade::errorWithCode(HttpTrade::ErrorServerBusy);
        } else {
            rep.reply = std::make_shared<Framework_GetnumResponseVO>();
            rep->setValueFromXmlStr(replyDocument("getnum", (QByteArray("<RESULT>") + c.result + "</RESULT>").constData()), &req);
        }
        const QString got = CustomMarket_UtilGetNumQuestion::answerFromReply(rep);
        if (c.expected) { EXPECT_EQ(got, QString::fromLatin1(c.expected)) << c.name; }
        else EXPECT_TRUE(got.isNull()) << c.name;
    }
    TypedReply<Framework_GetnumResponseVO> plainFailure;
    plainFailure.error = HttpTrade::errorWithCode(HttpTrade::ErrorNetworkUnavailable);
    EXPECT_TRUE(CustomMarket_UtilGetNumQuestion::answerFromReply(plainFailure).isNull());
}

TEST_F(RegistrationRecordsTest, GetNumAnswerExchangesWithTheGivenServer)
{
    qorv::test::FakeHttpServer server;
    qorv::test::FakeReply reply;
    reply.body = replyDocument("getnum", "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><NUM>2718</NUM></RESULT>").toUtf8();
    server.setDefaultReply(reply);

    const QString answer = runOnWorker([&] { return CustomMarket_UtilGetNumQuestion::getNumAnswer(QStringLiteral("PC1"), server.url(QStringLiteral("/p/m"))); });
    EXPECT_EQ(answer, QStringLiteral("37d547bd3c750995c176aaa0676c2dda"));
    ASSERT_EQ(server.requestCount(), 1);
    const auto sent = server.lastRequest();
    EXPECT_EQ(sent.path, QStringLiteral("/p/m"));
    EXPECT_EQ(QString::fromUtf8(sent.body), requestDocument("getnum", "<ID>PC1</ID>"));
}

TEST_F(RegistrationRecordsTest, GetNumAnswerIsNilWhenTheServerCannotBeReached)
{
    NetworkProbe::setCurrent(std::make_shared<FixedProbe>(true));
    const QString url = QStringLiteral("http://127.0.0.1:%1/p").arg(qorv::test::FakeHttpServer::closedPort());
    EXPECT_TRUE(runOnWorker([&] { return CustomMarket_UtilGetNumQuestion::getNumAnswer(QStringLiteral("PC1"), url); }).isNull());
}
