#include "TradeKit/HeartbeatRecords.h"

#include "HttpTrade/Record.h"

namespace qorv {

QORV_FIELDS(Heartbeat_BroadcastInfo, QORV_S("BC", bcContent))
QORV_FIELDS(Heartbeat_TradeMessageInfo, QORV_S("OR_N", orderNO), QORV_S("CO_I", commodityID), QORV_S("TDQTY", quantity))
QORV_FIELDS(Heartbeat_SysTimeQueryRepBcrsVO, QORV_L("BCS", broadcastArray))
QORV_FIELDS(Heartbeat_SysTimeQueryRepTdrpVO, QORV_L("TDS", tradeMessageArray))
QORV_FIELDS(Heartbeat_SysTimeQueryRepResultVO, QORV_S("CU_T", currentTime), QORV_S("CU_D", currentDate),
            QORV_S("TV_U", microSecond), QORV_S("L_ID", lastID), QORV_R("BCRS", broadcastList),
            QORV_S("NEW_T", newerTrade), QORV_S("TD_TTL", tradeTotal), QORV_R("TDRP", tradeMessageList),
            QORV_S("DAY", tradeDay))
QORV_FIELDS(Heartbeat_SysTimeQueryResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Heartbeat_SysTimeQueryRequsetVO, QORV_S("U", userID), QORV_S("LAST_ID", lastID),
            QORV_S("TD_CNT", tradeCount), QORV_S("S_I", sessionID), QORV_S("CU_LG", currentLogin))

} // namespace qorv
