#pragma once

namespace qorv {

// The bank M3 module's screens in the screen gallery.
void registerBankM3Gallery();

} // namespace qorv
