/*
 * Turns record fields into display texts, image names and colours, without any state. Numbers are
 * read through AmountFormat::readNumber.
 */
#include "M6TradeTemplate/Lists/M6Trade_ListTexts.h"

#include "TradeKit/AmountFormat.h"

#include <QLocale>
#include <QStringList>

namespace qorv::M6Trade_ListTexts {

QString directionImageName(const QString& buySign, const QString& contractTransferSign)
{
    const bool buy = buySign == QLatin1String("1"), sell = buySign == QLatin1String("2");
    const bool open = contractTransferSign == QLatin1String("1"), close = contractTransferSign == QLatin1String("2");
    // Both signs must be known: "1" with "2" gives "buy_transfer", while "3" in either place gives
    // no name.
    if (!(buy || sell) || !(open || close)) return QString();
    return QLatin1String(buy ? "buy_" : "sell_") + QLatin1String(open ? "contract" : "transfer");
}

QColor profitColour(const QString& value)
{
    const double v = AmountFormat::readNumber(value);
    if (v > 0) return kProfitRed;
    if (v < 0) return kLossGreen;
    // Neither gain nor loss, zero included.
    return Qt::black;
}

QString singlePrecisionPrice(const QString& text)
{
    // Narrowing to float drops digits on purpose of the format: 16777217 comes out as 16777216.00.
    const float value = static_cast<float>(AmountFormat::readNumber(text));
    return QString::asprintf("%.2f", static_cast<double>(value));
}

QString shortestQuantity(const QString& text)
{
    return QString::number(AmountFormat::readNumber(text), 'g', QLocale::FloatingPointShortest);
}

QString sumOfTwo(const QString& a, const QString& b)
{
    return QString::asprintf("%.2f", AmountFormat::readNumber(a) + AmountFormat::readNumber(b));
}

QString timeAfterFirstBlank(const QString& stamp)
{
    const QStringList parts = stamp.split(QLatin1Char(' '));
    // Further parts are ignored: "a b c" gives "b", where secondOfTwoParts gives an empty text.
    if (parts.size() < 2) return QString();
    return parts.at(1);
}

QString secondOfTwoParts(const QString& stamp)
{
    const QStringList parts = stamp.split(QLatin1Char(' '));
    // Two blanks in a row make three parts, so that stamp counts as malformed too.
    return parts.size() == 2 ? parts.at(1) : QStringLiteral("");
}

QString firstOfTwoParts(const QString& stamp)
{
    const QStringList parts = stamp.split(QLatin1Char(' '));
    return parts.size() == 2 ? parts.at(0) : QString();
}

} // namespace qorv::M6Trade_ListTexts
