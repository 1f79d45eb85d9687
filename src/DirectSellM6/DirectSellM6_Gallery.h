#pragma once

class QWidget;

namespace qorv {

// Registers the direct-sell M6 module's screens with the screen gallery: the main trade
// frame under each listing mode's page set, and the custom alert.
void registerDirectSellM6Gallery();
// The order entry's screens: forms per listing arrangement, kind and mode, the pages, the
// withdraw and inventory pages and the search.
void registerDirectSellM6OrderEntryGallery();
// The commodity board: rows per listing mode, the listings with and without rows, the
// chart, the pick sheet and its confirmation.
void registerDirectSellM6BoardGallery();
// The query menu and every query with sample rows, the delivery pages, the delist panel and
// the property popup.
void registerDirectSellM6QueryGallery();

class ViewController;
namespace directSellM6Gallery {
// A demo session of a market in the listing mode, asking no server.
void demoSession(const char* mode, bool batch);
QWidget* inWindow(ViewController* screen);
} // namespace directSellM6Gallery

} // namespace qorv
