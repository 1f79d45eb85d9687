#include "PlatformRecords/AccountRecords.h"
#include "RecordTestSupport.h"
#include "support/TestSupport.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>
#include <functional>

using namespace qorv;
using namespace qorv::test;

namespace {

class AccountRecordsDocuments : public qorv::test::QorvTest {};

} // namespace

TEST_F(AccountRecordsDocuments, EveryRequestBuildsItsDocument)
{
    const RequestCase cases[] = {
        {"logon by phone, encryption unset but present as blank",
         [] {
             auto r = std::make_shared<Rurariv_LogonRequestVO>();
             r->userID = QStringLiteral("13800000000");
             r->password = QStringLiteral(" pa<ss ");
             r->logonWay = QStringLiteral("2");
             r->logonType = QStringLiteral("2");
             r->deviceID = QStringLiteral("DEV-1");
             r->marketID = platformMarketID();
             return r;
         },
         "logon", "<USERID>13800000000</USERID><PASSWORD> pa&lt;ss </PASSWORD><LOGONWAY>2</LOGONWAY>"
         "<LOGONTYPE>2</LOGONTYPE><DEVICEID>DEV-1</DEVICEID><MARKETID>3086</MARKETID><ENCRYPTION></ENCRYPTION>", true},
        {"logoutuser",
         [] {
             auto r = std::make_shared<Rurariv_LogoutUserRequestVO>();
             r->sessionID = QStringLiteral("1234567");
             r->userID = QStringLiteral("alice");
             return r;
         },
         "logoutuser", "<SESSIONID>1234567</SESSIONID><USERID>alice</USERID>", true},
        {"logout",
         [] {
             auto r = std::make_shared<Rurariv_LogoutRequestVO>();
             r->sessionID = QStringLiteral("99");
             return r;
         },
         "logout", "<SESSIONID>99</SESSIONID>", true},
        {"islogon answering challenge 2718 with seeds 0 and 0",
         [] {
             auto r = std::make_shared<Rurariv_ValidLogonRequestVO>();
             r->sessionID = QStringLiteral("99");
             r->answerChallenge(QStringLiteral("2718"));
             return r;
         },
         // 2718 -> A*2+B+N*3 = 8154 -> swapped "1845" -> md5("qorv#shield1845")
         "islogon", "<SESSIONID>99</SESSIONID><A>37d547bd3c750995c176aaa0676c2dda</A>", true},
        {"islogon first check leaves A out without blank labels",
         [] {
             auto r = std::make_shared<Rurariv_ValidLogonRequestVO>();
             r->sessionID = QStringLiteral("99");
             return r;
         },
         "islogon", "<SESSIONID>99</SESSIONID>", false},
        {"marketlogoninfo",
         [] {
             auto r = std::make_shared<Rurariv_MarketLogonInfoRequestVO>();
             r->pinsCode = QStringLiteral("PC1");
             r->sessionID = QStringLiteral("77");
             r->marketID = QStringLiteral("5001");
             r->traderID = QStringLiteral("T01");
             return r;
         },
         "marketlogoninfo", "<PINSCODE>PC1</PINSCODE><SESSIONID>77</SESSIONID><MARKETID>5001</MARKETID><TRADERID>T01</TRADERID>", true},
        {"hqjmc uses its own element names",
         [] {
             auto r = std::make_shared<CustomMarket_GetEncryptStrRequestVO>();
             r->marketID = QStringLiteral("5001");
             r->traderID = QStringLiteral("T01");
             r->password = QStringLiteral("AB12CD");
             r->pinscode = QStringLiteral("PC1");
             r->protectAnswer = QStringLiteral("ans");
             return r;
         },
         "hqjmc", "<SCBH>5001</SCBH><JYYBH>T01</JYYBH><JYMM>AB12CD</JYMM><ID>PC1</ID><A>ans</A>", true},
        {"encryptstr with A unset",
         [] {
             auto r = std::make_shared<Rurariv_GetEncryptStrRequestVO>();
             r->pinsCode = QStringLiteral("PC1");
             r->sessionID = QStringLiteral("77");
             r->memberID = QStringLiteral("-1");
             r->marketID = QStringLiteral("5001");
             r->traderID = QStringLiteral("T01");
             r->password = QStringLiteral("secret");
             return r;
         },
         "encryptstr", "<PINSCODE>PC1</PINSCODE><SESSIONID>77</SESSIONID><MEMBERID>-1</MEMBERID><MARKETID>5001</MARKETID>"
         "<TRADERID>T01</TRADERID><PASSWORD>secret</PASSWORD><A></A>", true},
        {"checkpins",
         [] {
             auto r = std::make_shared<Rurariv_PinsRequestVO>();
             r->pinsCode = QStringLiteral("PC1");
             r->devideID = QStringLiteral("DEV-1");
             r->protectAnswer = QStringLiteral("x");
             return r;
         },
         "checkpins", "<PINSCODE>PC1</PINSCODE><DEVICEID>DEV-1</DEVICEID><A>x</A>", true},
        {"startdeviceinfo in table order",
         [] {
             auto r = std::make_shared<Rurariv_DeviceInfoRequestVO>();
             r->deviceID = QStringLiteral("d");
             r->marketID = QStringLiteral("3086");
             r->deviceType = QStringLiteral("t");
             r->model = QStringLiteral("m");
             r->brand = QStringLiteral("b");
             r->networkType = QStringLiteral("wifi");
             r->netprovider = QStringLiteral("c");
             r->pinsCode = QStringLiteral("p");
             r->token = QStringLiteral("tk");
             r->systemVersion = QStringLiteral("17.0");
             r->appVersion = QStringLiteral("1.2");
             return r;
         },
         "startdeviceinfo", "<DEVICEID>d</DEVICEID><MARKETID>3086</MARKETID><DEVICETYPE>t</DEVICETYPE><MODEL>m</MODEL>"
         "<BRAND>b</BRAND><NETWORKTYPE>wifi</NETWORKTYPE><NETPROVIDER>c</NETPROVIDER><PINSCODE>p</PINSCODE>"
         "<TOKEN>tk</TOKEN><OSV>17.0</OSV><APPNO>1.2</APPNO>", true},
        {"riskrecord",
         [] {
             auto r = std::make_shared<FrameWork_RiskrecordRequestVO>();
             r->pinscode = QStringLiteral("p");
             r->sessionID = QStringLiteral("s");
             r->deviceID = QStringLiteral("d");
             r->version = QStringLiteral("v1");
             return r;
         },
         "riskrecord", "<PINSCODE>p</PINSCODE><SESSIONID>s</SESSIONID><DEVICEID>d</DEVICEID><V>v1</V>", true},
    };
    expectRequestDocuments(cases);
}

