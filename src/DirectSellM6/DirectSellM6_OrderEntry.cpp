/*
 * Registers the order-entry screens and makes the buy and sell pages from their scenes. Storyboard
 * names are not written here: they are read from the module's profile, where the main pages are
 * found by position.
 */
#include "DirectSellM6/DirectSellM6_OrderEntry.h"

#include "platform/ui/Storyboard.h"

namespace qorv {

namespace {

// A page of the main frame's set, registered under its storyboard scene.
template <typename Screen>
void registerDirectSellPage(int index)
{
    // The index is a position in the profile's mainPages, so reordering that list would put a page
    // class under another page's scene.
    const auto& page = directSellM6Profile().mainPages.at(index).screen;
    Storyboard::registerScreen(page.storyboard, page.identifier, [] { return new Screen; });
}

} // namespace

// Position 0 must be the one the buy page was registered with; under another class's scene the
// cast would return null.
DirectSellM6_BuyOrderVC* DirectSellM6_BuyOrderVC::allocAndInitFromStoryboard()
{
    const auto& page = directSellM6Profile().mainPages.at(0).screen;
    return qobject_cast<DirectSellM6_BuyOrderVC*>(Storyboard::instantiate(page.storyboard, page.identifier));
}

DirectSellM6_SellOrderVC* DirectSellM6_SellOrderVC::allocAndInitFromStoryboard()
{
    const auto& page = directSellM6Profile().mainPages.at(1).screen;
    return qobject_cast<DirectSellM6_SellOrderVC*>(Storyboard::instantiate(page.storyboard, page.identifier));
}

void registerDirectSellM6OrderEntryScreens()
{
    // The frame's full set: buy, sell, withdraw, inventory (the query list is another's).
    registerDirectSellPage<DirectSellM6_BuyOrderVC>(0);
    registerDirectSellPage<DirectSellM6_SellOrderVC>(1);
    registerDirectSellPage<DirectSellM6_WithdrawOrderVC>(2);
    registerDirectSellPage<DirectSellM6_InventoryVC>(3);
    const auto& search = directSellM6Profile().commoditySearch;
    Storyboard::registerScreen(search.storyboard, search.identifier, [] { return new DirectSellM6_SearchVC; });
    const auto& panel = directSellM6Profile().quickPanel;
    // Without arguments this picks the constructor that uses the module's own profile, not the
    // overload that takes one.
    Storyboard::registerScreen(panel.storyboard, panel.identifier, [] { return new DirectSellM6_BuySellInterfaceForQuotationVC; });
}

} // namespace qorv
