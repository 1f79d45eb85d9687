#include "M6TradeServlet.h"
#include "QuoteSocket.h"

namespace demo {

QuoteMarket QuoteSocket::directSellMarket()
{
    // Trades around the clock, like the order market, so its quick panel can be tried at
    // any hour.
    return {QStringLiteral("121"), QStringLiteral("直销交易"), QStringLiteral("12"), 1, {{0, 2359}}};
}

void QuoteSocket::addDirectSellCommodities()
{
    // The commodities the direct-sell servlet trades, from their settlement prices; one
    // not yet listed has no quotation.
    for (const M6Commodity& m : M6TradeServlet::directSellCommodities()) {
        if (m.unlisted) continue;
        QuoteCommodity c;
        c.market = directSellMarket().id;
        c.code = m.id;
        c.name = m.name;
        c.step = m.tick;
        c.yesterday = c.open = c.high = c.low = c.price = m.settlePrice;
        c.reserve = 1000;
        commodities_.push_back(c);
    }
}

} // namespace demo
