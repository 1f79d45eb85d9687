#pragma once

namespace qorv {

// Registers the time-bargain M3 module's condition-order screens and quick order panel
// with the screen gallery: the condition form of each kind, the condition-order page with
// and without pending orders, and the quick order panel of each side.
void registerTimebargainM3ConditionGallery();

} // namespace qorv
