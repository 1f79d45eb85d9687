/*
 * Declares the request, reply, result and row types for each notice, news, advertisement and
 * about-us service. A request names its service and its reply type in QORV_QUERY; the reply points
 * to a result and, where rows are returned, to a holder with a QList of shared pointers. Most
 * families are independent, but two reuse another by inheritance: the second "marketgn" family and
 * the member advertisement result add no members and differ only in type. Values stay as text,
 * including counts and JSON, and are interpreted by the caller. Reply pointers start out null and
 * must be tested before use.
 */
#pragma once
// Notices, notice types, the markets that publish notices, news of a column and of a
// member, advertisements and the about-us information of the platform and of a member.
#include "PlatformRecords/AccountRecords.h"

namespace qorv {

// ---------------------------------------------------------------------------------------
// "marketgn": two record families carry it with the same elements.

class News_Notice_Notice : public Record {
    QORV_RECORD(News_Notice_Notice, Record)
    QORV_ROW_PLAIN_COPY_ARCHIVE(News_Notice_Notice)
public:
    // The value in noticetType is read from the element TYPE, as is noticeTypeID in
    // NoticeTypeInfo. All eight fields are texts, number included.
    QString noticeID, noticeTitle, createTime, detailURL, noticetType, marketID, marketName, number;
    QString description() const override;
};

class News_Notice_NoticeResponseResultList : public ListHolderVO {
    QORV_RECORD(News_Notice_NoticeResponseResultList, ListHolderVO)
public:
    QList<std::shared_ptr<News_Notice_Notice>> noticeArray;
};

class News_Notice_NoticeResponseResultVO : public ResponseResultVO {
    QORV_RECORD(News_Notice_NoticeResponseResultVO, ResponseResultVO)
public:
};

class News_Notice_NoticeResponseVO : public ResponseVO {
    QORV_RECORD(News_Notice_NoticeResponseVO, ResponseVO)
public:
    std::shared_ptr<News_Notice_NoticeResponseResultVO> result;
    std::shared_ptr<News_Notice_NoticeResponseResultList> resultList;
};

class News_Notice_NoticeRequestVO : public RequestVO {
    QORV_RECORD(News_Notice_NoticeRequestVO, RequestVO)
    QORV_QUERY("marketgn", News_Notice_NoticeResponseVO)
public:
    // On the wire noticeID is called ID, the same name as in the rows, while marketID is MARKETID
    // here and MTID in a row.
    QString pinsCode, sessionID, noticeID, marketID, count;
};

class News_Single_Marketgn_Notice : public News_Notice_Notice {
    // Adds no members; it exists so that the second family has a row type of its own. The copy and
    // archive macro is repeated with this class's name, since the one in the base names
    // News_Notice_Notice.
    QORV_RECORD(News_Single_Marketgn_Notice, News_Notice_Notice)
    QORV_ROW_PLAIN_COPY_ARCHIVE(News_Single_Marketgn_Notice)
};

class News_Single_MarketgnResponseResultList : public ListHolderVO {
    QORV_RECORD(News_Single_MarketgnResponseResultList, ListHolderVO)
public:
    // A QList of pointers to this subclass does not convert to a QList of pointers to
    // News_Notice_Notice. Code that handles both families has to take single rows, whose pointers
    // do convert to the base type.
    QList<std::shared_ptr<News_Single_Marketgn_Notice>> noticeArray;
};

class News_Single_MarketgnResponseResult : public ResponseResultVO {
    QORV_RECORD(News_Single_MarketgnResponseResult, ResponseResultVO)
public:
};

class News_Single_MarketgnResponseVO : public ResponseVO {
    QORV_RECORD(News_Single_MarketgnResponseVO, ResponseVO)
public:
    std::shared_ptr<News_Single_MarketgnResponseResult> result;
    std::shared_ptr<News_Single_MarketgnResponseResultList> resultList;
};

class News_Single_MarketgnRequestVO : public News_Notice_NoticeRequestVO {
    // Inherits the five parameters and repeats QORV_QUERY with the same service name to name
    // another reply type. The request class chosen by the caller therefore decides which family
    // the reply belongs to.
    QORV_RECORD(News_Single_MarketgnRequestVO, News_Notice_NoticeRequestVO)
    QORV_QUERY("marketgn", News_Single_MarketgnResponseVO)
};

// ---------------------------------------------------------------------------------------
// "gettype"

class NoticeTypeInfo : public Record {
    // Declares neither a copy and archive macro nor an equality, unlike the notice rows, so code
    // that needs to match types compares noticeTypeID.
    QORV_RECORD(NoticeTypeInfo, Record)
public:
    QString noticetTypeName, noticeTypeID;
};

// The notice-type ID that stands for every type.
inline constexpr const char* kAllNoticeTypesID = "-2";

class Notice_GetNoticeTypeResponseResultList : public ListHolderVO {
    QORV_RECORD(Notice_GetNoticeTypeResponseResultList, ListHolderVO)
public:
    // The holder adds no entry for kAllNoticeTypesID, so a caller that wants a choice for every
    // type has to supply it.
    QList<std::shared_ptr<NoticeTypeInfo>> noticeTypeArray;
};

class Notice_GetNoticeTypeResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Notice_GetNoticeTypeResponseResultVO, ResponseResultVO)
public:
    // Bound to UPTIME, the same name the request uses for its own updateTime.
    QString updateTime;
};

