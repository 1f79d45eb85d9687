/*
 * Turns a row's text fields into what a list shows: numeric ones are read through AmountFormat or
 * Figure, while stamps are cut by the positions of their blanks alone, without checking that they
 * hold a date.
 */
#include "TradeKit/ListTexts.h"

#include "TradeKit/AmountFormat.h"
#include "TradeKit/Figure.h"
#include "platform/Format.h"



namespace qorv::ListTexts {

QString directionImageName(const QString& buySign, const QString& contractTransferSign)
{
    const bool buy = buySign == QLatin1String("1"), sell = buySign == QLatin1String("2");
    const bool open = contractTransferSign == QLatin1String("1"), close = contractTransferSign == QLatin1String("2");
    // Both signs must be known: 1 and 2 give buy_transfer, 1 and 3 give null.
    if (!(buy || sell) || !(open || close)) return QString();
    return QLatin1String(buy ? "buy_" : "sell_") + QLatin1String(open ? "contract" : "transfer");
}

QColor profitColour(const QString& value)
{
    const double v = AmountFormat::readNumber(value);
    // A NaN fails both comparisons and so ends up black.
    if (v > 0) return kProfitRed;
    if (v < 0) return kLossGreen;
    return Qt::black;
}

QString shortestQuantity(const QString& text)
{
    return Figure::plainTextOf(text);
}

QString sumOfTwo(const QString& a, const QString& b)
{
    return fixedDecimals(AmountFormat::readNumber(a) + AmountFormat::readNumber(b), 2);
}

// The stamps below are cut where they split at blanks, without splitting them: lists cut
// the stamp of every cached order on each reply.

QString timeAfterFirstBlank(const QString& stamp)
{
    const qsizetype first = stamp.indexOf(QLatin1Char(' '));
    if (first < 0) return QString();
    const qsizetype next = stamp.indexOf(QLatin1Char(' '), first + 1);
    // In "2024-01-02 09:30:00 x" the blanks stand at 10 and 19, so 8 characters from 11 are taken.
    return stamp.sliced(first + 1, (next < 0 ? stamp.size() : next) - first - 1);
}

QString secondOfTwoParts(const QString& stamp)
{
    const qsizetype blank = stamp.indexOf(QLatin1Char(' '));
    // A second blank, even a doubled or trailing one, counts as a further part; the result is then
    // empty but not null, unlike in firstOfTwoParts.
    if (blank < 0 || stamp.indexOf(QLatin1Char(' '), blank + 1) >= 0) return QStringLiteral("");
    return stamp.sliced(blank + 1);
}

QString firstOfTwoParts(const QString& stamp)
{
    const qsizetype blank = stamp.indexOf(QLatin1Char(' '));
    if (blank < 0 || stamp.indexOf(QLatin1Char(' '), blank + 1) >= 0) return QString();
    return stamp.first(blank);
}

} // namespace qorv::ListTexts
