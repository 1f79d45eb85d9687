#pragma once
// The bank M3 module on the bank kit: its names (files and settings under "BankM3"), its
// entry class, success for return code 0 alone, passwords sent as typed, unset elements
// sent empty, the session in S_I, every failed form check in one alert, the "YR_Bank_"
// alert keys, and the edited field kept 32 points above the keyboard.
#include "BankKit/BankKitProfile.h"

namespace qorv {

const BankKitProfile& bankM3Profile();

// The error tool's record of the last refusal it alerted (YR_BankTools).
void yrBankRecordErrorAlert(qint64 code);

} // namespace qorv
