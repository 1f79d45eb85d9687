// The whole client against the demo exchange, as a trader sets up the one-password mode:
// demo001 logged on, demo002 added through the trader switcher, the mode's offer taken, the
// protection password set by pastes (the clipboard's paste key) and keys, both traders
// bound; then, after 退出交易, the protection password typed on the keyboard screen logs a
// bound trader on. Three digits pasted or typed show three dots and go no further; only six
// complete an entry, and what is kept is the six digits entered.
#include "ClientWalk.h"

#include "MainPageWalk.h"

#include "YR_CustomMarketFramework/AppDelegate.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_MainTabBarVC.h"
#include "YR_TradeManager/Controller/Binding/TradeManager_BindingListVC.h"
#include "YR_TradeManager/Controller/Binding/TradeManager_BindingPWKeyboardVC.h"
#include "YR_TradeManager/Controller/Binding/TradeManager_BindingSetupScreens.h"
#include "YR_TradeManager/Controller/Binding/TradeManager_SixDotEntry.h"
#include "YR_TradeManager/Controller/ChangeTrader/TradeManager_ChangeTraderVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_BindingOrLogonTraderVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_LogonListVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_SelectMarketLogonVC.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_LogonAgainAlertTools.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TraderManager_NSUserDefaultTools.h"
#include "platform/DispatchQueue.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "support/ConsoleCapture.h"
#include "support/DemoExchangeProcess.h"
#include "support/FieldInput.h"
#include "support/UiTestSupport.h"

#include <iostream>

using namespace qorv;
using namespace qorv::test;
namespace input = qorv::test::fieldinput;

namespace {

QString managerText(const char* key)
{
    return Bundle(TradeManagerCommunicate::bundleName()).localizedString(QLatin1String(key));
}

int shownDots(QWidget* entry)
{
    int n = 0;
    for (int tag = 101; tag <= 106; ++tag)
        if (QWidget* dot = View::viewWithTag(entry, tag); dot && !dot->isHidden()) ++n;
    return n;
}

class ProtectionPasswordWalkTest : public ClientWalkTest {
protected:
    template <typename Screen>
    Screen* top(int ms = 30000)
    {
        Screen* shown = nullptr;
        pumpUntil([&] { return (shown = qobject_cast<Screen*>(tradeNav->topViewController())) != nullptr; }, ms);
        return shown;
    }
    TradeManager_TradeMainPageVC* appearedMainPage() { return mainpagewalk::appearedMainPage(tradeNav); }

    // demo... on the market-select logon screen shown now; the main page once it appeared.
    TradeManager_TradeMainPageVC* logOnHere(const QString& traderID, const QString& password)
    {
        const bool sent = mainpagewalk::submitLogon(top<TradeManager_SelectMarketLogonVC>(), traderID, password);
        EXPECT_TRUE(sent) << "the market-select logon";
        if (!sent) return nullptr;
        EXPECT_TRUE(pumpUntil([&] { return mainpagewalk::mainPage(tradeNav) != nullptr; }, 60000));
        return appearedMainPage();
    }

    // The set-up screen's field, the clipboard pasting into it with the paste key or the
    // keys typed, as the trader's keyboard sends them.
    static void enter(TextField* field, const QString& digits, bool pasted)
    {
        if (pasted) input::paste(field, digits);
        else input::typeKeys(field, digits);
        test::settle();
    }

