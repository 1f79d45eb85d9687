#pragma once
// Issued commodities (listed and trading, open for subscription now, opening soon), the
// sign-in with its count, and the user's feedback.
#include "HttpTrade/RequestVO.h"
#include "PlatformRecords/PlatformRecordSupport.h"

namespace qorv {

// What the three commodity rows share: they are the same entry when market AND commodity
// agree (one market lists many commodities, so the market alone names none of them).
class CommodityRowVO : public Record {
public:
    QString marketID, commodityID, commodityName;
};

// The request of the three commodity lists: the user code and the session.
class CommodityListRequestVO : public RequestVO {
public:
    QString pinsCode, sessionID;
};

// Results of the commodity lists and the feedback print no fields of their own.
class PlainResultVO : public ResponseResultVO {
public:
    QString description() const override { return objectDescription(*this); }
};

// ---------------------------------------------------------------- "sssp"

class Framework_TradedCommoditiesResponseRecVO : public CommodityRowVO {
    QORV_RECORD(Framework_TradedCommoditiesResponseRecVO)
    QORV_ROW_COPY_ARCHIVE(Framework_TradedCommoditiesResponseRecVO)
public:
    QString issuePrice, yestodayBlancePrice, limitCount, uprange, listingDate;
    bool isEqual(const Record* other) const;
    bool operator==(const Framework_TradedCommoditiesResponseRecVO& o) const { return isEqual(&o); }
};

class Framework_TradedCommoditiesResponseResultListVO : public ListHolderVO {
    QORV_RECORD(Framework_TradedCommoditiesResponseResultListVO)
public:
    QList<std::shared_ptr<Framework_TradedCommoditiesResponseRecVO>> recs;
};

class Framework_TradedCommoditiesResponseResultVO : public PlainResultVO {
    QORV_RECORD(Framework_TradedCommoditiesResponseResultVO)
};

class Framework_TradedCommoditiesResponseVO : public ResponseVO {
    QORV_RECORD(Framework_TradedCommoditiesResponseVO)
public:
    std::shared_ptr<Framework_TradedCommoditiesResponseResultVO> result;
    std::shared_ptr<Framework_TradedCommoditiesResponseResultListVO> resultList;
};

class Framework_TradedCommoditiesRequestVO : public CommodityListRequestVO {
    QORV_RECORD(Framework_TradedCommoditiesRequestVO)
    QORV_REQUEST("sssp", Framework_TradedCommoditiesResponseVO)
};

// ---------------------------------------------------------------- "zzsgsp"

class Framework_SubscribingCommodityResponseRecVO : public CommodityRowVO {
    QORV_RECORD(Framework_SubscribingCommodityResponseRecVO)
    QORV_ROW_COPY_ARCHIVE(Framework_SubscribingCommodityResponseRecVO)
public:
    QString tradeModeID, price, quantity, listingDate;
    bool isEqual(const Record* other) const;
    bool operator==(const Framework_SubscribingCommodityResponseRecVO& o) const { return isEqual(&o); }
    // The trade mode is not printed.
    QString description() const override { return rowDescription(*this, {QStringLiteral("tradeModeID")}); }
};

class Framework_SubscribingCommodityResponseResultListVO : public ListHolderVO {
    QORV_RECORD(Framework_SubscribingCommodityResponseResultListVO)
public:
    QList<std::shared_ptr<Framework_SubscribingCommodityResponseRecVO>> recs;
};

class Framework_SubscribingCommodityResponseResultVO : public PlainResultVO {
    QORV_RECORD(Framework_SubscribingCommodityResponseResultVO)
};

class Framework_SubscribingCommodityResponseVO : public ResponseVO {
    QORV_RECORD(Framework_SubscribingCommodityResponseVO)
public:
    std::shared_ptr<Framework_SubscribingCommodityResponseResultVO> result;
    std::shared_ptr<Framework_SubscribingCommodityResponseResultListVO> resultList;
};

class Framework_SubscribingCommodityRequestVO : public CommodityListRequestVO {
    QORV_RECORD(Framework_SubscribingCommodityRequestVO)
    QORV_REQUEST("zzsgsp", Framework_SubscribingCommodityResponseVO)
};

// ---------------------------------------------------------------- "jjsgsp"

class Framework_WillSubscribeCommodityResponseRecVO : public CommodityRowVO {
    QORV_RECORD(Framework_WillSubscribeCommodityResponseRecVO)
    QORV_ROW_COPY_ARCHIVE(Framework_WillSubscribeCommodityResponseRecVO)
public:
    QString issuePrice, issueQTY, storageQTY, issueDate, listingDate;
    bool isEqual(const Record* other) const;
    bool operator==(const Framework_WillSubscribeCommodityResponseRecVO& o) const { return isEqual(&o); }
};

class Framework_WillSubscribeCommodityResponseResultListVO : public ListHolderVO {
    QORV_RECORD(Framework_WillSubscribeCommodityResponseResultListVO)
public:
    QList<std::shared_ptr<Framework_WillSubscribeCommodityResponseRecVO>> recs;
};

class Framework_WillSubscribeCommodityResponseResultVO : public PlainResultVO {
    QORV_RECORD(Framework_WillSubscribeCommodityResponseResultVO)
};

class Framework_WillSubscribeCommodityResponseVO : public ResponseVO {
    QORV_RECORD(Framework_WillSubscribeCommodityResponseVO)
public:
    std::shared_ptr<Framework_WillSubscribeCommodityResponseResultVO> result;
    std::shared_ptr<Framework_WillSubscribeCommodityResponseResultListVO> resultList;
};

class Framework_WillSubscribeCommodityRequestVO : public CommodityListRequestVO {
    QORV_RECORD(Framework_WillSubscribeCommodityRequestVO)
    QORV_REQUEST("jjsgsp", Framework_WillSubscribeCommodityResponseVO)
};

// ---------------------------------------------------------------- "sign" and "signquery"

// Both sign-in results print "<Class[retCode=..,message=..,counts=..]>".
class SignInCountResultVO : public ResponseResultVO {
public:
    QString counts;
    QString description() const override { return resultDescription(*this, QStringLiteral("message")); }
};

class Framework_CheckBeansResponseResultVO : public SignInCountResultVO {
    QORV_RECORD(Framework_CheckBeansResponseResultVO)
};

class Framework_CheckBeansResponseVO : public ResponseVO {
    QORV_RECORD(Framework_CheckBeansResponseVO)
public:
    std::shared_ptr<Framework_CheckBeansResponseResultVO> result;
};

class Framework_CheckBeansRequestVO : public RequestVO {
    QORV_RECORD(Framework_CheckBeansRequestVO)
    QORV_REQUEST("sign", Framework_CheckBeansResponseVO)
public:
    // The elements are crossed over: protectAnswer travels as num1, devideID as num2.
    QString pinsCode, sessionID, protectAnswer, devideID;
};

class Framework_GetCheckCountsResponseResultVO : public SignInCountResultVO {
    QORV_RECORD(Framework_GetCheckCountsResponseResultVO)
};

class Framework_GetCheckCountsResponseVO : public ResponseVO {
    QORV_RECORD(Framework_GetCheckCountsResponseVO)
public:
    std::shared_ptr<Framework_GetCheckCountsResponseResultVO> result;
};

class Framework_GetCheckCountsRequestVO : public RequestVO {
    QORV_RECORD(Framework_GetCheckCountsRequestVO)
    QORV_REQUEST("signquery", Framework_GetCheckCountsResponseVO)
public:
    QString pinsCode, sessionID;
};

// ---------------------------------------------------------------- "feedback"

class Rurariv_FeedbackResponseResultVO : public PlainResultVO {
    QORV_RECORD(Rurariv_FeedbackResponseResultVO)
};

class Rurariv_FeedbackResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_FeedbackResponseVO)
public:
    std::shared_ptr<Rurariv_FeedbackResponseResultVO> result;
};

class Rurariv_FeedbackRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_FeedbackRequestVO)
    QORV_REQUEST("feedback", Rurariv_FeedbackResponseVO)
public:
    QString pinsCode, sessionID;
    QString ideaStyle;   // "1" consultation, "2" advice, "3" other
    QString ideaMessage; // at most 256 characters
    QString contact, deviceID, marketID;
};

} // namespace qorv
