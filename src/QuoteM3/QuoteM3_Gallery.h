#pragma once

namespace qorv {

// Registers the quote M3 module's screens with the screen gallery: the main trade frame
// over a demo session, the buy and the sell price moving apart, and the order screens
// with sample rows.
void registerQuoteM3Gallery();

} // namespace qorv
