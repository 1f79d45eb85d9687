/*
 * Ties the module's screens to the storyboard and identifier pairs its profile gives them, then
 * enters the module in the registry. Each factory captures nothing and makes a new parentless
 * screen on each call, so whoever asks for a screen must take ownership of it. Tabs and query menu
 * entries are matched to their classes by position, so the profile's order and the indexes used
 * here have to agree.
 */
#include "QuoteM6/QuoteM6_Classes.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

void QuoteM6Trade::registerScreens()
{
    const QuoteTradeProfile& p = quoteM6Profile();
    Storyboard::registerScreen(p.mainScreen.storyboard, p.mainScreen.identifier,
                               [] { return new QuoteM6_MainViewController; });
    // The order tabs.
    Storyboard::registerScreen(p.mainTabs.at(0).screen.storyboard, p.mainTabs.at(0).screen.identifier,
                               [] { return new QuoteM6_SJJC_ViewController; });
    Storyboard::registerScreen(p.mainTabs.at(1).screen.storyboard, p.mainTabs.at(1).screen.identifier,
                               [] { return new QuoteM6_ZJJC_ViewController; });
    Storyboard::registerScreen(p.mainTabs.at(2).screen.storyboard, p.mainTabs.at(2).screen.identifier,
                               [] { return new QuoteM6_ZDPC_ViewController; });
    Storyboard::registerScreen(p.mainTabs.at(3).screen.storyboard, p.mainTabs.at(3).screen.identifier,
                               [] { return new QuoteM6_OrderCancelVC; });
    // The commodity search every screen of the module opens (the commodity query and the
    // holding details alike).
    Storyboard::registerScreen(p.searchScreen.storyboard, p.searchScreen.identifier,
                               [] { return new QuoteM6_SearchViewController; });
    Storyboard::registerScreen(p.quickOrder.storyboard, p.quickOrder.identifier,
                               [] { return new QuoteM6_OneOrderViewController; });
    // The query tab and the screens of its menu.
    Storyboard::registerScreen(p.mainTabs.at(4).screen.storyboard, p.mainTabs.at(4).screen.identifier,
                               [] { return new QueryM6_EnquiryViewController; });
    const auto query = [&p](int entry, Storyboard::Factory factory) {
        Storyboard::registerScreen(p.queryMenu.at(entry).screen.storyboard, p.queryMenu.at(entry).screen.identifier,
                                   std::move(factory));
    };
    // The index is the entry's place in p.queryMenu, which therefore needs at least six entries.
    // Reordering the menu in the profile without changing these calls would open the wrong screen.
    query(0, [] { return new QuoteM6_QueryCommodityVC; });
    query(1, [] { return new QuoteM6_FirmInfoVC; });
    query(2, [] { return new QuoteM6_TradeQueryVC; });
    query(3, [] { return new QuoteM6_OrderQueryVC; });
    query(4, [] { return new QuoteM6_HoldingQueryVC; });
    query(5, [] { return new QuoteM6_HoldingDetailsQueryVC; });
    // Registered last, so the module's screens are already known when its entry can be found.
    ModuleRegistry::registerEntry(std::make_shared<QuoteM6Trade>());
}

} // namespace qorv