    QPointer<NavigationController> tradeNav;
};

TEST_F(ProtectionPasswordWalkTest, APastedAndTypedProtectionPasswordThenTypedLogsOn)
{
    ASSERT_TRUE(demo.start(3600000));
    delegate = std::make_unique<AppDelegate>();
    bool ready = false;
    QObject::connect(delegate.get(), &AppDelegate::mainPageReady, [&] { ready = true; });
    ASSERT_TRUE(delegate->didFinishLaunching({QStringLiteral("qorv-client"), QStringLiteral("--config-url"), demo.configUrl}));
    ASSERT_TRUE(pumpUntil([&] { return ready; }, 60000));
    auto* tabBar = qobject_cast<CustomMarket_MainTabBarVC*>(delegate->window()->rootViewController());
    ASSERT_TRUE(tabBar);
    tabBar->userSelect(2);
    tradeNav = qobject_cast<NavigationController*>(tabBar->viewControllerAt(2));
    ASSERT_TRUE(tradeNav);
    TradeManager_TradeMainPageVC* page = logOnHere(QStringLiteral("demo001"), QStringLiteral("111111"));
    ASSERT_TRUE(page);

    // 切换账号 (with one trader on the device it opens the logon for another one at once;
    // with more, the switcher's 添加账号) → demo002.
    page->moreTraderButton->click();
    ASSERT_TRUE(pumpUntil([&] {
        if (qobject_cast<TradeManager_SelectMarketLogonVC*>(tradeNav->topViewController())) return true;
        for (auto* switcher : delegate->window()->findChildren<TradeManager_ChangeTraderVC*>())
            if (switcher->isVisible()) {
                switcher->addButton->click();
                return false;
            }
        return false;
    }, 30000)) << "the logon for another trader";
    settle();
    page = logOnHere(QStringLiteral("demo002"), QStringLiteral("222222"));
    ASSERT_TRUE(page);

    // 开启“多账号”模式 确定 → 开始绑定 → 设置保护密码.
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }, 30000)) << "the mode's offer";
    ASSERT_EQ(AlertController::topAlert()->title(), managerText("To open an account 'one more account'mode"));
    ASSERT_TRUE(AlertController::topAlert()->pressAction(managerText("confirmButtonTitile")));
    settle();
    auto* introduction = top<TradeManager_BindingIntroductionBase>();
    ASSERT_TRUE(introduction && introduction->startButton) << "the binding introduction";
    introduction->startButton->click();
    auto* setUp = top<TradeManager_BindingSetPasswordVC>();
    ASSERT_TRUE(setUp) << "the set-up";
    TextField* field = setUp->passwordTF();

    // A paste of three: three dots, still the first entry.
    enter(field, QStringLiteral("123"), true);
    pumpFor(100);
    EXPECT_EQ(shownDots(setUp->passwordView), 3);
    EXPECT_TRUE(setUp->isFirst) << "three digits do not move on";
    EXPECT_EQ(setUp->promptLabel->text(), managerText("setProtectionPassword"));
    // Three more pasted: six, on to the second entry.
    enter(field, QStringLiteral("456"), true);
    ASSERT_TRUE(pumpUntil([&] { return !setUp->isFirst && field->text().isEmpty(); }, 30000));
    EXPECT_EQ(setUp->promptLabel->text(), QStringLiteral("请再次输入保护密码"));
    // The second entry typed on the keys.
    enter(field, QStringLiteral("123456"), false);
    auto* list = top<TradeManager_BindingListVC>(60000);
    ASSERT_TRUE(list) << "the binding list";
    EXPECT_EQ(list->bindingPassword, QStringLiteral("123456"));
    EXPECT_EQ(TradeManager_MemoryData::getInstance()->bindingPassword(), QStringLiteral("123456"));

    // Both traders bound with their own passwords, then the binding completed.
    const QStringList passwords{QStringLiteral("111111"), QStringLiteral("222222")};
    for (int row = 0; row < list->historyDataArray.size(); ++row) {
        const QString traderID = list->historyDataArray.at(row)->traderID;
        SCOPED_TRACE(traderID.toStdString());
        list->bindingBtnClick(row);
        auto* bind = top<TradeManager_BindingOrLogonTraderVC>();
        ASSERT_TRUE(bind);
        bind->traderPWDTF->setText(traderID == QLatin1String("demo001") ? passwords.at(0) : passwords.at(1));
        bind->bindingClick();
        ASSERT_TRUE(pumpUntil([&] { return tradeNav->topViewController() == list; }, 60000))
            << "back on the list once bound";
        settle();
    }
    ASSERT_EQ(list->boundKeys.size(), 2);
    list->completeBinding();
    ASSERT_TRUE(AlertController::topAlert());
    ASSERT_TRUE(AlertController::topAlert()->pressAction(managerText("confirmButtonTitile")));
    ASSERT_TRUE(pumpUntil([&] { return mainpagewalk::mainPage(tradeNav) != nullptr; }, 30000));

    // 退出交易: back on the list of earlier traders, the bound ones first.
    page = appearedMainPage();
    ASSERT_TRUE(page);
    page->exitTradeBtnClick();
    ASSERT_TRUE(AlertController::topAlert());
    AlertController::topAlert()->pressAction(0);
    settle();
    auto* logonList = top<TradeManager_LogonListVC>(60000);
    ASSERT_TRUE(logonList);
    ASSERT_FALSE(logonList->bindingDataArray.isEmpty());
    EXPECT_TRUE(TradeManager_MemoryData::getInstance()->bindingPassword().isEmpty()) << "the password is asked again";
    logonList->didSelectRowAtIndexPath(logonList->bindingTableView, IndexPath{0, 0});
    auto* keyboard = presented<TradeManager_BindingPWKeyboardVC>();
    ASSERT_TRUE(keyboard) << "the keyboard screen";
    TextField* entry = keyboard->bindingPWTF();
    // Typed 1, 2, 3: three dots and no try.
    enter(entry, QStringLiteral("123"), false);
    pumpFor(100);
    EXPECT_EQ(shownDots(keyboard->passwordView), 3);
    EXPECT_FALSE(keyboard->isChecking());
    EXPECT_EQ(TraderManager_NSUserDefaultTools::checkBindingPasswordCount(), 0);
    EXPECT_EQ(AlertController::topAlert(), nullptr) << "no wrong entry is told";
    // The rest typed: the protection password logs the bound trader on.
    enter(entry, QStringLiteral("456"), false);
    ASSERT_TRUE(pumpUntil([&] { return mainpagewalk::mainPage(tradeNav) != nullptr; }, 60000))
        << (AlertController::topAlert() ? AlertController::topAlert()->message().toStdString() : std::string());
    EXPECT_EQ(TraderManager_NSUserDefaultTools::checkBindingPasswordCount(), 0);
    EXPECT_EQ(TradeManager_MemoryData::getInstance()->bindingPassword(), QStringLiteral("123456"));
}

} // namespace