class Notice_GetNoticeTypeResponseVO : public ResponseVO {
    QORV_RECORD(Notice_GetNoticeTypeResponseVO, ResponseVO)
public:
    std::shared_ptr<Notice_GetNoticeTypeResponseResultVO> result;
    std::shared_ptr<Notice_GetNoticeTypeResponseResultList> resultList;
};

class Notice_GetNoticeTypeRequestVO : public RequestVO {
    QORV_RECORD(Notice_GetNoticeTypeRequestVO, RequestVO)
    QORV_QUERY("gettype", Notice_GetNoticeTypeResponseVO)
public:
    // Spelled pinscode here and in the "getnews" request, but pinsCode in the others. The wire
    // name is PINSCODE for both spellings in the notice and news requests.
    QString pinscode, sessionID, updateTime;
};

// ---------------------------------------------------------------------------------------
// "supportnoticemarket"

class Notice_AvailableMarketResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Notice_AvailableMarketResponseResultVO, ResponseResultVO)
public:
    // Split the text and compare whole parts: a search for "1" inside "2,15" would find a market
    // that is not listed. Splitting an empty text with QString::split gives one empty part by
    // default, not an empty list.
    QString marketList;   // market IDs separated by ","
};

class Notice_AvailableMarketResponseVO : public ResponseVO {
    QORV_RECORD(Notice_AvailableMarketResponseVO, ResponseVO)
public:
    std::shared_ptr<Notice_AvailableMarketResponseResultVO> result;
};

class Notice_AvailableMarketRequestVO : public RequestVO {
    QORV_RECORD(Notice_AvailableMarketRequestVO, RequestVO)
    QORV_QUERY("supportnoticemarket", Notice_AvailableMarketResponseVO)
public:
    QString pinsCode, sessionID;
};

// ---------------------------------------------------------------------------------------
// "getnews"

class News_Notice_News : public Record {
    QORV_RECORD(News_Notice_News, Record)
public:
    // The row does not say which column it belongs to; that ID is in the result. The number is
    // read from NEWSID, although the request sends its newsID as ID.
    QString newsID, newsTitle, newsBrief, imageURL, createTime, newsDetailURL;
    QString description() const override;
};

class News_Notice_NewsResponseResultList : public ListHolderVO {
    QORV_RECORD(News_Notice_NewsResponseResultList, ListHolderVO)
public:
    QList<std::shared_ptr<News_Notice_News>> newsToModelArray;
};

class News_Notice_NewsResponseResultVO : public ResponseResultVO {
    QORV_RECORD(News_Notice_NewsResponseResultVO, ResponseResultVO)
public:
    // Holds for all rows of the reply, so keep it with the rows if they are stored apart from the
    // reply.
    QString modelID;
};

class News_Notice_NewsResponseVO : public ResponseVO {
    QORV_RECORD(News_Notice_NewsResponseVO, ResponseVO)
public:
    std::shared_ptr<News_Notice_NewsResponseResultVO> result;
    std::shared_ptr<News_Notice_NewsResponseResultList> resultList;
};

class News_Notice_NewsRequestVO : public RequestVO {
    QORV_RECORD(News_Notice_NewsRequestVO, RequestVO)
    QORV_QUERY("getnews", News_Notice_NewsResponseVO)
public:
    QString pinscode, sessionID, modelID, newsID, count;
};

// ---------------------------------------------------------------------------------------
// "hyyw"

class Framework_MemberImportNewsResponseRecVO : public Record {
    QORV_RECORD(Framework_MemberImportNewsResponseRecVO, Record)
    QORV_ROW_COPY_ARCHIVE(Framework_MemberImportNewsResponseRecVO)
public:
    QString newsID, title, introduce, createTime, detailAddress, imageAddress;
    QString description() const override;
    // The same news item: a row of this class or a subclass with the same news number.
    bool isEqual(const Record* other) const;
    // Equality rests on newsID alone, so it can find duplicates but not an item whose text has
    // changed. The list in a reply holds shared pointers, which compare by address unless the rows
    // themselves are compared.
    bool operator==(const Framework_MemberImportNewsResponseRecVO& other) const { return isEqual(&other); }
};

class Framework_MemberImportNewsResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_MemberImportNewsResponseResultVO, ResponseResultVO)
public:
};

// The macro makes the reply type from the result and row types above, and the request below needs
// that name, so the order of the three has to stay.
QORV_LIST_REPLY(Framework_MemberImportNewsResponseVO, Framework_MemberImportNewsResponseResultVO, Framework_MemberImportNewsResponseRecVO);

