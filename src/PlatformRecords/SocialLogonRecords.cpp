#include "PlatformRecords/SocialLogonRecords.h"
#include "HttpTrade/Record.h"

namespace qorv {

// Each logon's result adds the user code it issues.
QORV_FIELDS(SocialLogonResult, QORV_LABELLED("retCode", "message", "pinscode"))

// The WeChat authorisation code and the QQ access token are credentials of the user's
// outside account.
QORV_FIELDS(FrameWork_WeiXinLoadingRequestVO, secretField(QORV_S("CODE", code)), QORV_S("DEVICEID", deviceID),
            QORV_S("MARKETID", marketID))
QORV_FIELDS(FrameWork_WeiXinLoadingResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(FrameWork_WeiXinLoadingResponseResultVO, QORV_S("PINSCODE", pinscode))

QORV_FIELDS(Framework_QQLogonRequestVO, secretField(QORV_S("ACCESSTOKEN", accessToken)), QORV_S("DEVICEID", deviceID),
            QORV_S("MARKETID", marketID), QORV_S("OPENID", openID))
QORV_FIELDS(Framework_QQLoginResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(FrameWork_QQLogonResponseResultVO, QORV_S("PINSCODE", pinsCode))

QORV_FIELDS(FrameWork_QuilVaRanLoadingRequestVO, QORV_S("SFSBM", pinsCode), QORV_S("SBH", deviceID), QORV_S("HYBH", memberID))
QORV_FIELDS(FrameWork_QuilVaRanLoadingResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(FrameWork_QuilVaRanLoadingResponseResultVO, QORV_S("SFSBM", pinsCode))

QORV_FIELDS(Framework_BindingOtherAccountResponseResultVO)

} // namespace qorv
