// The demo exchange's platform account protocols, asked through its protocol registry
// as the servlet would: replies read as a client reads them.
#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "PlatformAccounts.h"
#include "ReplyText.h"

namespace {

using Reply = demo::test::ReplyText;

// Each test asks protocols through ask() or its wrappers and reads the reply's code, message or
// named elements. gtest builds a new fixture object for each TEST_F, so a password changed or a
// device activated in one test is not in the exchange object the next test gets. Where a reply
// alone cannot show the effect, the tests look into exchange.accounts() directly.
class PlatformAccountsTest : public ::testing::Test {
protected:
    PlatformAccountsTest() : exchange(demo::Options{}) {}

    Reply ask(const QString& protocol, const QMap<QString, QString>& fields)
    {
        return demo::test::ask(exchange, protocol, fields);
    }
    // LOGONTYPE 1 goes with a user ID in USERID; the refusal table below sends 2 with a phone
    // number in the same field. A successful reply carries the session ID as its positive code, so
    // callers turn code() into the SESSIONID text of later requests.
    Reply logon(const QString& user, const QString& password, const QString& device = QStringLiteral("iDEV1"))
    {
        return ask(QStringLiteral("logon"), {{"USERID", user}, {"PASSWORD", password}, {"LOGONTYPE", "1"}, {"DEVICEID", device}});
    }
    // Logs on and activates the device; the session ID.
    QString activate(const QString& user, const QString& password, const QString& device, const QString& phone = {})
    {
        // This is a logon of its own, so a caller that already holds a session gets a second ID
        // back here.
        const QString session = QString::number(logon(user, password, device).code());
        // The code has to be requested before it is read back through lastActivationCode(), which
        // takes the place of reading it on the phone. The checks are EXPECT because gtest's ASSERT
        // macros return without a value and do not compile in a function that returns a QString.
        EXPECT_EQ(ask(QStringLiteral("getactivecode"), {{"SESSIONID", session}, {"PHONE", phone}}).code(), 0);
        const Reply active = ask(QStringLiteral("active"), {{"SESSIONID", session}, {"DEVICEID", device}, {"PHONE", phone},
                                                            {"ACTIVECODE", exchange.accounts().lastActivationCode(user)}});
        EXPECT_EQ(active.code(), 0) << active.text.toStdString();
        return session;
    }

