#pragma once
namespace qorv {
// Registers the contract pages ("BankM6_ContractPage") and the fund-transfer pages
// ("BankM6_FundTransferPage") with the storyboard.
void registerBankM6ContractScreens();
} // namespace qorv
