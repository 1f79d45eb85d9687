#pragma once
// The requests and replies every trade server understands, whatever its trade mode and
// generation: trader logon and logoff, the session check, the trade password change and
// the check of a trader against a member; and three base records of the platform side
// (server name, advertisement list, advertisement tap count).
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/ResponseVO.h"

namespace qorv {

// ---- "user_login" ----
class LogonResponseResultVO : public ResponseResultVO {
    QORV_RECORD(LogonResponseResultVO, ResponseResultVO)
public:
    QString moduleID, lastTime, lastIP, needChangeTradePwd, randomKey, userName, traderID, traderType,
        needChangeFundPwd, systemRight;
    QString description() const override;
};

class LogonRepVO : public ResponseVO {
    QORV_RECORD(LogonRepVO, ResponseVO)
public:
    std::shared_ptr<LogonResponseResultVO> result;
};

class LogonReqVO : public RequestVO {
    QORV_RECORD(LogonReqVO, RequestVO)
public:
    QString userID, password, encryptStr, randomKey;
    QORV_QUERY("user_login", LogonRepVO)
};

// ---- "user_logoff" ----
class LogoffResponseResultVO : public ResponseResultVO {
    QORV_RECORD(LogoffResponseResultVO, ResponseResultVO)
};

class LogoffRepVO : public ResponseVO {
    QORV_RECORD(LogoffRepVO, ResponseVO)
public:
    std::shared_ptr<LogoffResponseResultVO> result;
};

class LogoffReqVO : public RequestVO {
    QORV_RECORD(LogoffReqVO, RequestVO)
public:
    QString userID, sessionID;
    QORV_QUERY("user_logoff", LogoffRepVO)
};

// ---- "check_user" ----
class CheckUserResponseResultVO : public ResponseResultVO {
    QORV_RECORD(CheckUserResponseResultVO, ResponseResultVO)
public:
    QString moduleID;
};

class CheckUserRepVO : public ResponseVO {
    QORV_RECORD(CheckUserRepVO, ResponseVO)
public:
    std::shared_ptr<CheckUserResponseResultVO> result;
};

class CheckUserReqVO : public RequestVO {
    QORV_RECORD(CheckUserReqVO, RequestVO)
public:
    QString userID, sessionID, moduleID;
    QORV_QUERY("check_user", CheckUserRepVO)
};

// ---- "change_password" ----
class ChangePasswordResponseResultVO : public ResponseResultVO {
    QORV_RECORD(ChangePasswordResponseResultVO, ResponseResultVO)
};

class ChangePwdRepVO : public ResponseVO {
    QORV_RECORD(ChangePwdRepVO, ResponseVO)
public:
    std::shared_ptr<ChangePasswordResponseResultVO> result;
};

class ChangePwdReqVO : public RequestVO {
    QORV_RECORD(ChangePwdReqVO, RequestVO)
public:
    QString userID, oldPassword, n_Password, sessionID;
    QORV_ACTION("change_password", ChangePwdRepVO)
};

// ---- "check_user_login_broke" ----
class CheckTraderAndMemberRalationResponseResultVO : public ResponseResultVO {
    QORV_RECORD(CheckTraderAndMemberRalationResponseResultVO, ResponseResultVO)
public:
    QString b_MemberID;
};

class CheckTraderAndMemberRalationResponseVO : public ResponseVO {
    QORV_RECORD(CheckTraderAndMemberRalationResponseVO, ResponseVO)
public:
    std::shared_ptr<CheckTraderAndMemberRalationResponseResultVO> result;
};

class CheckTraderAndMemberRalationRequestVO : public RequestVO {
    QORV_RECORD(CheckTraderAndMemberRalationRequestVO, RequestVO)
public:
    QString userID, password, encryptStr;
    QORV_QUERY("check_user_login_broke", CheckTraderAndMemberRalationResponseVO)
};

// ---- "getframeservername" ----
class ServerNameRepResultVO : public ResponseResultVO {
    QORV_RECORD(ServerNameRepResultVO, ResponseResultVO)
public:
    QString server;
    QString description() const override;
};

class ServerNameRepVO : public ResponseVO {
    QORV_RECORD(ServerNameRepVO, ResponseVO)
public:
    std::shared_ptr<ServerNameRepResultVO> result;
};

class ServerNameReqVO : public RequestVO {
    QORV_RECORD(ServerNameReqVO, RequestVO)
public:
    QString pinsCode, sessionID;
    QORV_QUERY("getframeservername", ServerNameRepVO)
};

// ---- "getad" ----
class GetAdvertisementResponseResultVO : public ResponseResultVO {
    QORV_RECORD(GetAdvertisementResponseResultVO, ResponseResultVO)
public:
    QString json;
};

class GetAdvertisementResponseVO : public ResponseVO {
    QORV_RECORD(GetAdvertisementResponseVO, ResponseVO)
public:
    std::shared_ptr<GetAdvertisementResponseResultVO> result;
};

class GetAdvertisementRequestVO : public RequestVO {
    QORV_RECORD(GetAdvertisementRequestVO, RequestVO)
public:
    QString pindCode, sessionID, type;
    QORV_QUERY("getad", GetAdvertisementResponseVO)
};

// ---- "adstat" ----
class AdTapCountResponseResultVO : public ResponseResultVO {
    QORV_RECORD(AdTapCountResponseResultVO, ResponseResultVO)
};

class AdTapCountResponseVO : public ResponseVO {
    QORV_RECORD(AdTapCountResponseVO, ResponseVO)
public:
    std::shared_ptr<AdTapCountResponseResultVO> result;
};

class AdTapCountRequestVO : public RequestVO {
    QORV_RECORD(AdTapCountRequestVO, RequestVO)
public:
    QString pinsCode, sessionID, adID, note;
    QORV_ACTION("adstat", AdTapCountResponseVO)
};

} // namespace qorv
