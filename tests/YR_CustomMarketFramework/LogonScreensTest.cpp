// The logon and activation screens against a fake platform server.
#include "AccountFixture.h"

#include "HttpTrade/QorvLog.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_ActivateVC.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_LogonVC.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_ProtocolContentVC.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_ModifyPasswordVC.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_NSUserDefaultsTools.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "platform/Clock.h"
#include "platform/SecureStore.h"
#include "platform/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "FrameworkInterface/HandOffRecords.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QKeyEvent>
#include <QPlainTextEdit>

using namespace qorv;
using namespace qorv::test;

namespace {

// The fixture gives the logon tests a screen with a predictable picture code and a way to type
// into its fields. A test registers a reply for a protocol name with answer, fills the form,
// clicks, and pumps the event loop until the reply has been worked off. Then it reads the
// documents the server received and the data shared through CustomMarket_MemoryData.
class LogonTest : public AccountTest {
protected:
    // The counter lives inside the lambda, so a new screen starts again at 1. With a bound of ten
    // the codes run 1234, 5678, 9012, 3456, 7890 and then 1234 again. The source is set before the
    // screen is shown, so that the first code on view already comes from it.
    CustomMarket_LogonVC* showLogon()
    {
        auto* logon = new CustomMarket_LogonVC;
        // Seeded digits: the picture code reads 1, 2, 3, 4 and on.
        logon->setDigitSource([n = 0](int bound) mutable { return ++n % bound; });
        return show(logon);
    }
    // Sets the texts without submitting anything. The caller passes the picture code, because it
    // is good for one drawing: read it from the screen after the last step that may redraw it.
    void fill(CustomMarket_LogonVC* logon, const QString& name, const QString& password, const QString& code)
    {
        logon->userNameTF()->setText(name);
        logon->passwordTF()->setText(password);
        logon->verifyCodeTF()->setText(code);
    }
};

TEST_F(LogonTest, PictureCodeIsADigitPerSlotAndChangesOnEveryRedraw)
{
    CustomMarket_LogonVC* logon = showLogon();
    const QString first = logon->dentifyingCodeString();
    EXPECT_EQ(first, QStringLiteral("1234"));
    ASSERT_EQ(logon->verifyCodeView()->glyphs().size(), 4);
    // The four digits share the width equally, and glyph i has to begin inside its own quarter. In
    // a view 80 wide a slot is 20, so the third digit starts at 40 or later and before 60.
    const qreal slot = logon->verifyCodeView()->width() / 4.0;
    for (int i = 0; i < 4; ++i) {
        const auto& g = logon->verifyCodeView()->glyphs().at(i);
        EXPECT_EQ(g.text, first.mid(i, 1));
        EXPECT_GE(g.origin.x(), slot * i) << i;
        EXPECT_LT(g.origin.x(), slot * (i + 1)) << i;
    }
    EXPECT_EQ(logon->verifyCodeView()->noiseLines().size(), 6);
    // One tap takes the next four digits from the source, 5 to 8; the noise lines must not draw
    // from it, or the second code would skip ahead. The screen's string and the view's code are
    // compared separately, because the trader reads the view while the form check goes by the
    // screen.
    tap(logon->verifyCodeView(), QPoint(5, 5));
    EXPECT_EQ(logon->dentifyingCodeString(), QStringLiteral("5678"));
    EXPECT_EQ(logon->verifyCodeView()->code(), QStringLiteral("5678"));
}

TEST_F(LogonTest, EachFormFaultShowsOneAlertAndSendsNothing)
{
    struct Case {
        const char* name;
        int kind;   // 0 user ID, 1 phone
        const char* user;
        const char* password;
        const char* code;   // "*" the code shown
        const char* key;    // nullptr: the form passes
    };
    // A faulty row has a single fault, so its alert can be tied to one check. Ten and twelve
    // digits stand on either side of the eleven that a phone needs, and five characters fall one
    // short of the six that pass. The stale row uses the first code the source gave and counts on
    // the screen showing another by then; rows added before it may shift the code on show.
    const Case cases[] = {
        {"no user ID", 0, "", "secret1", "*", "txUserNameIsNil"},
        {"no phone", 1, "", "secret1", "*", "txPhoneNumIsNil"},
        {"ten-digit phone", 1, "1380000000", "secret1", "*", "txPhoneNumError"},
        {"twelve-digit phone", 1, "138000000011", "secret1", "*", "txPhoneNumError"},
        {"phone not starting with 1", 1, "23800000001", "secret1", "*", "txPhoneNumError"},
        {"no password", 0, "u1", "", "*", "txPasswordIsNil"},
        {"five-character password", 0, "u1", "12345", "*", "txPasswordLengthError"},
        {"no picture code", 0, "u1", "secret1", "", "txVerifyCodeError"},
        {"stale picture code", 0, "u1", "secret1", "1234", "txVerifyCodeError"},
        {"any user ID text, six characters", 0, "任何 text", "123456", "*", nullptr},
        {"a phone of eleven digits", 1, "13800000001", "secret1", "*", nullptr},
    };
    CustomMarket_LogonVC* logon = showLogon();
    for (const Case& c : cases) {
        logon->logonTypeClick(c.kind ? logon->phoneNumLogonBtn() : logon->userNameLogonBtn());
        // Read after the click on the logon kind, since a redraw between reading and typing would
        // turn a good row into a stale one.
        const QString shown = logon->dentifyingCodeString();
        fill(logon, QString::fromUtf8(c.user), QString::fromUtf8(c.password),
             QString::fromLatin1(c.code) == QLatin1String("*") ? shown : QString::fromLatin1(c.code));
        EXPECT_EQ(logon->validateForm(), c.key == nullptr) << c.name;
        if (c.key) {
            ASSERT_EQ(AlertController::presentedAlerts().size(), 1) << c.name;
            EXPECT_EQ(alertMessage(), accountText(QString::fromLatin1(c.key))) << c.name;
        }
        // The next row expects exactly one alert, so this row's must be gone first.
        closeAlerts();
        // The form check of the logon action sends nothing either.
        if (c.key) {
            // Rows that pass are left out: a click on a valid form would send a logon and spoil
            // the count of zero checked after the loop.
            logon->logonClick();
            settle();
            closeAlerts();
        }
    }
    EXPECT_EQ(server.requestCount(), 0);
}

// Return walks the form as the phone keyboard's next key does and logs on from the code,
// the last field: the same logon a tap on the button sends.
TEST_F(LogonTest, ReturnInTheCodeFieldLogsOn)
{
    // A refusal keeps the exchange to one request. A success with a user code would be followed by
    // logoutuser, and one without would leave the screen.
    answer(QStringLiteral("logon"), QStringLiteral("<RETCODE>-1</RETCODE><MESSAGE>密码错误</MESSAGE>"));
    CustomMarket_LogonVC* logon = showLogon();
    fill(logon, QStringLiteral("zhang"), QStringLiteral("secret1"), QString());
    InputViews::becomeFirstResponder(logon->userNameTF());
    ASSERT_TRUE(pumpUntil([&] { return logon->userNameTF()->hasFocus(); }));
    // sendEvent delivers the key press to the field at once, and settle then runs whatever the
    // press has posted before the focus is read.
    const auto returnIn = [](QWidget* field) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(field, &press);
        settle();
    };
    returnIn(logon->userNameTF());
    EXPECT_TRUE(logon->passwordTF()->hasFocus());
    returnIn(logon->passwordTF());
    EXPECT_TRUE(logon->verifyCodeTF()->hasFocus());
    EXPECT_EQ(server.requestCount(), 0) << "only the last field logs on";
    // The code is typed last, so the two earlier Returns meet an incomplete form; with it in place
    // the third one passes the form check.
    logon->verifyCodeTF()->setText(logon->dentifyingCodeString());
    returnIn(logon->verifyCodeTF());
    // The server counts a request before the screen has handled the reply. An indicator depth of
    // zero tells that the screen is done too.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 1 && logon->indicatorDepth() == 0; }));
    EXPECT_EQ(protocolsSent(), QStringList{QStringLiteral("logon")});
    EXPECT_EQ(elementOf(lastSent(QStringLiteral("logon")), QStringLiteral("USERID")), QStringLiteral("zhang"));
    closeAlerts();   // the refusal's
}

