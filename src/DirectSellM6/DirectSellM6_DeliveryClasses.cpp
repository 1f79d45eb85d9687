/*
 * Registers the module's four delivery pages and makes them on request. Both directions pass
 * through two small templates that add the module's profile to M6Trade_SettlementPages, so a page
 * is known here by its identifier alone. registerDirectSellM6DeliveryScreens() has to run before
 * the allocAndInitFromStoryboard() methods are used.
 */
#include "DirectSellM6/DirectSellM6_DeliveryClasses.h"

#include "M6TradeTemplate/Delivery/M6Trade_SettlementPages.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

namespace {
// Screen appears only in the return type, so it cannot be deduced and callers must name it.
template <typename Screen>
Screen* fromStoryboard(const QString& identifier)
{
    return M6Trade_SettlementPages::fromStoryboard<Screen>(directSellM6Profile(), identifier);
}

template <typename Screen>
void registerAs(const QString& identifier)
{
    M6Trade_SettlementPages::registerAs<Screen>(directSellM6Profile(), identifier);
}
} // namespace

DirectSellM6_SettlementInfoVC* DirectSellM6_SettlementInfoVC::allocAndInitFromStoryboard()
{
    return fromStoryboard<DirectSellM6_SettlementInfoVC>(QStringLiteral("DirectSellM6_SettlementInfoVC"));
}
DirectSellM6_SettlementDeclarationVC* DirectSellM6_SettlementDeclarationVC::allocAndInitFromStoryboard()
{
    return fromStoryboard<DirectSellM6_SettlementDeclarationVC>(QStringLiteral("DirectSellM6_SettlementDeclarationVC"));
}
DirectSellM6_WithDrawDeclarationVC* DirectSellM6_WithDrawDeclarationVC::allocAndInitFromStoryboard()
{
    return fromStoryboard<DirectSellM6_WithDrawDeclarationVC>(QStringLiteral("DirectSellM6_WithDrawDeclarationVC"));
}
DirectSellM6_DeclarationQueryVC* DirectSellM6_DeclarationQueryVC::allocAndInitFromStoryboard()
{
    return fromStoryboard<DirectSellM6_DeclarationQueryVC>(QStringLiteral("DirectSellM6_DeclarationQueryVC"));
}

// Each identifier must match, letter for letter, the one in that class's
// allocAndInitFromStoryboard(). The compiler cannot check the pair, because both are plain
// strings.
void registerDirectSellM6DeliveryScreens()
{
    registerAs<DirectSellM6_SettlementInfoVC>(QStringLiteral("DirectSellM6_SettlementInfoVC"));
    registerAs<DirectSellM6_SettlementDeclarationVC>(QStringLiteral("DirectSellM6_SettlementDeclarationVC"));
    registerAs<DirectSellM6_WithDrawDeclarationVC>(QStringLiteral("DirectSellM6_WithDrawDeclarationVC"));
    registerAs<DirectSellM6_DeclarationQueryVC>(QStringLiteral("DirectSellM6_DeclarationQueryVC"));
}

} // namespace qorv
