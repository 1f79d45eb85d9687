#pragma once

namespace qorv {

// Registers the quote M6 module's screens with the screen gallery: the main trade screen
// over a demo session (its tabs shown as placeholders until built), with a rising and a
// falling quote header.
void registerQuoteM6Gallery();

} // namespace qorv
