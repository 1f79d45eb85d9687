#pragma once
// The platform server's account-session records, the fixed market/member code every
// platform request sends, and the user code that a logon hands out. The description,
// copy, equality and archiving helpers live in PlatformRecordSupport.h.
#include "HttpTrade/RequestVO.h"
#include "PlatformRecords/PlatformRecordSupport.h"

#include <QStringList>
#include <optional>

namespace qorv {

// The market and member identifier the shell sends wherever a platform request has one.
inline const QString& platformMarketID()
{
    static const QString id = QStringLiteral("3086");
    return id;
}

// ---------------------------------------------------------------------------------------
// The user code a WeChat, QQ, platform-brand or activation logon hands out.
//
// Only return code 0 is a success for these replies. A success whose user code is absent
// or empty carries no user code: the caller keeps the one it has stored rather than
// erasing it, so a server that omits the element cannot unbind the device.
std::optional<QString> issuedUserCode(qint64 retCode, const QString& userCode);
// The user code to keep after such a reply: the issued one, or the stored one.
QString userCodeAfterReply(const QString& storedUserCode, qint64 retCode, const QString& userCode);

// The answer "A" to a platform challenge number; the shell's seeds are 0 and 0.
QString platformChallengeAnswer(const QString& challengeNumber, qint64 seedA = 0, qint64 seedB = 0);

// ---------------------------------------------------------------------------------------
// "logon"

class Rurariv_LogonResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_LogonResponseResultVO, ResponseResultVO)
public:
    QString userID, name, phone, mail, pinscode;
};

class Rurariv_LogonResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_LogonResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_LogonResponseResultVO> result;
};

class Rurariv_LogonRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_LogonRequestVO, RequestVO)
public:
    QString userID, password, logonWay, logonType, deviceID, marketID, encryption;
    QORV_QUERY("logon", Rurariv_LogonResponseVO)
};

// ---------------------------------------------------------------------------------------
// "logoutuser"

class Rurariv_LogoutUserResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_LogoutUserResponseResultVO, ResponseResultVO)
};

class Rurariv_LogoutUserResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_LogoutUserResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_LogoutUserResponseResultVO> result;
};

class Rurariv_LogoutUserRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_LogoutUserRequestVO, RequestVO)
public:
    QString sessionID, userID;
    QORV_QUERY("logoutuser", Rurariv_LogoutUserResponseVO)
};

// ---------------------------------------------------------------------------------------
// "logout"

class Rurariv_LogoutResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_LogoutResponseResultVO, ResponseResultVO)
};

class Rurariv_LogoutResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_LogoutResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_LogoutResponseResultVO> result;
};

class Rurariv_LogoutRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_LogoutRequestVO, RequestVO)
public:
    QString sessionID;
    QORV_QUERY("logout", Rurariv_LogoutResponseVO)
};

// ---------------------------------------------------------------------------------------
// "islogon"

class Rurariv_ValidLogonResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_ValidLogonResponseResultVO, ResponseResultVO)
public:
    QString num;
};

class Rurariv_ValidLogonResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_ValidLogonResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_ValidLogonResponseResultVO> result;
};

class Rurariv_ValidLogonRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_ValidLogonRequestVO, RequestVO)
public:
    QString sessionID, protectAnswer;
    // Sets `A` to the answer to the number of the previous check's reply.
    void answerChallenge(const QString& challengeNumber) { protectAnswer = platformChallengeAnswer(challengeNumber); }
    QORV_QUERY("islogon", Rurariv_ValidLogonResponseVO)
};

// ---------------------------------------------------------------------------------------
// "marketlogoninfo"

class Rurariv_MarketLogonInfoResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_MarketLogonInfoResponseResultVO, ResponseResultVO)
};

class Rurariv_MarketLogonInfoResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_MarketLogonInfoResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_MarketLogonInfoResponseResultVO> result;
};

class Rurariv_MarketLogonInfoRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_MarketLogonInfoRequestVO, RequestVO)
public:
    QString pinsCode, sessionID, marketID, traderID;
    QORV_QUERY("marketlogoninfo", Rurariv_MarketLogonInfoResponseVO)
};

// ---------------------------------------------------------------------------------------
// "hqjmc"

class CustomMarket_GetEncryptStrResponseResultVO : public ResponseResultVO {
    QORV_RECORD(CustomMarket_GetEncryptStrResponseResultVO, ResponseResultVO)
public:
    QString encryption;
};

