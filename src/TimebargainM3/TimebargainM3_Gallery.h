#pragma once

namespace qorv {

// Registers the time-bargain M3 module's screens with the screen gallery: the
// delivery-declaration frame, its declaration page (the grid, both forms, the empty view)
// and its two declaration lists, on a demo session with sample data; no server is asked.
void registerTimebargainM3Gallery();

} // namespace qorv
