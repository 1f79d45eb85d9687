#pragma once
// Opening a commodity's quotation from a trade screen: trade management's quotation screen
// for the trade, pushed over the screen (or over its container's stack) with the bottom bar
// hidden. When trade management answers no screen (quotation not connected), nothing is
// pushed; a screen with no stack to push on is dropped.
#include "FrameworkInterface/HandOffTypes.h"

namespace qorv {

class ProtocolTradeManagerCommunicate;
class ViewController;

// Whether a screen was pushed.
bool pushQuotation(ViewController* over, ProtocolTradeManagerCommunicate* host, const TradeVO& trade);

} // namespace qorv
