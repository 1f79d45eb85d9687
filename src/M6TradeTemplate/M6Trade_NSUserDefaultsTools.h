#pragma once
// The M6 trade module's stored settings: the trade kit's, under the module's keys and its
// random-key service.
#include "M6TradeTemplate/M6TradeProfile.h"
#include "TradeKit/TradeSettingsTools.h"

namespace qorv {

class M6Trade_NSUserDefaultsTools : public TradeSettingsTools {
public:
    explicit M6Trade_NSUserDefaultsTools(const M6TradeProfile& profile)
        : TradeSettingsTools(profile.module, profile.randomKeyService)
    {
    }
};

} // namespace qorv
