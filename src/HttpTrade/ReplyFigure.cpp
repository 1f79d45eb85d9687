#include "HttpTrade/ReplyFigure.h"

#include <cmath>
#include <limits>

namespace qorv::ReplyFigure {

namespace {

// The text with full-width digits, point, signs and comma as their ASCII forms and the
// blanks around it cut; nothing else is changed, so that anything the trader would not
// read as part of a number still makes it none.
QString folded(const QString& text)
{
    QString out = text.trimmed();
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u >= 0xFF10 && u <= 0xFF19) c = QChar(u'0' + (u - 0xFF10));
        else if (u == 0xFF0E) c = QLatin1Char('.');
        else if (u == 0xFF0C) c = QLatin1Char(',');
        else if (u == 0xFF0B) c = QLatin1Char('+');
        else if (u == 0xFF0D) c = QLatin1Char('-');
        else if (u == 0x3000) c = QLatin1Char(' ');
    }
    return out.trimmed();
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The text of a plain number ("-12.5e3", grouping removed), or an empty string when the
// folded text is none: sign, digits grouped by threes or not grouped at all, an optional
// fraction and exponent, nothing after.
QString plainNumber(const QString& t)
{
    qsizetype i = 0;
    const qsizetype n = t.size();
    QString out;
    out.reserve(n);
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) out.append(t[i++]);
    const qsizetype intStart = i;
    bool grouped = false;
    qsizetype groupLength = 0;
    qsizetype digits = 0;
    while (i < n && (isDigit(t[i]) || t[i] == QLatin1Char(','))) {
        if (t[i] == QLatin1Char(',')) {
            // A comma stands after one to three leading digits, then after every three.
            if (digits == 0 || (grouped ? groupLength != 3 : groupLength > 3)) return {};
            grouped = true;
            groupLength = 0;
        } else {
            out.append(t[i]);
            ++digits;
            ++groupLength;
        }
        ++i;
    }
    if (grouped && groupLength != 3) return {};
    bool anyDigit = digits > 0;
    if (i < n && t[i] == QLatin1Char('.')) {
        out.append(t[i++]);
        while (i < n && isDigit(t[i])) {
            out.append(t[i++]);
            anyDigit = true;
        }
    }
    if (!anyDigit || i == intStart) return {};
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        if (grouped) return {};
        out.append(t[i++]);
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) out.append(t[i++]);
        const qsizetype expStart = i;
        while (i < n && isDigit(t[i])) out.append(t[i++]);
        if (i == expStart) return {};
    }
    if (i != n) return {};
    return out;
}

bool namesNonFinite(const QString& t)
{
    QString s = t;
    if (s.startsWith(QLatin1Char('+')) || s.startsWith(QLatin1Char('-'))) s.remove(0, 1);
    s = s.toLower();
    return s == QLatin1String("nan") || s == QLatin1String("inf") || s == QLatin1String("infinity");
}

} // namespace

Reading read(const QString& text, double* value)
{
    // Nearly every text is a plain number: read it without the walk below, which lists
    // that read every row of a day's cache would otherwise run thousands of times a reply.
    bool plain = false;
    const double quick = text.toDouble(&plain); // the figure reader
    if (plain) {
        if (!std::isfinite(quick)) return Reading::NonFinite;
        *value = quick;
        return Reading::Finite;
    }
    const QString t = folded(text);
    if (t.isEmpty()) return Reading::Blank;
    if (namesNonFinite(t)) return Reading::NonFinite;
    const QString number = plainNumber(t);
    if (number.isEmpty()) return Reading::None;
    bool ok = false;
    const double read = number.toDouble(&ok); // the figure reader
    if (!ok) {
        // Qt refuses a number past double's range rather than round it: one too large
        // ("1e400") is no finite number, one too small ("1e-400") is 0, as the C library
        // reads it.
        const qsizetype e = number.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
        if (e < 0 || number.at(e + 1) != QLatin1Char('-')) return Reading::NonFinite;
        *value = 0.0;
        return Reading::Finite;
    }
    if (!std::isfinite(read)) return Reading::NonFinite;
    *value = read;
    return Reading::Finite;
}

std::optional<double> number(const QString& text)
{
    double value = 0.0;
    if (read(text, &value) != Reading::Finite) return std::nullopt;
    return value;
}

std::optional<qint64> whole(const QString& text)
{
    bool plain = false;
    const qint64 quick = text.toLongLong(&plain); // the figure reader
    if (plain) return quick;
    const QString t = folded(text);
    const QString number = plainNumber(t);
    if (number.isEmpty() || number.contains(QLatin1Char('.')) || number.contains(QLatin1Char('e'))
        || number.contains(QLatin1Char('E')))
        return std::nullopt;
    bool ok = false;
    const qint64 read = number.toLongLong(&ok); // the figure reader
    if (!ok) return std::nullopt;
    return read;
}

