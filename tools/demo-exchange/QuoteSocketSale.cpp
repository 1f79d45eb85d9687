#include "IssueTradeServlet.h"
#include "QuoteSocket.h"

namespace demo {

QuoteMarket QuoteSocket::saleMarket()
{
    // Trades around the clock, so the quick order screen of a sale commodity can be tried
    // at any hour.
    return {QStringLiteral("101"), QStringLiteral("挂牌交易"), QStringLiteral("10"), 2, {{0, 2359}}};
}

void QuoteSocket::addSaleCommodities()
{
    // The commodities the sale servlet lists, from their settlement prices; a suspended or
    // delisted one has no quotation.
    for (const IssueCommodity& s : IssueTradeServlet::saleCommodities()) {
        if (s.status != 0) continue;
        QuoteCommodity c;
        c.market = saleMarket().id;
        c.code = s.id;
        c.name = s.name;
        c.step = 0.01;
        c.yesterday = c.open = c.high = c.low = c.price = s.prevClear;
        c.reserve = 1000;
        commodities_.push_back(c);
    }
}

} // namespace demo
