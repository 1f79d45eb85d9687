#include "YR_TurnDate/YR_TurnDate_Classes.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "YR_TurnDate/YR_TurnDate_LogonVC.h"
#include "YR_TurnDate/YR_TurnDate_Records.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

ViewController* YR_TurnDate_TradeInterface::getQuickTradeViewByTraderVO(const OneOrderVO& order, const QString& url)
{
    const EntryClassInfo* info = entryClassInfo(entryClassName());
    return info ? PlaceholderModuleEntry(*info).getQuickTradeViewByTraderVO(order, url) : nullptr;
}

void YR_TurnDate_TradeInterface::registerScreens()
{
    const M3TradeProfile& p = turnDateProfile();
    Storyboard::registerScreen(p.mainFrame.storyboard, p.mainFrame.identifier, [] { return new YR_TurnDateMainTradeVC; });
    Storyboard::registerScreen(p.deliveryFrame.storyboard, p.deliveryFrame.identifier,
                               [] { return new YR_TurnDateMainQueryVC; });
    // The order pages and the withdraw page of the main frame, and the search they present.
    Storyboard::registerScreen(p.mainPages[0].screen.storyboard, p.mainPages[0].screen.identifier,
                               [] { return new YR_TurnDateBuyOrderVC; });
    Storyboard::registerScreen(p.mainPages[1].screen.storyboard, p.mainPages[1].screen.identifier,
                               [] { return new YR_TurnDateSellOrderVC; });
    Storyboard::registerScreen(p.mainPages[2].screen.storyboard, p.mainPages[2].screen.identifier,
                               [] { return new YR_TurnDateOrderCancelVC; });
    Storyboard::registerScreen(p.searchScreen.storyboard, p.searchScreen.identifier,
                               [] { return new YR_TurnDateSearchVC; });
    // The stand-alone logon: registered, reached by no menu.
    Storyboard::registerScreen(p.storyboard, QStringLiteral("YR_TurnDateLogonVC"), [] { return new YR_TurnDateLogonVC; });
    ModuleRegistry::registerEntry(std::make_shared<YR_TurnDate_TradeInterface>());
}

} // namespace qorv