TEST_F(LogonTest, LogonDocumentAndSuccessWithAUserCode)
{
    // A positive RETCODE is the session ID: 90001 has to turn up in the stored user and in the
    // logout document.
    answer(QStringLiteral("logon"), QStringLiteral("<RETCODE>90001</RETCODE><MESSAGE></MESSAGE><USERID>u1</USERID><NAME>张三</NAME>"
                                                   "<PHONE>13800000001</PHONE><MAIL>z@x.cn</MAIL><PINSCODE>UC-77</PINSCODE>"));
    // A logon that brings a user code goes on to log that session out, so this reply has to be
    // ready before the click. The wait below counts two requests for the same reason.
    answer(QStringLiteral("logoutuser"), QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE>"));
    CustomMarket_LogonVC* logon = showLogon();
    logon->logonTypeClick(logon->phoneNumLogonBtn());
    // The angle brackets in the password would break the XML document if they went out as typed.
    // elementOf gives back the raw element text, which is why the check below expects entities and
    // not the brackets.
    fill(logon, QStringLiteral("13800000001"), QStringLiteral("pa<ss>1"), logon->dentifyingCodeString());
    logon->logonClick();
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 2 && logon->indicatorDepth() == 0; }));

    const QString doc = lastSent(QStringLiteral("logon"));
    EXPECT_EQ(elementOf(doc, QStringLiteral("USERID")), QStringLiteral("13800000001"));
    EXPECT_EQ(elementOf(doc, QStringLiteral("PASSWORD")), QStringLiteral("pa&lt;ss&gt;1"));
    EXPECT_EQ(elementOf(doc, QStringLiteral("LOGONWAY")), QStringLiteral("2"));
    EXPECT_EQ(elementOf(doc, QStringLiteral("LOGONTYPE")), QStringLiteral("2"));
    EXPECT_EQ(elementOf(doc, QStringLiteral("DEVICEID")), CustomMarket_SystemTools::getDevideID());
    EXPECT_EQ(elementOf(doc, QStringLiteral("MARKETID")), QStringLiteral("3086"));

    // Sending logoutuser does not clear the shared record, so the user can still be read after
    // both requests.
    const auto user = CustomMarket_MemoryData::GetInstance()->logonUserInfo;
    ASSERT_TRUE(user);
    EXPECT_EQ(user->sessionID, QStringLiteral("90001"));
    EXPECT_EQ(user->name, QStringLiteral("张三"));
    EXPECT_EQ(user->pinsCode, QStringLiteral("UC-77"));
    const QString logout = lastSent(QStringLiteral("logoutuser"));
    EXPECT_EQ(elementOf(logout, QStringLiteral("SESSIONID")), QStringLiteral("90001"));
    EXPECT_EQ(elementOf(logout, QStringLiteral("USERID")), QStringLiteral("u1"));
    // The user code is a secret: the secure store has it, the plain defaults do not.
    EXPECT_EQ(CustomMarket_NSUserDefaultsTools::activeCode(), QStringLiteral("UC-77"));
    EXPECT_EQ(SecureStore::get(QStringLiteral("ActiveCode"), QStringLiteral("ActiveCode")), QStringLiteral("UC-77"));
    // isNull tells a value that was not written from one stored as an empty string, which
    // operator== on QString would not.
    EXPECT_TRUE(UserDefaults::standard().string(QStringLiteral("ActiveCode")).isNull());
    EXPECT_EQ(logon->userNameTF()->text(), QString());
    EXPECT_EQ(nav->topViewController(), logon);
    EXPECT_EQ(alertMessage(), QString());
}

