#include "QuoteM6/QuoteM6_Classes.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

void QuoteM6Trade::registerScreens()
{
    const QuoteTradeProfile& p = quoteM6Profile();
    Storyboard::registerScreen(p.mainScreen.storyboard, p.mainScreen.identifier,
                               [] { return new QuoteM6_MainViewController; });
    // The order tabs; the query tab keeps its placeholder until built.
    Storyboard::registerScreen(p.mainTabs.at(0).screen.storyboard, p.mainTabs.at(0).screen.identifier,
                               [] { return new QuoteM6_SJJC_ViewController; });
    Storyboard::registerScreen(p.mainTabs.at(1).screen.storyboard, p.mainTabs.at(1).screen.identifier,
                               [] { return new QuoteM6_ZJJC_ViewController; });
    Storyboard::registerScreen(p.mainTabs.at(2).screen.storyboard, p.mainTabs.at(2).screen.identifier,
                               [] { return new QuoteM6_ZDPC_ViewController; });
    Storyboard::registerScreen(p.mainTabs.at(3).screen.storyboard, p.mainTabs.at(3).screen.identifier,
                               [] { return new QuoteM6_OrderCancelVC; });
    // Screens the query menu and the holding details open by name.
    Storyboard::registerScreen(QStringLiteral("QuoteM6_HoldingDetailsQueryStoryboard"),
                               QStringLiteral("QuoteM6_HoldingDetailsQueryVC"), [] { return new QuoteM6_HoldingDetailsQueryVC; });
    Storyboard::registerScreen(QStringLiteral("QuoteM6_SearchViewController"), QStringLiteral("QuoteM6_SearchViewController"),
                               [] { return new QuoteM6_SearchViewController; });
    Storyboard::registerScreen(p.quickOrder.storyboard, p.quickOrder.identifier,
                               [] { return new QuoteM6_OneOrderViewController; });
    ModuleRegistry::registerEntry(std::make_shared<QuoteM6Trade>());
}

} // namespace qorv
