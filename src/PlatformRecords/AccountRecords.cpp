#include "PlatformRecords/AccountRecords.h"
#include "HttpTrade/Record.h"

#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/UtilProtectiveShieldAlgorithm.h"
#include "platform/Format.h"
#include "platform/Errors.h"

namespace qorv {

std::optional<QString> issuedUserCode(qint64 retCode, const QString& userCode)
{
    if (retCode != 0 || userCode.isEmpty()) return std::nullopt;
    return userCode;
}

QString userCodeAfterReply(const QString& storedUserCode, qint64 retCode, const QString& userCode)
{
    return issuedUserCode(retCode, userCode).value_or(storedUserCode);
}

QString platformChallengeAnswer(const QString& challengeNumber, qint64 seedA, qint64 seedB)
{
    return UtilProtectiveShieldAlgorithm::protectiveShieldAlgorithm(challengeNumber, seedA, seedB);
}

// ---------------------------------------------------------------------------------------

QORV_FIELDS(Rurariv_LogonRequestVO, QORV_S("USERID", userID), QORV_S("PASSWORD", password), QORV_S("LOGONWAY", logonWay),
            QORV_S("LOGONTYPE", logonType), QORV_S("DEVICEID", deviceID), QORV_S("MARKETID", marketID),
            secretField(QORV_S("ENCRYPTION", encryption)))
QORV_FIELDS(Rurariv_LogonResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Rurariv_LogonResponseResultVO, QORV_S("USERID", userID), QORV_S("NAME", name),
            QORV_S("PHONE", phone), QORV_S("MAIL", mail), QORV_S("PINSCODE", pinscode))

QORV_FIELDS(Rurariv_LogoutUserRequestVO, QORV_S("SESSIONID", sessionID), QORV_S("USERID", userID))
QORV_FIELDS(Rurariv_LogoutUserResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Rurariv_LogoutUserResponseResultVO)

QORV_FIELDS(Rurariv_LogoutRequestVO, QORV_S("SESSIONID", sessionID))
QORV_FIELDS(Rurariv_LogoutResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Rurariv_LogoutResponseResultVO)

QORV_FIELDS(Rurariv_ValidLogonRequestVO, QORV_S("SESSIONID", sessionID), secretField(QORV_S("A", protectAnswer)))
QORV_FIELDS(Rurariv_ValidLogonResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Rurariv_ValidLogonResponseResultVO, QORV_S("NUM", num))

QORV_FIELDS(Rurariv_MarketLogonInfoRequestVO, QORV_S("PINSCODE", pinsCode), QORV_S("SESSIONID", sessionID),
            QORV_S("MARKETID", marketID), QORV_S("TRADERID", traderID))
QORV_FIELDS(Rurariv_MarketLogonInfoResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Rurariv_MarketLogonInfoResponseResultVO)

// JYMM carries the enciphered trader password.
QORV_FIELDS(CustomMarket_GetEncryptStrRequestVO, QORV_S("SCBH", marketID), QORV_S("JYYBH", traderID),
            secretField(QORV_S("JYMM", password)), QORV_S("ID", pinscode), secretField(QORV_S("A", protectAnswer)))
QORV_FIELDS(CustomMarket_GetEncryptStrResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(CustomMarket_GetEncryptStrResponseResultVO, secretField(QORV_S("JMC", encryption)))

QORV_FIELDS(Rurariv_GetEncryptStrRequestVO, QORV_S("PINSCODE", pinsCode), QORV_S("SESSIONID", sessionID),
            QORV_S("MEMBERID", memberID), QORV_S("MARKETID", marketID), QORV_S("TRADERID", traderID),
            QORV_S("PASSWORD", password), secretField(QORV_S("A", protectAnswer)))
QORV_FIELDS(Rurariv_GetEncryptStrResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Rurariv_GetEncryptStrResponseResultVO, secretField(QORV_S("ENCRYPTION", logonEncryption)),
            secretField(QORV_S("VALIDATEENCRYPT", checkoutEncryption)))

QORV_FIELDS(Rurariv_PinsRequestVO, QORV_S("PINSCODE", pinsCode), QORV_S("DEVICEID", devideID),
            secretField(QORV_S("A", protectAnswer)))
QORV_FIELDS(Rurariv_PinsResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Rurariv_PinsResponseResultVO, QORV_S("USERID", userID), QORV_S("NAME", name),
            QORV_S("PHONE", phone), QORV_S("MAIL", mail), QORV_S("SOURCE", source), QORV_S("AUTH", auth),
            QORV_S("ISSP", isSetPwd), QORV_S("PREPHONE", prePhone), QORV_LABELLED("retCode", "retMessage", "userID", "name", "phone", "mail", "source", "auty", "isetpwd", "prephone"))

QORV_FIELDS(Rurariv_DeviceInfoRequestVO, QORV_S("DEVICEID", deviceID), QORV_S("MARKETID", marketID),
            QORV_S("DEVICETYPE", deviceType), QORV_S("MODEL", model), QORV_S("BRAND", brand),
            QORV_S("NETWORKTYPE", networkType), QORV_S("NETPROVIDER", netprovider), QORV_S("PINSCODE", pinsCode),
            QORV_S("TOKEN", token), QORV_S("OSV", systemVersion), QORV_S("APPNO", appVersion))
QORV_FIELDS(Rurariv_DeviceInfoResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Rurariv_DeviceInfoResponseResultVO)

QORV_FIELDS(FrameWork_RiskrecordRequestVO, QORV_S("PINSCODE", pinscode), QORV_S("SESSIONID", sessionID),
            QORV_S("DEVICEID", deviceID), QORV_S("V", version))
QORV_FIELDS(FrameWork_RiskrecordResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(FrameWork_RiskrecordResponseResultVO, QORV_LABELLED("retCode", "message"))

QORV_FIELDS(Framework_InfoErrorRequestVO, QORV_S("QORVERRORINFO", errorInfo))

std::shared_ptr<Framework_InfoErrorRequestVO> Framework_InfoErrorRequestVO::sendErrorInfo(const QString& info, const QString& url,
                                                                                          const RequestVO* request,
                                                                                          qint64 errorCode,
                                                                                          const QString& pinsCode,
                                                                                          const QString& sessionID)
{
    auto report = std::make_shared<Framework_InfoErrorRequestVO>();
    QString document;
    try {
        if (request) document = request->getMaskedXmlString(false);
    } catch (const IllegalArgumentException&) {
        // A request without protocol name is itself the failure being reported.
    }
    // The user code binds the account to this device: a secret like the session.
    const QString maskedSession = sessionID.isEmpty() ? sessionID : maskedValue();
    const QString maskedPinsCode = pinsCode.isEmpty() ? pinsCode : maskedValue();
    report->errorInfo = format(QStringLiteral("iOSiOS%@\n请求地址为:%@\n请求包信息:%@\n返回包error:%@\npinsCode=%@\nsessionID=%@"), info,
                               url, document, HttpTrade::errorTextForCode(errorCode), maskedPinsCode, maskedSession);
    return report;
}

} // namespace qorv