TEST_F(LogonTest, ALoggedOnUserTurnsTradeManagementToTheirOwnTraderFiles)
{
    auto memory = CustomMarket_MemoryData::GetInstance();
    // Trade management has to exist before the logon, since the logon passes it the user ID. The
    // null name checked next shows that the ID found later comes from this logon.
    memory->tradeManagerCommunicate =
        TradeManagerCommunicate::TradeManagerCommunicateInitWithTradeManagerStartVO(TradeManagerStartVO{}, nullptr);
    EXPECT_TRUE(QString(TradeManager_MemoryData::getInstance()->userName).isNull());
    answer(QStringLiteral("logon"), QStringLiteral("<RETCODE>90001</RETCODE><MESSAGE></MESSAGE><USERID>u-42</USERID>"
                                                   "<PINSCODE>UC-77</PINSCODE>"));
    answer(QStringLiteral("logoutuser"), QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE>"));
    CustomMarket_LogonVC* logon = showLogon();
    fill(logon, QStringLiteral("zhang"), QStringLiteral("secret1"), logon->dentifyingCodeString());
    logon->logonClick();
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 2 && logon->indicatorDepth() == 0; }));
    // The user ID the platform answers, not the name typed.
    EXPECT_EQ(QString(TradeManager_MemoryData::getInstance()->userName), QStringLiteral("u-42"));
    // This memory is shared by the process and would carry u-42 into later tests.
    TradeManager_MemoryData::dispose();
}

