#include "TradeKit/OrderChecks.h"

#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/Figure.h"
#include "TradeKit/TradeValidatorRules.h"
#include "platform/ui/Bundle.h"

namespace qorv::OrderChecks {

using AmountFormat::readNumber;
using Rules = TradeValidatorRules;

namespace {

// The whole number of a typed quantity ("12"; "1.5" counts as 1, as the forms always read
// it), nothing when the entry is no number at all.
std::optional<qint64> typedWhole(const QString& text)
{
    // The whole part of the digits themselves: a double would round one past 2^53.
    return AmountFormat::typedNumber(text) ? Figure::read(text).whole() : std::nullopt;
}

} // namespace

QString priceFailure(const QString& price, const OrderLimits& limits)
{
    static const QString kPriceError = QStringLiteral("tfPriceIsError");
    // Digits past the range of a double read as no number, like a word.
    const std::optional<double> typed = AmountFormat::typedNumber(price);
    if (!Rules::isDoubleValue(price) || !typed) return kPriceError;
    const double p = *typed;
    // A limit that did not read, or that the commodity's record left out, is no limit of 0:
    // the centre checks the price, and no wrong reason is told.
    const std::optional<double> low = Figure::readSent(limits.downLim).toOptional();
    const std::optional<double> high = Figure::readSent(limits.upLim).toOptional();
    if (low && p < *low) return kPriceError;
    if (high && p > *high) return kPriceError;
    if (!Rules::canFirstNumberTimesSecondNumber(p, readNumber(limits.tick)))
        return QStringLiteral("tfPriceIsErrorWithSpread");
    return QString();
}

QString firstFailure(const OrderTicket& t, const OrderLimits* limits)
{
    if (t.commodityText.isEmpty() || !limits) return QStringLiteral("tfCommodityIDIsNil");
    const QString price = priceFailure(t.price, *limits);
    if (!price.isEmpty()) return price;
    if (!t.opening && t.closeMode == QLatin1String("3") && !Rules::isDoubleValue(t.assignedPrice))
        return QStringLiteral("tfAssignPriceIsError");
    if (typedWhole(t.quantity).value_or(0) == 0) return QStringLiteral("tfQuantityIsNil");
    if (limits->quantityStep &&
        !Rules::canFirstNumberTimesSecondNumber(*AmountFormat::typedNumber(t.quantity), readNumber(*limits->quantityStep)))
        return QStringLiteral("tfQuantityIsErrorWithSpread");
    // Ten digits and more are refused before the server sees them, whatever their value.
    if (t.quantity.size() >= 10) return QStringLiteral("tfQuantityIsLong");
    if (!limits->permitted) return QStringLiteral("unAbleTrade");
    return QString();
}

QString quickPanelFailure(OrderSide side, bool opening, const QString& price, const QString& quantity,
                          const QString& availableText, const OrderLimits& limits)
{
    const QString priceError = priceFailure(price, limits);
    if (!priceError.isEmpty()) return priceError;
    // A typed word or "NaN" is no quantity: refused as an empty entry, never measured
    // against the step (a NaN quotient would count as whole).
    const std::optional<double> typed = AmountFormat::typedNumber(quantity);
    if (!typed) return QStringLiteral("tfQuantityIsNil");
    // A quantity off the commodity's step is refused before anything else about it, as the
    // server would refuse it whatever its size.
    if (limits.quantityStep && !Rules::canFirstNumberTimesSecondNumber(*typed, readNumber(*limits.quantityStep)))
        return QStringLiteral("tfQuantityIsErrorWithSpread");
    const qint64 q = typedWhole(quantity).value_or(0);
    if (q == 0) return QStringLiteral("tfQuantityIsNil");
    if (quantity.size() >= 10) return QStringLiteral("tfQuantityIsLong");
    // A sell is bounded by what the server said may be sold; a buy is left to the server.
    // An available quantity that did not read ("--", emptied by a refused query) is no
    // bound of 0: the centre checks the order, and no wrong reason is told.
    const std::optional<qint64> available = Figure::readSent(availableText).whole();
    if (side == OrderSide::Sell && available && q > *available)
        return opening ? QStringLiteral("moneyNotEnough") : QStringLiteral("stockNotEnough");
    if (!limits.permitted) return QStringLiteral("unAbleTrade");
    return QString();
}

CloseFields closeFields(const OrderTicket& t)
{
    CloseFields f;
    if (t.opening) return f;
    f.mode = t.closeMode;
    if (t.closeMode == QLatin1String("2")) f.timeFlag = QString::number(t.assignedTime);
    if (t.closeMode == QLatin1String("3")) f.price = t.assignedPrice;
    return f;
}

namespace {

UtilTradeOrderAlertViewController* orderCard(const Bundle& bundle, const QString& titleKey, const QString& confirmKey,
                                             const QColor& colour, const QString& commodityName,
                                             const QString& commodityID, const QString& quantity, const QString& price,
                                             std::function<void()> confirm)
{
    const auto text = [&bundle](const QString& key) { return bundle.localizedString(key); };
    const UtilAlertDemoList rows{
        {text(QStringLiteral("commodityName")), commodityName},
        {text(QStringLiteral("commodityID")), commodityID},
        {text(QStringLiteral("commodityQuantity")), quantity},
        {text(QStringLiteral("commodityPrice")), AmountFormat::confirmedPrice(price)},
    };
    return UtilTradeOrderAlertViewController::withTwoDemoMutableArray(
        text(titleKey), rows, text(QStringLiteral("cancelButtonTitile")), {}, text(confirmKey), colour, std::move(confirm));
}

} // namespace

UtilTradeOrderAlertViewController* confirmation(const Bundle& bundle, OrderSide side, bool opening,
                                                const QString& commodityName, const QString& commodityID,
                                                const QString& quantity, const QString& price,
                                                std::function<void()> confirm)
{
    const OrderSideTable& s = OrderSideTable::of(side);
    return orderCard(bundle, opening ? s.openTitleKey : s.closeTitleKey, opening ? s.openConfirmKey : s.closeConfirmKey,
                     s.colour, commodityName, commodityID, quantity, price, std::move(confirm));
}

UtilTradeOrderAlertViewController* confirmation(const Bundle& bundle, OrderSide side, const QString& titleKey,
                                                const QString& confirmKey, const QString& commodityName,
                                                const QString& commodityID, const QString& quantity,
                                                const QString& price, std::function<void()> confirm)
{
    return orderCard(bundle, titleKey, confirmKey, OrderSideTable::of(side).colour, commodityName, commodityID,
                     quantity, price, std::move(confirm));
}

UtilTradeOrderAlertViewController* pickConfirmation(const Bundle& bundle, const QString& commodityName,
                                                    const QString& commodityID, const QString& quantity,
                                                    const QString& price, std::function<void()> confirm)
{
    return orderCard(bundle, QStringLiteral("confirmPickBill"), QStringLiteral("confirmButtonTitile"), kPickColour,
                     commodityName, commodityID, quantity, price, std::move(confirm));
}

} // namespace qorv::OrderChecks
