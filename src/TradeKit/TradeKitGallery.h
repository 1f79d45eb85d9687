#pragma once

namespace qorv {

// Registers the TradeKit roles with the screen gallery, each under a demo profile.
void registerTradeKitGallery();

} // namespace qorv
