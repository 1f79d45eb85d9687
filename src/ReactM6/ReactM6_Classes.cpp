/*
 * Ties react's screen classes to the storyboard names they are registered under, then hands the
 * module's entry to the registry. The names come from the profile for tabs, query menu, search and
 * quick order, from shared constants for the spot and delivery screens, and from literals for a
 * few others. Each registration pairs a storyboard and an identifier with a factory that builds a
 * new screen when called, so registering creates no screen by itself.
 */
#include "ReactM6/ReactM6_Classes.h"

#include "ReactM6/ReactM6_DeliveryScreens.h"
#include "ReactM6/ReactM6_LogoTableViewController.h"
#include "ReactM6/ReactM6_SpotScreens.h"
#include "ReactM6/ReactM6_TradeScreens.h"
#include "ReactM6/ReactM6_TradingRules.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

// Tabs and query entries are matched to classes by position, so mainTabs must hold at least five
// entries and queryMenu at least seven. Reordering either list in the profile means changing the
// indexes here too, or a name opens the wrong class.
void ReactM6Trade::registerScreens()
{
    // The factories capture nothing, so none of them relies on this reference after the function
    // returns.
    const QuoteTradeProfile& p = reactM6Profile();
    Storyboard::registerScreen(p.mainScreen.storyboard, p.mainScreen.identifier,
                               [] { return new ReactM6_MainViewController; });
    // Reached by no menu: a stand-alone build shows it, the screen gallery draws it.
    Storyboard::registerScreen(p.mainScreen.storyboard, QStringLiteral("ReactM6_LogoTableViewController"),
                               [] { return new ReactM6_LogoTableViewController; });
    // The spot market's tabs and the screens their rows open.
    Storyboard::registerScreen(p.mainTabs.at(0).screen.storyboard, p.mainTabs.at(0).screen.identifier,
                               [] { return new ReactM6_RepurchaseVC; });
    Storyboard::registerScreen(p.mainTabs.at(1).screen.storyboard, p.mainTabs.at(1).screen.identifier,
                               [] { return new ReactM6_ExpireVC; });
    // The delisting, listing detail and delivery delisting screens share this storyboard and
    // differ by identifier alone.
    const QString spot = QLatin1String(ReactM6SpotScreens::kStoryboard);
    Storyboard::registerScreen(spot, QLatin1String(ReactM6SpotScreens::kMarketDelisting),
                               [] { return new ReactM6_SJZPViewController; });
    Storyboard::registerScreen(spot, QLatin1String(ReactM6SpotScreens::kLimitDelisting),
                               [] { return new ReactM6_ZJZPViewController; });
    Storyboard::registerScreen(spot, QLatin1String(ReactM6SpotScreens::kListingDetail),
                               [] { return new ReactM6_ZPXQViewController; });
    // The trading tabs.
    Storyboard::registerScreen(p.mainTabs.at(2).screen.storyboard, p.mainTabs.at(2).screen.identifier,
                               [] { return new ReactM6_ZDPC_ViewController; });
    Storyboard::registerScreen(p.mainTabs.at(3).screen.storyboard, p.mainTabs.at(3).screen.identifier,
                               [] { return new ReactM6_OrderCancelVC; });
    Storyboard::registerScreen(p.mainTabs.at(4).screen.storyboard, p.mainTabs.at(4).screen.identifier,
                               [] { return new ReactM6_EnquiryViewController; });
    // The market-open and limit-open pages: no tab shows them, a host may.
    const QString trade = p.mainTabs.at(2).screen.storyboard;
    // The storyboard is the one of tab 2, so this page and the next follow that tab if the profile
    // names another storyboard for it.
    Storyboard::registerScreen(trade, QStringLiteral("ReactM6_SJJC_ViewController"), [] { return new ReactM6_SJJC_ViewController; });
    Storyboard::registerScreen(trade, QStringLiteral("ReactM6_ZJJC_ViewController"), [] { return new ReactM6_ZJJC_ViewController; });
    Storyboard::registerScreen(p.searchScreen.storyboard, p.searchScreen.identifier,
                               [] { return new ReactM6_SearchViewController; });
    Storyboard::registerScreen(p.quickOrder.storyboard, p.quickOrder.identifier,
                               [] { return new ReactM6_OneOrderViewController; });
    // Capturing p by reference is enough because the lambda is called only inside this function.
    // The factory arrives by value and is moved on.
    const auto query = [&p](int entry, Storyboard::Factory factory) {
        Storyboard::registerScreen(p.queryMenu.at(entry).screen.storyboard, p.queryMenu.at(entry).screen.identifier,
                                   std::move(factory));
    };
    query(0, [] { return new ReactM6_QueryCommodityVC; });
    query(1, [] { return new ReactM6_FirmInfoVC; });
    query(2, [] { return new ReactM6_TradeQueryVC; });
    // The index selects the names and the class is fixed here: 3 registers ReactM6_OrderQueryVC
    // under the storyboard and identifier of queryMenu.at(3).
    query(3, [] { return new ReactM6_OrderQueryVC; });
    query(4, [] { return new ReactM6_HoldingQueryVC; });
    query(5, [] { return new ReactM6_HoldingDetailsQueryVC; });
    // The delivery screens: delisting with delivery, the two applications, the list.
    Storyboard::registerScreen(spot, QLatin1String(ReactM6SpotScreens::kDeliveryDelisting),
                               [] { return new ReactM6_GDBJSViewController; });
    Storyboard::registerScreen(QLatin1String(ReactM6Trading::kDeliveryStoryboard), QLatin1String(ReactM6Trading::kBuyApplyScreen),
                               [] { return new ReactM6_BuyApplyViewController; });
    Storyboard::registerScreen(QLatin1String(ReactM6Trading::kDeliveryStoryboard), QLatin1String(ReactM6Trading::kSellApplyScreen),
                               [] { return new ReactM6_SellAppleViewController; });
    // Belongs to the same menu as entries 0 to 5, so its index carries on at 6.
    query(6, [] { return new ReactM6_TradeApplyVC; });
    // Comes last, so the screens above are already registered when the module's entry is.
    ModuleRegistry::registerEntry(std::make_shared<ReactM6Trade>());
}

} // namespace qorv
