#include "PlatformRecords/UserSettingsRecords.h"

#include "platform/Format.h"

namespace qorv {

QORV_FIELDS(Framework_SyncCustomInfoToServerRequestVO, QORV_S("SFSBM", pinsCode), QORV_S("SESSIONID", sessionID),
            QORV_S("HYBH", memberID), QORV_S("MKH", modelID), QORV_S("KEY", key), QORV_S("VALUE", value))
QORV_FIELDS(Framework_SyncCustomInfoToServerResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Framework_SyncCustomInfoToServerResponseResultVO, QORV_RESULT_HEAD)

QString Framework_SyncCustomInfoToServerResponseResultVO::description() const
{
    return format(QStringLiteral("<%@[retCode=%lld,retMessage=%@]>"), className(), retCode(), retMessage);
}

QORV_FIELDS(Framework_SyncCustomInfoFromServerRequestVO, QORV_S("SFSBM", pinsCode), QORV_S("SESSIONID", sessionID),
            QORV_S("HYBH", memberID), QORV_S("MKH", modelID), QORV_S("KEY", key))
QORV_FIELDS(Framework_SyncCustomInfoFromServerResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Framework_SyncCustomInfoFromServerResponseResultVO, QORV_RESULT_HEAD, QORV_S("VALUE", value))

QString Framework_SyncCustomInfoFromServerResponseResultVO::description() const
{
    // The stored value can be long JSON; the log line keeps to the outcome.
    return format(QStringLiteral("<%@[retCode=%lld,retMessage=%@]>"), className(), retCode(), retMessage);
}

} // namespace qorv
