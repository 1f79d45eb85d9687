#pragma once

namespace qorv {

// Registers the time-bargain M3 order screens with the screen gallery, on a demo session
// with sample commodities, quotations, holdings and orders (no server is asked): the buy
// and sell pages with and without holdings, the forms by level count and close mode, the
// withdraw cards, the search and the quantity keypad.
void registerTimebargainM3OrderEntryGallery();

} // namespace qorv
