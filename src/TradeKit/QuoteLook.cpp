#include "TradeKit/QuoteLook.h"

#include "TradeKit/AmountFormat.h"
#include "platform/Format.h"

#include <cmath>

namespace qorv {

using AmountFormat::readNumber;

QColor QuoteLook::priceColour(double price, double settlement)
{
    if (price > settlement) return QColor(255, 0, 0);
    if (price < settlement) return QColor(0, 153, 0);
    return Qt::black;
}

QPair<QString, QColor> QuoteLook::priceText(const QString& price, double settlement)
{
    const double p = readNumber(price);
    if (!AmountFormat::readsAsNonZero(price)) return {QStringLiteral("--"), Qt::black};
    return {price, priceColour(p, settlement)};
}

QPair<QString, QColor> QuoteLook::changeText(const QString& last, const QString& ycp, const QString& infoSettlement)
{
    const double l = readNumber(last);
    if (l == 0 || readNumber(infoSettlement) == 0) return {QStringLiteral("--"), Qt::black};
    // A change is only known when every figure it comes from reads: a last price or a
    // previous settlement of "NaN" would otherwise show as no change ("0") at all.
    const double y = readNumber(ycp);
    if (!std::isfinite(l) || !std::isfinite(y) || !std::isfinite(readNumber(infoSettlement)))
        return {QStringLiteral("--"), Qt::black};
    const QString text = y > 0 ? fixedDecimals(l - y, 2) : QStringLiteral("0");
    const double shown = readNumber(text);
    if (shown > 0) return {text, QColor(255, 0, 0)};
    if (shown < 0) return {text, QColor(0, 153, 0)};
    return {text, Qt::black};
}

} // namespace qorv
