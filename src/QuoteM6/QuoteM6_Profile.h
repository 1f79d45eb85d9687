#pragma once
// What makes the quote-trading module for M6 trade servers (trade mode "3") out of the
// quote template: its names, screens, tabs, re-logon codes and keys.
#include "QuoteTemplate/QuoteTradeProfile.h"

namespace qorv {

const QuoteTradeProfile& quoteM6Profile();

} // namespace qorv
