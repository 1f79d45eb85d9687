/*
 * Ties the storyboard names in the module's profile to the classes that implement them, then puts
 * the module's entry in the module registry. Most names come from the profile, where pages are
 * picked by their position; the query screens use literal names instead. A name leads to a factory
 * that makes a new screen without a parent, so code that opens a screen by name gets this module's
 * class without knowing it.
 */
#include "TimebargainM3/TimebargainM3_Classes.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "TimebargainM3/TimebargainM3_Records.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

// Works from the profile alone and keeps no state here. The frame entries of the screen gallery
// call it too, before they build their frames.
void Timebargain_TradeInterface::registerScreens()
{
    const M3TradeProfile& p = timebargainM3Profile();
    Storyboard::registerScreen(p.mainFrame.storyboard, p.mainFrame.identifier, [] { return new YR_TimeBargainMainTradeVC; });
    Storyboard::registerScreen(p.deliveryFrame.storyboard, p.deliveryFrame.identifier,
                               [] { return new YR_TimeBargainMainQueryVC; });
    // The order pages and the withdraw page of the main frame, and the search they present.
    Storyboard::registerScreen(p.mainPages[0].screen.storyboard, p.mainPages[0].screen.identifier,
                               [] { return new YR_TimebargainBuyOrderVC; });
    // The index is the page's place in the main frame: 0 buy, 1 sell, 2 withdraw, 3 condition
    // order, 4 query. Reordering the profile's pages without these lines would open the wrong
    // class.
    Storyboard::registerScreen(p.mainPages[1].screen.storyboard, p.mainPages[1].screen.identifier,
                               [] { return new YR_TimebargainSellOrderVC; });
    Storyboard::registerScreen(p.mainPages[2].screen.storyboard, p.mainPages[2].screen.identifier,
                               [] { return new YR_TimebargainOrderCancelVC; });
    Storyboard::registerScreen(p.searchScreen.storyboard, p.searchScreen.identifier,
                               [] { return new YR_TimebargainSearchVC; });
    // The condition-order page and the quick order panel.
    Storyboard::registerScreen(p.mainPages[3].screen.storyboard, p.mainPages[3].screen.identifier,
                               [] { return new YR_TimebargainConditionOrderVC; });
    Storyboard::registerScreen(p.quickPanel.storyboard, p.quickPanel.identifier,
                               [] { return new YR_TimebargainBuyAndSellInterfaceForQuotationVC; });
    // The query page and the screens its menu opens, each under its own storyboard; the
    // holding summary also under the name its screen goes by.
    Storyboard::registerScreen(p.mainPages[4].screen.storyboard, p.mainPages[4].screen.identifier,
                               [] { return new YR_TimebargainMainListsVC; });
    // One string serves as both storyboard and identifier, so "YR_TimebargainTradeQueryVC" is
    // looked up under that name twice. Latin-1 is enough because the names are plain ASCII.
    const auto screen = [](const char* name, Storyboard::Factory make) {
        Storyboard::registerScreen(QLatin1String(name), QLatin1String(name), std::move(make));
    };
    screen("YR_TimebargainCommodityInfoQueryVC", [] { return new YR_TimebargainCommodityInfoQueryVC; });
    screen("YR_TimebargainFirmInfoQueryVC", [] { return new YR_TimebargainFirmInfoQueryVC; });
    screen("YR_TimebargainTradeQueryVC", [] { return new YR_TimebargainTradeQueryVC; });
    screen("YR_TimebargainOrderQueryVC", [] { return new YR_TimebargainOrderQueryVC; });
    screen("YR_TimebargainHoldingCollectQueryVC", [] { return new YR_TimebargainHoldingCollectQueryVC; });
    // The same class as the line above; whichever name is asked for, a separate instance is made.
    screen("Timebargain_HoldingCollectQuery", [] { return new YR_TimebargainHoldingCollectQueryVC; });
    screen("YR_TimebargainHoldingDetailVC", [] { return new YR_TimebargainHoldingDetailVC; });
    screen("YR_TimebargainConditionOrderQueryVC", [] { return new YR_TimebargainConditionOrderQueryVC; });
    // The pages of the delivery-declaration frame.
    Storyboard::registerScreen(p.deliveryPages[0].screen.storyboard, p.deliveryPages[0].screen.identifier,
                               [] { return new YR_TimebargainDelayVC; });
    // These indexes follow the delivery frame's own page list: 0 declaration, 1 withdrawal, 2
    // query.
    Storyboard::registerScreen(p.deliveryPages[1].screen.storyboard, p.deliveryPages[1].screen.identifier,
                               [] { return new YR_TimebargainDelayCancelVC; });
    Storyboard::registerScreen(p.deliveryPages[2].screen.storyboard, p.deliveryPages[2].screen.identifier,
                               [] { return new YR_TimebargainDelayQueryVC; });
    // Last, so the factories are already in place when the entry is handed over.
    ModuleRegistry::registerEntry(std::make_shared<Timebargain_TradeInterface>());
}

} // namespace qorv