TEST_F(LogonTest, SuccessWithoutAUserCodeLeadsToActivationAndStoresNothing)
{
    // An old code is stored beforehand, so that leaving it alone can be told from clearing it or
    // writing the empty PINSCODE over it.
    CustomMarket_NSUserDefaultsTools::setActiveCode(QStringLiteral("UC-OLD"));
    answer(QStringLiteral("logon"), QStringLiteral("<RETCODE>5</RETCODE><MESSAGE></MESSAGE><USERID>u1</USERID><PINSCODE></PINSCODE>"));
    CustomMarket_LogonVC* logon = showLogon();
    fill(logon, QStringLiteral("u1"), QStringLiteral("secret1"), logon->dentifyingCodeString());
    logon->logonClick();
    ASSERT_TRUE(pumpUntil([&] { return qobject_cast<CustomMarket_ActivateVC*>(nav->topViewController()) != nullptr; }));
    // No logoutuser follows here, unlike the logon with a user code: session 5 stays open, and the
    // activation screen sends the stored session ID with its requests.
    EXPECT_EQ(protocolsSent(), QStringList{QStringLiteral("logon")});
    EXPECT_EQ(CustomMarket_NSUserDefaultsTools::activeCode(), QStringLiteral("UC-OLD"));
    EXPECT_EQ(CustomMarket_MemoryData::GetInstance()->logonUserInfo->sessionID, QStringLiteral("5"));
}

TEST_F(LogonTest, RefusalsClearTheFormDrawANewCodeAndShowTheReason)
{
    struct Case {
        const char* name;
        const char* result;
        QString shown;
        bool quits;
    };
    // Zero means success in the activation and social logon replies further down, but a logon
    // needs a session ID above zero. The third row therefore counts as refused even though it
    // brings a user code, and the check after the loop makes sure that UC was not stored.
    const Case cases[] = {
        {"refused with a message", "<RETCODE>-3</RETCODE><MESSAGE>密码错误</MESSAGE>", QStringLiteral("密码错误"), false},
        // An empty message with no session ID is no logon.
        {"negative code, empty message", "<RETCODE>-3</RETCODE><MESSAGE></MESSAGE>", accountText(QStringLiteral("logonFailed")), false},
        {"zero code, empty message", "<RETCODE>0</RETCODE><MESSAGE></MESSAGE><PINSCODE>UC</PINSCODE>", accountText(QStringLiteral("logonFailed")), false},
        {"the ending code", "<RETCODE>-10000</RETCODE><MESSAGE>版本过旧</MESSAGE>", QStringLiteral("版本过旧"), true},
    };
    int quits = 0;
    AppLifecycle::setQuitHandler([&](int) { ++quits; });
    CustomMarket_LogonVC* logon = showLogon();
    for (const Case& c : cases) {
        answer(QStringLiteral("logon"), QString::fromUtf8(c.result));
        const QString before = logon->dentifyingCodeString();
        fill(logon, QStringLiteral("u1"), QStringLiteral("secret1"), before);
        logon->logonClick();
        ASSERT_TRUE(pumpUntil([&] { return !alertMessage().isNull(); })) << c.name;
        EXPECT_EQ(alertMessage(), c.shown) << c.name;
        EXPECT_EQ(logon->passwordTF()->text(), QString()) << c.name;
        EXPECT_NE(logon->dentifyingCodeString(), before) << c.name;
        EXPECT_FALSE(CustomMarket_MemoryData::GetInstance()->logonUserInfo) << c.name;
        // Counted while the alert is still open: quitting has to follow from closing it, so a quit
        // that came with the reply would not satisfy the row. The short pump lets a posted quit
        // run, and in the other rows it gives an unwanted one time to show up.
        const int quitsBefore = quits;
        closeAlerts();
        pumpFor(50);
        EXPECT_EQ(quits > quitsBefore, c.quits) << c.name;
    }
    EXPECT_TRUE(CustomMarket_NSUserDefaultsTools::activeCode().isNull());
}

