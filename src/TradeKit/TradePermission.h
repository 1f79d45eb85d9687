#pragma once
// Who may trade what on a market whose commodities carry a trade mode (TP). The mode
// decides which side may open and which may close, and for some modes only the members of
// the firm's direct-trade list (the commodities "directfirm_commodity_query" names) or only
// the others may. The order forms, the quick order panel and the holding transfer all ask
// here, so they can never disagree on an order the server would refuse.
#include <QString>
#include <QtGlobal>

namespace qorv {

// The direction of an order; "1" buys, "2" sells on the wire (BS).
enum class OrderSide { Buy, Sell };

inline QString sideSign(OrderSide side)
{
    return side == OrderSide::Buy ? QStringLiteral("1") : QStringLiteral("2");
}

struct TradePermission {
    // Whether the side may open (opening) or close (!opening) a commodity of the trade
    // mode; directFirm: the commodity is on the firm's direct-trade list. Modes the table
    // does not know are closed to everyone.
    static bool allows(OrderSide side, bool opening, qint64 tradeMode, bool directFirm);
    // The same for a commodity's trade mode as its reply sent it: a code "0" to "4". A mode
    // that does not read (a word, a blank, "7") is closed to everyone, never mode 0's
    // everything allowed.
    static bool allows(OrderSide side, bool opening, const QString& tradeMode, bool directFirm);
};

} // namespace qorv
