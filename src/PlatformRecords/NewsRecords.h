#pragma once
// Notices, notice types, the markets that publish notices, news of a column and of a
// member, advertisements and the about-us information of the platform and of a member.
#include "PlatformRecords/AccountRecords.h"

namespace qorv {

// ---------------------------------------------------------------------------------------
// "marketgn": two record families carry it with the same elements.

class News_Notice_Notice : public Record {
    QORV_RECORD(News_Notice_Notice)
    QORV_ROW_PLAIN_COPY_ARCHIVE(News_Notice_Notice)
public:
    QString noticeID, noticeTitle, createTime, detailURL, noticetType, marketID, marketName, number;
    QString description() const override;
};

class News_Notice_NoticeResponseResultList : public ListHolderVO {
    QORV_RECORD(News_Notice_NoticeResponseResultList)
public:
    QList<std::shared_ptr<News_Notice_Notice>> noticeArray;
};

class News_Notice_NoticeResponseResultVO : public ResponseResultVO {
    QORV_RECORD(News_Notice_NoticeResponseResultVO)
public:
    QString description() const override { return objectDescription(*this); }
};

class News_Notice_NoticeResponseVO : public ResponseVO {
    QORV_RECORD(News_Notice_NoticeResponseVO)
public:
    std::shared_ptr<News_Notice_NoticeResponseResultVO> result;
    std::shared_ptr<News_Notice_NoticeResponseResultList> resultList;
};

class News_Notice_NoticeRequestVO : public RequestVO {
    QORV_RECORD(News_Notice_NoticeRequestVO)
    QORV_REQUEST("marketgn", News_Notice_NoticeResponseVO)
public:
    QString pinsCode, sessionID, noticeID, marketID, count;
};

class News_Single_Marketgn_Notice : public News_Notice_Notice {
    QORV_RECORD(News_Single_Marketgn_Notice)
    QORV_ROW_PLAIN_COPY_ARCHIVE(News_Single_Marketgn_Notice)
};

class News_Single_MarketgnResponseResultList : public ListHolderVO {
    QORV_RECORD(News_Single_MarketgnResponseResultList)
public:
    QList<std::shared_ptr<News_Single_Marketgn_Notice>> noticeArray;
};

class News_Single_MarketgnResponseResult : public ResponseResultVO {
    QORV_RECORD(News_Single_MarketgnResponseResult)
public:
    QString description() const override { return objectDescription(*this); }
};

class News_Single_MarketgnResponseVO : public ResponseVO {
    QORV_RECORD(News_Single_MarketgnResponseVO)
public:
    std::shared_ptr<News_Single_MarketgnResponseResult> result;
    std::shared_ptr<News_Single_MarketgnResponseResultList> resultList;
};

class News_Single_MarketgnRequestVO : public News_Notice_NoticeRequestVO {
    QORV_RECORD(News_Single_MarketgnRequestVO)
    QORV_REQUEST("marketgn", News_Single_MarketgnResponseVO)
};

// ---------------------------------------------------------------------------------------
// "gettype"

class NoticeTypeInfo : public Record {
    QORV_RECORD(NoticeTypeInfo)
public:
    QString noticetTypeName, noticeTypeID;
    QString description() const override { return objectDescription(*this); }
};

// The notice-type ID that stands for every type.
inline constexpr const char* kAllNoticeTypesID = "-2";

class Notice_GetNoticeTypeResponseResultList : public ListHolderVO {
    QORV_RECORD(Notice_GetNoticeTypeResponseResultList)
public:
    QList<std::shared_ptr<NoticeTypeInfo>> noticeTypeArray;
};

class Notice_GetNoticeTypeResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Notice_GetNoticeTypeResponseResultVO)
public:
    QString updateTime;
    QString description() const override { return objectDescription(*this); }
};

