#include "BankM6/BankM6_BaseVC.h"

#include "BankM6/BankM6_Profile.h"

namespace qorv {

BankM6_BaseVC::BankM6_BaseVC(QWidget* parent) : BankKit_BaseVC(bankM6Profile(), parent) {}

} // namespace qorv
