#include "PlatformRecords/ActivationRecords.h"
#include "HttpTrade/Record.h"

namespace qorv {

QORV_FIELDS(Rurariv_GetActiveCodeRequestVO, QORV_S("USERID", userID), QORV_S("SESSIONID", sessionID), QORV_S("PHONE", phone),
            QORV_S("MARKETID", marketID))
QORV_FIELDS(Rurariv_GetActiveCodeReponseResultVO)
QORV_FIELDS(Rurariv_GetActiveCodeReponseVO, QORV_R("RESULT", result))

// The activation code is a one-time credential: masked in logs.
QORV_FIELDS(Rurariv_ActiveRequestVO, QORV_S("USERID", userID), QORV_S("SESSIONID", sessionID),
            secretField(QORV_S("ACTIVECODE", activeCode)), QORV_S("DEVICEID", deviceID), QORV_S("MARKETID", marketID),
            QORV_S("PHONE", phone))
// The activation result prints the plain result form, not its base's labels.
QORV_FIELDS(Rurariv_ActiveResponseResultVO, QORV_S("PINSCODE", pinsCode), QORV_RESULT_FORM("retMessage"))
QORV_FIELDS(Rurariv_ActiveResponseVO, QORV_R("RESULT", result))

} // namespace qorv
