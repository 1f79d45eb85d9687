/*
 * Ties the short names used in the two exchanges to the members of their records, one table per
 * record, so a member added in the header needs an entry here as well.
 */
#include "YR_TradeManager/Controller/MainPage/TradeManager_MainPageRecords.h"
#include "HttpTrade/Record.h"

namespace qorv {

// Short names have meaning only within their own record: SI is sessionID in both requests but
// systemID in an FI entry, and RN is realName in the real-name result but recordNum in a client
// entry.
QORV_FIELDS(TradeManager_UserQuthinfoQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))
QORV_FIELDS(TradeManager_UserQuthinfoQueryResultVO, QORV_S("AID", realID), QORV_S("RST", realType), QORV_S("RN", realName),
            QORV_S("CDT", IDCardType), QORV_S("CDN", IDCardNum), QORV_OBJECT_FORM)
QORV_FIELDS(TradeManager_UserQuthinfoQueryResponseVO, QORV_R("RESULT", result))

QORV_FIELDS(TradeManager_DirectClientQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID), QORV_S("PN", currentPage),
            QORV_S("PS", pageCount))
QORV_FIELDS(TradeManager_DirectClientQueryFIInfo, QORV_S("SI", systemID), QORV_S("THMV", positionTotalValue),
            QORV_S("CF", expendableFund))
QORV_FIELDS(TradeManager_DirectClientQueryFISList, QORV_L("FI", fiArray))
QORV_FIELDS(TradeManager_DirectClientQueryInfo, QORV_S("UID", traderID), QORV_S("UN", name), QORV_S("RN", recordNum),
            QORV_R("FIS", fis))
QORV_FIELDS(TradeManager_DirectClientQueryResultList, QORV_L("REC", directClientArray))
QORV_FIELDS(TradeManager_DirectClientQueryResultVO, QORV_S("TC", totolCountText), QORV_S("RC", recordCountText),
            QORV_OBJECT_FORM)
QORV_FIELDS(TradeManager_DirectClientQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))

} // namespace qorv
