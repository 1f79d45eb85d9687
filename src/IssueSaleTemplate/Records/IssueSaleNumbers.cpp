/*
 * Turns reply texts into figures, whole numbers, codes and display text. The parsing is left to
 * Figure, ReplyFigure and ReplyCode; what is added here is what a blank means, which range holds
 * and how unreadable rows sort. No state is kept between calls.
 */
#include "IssueSaleTemplate/Records/IssueSaleNumbers.h"

#include "HttpTrade/ReplyCode.h"
#include "HttpTrade/ReplyFigure.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qorv::IssueSaleNumber {

Figure figure(const QString& text)
{
    return Figure::read(text);
}

QString sentText(const QString& text)
{
    return Figure::readSent(text).known() ? text.trimmed() : QStringLiteral("--");
}

QString sentOrBlank(const QString& text)
{
    return text.trimmed().isEmpty() ? text : sentText(text);
}

Figure quantity64(const QString& text)
{
    // Cut from the text's own digits: a quantity past 2^53 keeps every digit.
    const std::optional<qint64> whole = Figure::read(text).whole();
    return whole ? Figure::ofWhole(*whole) : Figure();
}

std::optional<qint64> whole(const QString& text)
{
    return ReplyFigure::whole(text);
}

bool numberedBefore(const QString& a, const QString& b, bool highestFirst)
{
    const std::optional<qint64> x = whole(a), y = whole(b);
    // Two unreadable texts give false both ways, so they tie and the comparison stays a valid
    // strict order for sorting.
    if (!x || !y) return x.has_value() && !y.has_value();
    return highestFirst ? *x > *y : *x < *y;
}

std::optional<int> code(const QString& text, int first, int last)
{
    // Blank becomes 0 only where the range holds 0: with first 1 and last 6 it gives nothing.
    if (text.trimmed().isEmpty()) return first <= 0 && 0 <= last ? std::optional<int>(0) : std::nullopt;
    const std::optional<qint64> value = ReplyCode::integer(text);
    if (!value || *value < first || *value > last) return std::nullopt;
    return static_cast<int>(*value);
}

QString integerKey(const QString& text)
{
    const std::optional<qint64> value = ReplyCode::integer(text);
    return value ? QString::number(*value) : QString();
}

} // namespace qorv::IssueSaleNumber