class Notice_GetNoticeTypeResponseVO : public ResponseVO {
    QORV_RECORD(Notice_GetNoticeTypeResponseVO)
public:
    std::shared_ptr<Notice_GetNoticeTypeResponseResultVO> result;
    std::shared_ptr<Notice_GetNoticeTypeResponseResultList> resultList;
};

class Notice_GetNoticeTypeRequestVO : public RequestVO {
    QORV_RECORD(Notice_GetNoticeTypeRequestVO)
    QORV_REQUEST("gettype", Notice_GetNoticeTypeResponseVO)
public:
    QString pinscode, sessionID, updateTime;
};

// ---------------------------------------------------------------------------------------
// "supportnoticemarket"

class Notice_AvailableMarketResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Notice_AvailableMarketResponseResultVO)
public:
    QString marketList;   // market IDs separated by ","
    QString description() const override { return objectDescription(*this); }
};

class Notice_AvailableMarketResponseVO : public ResponseVO {
    QORV_RECORD(Notice_AvailableMarketResponseVO)
public:
    std::shared_ptr<Notice_AvailableMarketResponseResultVO> result;
};

class Notice_AvailableMarketRequestVO : public RequestVO {
    QORV_RECORD(Notice_AvailableMarketRequestVO)
    QORV_REQUEST("supportnoticemarket", Notice_AvailableMarketResponseVO)
public:
    QString pinsCode, sessionID;
};

// ---------------------------------------------------------------------------------------
// "getnews"

class News_Notice_News : public Record {
    QORV_RECORD(News_Notice_News)
public:
    QString newsID, newsTitle, newsBrief, imageURL, createTime, newsDetailURL;
    QString description() const override;
};

class News_Notice_NewsResponseResultList : public ListHolderVO {
    QORV_RECORD(News_Notice_NewsResponseResultList)
public:
    QList<std::shared_ptr<News_Notice_News>> newsToModelArray;
};

class News_Notice_NewsResponseResultVO : public ResponseResultVO {
    QORV_RECORD(News_Notice_NewsResponseResultVO)
public:
    QString modelID;
    QString description() const override { return objectDescription(*this); }
};

class News_Notice_NewsResponseVO : public ResponseVO {
    QORV_RECORD(News_Notice_NewsResponseVO)
public:
    std::shared_ptr<News_Notice_NewsResponseResultVO> result;
    std::shared_ptr<News_Notice_NewsResponseResultList> resultList;
};

class News_Notice_NewsRequestVO : public RequestVO {
    QORV_RECORD(News_Notice_NewsRequestVO)
    QORV_REQUEST("getnews", News_Notice_NewsResponseVO)
public:
    QString pinscode, sessionID, modelID, newsID, count;
};

// ---------------------------------------------------------------------------------------
// "hyyw"

class Framework_MemberImportNewsResponseRecVO : public Record {
    QORV_RECORD(Framework_MemberImportNewsResponseRecVO)
    QORV_ROW_COPY_ARCHIVE(Framework_MemberImportNewsResponseRecVO)
public:
    QString newsID, title, introduce, createTime, detailAddress, imageAddress;
    QString description() const override;
    // The same news item: a row of this class or a subclass with the same news number.
    bool isEqual(const Record* other) const;
    bool operator==(const Framework_MemberImportNewsResponseRecVO& other) const { return isEqual(&other); }
};

class Framework_MemberImportNewsResponseResultListVO : public ListHolderVO {
    QORV_RECORD(Framework_MemberImportNewsResponseResultListVO)
public:
    QList<std::shared_ptr<Framework_MemberImportNewsResponseRecVO>> recs;
};

class Framework_MemberImportNewsResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_MemberImportNewsResponseResultVO)
public:
    QString description() const override { return objectDescription(*this); }
};

class Framework_MemberImportNewsResponseVO : public ResponseVO {
    QORV_RECORD(Framework_MemberImportNewsResponseVO)
public:
    std::shared_ptr<Framework_MemberImportNewsResponseResultVO> result;
    std::shared_ptr<Framework_MemberImportNewsResponseResultListVO> resultList;
};

