#pragma once

namespace qorv {

// Registers the direct-sell M3 screens with the screen gallery, on a demo session with
// sample commodities (no server is asked): the main trade frame in each listing mode's
// layout, the delivery-declaration frame and the stand-alone logon.
void registerDirectSellM3Gallery();

} // namespace qorv