class Framework_MemberImportNewsRequestVO : public RequestVO {
    QORV_RECORD(Framework_MemberImportNewsRequestVO, RequestVO)
    QORV_QUERY("hyyw", Framework_MemberImportNewsResponseVO)
public:
    // The start ID goes out as ID and count as SL; both are texts, so numbers are formatted by the
    // caller.
    QString memberID, startID, count;
};

// ---------------------------------------------------------------------------------------
// "getad"

class Rurariv_GetAdvertisementResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_GetAdvertisementResponseResultVO, ResponseResultVO)
public:
    // Holds the JSON undecoded. The caller parses it and has to deal with empty or malformed text.
    QString json;
};

class Rurariv_GetAdvertisementResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_GetAdvertisementResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_GetAdvertisementResponseResultVO> result;
};

class Rurariv_GetAdvertisementRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_GetAdvertisementRequestVO, RequestVO)
    QORV_QUERY("getad", Rurariv_GetAdvertisementResponseVO)
public:
    QString marketID, type;
};

// ---------------------------------------------------------------------------------------
// "cxgg" and "cxhygg": the same result shape.

class Framework_QueryAdvertisementResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_QueryAdvertisementResponseResultVO, ResponseResultVO)
public:
    // Read from the element JSON, like json in the "getad" result, but the two results share no
    // base below ResponseResultVO, so code for one does not fit the other.
    QString jsonStr;
};

class Framework_QueryAdvertisementResponseVO : public ResponseVO {
    QORV_RECORD(Framework_QueryAdvertisementResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_QueryAdvertisementResponseResultVO> result;
};

class Framework_QueryAdvertisementRequestVO : public RequestVO {
    QORV_RECORD(Framework_QueryAdvertisementRequestVO, RequestVO)
    QORV_QUERY("cxgg", Framework_QueryAdvertisementResponseVO)
public:
    QString pinsCode, sessionID, adType;
};

class Framework_MemberAdResponseResultVO : public Framework_QueryAdvertisementResponseResultVO {
    // Inherits jsonStr and adds nothing, so a function that takes the base result by reference can
    // process the advertisements of both services.
    QORV_RECORD(Framework_MemberAdResponseResultVO, Framework_QueryAdvertisementResponseResultVO)
};

class Framework_MemberAdResponseVO : public ResponseVO {
    QORV_RECORD(Framework_MemberAdResponseVO, ResponseVO)
public:
    // Points to the member subclass, while the reply itself does not derive from
    // Framework_QueryAdvertisementResponseVO. Sharing between the two services is possible at the
    // result and not at the reply.
    std::shared_ptr<Framework_MemberAdResponseResultVO> result;
};

class Framework_MemberAdRequestVO : public RequestVO {
    QORV_RECORD(Framework_MemberAdRequestVO, RequestVO)
    QORV_QUERY("cxhygg", Framework_MemberAdResponseVO)
public:
    QString memberID;
};

// ---------------------------------------------------------------------------------------
// "getaboutusinfo"

class Rurariv_GetAboutUsInfoResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_GetAboutUsInfoResponseResultVO, ResponseResultVO)
public:
    // One reply describes one set of contact details, with no rows. The service takes a market ID
    // beside the session pair, unlike the member version below.
    QString website, copyright, custPhone, mail, publishDate, adPhone;
};

class Rurariv_GetAboutUsInfoResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_GetAboutUsInfoResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_GetAboutUsInfoResponseResultVO> result;
};

class Rurariv_GetAboutUsInfoRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_GetAboutUsInfoRequestVO, RequestVO)
    QORV_QUERY("getaboutusinfo", Rurariv_GetAboutUsInfoResponseVO)
public:
    QString marketID, pinsCode, sessionID;
};

// ---------------------------------------------------------------------------------------
// "hygywm"

class Framework_MemberAboutUsInfoResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_MemberAboutUsInfoResponseResultVO, ResponseResultVO)
public:
    // Only website and the role of a contact page are shared with the platform's result; there is
    // no common base that holds them. The field moeny is filled from ZCZJ and has to be used under
    // this spelling.
    QString website, phoneNumber, contactName, moeny, companyAddress, introduce;
};

class Framework_MemberAboutUsInfoResponseVO : public ResponseVO {
    QORV_RECORD(Framework_MemberAboutUsInfoResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_MemberAboutUsInfoResponseResultVO> result;
};

class Framework_MemberAboutUsInfoRequestVO : public RequestVO {
    QORV_RECORD(Framework_MemberAboutUsInfoRequestVO, RequestVO)
    QORV_QUERY("hygywm", Framework_MemberAboutUsInfoResponseVO)
public:
    // The only parameter: this request has no identity code or session to fill.
    QString memberID;
};

} // namespace qorv
