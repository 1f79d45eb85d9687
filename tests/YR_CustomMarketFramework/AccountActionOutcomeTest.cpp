// Every platform account action (a password or question change, an activation, a
// registration, both recoveries, a feedback) whose screen the trader left while its request
// was out: the answer still reaches him over whatever the window shows (success, refusal,
// a lost answer), what a success keeps is kept, and nothing of the gone screen is touched
// (the sanitizer would tell). A lost answer while the screen shows empties what a second
// tap would send again, so that tap sends nothing; a changed password ends the session.
#include "AccountFixture.h"

#include "YR_CustomMarketFramework/Controller/CustomMarket_WelcomeViewController.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_ActivateVC.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_BackPwdVC.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_BackPwdWithPhoneOrQuestionVC.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_BackUserIDVC.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_RegisterWithQuestionVC.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_FeedBackVC.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_ModifyPasswordVC.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_ModifyProtectionQuestionsVC.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_NSUserDefaultsTools.h"
#include "platform/Settings.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/TextField.h"

#include <QPlainTextEdit>
#include <QSet>
#include <QWaitCondition>

#include <functional>

using namespace qorv;
using namespace qorv::test;

namespace {

// The answer for a protocol to which a test gave none, such as the "logout" that follows a
// password change.
const QString kSuccess = QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE>");

// Runs each action against a server whose answers can be held back, dropped or chosen per
// protocol. The handler sleeps while the test goes on pumping events, so the two run on different
// threads, and answersMutex guards the answers, held, dropped and heldCount they share. The usual
// order is hold(), submit, wait for heldSoFar() to rise, act on the screen, release().
class AccountActionTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        // Each protocol's answer; a held protocol waits for release(), a dropped one closes
        // the connection once its request has arrived whole.
        server.setHandler(
            [this](const RecordedRequest& r) {
                // The protocol name is only in the body, which is GB18030 text and has to be
                // decoded first.
                const QString protocol = protocolOf(decodeGB18030(r.body));
                QMutexLocker lock(&answersMutex);
                if (held.contains(protocol)) {
                    // Counted before the wait, so a test that sees the number rise knows the
                    // request has arrived and is standing here. The wait gives up the mutex while
                    // it sleeps, which lets hold() and release() in, and the loop looks at the set
                    // again after each wake-up.
                    ++heldCount;
                    while (held.contains(protocol)) released.wait(&answersMutex);
                }
                FakeReply reply;
                // Read after the wait, so a held request gets the answer or the dropped connection
                // in force at its release, not at its arrival.
                reply.dropConnection = dropped.contains(protocol);
                reply.body = platformReply(protocol, answers.value(protocol, kSuccess));
                return reply;
            },
            FakeHttpServer::Recorded::OnArrival);
    }
    // A failed ASSERT leaves its test at once, possibly with a protocol still held. The handler
    // has to be woken before the base class tears down, or it would sleep on in its wait.
    void TearDown() override
    {
        release();
        AlertController::dismissPresentedAlerts();
        AccountTest::TearDown();
    }
    // Call it before the submit; a request that arrives earlier is answered at once.
    void hold(const QString& protocol)
    {
        QMutexLocker lock(&answersMutex);
        held.insert(protocol);
    }
    // Lets go of every held protocol, not just one. The set is emptied before the wake-up, since a
    // woken handler goes back to sleep if its protocol is still in it.
    void release()
    {
        QMutexLocker lock(&answersMutex);
        held.clear();
        released.wakeAll();
    }
    // The count only grows during a test, so a loop compares it with the value it noted at the
    // start of its round.
    int heldSoFar()
    {
        QMutexLocker lock(&answersMutex);
        return heldCount;
    }
    // Replaces the set instead of adding to it: at most one protocol is dropped at a time, and
    // moving on to the next kind makes the last one answer again.
    void dropAnswersOf(const QString& protocol)
    {
        QMutexLocker lock(&answersMutex);
        dropped = {protocol};
    }
    // Ends the dropping only; the answers set so far and the held protocols stay as they are.
    void answerEverything()
    {
        QMutexLocker lock(&answersMutex);
        dropped.clear();
    }
    int sent(const QString& protocol) const { return static_cast<int>(protocolsSent().count(protocol)); }
    // Lists every alert on show, so a comparison with a list of one also proves that nothing was
    // told twice.
    static QStringList messagesShown()
    {
        QStringList out;
        for (AlertController* a : AlertController::presentedAlerts()) out << a->message();
        return out;
    }

    // An account action: its protocol, the screen that sends it (pushed over the root and
    // filled to pass its checks), its submit tap, what its success tells, the key of what a
    // lost answer tells, and the fields that carry what would be sent again.
    struct Kind {
        const char* name;
        const char* protocol;
        // Takes the fixture because it needs push(); it returns the screen already filled in and
        // ready for submit.
        std::function<ViewController*(AccountActionTest&)> open;
        std::function<void(ViewController*)> submit;
        // The finished text, looked up when the list is built, whereas unknownKey stays a key so
        // that a test can tell the text from its key.
        QString told;
        const char* unknownKey;
        std::function<QList<TextField*>(ViewController*)> resent;
        // The remark of the feedback, which is no text field.
        std::function<QString(ViewController*)> remark = {};
    };
    // Hands back the pointer with its own type, so the caller can fill the fields. The navigation
    // then holds the screen, and popping it destroys it.
    template <typename Screen>
    Screen* push(Screen* screen)
    {
        nav->pushViewController(screen, false);
        settle();
        return screen;
    }
    // The password change must stay first: the test of the ended session takes it with
    // kinds().first().
    static QList<Kind> kinds()
    {
        return {
            {"password change", "modifypassword",
             [](AccountActionTest& t) -> ViewController* {
                 auto* s = t.push(new CustomMarket_ModifyPasswordVC);
                 s->originalPasswordTextField()->setText(QStringLiteral("old12345"));
                 s->setNewPasswordTextField()->setText(QStringLiteral("abcd1234"));
                 s->confirmNewPasswordTextField()->setText(QStringLiteral("abcd1234"));
                 return s;
             },
             [](ViewController* v) { static_cast<CustomMarket_ModifyPasswordVC*>(v)->confirmButtonClick(); },
             accountText(QStringLiteral("changePasswordSuccess")), "changePasswordOutcomeUnknown",
             [](ViewController* v) {
                 auto* s = static_cast<CustomMarket_ModifyPasswordVC*>(v);
                 return QList<TextField*>{s->originalPasswordTextField(), s->setNewPasswordTextField(),
                                          s->confirmNewPasswordTextField()};
             }},
            {"security questions", "mq",
             [](AccountActionTest& t) -> ViewController* {
                 auto* s = new CustomMarket_ModifyProtectionQuestionsVC;
                 // Set before the push, so the form already knows it when it is shown; the
                 // recovery by questions sets its flag in the same order.
                 s->setIsFirstSetQuestion(true);
                 t.push(s);
                 const QList<TextField*> fields = s->findChildren<TextField*>();
                 // The new questions and answers, in the order the form lays them out.
                 const QStringList texts = {accountText(QStringLiteral("q2")), QStringLiteral("北京"),
                                            accountText(QStringLiteral("q3")), QStringLiteral("张三")};
                 int i = 0;
                 // Hidden fields are passed over without using up a text, so the four texts land
                 // in the four visible ones. The bound on i keeps at() in range if the form shows
                 // more.
                 for (TextField* f : fields)
                     if (f->isVisibleTo(s) && i < texts.size()) f->setText(texts.at(i++));
                 return s;
             },
             [](ViewController* v) { static_cast<CustomMarket_ModifyProtectionQuestionsVC*>(v)->confirmBtnClick(); },
             accountText(QStringLiteral("sqaChange_success")), "sqaChangeOutcomeUnknown",
             [](ViewController* v) {
                 // Every visible field counts here, so a lost answer must empty the questions as
                 // well as their answers.
                 QList<TextField*> out;
                 for (TextField* f : v->findChildren<TextField*>())
                     if (f->isVisibleTo(v)) out << f;
                 return out;
             }},
            {"activation", "active",
             [](AccountActionTest& t) -> ViewController* {
                 auto* s = t.push(new CustomMarket_ActivateVC);
                 s->verifyCodeTF()->setText(QStringLiteral("662871"));
                 return s;
             },
             [](ViewController* v) { static_cast<CustomMarket_ActivateVC*>(v)->submitClick(); },
             accountText(QStringLiteral("activeSubmit_success")), "activeOutcomeUnknown",
             [](ViewController* v) { return QList<TextField*>{static_cast<CustomMarket_ActivateVC*>(v)->verifyCodeTF()}; }},
            {"registration", "register_q",
             [](AccountActionTest& t) -> ViewController* {
                 auto* s = t.push(new CustomMarket_RegisterWithQuestionVC);
                 s->userNameTF()->setText(QStringLiteral("newUser1"));
                 s->passwordTF()->setText(QStringLiteral("abcd1234"));
                 s->affirmPwdTF()->setText(QStringLiteral("abcd1234"));
                 s->question1()->setText(accountText(QStringLiteral("q2")));
                 s->anwser1()->setText(QStringLiteral("北京"));
                 s->question2()->setText(accountText(QStringLiteral("q3")));
                 s->anwser2()->setText(QStringLiteral("张三"));
                 s->agreeClick();
                 return s;
             },
             [](ViewController* v) { static_cast<CustomMarket_RegisterWithQuestionVC*>(v)->submitClick(); },
             accountText(QStringLiteral("register_success")), "registerOutcomeUnknown",
             [](ViewController* v) {
                 auto* s = static_cast<CustomMarket_RegisterWithQuestionVC*>(v);
                 // Only the two passwords have to be emptied. The user name and the questions may
                 // stay, as the form sends nothing without a password.
                 return QList<TextField*>{s->passwordTF(), s->affirmPwdTF()};
             }},
            {"password recovery by phone", "backpwd",
             [](AccountActionTest& t) -> ViewController* {
                 auto* s = t.push(new CustomMarket_BackPwdVC);
                 s->userIDTF()->setText(QStringLiteral("13800000001"));
                 s->passwordTF()->setText(QStringLiteral("abcd1234"));
                 s->affirmPwdTF()->setText(QStringLiteral("abcd1234"));
                 s->verifyCodeTF()->setText(QStringLiteral("123456"));
                 return s;
             },
             [](ViewController* v) { static_cast<CustomMarket_BackPwdVC*>(v)->submitClick(); },
             accountText(QStringLiteral("submit_success")), "backPasswordOutcomeUnknown",
             [](ViewController* v) {
                 auto* s = static_cast<CustomMarket_BackPwdVC*>(v);
                 return QList<TextField*>{s->passwordTF(), s->affirmPwdTF(), s->verifyCodeTF()};
             }},
            {"password recovery by questions", "backpwd_q",
             [](AccountActionTest& t) -> ViewController* {
                 auto* s = new CustomMarket_BackPwdWithPhoneOrQuestionVC;
                 s->setIsNewUser(true);
                 t.push(s);
                 s->anwser1TF()->setText(QStringLiteral("北京"));
                 s->anwser2TF()->setText(QStringLiteral("张三"));
                 s->q_passwordTF()->setText(QStringLiteral("abcd1234"));
                 s->q_affirmPwdTF()->setText(QStringLiteral("abcd1234"));
                 return s;
             },
             [](ViewController* v) { static_cast<CustomMarket_BackPwdWithPhoneOrQuestionVC*>(v)->modifyBtnClick(); },
             accountText(QStringLiteral("passwordChange_success")), "backPasswordOutcomeUnknown",
             [](ViewController* v) {
                 auto* s = static_cast<CustomMarket_BackPwdWithPhoneOrQuestionVC*>(v);
                 // The answers to the questions are not listed, so the test does not ask for them
                 // to be emptied.
                 return QList<TextField*>{s->q_passwordTF(), s->q_affirmPwdTF()};
             }},
            {"user-ID recovery", "getuseridbyphone",
             [](AccountActionTest& t) -> ViewController* {
                 auto* s = t.push(new CustomMarket_BackUserIDVC);
                 s->phoneNumTF()->setText(QStringLiteral("13800000001"));
                 s->verifyCodeTF()->setText(QStringLiteral("123456"));
                 return s;
             },
             [](ViewController* v) { static_cast<CustomMarket_BackUserIDVC*>(v)->submitClick(); },
             accountText(QStringLiteral("backUserName1")) + QStringLiteral("demo01") + accountText(QStringLiteral("backUserName2")),
             "accountOutcomeUnknown",
             [](ViewController* v) { return QList<TextField*>{static_cast<CustomMarket_BackUserIDVC*>(v)->verifyCodeTF()}; }},
            {"feedback", "feedback",
             [](AccountActionTest& t) -> ViewController* {
                 auto* s = t.push(new CustomMarket_FeedBackVC);
                 s->commitContent()->setPlainText(QStringLiteral("行情刷新太慢"));
                 s->commitContact()->setText(QStringLiteral("13800000001"));
                 return s;
             },
             [](ViewController* v) { static_cast<CustomMarket_FeedBackVC*>(v)->commitToServerBtnClick(); },
             accountText(QStringLiteral("FeedbackSuccess")), "accountOutcomeUnknown",
             [](ViewController* v) { return QList<TextField*>{static_cast<CustomMarket_FeedBackVC*>(v)->commitContact()}; },
             [](ViewController* v) { return static_cast<CustomMarket_FeedBackVC*>(v)->commitContent()->toPlainText(); }},
        };
    }

    // The root is a plain screen with nothing of its own to tell, so any alert in these tests
    // comes from the action, and one controller is left after a pop.
    void openRoot()
    {
        logOn();
        show(new ViewController);
    }

    // Protocols whose requests wait in the handler; release() empties it.
    QSet<QString> held;
    // Protocols whose connection is closed in place of an answer.
    QSet<QString> dropped;
    // Waited on with answersMutex by the handler and signalled by release().
    QWaitCondition released;
    // Requests that have ever been held in this test; release() does not lower it.
    int heldCount = 0;
};

} // namespace

