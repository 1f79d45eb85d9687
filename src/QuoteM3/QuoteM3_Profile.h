#pragma once
// What makes the quote-trading module for M3 trade servers (trade mode "3") out of the
// quote template: its names, screens, tabs, re-logon codes and keys, its byte-coded
// exchanges (type 16 quotations since the last reply's time, type 17 system time with the
// trader's new trades and the system status) and its other differences.
#include "QuoteTemplate/QuoteTradeProfile.h"

namespace qorv {

const QuoteTradeProfile& quoteM3Profile();

} // namespace qorv
