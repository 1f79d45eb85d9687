#pragma once

namespace qorv {

// Registers the time-bargain M3 query screens with the screen gallery, over a sample
// session that asks no server.
void registerTimebargainM3QueryGallery();

} // namespace qorv