    demo::DemoExchange exchange;
};

TEST_F(PlatformAccountsTest, LogonGivesAUserCodeOnlyToADeviceActivatedForTheAccount)
{
    // Nothing has been activated yet in this fixture: the logon succeeds and names the user, but
    // its PINSCODE is empty.
    const Reply first = logon(QStringLiteral("demo01"), QStringLiteral("demo1234"));
    EXPECT_GT(first.code(), 0);
    EXPECT_EQ(first.message(), QString());
    EXPECT_EQ(first.element(QStringLiteral("NAME")), QStringLiteral("演示用户"));
    // In Qt a null QString equals an empty one, so this check holds for empty text whether or not
    // the string is null.
    EXPECT_EQ(first.element(QStringLiteral("PINSCODE")), QString());

    activate(QStringLiteral("demo01"), QStringLiteral("demo1234"), QStringLiteral("iDEV1"));
    const Reply again = logon(QStringLiteral("demo01"), QStringLiteral("demo1234"));
    // Only the prefix is compared; the rest of the user code is left open.
    EXPECT_TRUE(again.element(QStringLiteral("PINSCODE")).startsWith(QStringLiteral("UC")));
    // The activation belongs to the pair of account and device: the same account on another device
    // gets no code, and neither does another account on the activated device.
    EXPECT_EQ(logon(QStringLiteral("demo01"), QStringLiteral("demo1234"), QStringLiteral("iOTHER")).element(QStringLiteral("PINSCODE")), QString());
    EXPECT_EQ(logon(QStringLiteral("demo02"), QStringLiteral("demo5678"), QStringLiteral("iDEV1")).element(QStringLiteral("PINSCODE")), QString());
}

TEST_F(PlatformAccountsTest, RefusalsAreInChinese)
{
    struct Case {
        const char* name;
        const char* protocol;
        QMap<QString, QString> fields;
        const char* message;
    };
    // The first two rows expect the same text, so a reply does not tell a wrong password from an
    // unknown account. In the "wrong answers" row A1 is right and only A2 is wrong (the recovery
    // test succeeds with 北京), so one wrong answer of the two is enough for a refusal.
    const QList<Case> cases = {
        {"wrong password", "logon", {{"USERID", "demo01"}, {"PASSWORD", "nope1234"}, {"LOGONTYPE", "1"}}, "用户名或密码错误"},
        {"unknown phone", "logon", {{"USERID", "13999999999"}, {"PASSWORD", "demo1234"}, {"LOGONTYPE", "2"}}, "用户名或密码错误"},
        {"wrong SMS code", "backpwd", {{"PHONE", "13800000001"}, {"PASSWORD", "abcd1234"}, {"VALIDATECODE", "000000"}}, "短信验证码错误"},
        {"wrong answers", "backpwd_q", {{"USERID", "demo02"}, {"PWD", "abcd1234"}, {"A1", "李梅"}, {"A2", "上海"}}, "密保答案错误"},
        {"taken user ID", "register_q", {{"USERID", "demo01"}, {"PASSWORD", "abcd1234"}}, "用户名已存在"},
        {"no session", "islogon", {{"SESSIONID", "1"}}, "会话已失效"},
    };
    for (const Case& c : cases) {
        const Reply r = ask(QString::fromLatin1(c.protocol), c.fields);
        // Only the sign is checked, as the exact code is not part of this test. EXPECT lets the
        // remaining rows run after a failure, and the row's name tells which one failed.
        EXPECT_LT(r.code(), 0) << c.name;
        // The messages are narrow literals with Chinese text, so they must be read as UTF-8;
        // fromLatin1 is enough for the ASCII protocol names.
        EXPECT_EQ(r.message(), QString::fromUtf8(c.message)) << c.name;
    }
}

TEST_F(PlatformAccountsTest, ActivationOfAnAccountWithoutPhoneNeedsOneAndKeepsIt)
{
    const QString session = QString::number(logon(QStringLiteral("demo02"), QStringLiteral("demo5678")).code());
    // Without a PHONE field the request is refused, since demo02 has no number on file; activate()
    // below sends one and gets through.
    EXPECT_LT(ask(QStringLiteral("getactivecode"), {{"SESSIONID", session}}).code(), 0);
    const Reply wrong = ask(QStringLiteral("active"), {{"SESSIONID", session}, {"ACTIVECODE", "x"}});
    EXPECT_EQ(wrong.message(), QStringLiteral("激活码错误"));
    // The number goes along with both requests of the activation, and afterwards it is stored on
    // the account itself.
    activate(QStringLiteral("demo02"), QStringLiteral("demo5678"), QStringLiteral("iDEV9"), QStringLiteral("13900000002"));
    EXPECT_EQ(exchange.accounts().account(QStringLiteral("demo02")).phone, QStringLiteral("13900000002"));
}

TEST_F(PlatformAccountsTest, SessionLivesUntilLogoutAlsoAfterLogoutuser)
{
    const QString session = QString::number(logon(QStringLiteral("demo01"), QStringLiteral("demo1234")).code());
    // logoutuser answers 0 yet leaves the session alive, as the islogon after it shows; only
    // logout ends it.
    EXPECT_EQ(ask(QStringLiteral("logoutuser"), {{"SESSIONID", session}, {"USERID", "demo01"}}).code(), 0);
    const Reply check = ask(QStringLiteral("islogon"), {{"SESSIONID", session}});
    EXPECT_EQ(check.code(), 0);
    EXPECT_FALSE(check.element(QStringLiteral("NUM")).isEmpty());
    EXPECT_EQ(ask(QStringLiteral("logout"), {{"SESSIONID", session}}).code(), 0);
    // The exact code matters here, unlike in the refusal table: -101 is the reply for a session
    // that has ended.
    EXPECT_EQ(ask(QStringLiteral("islogon"), {{"SESSIONID", session}}).code(), -101);
    EXPECT_FALSE(exchange.accounts().sessionAlive(session));
}

TEST_F(PlatformAccountsTest, RecoveriesByPhoneAndByQuestions)
{
    // TYPE tells which recovery an account has: 1 by phone, 2 by questions (whose text comes
    // along), 0 for a user ID that does not exist.
    const Reply phoneAccount = ask(QStringLiteral("checkuser"), {{"USERID", "demo01"}});
    EXPECT_EQ(phoneAccount.element(QStringLiteral("TYPE")), QStringLiteral("1"));
    const Reply questionAccount = ask(QStringLiteral("checkuser"), {{"USERID", "demo02"}});
    EXPECT_EQ(questionAccount.element(QStringLiteral("TYPE")), QStringLiteral("2"));
    EXPECT_EQ(questionAccount.element(QStringLiteral("Q1")), QStringLiteral("您母亲的姓名是？"));
    EXPECT_EQ(ask(QStringLiteral("checkuser"), {{"USERID", "nobody"}}).element(QStringLiteral("TYPE")), QStringLiteral("0"));

    // SMS codes are looked up by phone and TYPE together: the one sent with 2 is used for backpwd,
    // the one sent with 3 for getuseridbyphone.
    EXPECT_EQ(ask(QStringLiteral("sm"), {{"PHONE", "13800000001"}, {"TYPE", "2"}}).code(), 0);
    const QString code = exchange.accounts().lastSmsCode(QStringLiteral("13800000001"), QStringLiteral("2"));
    // The steps after this send the code, so the test stops here if none was made.
    ASSERT_EQ(code.size(), 6);
    EXPECT_EQ(ask(QStringLiteral("backpwd"), {{"PHONE", "13800000001"}, {"PASSWORD", "newpass99"}, {"VALIDATECODE", code}}).code(), 0);
    // Logging on as demo01 shows that the reset, which named only the phone, reached the right
    // account.
    EXPECT_GT(logon(QStringLiteral("demo01"), QStringLiteral("newpass99")).code(), 0);
    // A code is good once.
    EXPECT_LT(ask(QStringLiteral("backpwd"), {{"PHONE", "13800000001"}, {"PASSWORD", "other999"}, {"VALIDATECODE", code}}).code(), 0);

    // This protocol takes the new password as PWD, where backpwd takes PASSWORD.
    EXPECT_EQ(ask(QStringLiteral("backpwd_q"), {{"USERID", "demo02"}, {"PWD", "byanswer1"}, {"A1", "李梅"}, {"A2", "北京"}}).code(), 0);
    EXPECT_GT(logon(QStringLiteral("demo02"), QStringLiteral("byanswer1")).code(), 0);

    EXPECT_EQ(ask(QStringLiteral("sm"), {{"PHONE", "13800000001"}, {"TYPE", "3"}}).code(), 0);
    const Reply id = ask(QStringLiteral("getuseridbyphone"),
                         {{"PHONE", "13800000001"}, {"VALIDATECODE", exchange.accounts().lastSmsCode("13800000001", "3")}});
    EXPECT_EQ(id.element(QStringLiteral("USERID")), QStringLiteral("demo01"));
    // A number that belongs to no account is refused when the SMS is requested, before there is
    // any code to send back.
    EXPECT_LT(ask(QStringLiteral("sm"), {{"PHONE", "13712345678"}, {"TYPE", "3"}}).code(), 0);
}

TEST_F(PlatformAccountsTest, RegistrationPasswordChangeAndQuestions)
{
    EXPECT_EQ(ask(QStringLiteral("register_q"), {{"USERID", "fresh1"}, {"PASSWORD", "fresh123"}, {"Q1", "甲"}, {"A1", "一"},
                                                 {"Q2", "乙"}, {"A2", "二"}}).code(), 0);
    // A registered account can log on at once; no activation step is needed in between.
    const QString session = QString::number(logon(QStringLiteral("fresh1"), QStringLiteral("fresh123")).code());
    EXPECT_EQ(ask(QStringLiteral("modifypassword"), {{"SESSIONID", session}, {"OLDPASSWORD", "wrong"}, {"NEWPASSWORD", "x"}}).message(),
              QStringLiteral("原密码错误"));
    // The same session is used for the question requests that follow, so a password change must
    // not end it.
    EXPECT_EQ(ask(QStringLiteral("modifypassword"), {{"SESSIONID", session}, {"OLDPASSWORD", "fresh123"}, {"NEWPASSWORD", "fresh456"}}).code(), 0);
    EXPECT_EQ(ask(QStringLiteral("cq"), {{"SESSIONID", session}, {"OA1", "一"}, {"OA2", "错"}}).message(), QStringLiteral("密保答案错误"));
    EXPECT_EQ(ask(QStringLiteral("cq"), {{"SESSIONID", session}, {"OA1", "一"}, {"OA2", "二"}}).code(), 0);
    // mq needs the old answers (OA1, OA2) besides the new questions and answers; checkuser then
    // shows the new first question.
    EXPECT_EQ(ask(QStringLiteral("mq"), {{"SESSIONID", session}, {"OA1", "一"}, {"OA2", "二"}, {"Q1", "丙"}, {"A1", "三"},
                                         {"Q2", "丁"}, {"A2", "四"}}).code(), 0);
    EXPECT_EQ(ask(QStringLiteral("checkuser"), {{"USERID", "fresh1"}}).element(QStringLiteral("Q1")), QStringLiteral("丙"));
}

} // namespace
