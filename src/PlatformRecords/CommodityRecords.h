#pragma once
// Issued commodities (listed and trading, open for subscription now, opening soon), the
// sign-in with its count, and the user's feedback.
#include "HttpTrade/RequestVO.h"
#include "PlatformRecords/PlatformRecordSupport.h"

namespace qorv {

// What the three commodity rows share: they are the same entry when market AND commodity
// agree (one market lists many commodities, so the market alone names none of them).
class CommodityRowVO : public Record {
    QORV_RECORD(CommodityRowVO, Record)
public:
    QString marketID, commodityID, commodityName;
};

// The request of the three commodity lists: the user code and the session.
class CommodityListRequestVO : public RequestVO {
    QORV_RECORD(CommodityListRequestVO, RequestVO)
public:
    QString pinsCode, sessionID;
};

// Results of the commodity lists and the feedback print no fields of their own.
class PlainResultVO : public ResponseResultVO {
    QORV_RECORD(PlainResultVO, ResponseResultVO)
};

// ---------------------------------------------------------------- "sssp"

class Framework_TradedCommoditiesResponseRecVO : public CommodityRowVO {
    QORV_RECORD(Framework_TradedCommoditiesResponseRecVO, CommodityRowVO)
    QORV_ROW_COPY_ARCHIVE(Framework_TradedCommoditiesResponseRecVO)
public:
    QString issuePrice, yestodayBlancePrice, limitCount, uprange, listingDate;
    bool isEqual(const Record* other) const;
    bool operator==(const Framework_TradedCommoditiesResponseRecVO& o) const { return isEqual(&o); }
};

class Framework_TradedCommoditiesResponseResultVO : public PlainResultVO {
    QORV_RECORD(Framework_TradedCommoditiesResponseResultVO, PlainResultVO)
};

QORV_LIST_REPLY(Framework_TradedCommoditiesResponseVO, Framework_TradedCommoditiesResponseResultVO, Framework_TradedCommoditiesResponseRecVO);

class Framework_TradedCommoditiesRequestVO : public CommodityListRequestVO {
    QORV_RECORD(Framework_TradedCommoditiesRequestVO, CommodityListRequestVO)
    QORV_QUERY("sssp", Framework_TradedCommoditiesResponseVO)
};

// ---------------------------------------------------------------- "zzsgsp"

class Framework_SubscribingCommodityResponseRecVO : public CommodityRowVO {
    QORV_RECORD(Framework_SubscribingCommodityResponseRecVO, CommodityRowVO)
    QORV_ROW_COPY_ARCHIVE(Framework_SubscribingCommodityResponseRecVO)
public:
    QString tradeModeID, price, quantity, listingDate;
    bool isEqual(const Record* other) const;
    bool operator==(const Framework_SubscribingCommodityResponseRecVO& o) const { return isEqual(&o); }
};

class Framework_SubscribingCommodityResponseResultVO : public PlainResultVO {
    QORV_RECORD(Framework_SubscribingCommodityResponseResultVO, PlainResultVO)
};

QORV_LIST_REPLY(Framework_SubscribingCommodityResponseVO, Framework_SubscribingCommodityResponseResultVO, Framework_SubscribingCommodityResponseRecVO);

class Framework_SubscribingCommodityRequestVO : public CommodityListRequestVO {
    QORV_RECORD(Framework_SubscribingCommodityRequestVO, CommodityListRequestVO)
    QORV_QUERY("zzsgsp", Framework_SubscribingCommodityResponseVO)
};

// ---------------------------------------------------------------- "jjsgsp"

class Framework_WillSubscribeCommodityResponseRecVO : public CommodityRowVO {
    QORV_RECORD(Framework_WillSubscribeCommodityResponseRecVO, CommodityRowVO)
    QORV_ROW_COPY_ARCHIVE(Framework_WillSubscribeCommodityResponseRecVO)
public:
    QString issuePrice, issueQTY, storageQTY, issueDate, listingDate;
    bool isEqual(const Record* other) const;
    bool operator==(const Framework_WillSubscribeCommodityResponseRecVO& o) const { return isEqual(&o); }
};

class Framework_WillSubscribeCommodityResponseResultVO : public PlainResultVO {
    QORV_RECORD(Framework_WillSubscribeCommodityResponseResultVO, PlainResultVO)
};

QORV_LIST_REPLY(Framework_WillSubscribeCommodityResponseVO, Framework_WillSubscribeCommodityResponseResultVO, Framework_WillSubscribeCommodityResponseRecVO);

class Framework_WillSubscribeCommodityRequestVO : public CommodityListRequestVO {
    QORV_RECORD(Framework_WillSubscribeCommodityRequestVO, CommodityListRequestVO)
    QORV_QUERY("jjsgsp", Framework_WillSubscribeCommodityResponseVO)
};

// ---------------------------------------------------------------- "sign" and "signquery"

// Both sign-in results print "<Class[retCode=..,message=..,counts=..]>".
class SignInCountResultVO : public ResponseResultVO {
    QORV_RECORD(SignInCountResultVO, ResponseResultVO)
public:
    QString counts;
};

class Framework_CheckBeansResponseResultVO : public SignInCountResultVO {
    QORV_RECORD(Framework_CheckBeansResponseResultVO, SignInCountResultVO)
};

class Framework_CheckBeansResponseVO : public ResponseVO {
    QORV_RECORD(Framework_CheckBeansResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_CheckBeansResponseResultVO> result;
};

class Framework_CheckBeansRequestVO : public RequestVO {
    QORV_RECORD(Framework_CheckBeansRequestVO, RequestVO)
    QORV_ACTION("sign", Framework_CheckBeansResponseVO)
public:
    // The elements are crossed over: protectAnswer travels as num1, devideID as num2.
    QString pinsCode, sessionID, protectAnswer, devideID;
};

class Framework_GetCheckCountsResponseResultVO : public SignInCountResultVO {
    QORV_RECORD(Framework_GetCheckCountsResponseResultVO, SignInCountResultVO)
};

class Framework_GetCheckCountsResponseVO : public ResponseVO {
    QORV_RECORD(Framework_GetCheckCountsResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_GetCheckCountsResponseResultVO> result;
};

class Framework_GetCheckCountsRequestVO : public RequestVO {
    QORV_RECORD(Framework_GetCheckCountsRequestVO, RequestVO)
    QORV_QUERY("signquery", Framework_GetCheckCountsResponseVO)
public:
    QString pinsCode, sessionID;
};

// ---------------------------------------------------------------- "feedback"

class Rurariv_FeedbackResponseResultVO : public PlainResultVO {
    QORV_RECORD(Rurariv_FeedbackResponseResultVO, PlainResultVO)
};

class Rurariv_FeedbackResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_FeedbackResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_FeedbackResponseResultVO> result;
};

class Rurariv_FeedbackRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_FeedbackRequestVO, RequestVO)
    QORV_ACTION("feedback", Rurariv_FeedbackResponseVO)
public:
    QString pinsCode, sessionID;
    QString ideaStyle;   // "1" consultation, "2" advice, "3" other
    QString ideaMessage; // at most 256 characters
    QString contact, deviceID, marketID;
};

} // namespace qorv
