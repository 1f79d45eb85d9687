#include "PlatformRecords/SocialLogonRecords.h"
#include "RecordTestSupport.h"

#include <gtest/gtest.h>
#include <functional>

using namespace qorv;
using namespace qorv::test;

namespace {

// Parses a reply body into the reply of the given request and answers its result.
template <typename Request, typename Reply>
std::shared_ptr<const SocialLogonResult> parseSocial(const char* protocol, const char* resultBody)
{
    const auto rep = parseReply<Request, Reply>(replyDocument(protocol, resultBody));
    return rep ? rep->result : nullptr;
}

} // namespace

TEST(SocialLogonRecordsDocuments, RequestsBuildTheirDocumentsWithTokensMaskedInLogs)
{
    FrameWork_WeiXinLoadingRequestVO wx;
    wx.code = QStringLiteral("071abc");
    wx.deviceID = QStringLiteral("DEV");
    wx.marketID = platformMarketID();
    EXPECT_EQ(wx.getXmlString(true), requestDocument("weixinlogon", "<CODE>071abc</CODE><DEVICEID>DEV</DEVICEID><MARKETID>3086</MARKETID>"));
    EXPECT_EQ(wx.getMaskedXmlString(true),
              requestDocument("weixinlogon", "<CODE>******</CODE><DEVICEID>DEV</DEVICEID><MARKETID>3086</MARKETID>"));

    Framework_QQLogonRequestVO qq;
    qq.accessToken = QStringLiteral("TOK");
    qq.deviceID = QStringLiteral("DEV");
    qq.marketID = platformMarketID();
    qq.openID = QStringLiteral("OPEN1");
    EXPECT_EQ(qq.getXmlString(true), requestDocument("qqlogon", "<ACCESSTOKEN>TOK</ACCESSTOKEN><DEVICEID>DEV</DEVICEID>"
                                                                 "<MARKETID>3086</MARKETID><OPENID>OPEN1</OPENID>"));
    EXPECT_EQ(qq.getMaskedXmlString(true), requestDocument("qqlogon", "<ACCESSTOKEN>******</ACCESSTOKEN><DEVICEID>DEV</DEVICEID>"
                                                                       "<MARKETID>3086</MARKETID><OPENID>OPEN1</OPENID>"));

    FrameWork_QuilVaRanLoadingRequestVO brand;
    brand.pinsCode = QStringLiteral("PC1");
    brand.deviceID = QStringLiteral("DEV");
    EXPECT_EQ(brand.getXmlString(true), requestDocument("qlvdl", "<SFSBM>PC1</SFSBM><SBH>DEV</SBH><HYBH></HYBH>"));
}

TEST(SocialLogonRecordsReplies, EachReplyReadsItsUserCodeElement)
{
    struct Case {
        const char* name;
        std::function<std::shared_ptr<const SocialLogonResult>()> parse;
        const char* userCode;
        const char* description;
    };
    const Case cases[] = {
        {"weixinlogon PINSCODE",
         [] {
             return parseSocial<FrameWork_WeiXinLoadingRequestVO, FrameWork_WeiXinLoadingResponseVO>(
                 "weixinlogon", "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><PINSCODE>WX9</PINSCODE></RESULT>");
         },
         "WX9", "<FrameWork_WeiXinLoadingResponseResultVO[retCode=0,message=,pinscode=******]>"},
        {"qqlogon PINSCODE",
         [] {
             return parseSocial<Framework_QQLogonRequestVO, Framework_QQLoginResponseVO>(
                 "qqlogon", "<RESULT><RETCODE>-1</RETCODE><MESSAGE>授权失败</MESSAGE><PINSCODE>QQ9</PINSCODE></RESULT>");
         },
         "QQ9", "<FrameWork_QQLogonResponseResultVO[retCode=-1,message=授权失败,pinscode=******]>"},
        {"qlvdl SFSBM",
         [] {
             return parseSocial<FrameWork_QuilVaRanLoadingRequestVO, FrameWork_QuilVaRanLoadingResponseVO>(
                 "qlvdl", "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><SFSBM>BR9</SFSBM><PINSCODE>no</PINSCODE></RESULT>");
         },
         "BR9", "<FrameWork_QuilVaRanLoadingResponseResultVO[retCode=0,message=,pinscode=******]>"},
    };
    for (const auto& c : cases) {
        const auto result = c.parse();
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(result->replyUserCode(), QString::fromLatin1(c.userCode)) << c.name;
        EXPECT_EQ(result->description(), QString::fromUtf8(c.description)) << c.name;
    }
}

TEST(SocialLogonRecordsUserCode, AReplyWithoutUserCodeKeepsTheStoredOne)
{
    struct Case {
        const char* name;
        const char* result;
        const char* stored;    // null: nothing stored yet
        const char* kept;      // null: nothing to keep
        bool issued;
    } cases[] = {
        {"success with code replaces", "<RETCODE>0</RETCODE><MESSAGE></MESSAGE><PINSCODE>NEW</PINSCODE>", "OLD", "NEW", true},
        {"success without element keeps", "<RETCODE>0</RETCODE><MESSAGE></MESSAGE>", "OLD", "OLD", false},
        {"success with empty element keeps", "<RETCODE>0</RETCODE><MESSAGE></MESSAGE><PINSCODE></PINSCODE>", "OLD", "OLD", false},
        {"positive code is a failure", "<RETCODE>1</RETCODE><MESSAGE>x</MESSAGE><PINSCODE>NEW</PINSCODE>", "OLD", "OLD", false},
        {"negative code is a failure", "<RETCODE>-1</RETCODE><MESSAGE>x</MESSAGE><PINSCODE>NEW</PINSCODE>", "OLD", "OLD", false},
        {"first logon on the device", "<RETCODE>0</RETCODE><MESSAGE></MESSAGE><PINSCODE>NEW</PINSCODE>", nullptr, "NEW", true},
        {"nothing stored and nothing issued", "<RETCODE>0</RETCODE><MESSAGE></MESSAGE>", nullptr, nullptr, false},
    };
    for (const auto& c : cases) {
        FrameWork_WeiXinLoadingRequestVO req;
        FrameWork_WeiXinLoadingResponseVO rep;
        rep.setValueFromXmlStr(replyDocument("weixinlogon", (QByteArray("<RESULT>") + c.result + "</RESULT>").constData()), &req);
        ASSERT_TRUE(rep.result) << c.name;
        const QString stored = c.stored ? QString::fromLatin1(c.stored) : QString();
        const QString kept = rep.result->userCodeToKeep(stored);
        if (c.kept) { EXPECT_EQ(kept, QString::fromLatin1(c.kept)) << c.name; }
        else EXPECT_TRUE(kept.isNull()) << c.name;
        EXPECT_EQ(rep.result->issuedUserCode().has_value(), c.issued) << c.name;
    }
}

TEST(SocialLogonRecordsBinding, PlainResultOfTheTraderBindingReply)
{
    Framework_BindingOtherAccountResponseResultVO result;
    result.retCodeText = QStringLiteral("-7");
    result.retMessage = QStringLiteral("已绑定");
    EXPECT_EQ(result.description(), QStringLiteral("<Framework_BindingOtherAccountResponseResultVO[retCode=-7,retMessage=已绑定]>"));
}
