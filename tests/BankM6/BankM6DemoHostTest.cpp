// The stand-alone bank screens against the built demo exchange: the welcome screen logs a
// bank test trader on at the exchange's bank servlet (its settings' defaults name the
// demo's traders; only the address changes with the free port) and pushes each page; the
// user centre opens both of its screens; the generic deposit and the balance follow.
#include "BankM6/BankM6_BalanceQueryVC.h"
#include "BankM6/BankM6_ChangeFundPasswordVC.h"
#include "BankM6/BankM6_ChangeUserInfoVC.h"
#include "BankM6/BankM6_InFundVC.h"
#include "BankM6/BankM6_MemoryData.h"
#include "BankM6/BankM6_UserCenterVC.h"
#include "BankM6/BankM6_WelcomeVC.h"
#include "BankM6/YR_BankFundM6Interface.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "platform/Settings.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"
#include "platform/ui/WebPage.h"
#include "support/DemoExchangeProcess.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class BankM6DemoHostTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        ASSERT_TRUE(demo.start());
        Settings::setValue(BankM6_WelcomeVC::kServerUrlKey,
                           QStringLiteral("http://127.0.0.1:%1/bank-frontend/mobileHttpServlet").arg(demo.tradePort));
        YR_BankFundM6Interface::registerScreens();
        WebPage::setFactory([](QWidget* parent) { return new FakeWebPage(parent); });
        window = std::make_unique<MainWindow>();
        window->resize(390, 844);
        welcome = new BankM6_WelcomeVC;
        nav = new NavigationController(welcome);
        window->setRootViewController(nav);
        window->show();
        settle();
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        if (auto m = BankM6_MemoryData::existing()) m->dispose();
        window.reset();
        settle();
        WebPage::setFactory({});
        ModuleRegistry::reset();
        Settings::reset();
        for (const QString& storyboard : Storyboard::storyboards())
            if (storyboard.startsWith(QLatin1String("BankM6_"))) Storyboard::remove(storyboard);
        QorvTest::TearDown();
    }
    static QStringList alerts()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->message();
        return out;
    }
    // The page on top, once it and what it asks at first have settled with no alert.
    ViewController* settledTop()
    {
        pumpUntil([] { return !alerts().isEmpty(); }, 400);
        EXPECT_EQ(alerts(), QStringList());
        return nav->topViewController();
    }

    DemoExchangeProcess demo;
    std::unique_ptr<MainWindow> window;
    BankM6_WelcomeVC* welcome = nullptr;
    NavigationController* nav = nullptr;
};

} // namespace

TEST_F(BankM6DemoHostTest, WelcomeLogsOnAndPushesEveryPage)
{
    welcome->buttonFirstAcocuntClicked();
    ASSERT_TRUE(pumpUntil([&] { return welcome->isReady() || !alerts().isEmpty(); }, 15000));
    ASSERT_TRUE(welcome->isReady()) << alerts().join(u' ').toStdString();
    const auto memory = BankM6_MemoryData::existing();
    EXPECT_EQ(memory->session()->traderID, QStringLiteral("bank001"));
    EXPECT_GT(memory->session()->sessionID, 0);
    EXPECT_FALSE(memory->bankInfoArray()->isEmpty());
    EXPECT_FALSE(memory->fundsPoolArray()->isEmpty());
    for (int i = 0; i < BankM6_WelcomeVC::pages().size(); ++i) {
        const QString identifier = QString::fromLatin1(BankM6_WelcomeVC::pages().at(i).identifier);
        SCOPED_TRACE(identifier.toStdString());
        ASSERT_TRUE(welcome->openPage(i));
        ViewController* page = settledTop();
        ASSERT_NE(page, welcome);
        EXPECT_EQ(QString::fromLatin1(page->metaObject()->className()).section(QStringLiteral("::"), -1), identifier);
        AlertController::dismissPresentedAlerts();
        nav->popToRootViewController(false);
        settle();
    }
}

