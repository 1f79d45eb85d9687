// Registration and the two recoveries against a fake platform server.
#include "AccountFixture.h"

#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_BackPwdVC.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_BackPwdWithPhoneOrQuestionVC.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_BackUserIDVC.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_RegisterWithQuestionVC.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_NSUserDefaultsTools.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TextField.h"

#include <QSemaphore>
#include <atomic>

using namespace qorv;
using namespace qorv::test;

namespace {

// Every row goes through all four rules, so it pins what each rule refuses as well as what it
// accepts. The rules must match the string from its first character to its last: a leading space,
// or a newline after an otherwise good password, is enough to fail.
TEST(AccountRulesTest, WholeStringRules)
{
    // The four flags are the expected verdicts in the order password, answer, user ID, mail.
    // "abcd1234" passes the first three and fails as mail, while "李梅abc1" passes as an answer
    // alone, since Chinese characters are allowed there but not in a user ID.
    const struct {
        const char* text;
        bool password, answer, userID, mail;
    } cases[] = {
        {"abcd1234", true, true, true, false},
        {"12345678", false, true, true, false},           // all digits
        {"abcdefgh", false, true, true, false},           // all letters
        {"abc1234", false, true, true, false},            // seven
        {"abcd1234\n", false, false, false, false},       // nothing after the end
        {" abcd1234", false, false, false, false},
        {"李梅abc1", false, true, false, false},
        {"李 梅", false, false, false, false},
        {"a_b", false, false, false, false},
        {"a@b.cn", false, false, false, true},
        {"first.last+x@mail.example.info", false, false, false, true},
        {"a@b.c", false, false, false, false},            // one letter after the dot
        {"a@b.comcn", false, false, false, false},        // five
        {"a@b.cn ", false, false, false, false},
    };
    for (const auto& c : cases) {
        // The table holds Chinese text, so it is decoded as UTF-8; a Latin-1 conversion would turn
        // one Chinese character into three and change the verdicts.
        const QString t = QString::fromUtf8(c.text);
        EXPECT_EQ(AccountRules::isPassword(t), c.password) << c.text;
        EXPECT_EQ(AccountRules::isAnswer(t), c.answer) << c.text;
        EXPECT_EQ(AccountRules::isUserID(t), c.userID) << c.text;
        EXPECT_EQ(AccountRules::isMail(t), c.mail) << c.text;
    }
    // Both strings mix letters and digits, so length alone decides: 16 + 16 = 32 is accepted and
    // 17 + 16 = 33 is refused.
    EXPECT_TRUE(AccountRules::isPassword(QString(16, QLatin1Char('a')) + QString(16, QLatin1Char('1'))));
    EXPECT_FALSE(AccountRules::isPassword(QString(17, QLatin1Char('a')) + QString(16, QLatin1Char('1'))));
    // The limit counts characters, not encoded bytes: 32 Chinese characters pass although they
    // take 96 bytes in UTF-8.
    EXPECT_TRUE(AccountRules::isAnswer(QString(32, QChar(0x4E00))));
    EXPECT_FALSE(AccountRules::isAnswer(QString(33, QLatin1Char('a'))));
    // A user ID has the same limit of 32 but, unlike a password, may consist of letters alone.
    EXPECT_TRUE(AccountRules::isUserID(QString(32, QLatin1Char('a'))));
    EXPECT_FALSE(AccountRules::isUserID(QString(33, QLatin1Char('a'))));
}

// Supplies a registration form that passes its checks as filled, so a test can spoil one thing and
// know that this one thing caused the outcome.
class RegisterTest : public AccountTest {
protected:
    // Shows a new form in a new window on each call and leaves it one submitClick() away from
    // being sent.
    CustomMarket_RegisterWithQuestionVC* showFilled()
    {
        auto* s = show(new CustomMarket_RegisterWithQuestionVC);
        s->userNameTF()->setText(QStringLiteral("newUser1"));
        s->nickNameTF()->setText(QStringLiteral("小王"));
        s->passwordTF()->setText(QStringLiteral("abcd1234"));
        s->affirmPwdTF()->setText(QStringLiteral("abcd1234"));
        // Mail is optional: the empty field passes, and the mail rule applies once something is
        // typed.
        s->mailTF()->setText(QString());
        // The two questions have to differ, hence q2 here and q5 below; equal ones are refused
        // before submission.
        s->question1()->setText(accountText(QStringLiteral("q2")));
        s->anwser1()->setText(QStringLiteral("李梅"));
        s->question2()->setText(accountText(QStringLiteral("q5")));
        s->anwser2()->setText(QStringLiteral("北京"));
        // The agreement is a toggle. This one click ticks it, and a second click, as in the last
        // row of the table of spoiled forms, takes the tick away again.
        s->agreeClick();
        return s;
    }
};

// Runs one spoiled form per row and expects the submission to stop in the form itself, either with
// one alert or by moving the focus to the field that is missing its content.
TEST_F(RegisterTest, EachCheckInTurnStopsWithItsMessageOrField)
{
    using Form = CustomMarket_RegisterWithQuestionVC;
    // A row sets either key or focus. When key is null, focus must be filled in, because calling
    // an empty std::function throws; when key is set, focus is left empty and is not called.
    struct Case {
        const char* name;
        std::function<void(Form*)> spoil;
        const char* key;                        // the message, or
        std::function<TextField*(Form*)> focus; // the field that gets the focus
    };
    // Empty questions and answers are reported by focus alone, while content that breaks a rule
    // gets a message. For example, an empty first answer focuses its field, but "李梅!" brings up
    // answer1_error.
    const QList<Case> cases = {
        {"user ID with an underscore", [](Form* f) { f->userNameTF()->setText(QStringLiteral("new_user")); }, "txUserNameIsError", {}},
        {"user ID of 33", [](Form* f) { f->userNameTF()->setText(QString(33, QLatin1Char('u'))); }, "txUserNameIsError", {}},
        {"password of digits", [](Form* f) { f->passwordTF()->setText(QStringLiteral("12345678")); }, "txPasswordError", {}},
        {"confirmation differs", [](Form* f) { f->affirmPwdTF()->setText(QStringLiteral("abcd12345")); }, "txAffirmPasswordError", {}},
        {"mail ending in one letter", [](Form* f) { f->mailTF()->setText(QStringLiteral("a@b.c")); }, "txMailError", {}},
        {"mail ending in five", [](Form* f) { f->mailTF()->setText(QStringLiteral("a@b.abcde")); }, "txMailError", {}},
        {"first question on the prompt row", [](Form* f) { f->question1()->setText(QString()); }, nullptr, [](Form* f) { return f->question1(); }},
        {"no first answer", [](Form* f) { f->anwser1()->setText(QString()); }, nullptr, [](Form* f) { return f->anwser1(); }},
        {"no second question", [](Form* f) { f->question2()->setText(QString()); }, nullptr, [](Form* f) { return f->question2(); }},
        {"no second answer", [](Form* f) { f->anwser2()->setText(QString()); }, nullptr, [](Form* f) { return f->anwser2(); }},
        {"same question twice, bad answer too",
         [](Form* f) {
             // Two faults at once fix the order of the checks: "a b" breaks the answer rule
             // because of its space, yet the message must be the one about equal questions, so
             // that comparison comes before the answer rule.
             f->question2()->setText(f->question1()->text());
             f->anwser1()->setText(QStringLiteral("a b"));
         },
         "questionsDoNotSame", {}},
        {"answer with punctuation", [](Form* f) { f->anwser1()->setText(QStringLiteral("李梅!")); }, "answer1_error", {}},
        {"second answer of 33", [](Form* f) { f->anwser2()->setText(QString(33, QLatin1Char('b'))); }, "answer2_error", {}},
        {"agreement not ticked", [](Form* f) { f->agreeClick(); }, "noAgreeProtocol", {}},
    };
    for (const Case& c : cases) {
        // Each row starts from a fresh valid form, so the fault of one row can't leak into the
        // next.
        Form* form = showFilled();
        c.spoil(form);
        form->submitClick();
        settle();
        if (c.key) {
            // Exactly one alert shows that the form stops at the first failed check instead of
            // stacking up messages.
            EXPECT_EQ(AlertController::presentedAlerts().size(), 1) << c.name;
            EXPECT_EQ(alertMessage(), accountText(QString::fromLatin1(c.key))) << c.name;
        } else {
            // No alert may accompany the focus change; alertMessage() gives a null string when
            // nothing is shown.
            EXPECT_EQ(alertMessage(), QString()) << c.name;
            EXPECT_TRUE(InputViews::isFirstResponder(c.focus(form))) << c.name;
        }
        // An alert left open would be counted in the next row, where a single one is expected.
        closeAlerts();
        // show() overwrites the window pointer with a new MainWindow, so the old window is deleted
        // here while the pointer still leads to it.
        delete window.data();
        settle();
    }
    // Counted over all rows together: none of the spoiled forms reached the server.
    EXPECT_EQ(server.requestCount(), 0);
}

// The question is chosen from a picker that stands in for the keyboard, and row 0 is the prompt,
// which means no question.
TEST_F(RegisterTest, PickerRowGoesIntoTheQuestionFieldAndThePromptRowEmptiesIt)
{
    auto* form = show(new CustomMarket_RegisterWithQuestionVC);
    EXPECT_EQ(form->questionPickerView()->questions().size(), 8);
    EXPECT_EQ(InputViews::inputView(form->question1()), form->questionPickerView());
    // The picker is attached to the field as its input view, so the selection is made while the
    // field is being edited, and the text is read after editing has ended.
    InputViews::becomeFirstResponder(form->question1());
    // Text keys run one ahead of the row index: row 3 yields q4.
    form->questionPickerView()->userSelectRow(3, 0);
    InputViews::resignFirstResponder(form->question1());
    EXPECT_EQ(form->question1()->text(), accountText(QStringLiteral("q4")));
    InputViews::becomeFirstResponder(form->question1());
    // The field still holds q4 here, so the empty text below shows that the prompt row clears an
    // earlier choice and doesn't merely leave the field alone.
    form->questionPickerView()->userSelectRow(0, 0);
    InputViews::resignFirstResponder(form->question1());
    EXPECT_EQ(form->question1()->text(), QString());
}

// Sends the same form twice, first refused and then accepted, to show what each outcome does to
// the fields and to the stored user code.
TEST_F(RegisterTest, DocumentSuccessAndRefusal)
{
    answer(QStringLiteral("register_q"), QStringLiteral("<RETCODE>3</RETCODE><MESSAGE>用户名已存在</MESSAGE>"));
    CustomMarket_RegisterWithQuestionVC* form = showFilled();
    // showFilled() leaves the mail empty, so it is set here to have a MAIL value to look for in
    // the request.
    form->mailTF()->setText(QStringLiteral("w@x.cn"));
    form->submitClick();
    settle();
    const QString doc = lastSent(QStringLiteral("register_q"));
    EXPECT_EQ(elementOf(doc, QStringLiteral("USERID")), QStringLiteral("newUser1"));
    EXPECT_EQ(elementOf(doc, QStringLiteral("NAME")), QStringLiteral("小王"));
    EXPECT_EQ(elementOf(doc, QStringLiteral("PASSWORD")), QStringLiteral("abcd1234"));
    EXPECT_EQ(elementOf(doc, QStringLiteral("MAIL")), QStringLiteral("w@x.cn"));
    // The market ID isn't typed into any field; the request has to carry it by itself.
    EXPECT_EQ(elementOf(doc, QStringLiteral("MARKETID")), QStringLiteral("3086"));
    EXPECT_EQ(elementOf(doc, QStringLiteral("Q1")), accountText(QStringLiteral("q2")));
    EXPECT_EQ(elementOf(doc, QStringLiteral("A2")), QStringLiteral("北京"));
    // A positive code is a refusal too; the form keeps its contents.
    EXPECT_EQ(alertMessage(), QStringLiteral("用户名已存在"));
    EXPECT_EQ(form->userNameTF()->text(), QStringLiteral("newUser1"));
    closeAlerts();

    // A known code is stored first, so that an empty PINSCODE overwriting it would be noticed at
    // the end.
    CustomMarket_NSUserDefaultsTools::setActiveCode(QStringLiteral("UC-OLD"));
    // This replaces the refusal stored under the same protocol name, so the next request gets the
    // success reply.
    answer(QStringLiteral("register_q"), QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE><PINSCODE></PINSCODE>"));
    // Nothing is filled in again: the second submission relies on the refusal having kept the
    // fields and the tick.
    form->submitClick();
    settle();
    EXPECT_EQ(alertMessage(), accountText(QStringLiteral("register_success")));
    for (TextField* f : {form->userNameTF(), form->nickNameTF(), form->passwordTF(), form->affirmPwdTF(), form->mailTF(),
                         form->question1(), form->anwser1(), form->question2(), form->anwser2()})
        EXPECT_EQ(f->text(), QString());
    // Success empties the nine text fields but leaves the agreement ticked.
    EXPECT_TRUE(form->isAgree());
    // No user code in the reply: the stored one stays.
    EXPECT_EQ(CustomMarket_NSUserDefaultsTools::activeCode(), QStringLiteral("UC-OLD"));
}

// ---------------------------------------------------------------- recovery

TEST_F(AccountTest, RecoveryCheckChoosesThePanelByType)
{
    // locked is the expected state of both the user ID field and the type button, which the screen
    // locks together once a recovery panel has opened.
    struct Case {
        const char* type;
        bool phonePanel, questionPanel, locked;
        const char* message;
    };
    // The TYPE in the reply decides: 1 opens the phone panel, 2 the question panel. With 0 neither
    // opens and the ID stays editable, so another one can be tried. Its message comes from the
    // screen, since the reply has RETCODE 0 and an empty MESSAGE.
    const Case cases[] = {
        {"1", true, false, true, nullptr},
        {"2", false, true, true, nullptr},
        {"0", false, false, false, "此用户不存在"},
    };
    for (const Case& c : cases) {
        // The questions are sent with every type, so TYPE and not their presence has to select the
        // panel.
        answer(QStringLiteral("checkuser"),
               QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE><TYPE>%1</TYPE><Q1>问一</Q1><Q2>问二</Q2>").arg(QLatin1String(c.type)));
        auto* s = show(new CustomMarket_BackPwdWithPhoneOrQuestionVC);
        // The first click is made with the ID still empty, and its alert is expected at once,
        // without waiting for any reply.
        s->validateUserNameBtnClick();
        EXPECT_EQ(alertMessage(), accountText(QStringLiteral("txUserNameIsNil"))) << c.type;
        closeAlerts();
        // This ID has Chinese characters and a space, which the registration rule refuses.
        // Recovery must still send it unchanged, so the check here is not the registration rule.
        s->userID()->setText(QStringLiteral("任何 ID"));
        s->validateUserNameBtnClick();
        settle();
        EXPECT_EQ(elementOf(lastSent(QStringLiteral("checkuser")), QStringLiteral("USERID")), QStringLiteral("任何 ID")) << c.type;
        EXPECT_EQ(s->phoneView()->isVisible(), c.phonePanel) << c.type;
        EXPECT_EQ(s->securityView()->isVisible(), c.questionPanel) << c.type;
        EXPECT_EQ(CustomMarket_AccountScreen::isLocked(s->userID()), c.locked) << c.type;
        EXPECT_EQ(CustomMarket_AccountScreen::isLocked(s->typeBtn()), c.locked) << c.type;
        EXPECT_EQ(alertMessage(), c.message ? QString::fromUtf8(c.message) : QString()) << c.type;
        if (c.questionPanel) {
            EXPECT_EQ(s->question1TF()->text(), QStringLiteral("问一"));
            EXPECT_EQ(s->question2TF()->text(), QStringLiteral("问二"));
            // Opening the question panel also switches the new-user flag on, the same flag that
            // the logged-on test below sets by hand to reach this panel directly.
            EXPECT_TRUE(s->isNewUser());
        }
        closeAlerts();
        delete window.data();
        settle();
    }
}

// A logged-on user skips the user check: the ID comes from the logon data, and success returns to
// the screen underneath.
TEST_F(AccountTest, QuestionRecoveryForALoggedOnUserSendsItsIDAndKeepsTheFields)
{
    logOn(QStringLiteral("me"));
    answer(QStringLiteral("backpwd_q"), QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE>"));
    // A plain screen goes in as the root, so that there is something to return to and the return
    // can be observed.
    auto* root = new CustomMarket_AccountScreen;
    show(root);
    auto* s = new CustomMarket_BackPwdWithPhoneOrQuestionVC;
    // Set before the push, so that the screen comes up with the ID part hidden and the question
    // panel open, without a checkuser request.
    s->setIsNewUser(true);
    nav->pushViewController(s, false);
    settle();
    EXPECT_TRUE(s->userIDView()->isHidden());
    EXPECT_TRUE(s->securityView()->isVisible());
    // Text placed in the hidden ID field must have no effect; the request below has to name "me",
    // the logged-on user.
    s->userID()->setText(QStringLiteral("someone-else"));
    s->q_passwordTF()->setText(QStringLiteral("abcd1234"));
    s->q_affirmPwdTF()->setText(QStringLiteral("abcd1234"));
    // Both passwords are already valid, so the empty answers are what stops this click; it moves
    // the focus to the first of them.
    s->modifyBtnClick();
    EXPECT_TRUE(InputViews::isFirstResponder(s->anwser1TF()));
    s->anwser1TF()->setText(QStringLiteral("一"));
    s->anwser2TF()->setText(QStringLiteral("二"));
    s->modifyBtnClick();
    settle();
    const QString doc = lastSent(QStringLiteral("backpwd_q"));
    EXPECT_EQ(elementOf(doc, QStringLiteral("USERID")), QStringLiteral("me"));
    EXPECT_EQ(elementOf(doc, QStringLiteral("PWD")), QStringLiteral("abcd1234"));
    EXPECT_EQ(alertMessage(), accountText(QStringLiteral("passwordChange_success")));
    // Unlike the phone recovery, this one leaves its fields filled after success.
    EXPECT_EQ(s->anwser1TF()->text(), QStringLiteral("一"));
    closeAlerts();
    EXPECT_EQ(nav->topViewController(), root);
}

// Walks the phone path in the order a user has to take it: check the ID, request a code, then
// change the password with that code.
TEST_F(AccountTest, PhoneRecoveryClearsItsPanelOnSuccess)
{
    // All three protocols need an answer of their own, because the fixture replies to any other
    // with RETCODE -1.
    answer(QStringLiteral("checkuser"), QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE><TYPE>1</TYPE>"));
    answer(QStringLiteral("sm"), QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE>"));
    answer(QStringLiteral("backpwd"), QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE>"));
    auto* s = show(new CustomMarket_BackPwdWithPhoneOrQuestionVC);
    s->userID()->setText(QStringLiteral("u1"));
    s->validateUserNameBtnClick();
    settle();
    // Eleven digits, but starting with 2: the length is right and the number is still refused,
    // before any sm request is made.
    s->phoneTF()->setText(QStringLiteral("23800000001"));
    s->getVerifyCodeClick();
    EXPECT_EQ(alertMessage(), accountText(QStringLiteral("txPhoneNumError")));
    closeAlerts();
    EXPECT_EQ(lastSent(QStringLiteral("sm")), QString());
    s->phoneTF()->setText(QStringLiteral("13800000001"));
    s->getVerifyCodeClick();
    settle();
    const QString sms = lastSent(QStringLiteral("sm"));
    // The code request states its purpose in TYPE: 2 for this password recovery, 3 for the user ID
    // recovery further down.
    EXPECT_EQ(elementOf(sms, QStringLiteral("TYPE")), QStringLiteral("2"));
    EXPECT_EQ(elementOf(sms, QStringLiteral("MARKETID")), QStringLiteral("3086"));
    EXPECT_EQ(alertMessage(), accountText(QStringLiteral("send_success")));
    closeAlerts();

    // Each row passes the checks before its own: "abcdefgh" is confirmed correctly but has no
    // digit, "abcd1235" differs from a valid password in its last character, and the third row
    // lacks nothing but the code.
    const struct {
        const char* password;
        const char* confirm;
        const char* code;
        const char* key;
    } checks[] = {
        {"abcdefgh", "abcdefgh", "1", "txPasswordError"},
        {"abcd1234", "abcd1235", "1", "txAffirmPasswordError"},
        {"abcd1234", "abcd1234", "", "txVerifyCodeIsNil"},
    };
    for (const auto& c : checks) {
        s->passwordTF()->setText(QString::fromLatin1(c.password));
        s->affirmPwdTF()->setText(QString::fromLatin1(c.confirm));
        s->verifyCodeTF()->setText(QString::fromLatin1(c.code));
        s->modifyBtnClick();
        EXPECT_EQ(alertMessage(), accountText(QString::fromLatin1(c.key))) << c.key;
        closeAlerts();
    }
    // A null document means that none of the three failed checks sent a password change.
    EXPECT_EQ(lastSent(QStringLiteral("backpwd")), QString());
    // The password and its confirmation are still those of the last row, so adding the code
    // completes the form.
    s->verifyCodeTF()->setText(QStringLiteral("123456"));
    s->modifyBtnClick();
    settle();
    EXPECT_EQ(elementOf(lastSent(QStringLiteral("backpwd")), QStringLiteral("VALIDATECODE")), QStringLiteral("123456"));
    EXPECT_EQ(alertMessage(), accountText(QStringLiteral("passwordChange_success")));
    for (TextField* f : {s->phoneTF(), s->passwordTF(), s->affirmPwdTF(), s->verifyCodeTF()}) EXPECT_EQ(f->text(), QString());
}

// This screen collects the failures of all its checks into one alert, where the screens above stop
// at the first.
TEST_F(AccountTest, PhoneRecoveryScreenShowsEveryMessageAtOnce)
{
    auto* s = show(new CustomMarket_BackPwdVC);
    // Every check fails: no phone, no password, a confirmation that is not it, no code.
    s->affirmPwdTF()->setText(QStringLiteral("x"));
    s->submitClick();
    // The messages are expected in the order phone, password, confirmation, code, one per line.
    const QStringList all = {accountText(QStringLiteral("txPhoneNumError")), accountText(QStringLiteral("txPasswordError")),
                             accountText(QStringLiteral("txAffirmPasswordError")), accountText(QStringLiteral("txVerifyCodeIsNil"))};
    ASSERT_EQ(AlertController::presentedAlerts().size(), 1);
    EXPECT_EQ(alertMessage(), all.join(QLatin1Char('\n')));
    closeAlerts();
    // On this screen the user ID field takes the phone number, and the phone rule is applied to
    // it.
    s->userIDTF()->setText(QStringLiteral("13800000001"));
    s->passwordTF()->setText(QStringLiteral("abcd1234"));
    s->affirmPwdTF()->setText(QStringLiteral("abcd1234"));
    // The refusal is prepared before the first click, but that click must still show the local
    // message about the missing code, which proves that the form's own check comes first.
    answer(QStringLiteral("backpwd"), QStringLiteral("<RETCODE>-4</RETCODE><MESSAGE>验证码错误</MESSAGE>"));
    s->submitClick();
    EXPECT_EQ(alertMessage(), accountText(QStringLiteral("txVerifyCodeIsNil")));
    closeAlerts();
    s->verifyCodeTF()->setText(QStringLiteral("9"));
    s->submitClick();
    settle();
    EXPECT_EQ(alertMessage(), QStringLiteral("验证码错误"));
    // A refusal keeps the input, so the form can be sent again below without filling it in.
    EXPECT_EQ(s->verifyCodeTF()->text(), QStringLiteral("9"));
    closeAlerts();
    answer(QStringLiteral("backpwd"), QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE>"));
    s->submitClick();
    settle();
    EXPECT_EQ(alertMessage(), accountText(QStringLiteral("submit_success")));
    EXPECT_EQ(s->userIDTF()->text(), QString());
}

// Covers the code request being refused, then the recovery itself, whose result is shown to the
// user inside a sentence.
TEST_F(AccountTest, UserIDRecoveryMessagesAndTheIDBetweenTheTwoTexts)
{
    answer(QStringLiteral("sm"), QStringLiteral("<RETCODE>-9</RETCODE><MESSAGE>手机号未注册</MESSAGE>"));
    answer(QStringLiteral("getuseridbyphone"), QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE><USERID>demo01</USERID>"));
    auto* s = show(new CustomMarket_BackUserIDVC);
    // Ten digits, one short of a phone number; with the code missing as well, both messages are
    // joined in one alert.
    s->phoneNumTF()->setText(QStringLiteral("1380000000"));
    s->submitClick();
    EXPECT_EQ(alertMessage(), accountText(QStringLiteral("txPhoneNumError")) + QLatin1Char('\n') + accountText(QStringLiteral("txVerifyCodeIsNil")));
    closeAlerts();
    s->phoneNumTF()->setText(QStringLiteral("13800000001"));
    s->getVerifyCodeClick();
    settle();
    EXPECT_EQ(elementOf(lastSent(QStringLiteral("sm")), QStringLiteral("TYPE")), QStringLiteral("3"));
    EXPECT_EQ(alertMessage(), QStringLiteral("手机号未注册"));
    // A refused code request must not start the countdown: the button stays usable for another
    // try, and no countdown object is left among the screen's children.
    EXPECT_TRUE(s->getVerifyBtn()->isEnabled());
    EXPECT_TRUE(s->findChildren<CustomMarket_CodeCountdown*>().isEmpty());
    closeAlerts();
    s->verifyCodeTF()->setText(QStringLiteral("123456"));
    s->submitClick();
    settle();
    const QString doc = lastSent(QStringLiteral("getuseridbyphone"));
    EXPECT_EQ(elementOf(doc, QStringLiteral("VALIDATECODE")), QStringLiteral("123456"));
    // Registration and the password recovery's code request carry a MARKETID, but this request
    // must not.
    EXPECT_FALSE(doc.contains(QStringLiteral("MARKETID")));
    EXPECT_EQ(alertMessage(), accountText(QStringLiteral("backUserName1")) + QStringLiteral("demo01") + accountText(QStringLiteral("backUserName2")));
    EXPECT_EQ(s->phoneNumTF()->text(), QString());
}

} // namespace

// ---------------------------------------------------------------- waiting for the platform

// The platform answers when it will: the window goes on serving events meanwhile, and an
// indicator over the screen takes its touches until the answer is handled.
TEST_F(AccountTest, AnAwaitedPlatformAnswerLeavesTheWindowLiveAndTheScreenLocked)
{
    // Holds back the server's reply. It starts at zero, so the handler waits until release() is
    // called; inside this test the name hides the fixture's answer() method.
    QSemaphore answer;
    std::atomic<int> asked{0};
    // Counts waits that ran out. The counters are atomic because the handler changes them while
    // the test goes on running its event loop.
    std::atomic<int> overdue{0};
    // Takes the place of the handler installed in SetUp(), so the table of answers plays no part
    // here. It captures the locals by reference and therefore must not run after they are gone.
    server.setHandler([&](const RecordedRequest& r) {
        ++asked;
        // The limit of 5000 ms lets the handler finish even if the test never gets to release().
        if (!answer.tryAcquire(1, 5000)) ++overdue;
        FakeReply reply;
        reply.body = platformReply(protocolOf(decodeGB18030(r.body)),
                                   QStringLiteral("<RETCODE>-1</RETCODE><MESSAGE>用户不存在</MESSAGE>"));
        return reply;
    });
    auto* s = show(new CustomMarket_BackPwdWithPhoneOrQuestionVC);
    s->userID()->setText(QStringLiteral("u1"));
    // Started before the click, so that it also covers the sending of the request.
    GuiHeartbeat heartbeat;
    s->validateUserNameBtnClick();
    // From here on the request is known to be in the handler and unanswered, which is the state
    // that the next three checks are about.
    EXPECT_TRUE(pumpUntil([&] { return asked.load() == 1; }));
    EXPECT_TRUE(heartbeat.keepsBeating());
    EXPECT_EQ(ProgressHUD::indicators(s).size(), 1);
    EXPECT_EQ(alertMessage(), QString());

    answer.release();
    settle();
    // Zero shows that the reply was let go by release() and not by the time limit, so the checks
    // made before it really ran during the wait.
    EXPECT_EQ(overdue.load(), 0);
    EXPECT_EQ(alertMessage(), QStringLiteral("用户不存在"));
    // The indicator must go away after a refusal too, or the screen would stay locked.
    EXPECT_TRUE(ProgressHUD::indicators(s).isEmpty());
}
