#pragma once

namespace qorv {

// Adds the shell's account and user-centre screens to the screen gallery.
void registerCustomMarketGallery();

} // namespace qorv
