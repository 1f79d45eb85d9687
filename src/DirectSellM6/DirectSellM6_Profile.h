#pragma once
// The direct-sell M6 module as the M6 trade template and the listing kit read it.
#include "ListingKit/Listing_BoardProfile.h"
#include "M6TradeTemplate/M6TradeProfile.h"

namespace qorv {

const M6TradeProfile& directSellM6Profile();
const Listing_BoardProfile& directSellM6BoardProfile();
// The quick panel's send buttons for a side under the market's listing mode and batch flag.
M6OrderButtons directSellM6QuickButtons(const QString& mode, bool batch, OrderSide side);

} // namespace qorv
