#include "DirectSellM3/DirectSellM3_OrderEntry.h"

#include "platform/ui/Storyboard.h"

namespace qorv {

void registerDirectSellM3OrderEntryScreens()
{
    const M3TradeProfile& p = directSellM3Profile();
    // The main frame's order, withdraw and condition pages, by the page's own name (the
    // frame keeps the pages the market's mode offers).
    const auto page = [&p](const char* name, Storyboard::Factory make) {
        for (const M3TradeProfile::Page& pg : p.mainPages)
            if (pg.screen.identifier == QLatin1String(name)) Storyboard::registerScreen(pg.screen.storyboard, pg.screen.identifier, make);
    };
    page("DirectSellM3_BuyOrderVC", [] { return new DirectSellM3_BuyOrderVC; });
    page("DirectSellM3_SellOrderVC", [] { return new DirectSellM3_SellOrderVC; });
    page("DirectSellM3_OrderCancelVC", [] { return new DirectSellM3_OrderCancelVC; });
    page("DirectSellM3_ConditionOrderVC", [] { return new DirectSellM3_ConditionOrderVC; });
    Storyboard::registerScreen(p.searchScreen.storyboard, p.searchScreen.identifier, [] { return new DirectSellM3_SearchVC; });
    Storyboard::registerScreen(p.quickPanel.storyboard, p.quickPanel.identifier,
                               [] { return new DirectSellM3_BuyAndSellInterfaceForQuotationVC; });
}

} // namespace qorv
