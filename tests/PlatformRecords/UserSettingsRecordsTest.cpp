#include "PlatformRecords/UserSettingsRecords.h"
#include "RecordTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

TEST(UserSettingsRecordsDocuments, OneRecordReusedForEveryKey)
{
    Framework_SyncCustomInfoToServerRequestVO upload;
    upload.pinsCode = QStringLiteral("PC");
    upload.sessionID = QStringLiteral("9");
    upload.memberID = platformMarketID();
    upload.modelID = QString::fromLatin1(UserSettingKeys::kModelID);

    struct Case {
        const char* key;
        const char* value;   // null: the shell has none to send
        bool allowBlankLabel;
        const char* tail;
    } cases[] = {
        {UserSettingKeys::kStyle, "3", true, "<KEY>style</KEY><VALUE>3</VALUE>"},
        {UserSettingKeys::kRefreshTime, nullptr, true, "<KEY>refreshTime</KEY><VALUE></VALUE>"},
        {UserSettingKeys::kFocusMember, nullptr, false, "<KEY>focusMember</KEY>"},
        {UserSettingKeys::kSelectMarket, "[{\"tradeType\":\"1\",\"selectedMarketList\":[\"5001\"]}]", true,
         "<KEY>selectMarket</KEY><VALUE>[{\"tradeType\":\"1\",\"selectedMarketList\":[\"5001\"]}]</VALUE>"},
        {UserSettingKeys::kFocusMember, "12;34", true, "<KEY>focusMember</KEY><VALUE>12;34</VALUE>"},
    };
    for (const auto& c : cases) {
        upload.key = QString::fromLatin1(c.key);
        upload.value = c.value ? QString::fromUtf8(c.value) : QString();
        EXPECT_EQ(upload.getXmlString(c.allowBlankLabel),
                  requestDocument("scgxhxx", (QByteArray("<SFSBM>PC</SFSBM><SESSIONID>9</SESSIONID><HYBH>3086</HYBH><MKH>100</MKH>") +
                                                 c.tail)
                                                    .constData()))
            << c.key;
    }

    Framework_SyncCustomInfoFromServerRequestVO download;
    download.pinsCode = QStringLiteral("PC");
    download.sessionID = QStringLiteral("9");
    download.memberID = platformMarketID();
    download.modelID = QString::fromLatin1(UserSettingKeys::kModelID);
    download.key = QString::fromLatin1(UserSettingKeys::kMyCommodity);
    EXPECT_EQ(download.getXmlString(true),
              requestDocument("hqgxhxx", "<SFSBM>PC</SFSBM><SESSIONID>9</SESSIONID><HYBH>3086</HYBH><MKH>100</MKH><KEY>myCommodity</KEY>"));
}

TEST(UserSettingsRecordsReplies, StoredValueIsReadButNotPrinted)
{
    struct Case {
        const char* name;
        const char* result;
        const char* value;   // null: nil
        const char* description;
    } cases[] = {
        {"value stored", "<RETCODE>0</RETCODE><MESSAGE></MESSAGE><VALUE>[{\"tradeType\":\"3\",\"marketList\":[]}]</VALUE>",
         "[{\"tradeType\":\"3\",\"marketList\":[]}]", "<Framework_SyncCustomInfoFromServerResponseResultVO[retCode=0,retMessage=]>"},
        {"nothing stored", "<RETCODE>0</RETCODE><MESSAGE></MESSAGE>", nullptr,
         "<Framework_SyncCustomInfoFromServerResponseResultVO[retCode=0,retMessage=]>"},
        {"refused", "<RETCODE>-5</RETCODE><MESSAGE>会话失效</MESSAGE><VALUE></VALUE>", "",
         "<Framework_SyncCustomInfoFromServerResponseResultVO[retCode=-5,retMessage=会话失效]>"},
    };
    for (const auto& c : cases) {
        auto rep = parseReply<Framework_SyncCustomInfoFromServerRequestVO, Framework_SyncCustomInfoFromServerResponseVO>(
            replyDocument("hqgxhxx", (QByteArray("<RESULT>") + c.result + "</RESULT>").constData()));
        ASSERT_TRUE(rep) << c.name;
        ASSERT_TRUE(rep->result) << c.name;
        if (c.value) { EXPECT_EQ(rep->result->value, QString::fromUtf8(c.value)) << c.name; }
        else EXPECT_TRUE(rep->result->value.isNull()) << c.name;
        EXPECT_EQ(rep->result->description(), QString::fromUtf8(c.description)) << c.name;
    }

    Framework_SyncCustomInfoToServerRequestVO upload;
    Framework_SyncCustomInfoToServerResponseVO stored;
    stored.setValueFromXmlStr(replyDocument("scgxhxx", "<RESULT><RETCODE>-1</RETCODE><MESSAGE>未保存</MESSAGE></RESULT>"), &upload);
    EXPECT_EQ(stored.result->retCode(), -1);
    EXPECT_EQ(stored.result->description(), QStringLiteral("<Framework_SyncCustomInfoToServerResponseResultVO[retCode=-1,retMessage=未保存]>"));
}
