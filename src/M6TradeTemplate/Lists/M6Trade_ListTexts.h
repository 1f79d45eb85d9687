#pragma once
// The M6 template's name of the trade lists' texts.
#include "TradeKit/ListTexts.h"

namespace qorv {
namespace M6Trade_ListTexts = ListTexts;
}
