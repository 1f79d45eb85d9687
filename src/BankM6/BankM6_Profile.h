#pragma once
// The bank M6 module on the bank kit: its names, its entry class, its success rule (zero
// or more), its cipher (DES-CBC under trade management's password-change key), its
// transport leaving unset elements out, and form checks shown as the info frame.
#include "BankKit/BankKitProfile.h"

namespace qorv {

const BankKitProfile& bankM6Profile();

} // namespace qorv
