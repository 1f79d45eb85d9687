#pragma once
// The M6 template's name of the filter list popup.
#include "M6TradeTemplate/Lists/Timebargain_LCSetViewDelegate.h"
#include "M6TradeTemplate/M6Trade_SelectItemsUtil.h"
#include "TradeKit/FilterPopup.h"

namespace qorv {
using M6Trade_LCSetView = FilterPopup;
}
