#include "BankM6/BankM6_ContractScreens.h"

#include "BankM6/BankM6_ContractCancelVC.h"
#include "BankM6/BankM6_ContractMainVC.h"
#include "BankM6/BankM6_ContractSetMainBankVC.h"
#include "BankM6/BankM6_ContractSignOstravelkinVC.h"
#include "BankM6/BankM6_ContractSignVC.h"
#include "BankM6/BankM6_FundTransferFlowQueryVC.h"
#include "BankM6/BankM6_FundTransferMainVC.h"
#include "BankM6/BankM6_FundTransferVC.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

void registerBankM6ContractScreens()
{
    const QString contract = QStringLiteral("BankM6_ContractPage");
    Storyboard::registerScreen(contract, QStringLiteral("BankM6_ContractMainVC"), [] { return new BankM6_ContractMainVC; });
    Storyboard::registerScreen(contract, QStringLiteral("BankM6_ContractSignOstravelkinVC"),
                               [] { return new BankM6_ContractSignOstravelkinVC; });
    Storyboard::registerScreen(contract, QStringLiteral("BankM6_ContractSignVC"), [] { return new BankM6_ContractSignVC; });
    Storyboard::registerScreen(contract, QStringLiteral("BankM6_ContractCancelVC"),
                               [] { return new BankM6_ContractCancelVC; });
    Storyboard::registerScreen(contract, QStringLiteral("BankM6_ContractSetMainBankVC"),
                               [] { return new BankM6_ContractSetMainBankVC; });
    Storyboard::registerScreen(contract, QStringLiteral("BankM6_ContractWebVC"), [] { return new BankM6_ContractWebVC; });
    const QString transfer = QStringLiteral("BankM6_FundTransferPage");
    Storyboard::registerScreen(transfer, QStringLiteral("BankM6_FundTransferMainTraderVC"),
                               [] { return new BankM6_FundTransferMainTraderVC; });
    Storyboard::registerScreen(transfer, QStringLiteral("BankM6_FundTransferVC"), [] { return new BankM6_FundTransferVC; });
    Storyboard::registerScreen(transfer, QStringLiteral("BankM6_FundTransferFlowQueryVC"),
                               [] { return new BankM6_FundTransferFlowQueryVC; });
}

} // namespace qorv
