#include "M3TradeTemplate/Orders/M3HoldingSummary.h"

#include "HttpTrade/ResponseVO.h"
#include "TradeKit/AmountFormat.h"
#include "platform/Format.h"

#include <algorithm>
#include <cmath>

namespace qorv {

QString M3HoldingSummary::ratio(double floatProfit, double buyEvenPrice, qint64 buyHolding, double sellEvenPrice,
                                qint64 sellHolding, qint64 tradeUnit)
{
    const double cost = sellEvenPrice * double(sellHolding) * double(tradeUnit) +
                        buyEvenPrice * double(buyHolding) * double(tradeUnit);
    if (cost == 0 || !std::isfinite(cost)) return QStringLiteral("--");
    return fixedDecimals(floatProfit / cost * 100, 2) + QStringLiteral("%");
}

QString M3HoldingEntry::quantityText(qint64 quantity) const
{
    return quantitiesRead ? QString::number(quantity) : QStringLiteral("--");
}

QList<M3HoldingEntry> M3HoldingSummary::fromRows(const Holdings& rows, const Commodities& commodities,
                                                const QStringList& directFirmBreeds)
{
    using AmountFormat::readNumber;
    Holdings sorted;
    for (const auto& r : rows)
        if (r) sorted.append(r);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->commodityID < b->commodityID; });
    QList<M3HoldingEntry> out;
    for (const auto& r : sorted) {
        const qint64 buy = parseLenientInt64(r->buyHolding), sell = parseLenientInt64(r->sellHolding);
        // A row is left out when its quantities read and come to nothing; one that does
        // not read stays on screen.
        const bool read = AmountFormat::readsAsFigure(r->buyHolding) && AmountFormat::readsAsFigure(r->sellHolding);
        if (read && buy + sell == 0) continue;
        const auto listed = std::find_if(commodities.cbegin(), commodities.cend(),
                                         [&](const auto& c) { return c && c->commodityID == r->commodityID; });
        const bool known = listed != commodities.cend();
        M3HoldingEntry e;
        e.commodityID = r->commodityID;
        // A listed commodity without a name shows its ID, as one not listed does.
        e.commodityName = known && !(*listed)->commodityName.isEmpty() ? (*listed)->commodityName : r->commodityID;
        e.margin = AmountFormat::amount(readNumber(r->margin));
        e.orderProfit = AmountFormat::figureAsReceived(r->floatProfit);
        e.floatProfitText = fixedDecimals(double(float(readNumber(r->floatProfit))), 2);
        e.profitLossRatio = ratio(readNumber(r->floatProfit), readNumber(r->buyEvenPrice), buy,
                                  readNumber(r->sellEvenPrice), sell, known ? parseLenientInt64((*listed)->tradeUnit) : 0);
        e.buyHolding = buy;
        e.canBuyGoods = parseLenientInt64(r->canBuyGoods);
        e.sellHolding = sell;
        e.canSellGoods = parseLenientInt64(r->canSellGoods);
        e.buyEvenPrice = AmountFormat::amount(readNumber(r->buyEvenPrice));
        e.sellEvenPrice = AmountFormat::amount(readNumber(r->sellEvenPrice));
        e.historyOrToday = r->stringValue(QStringLiteral("H_T"));
        e.totalHolding = buy + sell;
        e.netOrders = buy - sell;
        e.overTopQuantity = parseLenientInt64(r->overTopQuantity);
        e.tradeMode = known ? parseLenientInt64((*listed)->tradeMode) : 0;
        e.isDirectFirmBreed = known && directFirmBreeds.contains((*listed)->breedID);
        // The other quantities may be absent from a module's rows (they read 0 then); one
        // that names no finite number makes the row's quantities unknown.
        e.quantitiesRead = read && !std::isnan(readNumber(r->canBuyGoods)) && !std::isnan(readNumber(r->canSellGoods)) &&
                           !std::isnan(readNumber(r->overTopQuantity));
        out.append(e);
    }
    return out;
}

} // namespace qorv
