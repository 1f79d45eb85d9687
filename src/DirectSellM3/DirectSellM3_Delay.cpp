/*
 * Registers the delivery frame's three pages under the storyboard pairs listed in the module's
 * profile.
 */
#include "DirectSellM3/DirectSellM3_Delay.h"

#include "platform/ui/Storyboard.h"

namespace qorv {

void registerDirectSellM3DelayScreens()
{
    const auto& pages = directSellM3Profile().deliveryPages;
    const auto page = [&pages](int i, Storyboard::Factory make) {
        Storyboard::registerScreen(pages.at(i).screen.storyboard, pages.at(i).screen.identifier, std::move(make));
    };
    // Position decides the page: the profile must list declaration, withdrawal and query in this
    // order, with at least three entries.
    page(0, [] { return new DirectSellM3_DelayVC; });
    page(1, [] { return new DirectSellM3_DelayCancelVC; });
    page(2, [] { return new DirectSellM3_DelayQueryVC; });
}

} // namespace qorv
