/*
 * Turns received text into field text in two steps, reading a number through ReplyFigure and
 * writing that number afresh, so none of the received spelling survives and a failed reading ends
 * as nullopt.
 */
#include "TradeKit/FieldFigure.h"

#include "HttpTrade/ReplyFigure.h"
#include "platform/Format.h"

namespace qorv {

std::optional<QString> FieldFigure::price(const QString& received, int decimals)
{
    const std::optional<double> value = ReplyFigure::number(received);
    // Negating the comparison turns away a NaN along with 0 and negatives.
    if (!value || !(*value > 0)) return std::nullopt;
    return fixedDecimals(*value, decimals);
}

std::optional<QString> FieldFigure::figure(const QString& received, int decimals)
{
    const std::optional<double> value = ReplyFigure::number(received);
    if (!value) return std::nullopt;
    return fixedDecimals(*value, decimals);
}

std::optional<QString> FieldFigure::quantity(const QString& received)
{
    const std::optional<qint64> value = ReplyFigure::wholeQuantity(received);
    if (!value || *value < 0) return std::nullopt;
    return QString::number(*value);
}

} // namespace qorv
