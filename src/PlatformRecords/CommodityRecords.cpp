#include "PlatformRecords/CommodityRecords.h"
#include "HttpTrade/Record.h"
#include "PlatformRecords/AccountRecords.h"

namespace qorv {

// Another list's row is never equal: each class compares with its own class (or a subclass).
bool Framework_TradedCommoditiesResponseRecVO::isEqual(const Record* other) const
{
    return rowEquals(*this, other, true, &CommodityRowVO::marketID, &CommodityRowVO::commodityID);
}

bool Framework_SubscribingCommodityResponseRecVO::isEqual(const Record* other) const
{
    return rowEquals(*this, other, true, &CommodityRowVO::marketID, &CommodityRowVO::commodityID);
}

bool Framework_WillSubscribeCommodityResponseRecVO::isEqual(const Record* other) const
{
    return rowEquals(*this, other, true, &CommodityRowVO::marketID, &CommodityRowVO::commodityID);
}

QORV_FIELDS(CommodityRowVO, QORV_S("SCBH", marketID), QORV_S("SPDM", commodityID), QORV_S("SPMC", commodityName))
QORV_FIELDS(CommodityListRequestVO, QORV_S("SFSBM", pinsCode), QORV_S("SESSIONID", sessionID))
QORV_FIELDS(PlainResultVO, QORV_OBJECT_FORM)
QORV_FIELDS(SignInCountResultVO, QORV_S("CN", counts), QORV_RESULT_FORM("message"))

QORV_FIELDS(Framework_TradedCommoditiesRequestVO)
QORV_FIELDS(Framework_TradedCommoditiesResponseRecVO, QORV_S("FXJ", issuePrice),
            QORV_S("ZJJ", yestodayBlancePrice), QORV_S("LXZT", limitCount), QORV_S("ZF", uprange),
            QORV_S("SCRQ", listingDate))
QORV_FIELDS(Framework_TradedCommoditiesResponseResultVO)
QORV_LIST_REPLY_FIELDS(Framework_TradedCommoditiesResponseVO)

QORV_FIELDS(Framework_SubscribingCommodityRequestVO)
QORV_FIELDS(Framework_SubscribingCommodityResponseRecVO, QORV_S("TMID", tradeModeID),
            QORV_S("FXJ", price), QORV_S("FXL", quantity), QORV_S("SCRQ", listingDate), QORV_ROW_SKIPPING("tradeModeID"))
QORV_FIELDS(Framework_SubscribingCommodityResponseResultVO)
QORV_LIST_REPLY_FIELDS(Framework_SubscribingCommodityResponseVO)

QORV_FIELDS(Framework_WillSubscribeCommodityRequestVO)
QORV_FIELDS(Framework_WillSubscribeCommodityResponseRecVO, QORV_S("FXJ", issuePrice),
            QORV_S("KSGSL", issueQTY), QORV_S("RKSL", storageQTY), QORV_S("SGRQ", issueDate), QORV_S("SCRQ", listingDate))
QORV_FIELDS(Framework_WillSubscribeCommodityResponseResultVO)
QORV_LIST_REPLY_FIELDS(Framework_WillSubscribeCommodityResponseVO)

// The challenge answer travels as num1, the device identifier as num2.
QORV_FIELDS(Framework_CheckBeansRequestVO, QORV_S("PINSCODE", pinsCode), QORV_S("SESSIONID", sessionID),
            secretField(QORV_S("num1", protectAnswer)), QORV_S("num2", devideID))
QORV_FIELDS(Framework_CheckBeansResponseResultVO)
QORV_FIELDS(Framework_CheckBeansResponseVO, QORV_R("RESULT", result))

QORV_FIELDS(Framework_GetCheckCountsRequestVO, QORV_S("PINSCODE", pinsCode), QORV_S("SESSIONID", sessionID))
QORV_FIELDS(Framework_GetCheckCountsResponseResultVO)
QORV_FIELDS(Framework_GetCheckCountsResponseVO, QORV_R("RESULT", result))

QORV_FIELDS(Rurariv_FeedbackRequestVO, QORV_S("PINSCODE", pinsCode), QORV_S("SESSIONID", sessionID),
            QORV_S("IDEASTYLE", ideaStyle), QORV_S("IDEAMESSAGE", ideaMessage), QORV_S("CONTACT", contact),
            QORV_S("DEVICEID", deviceID), QORV_S("MARKETID", marketID))
QORV_FIELDS(Rurariv_FeedbackResponseResultVO)
QORV_FIELDS(Rurariv_FeedbackResponseVO, QORV_R("RESULT", result))

} // namespace qorv
