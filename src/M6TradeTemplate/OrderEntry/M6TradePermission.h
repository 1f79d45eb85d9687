#pragma once
// Who may trade what on an M6 market. A commodity's trade mode (TP) decides which side may
// open and which may close, and for some modes only the members of the firm's
// direct-trade list (the commodities "directfirm_commodity_query" names) or only the
// others may. The order forms, the quick order panel and the holding transfer all ask
// here, so the three can never disagree on an order the server would refuse.
#include <QString>
#include <QStringList>

namespace qorv {

class M6Trade_CommodityInfoResponseRecVO;

// The direction of an order; "1" buys, "2" sells on the wire (BS).
enum class M6OrderSide { Buy, Sell };

inline QString m6SideSign(M6OrderSide side)
{
    return side == M6OrderSide::Buy ? QStringLiteral("1") : QStringLiteral("2");
}

struct M6TradePermission {
    // Whether the side may open (opening) or close (!opening) a commodity of the trade
    // mode; directFirm: the commodity is on the firm's direct-trade list. Modes the table
    // does not know are closed to everyone.
    static bool allows(M6OrderSide side, bool opening, qint64 tradeMode, bool directFirm);

    // The same for a commodity row: its TP read as the servers' numbers are read (an
    // empty or unreadable mode is mode 0), direct-firm when the list holds its ID.
    static bool allows(M6OrderSide side, bool opening, const M6Trade_CommodityInfoResponseRecVO& commodity,
                       const QStringList& directFirmIDs);
};

} // namespace qorv
