#pragma once
// Base of every bank M6 screen: the bank kit's base screen under the module's profile.
#include "BankKit/BankKit_BaseVC.h"

namespace qorv {

class BankM6_BaseVC : public BankKit_BaseVC {
    Q_OBJECT
public:
    explicit BankM6_BaseVC(QWidget* parent = nullptr);
};

} // namespace qorv
