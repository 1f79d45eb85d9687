#include "QuoteTemplate/Orders/QuoteTrade_LimitRules.h"

#include "HttpTrade/ReplyFigure.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/OrderInputFilter.h"
#include "TradeKit/TradeValidatorRules.h"
#include "platform/ui/Bundle.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qorv {

namespace {

// A price as a label of the commodity shows it: whole for a price step of 1 or more.
QString quoteLimitPriceText(double value, double step)
{
    return QuoteTrade_FormatColItemInfo_Tools::fixed(value, step >= 1 ? 0 : 2);
}

bool quoteLimitOnStep(double value, double step)
{
    return TradeValidatorRules::canFirstNumberTimesSecondNumber(value, step);
}

// A price the trader typed, as the form measures it: a word, "NaN" or "inf" reads 0, the
// value an empty entry has, so the form's own "wrong price" check refuses it; read as NaN
// it would pass every comparison.
double quoteTypedPrice(const QString& text)
{
    return AmountFormat::typedNumber(text).value_or(0.0);
}

} // namespace

// ------------------------------------------------------------------------------ limit form

namespace QuoteLimitOrder {

Band band(const QuoteTradeProfile& profile, const QuoteTrade_CommodityQueryInfo& commodity,
          const QuoteTrade_QuotationItem* quote)
{
    const double buy = quote ? quote->buyPrice : 0, sell = quote ? quote->sellPrice : 0;
    const double step = commodity.priceStep();
    QuoteTradeProfile::LimitBand edges;
    if (profile.limitBand) {
        edges = profile.limitBand(commodity, buy, sell);
    } else {
        edges.buyEdge = buy + QuoteTradeRead::asDouble(commodity.limitOpenBuyDotDiff) * step;
        edges.sellEdge = sell - QuoteTradeRead::asDouble(commodity.limitOpenSellDotDiff) * step;
    }
    Band out;
    out.buyEdge = edges.buyEdge;
    out.sellEdge = edges.sellEdge;
    out.buyText = QStringLiteral(">") + quoteLimitPriceText(out.buyEdge, step);
    out.sellText = out.sellEdge < 0 && profile.limitBandClampedAtZero ? quoteLimitPriceText(0, step)
                                    : QStringLiteral("<") + quoteLimitPriceText(out.sellEdge, step);
    return out;
}

bool outsideBand(const Band& band, double price)
{
    return price >= band.buyEdge || price <= band.sellEdge;
}

References references(const QuoteTradeProfile& profile, const QuoteTrade_CommodityQueryInfo& commodity, bool buy,
                      double price)
{
    QuoteTradeProfile::StopReferences r;
    if (profile.limitReferences) {
        r = profile.limitReferences(commodity, buy, price);
    } else {
        const double step = commodity.priceStep(), offset = QuoteTradeRead::asDouble(commodity.buyPriceDotDiff);
        const double loss = QuoteTradeRead::asDouble(commodity.stopLossPoint) * step;
        const double profit = QuoteTradeRead::asDouble(commodity.stopProfitPoint) * step;
        r.stopLoss = buy ? price - loss - offset : price + loss + offset;
        r.stopProfit = buy ? price + profit - offset : price - profit + offset;
    }
    References out;
    out.stopLoss = r.stopLoss;
    out.stopProfit = r.stopProfit;
    const bool clamp = profile.limitReferenceClampedAtZero && r.stopLoss < 0;
    out.stopLossText = QuoteTrade_FormatColItemInfo_Tools::fixed(clamp ? 0 : r.stopLoss, 2);
    out.stopProfitText = QuoteTrade_FormatColItemInfo_Tools::fixed(r.stopProfit, 2);
    return out;
}

qint64 validityDays(const QuoteTrade_CommodityQueryInfo& commodity)
{
    // Days that do not read count none: no validity is checked here, the centre checks it.
    return ReplyFigure::whole(commodity.effectiveDays).value_or(0);
}

QString formFailure(const QuoteTradeProfile& profile, const QuoteTrade_CommodityQueryInfo& commodity, const Band& band,
                    const Form& form)
{
    const double step = commodity.priceStep();
    const double price = quoteTypedPrice(form.price);
    if (!quoteLimitOnStep(price, step)) return kPriceStepError;
    // A typed word is no quantity: refused like an empty entry, never compared as NaN.
    const std::optional<double> quantity = AmountFormat::typedNumber(form.quantity);
    // A bound that did not read is not checked here (the centre checks the order itself);
    // under an unread smallest order no quantity is still no order.
    const std::optional<qint64> smallest = commodity.smallestOrder(), largest = commodity.largestOrder();
    if (!quantity || *quantity < double(smallest.value_or(1)) || (largest && *quantity > double(*largest)))
        return kHandsError;
    if (!outsideBand(band, price)) return kPriceError;
    if (price <= 0 || !TradeValidatorRules::isDoubleValue(form.price)) return kPriceError;
    if (form.stopLossOn) {
        const double v = quoteTypedPrice(form.stopLoss);
        if (!quoteLimitOnStep(v, step)) return kStopLossStepError;
        const double ref = QuoteTradeRead::asDouble(form.stopLossReference);
        if (form.buy ? v >= ref : v <= ref) return kStopLossError;
        if (!TradeValidatorRules::isDoubleValue(form.stopLoss)) return kStopLossError;
    }
    if (form.stopProfitOn) {
        const double v = quoteTypedPrice(form.stopProfit);
        if (!quoteLimitOnStep(v, step)) return kStopProfitStepError;
        const double ref = QuoteTradeRead::asDouble(form.stopProfitReference);
        if (form.buy ? v <= ref : v >= ref) return kStopProfitError;
        if (!TradeValidatorRules::isDoubleValue(form.stopProfit)) return kStopProfitError;
    }
    // A commodity without validity days has no validity to check (as written, every order
    // of it would be refused for a field that cannot be filled).
    const qint64 days = validityDays(commodity);
    if (!profile.limitValidity || days < 1) return QString();
    if (form.validity.contains(kValidForTheDay)) return QString();
    const qint64 chosen = OrderInputFilter::typedQuantity(form.validity);
    if (form.validity.isEmpty() || chosen == 0) return kValidityMessage;
    if (days < 2 || chosen <= days) return QString();
    return kValidityMessage;
}

QString failureMessage(const QuoteTradeProfile& profile, const QuoteTrade_CommodityQueryInfo& commodity,
                       const QString& key)
{
    if (key == kValidityMessage) return QString(kValidityMessage).replace(QStringLiteral("%@"), commodity.effectiveDays);
    return profile.module.bundle().localizedString(key);
}

void fill(QuoteTrade_OrderXSubmitRequestVO& request, const QuoteTradeProfile& profile,
          const QuoteTrade_CommodityQueryInfo& commodity, const Form& form, const QString& traderID,
          const QString& sessionID, const QString& otherID)
{
    request.userID = traderID;
    request.buySell = form.buy ? QStringLiteral("1") : QStringLiteral("2");
    request.commodityID = commodity.commodityID;
    request.price = form.price;
    request.quantity = form.quantity;
    request.stopLoss = form.stopLossOn ? form.stopLoss : QStringLiteral("0");
    request.stopProfit = form.stopProfitOn ? form.stopProfit : QStringLiteral("0");
    const qint64 days = validityDays(commodity);
    if (profile.limitValidity && days == 1) request.validityType = commodity.effectiveDays;
    else if (profile.limitValidity && days >= 2) request.validityType = form.validity;
    else if (!profile.limitValidity) request.validityType = QStringLiteral("0");
    request.otherID = otherID;
    request.sessionID = sessionID;
}

} // namespace QuoteLimitOrder