// Eight kinds with three outcomes make 24 rounds in one window and one session. Each round
// therefore measures against counts taken at its start and must leave the window with its root
// alone and no alert.
TEST_F(AccountActionTest, OutcomeToldAfterTheScreenWasLeft)
{
    enum class Answer { Success, Refusal, Lost };
    const struct {
        const char* name;
        Answer answer;
    } outcomes[] = {{"success", Answer::Success}, {"refusal", Answer::Refusal}, {"answer lost", Answer::Lost}};
    openRoot();
    for (const Kind& kind : kinds()) {
        const QString protocol = QString::fromLatin1(kind.protocol);
        for (const auto& outcome : outcomes) {
            SCOPED_TRACE(std::string(kind.name) + ", " + outcome.name);
            // Reset each round; otherwise the UC-NEW kept by a successful activation would still
            // be there in the rounds after it.
            CustomMarket_NSUserDefaultsTools::setActiveCode(QStringLiteral("UC-OLD"));
            // Success and lost answer share one body, but the lost one never leaves the server.
            // The body offers a new user code to every protocol, so the check below can show that
            // only two of them keep it.
            answer(protocol, outcome.answer == Answer::Refusal
                                 ? QStringLiteral("<RETCODE>-3</RETCODE><MESSAGE>平台拒绝了本次请求</MESSAGE>")
                                 : QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE><PINSCODE>UC-NEW</PINSCODE>"
                                                  "<USERID>demo01</USERID>"));
            if (outcome.answer == Answer::Lost) dropAnswersOf(protocol);
            else answerEverything();
            // Noted before the hold and the submit, so the round's own request makes each count
            // one higher.
            const int before = sent(protocol), heldBefore = heldSoFar();
            hold(protocol);
            // Turns null when the screen is destroyed, which is how the test knows that it has
            // gone.
            QPointer<ViewController> screen = kind.open(*this);
            kind.submit(screen);
            // Leaving before this point could pop the screen while its request had not yet reached
            // the server, which would be a different case.
            ASSERT_TRUE(pumpUntil([&] { return heldSoFar() == heldBefore + 1; })) << "the request went out";
            // The trader goes back (Escape, the back arrow) while it is out.
            nav->popToRootViewController(false);
            // The handler is still asleep here, so the answer cannot arrive until the screen has
            // been destroyed.
            ASSERT_TRUE(pumpUntil([&] { return !screen; })) << "the screen is gone before the answer";
            release();
            ASSERT_TRUE(pumpUntil([] { return !messagesShown().isEmpty(); })) << "the trader is told";
            // Gives a second alert the time to appear before the list is compared.
            settle();
            switch (outcome.answer) {
            case Answer::Success: EXPECT_EQ(messagesShown(), QStringList{kind.told}); break;
            case Answer::Refusal: EXPECT_EQ(messagesShown(), QStringList{QStringLiteral("平台拒绝了本次请求")}); break;
            case Answer::Lost:
                EXPECT_EQ(messagesShown(), QStringList{accountText(QString::fromLatin1(kind.unknownKey))});
                // If the lookup handed back the key for want of a text, the comparison above would
                // still pass, key against key; this line would fail.
                EXPECT_NE(messagesShown().value(0), QString::fromLatin1(kind.unknownKey)) << "the text exists";
                break;
            }
            // What a success keeps is kept without the screen: the device's user code.
            const bool keepsCode = protocol == QLatin1String("active") || protocol == QLatin1String("register_q");
            // UC-NEW is expected only for a successful "active" or "register_q". A refused
            // activation or a successful feedback, for example, leaves UC-OLD.
            EXPECT_EQ(CustomMarket_NSUserDefaultsTools::activeCode(),
                      keepsCode && outcome.answer == Answer::Success ? QStringLiteral("UC-NEW") : QStringLiteral("UC-OLD"));
            EXPECT_EQ(sent(protocol), before + 1) << "told once, never sent again";
            // The alert's button would have led the gone screen back: it touches nothing.
            // (The password change's button ends the session; its own test presses it.)
            if (protocol != QLatin1String("modifypassword")) closeAlerts();
            // Takes away what is still shown without pressing its button, so the password change's
            // alert does not end the session that the next rounds need.
            AlertController::dismissPresentedAlerts();
            settle();
            EXPECT_EQ(nav->viewControllers().size(), 1);
            EXPECT_TRUE(CustomMarket_MemoryData::GetInstance()->logonUserInfo) << "the session stays";
        }
    }
}