// A refusal whose message is 20 MB (within the reply's byte and element bounds) shows the
// message's first characters, cut with "…", in an alert whose 确定 stands in the window
// and closes it.
TEST_F(LogonTest, ARefusalWithAMessageOfTwentyMegabytesShowsItsBeginningAndItsButtonCloses)
{
    const QString sentence = QStringLiteral("服务器返回了一段很长很长的出错信息，");
    // At two bytes a character in memory, 20 MB are 10,485,760 characters; divided by the 18 of
    // the sentence, that makes 582,542 repeats.
    const QString message = sentence.repeated(20 * 1024 * 1024 / 2 / sentence.size());
    answer(QStringLiteral("logon"), QStringLiteral("<RETCODE>-3</RETCODE><MESSAGE>") + message + QStringLiteral("</MESSAGE>"));
    CustomMarket_LogonVC* logon = showLogon();
    fill(logon, QStringLiteral("u1"), QStringLiteral("secret1"), logon->dentifyingCodeString());
    logon->logonClick();
    ASSERT_TRUE(pumpUntil([&] { return !alertMessage().isNull(); }, 60000));
    const QString shown = alertMessage();
    EXPECT_LT(shown.size(), 100000);
    EXPECT_TRUE(shown.endsWith(QStringLiteral("…")));
    // chopped(1) takes off the closing ellipsis, which is one character; the rest must be an exact
    // beginning of the message.
    EXPECT_TRUE(message.startsWith(shown.chopped(1)));

    AlertController* alert = AlertController::topAlert();
    ASSERT_EQ(alert->actions().size(), 1);
    Button* ok = alert->buttonForAction(alert->actions().first());
    ASSERT_TRUE(ok);
    // The button's corner is mapped into window coordinates and its whole rectangle has to lie
    // inside, because a text laid out at full length would push it out of reach.
    EXPECT_TRUE(window->rect().contains(QRect(ok->mapTo(window.data(), QPoint()), ok->size())));
    readAlert();
    EXPECT_EQ(tapOnTop(ok, ok->rect().center()), ok);
    settle();
    EXPECT_EQ(AlertController::topAlert(), nullptr);
    EXPECT_FALSE(CustomMarket_MemoryData::GetInstance()->logonUserInfo);
}

TEST_F(LogonTest, TransportFailureKeepsTheFieldsAndShowsTheTransportText)
{
    // Nothing listens on the closed port, so the exchange fails before any RETCODE arrives.
    PlatformServerURL::set(QStringLiteral("http://127.0.0.1:%1/platform").arg(FakeHttpServer::closedPort()));
    CustomMarket_LogonVC* logon = showLogon();
    fill(logon, QStringLiteral("u1"), QStringLiteral("secret1"), logon->dentifyingCodeString());
    logon->logonClick();
    ASSERT_TRUE(pumpUntil([&] { return !alertMessage().isNull(); }));
    EXPECT_TRUE(alertMessage() == HttpTrade::errorTextForCode(3) || alertMessage() == HttpTrade::errorTextForCode(4))
        << alertMessage().toStdString();
    // A refusal empties the password field and draws a new code; when the platform was not
    // reached, the typed name has to stay for another try.
    EXPECT_EQ(logon->userNameTF()->text(), QStringLiteral("u1"));
    EXPECT_FALSE(CustomMarket_MemoryData::GetInstance()->logonUserInfo);
}

