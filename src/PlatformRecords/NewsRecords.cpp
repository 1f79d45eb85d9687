#include "PlatformRecords/NewsRecords.h"

#include "platform/Format.h"

namespace qorv {

// ---------------------------------------------------------------------------------------
// "marketgn"

#define QORV_NOTICE_REQUEST_FIELDS                                                                                     \
    QORV_S("PINSCODE", pinsCode), QORV_S("SESSIONID", sessionID), QORV_S("ID", noticeID), QORV_S("MARKETID", marketID), \
        QORV_S("COUNT", count)
#define QORV_NOTICE_ROW_FIELDS                                                                                         \
    QORV_S("ID", noticeID), QORV_S("TITLE", noticeTitle), QORV_S("TIME", createTime), QORV_S("URL", detailURL),        \
        QORV_S("TYPE", noticetType), QORV_S("MTID", marketID), QORV_S("MTN", marketName), QORV_S("NUMBER", number)

QORV_FIELDS(News_Notice_NoticeRequestVO, QORV_NOTICE_REQUEST_FIELDS)
QORV_FIELDS(News_Notice_NoticeResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(News_Notice_NoticeResponseResultVO, QORV_RESULT_HEAD)
QORV_FIELDS(News_Notice_NoticeResponseResultList, QORV_L("REC", noticeArray))
QORV_FIELDS(News_Notice_Notice, QORV_NOTICE_ROW_FIELDS)

QORV_FIELDS(News_Single_MarketgnRequestVO, QORV_NOTICE_REQUEST_FIELDS)
QORV_FIELDS(News_Single_MarketgnResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(News_Single_MarketgnResponseResult, QORV_RESULT_HEAD)
QORV_FIELDS(News_Single_MarketgnResponseResultList, QORV_L("REC", noticeArray))
QORV_FIELDS(News_Single_Marketgn_Notice, QORV_NOTICE_ROW_FIELDS)

QString News_Notice_Notice::description() const
{
    return format(QStringLiteral("News_Notice_NoticeVO:[noticeID=%@,noticeTitle=%@,detailURL=%@,createTime=%@, noticetType=%@ ,"
                                 "marketID=%@,marketName=%@,number=%@]"),
                  noticeID, noticeTitle, detailURL, createTime, noticetType, marketID, marketName, number);
}

// ---------------------------------------------------------------------------------------
// "gettype"

QORV_FIELDS(Notice_GetNoticeTypeRequestVO, QORV_S("PINSCODE", pinscode), QORV_S("SESSIONID", sessionID),
            QORV_S("UPTIME", updateTime))
QORV_FIELDS(Notice_GetNoticeTypeResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(Notice_GetNoticeTypeResponseResultVO, QORV_RESULT_HEAD, QORV_S("UPTIME", updateTime))
QORV_FIELDS(Notice_GetNoticeTypeResponseResultList, QORV_L("REC", noticeTypeArray))
QORV_FIELDS(NoticeTypeInfo, QORV_S("NAME", noticetTypeName), QORV_S("TYPE", noticeTypeID))

// ---------------------------------------------------------------------------------------
// "supportnoticemarket"

QORV_FIELDS(Notice_AvailableMarketRequestVO, QORV_S("PINSCODE", pinsCode), QORV_S("SESSIONID", sessionID))
QORV_FIELDS(Notice_AvailableMarketResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Notice_AvailableMarketResponseResultVO, QORV_RESULT_HEAD, QORV_S("MLIST", marketList))

// ---------------------------------------------------------------------------------------
// "getnews"

QORV_FIELDS(News_Notice_NewsRequestVO, QORV_S("PINSCODE", pinscode), QORV_S("SESSIONID", sessionID), QORV_S("MID", modelID),
            QORV_S("ID", newsID), QORV_S("COUNT", count))
QORV_FIELDS(News_Notice_NewsResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(News_Notice_NewsResponseResultVO, QORV_RESULT_HEAD, QORV_S("MID", modelID))
QORV_FIELDS(News_Notice_NewsResponseResultList, QORV_L("REC", newsToModelArray))
QORV_FIELDS(News_Notice_News, QORV_S("NEWSID", newsID), QORV_S("TITLE", newsTitle), QORV_S("JJ", newsBrief),
            QORV_S("IURL", imageURL), QORV_S("CT", createTime), QORV_S("DURL", newsDetailURL))

QString News_Notice_News::description() const
{
    return format(QStringLiteral("News_Notice_News:[newsID=%@,newsTitle=%@,newsBrief=%@,imageURL=%@,createTime=%@,newsDetailURL=%@]"),
                  newsID, newsTitle, newsBrief, imageURL, createTime, newsDetailURL);
}

// ---------------------------------------------------------------------------------------
// "hyyw"

QORV_FIELDS(Framework_MemberImportNewsRequestVO, QORV_S("HYBH", memberID), QORV_S("ID", startID), QORV_S("SL", count))
QORV_FIELDS(Framework_MemberImportNewsResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(Framework_MemberImportNewsResponseResultVO, QORV_RESULT_HEAD)
QORV_FIELDS(Framework_MemberImportNewsResponseResultListVO, QORV_L("REC", recs))
QORV_FIELDS(Framework_MemberImportNewsResponseRecVO, QORV_S("BH", newsID), QORV_S("BT", title), QORV_S("JJ", introduce),
            QORV_S("CJSJ", createTime), QORV_S("XQDZ", detailAddress), QORV_S("TPDZ", imageAddress))

QString Framework_MemberImportNewsResponseRecVO::description() const
{
    return format(QStringLiteral("<%@[bh = %@,bt = %@,jj = %@],cjsj = %@,xqdz= %@,imageAddress= %@>"), className(), newsID, title,
                  introduce, createTime, detailAddress, imageAddress);
}

bool Framework_MemberImportNewsResponseRecVO::isEqual(const Record* other) const
{
    return rowEquals(*this, other, true, &Framework_MemberImportNewsResponseRecVO::newsID);
}

// ---------------------------------------------------------------------------------------
// "getad"

QORV_FIELDS(Rurariv_GetAdvertisementRequestVO, QORV_S("SCBH", marketID), QORV_S("TYPE", type))
QORV_FIELDS(Rurariv_GetAdvertisementResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Rurariv_GetAdvertisementResponseResultVO, QORV_RESULT_HEAD, QORV_S("JSON", json))

QString Rurariv_GetAdvertisementResponseResultVO::description() const
{
    return format(QStringLiteral("<%@[retCode=%lld,retMessage=%@]>"), className(), retCode(), retMessage);
}

// ---------------------------------------------------------------------------------------
// "cxgg", "cxhygg"

QORV_FIELDS(Framework_QueryAdvertisementRequestVO, QORV_S("SFSBM", pinsCode), QORV_S("SESSIONID", sessionID),
            QORV_S("LX", adType))
QORV_FIELDS(Framework_QueryAdvertisementResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Framework_QueryAdvertisementResponseResultVO, QORV_RESULT_HEAD, QORV_S("JSON", jsonStr))

QString Framework_QueryAdvertisementResponseResultVO::description() const
{
    return format(QStringLiteral("<%@[retCode=%lld,retMessage=%@,json=%@]>"), className(), retCode(), retMessage, jsonStr);
}

QORV_FIELDS(Framework_MemberAdRequestVO, QORV_S("HYBH", memberID))
QORV_FIELDS(Framework_MemberAdResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Framework_MemberAdResponseResultVO, QORV_RESULT_HEAD, QORV_S("JSON", jsonStr))

// ---------------------------------------------------------------------------------------
// "getaboutusinfo"

QORV_FIELDS(Rurariv_GetAboutUsInfoRequestVO, QORV_S("MARKETID", marketID), QORV_S("PINSCODE", pinsCode),
            QORV_S("SESSIONID", sessionID))
QORV_FIELDS(Rurariv_GetAboutUsInfoResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Rurariv_GetAboutUsInfoResponseResultVO, QORV_RESULT_HEAD, QORV_S("WEBSITE", website),
            QORV_S("COPYRIGHT", copyright), QORV_S("CUSTPHONE", custPhone), QORV_S("MAIL", mail),
            QORV_S("PUBLISHDATE", publishDate), QORV_S("ADPHONE", adPhone))

QString Rurariv_GetAboutUsInfoResponseResultVO::description() const
{
    return format(QStringLiteral("<%@[retCode=%lld,retMessage=%@,website=%@,copyright=%@,custPhone=%@,mail=%@,publishDate=%@,"
                                 "adphone=%@]>"),
                  className(), retCode(), retMessage, website, copyright, custPhone, mail, publishDate, adPhone);
}

// ---------------------------------------------------------------------------------------
// "hygywm"

QORV_FIELDS(Framework_MemberAboutUsInfoRequestVO, QORV_S("HYBH", memberID))
QORV_FIELDS(Framework_MemberAboutUsInfoResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Framework_MemberAboutUsInfoResponseResultVO, QORV_RESULT_HEAD, QORV_S("GFWZ", website),
            QORV_S("KHRX", phoneNumber), QORV_S("LXR", contactName), QORV_S("ZCZJ", moeny), QORV_S("GSDZ", companyAddress),
            QORV_S("JJ", introduce))

QString Framework_MemberAboutUsInfoResponseResultVO::description() const
{
    return format(QStringLiteral("<%@[retCode=%lld,retMessage=%@,website=%@,phoneNumber=%@,contactName=%@,moeny=%@,"
                                 "companyAddress=%@,introduce=%@]>"),
                  className(), retCode(), retMessage, website, phoneNumber, contactName, moeny, companyAddress, introduce);
}

} // namespace qorv
