#include "TimebargainM6/TimebargainM6_DeliveryClasses.h"

#include "platform/ui/Storyboard.h"

namespace qorv {

namespace {
const QString kBottomStoryboard = QStringLiteral("TimebargainM6_BottomWindowStoryboard");
const QString kBottomWindow = QStringLiteral("TimebargainM6_BottomWindowVC");

M6TradeProfile::Screen pageOf(const QString& identifier)
{
    for (const auto& page : timebargainM6Profile().settlementPages)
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
    return qobject_cast<TimebargainM6_BottomWindowVC*>(Storyboard::instantiate(kBottomStoryboard, kBottomWindow));
}

void registerTimebargainM6DeliveryScreens()
{
    registerAs<TimebargainM6_SettlementInfoVC>(QStringLiteral("TimebargainM6_SettlementInfoVC"));
    registerAs<TimebargainM6_SettlementDeclarationVC>(QStringLiteral("TimebargainM6_SettlementDeclarationVC"));
    registerAs<TimebargainM6_WithDrawDeclarationVC>(QStringLiteral("TimebargainM6_WithDrawDeclarationVC"));
    registerAs<TimebargainM6_DeclarationQueryVC>(QStringLiteral("TimebargainM6_DeclarationQueryVC"));
    Storyboard::registerScreen(kBottomStoryboard, kBottomWindow, [] { return new TimebargainM6_BottomWindowVC; });
}

} // namespace qorv
