#pragma once
// The M6 template's name of the traders' last commodities.
#include "TradeKit/LastOrders.h"

namespace qorv {
namespace M6LastOrders = LastOrders;
}
