#include "YR_TradeManager/Controller/TradeManager_AccountScreens.h"

#include "YR_TradeManager/Controller/Binding/TradeManager_BindingListVC.h"
#include "YR_TradeManager/Controller/Binding/TradeManager_BindingPWKeyboardVC.h"
#include "YR_TradeManager/Controller/Binding/TradeManager_BindingSetupScreens.h"
#include "YR_TradeManager/Controller/ChangePassword/TradeManager_ChangeTraderPasswordVC.h"
#include "YR_TradeManager/Controller/ChangePassword/TradeManager_LogonChangePasswordVC.h"
#include "YR_TradeManager/Controller/ChangeTrader/TradeManager_ChangeTraderVC.h"
#include "YR_TradeManager/Controller/MyFund/TradeManager_MyFundVC.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

void registerAccountScreens()
{
    const QString binding = QStringLiteral("TradeManager_BindingStoryboard");
    Storyboard::registerScreen(binding, QStringLiteral("TradeManager_BindingIntroduceVC"),
                               [] { return new TradeManager_BindingIntroduceVC; });
    Storyboard::setInitial(binding, QStringLiteral("TradeManager_BindingIntroduceVC"));
    Storyboard::registerScreen(binding, QStringLiteral("TradeManager_MarketBindingIntroduceVC"),
                               [] { return new TradeManager_MarketBindingIntroduceVC; });
    Storyboard::registerScreen(binding, QStringLiteral("TradeManager_BindingServiceProtocolContentVC"),
                               [] { return new TradeManager_BindingServiceProtocolContentVC; });
    Storyboard::registerScreen(binding, QStringLiteral("TradeManager_BindingSetPasswordVC"),
                               [] { return new TradeManager_BindingSetPasswordVC; });
    Storyboard::registerScreen(binding, QStringLiteral("TradeManager_BindingListVC"),
                               [] { return new TradeManager_BindingListVC; });
    Storyboard::registerScreen(binding, QStringLiteral("TradeManager_BindingPWKeyboardVC"),
                               [] { return new TradeManager_BindingPWKeyboardVC; });

    const QString mainPage = QStringLiteral("TradeManager_MainPageStoryboard");
    Storyboard::registerScreen(QStringLiteral("TradeManager_LogonStoryboard"),
                               QStringLiteral("TradeManager_LogonChangePasswordVC"),
                               [] { return new TradeManager_LogonChangePasswordVC; });
    Storyboard::registerScreen(mainPage, QStringLiteral("TradeManager_ChangeTraderPasswordVC"),
                               [] { return new TradeManager_ChangeTraderPasswordVC; });

    Storyboard::registerScreen(mainPage, QStringLiteral("TradeManager_ChangeTraderVC"),
                               [] { return new TradeManager_ChangeTraderVC; });

    Storyboard::registerScreen(QStringLiteral("TradeManager_MyFundVCStoryboard"), QStringLiteral("MybalanceVC_TradeManager"),
                               [] { return new TradeManager_MyFundVC; });
}

} // namespace qorv