namespace {

// The whole number of a figure's text, read from its digits: with cut, the figure cut toward
// zero ("10.9" is 10, "-0.5" is 0); without, nothing for a figure with a fraction.
std::optional<qint64> wholeOfDigits(const QString& text, bool cut)
{
    bool plain = false;
    const qint64 quick = text.toLongLong(&plain); // the figure reader
    if (plain) return quick;
    const QString number = plainNumber(folded(text));
    if (number.isEmpty()) return std::nullopt;
    const qsizetype n = number.size();
    qsizetype i = 0;
    bool negative = false;
    if (number[0] == QLatin1Char('+') || number[0] == QLatin1Char('-')) negative = number[i++] == QLatin1Char('-');
    // The value is digits x 10^scale, digits being every mantissa digit without the point.
    QString digits;
    qsizetype pointAt = -1;
    for (; i < n && number[i] != QLatin1Char('e') && number[i] != QLatin1Char('E'); ++i) {
        if (number[i] == QLatin1Char('.')) pointAt = digits.size();
        else digits.append(number[i]);
    }
    if (pointAt < 0) pointAt = digits.size();
    qint64 exponent = 0;
    if (i < n) {
        ++i;
        bool exponentNegative = false;
        if (number[i] == QLatin1Char('+') || number[i] == QLatin1Char('-')) exponentNegative = number[i++] == QLatin1Char('-');
        // Any exponent past a million shifts every digit out of qint64 either way.
        for (; i < n; ++i) exponent = qMin<qint64>(exponent * 10 + (number[i].unicode() - u'0'), 1000000);
        if (exponentNegative) exponent = -exponent;
    }
    qsizetype first = 0;
    while (first < digits.size() && digits[first] == QLatin1Char('0')) ++first;
    if (first == digits.size()) return 0;
    qint64 scale = exponent - (digits.size() - pointAt);
    qsizetype last = digits.size();
    if (scale < 0) {
        // The digits below the units: cut, or all zeros (a nonzero one is a fraction).
        const qsizetype units = scale <= first - last ? first : last + scale;
        if (!cut)
            for (qsizetype d = units; d < last; ++d)
                if (digits[d] != QLatin1Char('0')) return std::nullopt;
        last = units;
        scale = 0;
    }
    // A magnitude up to 2^63, the most a negative qint64 holds.
    constexpr quint64 limit = quint64(1) << 63;
    quint64 magnitude = 0;
    for (qsizetype d = first; d < last; ++d) {
        if (__builtin_mul_overflow(magnitude, quint64(10), &magnitude)
            || __builtin_add_overflow(magnitude, quint64(digits[d].unicode() - u'0'), &magnitude) || magnitude > limit)
            return std::nullopt;
    }
    if (magnitude != 0)
        for (; scale > 0; --scale)
            if (__builtin_mul_overflow(magnitude, quint64(10), &magnitude) || magnitude > limit) return std::nullopt;
    if (negative) return magnitude == limit ? std::numeric_limits<qint64>::min() : -static_cast<qint64>(magnitude);
    if (magnitude == limit) return std::nullopt;
    return static_cast<qint64>(magnitude);
}

} // namespace

std::optional<Decimal> decimal(const QString& text)
{
    const QString number = plainNumber(folded(text));
    if (number.isEmpty()) return std::nullopt;
    const qsizetype n = number.size();
    qsizetype i = 0;
    bool negative = false;
    if (number[0] == QLatin1Char('+') || number[0] == QLatin1Char('-')) negative = number[i++] == QLatin1Char('-');
    // The value is digits x 10^-scale, digits being every mantissa digit without the point.
    QString digits;
    qint64 scale = 0;
    bool fraction = false;
    for (; i < n && number[i] != QLatin1Char('e') && number[i] != QLatin1Char('E'); ++i) {
        if (number[i] == QLatin1Char('.')) fraction = true;
        else {
            digits.append(number[i]);
            if (fraction) ++scale;
        }
    }
    if (i < n) {
        ++i;
        bool exponentNegative = false;
        if (number[i] == QLatin1Char('+') || number[i] == QLatin1Char('-')) exponentNegative = number[i++] == QLatin1Char('-');
        qint64 exponent = 0;
        // Any exponent past a million shifts every digit out of qint64 either way.
        for (; i < n; ++i) exponent = qMin<qint64>(exponent * 10 + (number[i].unicode() - u'0'), 1000000);
        scale += exponentNegative ? exponent : -exponent;
    }
    qsizetype first = 0, last = digits.size();
    while (first < last && digits[first] == QLatin1Char('0')) ++first;
    if (first == last) return Decimal{};
    // Trailing zeros of a fraction say nothing of the number: "2.50" is 2.5.
    while (scale > 0 && digits[last - 1] == QLatin1Char('0')) {
        --last;
        --scale;
    }
    if (scale > kMostDecimals) return std::nullopt;
    qint64 units = 0;
    for (qsizetype d = first; d < last; ++d)
        if (__builtin_mul_overflow(units, qint64(10), &units) || __builtin_add_overflow(units, qint64(digits[d].unicode() - u'0'), &units))
            return std::nullopt;
    for (; scale < 0; ++scale)
        if (__builtin_mul_overflow(units, qint64(10), &units)) return std::nullopt;
    return Decimal{negative ? -units : units, int(scale)};
}

std::optional<qint64> wholeQuantity(const QString& text)
{
    return wholeOfDigits(text, false);
}

std::optional<qint64> wholePart(const QString& text)
{
    return wholeOfDigits(text, true);
}

} // namespace qorv::ReplyFigure
