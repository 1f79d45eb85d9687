/*
 * Checks the change of the fund password on two levels: static rules called with plain texts, and
 * the live screen in a window against a local fake HTTP server. The fixture sets up the trader's
 * session with the server's address before it builds and pushes the screen. A screen test first
 * sets the server's reply, then types and taps; the tap runs through the checks, the enciphered
 * request and an alert. The outcome is read from the server's last request, the alert or info
 * frame, and the top of the navigation stack.
 */
#include "BankM6/BankM6_ChangeFundPasswordVC.h"
#include "BankM6/BankM6_MemoryData.h"
#include "FrameworkInterface/ModuleEntries.h"
#include "platform/TextCodec.h"
#include "platform/ui/TextField.h"
#include "support/FakeHttpServer.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

// The checks in their order: the first failing one names the message.
TEST(BankM6ChangeFundPassword, ValidationOrder)
{
    const struct {
        const char* name;
        const char *oldPw, *newPw, *repeat;
        const char* key;   // nullptr: passes
    } rows[] = {
        {"all empty", "", "", "", "txOldPasswordIsNil"},
        {"old empty", "", "123456", "123456", "txOldPasswordIsNil"},
        {"new empty", "111111", "", "123456", "txNewPasswordIsNil"},
        {"repeat empty", "111111", "123456", "", "txRepeatPasswordIsNil"},
        {"repeat of five digits", "111111", "12345", "12345", "txRepeatPasswordWrongFormat"},
        {"repeat of seven digits", "111111", "1234567", "1234567", "txRepeatPasswordWrongFormat"},
        {"a letter, typed the same twice", "111111", "12345a", "12345a", "txRepeatPasswordWrongFormat"},
        {"new and repeat differ", "111111", "123456", "123457", "txPasswordNotEqual"},
        // The new password's format is only seen through the repeat.
        {"new not six digits, repeat six", "111111", "abc", "123456", "txPasswordNotEqual"},
        {"new equals old", "123456", "123456", "123456", "txOldNewPasswordEqual"},
        {"old of sixteen letters accepted", "abcdefghijklmnop", "123456", "123456", nullptr},
        {"six new digits", "111111", "123456", "123456", nullptr},
    };
    // Rows with several faults fix the order. "all empty" breaks the rules for all three fields
    // and has to name the old password; the pair of five digits matches, so it is the format that
    // fails and not the comparison.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const QString key = BankM6_ChangeFundPasswordVC::validationFailureKey(
            QString::fromUtf8(r.oldPw), QString::fromUtf8(r.newPw), QString::fromUtf8(r.repeat));
        // A pass is a null string and not just an empty one; a function that returned "" for
        // success would fail here.
        if (r.key) { EXPECT_EQ(key, QString::fromLatin1(r.key)); }
        else EXPECT_TRUE(key.isNull()) << key.toStdString();
    }
}

// The input filter of all three fields.
TEST(BankM6ChangeFundPassword, InputFilter)
{
    // The rule weighs the text present and the text coming in: 15 + 1 = 16 characters pass, 16 + 1
    // = 17 do not, and 16 with an empty replacement is a deletion and passes. An emoji refuses the
    // whole paste, the letters "ab" before it included.
    const struct {
        const char* name;
        QString current, replacement;
        bool accepted;
    } rows[] = {
        {"a digit", QStringLiteral("12"), QStringLiteral("3"), true},
        {"a space", QStringLiteral("12"), QStringLiteral(" "), false},
        {"an emoji", QStringLiteral("12"), QString::fromUcs4(U"\U0001F600"), false},
        {"an emoji pasted with text", QStringLiteral(""), QStringLiteral("ab") + QString::fromUcs4(U"\U0001F600"), false},
        {"deleting at the limit", QString(16, u'1'), QStringLiteral(""), true},
        {"the sixteenth character", QString(15, u'1'), QStringLiteral("2"), true},
        {"a seventeenth character", QString(16, u'1'), QStringLiteral("2"), false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(BankM6_ChangeFundPasswordVC::acceptsReplacement(r.current, r.replacement), r.accepted);
    }
}

namespace {

// The reply goes out as GB18030 bytes under a GBK declaration, which fits because GB18030 extends
// GBK. Both values are filled by one arg call, so a percent sign in the first cannot be taken for
// the second's placeholder.
QByteArray changeReply(const char* code, const char* message)
{
    return encodeGB18030(QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE><REP name='change_funds_password'>"
                                        "<RESULT><RETCODE>%1</RETCODE><MESSAGE>%2</MESSAGE></RESULT></REP></DWIK_MOBILE>")
                             .arg(QString::fromLatin1(code), QString::fromUtf8(message)));
}

class BankM6ChangeFundPasswordScreen : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        TraderVO t;
        t.marketID = QStringLiteral("3086");
        t.marketName = QStringLiteral("演示市场");
        t.traderID = QStringLiteral("T0101");
        t.sessionID = QStringLiteral("7731");
        // Comes before the screen is built, so that trader, address and host are in place for it.
        // The host is passed by address and has to live until dispose() in TearDown; as a member
        // of the fixture it does.
        BankM6_MemoryData::getInstance()->setUp(t, server.url(QStringLiteral("/bank")), &host);
        window = std::make_unique<MainWindow>();
        window->resize(390, 844);
        root = new ViewController;
        nav = new NavigationController(root);
        window->setRootViewController(nav);
        window->show();
        screen = new BankM6_ChangeFundPasswordVC;
        nav->pushViewController(screen, false);
        settle();
    }
    void TearDown() override
    {
        // Alerts go first, then the session, then the window with the screen. Server and host are
        // still alive through all of this, because the fixture's members are destroyed only after
        // TearDown.
        AlertController::dismissPresentedAlerts();
        if (auto m = BankM6_MemoryData::existing()) m->dispose();
        window.reset();
        settle();
        QorvTest::TearDown();
    }
    // Takes the texts in the order of validationFailureKey: old, new, repeated.
    void type(const char* oldPw, const char* newPw, const char* repeat)
    {
        screen->oldPassWordTF->setText(QString::fromUtf8(oldPw));
        screen->changePassWordTF->setText(QString::fromUtf8(newPw));
        screen->repeatChangePassWordTF->setText(QString::fromUtf8(repeat));
    }

    // Server and host are declared before the window and so are destroyed after it.
    FakeHttpServer server;
    RecordingHost host;
    std::unique_ptr<MainWindow> window;
    ViewController* root = nullptr;
    NavigationController* nav = nullptr;
    // Turns null when the screen is deleted, so a pop cannot leave a stale pointer here.
    QPointer<BankM6_ChangeFundPasswordVC> screen;
};

} // namespace

