#pragma once
// The M6 template's name of the list screens' refresh rule.
#include "TradeKit/RefreshRule.h"

namespace qorv {
using M6Trade_RefreshRule = RefreshRule;
}
