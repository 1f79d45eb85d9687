// The stand-alone logon on fake platform and trade servlets: the platform user, the
// encryption string with the user's PIN code and session, the trader's logon with its
// random key, the module opened through its entry; the settings it reads; a platform
// logon judged by its return code; no PIN code or session in the log.
#include "DirectSellM3Fixture.h"
#include "DirectSellM3/DirectSellM3_LogonVC.h"
#include "HttpTrade/QorvLog.h"
#include "support/ClearText.h"
#include "platform/Settings.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

#include <QMutex>

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

QByteArray platformLogon(qint64 code, const char* pinscode, const char* message = "")
{
    return protocolResult(u("logon"), code, u(message),
                          QStringLiteral("<USERID>pu01</USERID><NAME>测试用户</NAME><PINSCODE>%1</PINSCODE>").arg(u(pinscode)));
}

class DirectSellM3LogonTest : public DirectSellM3Test {
protected:
    void SetUp() override
    {
        DirectSellM3Test::SetUp();
        DirectSellM3_TradeInterface::registerScreens();
        QorvLog::resetForTests();
        QorvLog::setConsoleSink([this](const QByteArray& bytes) {
            QMutexLocker l(&consoleMutex);
            console += bytes;
        });
        Settings::setValue(DirectSellM3_LogonVC::platformAddressKey(), servlet.url(u("/platform/communicateServlet")));
        Settings::setValue(DirectSellM3_LogonVC::tradeAddressKey(), url());
        Settings::setValue(DirectSellM3_LogonVC::traderKey(11), u("ds01"));
        Settings::setValue(DirectSellM3_LogonVC::traderKey(12), u("ds02"));
        Settings::setValue(DirectSellM3_LogonVC::traderPasswordKey(), u("trader-pw"));
        servlet.script(u("encryptstr"), {protocolResult(u("encryptstr"), 0, {}, u("<ENCRYPTION>enc-77</ENCRYPTION>"))});
        servlet.script(u("user_login"), {protocolResult(u("user_login"), 6601, {},
                                                        u("<U>ds01</U><RANDOM_KEY>rk-1</RANDOM_KEY>"))});
        servlet.script(u("logoutuser"), {protocolResult(u("logoutuser"), 0)});
        screen = new DirectSellM3_LogonVC;
        window->setRootViewController(new NavigationController(screen));
        settle();
        screen->accountTF()->setText(u("pu01"));
        screen->passwordTF()->setText(u("platform-pw"));
    }
    void TearDown() override
    {
        QorvLog::flush();
        QorvLog::setConsoleSink(nullptr);
        QorvLog::resetForTests();
        Settings::reset();
        window->setRootViewController(new ViewController);
        settle();
        DirectSellM3Test::TearDown();
    }
    QString log()
    {
        QorvLog::flush();
        QMutexLocker l(&consoleMutex);
        return QString::fromUtf8(console);
    }

    DirectSellM3_LogonVC* screen = nullptr;
    QMutex consoleMutex;
    QByteArray console;
};

} // namespace

