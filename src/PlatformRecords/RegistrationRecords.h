#pragma once
// Account creation, password and user-ID recovery, password change, the two security
// questions, SMS codes, the challenge number and the user's identity information.
// Passwords, answers and codes go into these records exactly as typed.
#include "PlatformRecords/AccountRecords.h"
#include "HttpTrade/HttpTrade.h"

namespace qorv {

// ---------------------------------------------------------------------------------------
// "register"

class Rurariv_RegisterResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_RegisterResponseResultVO, ResponseResultVO)
public:
    QString pinsCode;
};

class Rurariv_RegisterResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_RegisterResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_RegisterResponseResultVO> result;
};

class Rurariv_RegisterRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_RegisterRequestVO, RequestVO)
    QORV_ACTION("register", Rurariv_RegisterResponseVO)
public:
    QString userID, name, password, phone, mail, volatileCode, deviceID, marketID;
};

// ---------------------------------------------------------------------------------------
// "register_q"

class Framework_RegisterSecretQuestionResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_RegisterSecretQuestionResponseResultVO, ResponseResultVO)
public:
    QString pinsCode;
};

class Framework_RegisterSecretQuestionResponseVO : public ResponseVO {
    QORV_RECORD(Framework_RegisterSecretQuestionResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_RegisterSecretQuestionResponseResultVO> result;
};

class Framework_RegisterSecretQuestionRequestVO : public RequestVO {
    QORV_RECORD(Framework_RegisterSecretQuestionRequestVO, RequestVO)
    QORV_ACTION("register_q", Framework_RegisterSecretQuestionResponseVO)
public:
    QString userID, name, password, mail, deviceID, marketID, question1, anwser1, question2, anwser2, encryption;
};

// ---------------------------------------------------------------------------------------
// "getnum", for a logged-on user and without logon: one protocol, two reply shapes. The
// reply class follows the request record that was sent.

class Framework_GetnumResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_GetnumResponseResultVO, ResponseResultVO)
public:
    QString num;
};

class Framework_GetnumResponseVO : public ResponseVO {
    QORV_RECORD(Framework_GetnumResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_GetnumResponseResultVO> result;
};

class Framework_GetnumRequestVO : public RequestVO {
    QORV_RECORD(Framework_GetnumRequestVO, RequestVO)
    QORV_QUERY("getnum", Framework_GetnumResponseVO)
public:
    QString numID;
};

class Framework_NoLogonGetnumResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_NoLogonGetnumResponseResultVO, ResponseResultVO)
public:
    QString num, pinscode;
};

class Framework_NoLogonGetnumResponseVO : public ResponseVO {
    QORV_RECORD(Framework_NoLogonGetnumResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_NoLogonGetnumResponseResultVO> result;
};

class Framework_NoLogonGetnumRequestVO : public RequestVO {
    QORV_RECORD(Framework_NoLogonGetnumRequestVO, RequestVO)
    QORV_QUERY("getnum", Framework_NoLogonGetnumResponseVO)
public:
    QString numID;
};

// Fetches a challenge number for a user code and answers it.
class CustomMarket_UtilGetNumQuestion {
public:
    // One "getnum" exchange on a transport of its own for `url`, blocking the caller.
    // The answer to the returned number (seeds 0 and 0), or a null QString when the
    // exchange failed or the number is absent or empty; the return code is not examined.
    static QString getNumAnswer(const QString& userCode, const QString& url);
    // The same decision on a reply already received.
    static QString answerFromReply(const TypedReply<Framework_GetnumResponseVO>& reply);
};

// ---------------------------------------------------------------------------------------
// "sm"

class Rurariv_SendMessageResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_SendMessageResponseResultVO, ResponseResultVO)
};

class Rurariv_SendMessageResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_SendMessageResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_SendMessageResponseResultVO> result;
};

class Rurariv_SendMessageRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_SendMessageRequestVO, RequestVO)
    QORV_QUERY("sm", Rurariv_SendMessageResponseVO)
public:
    QString phone, type, marketID;
};

// SMS code purposes.
inline constexpr const char* kSmsTypeRecoverPassword = "2";
inline constexpr const char* kSmsTypeRecoverUserID = "3";

// ---------------------------------------------------------------------------------------
// "checkuser"

class Framework_FindPasswordTypeResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_FindPasswordTypeResponseResultVO, ResponseResultVO)
public:
    QString type, q1, q2;
};

class Framework_FindPasswordTypeResponseVO : public ResponseVO {
    QORV_RECORD(Framework_FindPasswordTypeResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_FindPasswordTypeResponseResultVO> result;
};

class Framework_FindPasswordTypeRequestVO : public RequestVO {
    QORV_RECORD(Framework_FindPasswordTypeRequestVO, RequestVO)
    QORV_QUERY("checkuser", Framework_FindPasswordTypeResponseVO)
public:
    QString userID;
};

// ---------------------------------------------------------------------------------------
// "backpwd"

class Rurariv_BackPasswordResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_BackPasswordResponseResultVO, ResponseResultVO)
};

class Rurariv_BackPasswordResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_BackPasswordResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_BackPasswordResponseResultVO> result;
};

class Rurariv_BackPasswordRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_BackPasswordRequestVO, RequestVO)
    QORV_ACTION("backpwd", Rurariv_BackPasswordResponseVO)
