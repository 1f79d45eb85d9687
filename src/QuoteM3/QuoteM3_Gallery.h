#pragma once

namespace qorv {

// Registers the quote M3 module's screens with the screen gallery: the main trade frame
// over a demo session (its tabs placeholders until built), the buy and the sell price
// moving apart.
void registerQuoteM3Gallery();

} // namespace qorv