// Both passwords go enciphered (vectors from `openssl enc -des-cbc` under the module key);
// the indicator shows while the request is out; success pops the screen after its alert.
TEST_F(BankM6ChangeFundPasswordScreen, SuccessPopsAfterTheAlert)
{
    server.setDefaultReply({200, changeReply("0", "修改成功"), QStringLiteral("text/xml"), {}, 200});
    type("111111", "123456", "123456");
    screen->buttonSignClicked();
    // Read before any event runs, so the indicator has to be raised inside the click itself.
    EXPECT_TRUE(screen->isActivityIndicatorShown());
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_FALSE(screen->isActivityIndicatorShown());
    // The four elements are compared as one run of text, so their order counts, and the repeated
    // password cannot stand among them.
    EXPECT_TRUE(decodeGB18030(server.lastRequest().body)
                    .contains(QStringLiteral("<U>T0101</U><OP>kIhylYS1HjY=</OP><NP>NMaegWPg14U=</NP><SI>7731</SI>")));
    AlertController* alert = AlertController::topAlert();
    // On success the screen shows its own text; the reply said only "修改成功". A refusal, in the next
    // test, shows the bank's message as it came.
    EXPECT_EQ(alert->message(), QStringLiteral("资金密码修改成功"));
    ASSERT_EQ(alert->actions().size(), 1);
    // The alert alone must not pop the screen; the way back to the root starts with its button.
    EXPECT_EQ(nav->topViewController(), screen.data());
    ASSERT_TRUE(alert->pressAction(0));
    EXPECT_TRUE(pumpUntil([&] { return nav->topViewController() == root; }));
}

// A refusal keeps the screen and what was typed; a check that fails sends nothing and
// shows its message in the info frame.
TEST_F(BankM6ChangeFundPasswordScreen, FailureKeepsTheFields)
{
    server.setDefaultReply({200, changeReply("-101", "原资金密码错误")});
    type("111111", "123456", "123456");
    screen->buttonSignClicked();
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("原资金密码错误"));
    EXPECT_EQ(nav->topViewController(), screen.data());
    EXPECT_EQ(screen->oldPassWordTF->text(), QStringLiteral("111111"));
    EXPECT_EQ(screen->repeatChangePassWordTF->text(), QStringLiteral("123456"));
    // The refusal's alert has to go, or the later check that no alert is up would find it.
    AlertController::dismissPresentedAlerts();
    settle();

    // One request has already been sent by the first half of the test, so the failed check is
    // measured against this count and not against zero.
    const int sent = server.requestCount();
    type("111111", "123456", "123457");
    screen->buttonSignClicked();
    // Leaves time for a request sent by mistake to arrive before the count is compared.
    settle();
    EXPECT_EQ(server.requestCount(), sent);
    QWidget* frame = screen->findChild<QWidget*>(QStringLiteral("bankInfoFrame"));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->findChild<QLabel*>()->text(), QStringLiteral("两次输入的新密码不一致"));
    EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());

    // Reset empties the three fields and keeps the screen.
    screen->buttonResetClicked();
    // The first tap was refused and the second failed a check, so the fields were still filled
    // when the reset was tapped.
    EXPECT_TRUE(screen->oldPassWordTF->text().isEmpty());
    EXPECT_TRUE(screen->changePassWordTF->text().isEmpty());
    EXPECT_TRUE(screen->repeatChangePassWordTF->text().isEmpty());
    EXPECT_EQ(nav->topViewController(), screen.data());
}