TEST_F(DirectSellM3LogonTest, PlatformUserEncryptionStringTraderAndTheModuleOpens)
{
    servlet.script(u("logon"), {platformLogon(880001, "PIN-SECRET-9")});
    screen->buttonQuilvaranLoginClicked();
    ASSERT_TRUE(waitFor([&] { return screen->isYRLogin(); }));
    EXPECT_EQ(servlet.element(u("logon"), u("USERID")), u("pu01"));
    EXPECT_FALSE(servlet.element(u("logon"), u("DEVICEID")).isEmpty());
    EXPECT_EQ(screen->loginTitleLabel()->text(), u("交易市场登录"));
    EXPECT_EQ(screen->yrLoginUserInfo().sessionID, u("880001"));
    EXPECT_EQ(screen->accountTF()->text(), u("ds01")) << "refilled with the preset trader";

    screen->buttonAcocuntClicked(12);
    ASSERT_TRUE(waitFor([&] { return screen->isTraderLoggedOn(); }));
    EXPECT_EQ(servlet.element(u("encryptstr"), u("PINSCODE")), u("PIN-SECRET-9"));
    EXPECT_EQ(servlet.element(u("encryptstr"), u("SESSIONID")), u("880001"));
    EXPECT_EQ(servlet.element(u("encryptstr"), u("TRADERID")), u("ds02"));
    EXPECT_EQ(servlet.element(u("user_login"), u("U")), u("ds02"));
    EXPECT_EQ(servlet.element(u("user_login"), u("IC")), u("enc-77"));
    EXPECT_EQ(servlet.element(u("user_login"), u("PASSWORD")), u("trader-pw"));
    EXPECT_FALSE(screen->quilvaranLoginBGView()->isVisible());
    EXPECT_EQ(DirectSellM3_NSUserDefaultsTools().getRandomKeyWithUserID(u("ds02")), u("rk-1"));

    // Neither the user code, the sessions nor the passwords reach the log.
    const QString written = log();
    for (const char* secret : {"PIN-SECRET-9", "880001", "6601", "platform-pw", "trader-pw", "rk-1"})
        EXPECT_FALSE(logShows(written, u(secret))) << secret;

    // The sell page of the main frame, through the module's entry on the trader's session.
    auto* nav = screen->navigationController();
    screen->openDestination(1);
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 2; }));
    auto* frame = dynamic_cast<DirectSellM3_MainTradeVC*>(nav->viewControllers().last());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->firstPageIndex(), 1);
    EXPECT_EQ(servlet.element(u("query_commodity"), u("U")), u("ds01")) << "the trader the server named";
    EXPECT_EQ(servlet.element(u("query_commodity"), u("S_I")), u("6601"));

}

// The platform logon succeeds by its return code alone: a reply without a message but
// without a session is a failure; a user without a PIN code is logged out again.
TEST_F(DirectSellM3LogonTest, APlatformLogonIsJudgedByItsReturnCode)
{
    servlet.script(u("logon"), {platformLogon(0, "PIN", ""), platformLogon(-20, "", "密码错误"), platformLogon(880002, "")});
    screen->buttonQuilvaranLoginClicked();
    ASSERT_TRUE(waitFor([] { return AlertController::presentedAlerts().size() == 1; }));
    EXPECT_FALSE(screen->isYRLogin());
    AlertController::dismissPresentedAlerts();
    settle();

    screen->buttonQuilvaranLoginClicked();
    ASSERT_TRUE(waitFor([] { return AlertController::presentedAlerts().size() == 1; }));
    EXPECT_EQ(AlertController::presentedAlerts().first()->message(), u("密码错误"));
    EXPECT_FALSE(screen->isYRLogin());
    AlertController::dismissPresentedAlerts();
    settle();

    screen->buttonQuilvaranLoginClicked();
    ASSERT_TRUE(waitFor([&] { return servlet.count(u("logoutuser")) == 1; }));
    EXPECT_FALSE(screen->isYRLogin());
    EXPECT_EQ(servlet.element(u("logoutuser"), u("SESSIONID")), u("880002"));
    // Without the platform user no trader logs on.
    screen->buttonAcocuntClicked(11);
    settle();
    EXPECT_EQ(servlet.count(u("encryptstr")), 0);
}

// Nothing is built in: with no platform address nothing is sent, and a destination opens
// nothing before a trader logged on.
TEST_F(DirectSellM3LogonTest, NothingIsSentWithoutAnAddressNorOpenedWithoutATrader)
{
    Settings::setValue(DirectSellM3_LogonVC::platformAddressKey(), QString());
    auto* fresh = new DirectSellM3_LogonVC;
    window->setRootViewController(new NavigationController(fresh));
    settle();
    fresh->buttonQuilvaranLoginClicked();
    fresh->openDestination(0);
    settle();
    EXPECT_EQ(servlet.count(u("logon")), 0);
    EXPECT_EQ(servlet.count(u("query_commodity")), 0);
    EXPECT_EQ(fresh->navigationController()->viewControllers().size(), 1);
}
