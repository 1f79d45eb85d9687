#include "ReactM6/ReactM6_Classes.h"

#include "ReactM6/ReactM6_LogoTableViewController.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

void ReactM6Trade::registerScreens()
{
    const QuoteTradeProfile& p = reactM6Profile();
    // The frame's tabs come with the react trading and spot market screens; until then
    // the frame shows them as placeholders.
    Storyboard::registerScreen(p.mainScreen.storyboard, p.mainScreen.identifier,
                               [] { return new ReactM6_MainViewController; });
    // Reached by no menu: a stand-alone build shows it, the screen gallery draws it.
    Storyboard::registerScreen(p.mainScreen.storyboard, QStringLiteral("ReactM6_LogoTableViewController"),
                               [] { return new ReactM6_LogoTableViewController; });
    ModuleRegistry::registerEntry(std::make_shared<ReactM6Trade>());
}

} // namespace qorv
