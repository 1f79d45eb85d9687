/*
 * Ties the element names of the settings write and read exchanges to the record properties they
 * belong to, one table per record.
 */
#include "PlatformRecords/UserSettingsRecords.h"
#include "HttpTrade/Record.h"

namespace qorv {

// Both requests name a setting by user, session, member, model and key; this one also carries
// VALUE, which the read exchange returns in its result instead.
QORV_FIELDS(Framework_SyncCustomInfoToServerRequestVO, QORV_S("SFSBM", pinsCode), QORV_S("SESSIONID", sessionID),
            QORV_S("HYBH", memberID), QORV_S("MKH", modelID), QORV_S("KEY", key), QORV_S("VALUE", value))
QORV_FIELDS(Framework_SyncCustomInfoToServerResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Framework_SyncCustomInfoToServerResponseResultVO)

QORV_FIELDS(Framework_SyncCustomInfoFromServerRequestVO, QORV_S("SFSBM", pinsCode), QORV_S("SESSIONID", sessionID),
            QORV_S("HYBH", memberID), QORV_S("MKH", modelID), QORV_S("KEY", key))
QORV_FIELDS(Framework_SyncCustomInfoFromServerResponseVO, QORV_R("RESULT", result))
// The stored value can be long JSON; the log line keeps to the outcome.
QORV_FIELDS(Framework_SyncCustomInfoFromServerResponseResultVO, QORV_S("VALUE", value), QORV_LABELLED("retCode", "retMessage"))

} // namespace qorv
