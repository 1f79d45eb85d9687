#include "FrameworkInterface/ModuleRegistry.h"
#include "FrameworkInterface/PlaceholderViewController.h"
#include "HttpTrade/QorvLog.h"
#include "ReactM6/ReactM6_LogoTableViewController.h"
#include "ReactM6/ReactM6_TradeScreens.h"
#include "ReactM6SessionFixture.h"
#include "TradeKit/ModuleAlerts.h"
#include "platform/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"

#include <QMutex>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class ReactLogonTest : public ReactSessionTest {
protected:
    void SetUp() override
    {
        ReactSessionTest::SetUp();
        ReactM6Trade::registerScreens();
        QorvLog::resetForTests();
        QorvLog::setConsoleSink([this](const QByteArray& bytes) {
            QMutexLocker l(&consoleMutex);
            console += bytes;
        });
        Settings::setValue(QLatin1String(ReactM6_LogoTableViewController::kURLSetting), server.url());
        scriptStart(QStringLiteral("20261214"));
        auto* made = Storyboard::instantiate(QStringLiteral("ReactM6_Main"), QStringLiteral("ReactM6_LogoTableViewController"));
        screen = qobject_cast<ReactM6_LogoTableViewController*>(made);
        ASSERT_TRUE(screen);
        navigation = new NavigationController(screen);
        window = std::make_unique<MainWindow>();
        window->setRootViewController(navigation);
        window->show();
        settle();
        screen->userName()->setText(QStringLiteral("demo001"));
        screen->password()->setText(QStringLiteral("pw-secret"));
    }
    void TearDown() override
    {
        QorvLog::flush();
        QorvLog::setConsoleSink(nullptr);
        QorvLog::resetForTests();
        Settings::reset();
        ReactSessionTest::TearDown();
        window.reset();
        ModuleRegistry::reset();
        settle();
    }
    QString log()
    {
        QorvLog::flush();
        QMutexLocker l(&consoleMutex);
        return QString::fromUtf8(console);
    }
    void logonAnswers(qint64 code, const QString& message = QString())
    {
        server.script(QStringLiteral("user_login"), {quoteResult("user_login", code, message)});
    }

    ReactM6_LogoTableViewController* screen = nullptr;
    NavigationController* navigation = nullptr;
    std::unique_ptr<MainWindow> window;
    QMutex consoleMutex;
    QByteArray console;
};

} // namespace

// Rows 0 to 4 open the main frame on that tab for the logged-on trader in the settings'
// market; the session is never logged.
TEST_F(ReactLogonTest, RowsOpenTheFrame)
{
    for (int row : {2, 0}) {
        SCOPED_TRACE(row);
        logonAnswers(5000);
        const int depth = static_cast<int>(navigation->viewControllers().size());
        screen->rowButton(row)->click();
        ASSERT_TRUE(pumpUntil([&] { return navigation->viewControllers().size() > depth; }, 30000));
        auto* frame = qobject_cast<ReactM6_MainViewController*>(navigation->topViewController());
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->selectVC(), row);
        const auto s = ReactM6_MemoryData::GetInstance()->session();
        EXPECT_EQ(s->traderID, QStringLiteral("demo001"));
        EXPECT_EQ(s->sessionID, 5000);
        EXPECT_EQ(s->marketID, QStringLiteral("2"));
        EXPECT_FALSE(s->tradeManagerCommunicate);
    }
    const QStringList logon = server.bodies(QStringLiteral("user_login"));
    ASSERT_FALSE(logon.isEmpty());
    EXPECT_TRUE(logon.first().contains(QStringLiteral("<U>demo001</U><PASSWORD>pw-secret</PASSWORD>")));
    EXPECT_TRUE(log().contains(QStringLiteral("logonResponseVO succeeded")));
    EXPECT_FALSE(log().contains(QStringLiteral("5000")));
    EXPECT_FALSE(log().contains(QStringLiteral("pw-secret")));
}

// Row 5 opens the quick order screen for the settings' market and commodity.
TEST_F(ReactLogonTest, LastRowOpensTheQuickScreen)
{
    Settings::setValue(QLatin1String(ReactM6_LogoTableViewController::kQuickCommoditySetting), QStringLiteral("XAG9"));
    logonAnswers(5000);
    screen->rowButton(5)->click();
    ASSERT_TRUE(pumpUntil([&] { return navigation->viewControllers().size() == 2; }));
    auto* quick = qobject_cast<ReactM6_OneOrderViewController*>(navigation->topViewController());
    ASSERT_TRUE(quick);
    EXPECT_EQ(quick->oneOrder().commodityID, QStringLiteral("XAG9"));
    EXPECT_EQ(quick->oneOrder().marketID, QStringLiteral("test"));
    EXPECT_EQ(quick->oneOrder().sessionID, QStringLiteral("5000"));
    EXPECT_EQ(quick->oneOrder().buyOrSell, 0u);
    EXPECT_FALSE(ReactM6_MemoryData::GetInstance()->quotationThread()) << "the quick screen needs no session";
}

