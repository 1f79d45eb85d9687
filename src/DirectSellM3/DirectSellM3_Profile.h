#pragma once
// What makes the direct-sell module for M3 trade servers (trade mode "12") out of the M3
// trade template and the listing kit: its names, its frames and their pages by the
// market's listing mode, its re-logon codes, keys and item tables, and its board.
#include "ListingKit/Listing_BoardProfile.h"
#include "ListingKit/Listing_Session.h"
#include "M3TradeTemplate/M3TradeProfile.h"

namespace qorv {

const M3TradeProfile& directSellM3Profile();
const Listing_BoardProfile& directSellM3BoardProfile();

// What the listing roles use of the module's session: its memory as store, its transport
// and its error tool.
Listing_Session directSellM3ListingSession(const std::shared_ptr<M3Trade_MemoryData>& memory);

// The send buttons of an order form or the quick panel of the side, by the market's
// listing mode and batch support; a listing is titled "hangOrder".
OrderFormButtons directSellM3Buttons(const QString& mode, bool batch, OrderSide side);

// The text of one trade-back message, by the traded order's mode: a listing ("1") and a
// pick ("2") each have their format; any other mode is read as a listing.
QString directSellM3TradeMessage(const TradeHeartbeat::TradeMessage& message);

} // namespace qorv