TEST(AccountRecordsMasking, CredentialsWithoutPasswordNamesAreMaskedInLoggedDocuments)
{
    CustomMarket_GetEncryptStrRequestVO r;
    r.marketID = QStringLiteral("5001");
    r.traderID = QStringLiteral("T01");
    r.password = QStringLiteral("AB12CD");
    r.pinscode = QStringLiteral("PC1");
    r.protectAnswer = QStringLiteral("ans");
    EXPECT_EQ(r.getMaskedXmlString(true),
              requestDocument("hqjmc", "<SCBH>5001</SCBH><JYYBH>T01</JYYBH><JYMM>******</JYMM><ID>PC1</ID><A>******</A>"));
}

TEST(AccountRecordsReplies, LogonReplyFillsTheResult)
{
    Rurariv_LogonRequestVO request;
    auto reply = request.getResponseVO();
    ASSERT_TRUE(std::dynamic_pointer_cast<Rurariv_LogonResponseVO>(reply));
    reply->setValueFromXmlStr(replyDocument("logon", "<RESULT><RETCODE>1234567</RETCODE><MESSAGE></MESSAGE><USERID>alice</USERID>"
                                                "<NAME>小王</NAME><PHONE>138</PHONE><MAIL>a@b.c</MAIL><PINSCODE>PC9</PINSCODE></RESULT>"),
                              &request);
    const auto& result = std::dynamic_pointer_cast<Rurariv_LogonResponseVO>(reply)->result;
    ASSERT_TRUE(result);
    EXPECT_EQ(result->retCode(), 1234567);
    EXPECT_TRUE(result->retMessage.isEmpty() && !result->retMessage.isNull());
    EXPECT_EQ(result->pinscode, QStringLiteral("PC9"));
    EXPECT_EQ(result->description(), QStringLiteral("<Rurariv_LogonResponseResultVO[retCode=1234567,retMessage=,userID=alice,"
                                                    "name=小王,phone=138,mail=a@b.c,pinscode=******]>"));
}

