#include "M6TradeServlet.h"
#include "QuoteSocket.h"
#include "TurnDateServlet.h"

namespace demo {

QuoteMarket QuoteSocket::turnDateMarket()
{
    // Around the clock, so a commodity detail's quick panel can be tried at any hour.
    return {QStringLiteral("91"), QStringLiteral("调期交易"), QStringLiteral("9"), 1, {{0, 2359}}};
}

void QuoteSocket::addTurnDateMarket()
{
    markets_.append(turnDateMarket());
    for (const M6Commodity& m : TurnDateServlet::commodities()) {
        QuoteCommodity c;
        c.market = turnDateMarket().id;
        c.code = m.id;
        c.name = m.name;
        c.step = m.tick;
        c.yesterday = c.open = c.high = c.low = c.price = m.settlePrice;
        c.reserve = 1000;
        commodities_.push_back(c);
    }
}

} // namespace demo