class Framework_MemberImportNewsRequestVO : public RequestVO {
    QORV_RECORD(Framework_MemberImportNewsRequestVO)
    QORV_REQUEST("hyyw", Framework_MemberImportNewsResponseVO)
public:
    QString memberID, startID, count;
};

// ---------------------------------------------------------------------------------------
// "getad"

class Rurariv_GetAdvertisementResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_GetAdvertisementResponseResultVO)
public:
    QString json;
    QString description() const override;
};

class Rurariv_GetAdvertisementResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_GetAdvertisementResponseVO)
public:
    std::shared_ptr<Rurariv_GetAdvertisementResponseResultVO> result;
};

class Rurariv_GetAdvertisementRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_GetAdvertisementRequestVO)
    QORV_REQUEST("getad", Rurariv_GetAdvertisementResponseVO)
public:
    QString marketID, type;
};

// ---------------------------------------------------------------------------------------
// "cxgg" and "cxhygg": the same result shape.

class Framework_QueryAdvertisementResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_QueryAdvertisementResponseResultVO)
public:
    QString jsonStr;
    QString description() const override;
};

class Framework_QueryAdvertisementResponseVO : public ResponseVO {
    QORV_RECORD(Framework_QueryAdvertisementResponseVO)
public:
    std::shared_ptr<Framework_QueryAdvertisementResponseResultVO> result;
};

class Framework_QueryAdvertisementRequestVO : public RequestVO {
    QORV_RECORD(Framework_QueryAdvertisementRequestVO)
    QORV_REQUEST("cxgg", Framework_QueryAdvertisementResponseVO)
public:
    QString pinsCode, sessionID, adType;
};

class Framework_MemberAdResponseResultVO : public Framework_QueryAdvertisementResponseResultVO {
    QORV_RECORD(Framework_MemberAdResponseResultVO)
};

class Framework_MemberAdResponseVO : public ResponseVO {
    QORV_RECORD(Framework_MemberAdResponseVO)
public:
    std::shared_ptr<Framework_MemberAdResponseResultVO> result;
};

class Framework_MemberAdRequestVO : public RequestVO {
    QORV_RECORD(Framework_MemberAdRequestVO)
    QORV_REQUEST("cxhygg", Framework_MemberAdResponseVO)
public:
    QString memberID;
};

// ---------------------------------------------------------------------------------------
// "getaboutusinfo"

class Rurariv_GetAboutUsInfoResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_GetAboutUsInfoResponseResultVO)
public:
    QString website, copyright, custPhone, mail, publishDate, adPhone;
    QString description() const override;
};

class Rurariv_GetAboutUsInfoResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_GetAboutUsInfoResponseVO)
public:
    std::shared_ptr<Rurariv_GetAboutUsInfoResponseResultVO> result;
};

class Rurariv_GetAboutUsInfoRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_GetAboutUsInfoRequestVO)
    QORV_REQUEST("getaboutusinfo", Rurariv_GetAboutUsInfoResponseVO)
public:
    QString marketID, pinsCode, sessionID;
};

// ---------------------------------------------------------------------------------------
// "hygywm"

class Framework_MemberAboutUsInfoResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_MemberAboutUsInfoResponseResultVO)
public:
    QString website, phoneNumber, contactName, moeny, companyAddress, introduce;
    QString description() const override;
};

class Framework_MemberAboutUsInfoResponseVO : public ResponseVO {
    QORV_RECORD(Framework_MemberAboutUsInfoResponseVO)
public:
    std::shared_ptr<Framework_MemberAboutUsInfoResponseResultVO> result;
};

class Framework_MemberAboutUsInfoRequestVO : public RequestVO {
    QORV_RECORD(Framework_MemberAboutUsInfoRequestVO)
    QORV_REQUEST("hygywm", Framework_MemberAboutUsInfoResponseVO)
public:
    QString memberID;
};

} // namespace qorv
