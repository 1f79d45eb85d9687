#include "M3TradeTemplate/Records/M3DelayRecords.h"

#include "HttpTrade/Record.h"

namespace qorv {

// ---------------------------------------------------------------- "delay_hq"

QORV_FIELDS(M3Trade_DelayHqQueryRepRecVO, QORV_S("CO_I", commodityID), QORV_S("BQ", buyQuantity),
            QORV_S("SQ", sellQuantity), QORV_S("TTQ", todayQuantity), QORV_S("TQ", tradeQuantity),
            QORV_S("PR", todayPrice), QORV_S("SQTY", neutralQuantity), QORV_S("N_F", neutralFlag), QORV_BRACKET())
QORV_FIELDS(M3Trade_DelayHqQueryRepResultListVO, QORV_L("REC", recs))
QORV_FIELDS(M3Trade_DelayHqQueryRepResultVO, QORV_S("UT", updateTime), QORV_S("TTLREC", totalRecord))
QORV_FIELDS(M3Trade_DelayHqQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(M3Trade_DelayHqQueryRequsetVO, QORV_S("U", userID), QORV_S("S_I", sessionID), QORV_S("UT", updateTime))

// ---------------------------------------------------------------- "delay_tradestatus_query"

QORV_FIELDS(M3Trade_DelayTradeStatusQueryRepResultVO, QORV_S("STA", status))
QORV_FIELDS(M3Trade_DelayTradeStatusQueryResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(M3Trade_DelayTradeStatusQueryRequsetVO, QORV_S("U", userID), QORV_S("C_I", commodityID),
            QORV_S("S_I", sessionID))

// ---------------------------------------------------------------- "delayorder"

QORV_FIELDS(M3Trade_DelayOrderRepResultVO)
QORV_FIELDS(M3Trade_DelayOrderResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(M3Trade_DelayOrderRequsetVO, QORV_S("U", userID), QORV_S("B_S", bsFlag), QORV_S("C_I", commodityID),
            QORV_S("Q", quantity), QORV_S("S_B", orderType), QORV_S("S_I", sessionID))

// ---------------------------------------------------------------- "delayorder_wd"

QORV_FIELDS(M3Trade_DelayOrderCancelRepResultVO)
QORV_FIELDS(M3Trade_DelayOrderCancelResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(M3Trade_DelayOrderCancelRequsetVO, QORV_S("U", userID), QORV_S("O_N", orderNumber),
            QORV_S("S_I", sessionID))

// ---------------------------------------------------------------- "delayorder_query"

QORV_FIELDS(M3Trade_DelayOrderQueryRepRecVO, QORV_S("OR_N", orderNumber), QORV_S("TIME", orderTime),
            QORV_S("STA", orderStatus), QORV_S("TYPE", bsFlag), QORV_S("SE_F", orderType), QORV_S("TR_I", traderID),
            QORV_S("CO_I", commodityID), QORV_S("QTY", quantity), QORV_S("NO_QTY", noQuantity), QORV_BRACKET())
QORV_FIELDS(M3Trade_DelayOrderQueryRepResultListVO, QORV_L("REC", recs))
QORV_FIELDS(M3Trade_DelayOrderQueryRepResultVO, QORV_S("UT", updateTime), QORV_S("TTLREC", totalRecord))
QORV_FIELDS(M3Trade_DelayOrderQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(M3Trade_DelayOrderQueryRequsetVO, QORV_S("U", userID), QORV_S("S_I", sessionID),
            QORV_S("UT", updateTime))

} // namespace qorv
