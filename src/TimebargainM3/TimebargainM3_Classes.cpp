#include "TimebargainM3/TimebargainM3_Classes.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "TimebargainM3/TimebargainM3_Records.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

void Timebargain_TradeInterface::registerScreens()
{
    const M3TradeProfile& p = timebargainM3Profile();
    Storyboard::registerScreen(p.mainFrame.storyboard, p.mainFrame.identifier, [] { return new YR_TimeBargainMainTradeVC; });
    Storyboard::registerScreen(p.deliveryFrame.storyboard, p.deliveryFrame.identifier,
                               [] { return new YR_TimeBargainMainQueryVC; });
    ModuleRegistry::registerEntry(std::make_shared<Timebargain_TradeInterface>());
}

} // namespace qorv