// Here the screen stays open, and nothing is held: the server drops the connection as soon as the
// request is in. The emptied fields are what stops the second submit, since the form's own checks
// then refuse it.
TEST_F(AccountActionTest, LostAnswerEmptiesWhatASecondTapWouldSend)
{
    openRoot();
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const QString protocol = QString::fromLatin1(kind.protocol);
        dropAnswersOf(protocol);
        const int before = sent(protocol);
        ViewController* screen = kind.open(*this);
        kind.submit(screen);
        ASSERT_TRUE(pumpUntil([] { return !messagesShown().isEmpty(); }));
        settle();
        EXPECT_EQ(messagesShown(), QStringList{accountText(QString::fromLatin1(kind.unknownKey))});
        // Each listed field must be empty, and a failure names the field by its placeholder.
        for (TextField* f : kind.resent(screen)) EXPECT_TRUE(f->text().isEmpty()) << f->placeholderText().toStdString();
        // Set for the feedback alone; calling an empty std::function would throw.
        if (kind.remark) EXPECT_TRUE(kind.remark(screen).isEmpty());
        EXPECT_EQ(nav->topViewController(), screen) << "the screen stays for the trader to read";
        AlertController::dismissPresentedAlerts();
        settle();

        kind.submit(screen);
        settle();
        // One more than before the first tap: the lost request was counted, and the second tap
        // added none.
        EXPECT_EQ(sent(protocol), before + 1) << "the second tap sends nothing";
        // The second tap may have raised an alert about the emptied fields, which must not be
        // taken for the next kind's outcome.
        AlertController::dismissPresentedAlerts();
        nav->popToRootViewController(false);
        settle();
    }
}

