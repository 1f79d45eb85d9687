#pragma once

namespace qorv {

// Registers trade management's screens with the screen gallery: the trade tab's root
// navigation as it opens, and the screen a not-yet-present module's entry answers.
void registerTradeManagerGallery();

} // namespace qorv
