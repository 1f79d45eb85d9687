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
    QORV_RECORD(LogonResponseResultVO)
public:
    QString moduleID, lastTime, lastIP, needChangeTradePwd, randomKey, userName, traderID, traderType,
        needChangeFundPwd, systemRight;
    QString description() const override;
};

class LogonRepVO : public ResponseVO {
    QORV_RECORD(LogonRepVO)
public:
    std::shared_ptr<LogonResponseResultVO> result;
};

class LogonReqVO : public RequestVO {
    QORV_RECORD(LogonReqVO)
public:
    QString userID, password, encryptStr, randomKey;
    QString getProtocolName() const override { return QStringLiteral("user_login"); }
    std::shared_ptr<ResponseVO> getResponseVO() const override { return std::make_shared<LogonRepVO>(); }
};

// ---- "user_logoff" ----
class LogoffResponseResultVO : public ResponseResultVO {
    QORV_RECORD(LogoffResponseResultVO)
};

class LogoffRepVO : public ResponseVO {
    QORV_RECORD(LogoffRepVO)
public:
    std::shared_ptr<LogoffResponseResultVO> result;
};

class LogoffReqVO : public RequestVO {
    QORV_RECORD(LogoffReqVO)
public:
    QString userID, sessionID;
    QString getProtocolName() const override { return QStringLiteral("user_logoff"); }
    std::shared_ptr<ResponseVO> getResponseVO() const override { return std::make_shared<LogoffRepVO>(); }
};

// ---- "check_user" ----
class CheckUserResponseResultVO : public ResponseResultVO {
    QORV_RECORD(CheckUserResponseResultVO)
public:
    QString moduleID;
    QString description() const override;
};

class CheckUserRepVO : public ResponseVO {
    QORV_RECORD(CheckUserRepVO)
public:
    std::shared_ptr<CheckUserResponseResultVO> result;
};

class CheckUserReqVO : public RequestVO {
    QORV_RECORD(CheckUserReqVO)
public:
    QString userID, sessionID, moduleID;
    QString getProtocolName() const override { return QStringLiteral("check_user"); }
    std::shared_ptr<ResponseVO> getResponseVO() const override { return std::make_shared<CheckUserRepVO>(); }
};

// ---- "change_password" ----
class ChangePasswordResponseResultVO : public ResponseResultVO {
    QORV_RECORD(ChangePasswordResponseResultVO)
};

class ChangePwdRepVO : public ResponseVO {
    QORV_RECORD(ChangePwdRepVO)
public:
    std::shared_ptr<ChangePasswordResponseResultVO> result;
};

class ChangePwdReqVO : public RequestVO {
    QORV_RECORD(ChangePwdReqVO)
public:
    QString userID, oldPassword, n_Password, sessionID;
    QString getProtocolName() const override { return QStringLiteral("change_password"); }
    std::shared_ptr<ResponseVO> getResponseVO() const override { return std::make_shared<ChangePwdRepVO>(); }
};

// ---- "check_user_login_broke" ----
class CheckTraderAndMemberRalationResponseResultVO : public ResponseResultVO {
    QORV_RECORD(CheckTraderAndMemberRalationResponseResultVO)
public:
    QString b_MemberID;
    QString description() const override;
};

class CheckTraderAndMemberRalationResponseVO : public ResponseVO {
    QORV_RECORD(CheckTraderAndMemberRalationResponseVO)
public:
    std::shared_ptr<CheckTraderAndMemberRalationResponseResultVO> result;
};

class CheckTraderAndMemberRalationRequestVO : public RequestVO {
    QORV_RECORD(CheckTraderAndMemberRalationRequestVO)
public:
    QString userID, password, encryptStr;
    QString getProtocolName() const override { return QStringLiteral("check_user_login_broke"); }
    std::shared_ptr<ResponseVO> getResponseVO() const override
    {
        return std::make_shared<CheckTraderAndMemberRalationResponseVO>();
    }
};

// ---- "getframeservername" ----
class ServerNameRepResultVO : public ResponseResultVO {
    QORV_RECORD(ServerNameRepResultVO)
public:
    QString server;
    QString description() const override;
};

class ServerNameRepVO : public ResponseVO {
    QORV_RECORD(ServerNameRepVO)
public:
    std::shared_ptr<ServerNameRepResultVO> result;
};

class ServerNameReqVO : public RequestVO {
    QORV_RECORD(ServerNameReqVO)
public:
    QString pinsCode, sessionID;
    QString getProtocolName() const override { return QStringLiteral("getframeservername"); }
    std::shared_ptr<ResponseVO> getResponseVO() const override { return std::make_shared<ServerNameRepVO>(); }
};

// ---- "getad" ----
class GetAdvertisementResponseResultVO : public ResponseResultVO {
    QORV_RECORD(GetAdvertisementResponseResultVO)
public:
    QString json;
    QString description() const override;
};

class GetAdvertisementResponseVO : public ResponseVO {
    QORV_RECORD(GetAdvertisementResponseVO)
public:
    std::shared_ptr<GetAdvertisementResponseResultVO> result;
};

class GetAdvertisementRequestVO : public RequestVO {
    QORV_RECORD(GetAdvertisementRequestVO)
public:
    QString pindCode, sessionID, type;
    QString getProtocolName() const override { return QStringLiteral("getad"); }
    std::shared_ptr<ResponseVO> getResponseVO() const override { return std::make_shared<GetAdvertisementResponseVO>(); }
};

// ---- "adstat" ----
class AdTapCountResponseResultVO : public ResponseResultVO {
    QORV_RECORD(AdTapCountResponseResultVO)
};

class AdTapCountResponseVO : public ResponseVO {
    QORV_RECORD(AdTapCountResponseVO)
public:
    std::shared_ptr<AdTapCountResponseResultVO> result;
};

class AdTapCountRequestVO : public RequestVO {
    QORV_RECORD(AdTapCountRequestVO)
public:
    QString pinsCode, sessionID, adID, note;
    QString getProtocolName() const override { return QStringLiteral("adstat"); }
    std::shared_ptr<ResponseVO> getResponseVO() const override { return std::make_shared<AdTapCountResponseVO>(); }
};

} // namespace qorv