TEST(AccountRecordsReplies, NotYetActivatedDeviceHasNoUserCodeAndMissingRetCodeReadsZero)
{
    Rurariv_LogonRequestVO request;
    Rurariv_LogonResponseVO reply;
    reply.setValueFromXmlStr(replyDocument("logon", "<RESULT><MESSAGE></MESSAGE><USERID>alice</USERID></RESULT>"), &request);
    ASSERT_TRUE(reply.result);
    EXPECT_EQ(reply.result->retCode(), 0);
    EXPECT_TRUE(reply.result->pinscode.isNull());
}

TEST(AccountRecordsReplies, ResultsPrintTheirOwnLabels)
{
    const ReadCase cases[] = {
        {"checkpins spells auty, isetpwd, prephone",
         [] {
             Rurariv_PinsRequestVO req;
             Rurariv_PinsResponseVO rep;
             rep.setValueFromXmlStr(replyDocument("checkpins", "<RESULT><RETCODE>0</RETCODE><MESSAGE>ok</MESSAGE><USERID>u</USERID>"
                                                          "<NAME>n</NAME><PHONE>p</PHONE><MAIL>m</MAIL><SOURCE>s</SOURCE>"
                                                          "<AUTH>1</AUTH><ISSP>Y</ISSP><PREPHONE>86</PREPHONE></RESULT>"),
                                    &req);
             return rep.result->description();
         },
         "<Rurariv_PinsResponseResultVO[retCode=0,retMessage=ok,userID=u,name=n,phone=p,mail=m,source=s,auty=1,isetpwd=Y,"
         "prephone=86]>"},
        {"riskrecord prints the message as message",
         [] {
             FrameWork_RiskrecordRequestVO req;
             FrameWork_RiskrecordResponseVO rep;
             rep.setValueFromXmlStr(replyDocument("riskrecord", "<RESULT><RETCODE>-3</RETCODE><MESSAGE>拒绝</MESSAGE></RESULT>"), &req);
             return rep.result->description();
         },
         "<FrameWork_RiskrecordResponseResultVO[retCode=-3,message=拒绝]>"},
        {"islogon hands out the next number",
         [] {
             Rurariv_ValidLogonRequestVO req;
             Rurariv_ValidLogonResponseVO rep;
             rep.setValueFromXmlStr(replyDocument("islogon", "<RESULT><RETCODE>-101</RETCODE><MESSAGE>超时</MESSAGE><NUM>4711</NUM></RESULT>"),
                                    &req);
             return rep.result->description();
         },
         "<Rurariv_ValidLogonResponseResultVO[retCode=-101,retMessage=超时,num=4711]>"},
        {"encryptstr keeps its strings out of log lines",
         [] {
             Rurariv_GetEncryptStrRequestVO req;
             Rurariv_GetEncryptStrResponseVO rep;
             rep.setValueFromXmlStr(replyDocument("encryptstr", "<RESULT><RETCODE>0</RETCODE><MESSAGE/><ENCRYPTION>E1</ENCRYPTION>"
                                                           "<VALIDATEENCRYPT>V1</VALIDATEENCRYPT></RESULT>"),
                                    &req);
             EXPECT_EQ(rep.result->logonEncryption, QStringLiteral("E1"));
             EXPECT_EQ(rep.result->checkoutEncryption, QStringLiteral("V1"));
             return rep.result->description();
         },
         "<Rurariv_GetEncryptStrResponseResultVO[retCode=0,retMessage=,logonEncryption=******,checkoutEncryption=******]>"},
    };
    expectReadTexts(cases);
}

