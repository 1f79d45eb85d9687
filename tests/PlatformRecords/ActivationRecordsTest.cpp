#include "PlatformRecords/ActivationRecords.h"
#include "RecordTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// The reply has no XML declaration: the parser does not need one.
std::shared_ptr<Rurariv_ActiveResponseVO> activeReply(const char* result)
{
    auto rep = parseReply<Rurariv_ActiveRequestVO, Rurariv_ActiveResponseVO>(
        QStringLiteral("<DWIK_MOBILE><REP name='active'><RESULT>") + QString::fromUtf8(result) +
        QStringLiteral("</RESULT></REP></DWIK_MOBILE>"));
    EXPECT_TRUE(rep);
    return rep;
}

} // namespace

TEST(ActivationRecords, RequestDocuments)
{
    Rurariv_GetActiveCodeRequestVO ask;
    ask.userID = QStringLiteral("u1");
    ask.sessionID = QStringLiteral("5501");
    ask.marketID = QStringLiteral("3086");
    EXPECT_EQ(ask.getXmlString(true), requestDocument("getactivecode", "<USERID>u1</USERID><SESSIONID>5501</SESSIONID>"
                                                                 "<PHONE></PHONE><MARKETID>3086</MARKETID>"));
    ask.phone = QStringLiteral("13800000000");
    EXPECT_EQ(ask.getXmlString(false), requestDocument("getactivecode", "<USERID>u1</USERID><SESSIONID>5501</SESSIONID>"
                                                                  "<PHONE>13800000000</PHONE><MARKETID>3086</MARKETID>"));

    Rurariv_ActiveRequestVO active;
    active.userID = QStringLiteral("u1");
    active.sessionID = QStringLiteral("5501");
    active.activeCode = QStringLiteral("662871");
    active.deviceID = QStringLiteral("DEV-1");
    active.marketID = QStringLiteral("3086");
    active.phone = QStringLiteral("");
    EXPECT_EQ(active.getXmlString(true),
              requestDocument("active", "<USERID>u1</USERID><SESSIONID>5501</SESSIONID><ACTIVECODE>662871</ACTIVECODE>"
                                        "<DEVICEID>DEV-1</DEVICEID><MARKETID>3086</MARKETID><PHONE></PHONE>"));
    // The code and the session are masked in log lines.
    const QString masked = active.getMaskedXmlString(true);
    EXPECT_FALSE(masked.contains(QStringLiteral("662871")));
    EXPECT_FALSE(masked.contains(QStringLiteral("5501")));
}

TEST(ActivationRecords, RepliesAndDescriptions)
{
    Rurariv_GetActiveCodeRequestVO askReq;
    Rurariv_GetActiveCodeReponseVO ask;
    ask.setValueFromXmlStr(QStringLiteral("<DWIK_MOBILE><REP name='getactivecode'><RESULT><RETCODE>0</RETCODE>"
                                          "<MESSAGE></MESSAGE></RESULT></REP></DWIK_MOBILE>"),
                           &askReq);
    ASSERT_TRUE(ask.result);
    EXPECT_EQ(ask.result->description(), QStringLiteral("<Rurariv_GetActiveCodeReponseResultVO[retCode=0,retMessage=]>"));

    auto rep = activeReply("<RETCODE>0</RETCODE><MESSAGE></MESSAGE><PINSCODE>UC-778</PINSCODE>");
    ASSERT_TRUE(rep->result);
    EXPECT_EQ(rep->result->pinsCode, QStringLiteral("UC-778"));
    EXPECT_EQ(rep->result->description(), QStringLiteral("<Rurariv_ActiveResponseResultVO[retCode=0,retMessage=,pinsCode=******]>"));
}

TEST(ActivationRecords, UserCodeToKeepAfterReply)
{
    const QString stored = QStringLiteral("UC-OLD");
    struct Case {
        const char* name;
        const char* result;
        bool issued;
        const char* kept;
    } cases[] = {
        {"success with a user code replaces the stored one", "<RETCODE>0</RETCODE><PINSCODE>UC-778</PINSCODE>", true, "UC-778"},
        {"success without the element keeps the stored one", "<RETCODE>0</RETCODE><MESSAGE></MESSAGE>", false, "UC-OLD"},
        {"success with an empty user code keeps the stored one", "<RETCODE>0</RETCODE><PINSCODE></PINSCODE>", false, "UC-OLD"},
        {"a positive code is a failure", "<RETCODE>1</RETCODE><PINSCODE>UC-778</PINSCODE>", false, "UC-OLD"},
        {"a negative code is a failure", "<RETCODE>-1</RETCODE><MESSAGE>激活码错误</MESSAGE>", false, "UC-OLD"},
    };
    for (const auto& c : cases) {
        auto rep = activeReply(c.result);
        ASSERT_TRUE(rep->result) << c.name;
        EXPECT_EQ(rep->result->issuedUserCode().has_value(), c.issued) << c.name;
        EXPECT_EQ(rep->result->userCodeToKeep(stored), QString::fromLatin1(c.kept)) << c.name;
    }
}
