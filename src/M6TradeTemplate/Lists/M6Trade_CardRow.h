#pragma once
// The M6 template's name of a card's texts.
#include "TradeKit/CardRow.h"

namespace qorv {
using M6Trade_CardRow = CardRow;
}
