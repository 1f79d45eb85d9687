#pragma once

namespace qorv {

// Registers the direct-sell M3 screens with the screen gallery, on a demo session with
// sample commodities (no server is asked): the main trade frame in each listing mode's
// layout, the delivery-declaration frame, the stand-alone logon and the order entry.
void registerDirectSellM3Gallery();
// The order entry's screens (called by registerDirectSellM3Gallery).
void registerDirectSellM3OrderEntryGallery();
// The commodity board, its listings, chart and pick (called by registerDirectSellM3Gallery).
void registerDirectSellM3BoardGallery();
// The query page's and the delivery pages' screens (called by registerDirectSellM3Gallery).
void registerDirectSellM3QueryGallery();

namespace directSellM3Gallery {
// Where the module's demo sessions send: the gallery's exchange answers there with the
// module's sample day.
inline constexpr char kUrl[] = "http://127.0.0.1:9/directsell-m3-frontend/mobileHttpServlet";
// The demo session of the module, sending to kUrl, in a market of the listing mode.
void demoListingMarket(const char* mode, bool batch);
} // namespace directSellM3Gallery

} // namespace qorv
