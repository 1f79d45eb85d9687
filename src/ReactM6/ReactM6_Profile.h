#pragma once
// What makes the react-trading module for M6 trade servers (trade mode "11") out of the
// quote template: its names, screens, tabs, re-logon codes and keys, the delivery
// transport beside the trade one, and the hooks through which its memory keeps the
// previous prices, the system status and the spot listings (ReactM6_MemoryData.h).
#include "QuoteTemplate/QuoteTradeProfile.h"

namespace qorv {

const QuoteTradeProfile& reactM6Profile();

// The delivery server's URL: every "trade" of the trade server's URL, anywhere in it and
// case-sensitive, becomes "delivery" (a URL without it stays as it is).
QString reactM6DeliveryURL(const QString& tradeURL);

} // namespace qorv
