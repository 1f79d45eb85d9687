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
    QORV_RECORD(Rurariv_LogonResponseResultVO)
public:
    QString userID, name, phone, mail, pinscode;
};

class Rurariv_LogonResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_LogonResponseVO)
public:
    std::shared_ptr<Rurariv_LogonResponseResultVO> result;
};

class Rurariv_LogonRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_LogonRequestVO)
public:
    QString userID, password, logonWay, logonType, deviceID, marketID, encryption;
    QString getProtocolName() const override { return QStringLiteral("logon"); }
    std::shared_ptr<ResponseVO> getResponseVO() const override { return std::make_shared<Rurariv_LogonResponseVO>(); }
};

// ---------------------------------------------------------------------------------------
// "logoutuser"

class Rurariv_LogoutUserResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_LogoutUserResponseResultVO)
};

class Rurariv_LogoutUserResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_LogoutUserResponseVO)
public:
    std::shared_ptr<Rurariv_LogoutUserResponseResultVO> result;
};

class Rurariv_LogoutUserRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_LogoutUserRequestVO)
public:
    QString sessionID, userID;
    QString getProtocolName() const override { return QStringLiteral("logoutuser"); }
    std::shared_ptr<ResponseVO> getResponseVO() const override { return std::make_shared<Rurariv_LogoutUserResponseVO>(); }
};

// ---------------------------------------------------------------------------------------
// "logout"

class Rurariv_LogoutResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_LogoutResponseResultVO)
};

class Rurariv_LogoutResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_LogoutResponseVO)
public:
    std::shared_ptr<Rurariv_LogoutResponseResultVO> result;
};

class Rurariv_LogoutRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_LogoutRequestVO)
public:
    QString sessionID;
    QString getProtocolName() const override { return QStringLiteral("logout"); }
    std::shared_ptr<ResponseVO> getResponseVO() const override { return std::make_shared<Rurariv_LogoutResponseVO>(); }
};

// ---------------------------------------------------------------------------------------
// "islogon"

class Rurariv_ValidLogonResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_ValidLogonResponseResultVO)
public:
    QString num;
};

class Rurariv_ValidLogonResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_ValidLogonResponseVO)
public:
    std::shared_ptr<Rurariv_ValidLogonResponseResultVO> result;
};

class Rurariv_ValidLogonRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_ValidLogonRequestVO)
public:
    QString sessionID, protectAnswer;
    // Sets `A` to the answer to the number of the previous check's reply.
    void answerChallenge(const QString& challengeNumber) { protectAnswer = platformChallengeAnswer(challengeNumber); }
    QString getProtocolName() const override { return QStringLiteral("islogon"); }
    std::shared_ptr<ResponseVO> getResponseVO() const override { return std::make_shared<Rurariv_ValidLogonResponseVO>(); }
};

// ---------------------------------------------------------------------------------------
// "marketlogoninfo"

class Rurariv_MarketLogonInfoResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_MarketLogonInfoResponseResultVO)
};

class Rurariv_MarketLogonInfoResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_MarketLogonInfoResponseVO)
public:
    std::shared_ptr<Rurariv_MarketLogonInfoResponseResultVO> result;
};

class Rurariv_MarketLogonInfoRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_MarketLogonInfoRequestVO)
public:
    QString pinsCode, sessionID, marketID, traderID;
    QString getProtocolName() const override { return QStringLiteral("marketlogoninfo"); }
    std::shared_ptr<ResponseVO> getResponseVO() const override { return std::make_shared<Rurariv_MarketLogonInfoResponseVO>(); }
};

// ---------------------------------------------------------------------------------------
// "hqjmc"

class CustomMarket_GetEncryptStrResponseResultVO : public ResponseResultVO {
    QORV_RECORD(CustomMarket_GetEncryptStrResponseResultVO)
public:
    QString encryption;
};

class CustomMarket_GetEncryptStrResponseVO : public ResponseVO {
    QORV_RECORD(CustomMarket_GetEncryptStrResponseVO)
public:
    std::shared_ptr<CustomMarket_GetEncryptStrResponseResultVO> result;
};

