#pragma once
// What makes the quote-trading module for M3 trade servers (trade mode "3") out of the
// quote template: its names, screens, tabs, re-logon codes and keys, its byte-coded
// exchanges (type 16 quotations since the last reply's time, type 17 system time with the
// trader's new trades and the system status) and its other differences.
#include "QuoteTemplate/QuoteTradeProfile.h"

namespace qorv {

const QuoteTradeProfile& quoteM3Profile();

// The stop references of a limit order at price P: the stop distances in price steps from
// P, shifted against the trader by buyPriceDotDiff steps, for either side.
QuoteTradeProfile::StopReferences quoteM3LimitReferences(const QuoteTrade_CommodityQueryInfo& commodity, bool buy,
                                                         double price);

} // namespace qorv
