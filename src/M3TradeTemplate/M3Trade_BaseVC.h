#pragma once
// Base of every screen of an M3 trade module: the trade kit's module screen, its title bar
// and commodity names read from the module's session, the keyboard lift keeping an input
// 32 points above the keyboard.
#include "M3TradeTemplate/M3TradeProfile.h"
#include "TradeKit/ModuleBaseVC.h"

namespace qorv {

class M3Trade_BaseVC : public ModuleBaseVC {
    Q_OBJECT
public:
    static constexpr int kKeyboardLift = 32;

    explicit M3Trade_BaseVC(M3TradeProfile profile, QWidget* parent = nullptr);

    const M3TradeProfile& profile() const { return profile_; }
    // The title and commodity names of the module's session.
    static Hooks sessionHooks(const M3TradeProfile& profile);

private:
    const M3TradeProfile profile_;
};

} // namespace qorv
