/*
 * Connects the module's class names to the storyboard and module registries.
 * TimebargainM6_TradeInterface::registerScreens stores a factory for each storyboard and
 * identifier pair, and the allocAndInitFromStoryboard functions later ask for the same pairs, so
 * registration has to come first. Their casts give null if the object made is not of the module's
 * own class.
 */
#include "TimebargainM6/TimebargainM6_Classes.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "TimebargainM6/TimebargainM6_DeliveryClasses.h"
#include "TimebargainM6/TimebargainM6_QueryClasses.h"
#include "TimebargainM6/TimebargainM6_OrderEntry.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

std::shared_ptr<TimebargainM6_MemoryData> TimebargainM6_MemoryData::getInstance()
{
    // The result is null if the memory held for this profile is not a TimebargainM6_MemoryData;
    // otherwise the pointer shares ownership of it.
    return std::dynamic_pointer_cast<TimebargainM6_MemoryData>(M6Trade_MemoryData::forProfile(timebargainM6Profile()));
}

TimebargainM6_CustomAlertVC* TimebargainM6_CustomAlertVC::allocAndInitFromStoryboard()
{
    return qobject_cast<TimebargainM6_CustomAlertVC*>(
        Storyboard::instantiate(QStringLiteral("TimebargainM6_CustomAlert"), QStringLiteral("TimebargainM6_CustomAlertVC")));
}

TimebargainM6_MainFrameVC* TimebargainM6_MainFrameVC::allocAndInitFromStoryboard()
{
    // Both the lookup and registerScreens read the pair from the profile, so renaming it there
    // keeps them in step.
    const auto& screen = timebargainM6Profile().mainFrame;
    return qobject_cast<TimebargainM6_MainFrameVC*>(Storyboard::instantiate(screen.storyboard, screen.identifier));
}

TimebargainM6_SettlementDeclarationFrameVC* TimebargainM6_SettlementDeclarationFrameVC::allocAndInitFromStoryboard()
{
    const auto& screen = timebargainM6Profile().settlementFrame;
    return qobject_cast<TimebargainM6_SettlementDeclarationFrameVC*>(
        Storyboard::instantiate(screen.storyboard, screen.identifier));
}

void TimebargainM6_TradeInterface::registerScreens()
{
    const M6TradeProfile& p = timebargainM6Profile();
    Storyboard::registerScreen(p.mainFrame.storyboard, p.mainFrame.identifier, [] { return new TimebargainM6_MainFrameVC; });
    Storyboard::registerScreen(p.settlementFrame.storyboard, p.settlementFrame.identifier,
                               [] { return new TimebargainM6_SettlementDeclarationFrameVC; });
    // These two names are literals and must match those in
    // TimebargainM6_CustomAlertVC::allocAndInitFromStoryboard.
    Storyboard::registerScreen(QStringLiteral("TimebargainM6_CustomAlert"), QStringLiteral("TimebargainM6_CustomAlertVC"),
                               [] { return new TimebargainM6_CustomAlertVC; });
    registerTimebargainM6QueryScreens();
    registerTimebargainM6OrderEntryScreens();
    registerTimebargainM6DeliveryScreens();
    // Registered last, so the module's screens are already known when its entry becomes reachable.
    ModuleRegistry::registerEntry(std::make_shared<TimebargainM6_TradeInterface>());
}

} // namespace qorv
