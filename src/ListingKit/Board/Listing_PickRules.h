#pragma once
// The pick sheet's checks, in order, each answering the string key of its refusal:
// 1. the count is a positive whole number ("inPutPickOrderCount" otherwise, empty or not);
// 2. it is at most the listing's remaining quantity ("pickOrderCountSafety");
// 3. it is a whole multiple of the commodity's minimum step, a step of 0 or none letting
//    any count pass ("tfQuantityIsErrorWithSpread");
// 4. the commodity is in the module's list and the trader may pick on this side with this
//    kind ("unAbleTrade" otherwise). The firm trades it directly when its ID or its breed
//    is on the direct-firm list, or, on a market whose list holds breeds alone, its breed.
// A null text: the pick may go out.
#include "ListingKit/Board/Listing_BoardSession.h"
#include "ListingKit/Board/Listing_Listing.h"
#include "TradeKit/TradePermission.h"

#include <functional>
#include <optional>

namespace qorv {

struct Listing_PickEntry {
    QString count;
    QString remaining;
    QString minStep;
    QString commodityID;
    OrderSide side = OrderSide::Buy;   // buy: a pick of a sell listing
    bool contract = true;              // contract (opens) or transfer (closes)
};

namespace Listing_PickRules {

// Whether the trader may pick: the commodity's trade mode, and whether the trader's own
// firm trades it directly (its ID or breed on the direct-firm list); the board profile's hook.
using Permission = std::function<bool(const QString& tradeMode, bool directFirm, bool buy, bool contract)>;
using DirectFirmMatch = Listing_DirectFirmMatch;
// The trade kit's table: contract opens, transfer closes.
bool tradePermission(const QString& tradeMode, bool directFirm, bool buy, bool contract);

QString check(const Listing_PickEntry& entry, const std::optional<Listing_Commodity>& commodity,
              const QStringList& directFirm, const Permission& permission,
              DirectFirmMatch match = DirectFirmMatch::CommodityOrBreed);

// The checks as the profile's market makes them (its pickCheck, else check() under its
// permission and direct-firm rule) for the listing's commodity in the session.
QString checkFor(const Listing_BoardProfile& profile, const Listing_BoardSession& session, const Listing_PickEntry& entry);

// The price a pick of the listing shows on its sheet and its confirmation and sends: the
// listing price read as a number, written "%.2f" ("1,268.03" is 1268.03, "268.035" is
// 268.04), or the text as received where the profile keeps it so (pickPriceAsReceived).
// Nothing when the price does not read (a word, "NaN", left out): no pick goes out at a
// price never shown.
std::optional<QString> pickPrice(const Listing_Listing& listing, bool asReceived);

// Whether a listing is offered for a pick: it has a pick price and its remaining quantity
// reads. A word, "NaN" or a figure left out is nothing a pick could go out at or up to.
bool pickable(const Listing_Listing& listing, bool priceAsReceived);

} // namespace Listing_PickRules

} // namespace qorv
