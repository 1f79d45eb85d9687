#pragma once
// The user's own commodities as the search and the commodity detail change them: one
// list per trade type, kept in the memory data and stored in the settings. A commodity
// is filed under the trade type of its quotation market (the last match of the host's
// market records); a market with no trade type "1", "3" or "4" fits no list, and the add
// is refused rather than reported as done.
#include "Quotation/Quotation_DataModel.h"

namespace qorv::Quotation_MyCommodityStore {

inline constexpr int kLimit = 100;

enum class AddResult { Added, AlreadyThere, NoTradeType };

// Own commodities over the three lists together.
int count();
bool contains(const Quotation_CommodityInfo& info);
AddResult add(const Quotation_CommodityInfo& info);
// Appends the commodity to the list of the given trade type (the detail screen files it
// under the trade mode it was opened with).
AddResult addTo(Quotation_TradeType type, const Quotation_CommodityInfo& info);
// Removes every entry of the commodity from its trade type's list.
void remove(const Quotation_CommodityInfo& info);
// Removes the first entry of the commodity from the list of the given trade type; false
// when there was none (nothing is stored then). Either way, and when an add finds the
// commodity already stored, the list in memory ends as the stored one.
bool removeFirst(Quotation_TradeType type, const Quotation_CommodityInfo& info);

} // namespace qorv::Quotation_MyCommodityStore
