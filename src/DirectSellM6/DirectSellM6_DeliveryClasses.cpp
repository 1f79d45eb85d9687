#include "DirectSellM6/DirectSellM6_DeliveryClasses.h"

#include "platform/ui/Storyboard.h"

namespace qorv {

namespace {
M6TradeProfile::Screen pageOf(const QString& identifier)
{
    for (const auto& page : directSellM6Profile().settlementPages)
        if (page.screen.identifier == identifier) return page.screen;
    return {};
}

template <typename Screen>
Screen* fromStoryboard(const QString& identifier)
{
    const M6TradeProfile::Screen s = pageOf(identifier);
    return qobject_cast<Screen*>(Storyboard::instantiate(s.storyboard, s.identifier));
}

template <typename Screen>
void registerAs(const QString& identifier)
{
    const M6TradeProfile::Screen s = pageOf(identifier);
    Storyboard::registerScreen(s.storyboard, s.identifier, [] { return new Screen; });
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

void registerDirectSellM6DeliveryScreens()
{
    registerAs<DirectSellM6_SettlementInfoVC>(QStringLiteral("DirectSellM6_SettlementInfoVC"));
    registerAs<DirectSellM6_SettlementDeclarationVC>(QStringLiteral("DirectSellM6_SettlementDeclarationVC"));
    registerAs<DirectSellM6_WithDrawDeclarationVC>(QStringLiteral("DirectSellM6_WithDrawDeclarationVC"));
    registerAs<DirectSellM6_DeclarationQueryVC>(QStringLiteral("DirectSellM6_DeclarationQueryVC"));
}

} // namespace qorv