class CustomMarket_GetEncryptStrRequestVO : public RequestVO {
    QORV_RECORD(CustomMarket_GetEncryptStrRequestVO)
public:
    QString marketID, traderID, password, pinscode, protectAnswer;
    QString getProtocolName() const override { return QStringLiteral("hqjmc"); }
    std::shared_ptr<ResponseVO> getResponseVO() const override { return std::make_shared<CustomMarket_GetEncryptStrResponseVO>(); }
};

// ---------------------------------------------------------------------------------------
// "encryptstr"

class Rurariv_GetEncryptStrResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_GetEncryptStrResponseResultVO)
public:
    QString logonEncryption, checkoutEncryption;
};

class Rurariv_GetEncryptStrResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_GetEncryptStrResponseVO)
public:
    std::shared_ptr<Rurariv_GetEncryptStrResponseResultVO> result;
};

class Rurariv_GetEncryptStrRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_GetEncryptStrRequestVO)
public:
    QString pinsCode, sessionID, memberID, marketID, traderID, password, protectAnswer;
    QString getProtocolName() const override { return QStringLiteral("encryptstr"); }
    std::shared_ptr<ResponseVO> getResponseVO() const override { return std::make_shared<Rurariv_GetEncryptStrResponseVO>(); }
};

// ---------------------------------------------------------------------------------------
// "checkpins"

class Rurariv_PinsResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_PinsResponseResultVO)
public:
    QString userID, name, phone, mail, source, auth, isSetPwd, prePhone;
    QString description() const override;
};

class Rurariv_PinsResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_PinsResponseVO)
public:
    std::shared_ptr<Rurariv_PinsResponseResultVO> result;
};

class Rurariv_PinsRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_PinsRequestVO)
public:
    QString pinsCode, devideID, protectAnswer;
    QString getProtocolName() const override { return QStringLiteral("checkpins"); }
    std::shared_ptr<ResponseVO> getResponseVO() const override { return std::make_shared<Rurariv_PinsResponseVO>(); }
};

// ---------------------------------------------------------------------------------------
// "startdeviceinfo"

class Rurariv_DeviceInfoResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_DeviceInfoResponseResultVO)
};

class Rurariv_DeviceInfoResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_DeviceInfoResponseVO)
public:
    std::shared_ptr<Rurariv_DeviceInfoResponseResultVO> result;
};

class Rurariv_DeviceInfoRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_DeviceInfoRequestVO)
public:
    QString deviceID, marketID, deviceType, model, brand, networkType, netprovider, pinsCode, token, systemVersion,
        appVersion;
    QString getProtocolName() const override { return QStringLiteral("startdeviceinfo"); }
    std::shared_ptr<ResponseVO> getResponseVO() const override { return std::make_shared<Rurariv_DeviceInfoResponseVO>(); }
};

// ---------------------------------------------------------------------------------------
// "riskrecord"

class FrameWork_RiskrecordResponseResultVO : public ResponseResultVO {
    QORV_RECORD(FrameWork_RiskrecordResponseResultVO)
public:
    QString description() const override;
};

class FrameWork_RiskrecordResponseVO : public ResponseVO {
    QORV_RECORD(FrameWork_RiskrecordResponseVO)
public:
    std::shared_ptr<FrameWork_RiskrecordResponseResultVO> result;
};

class FrameWork_RiskrecordRequestVO : public RequestVO {
    QORV_RECORD(FrameWork_RiskrecordRequestVO)
public:
    QString pinscode, sessionID, deviceID, version;
    QString getProtocolName() const override { return QStringLiteral("riskrecord"); }
    std::shared_ptr<ResponseVO> getResponseVO() const override { return std::make_shared<FrameWork_RiskrecordResponseVO>(); }
};

// ---------------------------------------------------------------------------------------
// "send_qorv_error_info"

class Framework_InfoErrorRequestVO : public RequestVO {
    QORV_RECORD(Framework_InfoErrorRequestVO)
public:
    QString errorInfo;
    QString getProtocolName() const override { return QStringLiteral("send_qorv_error_info"); }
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
