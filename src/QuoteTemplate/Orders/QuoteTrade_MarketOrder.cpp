/*
 * Works out what the market-order forms need as plain functions: typed text, limits and quotes go
 * in; a message key, a price text, a filled request or a row's figures come out, and nothing is
 * kept between calls. The three form checks share one reader of whole numbers and one judge of the
 * deviation, and stop at the first failure, so the quantity is judged before the deviation. What
 * passed is put into an Order, which fill writes into the request before the profile's hook adds
 * to it. In the checks an absent order bound switches its own comparison off instead of counting
 * as 0.
 */
#include "QuoteTemplate/Orders/QuoteTrade_MarketOrder.h"

#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "TradeKit/AmountFormat.h"

#include <QVariant>
#include <cmath>
#include <limits>

namespace qorv::QuoteMarketOrder {

namespace {

// A typed whole number: digits alone (a sign or anything else is no quantity).
bool quoteWholeNumber(const QString& text, qint64* value)
{
    if (text.isEmpty()) return false;
    // isDigit also accepts the digits of other scripts, so the second test keeps the text to ASCII
    // 0 to 9.
    for (QChar c : text)
        if (!c.isDigit() || c.unicode() > 127) return false;
    // Digits alone can still overflow: 9223372036854775808 is one above the largest qint64, clears
    // ok and is refused.
    bool ok = false;
    *value = text.toLongLong(&ok); // not a reply figure: typed entry of digits only
    return ok;
}

// An unticked box passes whatever its field holds; a ticked box with an empty field fails. With a
// range of 5 to 50, a deviation of 3 fails when checkMin is set and passes when it is not.
bool quoteDeviationFails(const Limits& limits, bool checkMin, bool deviationOn, const QString& deviation)
{
    if (!deviationOn) return false;
    if (deviation.isEmpty()) return true;
    bool ok = false;
    const double d = deviation.toDouble(&ok); // not a reply figure: typed entry
    if (!ok || !std::isfinite(d)) return true;
    return d < 0 || d > limits.differMax || (checkMin && d < limits.differMin);
}

} // namespace

Limits Limits::of(const QuoteTrade_CommodityQueryInfo& c)
{
    Limits l;
    l.minOrder = c.smallestOrder();
    l.maxOrder = c.largestOrder();
    l.differMin = QuoteTradeRead::asDouble(c.userQuoteDotDiffMIN);
    l.differMax = QuoteTradeRead::asDouble(c.userQuoteDotDiffMAX);
    l.differDefault = QuoteTradeRead::asDouble(c.userQuoteDotDiffDefault);
    return l;
}

QString orderRange(std::optional<qint64> min, std::optional<qint64> max)
{
    if (!min || !max) return QStringLiteral("--");
    return QStringLiteral("%1-%2").arg(*min).arg(*max);
}

bool withinBounds(qint64 q, std::optional<qint64> min, std::optional<qint64> max)
{
    return (!min || q >= *min) && (!max || q <= *max);
}

// With a minimum of 5, 6 becomes 5 and 5 stays; a quantity already below the minimum is left
// alone, not raised.
qint64 stepDown(qint64 q, std::optional<qint64> min)
{
    return q > min.value_or(0) ? q - 1 : q;
}

qint64 stepUp(qint64 q, std::optional<qint64> min, std::optional<qint64> max)
{
    if (!max || q < *max) ++q;
    // The raise comes after the step: from 0 with a minimum of 5, q becomes 1 and then 5.
    if (min && q < *min) q = *min;
    return q;
}

QString openFormFailure(const Limits& limits, const QString& quantity, bool deviationOn, const QString& deviation)
{
    qint64 q = 0;
    // The last test refuses 0 when the minimum is 0 or did not read. Default Limits (0 and 0)
    // refuse every quantity: 0 fails here and 1 is above the maximum.
    if (!quoteWholeNumber(quantity, &q) || !withinBounds(q, limits.minOrder, limits.maxOrder) || q < 1) return kHandsError;
    if (quoteDeviationFails(limits, true, deviationOn, deviation)) return kDifferError;
    return QString();
}

QString closePanelFailure(const Limits& limits, qint64 held, const QString& quantity, bool deviationOn,
                          const QString& deviation, bool reverseOn, const QString& reverse)
{
    qint64 q = 0;
    // The held quantity is the only ceiling: holding 3 allows 1 to 3, whatever the commodity's
    // order limits are.
    if (!quoteWholeNumber(quantity, &q) || q < 1 || q > held) return kHandsError;
    if (quoteDeviationFails(limits, true, deviationOn, deviation)) return kDifferError;
    if (reverseOn) {
        qint64 r = 0;
        if (!quoteWholeNumber(reverse, &r) || !withinBounds(r, limits.minOrder, limits.maxOrder) || r < 1)
            return kBackHandsError;
    }
    return QString();
}

QString quickScreenFailure(const Limits& limits, std::optional<qint64> limit, const QString& quantity, bool deviationOn,
                           const QString& deviation)
{
    qint64 q = 0;
    // The caller picks the ceiling, so the order bounds inside limits are not read here; of limits
    // only the deviation maximum counts.
    if (!quoteWholeNumber(quantity, &q) || q < 1 || !withinBounds(q, std::nullopt, limit)) return kHandsError;
    if (quoteDeviationFails(limits, false, deviationOn, deviation)) return kDifferError;
    return QString();
}

QString dotDiff(bool deviationOn, const QString& deviation)
{
    return deviationOn && !deviation.isEmpty() ? deviation : QStringLiteral("0");
}

double openPrice(const QuoteTrade_QuotationItem* quote, bool buy)
{
    if (!quote) return 0;
    return buy ? quote->buyPrice : quote->sellPrice;
}

double closePrice(const QuoteTrade_QuotationItem* quote, bool longHolding)
{
    if (!quote) return 0;
    return longHolding ? quote->sellPrice : quote->buyPrice;
}

QString priceText(QuotePriceText rule, double price, const QString& labelText)
{
    switch (rule) {
    case QuotePriceText::SixDecimals: return QuoteTrade_FormatColItemInfo_Tools::fixed(price, 6);
    case QuotePriceText::Shortest: return Figure::of(price).plainText();
    case QuotePriceText::Label: return labelText;
    }
    return QString();
}

QString confirmationPrice(const QString& sent)
{
    QString shown = sent;
    const qsizetype point = shown.indexOf(QLatin1Char('.'));
    // The point plus two decimals ends at point + 3, so zeros are cut only beyond that:
    // "4088.000000" has its point at 4 and stops at length 7, "4088.00". Without a point nothing
    // is cut, since the zeros of "3400" are part of the value.
    if (point >= 0)
        while (shown.size() > point + 3 && shown.endsWith(QLatin1Char('0'))) shown.chop(1);
    return AmountFormat::confirmedPrice(shown);
}

void fill(QuoteTrade_OrderSSubmitRequestVO& r, const Order& o, const QuoteTradeProfile& profile,
          const QString& traderID, const QString& sessionID)
{
    r.userID = traderID;
    r.buySell = o.buy ? QStringLiteral("1") : QStringLiteral("2");
    r.commodityID = o.commodityID;
    r.price = o.price;
    r.quantity = o.quantity;
    r.settleBasis = o.open ? QStringLiteral("1") : QStringLiteral("2");
    r.dotDiff = o.dotDiff;
    r.closeMode = o.closeMode;
    r.holdingID = o.holdingID;
    r.otherID = o.otherID;
    r.sessionID = sessionID;
    // The hook runs last, when the elements above are set, so whatever it writes stands.
    if (profile.completeOrder) profile.completeOrder(r, o.sender, o.partTrade);
}

HoldingFigures holdingFigures(const QuoteTrade_HoldingInfo& h, const QuoteTrade_QuotationItem* quote,
                              const QuoteTrade_CommodityQueryInfo* commodity)
{
    HoldingFigures f;
    const auto side = h.side();
    if (!side) {
        // Which price closes the holding, and which way its profit runs, is unknown.
        f.closingPrice = f.profit = std::numeric_limits<double>::quiet_NaN();
        f.closingText = QStringLiteral("--");
        f.profitText = QStringLiteral("--   --");
        f.profitColour = kEvenColour;
        return f;
    }
    const bool isLong = *side == QuoteTradeRead::Side::Buy;
    const double unit = commodity ? commodity->tradingUnit() : 0;
    const double average = QuoteTradeRead::asDouble(h.averagePrice);
    const double quantity = QuoteTradeRead::asQuantity(h.quantity);
    f.closingPrice = closePrice(quote, isLong);
    f.profit = isLong ? QuoteTrade_CalHoldingFloatPAndLTool::calBuyingFloatPAndL(f.closingPrice, average, unit, quantity)
                      : QuoteTrade_CalHoldingFloatPAndLTool::calSellingFloatPAndL(average, f.closingPrice, unit, quantity);
    f.closingText = QuoteTrade_FormatColItemInfo_Tools::fixed(f.closingPrice, 2);
    // With a unit of 10, an average of 400 and a quantity of 2 the base is 8000, and a profit of
    // 160 gives 2.00%. A missing commodity makes the unit 0, which the zero test below keeps from
    // dividing.
    const double base = unit * average * quantity;
    const QString amount = QuoteTrade_FormatColItemInfo_Tools::fixed(f.profit, 2);
    // A rate over figures that did not read is unknown: "--", with no percent sign after it.
    const double rateValue = base == 0 ? 0.0 : f.profit / base * 100;
    const QString rate = std::isfinite(rateValue) ? QuoteTrade_FormatColItemInfo_Tools::fixed(rateValue, 2) + u'%'
                                                  : QStringLiteral("--");
    f.profitText = QStringLiteral("%1   %2").arg(amount, rate);
    // A profit that is NaN is neither below nor above 0 and so takes the even colour.
    f.profitColour = f.profit < 0 ? kLossColour : f.profit > 0 ? kProfitColour : kEvenColour;
    return f;
}

} // namespace qorv::QuoteMarketOrder
