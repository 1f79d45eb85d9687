/*
 * Reads the figures in reply or typed text and formats them for display. Every text goes through
 * leadingNumber(), which sorts it into finite, blank, no number or not finite, and the functions
 * differ mainly in how they treat a blank. Numbers that cannot be read travel as NaN and end as a
 * dash in the formatters, so an unknown amount is not mistaken for zero.
 */
#include "TradeKit/AmountFormat.h"

#include "HttpTrade/ReplyCode.h"
#include "HttpTrade/ReplyFigure.h"
#include "TradeKit/Figure.h"
#include "platform/Format.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace qorv {

namespace {

using Lead = ReplyFigure::Reading;

// The number a text is, by the one reader of a reply's figures.
Lead leadingNumber(const QString& text, double* value)
{
    return ReplyFigure::read(text, value);
}

const QString kDash = QStringLiteral("--");

} // namespace

// A blank counts as 0, an unreadable text as NaN. NaN survives arithmetic, so a sum or product
// with one unreadable part also comes out as a dash in amount().
double AmountFormat::readNumber(const QString& text)
{
    double value = 0.0;
    switch (leadingNumber(text, &value)) {
    case Lead::Finite:
        return value;
    case Lead::Blank:
        return 0.0;
    case Lead::None:
    case Lead::NonFinite:
        break;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// Stricter than readNumber(): a blank is no number here, so an empty input field differs from a
// typed 0.
std::optional<double> AmountFormat::typedNumber(const QString& text)
{
    double value = 0.0;
    if (leadingNumber(text, &value) != Lead::Finite) return std::nullopt;
    return value;
}

bool AmountFormat::typedNonZero(const QString& text)
{
    const std::optional<double> value = typedNumber(text);
    return value && *value != 0.0;
}

bool AmountFormat::readsAsFigure(const QString& text)
{
    double value = 0.0;
    return leadingNumber(text, &value) == Lead::Finite;
}

QString AmountFormat::figureOrDash(const QString& text)
{
    return readsAsFigure(text) ? text : kDash;
}

// Unlike figureOrDash(), a blank stays blank instead of turning into a dash.
QString AmountFormat::figureAsReceived(const QString& text)
{
    double value = 0.0;
    const Lead lead = leadingNumber(text, &value);
    return lead == Lead::Finite || lead == Lead::Blank ? text : kDash;
}

QString AmountFormat::quantity(const QString& text)
{
    double value = 0.0;
    if (leadingNumber(text, &value) != Lead::Finite) return kDash;
    // The whole part of the digits themselves, never clamped: one past qint64 is unknown.
    const std::optional<qint64> whole = ReplyFigure::wholePart(text);
    return whole ? QString::number(*whole) : kDash;
}

QString AmountFormat::priceAsSet(const QString& text)
{
    // Trimmed first because confirmedPrice() counts the characters after the point: a trailing
    // space in "4318.5 " would pass for a second decimal.
    return readsAsFigure(text) ? confirmedPrice(text.trimmed()) : kDash;
}

bool AmountFormat::readsAsNonZero(const QString& text)
{
    double value = 0.0;
    return leadingNumber(text, &value) == Lead::Finite && value != 0.0;
}

// Only a zero that was really read closes the quantity. Blank or unreadable text gives false here
// and in readsAsNonZero() too, so neither is the other's negation.
bool AmountFormat::isClosedQuantity(const QString& quantity)
{
    double value = 0.0;
    return leadingNumber(quantity, &value) == Lead::Finite && value == 0.0;
}

QString AmountFormat::amount(double value)
{
    if (!std::isfinite(value)) return kDash;
    // Catches negative zero as well, which would otherwise depend on the formatter's sign
    // handling.
    if (value == 0.0) return QStringLiteral("0.00");
    const QString grouped = groupedDecimals(value, 2);
    return value < 0 ? QLatin1Char('-') + grouped : grouped;
}

QString AmountFormat::amount(const QString& text)
{
    return amount(readNumber(text));
}

QString AmountFormat::withPrefix(double value, const QString& prefix, int decimals)
{
    decimals = qBound(0, decimals, 15);
    if (!std::isfinite(value)) return kDash;
    if (value == 0.0) return prefix + groupedDecimals(0.0, decimals);
    const QString grouped = prefix + groupedDecimals(value, decimals);
    if (value > 0) return grouped;
    if (prefix.isEmpty()) return QLatin1Char('-') + grouped;
    // The minus goes behind the prefix's first character: with "$", -1250 at two decimals reads
    // "$-1,250.00".
    return grouped.left(1) + QLatin1Char('-') + grouped.mid(1);
}

QString AmountFormat::byAlgorithm(double value, qint64 algorithm)
{
    if (!std::isfinite(value)) return kDash;
    if (value == 0.0) return QStringLiteral("0.00");
    // The value is a ratio here: 0.0005 reads "0.05%". Zero has already left as "0.00", without a
    // percent sign.
    if (algorithm == 1) return amount(value * 100) + QLatin1Char('%');
    return amount(value);
}

QString AmountFormat::byAlgorithm(const QString& value, const QString& algorithm)
{
    // Code 1 is a percentage ("01" too: the code is a number); any other code, or one that
    // does not read, is the amount.
    return byAlgorithm(readNumber(value), ReplyCode::isInteger(algorithm, 1) ? 1 : 2);
}

// Here a code 1 value is already in percent and is not multiplied: "5" reads "5.00%", where
// byAlgorithm() gives "500.00%". Code 2 keeps the received decimals, and any other code shows two.
QString AmountFormat::parameterByAlgorithm(const QString& value, const QString& algorithm)
{
    const double v = readNumber(value);
    if (!std::isfinite(v)) return kDash;
    if (v == 0.0) return QStringLiteral("0.00");
    const qint64 code = ReplyCode::isInteger(algorithm, 1) ? 1 : ReplyCode::isInteger(algorithm, 2) ? 2 : 0;
    QString digits;
    if (code == 2) {
        // The server's own digits, when the text is a plain decimal; anything else (an
        // exponent, trailing letters) shows the value read.
        static const QRegularExpression plain(QStringLiteral("^\\s*[+-]?(\\d+)(\\.\\d*)?\\s*$"));
        const QRegularExpressionMatch m = plain.match(value);
        if (m.hasMatch()) {
            QString whole = m.captured(1);
            // Drops leading zeros but keeps the last digit: "007" becomes "7", "0" stays.
            whole.remove(QRegularExpression(QStringLiteral("^0+(?=\\d)")));
            // Runs from the right so that an inserted comma does not shift the places still to
            // come: "1234567" becomes "1234,567", then "1,234,567".
            for (qsizetype i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, QLatin1Char(','));
            digits = whole + m.captured(2);
        } else {
            digits = Figure::of(std::fabs(v)).plainText();
        }
    } else {
        digits = groupedDecimals(v, 2);
    }
    // The digits carry no sign in the code 2 branches, so the minus comes from the value read; a
    // leading plus is dropped.
    QString text = v < 0 ? QLatin1Char('-') + digits : digits;
    if (code == 1) text += QLatin1Char('%');
    return text;
}

// Pads to two decimals and never rounds: "4318.5" becomes "4318.50", "4318.125" stays. It does not
// check for a number, and a blank would become ".00", so priceAsSet() tests the text first.
QString AmountFormat::confirmedPrice(const QString& price)
{
    const qsizetype point = price.indexOf(QLatin1Char('.'));
    if (point < 0) return price + QStringLiteral(".00");
    const qsizetype decimals = price.size() - point - 1;
    return decimals >= 2 ? price : price + QString(2 - decimals, QLatin1Char('0'));
}

} // namespace qorv
