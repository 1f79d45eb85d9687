#pragma once

namespace qorv {

// Registers the direct-sell M6 module's screens with the screen gallery: the main trade
// frame under each listing mode's page set, and the custom alert.
void registerDirectSellM6Gallery();

} // namespace qorv
