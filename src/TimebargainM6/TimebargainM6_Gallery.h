#pragma once

namespace qorv {

// Registers the time-bargain M6 module's screens with the screen gallery: the main trade
// frame and the delivery-declaration frame, their pages shown as placeholders until built.
void registerTimebargainM6Gallery();

} // namespace qorv
