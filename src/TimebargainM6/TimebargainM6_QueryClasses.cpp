/*
 * Connects the withdraw, order and query screens to their storyboards. Both registration and
 * creation go through screenOf, which finds the storyboard name in the module profile from the
 * identifier alone, so the two sides use the same pair. registerTimebargainM6QueryScreens has to
 * run before any allocAndInitFromStoryboard here can find its screen.
 */
#include "TimebargainM6/TimebargainM6_QueryClasses.h"

#include "platform/ui/Storyboard.h"

namespace qorv {

namespace {
// The storyboard name and identifier of a screen: a main-frame page or a query entry.
M6TradeProfile::Screen screenOf(const QString& identifier)
{
    const M6TradeProfile& p = timebargainM6Profile();
    // Main pages are searched first and the first match wins. "OrderInfoVC" matches no main page
    // and is found as the fifth query page. The joined list is a temporary that lives as long as
    // the loop, and the screen is returned by value, so nothing refers to it afterwards.
    for (const auto& page : p.mainPages + p.queryPages)
        if (page.screen.identifier == identifier) return page.screen;
    // An unknown identifier gives a screen with empty names, not an error, so a misspelling only
    // shows up later at the storyboard.
    return {};
}

// Creates a screen and casts it to the wanted class; the result is null if another class was
// registered under that identifier.
template <typename Screen>
Screen* fromStoryboard(const QString& identifier)
{
    const M6TradeProfile::Screen s = screenOf(identifier);
    return qobject_cast<Screen*>(Storyboard::instantiate(s.storyboard, s.identifier));
}

template <typename Screen>
void registerAs(const QString& identifier)
{
    const M6TradeProfile::Screen s = screenOf(identifier);
    // The lambda captures nothing, since the class to build is fixed by the template argument. It
    // can therefore be kept after this call returns.
    Storyboard::registerScreen(s.storyboard, s.identifier, [] { return new Screen; });
}
} // namespace

TimebargainM6_WithdrawOrderVC* TimebargainM6_WithdrawOrderVC::allocAndInitFromStoryboard()
{
    return fromStoryboard<TimebargainM6_WithdrawOrderVC>(QStringLiteral("TimebargainM6_WithdrawOrderVC"));
}
TimebargainM6_QueryListVC* TimebargainM6_QueryListVC::allocAndInitFromStoryboard()
{
    return fromStoryboard<TimebargainM6_QueryListVC>(QStringLiteral("TimebargainM6_QueryListVC"));
}
TimebargainM6_CommodityInfoVC* TimebargainM6_CommodityInfoVC::allocAndInitFromStoryboard()
{
    // The identifier has no module prefix although the class has one; it follows the entry in the
    // profile's queryPages.
    return fromStoryboard<TimebargainM6_CommodityInfoVC>(QStringLiteral("CommodityInfoVC"));
}
TimebargainM6_FundInfoVC* TimebargainM6_FundInfoVC::allocAndInitFromStoryboard()
{
    return fromStoryboard<TimebargainM6_FundInfoVC>(QStringLiteral("FundInfoVC"));
}
TimebargainM6_DealSummaryVC* TimebargainM6_DealSummaryVC::allocAndInitFromStoryboard()
{
    return fromStoryboard<TimebargainM6_DealSummaryVC>(QStringLiteral("TimebargainM6_DealSummaryVC"));
}
TimebargainM6_DealDetailVC* TimebargainM6_DealDetailVC::allocAndInitFromStoryboard()
{
    return fromStoryboard<TimebargainM6_DealDetailVC>(QStringLiteral("DealDetailVC"));
}
TimebargainM6_OrderInfoVC* TimebargainM6_OrderInfoVC::allocAndInitFromStoryboard()
{
    return fromStoryboard<TimebargainM6_OrderInfoVC>(QStringLiteral("OrderInfoVC"));
}
TimebargainM6_OrderVC* TimebargainM6_OrderVC::allocAndInitFromStoryboard()
{
    return fromStoryboard<TimebargainM6_OrderVC>(QStringLiteral("TimebargainM6_OrderVC"));
}
TimebargainM6_OrderSummaryVC* TimebargainM6_OrderSummaryVC::allocAndInitFromStoryboard()
{
    return fromStoryboard<TimebargainM6_OrderSummaryVC>(QStringLiteral("TimebargainM6_OrderSummaryVC"));
}
TimebargainM6_OrderDetailVC* TimebargainM6_OrderDetailVC::allocAndInitFromStoryboard()
{
    return fromStoryboard<TimebargainM6_OrderDetailVC>(QStringLiteral("TimebargainM6_OrderDetailVC"));
}

// Each class has to be registered under the identifier its own allocAndInitFromStoryboard uses.
// With two of them swapped, the cast there would give null.
void registerTimebargainM6QueryScreens()
{
    registerAs<TimebargainM6_WithdrawOrderVC>(QStringLiteral("TimebargainM6_WithdrawOrderVC"));
    registerAs<TimebargainM6_QueryListVC>(QStringLiteral("TimebargainM6_QueryListVC"));
    registerAs<TimebargainM6_CommodityInfoVC>(QStringLiteral("CommodityInfoVC"));
    registerAs<TimebargainM6_FundInfoVC>(QStringLiteral("FundInfoVC"));
    registerAs<TimebargainM6_DealSummaryVC>(QStringLiteral("TimebargainM6_DealSummaryVC"));
    registerAs<TimebargainM6_DealDetailVC>(QStringLiteral("DealDetailVC"));
    registerAs<TimebargainM6_OrderInfoVC>(QStringLiteral("OrderInfoVC"));
    registerAs<TimebargainM6_OrderVC>(QStringLiteral("TimebargainM6_OrderVC"));
    registerAs<TimebargainM6_OrderSummaryVC>(QStringLiteral("TimebargainM6_OrderSummaryVC"));
    registerAs<TimebargainM6_OrderDetailVC>(QStringLiteral("TimebargainM6_OrderDetailVC"));
}

} // namespace qorv