TEST_F(LogonTest, SocialLogonsTakeOnlyAResponseToTheirOwnRequest)
{
    answer(QStringLiteral("weixinlogon"), QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE><PINSCODE>WX-1</PINSCODE>"));
    answer(QStringLiteral("qqlogon"), QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE><PINSCODE></PINSCODE>"));
    CustomMarket_LogonVC* logon = showLogon();
    EXPECT_TRUE(logon->otherLogonView()->isHidden());
    logon->onResp(QStringLiteral("CODE"), QStringLiteral("forged"));
    logon->weiXinLogonBtnClick();
    const QString state = logon->pendingState();
    EXPECT_FALSE(state.isEmpty());
    // A foreign state and an empty code are both turned down, and neither uses up the pending
    // state: the proper response below still goes through with it.
    logon->onResp(QStringLiteral("CODE"), QStringLiteral("other"));
    logon->onResp(QString(), state);
    EXPECT_EQ(server.requestCount(), 0);
    logon->onResp(QStringLiteral("CODE"), state);
    settle();
    EXPECT_EQ(elementOf(lastSent(QStringLiteral("weixinlogon")), QStringLiteral("CODE")), QStringLiteral("CODE"));
    EXPECT_EQ(CustomMarket_NSUserDefaultsTools::activeCode(), QStringLiteral("WX-1"));
    // A second response to the same request is not believed.
    logon->onResp(QStringLiteral("CODE2"), state);
    EXPECT_EQ(server.requestCount(), 1);

    logon->QQLogin();
    // The state is read after QQLogin, which opens a request of its own; the one from the first
    // logon is spent.
    logon->tencentDidLogin(QStringLiteral("TOKEN"), QStringLiteral("OPEN"), logon->pendingState());
    settle();
    EXPECT_EQ(elementOf(lastSent(QStringLiteral("qqlogon")), QStringLiteral("OPENID")), QStringLiteral("OPEN"));
    // A success without a user code keeps the stored one.
    EXPECT_EQ(CustomMarket_NSUserDefaultsTools::activeCode(), QStringLiteral("WX-1"));
}

// ---------------------------------------------------------------- activation

class ActivateTest : public AccountTest {
protected:
    // The window goes first, taking the screens and a running countdown with it while the test's
    // clock is still installed. Clearing the clock afterwards keeps a ManualClock from reaching
    // the next test.
    void TearDown() override
    {
        delete window.data();
        settle();
        Clock::setCurrent(nullptr);
        AccountTest::TearDown();
    }
};

TEST_F(ActivateTest, AccountWithAPhoneAsksWithoutOneAndSubmitsAnEmptyPhone)
{
    // The fixture's logOn fills the shared user without a request; session 4242 and user code
    // UC-1, expected further down, come from it. As this account has a phone, the phone field is
    // hidden and PHONE goes out empty.
    logOn(QStringLiteral("u1"), QStringLiteral("13800000001"));
    answer(QStringLiteral("getactivecode"), QStringLiteral("<RETCODE>-2</RETCODE><MESSAGE>发送太频繁</MESSAGE>"));
    answer(QStringLiteral("active"), QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE><PINSCODE>UC-NEW</PINSCODE>"));
    auto* screen = show(new CustomMarket_ActivateVC);
    EXPECT_TRUE(screen->phoneTF()->isHidden());
    screen->getVerifyCodeClick();
    settle();
    const QString ask = lastSent(QStringLiteral("getactivecode"));
    EXPECT_EQ(elementOf(ask, QStringLiteral("USERID")), QStringLiteral("u1"));
    EXPECT_EQ(elementOf(ask, QStringLiteral("SESSIONID")), QStringLiteral("4242"));
    EXPECT_EQ(elementOf(ask, QStringLiteral("PHONE")), QString());
    EXPECT_EQ(alertMessage(), QStringLiteral("发送太频繁"));
    EXPECT_TRUE(screen->getVerifyBtn()->isEnabled());
    closeAlerts();

    screen->submitClick();
    EXPECT_EQ(alertMessage(), accountText(QStringLiteral("activeCodeNil")));
    closeAlerts();
    // lastSent gives an empty string when no document of that protocol went out, so this shows
    // that the missing code was stopped before sending.
    EXPECT_EQ(lastSent(QStringLiteral("active")), QString());

    screen->verifyCodeTF()->setText(QStringLiteral("662871"));
    screen->submitClick();
    settle();
    const QString active = lastSent(QStringLiteral("active"));
    EXPECT_EQ(elementOf(active, QStringLiteral("PHONE")), QString());
    EXPECT_EQ(elementOf(active, QStringLiteral("ACTIVECODE")), QStringLiteral("662871"));
    EXPECT_EQ(CustomMarket_NSUserDefaultsTools::activeCode(), QStringLiteral("UC-NEW"));
    EXPECT_EQ(screen->verifyCodeTF()->text(), QString());
    // Activation stores the code only: the logged-on user is as the logon left it.
    EXPECT_EQ(CustomMarket_MemoryData::GetInstance()->logonUserInfo->pinsCode, QStringLiteral("UC-1"));
}

TEST_F(ActivateTest, AccountWithoutAPhoneChecksTheTypedOneAndCountsDown)
{
    // The clock is installed before the screen exists, so the countdown sleeps on it and 180
    // seconds pass as fast as the test advances them.
    auto clock = std::make_shared<ManualClock>();
    Clock::setCurrent(clock);
    logOn(QStringLiteral("u2"), QString());
    answer(QStringLiteral("getactivecode"), QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE>"));
    auto* screen = show(new CustomMarket_ActivateVC);
    EXPECT_FALSE(screen->phoneTF()->isHidden());
    screen->phoneTF()->setText(QStringLiteral("1380000000"));
    screen->getVerifyCodeClick();
    EXPECT_EQ(alertMessage(), accountText(QStringLiteral("txPhoneNumError")));
    closeAlerts();
    EXPECT_EQ(server.requestCount(), 0);

    screen->phoneTF()->setText(QStringLiteral("13900000002"));
    screen->getVerifyCodeClick();
    // Checked before settle: the click itself locks the field, so the number cannot change while
    // its request is under way.
    EXPECT_TRUE(CustomMarket_AccountScreen::isLocked(screen->phoneTF()));
    settle();
    EXPECT_EQ(elementOf(lastSent(QStringLiteral("getactivecode")), QStringLiteral("PHONE")), QStringLiteral("13900000002"));
    EXPECT_EQ(alertMessage(), accountText(QStringLiteral("active_success")));
    closeAlerts();
    ASSERT_TRUE(pumpUntil([&] { return screen->countDownLabel()->text() == QStringLiteral("180秒重新获取"); }));
    EXPECT_FALSE(screen->getVerifyBtn()->isEnabled());
    // 180 is on show already, so the loop begins at 179. A step has to wait until the countdown
    // sleeps on the clock; advancing earlier would let the second pass before anything waits for
    // it, and the label would lag behind.
    for (int second = 179; second >= 1; --second) {
        ASSERT_TRUE(clock->waitForSleepers(1));
        clock->advance(1000);
        const QString expected = CustomMarket_CodeCountdown::countdownText(second);
        ASSERT_TRUE(pumpUntil([&] { return screen->countDownLabel()->text() == expected; })) << second;
    }
    EXPECT_EQ(screen->countDownLabel()->text(), QStringLiteral("01秒重新获取"));
    EXPECT_TRUE(CustomMarket_AccountScreen::isLocked(screen->phoneTF()));
    // The last second stands outside the loop because it ends in the idle label and not in a
    // countdown text for zero.
    ASSERT_TRUE(clock->waitForSleepers(1));
    clock->advance(1000);
    ASSERT_TRUE(pumpUntil([&] { return screen->getVerifyBtn()->isEnabled(); }));
    EXPECT_EQ(screen->countDownLabel()->text(), accountText(QStringLiteral("labelGetActive")));
    EXPECT_FALSE(CustomMarket_AccountScreen::isLocked(screen->phoneTF()));
    // Unlocked, the field is white again as painted.
    const QImage shown = screen->phoneTF()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(shown.width() - 8, shown.height() / 2), QColor(Qt::white));
}

TEST_F(ActivateTest, RefusedCodeRequestUnlocksThePhoneAndStartsNoCountDown)
{
    logOn(QStringLiteral("u2"), QString());
    answer(QStringLiteral("getactivecode"), QStringLiteral("<RETCODE>-1</RETCODE><MESSAGE>手机号已被占用</MESSAGE>"));
    auto* screen = show(new CustomMarket_ActivateVC);
    const QString idle = screen->countDownLabel()->text();
    screen->phoneTF()->setText(QStringLiteral("13900000002"));
    screen->getVerifyCodeClick();
    settle();
    EXPECT_EQ(alertMessage(), QStringLiteral("手机号已被占用"));
    EXPECT_FALSE(CustomMarket_AccountScreen::isLocked(screen->phoneTF()));
    EXPECT_EQ(screen->countDownLabel()->text(), idle);
    // Looks for the countdown object itself, which would give away one that had started without
    // having changed the label yet.
    EXPECT_TRUE(screen->findChildren<CustomMarket_CodeCountdown*>().isEmpty());
}

TEST_F(ActivateTest, LoggedDocumentsShowNoPasswordUserCodeOrActivationCode)
{
    ConsoleCapture console;
    // A failed exchange logs its request; the platform is unreachable here.
    PlatformServerURL::set(QStringLiteral("http://127.0.0.1:%1/platform").arg(FakeHttpServer::closedPort()));
    logOn(QStringLiteral("u1"), QStringLiteral("13800000001"));
    auto* screen = show(new CustomMarket_ActivateVC);
    screen->verifyCodeTF()->setText(QStringLiteral("ACT-662871"));
    screen->submitClick();
    auto* logon = new CustomMarket_LogonVC;
    nav->pushViewController(logon, false);
    settle();
    logon->userNameTF()->setText(QStringLiteral("u1"));
    logon->passwordTF()->setText(QStringLiteral("PW-secret9"));
    logon->verifyCodeTF()->setText(logon->dentifyingCodeString());
    logon->logonClick();
    settle();
    // A request that carries the user code.
    auto* change = new CustomMarket_ModifyPasswordVC;
    nav->pushViewController(change, false);
    settle();
    change->originalPasswordTextField()->setText(QStringLiteral("old12345"));
    change->setNewPasswordTextField()->setText(QStringLiteral("abcd1234"));
    change->confirmNewPasswordTextField()->setText(QStringLiteral("abcd1234"));
    change->confirmButtonClick();
    settle();
    const QString logged = console.text();
    // The mask is six asterisks for the four characters of UC-1, so it does not give away the
    // length.
    EXPECT_TRUE(logged.contains(QStringLiteral("<REQ name='modifypassword'><PINSCODE>******</PINSCODE>")));
    EXPECT_FALSE(logged.contains(QStringLiteral("UC-1")));
    // The request names must be in the log; without that, the checks for missing secrets would
    // also pass on a log with nothing in it.
    EXPECT_TRUE(logged.contains(QStringLiteral("<REQ name='active'>"))) << logged.toStdString();
    EXPECT_TRUE(logged.contains(QStringLiteral("<REQ name='logon'>")));
    EXPECT_FALSE(logged.contains(QStringLiteral("ACT-662871")));
    EXPECT_FALSE(logged.contains(QStringLiteral("PW-secret9")));
}

// Runs on the base fixture, as it needs neither the logon form nor a clock. Waiting for the
// read-only flag lets the page finish its setup before the text is read.
TEST_F(AccountTest, AgreementPageShowsTheRiskNoticeReadOnly)
{
    auto* page = show(new CustomMarket_ProtocolContentVC);
    ASSERT_TRUE(pumpUntil([&] { return page->protocolContentTV()->isReadOnly(); }));
    EXPECT_TRUE(page->protocolContentTV()->toPlainText().startsWith(QStringLiteral("风险提示和免责声明")));
}

} // namespace
