#pragma once
// What makes the time-bargain module for M3 trade servers (trade mode "4") out of the M3
// trade template: its names, frames and pages, re-logon codes and keys.
#include "M3TradeTemplate/M3TradeProfile.h"

namespace qorv {

const M3TradeProfile& timebargainM3Profile();

} // namespace qorv