// A code of 0 or below is a refusal: its message in an alert, nothing opens.
TEST_F(ReactLogonTest, NonPositiveCodeAlerts)
{
    for (qint64 code : {qint64(0), qint64(-3)}) {
        SCOPED_TRACE(code);
        logonAnswers(code, QStringLiteral("密码错误"));
        screen->rowButton(1)->click();
        ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
        EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("密码错误"));
        AlertController::dismissPresentedAlerts();
        settle();
        EXPECT_EQ(navigation->viewControllers().size(), 1);
    }
    EXPECT_TRUE(log().contains(QStringLiteral("logonResponseVO failed")));
}

// Given a platform transport, the logon carries the encryption string the platform
// answers for the typed trader; a refused or failed request leaves the logon without one.
// Neither the password nor the string reaches the log.
TEST_F(ReactLogonTest, EncryptionStringFromThePlatform)
{
    screen->setPlatformLogon(std::make_shared<HttpTrade>(server.url()), QStringLiteral("PINS9"), QStringLiteral("88"));
    const struct {
        const char* name;
        QByteArray reply;
        const char* sent;
    } cases[] = {
        {"accepted", quoteResult("encryptstr", 0, {}, QStringLiteral("<ENCRYPTION>ENC-42</ENCRYPTION>")), "<IC>ENC-42</IC>"},
        {"refused", quoteResult("encryptstr", -1, QStringLiteral("拒绝"), QStringLiteral("<ENCRYPTION>ENC-7</ENCRYPTION>")),
         "<IC></IC>"},
        {"connection dropped", QByteArray(), "<IC></IC>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.script(QStringLiteral("encryptstr"), {c.reply});
        logonAnswers(-3, QStringLiteral("密码错误"));
        const int asked = static_cast<int>(server.bodies(QStringLiteral("user_login")).size());
        screen->rowButton(1)->click();
        ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
        AlertController::dismissPresentedAlerts();
        settle();
        const QStringList logons = server.bodies(QStringLiteral("user_login"));
        ASSERT_EQ(logons.size(), asked + 1);
        EXPECT_TRUE(logons.last().contains(QLatin1String(c.sent))) << logons.last().toStdString();
    }
    const QStringList asks = server.bodies(QStringLiteral("encryptstr"));
    ASSERT_EQ(asks.size(), 3);
    EXPECT_TRUE(asks.first().contains(QStringLiteral("<PINSCODE>PINS9</PINSCODE><SESSIONID>88</SESSIONID><MEMBERID>-1</"
                                                      "MEMBERID><MARKETID>963</MARKETID><TRADERID>demo001</TRADERID>"
                                                      "<PASSWORD>pw-secret</PASSWORD>")))
        << asks.first().toStdString();
    EXPECT_FALSE(log().contains(QStringLiteral("pw-secret")));
    EXPECT_FALSE(log().contains(QStringLiteral("ENC-42")));
}

// Refusals take the module's road: a second refusal that comes while the first is on screen
// waits for it to close, and is never laid over it.
TEST_F(ReactLogonTest, RefusalsAreToldOneAfterTheOther)
{
    server.script(QStringLiteral("user_login"), {quoteResult("user_login", -3, QStringLiteral("密码错误")),
                                                 quoteResult("user_login", -5, QStringLiteral("账户已锁定"))});
    screen->rowButton(1)->click();
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("密码错误"));
    screen->rowButton(1)->click();
    ASSERT_TRUE(pumpUntil([&] { return server.bodies(QStringLiteral("user_login")).size() == 2; }));
    ASSERT_TRUE(pumpUntil([] { return !ModuleAlerts::waiting(reactM6Profile().module.moduleKey()).isEmpty(); }))
        << "the second refusal waits its turn";
    EXPECT_EQ(AlertController::presentedAlerts().size(), 1);
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("密码错误"));
    ASSERT_TRUE(AlertController::topAlert()->pressAction(0));
    ASSERT_TRUE(pumpUntil([] {
        return AlertController::topAlert() && AlertController::topAlert()->message() == QStringLiteral("账户已锁定");
    }));
    EXPECT_EQ(AlertController::presentedAlerts().size(), 1);
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}
