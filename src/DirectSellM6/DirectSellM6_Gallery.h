#pragma once

#include "M6TradeTemplate/M6TradeGallery.h"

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
// The market's two commodities of the sample day, as the board pictures list them.
inline constexpr m6TradeGallery::Book kBook{{"120001", "大红袍茶饼", "268.02", "241.20", "294.80"},
                                            {"120002", "普洱熟茶", "158.48", "142.63", "174.33"}};
// A demo session of a market in the listing mode, asking no server.
void demoSession(const char* mode, bool batch);
QWidget* inWindow(ViewController* screen);
} // namespace directSellM6Gallery

} // namespace qorv
