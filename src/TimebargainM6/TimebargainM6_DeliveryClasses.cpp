/*
 * Creates and registers the delivery pages and their bottom window. The pages go through
 * M6Trade_SettlementPages with this module's profile, the bottom window straight to Storyboard
 * under a storyboard of its own. registerTimebargainM6DeliveryScreens, called from
 * TimebargainM6_TradeInterface::registerScreens, has to run before the allocAndInitFromStoryboard
 * functions are used.
 */
#include "TimebargainM6/TimebargainM6_DeliveryClasses.h"

#include "M6TradeTemplate/Delivery/M6Trade_SettlementPages.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

namespace {
// Shared by lookup and registration, so the two cannot drift apart. Both strings are built during
// static initialization, so neither function should be called from a static initializer elsewhere.
const QString kBottomStoryboard = QStringLiteral("TimebargainM6_BottomWindowStoryboard");
const QString kBottomWindow = QStringLiteral("TimebargainM6_BottomWindowVC");

// Screen has to be the class registered under the identifier; the compiler cannot check that the
// two belong together.
template <typename Screen>
Screen* fromStoryboard(const QString& identifier)
{
    return M6Trade_SettlementPages::fromStoryboard<Screen>(timebargainM6Profile(), identifier);
}

// Counterpart of fromStoryboard: both pass the same profile, so a page is looked up where it was
// registered as long as the identifiers agree.
template <typename Screen>
void registerAs(const QString& identifier)
{
    M6Trade_SettlementPages::registerAs<Screen>(timebargainM6Profile(), identifier);
}
} // namespace

TimebargainM6_SettlementInfoVC* TimebargainM6_SettlementInfoVC::allocAndInitFromStoryboard()
{
    return fromStoryboard<TimebargainM6_SettlementInfoVC>(QStringLiteral("TimebargainM6_SettlementInfoVC"));
}
TimebargainM6_SettlementDeclarationVC* TimebargainM6_SettlementDeclarationVC::allocAndInitFromStoryboard()
{
    return fromStoryboard<TimebargainM6_SettlementDeclarationVC>(QStringLiteral("TimebargainM6_SettlementDeclarationVC"));
}
TimebargainM6_WithDrawDeclarationVC* TimebargainM6_WithDrawDeclarationVC::allocAndInitFromStoryboard()
{
    return fromStoryboard<TimebargainM6_WithDrawDeclarationVC>(QStringLiteral("TimebargainM6_WithDrawDeclarationVC"));
}
TimebargainM6_DeclarationQueryVC* TimebargainM6_DeclarationQueryVC::allocAndInitFromStoryboard()
{
    return fromStoryboard<TimebargainM6_DeclarationQueryVC>(QStringLiteral("TimebargainM6_DeclarationQueryVC"));
}
TimebargainM6_BottomWindowVC* TimebargainM6_BottomWindowVC::allocAndInitFromStoryboard()
{
    // Goes around fromStoryboard because this window is not among the profile's settlement pages;
    // the cast yields null for an object of another class.
    return qobject_cast<TimebargainM6_BottomWindowVC*>(Storyboard::instantiate(kBottomStoryboard, kBottomWindow));
}

void registerTimebargainM6DeliveryScreens()
{
    registerAs<TimebargainM6_SettlementInfoVC>(QStringLiteral("TimebargainM6_SettlementInfoVC"));
    registerAs<TimebargainM6_SettlementDeclarationVC>(QStringLiteral("TimebargainM6_SettlementDeclarationVC"));
    registerAs<TimebargainM6_WithDrawDeclarationVC>(QStringLiteral("TimebargainM6_WithDrawDeclarationVC"));
    registerAs<TimebargainM6_DeclarationQueryVC>(QStringLiteral("TimebargainM6_DeclarationQueryVC"));
    // Each request makes a new window without a parent, so the receiver has to give it one or
    // delete it.
    Storyboard::registerScreen(kBottomStoryboard, kBottomWindow, [] { return new TimebargainM6_BottomWindowVC; });
}

} // namespace qorv
