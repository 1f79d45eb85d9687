#pragma once
// A trader's quote-trading funds for trade management's main page, read from the trade
// server whether the module is open or not: "firm_info" (available funds, equity,
// profit and loss) and "hold_query" (the money in holdings, opening price x quantity over
// the rows). Blocks its caller for the two exchanges; keeps nothing.
#include "FrameworkInterface/ModuleEntries.h"
#include "QuoteTemplate/QuoteTradeProfile.h"

#include <optional>

namespace qorv {

class QuoteTrade_Fund {
public:
    explicit QuoteTrade_Fund(QuoteTradeProfile profile);

    // Nothing when the funds could not be read: a transport failure of either request, or
    // a refused "hold_query" (-202, no holdings, counts as an empty list). A refused
    // "firm_info" leaves its three figures at 0.
    std::optional<FundVO> getQuoteFundByTrader(const TraderVO& trader, const QString& url) const;

private:
    const QuoteTradeProfile profile_;
};

} // namespace qorv