TEST(AccountRecordsReplies, TheTwoEncryptionStringProtocolsAreNotInterchangeable)
{
    CustomMarket_GetEncryptStrRequestVO hqjmc;
    CustomMarket_GetEncryptStrResponseVO rep;
    rep.setValueFromXmlStr(replyDocument("hqjmc", "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><JMC>J9</JMC>"
                                             "<ENCRYPTION>E1</ENCRYPTION></RESULT>"),
                           &hqjmc);
    EXPECT_EQ(rep.result->encryption, QStringLiteral("J9"));

    CustomMarket_GetEncryptStrResponseVO wrong;
    EXPECT_THROW(wrong.setValueFromXmlStr(replyDocument("encryptstr", "<RESULT><RETCODE>0</RETCODE></RESULT>"), &hqjmc),
                 ParseXmlException);
}

TEST(AccountRecordsErrorReport, QuotesTheFailedRequestWithCredentialsMasked)
{
    Rurariv_GetEncryptStrRequestVO failed;
    failed.pinsCode = QStringLiteral("PC1");
    failed.sessionID = QStringLiteral("77");
    failed.traderID = QStringLiteral("T01");
    failed.password = QStringLiteral("hunter2");
    failed.protectAnswer = QStringLiteral("abc");

    const auto report = Framework_InfoErrorRequestVO::sendErrorInfo(QStringLiteral("logon"), QStringLiteral("http://127.0.0.1:1/p"),
                                                                    &failed, 3, QStringLiteral("PC1"), QStringLiteral("77"));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->errorInfo,
              QStringLiteral("iOSiOSlogon\n请求地址为:http://127.0.0.1:1/p\n请求包信息:") +
                  requestDocument("encryptstr", "<PINSCODE>******</PINSCODE><SESSIONID>******</SESSIONID><TRADERID>T01</TRADERID>"
                                           "<PASSWORD>******</PASSWORD><A>******</A>") +
                  QStringLiteral("\n返回包error:网络繁忙，请您稍后再试\npinsCode=******\nsessionID=******"));
    EXPECT_FALSE(report->errorInfo.contains(QStringLiteral("hunter2")));
    EXPECT_EQ(report->getProtocolName(), QStringLiteral("send_qorv_error_info"));
}

TEST(AccountRecordsErrorReport, UnsetRequestQuotesTheBareElementAndNilArgumentsPrintNull)
{
    Rurariv_LogoutRequestVO failed;
    const auto report = Framework_InfoErrorRequestVO::sendErrorInfo(QString(), QStringLiteral("u"), &failed, 99, QString(), QString());
    EXPECT_EQ(report->errorInfo, QStringLiteral("iOSiOS(null)\n请求地址为:u\n请求包信息:") +
                                     requestDocument("logout", "") +
                                     QStringLiteral("\n返回包error:未知错误!\npinsCode=(null)\nsessionID=(null)"));
    // The report's own document carries the text as one escaped element.
    EXPECT_TRUE(report->getXmlString(true).startsWith(
        QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REQ name='send_qorv_error_info'>"
                       "<QORVERRORINFO>iOSiOS(null)\n")));
}

TEST(AccountRecordsErrorReport, RequestWithoutProtocolStillGivesAReport)
{
    Rurariv_LogoutRequestVO failed;
    failed.setDelegate(nullptr);
    const auto report = Framework_InfoErrorRequestVO::sendErrorInfo(QStringLiteral("x"), QStringLiteral("u"), &failed, 2,
                                                                    QStringLiteral("p"), QStringLiteral("s"));
    EXPECT_EQ(report->errorInfo, QStringLiteral("iOSiOSx\n请求地址为:u\n请求包信息:(null)\n返回包error:请求包没有实现获取协议名称协议\n"
                                                "pinsCode=******\nsessionID=******"));
}
