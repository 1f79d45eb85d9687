#include "M3TradeTemplate/Orders/M3HoldingSummary.h"

#include "HttpTrade/ReplyCode.h"
#include "HttpTrade/ReplyFigure.h"
#include "TradeKit/Figure.h"
#include "TradeKit/AmountFormat.h"
#include "platform/Format.h"

#include <algorithm>
#include <cmath>

namespace qorv {

QString M3HoldingSummary::ratio(double floatProfit, double buyEvenPrice, qint64 buyHolding, double sellEvenPrice,
                                qint64 sellHolding, double tradeUnit)
{
    const double cost = sellEvenPrice * double(sellHolding) * tradeUnit + buyEvenPrice * double(buyHolding) * tradeUnit;
    if (cost == 0 || !std::isfinite(cost)) return QStringLiteral("--");
    const double percent = floatProfit / cost * 100;
    if (!std::isfinite(percent)) return QStringLiteral("--");
    return fixedDecimals(percent, 2) + QStringLiteral("%");
}

QString M3HoldingEntry::quantityText(const Count& quantity)
{
    return quantity ? QString::number(*quantity) : QStringLiteral("--");
}

namespace {
// A quantity a module's rows may leave out (an absent element): 0 then; any text given must
// read as a whole quantity ("5", "5.00").
std::optional<qint64> holdingCountOrAbsent(const QString& text)
{
    return text.isNull() ? std::optional<qint64>(0) : ReplyFigure::wholeQuantity(text);
}

// The sum or difference of two quantities; unknown when either is, or when it passes qint64.
std::optional<qint64> holdingSum(const std::optional<qint64>& a, const std::optional<qint64>& b, int sign)
{
    qint64 out = 0;
    if (!a || !b) return std::nullopt;
    if (sign > 0 ? __builtin_add_overflow(*a, *b, &out) : __builtin_sub_overflow(*a, *b, &out)) return std::nullopt;
    return out;
}
} // namespace

QList<M3HoldingEntry> M3HoldingSummary::fromRows(const Holdings& rows, const Commodities& commodities,
                                                const QStringList& directFirmBreeds)
{
    using AmountFormat::readNumber;
    static constexpr ReplyCode::Entry<qint64> kTradeModes[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}};
    Holdings sorted;
    for (const auto& r : rows)
        if (r) sorted.append(r);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->commodityID < b->commodityID; });
    QList<M3HoldingEntry> out;
    for (const auto& r : sorted) {
        const std::optional<qint64> buy = ReplyFigure::wholeQuantity(r->buyHolding),
                                    sell = ReplyFigure::wholeQuantity(r->sellHolding);
        // A row is left out when its quantities read and come to nothing; one that does
        // not read stays on screen.
        if (holdingSum(buy, sell, 1) == 0) continue;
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
        // Unknown quantities, a unit or prices that do not read leave no cost to divide by.
        const Figure unit = known ? Figure::read((*listed)->tradeUnit) : Figure::of(0);
        e.profitLossRatio = buy && sell ? ratio(readNumber(r->floatProfit), readNumber(r->buyEvenPrice), *buy,
                                                readNumber(r->sellEvenPrice), *sell, unit.value())
                                        : QStringLiteral("--");
        e.buyHolding = buy;
        e.canBuyGoods = holdingCountOrAbsent(r->canBuyGoods);
        e.sellHolding = sell;
        e.canSellGoods = holdingCountOrAbsent(r->canSellGoods);
        e.buyEvenPrice = AmountFormat::amount(readNumber(r->buyEvenPrice));
        e.sellEvenPrice = AmountFormat::amount(readNumber(r->sellEvenPrice));
        e.historyOrToday = r->stringValue(QStringLiteral("H_T"));
        e.totalHolding = holdingSum(buy, sell, 1);
        e.netOrders = holdingSum(buy, sell, -1);
        e.overTopQuantity = holdingCountOrAbsent(r->overTopQuantity);
        e.tradeMode = known ? ReplyCode::readInteger((*listed)->tradeMode, kTradeModes) : std::optional<qint64>(0);
        e.isDirectFirmBreed = known && directFirmBreeds.contains((*listed)->breedID);
        out.append(e);
    }
    return out;
}

} // namespace qorv
