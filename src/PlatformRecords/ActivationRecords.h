#pragma once
// Device activation: ask for an activation code by SMS, then hand it back with the device
// identifier for the user code of this device.
#include "HttpTrade/RequestVO.h"
#include "PlatformRecords/PlatformRecordSupport.h"
#include "PlatformRecords/SocialLogonRecords.h"

namespace qorv {

// ---------------------------------------------------------------- "getactivecode"

class Rurariv_GetActiveCodeReponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_GetActiveCodeReponseResultVO, ResponseResultVO)
};

class Rurariv_GetActiveCodeReponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_GetActiveCodeReponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_GetActiveCodeReponseResultVO> result;
};

class Rurariv_GetActiveCodeRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_GetActiveCodeRequestVO, RequestVO)
    QORV_QUERY("getactivecode", Rurariv_GetActiveCodeReponseVO)
public:
    QString userID, sessionID;
    QString phone; // only when the account has no phone of its own
    QString marketID;
};

// ---------------------------------------------------------------- "active"

// Only return code 0 activates. The user code to store comes from issuedUserCode() /
// userCodeToKeep(): a success without a user code keeps the stored one.
class Rurariv_ActiveResponseResultVO : public SocialLogonResult {
    QORV_RECORD(Rurariv_ActiveResponseResultVO, SocialLogonResult)
public:
    QString pinsCode;
    const QString& replyUserCode() const override { return pinsCode; }
};

class Rurariv_ActiveResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_ActiveResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_ActiveResponseResultVO> result;
};

class Rurariv_ActiveRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_ActiveRequestVO, RequestVO)
    QORV_ACTION("active", Rurariv_ActiveResponseVO)
public:
    QString userID, sessionID;
    QString activeCode; // as typed
    QString deviceID, marketID;
    QString phone; // the screen's phone field (empty when the account has a phone)
};

} // namespace qorv
