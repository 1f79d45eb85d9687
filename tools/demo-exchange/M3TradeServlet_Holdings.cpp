// What the M3 holding lines are worth at the market's last price: the same marking the
// firm's funds use, per bill, so the holding list's floating profit and its ratio to the
// cost agree with the funds screen.
#include "M3TradeServlet.h"

#include "M6TradeBook.h"
#include "M6TradeServlet.h"

namespace demo {

double M3TradeServlet::floatingProfit(const M6HoldingBill& bill) const
{
    if (bill.holding <= 0) return 0;
    for (const M6Commodity& c : market_.commodities()) {
        if (c.id != bill.commodityID) continue;
        const double move = (market_.lastPrice(c.id) - bill.price) * double(c.tradeUnit) * double(bill.holding);
        // A buy gains as the price rises, a sell as it falls.
        return bill.side == QLatin1String("1") ? move : -move;
    }
    return 0;
}

} // namespace demo
