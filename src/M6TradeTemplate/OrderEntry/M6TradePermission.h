#pragma once
// Who may trade what on an M6 market: the trade kit's permission table, and its reading
// of an M6 commodity row.
#include "TradeKit/TradePermission.h"

#include <QStringList>

namespace qorv {

class M6Trade_CommodityInfoResponseRecVO;

using M6OrderSide = OrderSide;

inline QString m6SideSign(M6OrderSide side)
{
    return sideSign(side);
}

struct M6TradePermission : TradePermission {
    using TradePermission::allows;
    // The table for a commodity row: its TP read as the servers' numbers are read (an
    // empty or unreadable mode is mode 0), direct-firm when the list holds its ID.
    static bool allows(M6OrderSide side, bool opening, const M6Trade_CommodityInfoResponseRecVO& commodity,
                       const QStringList& directFirmIDs);
};

} // namespace qorv
