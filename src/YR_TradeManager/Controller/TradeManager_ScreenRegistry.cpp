/*
 * Ties pairs of storyboard and screen identifiers to factories for the logon, binding and
 * main-page screens, so that other code can open a screen through Storyboard::instantiate without
 * including its header. Two helpers serve those screens: one looks a text up in the trade-manager
 * bundle, the other picks the binding introduction from the member ID kept in
 * TradeManager_MemoryData.
 */
#include "YR_TradeManager/Controller/TradeManager_ScreenRegistry.h"

#include "YR_TradeManager/Controller/Logon/TradeManager_BindingOrLogonTraderVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_LogonListVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_SelectMarketLogonVC.h"
#include "YR_TradeManager/Controller/MainPage/TradeManager_MyDirectVC.h"
#include "YR_TradeManager/Controller/MainPage/TradeManager_MyQRCodeVC.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainPageVC.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

void registerLogonAndMainPageScreens()
{
    // Each factory returns a new screen built without a parent, so ownership passes out with the
    // pointer.
    const QString logon = QStringLiteral("TradeManager_LogonStoryboard");
    Storyboard::registerScreen(logon, QStringLiteral("TradeManager_LogonListVC"), [] { return new TradeManager_LogonListVC; });
    Storyboard::registerScreen(logon, QStringLiteral("TradeManager_SelectMarketLogonVC"),
                               [] { return new TradeManager_SelectMarketLogonVC; });
    Storyboard::registerScreen(logon, QStringLiteral("TradeManager_SelectedMarketVC"),
                               [] { return new TradeManager_SelectedMarketVC; });
    // bindingIntroductionScreen asks for two other identifiers of this storyboard, which this
    // function does not register.
    Storyboard::registerScreen(QStringLiteral("TradeManager_BindingStoryboard"),
                               QStringLiteral("TradeManager_BindingOrLogonTraderVC"),
                               [] { return new TradeManager_BindingOrLogonTraderVC; });
    Storyboard::registerScreen(QStringLiteral("TradeManager_MainPageStoryboard"),
                               QStringLiteral("TradeManager_TradeMainPageVC"),
                               [] { return new TradeManager_TradeMainPageVC; });
    Storyboard::registerScreen(QStringLiteral("TradeManager_MainPageStoryboard"), QStringLiteral("TradeManager_MyQRCodeVC"),
                               [] { return new TradeManager_MyQRCodeVC; });
    Storyboard::registerScreen(QStringLiteral("TradeManager_MainPageStoryboard"), QStringLiteral("TradeManager_MyDirectVC"),
                               [] { return new TradeManager_MyDirectVC; });
}

QString tradeManagerText(const char* key)
{
    // The key is read as UTF-8, so keys outside ASCII keep their characters.
    return Bundle(TradeManagerCommunicate::bundleName()).localizedString(QString::fromUtf8(key));
}

ViewController* bindingIntroductionScreen()
{
    // The comparison is on the exact text: "-1" leads to the general introduction, while an empty
    // ID or "0" leads to the market's own.
    const bool noMember = TradeManager_MemoryData::getInstance()->MEMBERID == QLatin1String("-1");
    return Storyboard::instantiate(QStringLiteral("TradeManager_BindingStoryboard"),
                                   noMember ? QStringLiteral("TradeManager_BindingIntroduceVC")
                                            : QStringLiteral("TradeManager_MarketBindingIntroduceVC"));
}

} // namespace qorv