public:
    QString phone, password, validateCode, marketID, encryption;
};

// ---------------------------------------------------------------------------------------
// "backpwd_q"

class Framework_SecurityQuestionsResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_SecurityQuestionsResponseResultVO, ResponseResultVO)
};

class Framework_SecurityQuestionsResponseVO : public ResponseVO {
    QORV_RECORD(Framework_SecurityQuestionsResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_SecurityQuestionsResponseResultVO> result;
};

class Framework_SecurityQuestionsRequestVO : public RequestVO {
    QORV_RECORD(Framework_SecurityQuestionsRequestVO, RequestVO)
    QORV_ACTION("backpwd_q", Framework_SecurityQuestionsResponseVO)
public:
    QString userID, password_new, anwser1, anwser2, encryption;
};

// ---------------------------------------------------------------------------------------
// "getuseridbyphone"

class Rurariv_GetUserIDByPhoneResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_GetUserIDByPhoneResponseResultVO, ResponseResultVO)
public:
    QString userID;
};

class Rurariv_GetUserIDByPhoneResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_GetUserIDByPhoneResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_GetUserIDByPhoneResponseResultVO> result;
};

class Rurariv_GetUserIDByPhoneRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_GetUserIDByPhoneRequestVO, RequestVO)
    // An action though it only answers: it spends the SMS code that proves the phone, so
    // its answer is the trader's whether or not the recovery screen still shows.
    QORV_ACTION("getuseridbyphone", Rurariv_GetUserIDByPhoneResponseVO)
public:
    QString phone, validateCode;
};

// ---------------------------------------------------------------------------------------
// "modifypassword"

class Rurariv_ChangeQuilVaRanPasswordResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_ChangeQuilVaRanPasswordResponseResultVO, ResponseResultVO)
};

class Rurariv_ChangeQuilVaRanPasswordResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_ChangeQuilVaRanPasswordResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_ChangeQuilVaRanPasswordResponseResultVO> result;
};

class Rurariv_ChangeQuilVaRanPasswordRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_ChangeQuilVaRanPasswordRequestVO, RequestVO)
    QORV_ACTION("modifypassword", Rurariv_ChangeQuilVaRanPasswordResponseVO)
public:
    QString pindCode, sessionID, oldPassword, userNewPassword, encryption;
};

// ---------------------------------------------------------------------------------------
// "cq"

class Framework_VerifyOldSecretQuestionRequestResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_VerifyOldSecretQuestionRequestResultVO, ResponseResultVO)
public:
};

class Framework_VerifyOldSecretQuestionResponseVO : public ResponseVO {
    QORV_RECORD(Framework_VerifyOldSecretQuestionResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_VerifyOldSecretQuestionRequestResultVO> result;
};

class Framework_VerifyOldSecretQuestionRequestVO : public RequestVO {
    QORV_RECORD(Framework_VerifyOldSecretQuestionRequestVO, RequestVO)
    QORV_QUERY("cq", Framework_VerifyOldSecretQuestionResponseVO)
public:
    QString pinsCode, sessionID, oldA1, oldA2;
};

// ---------------------------------------------------------------------------------------
// "mq"

class Framework_ChangeSQRequestResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_ChangeSQRequestResultVO, ResponseResultVO)
public:
};

class Framework_ChangeSQResponseVO : public ResponseVO {
    QORV_RECORD(Framework_ChangeSQResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_ChangeSQRequestResultVO> result;
};

class Framework_ChangeSQRequestVO : public RequestVO {
    QORV_RECORD(Framework_ChangeSQRequestVO, RequestVO)
    QORV_ACTION("mq", Framework_ChangeSQResponseVO)
public:
    QString pinsCode, sessionID, oldA1, oldA2, q1, a1, q2, a2;
};

// ---------------------------------------------------------------------------------------
// "certification_flow"

class Framework_UserRealNameInfoResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_UserRealNameInfoResponseResultVO, ResponseResultVO)
public:
    QString name, idcard, bankcard, phone;
};

class Framework_UserRealNameInfoResponseVO : public ResponseVO {
    QORV_RECORD(Framework_UserRealNameInfoResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_UserRealNameInfoResponseResultVO> result;
};

class Framework_UserRealNameInfoRequestVO : public RequestVO {
    QORV_RECORD(Framework_UserRealNameInfoRequestVO, RequestVO)
    QORV_QUERY("certification_flow", Framework_UserRealNameInfoResponseVO)
public:
    QString pinscode, sessionID;
};

// ---------------------------------------------------------------------------------------
// "xgyhjcxx"

class Framework_ModifyUserInfoResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_ModifyUserInfoResponseResultVO, ResponseResultVO)
};

class Framework_ModifyUserInfoResponseVO : public ResponseVO {
    QORV_RECORD(Framework_ModifyUserInfoResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_ModifyUserInfoResponseResultVO> result;
};

class Framework_ModifyUserInfoRequestVO : public RequestVO {
    QORV_RECORD(Framework_ModifyUserInfoRequestVO, RequestVO)
    QORV_ACTION("xgyhjcxx", Framework_ModifyUserInfoResponseVO)
public:
    QString sfsbm, sessionID, nc, sjh, yx;
};

} // namespace qorv
