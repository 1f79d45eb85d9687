/*
 * Hands genericExtras() to the base page, which runs the form; only the name differs.
 */
#include "BankM6/BankM6_ContractSignVC.h"

namespace qorv {

BankM6_ContractSignVC::BankM6_ContractSignVC(QWidget* parent)
    : BankM6_ContractSignOstravelkinVC(genericExtras(), parent)
{
    setObjectName(QStringLiteral("BankM6_ContractSignVC"));
}

} // namespace qorv
