/*
 * Connects the module to the application: registerScreens enters a factory for each storyboard
 * page, directly or through the order entry, board, query and delivery helpers, and then adds the
 * module's entry to the registry. The allocAndInitFromStoryboard methods are the other half,
 * looking the pages up under the same storyboard and identifier pairs. They depend on
 * registerScreens having run.
 */
#include "DirectSellM3/DirectSellM3_Classes.h"

#include "DirectSellM3/DirectSellM3_Board.h"
#include "DirectSellM3/DirectSellM3_Delay.h"
#include "DirectSellM3/DirectSellM3_LogonVC.h"
#include "DirectSellM3/DirectSellM3_OrderEntry.h"
#include "DirectSellM3/DirectSellM3_Query.h"
#include "DirectSellM3/DirectSellM3_Records.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

DirectSellM3_MainTradeVC* DirectSellM3_MainTradeVC::allocAndInitFromStoryboard()
{
    // The same profile fields are used for registration, so changing the pair in the profile moves
    // both sides together.
    const auto& screen = directSellM3Profile().mainFrame;
    return qobject_cast<DirectSellM3_MainTradeVC*>(Storyboard::instantiate(screen.storyboard, screen.identifier));
}

DirectSellM3_BottomWindowVC* DirectSellM3_BottomWindowVC::allocAndInitFromStoryboard()
{
    // This pair is spelled out again in registerScreens; a change to one literal must be made in
    // both places. The alert below follows the same rule.
    return qobject_cast<DirectSellM3_BottomWindowVC*>(
        Storyboard::instantiate(QStringLiteral("DirectSellM3_BottomWindowPage"), QStringLiteral("DirectSellM3_BottomWindowVC")));
}

DirectSellM3_CustomAlertVC* DirectSellM3_CustomAlertVC::allocAndInitFromStoryboard()
{
    return qobject_cast<DirectSellM3_CustomAlertVC*>(
        Storyboard::instantiate(QStringLiteral("DirectSellM3_CustomAlertPage"), QStringLiteral("DirectSellM3_CustomAlertVC")));
}

// Gallery pictures call this again each time they are made, so a step added here must bear being
// repeated.
void DirectSellM3_TradeInterface::registerScreens()
{
    linkDirectSellM3Records();
    const M3TradeProfile& p = directSellM3Profile();
    Storyboard::registerScreen(p.mainFrame.storyboard, p.mainFrame.identifier, [] { return new DirectSellM3_MainTradeVC; });
    // Only the frame is entered here; its three pages come from registerDirectSellM3DelayScreens.
    Storyboard::registerScreen(p.deliveryFrame.storyboard, p.deliveryFrame.identifier,
                               [] { return new DirectSellM3_MainQueryVC; });
    registerDirectSellM3OrderEntryScreens();
    registerDirectSellM3BoardScreens();
    registerDirectSellM3QueryScreens();
    registerDirectSellM3DelayScreens();
    Storyboard::registerScreen(QStringLiteral("DirectSellM3_BottomWindowPage"), QStringLiteral("DirectSellM3_BottomWindowVC"),
                               [] { return new DirectSellM3_BottomWindowVC; });
    Storyboard::registerScreen(QStringLiteral("DirectSellM3_CustomAlertPage"), QStringLiteral("DirectSellM3_CustomAlertVC"),
                               [] { return new DirectSellM3_CustomAlertVC; });
    // The stand-alone logon: registered, reached by no menu.
    Storyboard::registerScreen(p.storyboard, QStringLiteral("DirectSellM3_LogonVC"), [] { return new DirectSellM3_LogonVC; });
    // Comes last, so the pages are already registered when the entry becomes reachable.
    ModuleRegistry::registerEntry(std::make_shared<DirectSellM3_TradeInterface>());
}

} // namespace qorv
