#pragma once

namespace qorv {

// Registers the time-bargain M6 module's screens with the screen gallery: the main trade
// frame and the delivery-declaration frame, their pages shown as placeholders until built.
void registerTimebargainM6Gallery();
// The withdraw page, the query menu and its screens, with sample data.
void registerTimebargainM6QueryGallery();

} // namespace qorv
