#pragma once
// The delivery frame's pages of a module, found by identifier among its profile's
// settlement pages: made from the page's storyboard, and registered there under the
// module's own class.
#include "M6TradeTemplate/M6TradeProfile.h"
#include "platform/ui/Storyboard.h"

namespace qorv::M6Trade_SettlementPages {

inline M6TradeProfile::Screen pageOf(const M6TradeProfile& profile, const QString& identifier)
{
    for (const auto& page : profile.settlementPages)
        if (page.screen.identifier == identifier) return page.screen;
    return {};
}

template <typename Screen>
Screen* fromStoryboard(const M6TradeProfile& profile, const QString& identifier)
{
    const M6TradeProfile::Screen s = pageOf(profile, identifier);
    return qobject_cast<Screen*>(Storyboard::instantiate(s.storyboard, s.identifier));
}

template <typename Screen>
void registerAs(const M6TradeProfile& profile, const QString& identifier)
{
    const M6TradeProfile::Screen s = pageOf(profile, identifier);
    Storyboard::registerScreen(s.storyboard, s.identifier, [] { return new Screen; });
}

} // namespace qorv::M6Trade_SettlementPages
