#pragma once
// The M6 template's alert sheet: the trade kit's, titled from the module's session.
#include "M6TradeTemplate/M6Trade_BaseVC.h"
#include "TradeKit/CustomAlertVC.h"

namespace qorv {

class M6Trade_CustomAlertVC : public CustomAlertVC {
    Q_OBJECT
public:
    explicit M6Trade_CustomAlertVC(const M6TradeProfile& profile, QWidget* parent = nullptr)
        : CustomAlertVC(profile.module, M6Trade_BaseVC::sessionHooks(profile), parent)
    {
    }
};

} // namespace qorv
