#include "PlatformRecords/RegistrationRecords.h"
#include "HttpTrade/Record.h"

#include "HttpTrade/HTTPCommunicate.h"
#include "HttpTrade/HttpTrade.h"

namespace qorv {

// SMS codes and security answers are credentials although their element names do not
// say so; they are masked wherever a request is logged.

QORV_FIELDS(Rurariv_RegisterRequestVO, QORV_S("USERID", userID), QORV_S("NAME", name), QORV_S("PASSWORD", password),
            QORV_S("PHONE", phone), QORV_S("MAIL", mail), secretField(QORV_S("VALIDATECODE", volatileCode)),
            QORV_S("DEVICEID", deviceID), QORV_S("MARKETID", marketID))
QORV_FIELDS(Rurariv_RegisterResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Rurariv_RegisterResponseResultVO, QORV_S("PINSCODE", pinsCode))

QORV_FIELDS(Framework_RegisterSecretQuestionRequestVO, QORV_S("USERID", userID), QORV_S("NAME", name),
            QORV_S("PASSWORD", password), QORV_S("MAIL", mail), QORV_S("DEVICEID", deviceID), QORV_S("MARKETID", marketID),
            QORV_S("Q1", question1), secretField(QORV_S("A1", anwser1)), QORV_S("Q2", question2),
            secretField(QORV_S("A2", anwser2)), secretField(QORV_S("ENCRYPTION", encryption)))
QORV_FIELDS(Framework_RegisterSecretQuestionResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Framework_RegisterSecretQuestionResponseResultVO, QORV_S("PINSCODE", pinsCode), QORV_LABELLED("retCode", "message", "pinsCode"))

QORV_FIELDS(Framework_GetnumRequestVO, QORV_S("ID", numID))
QORV_FIELDS(Framework_GetnumResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Framework_GetnumResponseResultVO, QORV_S("NUM", num), QORV_LABELLED("retCode", "message", "num"))

QORV_FIELDS(Framework_NoLogonGetnumRequestVO, QORV_S("ID", numID))
QORV_FIELDS(Framework_NoLogonGetnumResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Framework_NoLogonGetnumResponseResultVO, QORV_S("NUM", num), QORV_S("ID", pinscode), QORV_LABELLED("retCode", "message", "num", "pinscode"))

QString CustomMarket_UtilGetNumQuestion::answerFromReply(const TypedReply<Framework_GetnumResponseVO>& reply)
{
    if (!reply.ok() || !reply.reply || !reply->result || reply->result->num.isEmpty()) return QString();
    return platformChallengeAnswer(reply->result->num, 0, 0);
}

QString CustomMarket_UtilGetNumQuestion::getNumAnswer(const QString& userCode, const QString& url)
{
    if (url.isNull()) return QString();
    // A transport of its own: the exchange must not share the shell's session cookie.
    HttpTrade trade(std::make_shared<HTTPCommunicate>(url));
    Framework_GetnumRequestVO request;
    request.numID = userCode;
    return answerFromReply(trade.sendSync<Framework_GetnumResponseVO>(&request));
}

QORV_FIELDS(Rurariv_SendMessageRequestVO, QORV_S("PHONE", phone), QORV_S("TYPE", type), QORV_S("MARKETID", marketID))
QORV_FIELDS(Rurariv_SendMessageResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Rurariv_SendMessageResponseResultVO)

QORV_FIELDS(Framework_FindPasswordTypeRequestVO, QORV_S("USERID", userID))
QORV_FIELDS(Framework_FindPasswordTypeResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Framework_FindPasswordTypeResponseResultVO, QORV_S("TYPE", type), QORV_S("Q1", q1),
            QORV_S("Q2", q2), QORV_LABELLED("retCode", "message", "type", "q1", "q2"))

QORV_FIELDS(Rurariv_BackPasswordRequestVO, QORV_S("PHONE", phone), QORV_S("PASSWORD", password),
            secretField(QORV_S("VALIDATECODE", validateCode)), QORV_S("MARKETID", marketID),
            secretField(QORV_S("ENCRYPTION", encryption)))
QORV_FIELDS(Rurariv_BackPasswordResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Rurariv_BackPasswordResponseResultVO)

QORV_FIELDS(Framework_SecurityQuestionsRequestVO, QORV_S("USERID", userID), QORV_S("PWD", password_new),
            secretField(QORV_S("A1", anwser1)), secretField(QORV_S("A2", anwser2)),
            secretField(QORV_S("ENCRYPTION", encryption)))
QORV_FIELDS(Framework_SecurityQuestionsResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Framework_SecurityQuestionsResponseResultVO)

QORV_FIELDS(Rurariv_GetUserIDByPhoneRequestVO, QORV_S("PHONE", phone), secretField(QORV_S("VALIDATECODE", validateCode)))
QORV_FIELDS(Rurariv_GetUserIDByPhoneResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Rurariv_GetUserIDByPhoneResponseResultVO, QORV_S("USERID", userID))

QORV_FIELDS(Rurariv_ChangeQuilVaRanPasswordRequestVO, QORV_S("PINSCODE", pindCode), QORV_S("SESSIONID", sessionID),
            QORV_S("OLDPASSWORD", oldPassword), QORV_S("NEWPASSWORD", userNewPassword),
            secretField(QORV_S("ENCRYPTION", encryption)))
QORV_FIELDS(Rurariv_ChangeQuilVaRanPasswordResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Rurariv_ChangeQuilVaRanPasswordResponseResultVO)

QORV_FIELDS(Framework_VerifyOldSecretQuestionRequestVO, QORV_S("PINSCODE", pinsCode), QORV_S("SESSIONID", sessionID),
            secretField(QORV_S("OA1", oldA1)), secretField(QORV_S("OA2", oldA2)))
QORV_FIELDS(Framework_VerifyOldSecretQuestionResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Framework_VerifyOldSecretQuestionRequestResultVO, QORV_LABELLED("retCode", "message"))

QORV_FIELDS(Framework_ChangeSQRequestVO, QORV_S("PINSCODE", pinsCode), QORV_S("SESSIONID", sessionID),
            secretField(QORV_S("OA1", oldA1)), secretField(QORV_S("OA2", oldA2)), QORV_S("Q1", q1),
            secretField(QORV_S("A1", a1)), QORV_S("Q2", q2), secretField(QORV_S("A2", a2)))
QORV_FIELDS(Framework_ChangeSQResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Framework_ChangeSQRequestResultVO, QORV_LABELLED("retCode", "message"))

QORV_FIELDS(Framework_UserRealNameInfoRequestVO, QORV_S("U", pinscode), QORV_S("SI", sessionID))
QORV_FIELDS(Framework_UserRealNameInfoResponseVO, QORV_R("RESULT", result))
// "P" is a password in some trade generations; here it is the certified phone number.
QORV_FIELDS(Framework_UserRealNameInfoResponseResultVO, QORV_S("N", name), QORV_S("ID", idcard),
            QORV_S("BID", bankcard), plainField(QORV_S("P", phone)), QORV_LABELLED("retCode", "message", "name", "idcard", "bankcard", "phone"))

QORV_FIELDS(Framework_ModifyUserInfoRequestVO, QORV_S("SFSBM", sfsbm), QORV_S("SESSIONID", sessionID), QORV_S("NC", nc),
            QORV_S("SJH", sjh), QORV_S("YX", yx))
QORV_FIELDS(Framework_ModifyUserInfoResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Framework_ModifyUserInfoResponseResultVO)

} // namespace qorv
