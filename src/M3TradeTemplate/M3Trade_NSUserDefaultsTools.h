#pragma once
// The M3 trade module's stored settings: the trade kit's, under the module's keys and its
// random-key service.
#include "M3TradeTemplate/M3TradeProfile.h"
#include "TradeKit/TradeSettingsTools.h"

namespace qorv {

class M3Trade_NSUserDefaultsTools : public TradeSettingsTools {
public:
    explicit M3Trade_NSUserDefaultsTools(const M3TradeProfile& profile)
        : TradeSettingsTools(profile.module, profile.randomKeyService)
    {
    }
};

} // namespace qorv
