#include "BankM6/BankM6_ContractScreens.h"

#include "BankM6/BankM6_ContractCancelVC.h"
#include "BankM6/BankM6_ContractMainVC.h"
#include "BankM6/BankM6_ContractSetMainBankVC.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

void registerBankM6ContractScreens()
{
    const QString contract = QStringLiteral("BankM6_ContractPage");
    Storyboard::registerScreen(contract, QStringLiteral("BankM6_ContractMainVC"), [] { return new BankM6_ContractMainVC; });
    Storyboard::registerScreen(contract, QStringLiteral("BankM6_ContractCancelVC"),
                               [] { return new BankM6_ContractCancelVC; });
    Storyboard::registerScreen(contract, QStringLiteral("BankM6_ContractSetMainBankVC"),
                               [] { return new BankM6_ContractSetMainBankVC; });
    Storyboard::registerScreen(contract, QStringLiteral("BankM6_ContractWebVC"), [] { return new BankM6_ContractWebVC; });
}

} // namespace qorv
