#pragma once
// Base of every screen of an M6 trade module: the trade kit's module screen, its title bar
// and commodity names read from the module's session.
#include "M6TradeTemplate/M6TradeProfile.h"
#include "TradeKit/ModuleBaseVC.h"

namespace qorv {

class M6Trade_BaseVC : public ModuleBaseVC {
    Q_OBJECT
public:
    explicit M6Trade_BaseVC(M6TradeProfile profile, QWidget* parent = nullptr);

    const M6TradeProfile& profile() const { return profile_; }
    // The title and commodity names of the module's session.
    static Hooks sessionHooks(const M6TradeProfile& profile);

private:
    const M6TradeProfile profile_;
};

} // namespace qorv
