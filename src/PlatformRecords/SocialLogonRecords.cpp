#include "PlatformRecords/SocialLogonRecords.h"

namespace qorv {

// The WeChat authorisation code and the QQ access token are credentials of the user's
// outside account.
QORV_FIELDS(FrameWork_WeiXinLoadingRequestVO, secretField(QORV_S("CODE", code)), QORV_S("DEVICEID", deviceID),
            QORV_S("MARKETID", marketID))
QORV_FIELDS(FrameWork_WeiXinLoadingResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(FrameWork_WeiXinLoadingResponseResultVO, QORV_RESULT_HEAD, QORV_S("PINSCODE", pinscode))

QString FrameWork_WeiXinLoadingResponseResultVO::description() const
{
    return labelledResultDescription(*this, {"retCode", "message", "pinscode"});
}

QORV_FIELDS(Framework_QQLogonRequestVO, secretField(QORV_S("ACCESSTOKEN", accessToken)), QORV_S("DEVICEID", deviceID),
            QORV_S("MARKETID", marketID), QORV_S("OPENID", openID))
QORV_FIELDS(Framework_QQLoginResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(FrameWork_QQLogonResponseResultVO, QORV_RESULT_HEAD, QORV_S("PINSCODE", pinsCode))

QString FrameWork_QQLogonResponseResultVO::description() const
{
    return labelledResultDescription(*this, {"retCode", "message", "pinscode"});
}

QORV_FIELDS(FrameWork_QuilVaRanLoadingRequestVO, QORV_S("SFSBM", pinsCode), QORV_S("SBH", deviceID), QORV_S("HYBH", memberID))
QORV_FIELDS(FrameWork_QuilVaRanLoadingResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(FrameWork_QuilVaRanLoadingResponseResultVO, QORV_RESULT_HEAD, QORV_S("SFSBM", pinsCode))

QString FrameWork_QuilVaRanLoadingResponseResultVO::description() const
{
    return labelledResultDescription(*this, {"retCode", "message", "pinscode"});
}

QORV_FIELDS(Framework_BindingOtherAccountResponseResultVO, QORV_RESULT_HEAD)

} // namespace qorv
