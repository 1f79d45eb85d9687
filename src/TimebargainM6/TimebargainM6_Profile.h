#pragma once
// What makes the time-bargain module for M6 trade servers (trade mode "4") out of the M6
// trade template: its names, servlets, pages, re-logon codes and keys.
#include "M6TradeTemplate/M6TradeProfile.h"

namespace qorv {

const M6TradeProfile& timebargainM6Profile();

} // namespace qorv