// A second tap while the action is out sends nothing.
TEST_F(AccountActionTest, OneActionOutAtATime)
{
    openRoot();
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const QString protocol = QString::fromLatin1(kind.protocol);
        answerEverything();
        // A refusal gives all kinds the same text to compare and leaves the session as it was for
        // the next kind.
        answer(protocol, QStringLiteral("<RETCODE>-3</RETCODE><MESSAGE>平台拒绝了本次请求</MESSAGE>"));
        const int before = sent(protocol), heldBefore = heldSoFar();
        hold(protocol);
        ViewController* screen = kind.open(*this);
        kind.submit(screen);
        ASSERT_TRUE(pumpUntil([&] { return heldSoFar() == heldBefore + 1; }));
        // The first request is still held, so the form has had no answer when it is tapped again.
        kind.submit(screen);
        // Gives a wrongly sent second request time to reach the server, so that the count below
        // would show it.
        pumpFor(50);
        release();
        ASSERT_TRUE(pumpUntil([] { return !messagesShown().isEmpty(); }));
        settle();
        EXPECT_EQ(sent(protocol), before + 1);
        // One message for two taps: the second tap adds none of its own.
        EXPECT_EQ(messagesShown(), QStringList{QStringLiteral("平台拒绝了本次请求")});
        AlertController::dismissPresentedAlerts();
        nav->popToRootViewController(false);
        settle();
    }
}

