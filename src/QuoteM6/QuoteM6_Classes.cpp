#include "QuoteM6/QuoteM6_Classes.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

void QuoteM6Trade::registerScreens()
{
    const QuoteTradeProfile& p = quoteM6Profile();
    Storyboard::registerScreen(p.mainScreen.storyboard, p.mainScreen.identifier,
                               [] { return new QuoteM6_MainViewController; });
    ModuleRegistry::registerEntry(std::make_shared<QuoteM6Trade>());
}

} // namespace qorv
