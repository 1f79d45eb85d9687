#pragma once
// The module's generic contract signing page: the clearing institution's signing role
// without its extras. The trader's particulars, the signable banks (never a signed one,
// never "02500"), the rows the chosen bank asks for, the branch typed as an ID, the SMS
// code of bank "13600", the checks in order and "regest_bank". No menu of the module
// opens it; it is a scene of the contract storyboard with the contract frame's page
// interface.
#include "BankM6/BankM6_ContractSignOstravelkinVC.h"

namespace qorv {

class BankM6_ContractSignVC : public BankM6_ContractSignOstravelkinVC {
    Q_OBJECT
public:
    explicit BankM6_ContractSignVC(QWidget* parent = nullptr);
};

} // namespace qorv
