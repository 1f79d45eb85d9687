#pragma once
// The M6 template's names of the expandable card list and its cards.
#include "M6TradeTemplate/Lists/M6Trade_CardRow.h"
#include "TradeKit/ExpandableCardList.h"

namespace qorv {
using M6Trade_ListCard = ListCard;
using M6Trade_ExpandableCardList = ExpandableCardList;
}
