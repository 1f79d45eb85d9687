#pragma once
// What makes the turn-date module for M3 trade servers (trade mode "9") out of the M3 trade
// template: its names, frames and pages, its three order kinds (open, close today's
// holdings, close earlier holdings), re-logon codes, keys and item tables.
#include "M3TradeTemplate/M3TradeProfile.h"

namespace qorv {

const M3TradeProfile& turnDateProfile();

} // namespace qorv
