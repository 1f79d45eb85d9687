/*
 * Registers the order-entry screens with the storyboard registry and creates the buy and sell
 * pages from it. Registration has to come first, because allocAndInitFromStoryboard looks a page
 * up by the same storyboard name and identifier.
 */
#include "TimebargainM6/TimebargainM6_OrderEntry.h"

#include "platform/ui/Storyboard.h"

namespace qorv {

namespace {
// Has to match the storyboard named for buyFlag and sellFlag in the module profile.
const QString kBuySellPage = QStringLiteral("TimebargainM6_BuySellPage");
} // namespace

TimebargainM6_BuyOrderVC* TimebargainM6_BuyOrderVC::allocAndInitFromStoryboard()
{
    // Gives null if the instantiated screen is not of this class.
    return qobject_cast<TimebargainM6_BuyOrderVC*>(
        Storyboard::instantiate(kBuySellPage, QStringLiteral("TimebargainM6_BuyOrderVC")));
}

TimebargainM6_SellOrderVC* TimebargainM6_SellOrderVC::allocAndInitFromStoryboard()
{
    return qobject_cast<TimebargainM6_SellOrderVC*>(
        Storyboard::instantiate(kBuySellPage, QStringLiteral("TimebargainM6_SellOrderVC")));
}

void registerTimebargainM6OrderEntryScreens()
{
    const M6TradeProfile& p = timebargainM6Profile();
    Storyboard::registerScreen(kBuySellPage, QStringLiteral("TimebargainM6_BuyOrderVC"),
                               [] { return new TimebargainM6_BuyOrderVC; });
    Storyboard::registerScreen(kBuySellPage, QStringLiteral("TimebargainM6_SellOrderVC"),
                               [] { return new TimebargainM6_SellOrderVC; });
    // The search screen and the quick panel live in other storyboards than the order pages, and
    // their names are read from the profile.
    Storyboard::registerScreen(p.mainFrame.storyboard, QStringLiteral("TimebargainM6_SearchVC"),
                               [] { return new TimebargainM6_SearchVC; });
    Storyboard::registerScreen(p.quickPanel.storyboard, p.quickPanel.identifier,
                               [] { return new TimebargainM6_BuyAndSellInterfaceForQuotationVC; });
}

} // namespace qorv