class CustomMarket_GetEncryptStrResponseVO : public ResponseVO {
    QORV_RECORD(CustomMarket_GetEncryptStrResponseVO, ResponseVO)
public:
    std::shared_ptr<CustomMarket_GetEncryptStrResponseResultVO> result;
};

class CustomMarket_GetEncryptStrRequestVO : public RequestVO {
    QORV_RECORD(CustomMarket_GetEncryptStrRequestVO, RequestVO)
public:
    QString marketID, traderID, password, pinscode, protectAnswer;
    QORV_QUERY("hqjmc", CustomMarket_GetEncryptStrResponseVO)
};

// ---------------------------------------------------------------------------------------
// "encryptstr"

class Rurariv_GetEncryptStrResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_GetEncryptStrResponseResultVO, ResponseResultVO)
public:
    QString logonEncryption, checkoutEncryption;
};

class Rurariv_GetEncryptStrResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_GetEncryptStrResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_GetEncryptStrResponseResultVO> result;
};

class Rurariv_GetEncryptStrRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_GetEncryptStrRequestVO, RequestVO)
public:
    QString pinsCode, sessionID, memberID, marketID, traderID, password, protectAnswer;
    QORV_QUERY("encryptstr", Rurariv_GetEncryptStrResponseVO)
};

// ---------------------------------------------------------------------------------------
// "checkpins"

class Rurariv_PinsResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_PinsResponseResultVO, ResponseResultVO)
public:
    QString userID, name, phone, mail, source, auth, isSetPwd, prePhone;
};

class Rurariv_PinsResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_PinsResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_PinsResponseResultVO> result;
};

class Rurariv_PinsRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_PinsRequestVO, RequestVO)
public:
    QString pinsCode, devideID, protectAnswer;
    QORV_QUERY("checkpins", Rurariv_PinsResponseVO)
};

// ---------------------------------------------------------------------------------------
// "startdeviceinfo"

class Rurariv_DeviceInfoResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_DeviceInfoResponseResultVO, ResponseResultVO)
};

class Rurariv_DeviceInfoResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_DeviceInfoResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_DeviceInfoResponseResultVO> result;
};

class Rurariv_DeviceInfoRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_DeviceInfoRequestVO, RequestVO)
public:
    QString deviceID, marketID, deviceType, model, brand, networkType, netprovider, pinsCode, token, systemVersion,
        appVersion;
    QORV_ACTION("startdeviceinfo", Rurariv_DeviceInfoResponseVO)
};

// ---------------------------------------------------------------------------------------
// "riskrecord"

class FrameWork_RiskrecordResponseResultVO : public ResponseResultVO {
    QORV_RECORD(FrameWork_RiskrecordResponseResultVO, ResponseResultVO)
public:
};

class FrameWork_RiskrecordResponseVO : public ResponseVO {
    QORV_RECORD(FrameWork_RiskrecordResponseVO, ResponseVO)
public:
    std::shared_ptr<FrameWork_RiskrecordResponseResultVO> result;
};

class FrameWork_RiskrecordRequestVO : public RequestVO {
    QORV_RECORD(FrameWork_RiskrecordRequestVO, RequestVO)
public:
    QString pinscode, sessionID, deviceID, version;
    QORV_ACTION("riskrecord", FrameWork_RiskrecordResponseVO)
};

// ---------------------------------------------------------------------------------------
// "send_qorv_error_info"

class Framework_InfoErrorRequestVO : public RequestVO {
    QORV_RECORD(Framework_InfoErrorRequestVO, RequestVO)
public:
    QString errorInfo;
    QString getProtocolName() const override { return QStringLiteral("send_qorv_error_info"); }
    RequestKind requestKind() const override { return RequestKind::Action; }
    // No reply field is read; a bare reply record still checks the protocol name.
    std::shared_ptr<ResponseVO> getResponseVO() const override { return std::make_shared<ResponseVO>(); }

    // The error report of a failed exchange. The quoted request leaves unset elements
    // out and has its passwords, answers and session values masked, and the session ID
    // line is masked too: the report is itself a document that gets logged and sent.
    static std::shared_ptr<Framework_InfoErrorRequestVO> sendErrorInfo(const QString& info, const QString& url,
                                                                       const RequestVO* request, qint64 errorCode,
                                                                       const QString& pinsCode, const QString& sessionID);
};

} // namespace qorv
