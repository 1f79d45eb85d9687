/*
 * Binds the wire names of the notice, news, advertisement and about-us messages to the C++ members
 * that hold them, and gives three row types their printed form and one its equality. In the field
 * tables QORV_S ties a name to a text, QORV_R to a nested record and QORV_L to a list of rows, so
 * a list reply leads from RESULTLIST through REC to the rows. Names differ between services and
 * cannot be merged: a market ID is MARKETID, MTID or SCBH, and the identity code is PINSCODE or,
 * for "cxgg", SFSBM. A table with no entries belongs to a subclass that adds no members.
 */
#include "PlatformRecords/NewsRecords.h"
#include "HttpTrade/Record.h"

#include "platform/Format.h"

namespace qorv {

// ---------------------------------------------------------------------------------------
// "marketgn"

QORV_FIELDS(News_Notice_NoticeRequestVO, QORV_S("PINSCODE", pinsCode), QORV_S("SESSIONID", sessionID), QORV_S("ID", noticeID),
            QORV_S("MARKETID", marketID), QORV_S("COUNT", count))
QORV_FIELDS(News_Notice_NoticeResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(News_Notice_NoticeResponseResultVO, QORV_OBJECT_FORM)
QORV_FIELDS(News_Notice_NoticeResponseResultList, QORV_L("REC", noticeArray))
QORV_FIELDS(News_Notice_Notice, QORV_S("ID", noticeID), QORV_S("TITLE", noticeTitle), QORV_S("TIME", createTime),
            QORV_S("URL", detailURL), QORV_S("TYPE", noticetType), QORV_S("MTID", marketID), QORV_S("MTN", marketName),
            QORV_S("NUMBER", number))

QORV_FIELDS(News_Single_MarketgnRequestVO)
QORV_FIELDS(News_Single_MarketgnResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(News_Single_MarketgnResponseResult, QORV_OBJECT_FORM)
QORV_FIELDS(News_Single_MarketgnResponseResultList, QORV_L("REC", noticeArray))
QORV_FIELDS(News_Single_Marketgn_Notice)

QString News_Notice_Notice::description() const
{
    // The eight placeholders are filled from left to right, so a new field needs its placeholder
    // and its argument at the same position in both lists. The address is printed before the
    // creation time, although the field table has them the other way round. The label at the front
    // is fixed text, not taken from className(). A row with ID 12 and title A begins
    // "News_Notice_NoticeVO:[noticeID=12,noticeTitle=A,".
    return format(QStringLiteral("News_Notice_NoticeVO:[noticeID=%@,noticeTitle=%@,detailURL=%@,createTime=%@, noticetType=%@ ,"
                                 "marketID=%@,marketName=%@,number=%@]"),
                  noticeID, noticeTitle, detailURL, createTime, noticetType, marketID, marketName, number);
}

// ---------------------------------------------------------------------------------------
// "gettype"

QORV_FIELDS(Notice_GetNoticeTypeRequestVO, QORV_S("PINSCODE", pinscode), QORV_S("SESSIONID", sessionID),
            QORV_S("UPTIME", updateTime))
QORV_FIELDS(Notice_GetNoticeTypeResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(Notice_GetNoticeTypeResponseResultVO, QORV_S("UPTIME", updateTime), QORV_OBJECT_FORM)
QORV_FIELDS(Notice_GetNoticeTypeResponseResultList, QORV_L("REC", noticeTypeArray))
QORV_FIELDS(NoticeTypeInfo, QORV_S("NAME", noticetTypeName), QORV_S("TYPE", noticeTypeID), QORV_OBJECT_FORM)

// ---------------------------------------------------------------------------------------
// "supportnoticemarket"

QORV_FIELDS(Notice_AvailableMarketRequestVO, QORV_S("PINSCODE", pinsCode), QORV_S("SESSIONID", sessionID))
QORV_FIELDS(Notice_AvailableMarketResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Notice_AvailableMarketResponseResultVO, QORV_S("MLIST", marketList), QORV_OBJECT_FORM)

// ---------------------------------------------------------------------------------------
// "getnews"

QORV_FIELDS(News_Notice_NewsRequestVO, QORV_S("PINSCODE", pinscode), QORV_S("SESSIONID", sessionID), QORV_S("MID", modelID),
            QORV_S("ID", newsID), QORV_S("COUNT", count))
QORV_FIELDS(News_Notice_NewsResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(News_Notice_NewsResponseResultVO, QORV_S("MID", modelID), QORV_OBJECT_FORM)
QORV_FIELDS(News_Notice_NewsResponseResultList, QORV_L("REC", newsToModelArray))
QORV_FIELDS(News_Notice_News, QORV_S("NEWSID", newsID), QORV_S("TITLE", newsTitle), QORV_S("JJ", newsBrief),
            QORV_S("IURL", imageURL), QORV_S("CT", createTime), QORV_S("DURL", newsDetailURL))

QString News_Notice_News::description() const
{
    // Six placeholders take six arguments in the order of the row's field table. The labels are
    // the C++ member names and not the wire names, so the brief received as JJ is printed as
    // newsBrief and the address received as DURL as newsDetailURL.
    return format(QStringLiteral("News_Notice_News:[newsID=%@,newsTitle=%@,newsBrief=%@,imageURL=%@,createTime=%@,newsDetailURL=%@]"),
                  newsID, newsTitle, newsBrief, imageURL, createTime, newsDetailURL);
}

// ---------------------------------------------------------------------------------------
// "hyyw"

QORV_FIELDS(Framework_MemberImportNewsRequestVO, QORV_S("HYBH", memberID), QORV_S("ID", startID), QORV_S("SL", count))
QORV_LIST_REPLY_FIELDS(Framework_MemberImportNewsResponseVO)
QORV_FIELDS(Framework_MemberImportNewsResponseResultVO, QORV_OBJECT_FORM)
QORV_FIELDS(Framework_MemberImportNewsResponseRecVO, QORV_S("BH", newsID), QORV_S("BT", title), QORV_S("JJ", introduce),
            QORV_S("CJSJ", createTime), QORV_S("XQDZ", detailAddress), QORV_S("TPDZ", imageAddress))

QString Framework_MemberImportNewsResponseRecVO::description() const
{
    // The first placeholder takes className(), and the other six take the fields. Most labels here
    // are the wire names in small letters, such as bh for BH, but the picture address is labelled
    // imageAddress. The square bracket closes after jj, so the last three values stand outside it:
    // "[bh = 7,bt = A,jj = B],cjsj = " and so on. Keep that in mind when searching logs for this
    // text.
    return format(QStringLiteral("<%@[bh = %@,bt = %@,jj = %@],cjsj = %@,xqdz= %@,imageAddress= %@>"), className(), newsID, title,
                  introduce, createTime, detailAddress, imageAddress);
}

// Serves operator== in the header as well, so a change to the key here changes both ways of
// comparing.
bool Framework_MemberImportNewsResponseRecVO::isEqual(const Record* other) const
{
    // The pointer to newsID names the only field that decides equality. Two rows with number 7 are
    // the same item even if their titles or picture addresses differ, and rows with equal titles
    // but numbers 7 and 8 are not. A second key field would have to be added in this call.
    return rowEquals(*this, other, true, &Framework_MemberImportNewsResponseRecVO::newsID);
}

// ---------------------------------------------------------------------------------------
// "getad"

QORV_FIELDS(Rurariv_GetAdvertisementRequestVO, QORV_S("SCBH", marketID), QORV_S("TYPE", type))
QORV_FIELDS(Rurariv_GetAdvertisementResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Rurariv_GetAdvertisementResponseResultVO, QORV_S("JSON", json), QORV_LABELLED("retCode", "retMessage"))

// ---------------------------------------------------------------------------------------
// "cxgg", "cxhygg"

QORV_FIELDS(Framework_QueryAdvertisementRequestVO, QORV_S("SFSBM", pinsCode), QORV_S("SESSIONID", sessionID),
            QORV_S("LX", adType))
QORV_FIELDS(Framework_QueryAdvertisementResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Framework_QueryAdvertisementResponseResultVO, QORV_S("JSON", jsonStr), QORV_LABELLED("retCode", "retMessage", "json"))

QORV_FIELDS(Framework_MemberAdRequestVO, QORV_S("HYBH", memberID))
QORV_FIELDS(Framework_MemberAdResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Framework_MemberAdResponseResultVO)

// ---------------------------------------------------------------------------------------
// "getaboutusinfo"

QORV_FIELDS(Rurariv_GetAboutUsInfoRequestVO, QORV_S("MARKETID", marketID), QORV_S("PINSCODE", pinsCode),
            QORV_S("SESSIONID", sessionID))
QORV_FIELDS(Rurariv_GetAboutUsInfoResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Rurariv_GetAboutUsInfoResponseResultVO, QORV_S("WEBSITE", website),
            QORV_S("COPYRIGHT", copyright), QORV_S("CUSTPHONE", custPhone), QORV_S("MAIL", mail),
            QORV_S("PUBLISHDATE", publishDate), QORV_S("ADPHONE", adPhone), QORV_LABELLED("retCode", "retMessage", "website", "copyright", "custPhone", "mail", "publishDate", "adphone"))

// ---------------------------------------------------------------------------------------
// "hygywm"

QORV_FIELDS(Framework_MemberAboutUsInfoRequestVO, QORV_S("HYBH", memberID))
QORV_FIELDS(Framework_MemberAboutUsInfoResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Framework_MemberAboutUsInfoResponseResultVO, QORV_S("GFWZ", website),
            QORV_S("KHRX", phoneNumber), QORV_S("LXR", contactName), QORV_S("ZCZJ", moeny), QORV_S("GSDZ", companyAddress),
            QORV_S("JJ", introduce))

} // namespace qorv
