#include "HttpTrade/TraderSessionRecords.h"
#include "HttpTrade/Record.h"
#include "platform/Format.h"

namespace qorv {

namespace {
// A field's value as descriptions show it: nil as "(null)", secrets masked.
QString shown(const Record& record, const char* element)
{
    const Field* f = record.fieldTable().find(QString::fromLatin1(element));
    return f ? record.describedValue(*f) : QStringLiteral("(null)");
}

// For flags whose element name only looks like a password ("CHG_PWD" says whether the
// password must change): shown as they are.
QString shownPlain(const QString& value)
{
    return value.isNull() ? QStringLiteral("(null)") : value;
}
} // namespace

QORV_FIELDS(LogonReqVO, QORV_S("U", userID), QORV_S("PASSWORD", password), QORV_S("IC", encryptStr),
            QORV_S("RANDOM_KEY", randomKey))
QORV_FIELDS(LogonRepVO, QORV_R("RESULT", result))
QORV_FIELDS(LogonResponseResultVO, QORV_S("MODULE_ID", moduleID), QORV_S("LAST_TIME", lastTime),
            QORV_S("LAST_IP", lastIP), QORV_S("CHG_PWD", needChangeTradePwd), QORV_S("RANDOM_KEY", randomKey),
            QORV_S("NAME", userName), QORV_S("U", traderID), QORV_S("UT", traderType), QORV_S("CFP", needChangeFundPwd),
            QORV_S("JSI", systemRight))

QString LogonResponseResultVO::description() const
{
    return format(QStringLiteral("<%@[retCode=%lld,retMessage=%@,moduleID=%@,lastTime=%@,lastIP=%@,randomKey=%@,userName=%@,"
                                 "needChangeFundpwd=%@,traderID=%@,needChangeTradePwd=%@,systemRight=%@,traderType=%@]>"),
                  className(), retCode(), shown(*this, "MESSAGE"), shown(*this, "MODULE_ID"), shown(*this, "LAST_TIME"),
                  shown(*this, "LAST_IP"), shown(*this, "RANDOM_KEY"), shown(*this, "NAME"), shown(*this, "CFP"),
                  shown(*this, "U"), shownPlain(needChangeTradePwd), shown(*this, "JSI"), shown(*this, "UT"));
}

QORV_FIELDS(LogoffReqVO, QORV_S("U", userID), QORV_S("S_I", sessionID))
QORV_FIELDS(LogoffRepVO, QORV_R("RESULT", result))
QORV_FIELDS(LogoffResponseResultVO)

QORV_FIELDS(CheckUserReqVO, QORV_S("U", userID), QORV_S("S_I", sessionID), QORV_S("MODULE_ID", moduleID))
QORV_FIELDS(CheckUserRepVO, QORV_R("RESULT", result))
QORV_FIELDS(CheckUserResponseResultVO, QORV_S("MODULE_ID", moduleID))

QORV_FIELDS(ChangePwdReqVO, QORV_S("U", userID), QORV_S("OLD_PASSWORD", oldPassword), QORV_S("NEW_PASSWORD", n_Password),
            QORV_S("S_I", sessionID))
QORV_FIELDS(ChangePwdRepVO, QORV_R("RESULT", result))
QORV_FIELDS(ChangePasswordResponseResultVO)

QORV_FIELDS(CheckTraderAndMemberRalationRequestVO, QORV_S("U", userID), QORV_S("PASSWORD", password),
            QORV_S("IC", encryptStr))
QORV_FIELDS(CheckTraderAndMemberRalationResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(CheckTraderAndMemberRalationResponseResultVO, QORV_S("BID", b_MemberID))

QORV_FIELDS(ServerNameReqVO, QORV_S("PINSCODE", pinsCode), QORV_S("SESSIONID", sessionID))
QORV_FIELDS(ServerNameRepVO, QORV_R("RESULT", result))
QORV_FIELDS(ServerNameRepResultVO, QORV_S("SERVER", server))

QString ServerNameRepResultVO::description() const
{
    return format(QStringLiteral("<%@[retCode = %lld,retMessage = %@,serverName = %@]>"), className(), retCode(),
                  shown(*this, "MESSAGE"), shown(*this, "SERVER"));
}

QORV_FIELDS(GetAdvertisementRequestVO, QORV_S("PINSCODE", pindCode), QORV_S("SESSIONID", sessionID), QORV_S("TYPE", type))
QORV_FIELDS(GetAdvertisementResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(GetAdvertisementResponseResultVO, QORV_S("JSON", json), QORV_LABELLED("retCode", "retMessage"))

QORV_FIELDS(AdTapCountRequestVO, QORV_S("PINSCODE", pinsCode), QORV_S("SESSIONID", sessionID), QORV_S("ADID", adID),
            QORV_S("NOTE", note))
QORV_FIELDS(AdTapCountResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(AdTapCountResponseResultVO)

} // namespace qorv