// ------------------------------------------------------------------------------ stop panel

namespace QuoteStopOrder {

Bounds bounds(const QuoteTrade_CommodityQueryInfo* commodity, const QuoteTrade_QuotationItem* quote, bool buyHolding)
{
    const double buy = quote ? quote->buyPrice : 0, sell = quote ? quote->sellPrice : 0;
    const double step = commodity ? commodity->priceStep() : 0;
    const double loss = commodity ? QuoteTradeRead::asDouble(commodity->stopLossPoint) * step : 0;
    const double profit = commodity ? QuoteTradeRead::asDouble(commodity->stopProfitPoint) * step : 0;
    Bounds out;
    out.stopLoss = buyHolding ? sell - loss : buy + loss;
    // A sell holding's take-profit is measured from the sell price too.
    out.stopProfit = buyHolding ? sell + profit : sell - profit;
    // A bound computed from points or a step that did not read is unknown: it shows "--"
    // and a stop checked against it is refused (it reads as no bound), never checked
    // against a bound of 0 that would refuse every stop-loss and pass every take-profit.
    const auto shown = [step](double& bound) {
        if (std::isnan(bound)) return QStringLiteral("--");
        if (!(bound > 0)) bound = 0;
        return quoteLimitPriceText(bound, step);
    };
    out.stopLossText = shown(out.stopLoss);
    out.stopProfitText = shown(out.stopProfit);
    return out;
}

QString formFailure(double spread, const Form& form)
{
    if (form.stopLossOn) {
        const double v = quoteTypedPrice(form.stopLoss);
        if (!quoteLimitOnStep(v, spread)) return QuoteLimitOrder::kStopLossStepError;
        const double bound = QuoteTradeRead::asDouble(form.stopLossBound);
        if (form.buyHolding ? !(v < bound) : !(v > bound)) return QuoteLimitOrder::kStopLossError;
        if ((form.buyHolding && form.stopLoss.isEmpty()) || !TradeValidatorRules::isDoubleValue(form.stopLoss))
            return QuoteLimitOrder::kStopLossError;
    }
    if (form.stopProfitOn) {
        const double v = quoteTypedPrice(form.stopProfit);
        if (!quoteLimitOnStep(v, spread)) return QuoteLimitOrder::kStopProfitStepError;
        const double bound = QuoteTradeRead::asDouble(form.stopProfitBound);
        if (form.buyHolding ? !(v > bound) : !(v < bound)) return QuoteLimitOrder::kStopProfitError;
        if ((!form.buyHolding && form.stopProfit.isEmpty()) || !TradeValidatorRules::isDoubleValue(form.stopProfit))
            return QuoteLimitOrder::kStopProfitError;
    }
    if (!form.stopLossOn && !form.stopProfitOn) return kNoneTicked;
    return QString();
}

void fill(QuoteTrade_SetLossProfitRequestVO& request, const QuoteTrade_HoldingDetailsInfo& holding, const Form& form,
          const QString& traderID, const QString& sessionID)
{
    request.userID = traderID;
    request.sessionID = sessionID;
    request.holdingID = holding.holdingID;
    // The form refuses a holding whose side does not read (its bounds are "--"); the type
    // stays empty rather than name a side.
    const auto side = holding.side();
    request.type = !side ? QString() : *side == QuoteTradeRead::Side::Buy ? QStringLiteral("2") : QStringLiteral("1");
    request.commodityID = holding.commodityID;
    request.stopLoss = form.stopLossOn ? form.stopLoss : QStringLiteral("0");
    request.stopProfit = form.stopProfitOn ? form.stopProfit : QStringLiteral("0");
}

} // namespace QuoteStopOrder

