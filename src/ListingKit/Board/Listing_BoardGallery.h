#pragma once
// The gallery's pictures of a listing module's board, drawn from a demo session without a
// server: the board frame in each listing mode and its empty custom page, a commodity's
// listings with and without rows, the chart folded out with its cross-hair box, and the pick
// sheet, its keyboard and its confirmation. Each picture is named after the module's class
// of the screen (the profile's class prefix before the role).
#include "ListingKit/Board/Listing_BoardSession.h"
#include "ListingKit/Board/Listing_PriceHistory.h"
#include "ListingKit/Listing_BoardProfile.h"

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace qorv {

class Listing_BoardFrameVC;
class Listing_DetailFrameVC;
class SessionStore;
class ViewController;

struct Listing_BoardGallery {
    Listing_BoardProfile profile;
    // The module's demo session in a market of the listing mode, with these commodities in
    // its commodity list (each listed, minimum step 1); answers the session's store.
    std::function<std::shared_ptr<SessionStore>(const QString& mode, const QList<Listing_Commodity>& commodities)>
        demoSession;
    // The screen under a navigation bar in a window of its own.
    std::function<QWidget*(ViewController* screen)> inWindow;
    // The module's board frame and detail frame.
    std::function<Listing_BoardFrameVC*()> makeBoardFrame;
    std::function<Listing_DetailFrameVC*()> makeDetailFrame;

    // Adds the pictures to the gallery under the module's library name.
    void registerPictures(const QString& group) const;
};

// The board's query answered whole (the inside of REP) with the commodities and best listed
// prices the board pictures show: the gallery's exchange gives it to a module whose session
// asks its server. A module's own commodities join them as extra rows.
struct Listing_GalleryBoardRow {
    const char* id;
    const char* name;
    const char* sellLowest;
    const char* sellHighest;
    const char* buyLowest;
    const char* buyHighest;
};
QString listingGalleryBoardAnswer(const QList<Listing_GalleryBoardRow>& extra = {});
// The sample answer of "commodity_hisprice_query": the days of prices, the oldest first, as
// the price-history chart asks for them, so a chart opened in a picture keeps its line when
// the page's own query comes back.
QString listingGalleryPriceHistoryAnswer(const QList<Listing_PriceHistory::Day>& days);
// A year of daily prices of the board's tea, ending today, as its chart pictures show it.
QList<Listing_PriceHistory::Day> listingGalleryYear();

} // namespace qorv