// The password change's success told after its screen has gone ends the platform session
// once the trader closes the message: the platform hears "logout", the stored user code is
// forgotten and the welcome flow starts, so the next logon needs the new password.
TEST_F(AccountActionTest, PasswordChangeToldAfterLeavingEndsTheSession)
{
    openRoot();
    // The new welcome screen finds no configuration server.
    Settings::setValue(QLatin1String(SettingKeys::kConfigUrl),
                       QStringLiteral("http://127.0.0.1:%1/web/com.html").arg(FakeHttpServer::closedPort()));
    CustomMarket_NSUserDefaultsTools::setActiveCode(QStringLiteral("UC-1"));
    const Kind change = kinds().first();
    hold(QStringLiteral("modifypassword"));
    QPointer<ViewController> screen = change.open(*this);
    change.submit(screen);
    // A new fixture starts at 0, so the first held request makes exactly 1.
    ASSERT_TRUE(pumpUntil([&] { return heldSoFar() == 1; }));
    nav->popToRootViewController(false);
    ASSERT_TRUE(pumpUntil([&] { return !screen; }));
    // Watches the root of the old session; it turns null once the welcome flow has replaced it and
    // it has been destroyed.
    const QPointer<ViewController> oldRoot = window->rootViewController();
    release();
    ASSERT_TRUE(pumpUntil([] { return !messagesShown().isEmpty(); }));
    EXPECT_EQ(messagesShown(), QStringList{change.told});
    EXPECT_TRUE(CustomMarket_MemoryData::GetInstance()->logonUserInfo) << "the session ends with the message's button";
    // Presses the alert's button, which must do its work although the screen that asked for the
    // change has gone.
    closeAlerts();
    ASSERT_TRUE(pumpUntil([&] { return oldRoot.isNull(); }));
    EXPECT_TRUE(qobject_cast<CustomMarket_WelcomeViewController*>(window->rootViewController()));
    // Null rather than merely empty: the stored code itself must be gone.
    EXPECT_TRUE(CustomMarket_NSUserDefaultsTools::activeCode().isNull());
    EXPECT_FALSE(CustomMarket_MemoryData::GetInstance()->logonUserInfo);
    EXPECT_EQ(sent(QStringLiteral("logout")), 1);
    // The logon record is already cleared when this is checked, yet the logout has to carry its
    // session number, so the number must be read before the record goes.
    EXPECT_EQ(elementOf(lastSent(QStringLiteral("logout")), QStringLiteral("SESSIONID")), QStringLiteral("4242"));
}