// ------------------------------------------------------------------------------ holding details

namespace QuoteHoldingDetail {

Figures figures(const QuoteTrade_HoldingDetailsInfo& holding, const QuoteTrade_QuotationItem* quote,
                const QuoteTrade_CommodityQueryInfo* commodity)
{
    const double unit = commodity ? commodity->tradingUnit() : 0;
    // A held quantity that does not read makes every figure of the holding unknown ("--"),
    // never the 0.00 of a holding of nothing.
    const double n = QuoteTradeRead::asQuantity(holding.holdingQuantity);
    const double open = QuoteTradeRead::asDouble(holding.price), held = QuoteTradeRead::asDouble(holding.holdingPrice);
    Figures f;
    const auto side = holding.side();
    if (!side) {
        // Which price closes the holding, and which way its profit runs, is unknown.
        const double unknown = std::numeric_limits<double>::quiet_NaN();
        f.closePrice = f.settled = f.floating = f.total = unknown;
        return f;
    }
    if (*side == QuoteTradeRead::Side::Buy) {
        f.closePrice = quote ? quote->sellPrice : 0;
        f.settled = (held - open) * unit * n;
        f.floating = QuoteTrade_CalHoldingFloatPAndLTool::calBuyingFloatPAndL(f.closePrice, held, unit, n);
    } else {
        f.closePrice = quote ? quote->buyPrice : 0;
        f.settled = (open - held) * unit * n;
        f.floating = QuoteTrade_CalHoldingFloatPAndLTool::calSellingFloatPAndL(held, f.closePrice, unit, n);
    }
    f.total = f.floating + f.settled;
    return f;
}

QString stopText(const QString& value, const std::function<QString(double)>& format)
{
    const double v = QuoteTradeRead::asDouble(value);
    return v == 0 ? QStringLiteral("--") : format(v);
}

bool stopIsSet(const QString& value)
{
    return AmountFormat::readsAsNonZero(value);
}

void sortNewestFirst(QList<Detail>& details)
{
    std::stable_sort(details.begin(), details.end(), [](const Detail& a, const Detail& b) {
        return ReplyFigure::whole(a->holdingID) > ReplyFigure::whole(b->holdingID);
    });
}

HoldingList<Detail>::Rules listRules()
{
    return {[](const Detail& d) { return d->holdingID; },
            [](const Detail& d) { return QuoteTradeRead::isClosedQuantity(d->holdingQuantity); },
            &sortNewestFirst};
}

} // namespace QuoteHoldingDetail

} // namespace qorv