// The user centre reads the demo's particulars (registered) and opens the change of
// particulars, whose change the servlet then answers in its particulars; its second
// entry opens the fund-password page. The generic deposit then moves money in and the
// card's balance shows what left it.
TEST_F(BankM6DemoHostTest, UserCentreChangeDepositAndBalance)
{
    welcome->buttonSecondAccountClicked();
    ASSERT_TRUE(pumpUntil([&] { return welcome->isReady() || !alerts().isEmpty(); }, 15000));
    ASSERT_TRUE(welcome->isReady()) << alerts().join(u' ').toStdString();
    auto* centre = new BankM6_UserCenterVC;
    nav->pushViewController(centre, false);
    settle();
    centre->selectRow(0);
    ASSERT_TRUE(pumpUntil([&] { return qobject_cast<BankM6_ChangeUserInfoVC*>(nav->topViewController()) ||
                                       !alerts().isEmpty(); }, 10000));
    auto* change = qobject_cast<BankM6_ChangeUserInfoVC*>(nav->topViewController());
    ASSERT_TRUE(change) << alerts().join(u' ').toStdString();
    EXPECT_EQ(change->accountNameTF->text(), QStringLiteral("银行测试交易员二"));
    ASSERT_TRUE(pumpUntil([&] { return !change->certificateTypeArray().isEmpty(); }, 10000));
    change->accountNameTF->setText(QStringLiteral("银行测试公司"));
    change->selectUserTypeRow(0);
    change->buttonConfirmClicked();
    ASSERT_TRUE(AlertController::topAlert());
    AlertController::topAlert()->pressAction(0);
    ASSERT_TRUE(pumpUntil([] { return !alerts().isEmpty(); }, 10000));
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("用户信息修改成功")});
    AlertController::topAlert()->pressAction(0);
    settle();
    EXPECT_EQ(nav->topViewController(), centre);
    // The servlet answers the changed particulars from then on.
    centre->selectRow(0);
    ASSERT_TRUE(pumpUntil([&] { return qobject_cast<BankM6_ChangeUserInfoVC*>(nav->topViewController()); }, 10000));
    change = qobject_cast<BankM6_ChangeUserInfoVC*>(nav->topViewController());
    EXPECT_EQ(change->accountNameTF->text(), QStringLiteral("银行测试公司"));
    EXPECT_EQ(change->userTypeTF->text(), QStringLiteral("企业"));
    nav->popViewController(false);
    settle();
    centre->selectRow(1);
    settle();
    EXPECT_TRUE(qobject_cast<BankM6_ChangeFundPasswordVC*>(nav->topViewController()));
    nav->popToRootViewController(false);
    settle();

    // A deposit from the demo's settlement bank (it asks no password) into the first pool.
    auto* in = new BankM6_InFundVC;
    nav->pushViewController(in, false);
    settle();
    int bankRow = -1;
    for (int i = 0; i < in->bankRows().size(); ++i)
        if (in->bankRows().at(i).bankID == QLatin1String("02500")) bankRow = i;
    ASSERT_GT(bankRow, 0);
    in->chooseBank(bankRow);
    in->choosePool(1);
    in->moneyTF->setText(QStringLiteral("2500"));
    in->fundPasswordTF->setText(QStringLiteral("888888"));
    in->submitBtnClicked();
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }, 10000));
    AlertController::topAlert()->pressAction(0);
    ASSERT_TRUE(pumpUntil([] { return alerts().size() == 1 && alerts().first().startsWith(QStringLiteral("入金成功")); },
                          10000))
        << alerts().join(u' ').toStdString();
    AlertController::dismissPresentedAlerts();
    nav->popToRootViewController(false);
    settle();
    auto* balance = new BankM6_BalanceQueryVC;
    nav->pushViewController(balance, false);
    settle();
    for (int i = 0; i < balance->bankRows().size(); ++i)
        if (balance->bankRows().at(i).bankID == QLatin1String("02500")) balance->chooseBank(i);
    balance->fundPasswordTF->setText(QStringLiteral("888888"));
    balance->submitBtnClicked();
    ASSERT_TRUE(pumpUntil([&] { return !balance->balanceLabel->text().isEmpty() || !alerts().isEmpty(); }, 10000));
    EXPECT_EQ(balance->balanceLabel->text(), QStringLiteral("97500.00")) << alerts().join(u' ').toStdString();
}
