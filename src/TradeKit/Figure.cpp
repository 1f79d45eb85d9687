#include "TradeKit/Figure.h"

#include "HttpTrade/ReplyFigure.h"
#include "TradeKit/AmountFormat.h"
#include "platform/Format.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace qorv {

namespace {

// 2^63 is exactly representable; a whole part at or past it is out of qint64's range.
constexpr double kWholeLimit = 9223372036854775808.0;
// Below 2^52 a double's whole part is the number's own, for a text of at most 15
// significant digits: the double is nearer to it than any fraction the text can write.
constexpr double kDoubleWholeLimit = 4503599627370496.0;
constexpr qsizetype kShortText = 15;

constexpr qint64 kPowersOfTen[ReplyFigure::kMostDecimals + 1] = {1LL,
                                                                 10LL,
                                                                 100LL,
                                                                 1000LL,
                                                                 10000LL,
                                                                 100000LL,
                                                                 1000000LL,
                                                                 10000000LL,
                                                                 100000000LL,
                                                                 1000000000LL,
                                                                 10000000000LL,
                                                                 100000000000LL,
                                                                 1000000000000LL,
                                                                 10000000000000LL,
                                                                 100000000000000LL,
                                                                 1000000000000000LL,
                                                                 10000000000000000LL,
                                                                 100000000000000000LL,
                                                                 1000000000000000000LL};

// units x 10^-scale written out: its digits, the point before the last scale of them, no
// trailing zeros after it, never an exponent.
QString decimalText(qint64 units, int scale)
{
    const bool negative = units < 0;
    // Through quint64: -2^63 has no positive qint64.
    QString digits = QString::number(negative ? 0 - static_cast<quint64>(units) : static_cast<quint64>(units));
    if (scale > 0) {
        if (digits.size() <= scale) digits.prepend(QString(scale - digits.size() + 1, QLatin1Char('0')));
        digits.insert(digits.size() - scale, QLatin1Char('.'));
        while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
        if (digits.endsWith(QLatin1Char('.'))) digits.chop(1);
    }
    return negative && digits != QLatin1String("0") ? QLatin1Char('-') + digits : digits;
}

// a and b at one scale, the larger of theirs; false when one's units would pass qint64.
bool aligned(qint64 a, int as, qint64 b, int bs, qint64* x, qint64* y, int* scale)
{
    *scale = qMax(as, bs);
    return !__builtin_mul_overflow(a, kPowersOfTen[*scale - as], x) && !__builtin_mul_overflow(b, kPowersOfTen[*scale - bs], y);
}

// Whether a, at scale as, is above (1), equal to (0) or below (-1) b at scale bs, exactly.
int compared(qint64 a, int as, qint64 b, int bs)
{
    const int scale = qMax(as, bs);
    const __int128 x = static_cast<__int128>(a) * kPowersOfTen[scale - as];
    const __int128 y = static_cast<__int128>(b) * kPowersOfTen[scale - bs];
    return x > y ? 1 : x < y ? -1 : 0;
}

} // namespace

Figure Figure::ofDecimal(qint64 units, int scale)
{
    // The fewest decimals: a product's scale grows with each factor's.
    while (scale > 0 && units % 10 == 0) {
        units /= 10;
        --scale;
    }
    if (scale > ReplyFigure::kMostDecimals) return {};
    const qint64 power = kPowersOfTen[scale];
    // The double nearest to the exact number, as reading its digits gives it.
    Figure f = withWhole(ReplyFigure::number(decimalText(units, scale)).value_or(0.0), units / power, units % power == 0);
    f.units_ = units;
    f.scale_ = scale;
    return f;
}

Figure Figure::withWhole(double value, std::optional<qint64> whole, bool exact)
{
    Figure f;
    if (!std::isfinite(value)) return f;
    f.value_ = value;
    f.known_ = true;
    if (whole) {
        f.whole_ = true;
        f.whole_value_ = *whole;
        f.exact_ = exact;
    }
    return f;
}

Figure Figure::of(double value)
{
    if (!std::isfinite(value)) return {};
    const double t = std::trunc(value);
    if (t >= kWholeLimit || t < -kWholeLimit) return withWhole(value, std::nullopt, false);
    Figure f = withWhole(value, static_cast<qint64>(t), t == value);
    // A whole double is the exact number it holds.
    if (t == value) {
        f.units_ = static_cast<qint64>(t);
        f.scale_ = 0;
    }
    return f;
}

Figure Figure::ofWhole(qint64 value)
{
    Figure f = withWhole(static_cast<double>(value), value, true);
    f.units_ = value;
    f.scale_ = 0;
    return f;
}

Figure Figure::read(const QString& text)
{
    const double value = AmountFormat::readNumber(text);
    if (!std::isfinite(value)) return {};
    // A short text of a small number is read whole from its double; any other from its
    // digits, which a double may have rounded.
    Figure f;
    if (std::fabs(value) < kDoubleWholeLimit && text.size() <= kShortText) {
        f = of(value);
    } else {
        const std::optional<qint64> whole = ReplyFigure::wholePart(text);
        f = withWhole(value, whole, whole && ReplyFigure::wholeQuantity(text).has_value());
    }
    // A blank text reads 0, which is exact too.
    const std::optional<ReplyFigure::Decimal> exact =
        text.trimmed().isEmpty() ? std::optional<ReplyFigure::Decimal>(ReplyFigure::Decimal{}) : ReplyFigure::decimal(text);
    if (exact) {
        f.units_ = exact->units;
        f.scale_ = exact->scale;
    }
    return f;
}

Figure Figure::readSent(const QString& text)
{
    if (text.trimmed().isEmpty()) return {};
    return read(text);
}

double Figure::value() const
{
    return known_ ? value_ : std::numeric_limits<double>::quiet_NaN();
}

std::optional<double> Figure::toOptional() const
{
    if (!known_) return std::nullopt;
    return value_;
}

std::optional<qint64> Figure::whole() const
{
    if (!known_ || !whole_) return std::nullopt;
    return whole_value_;
}

QString Figure::amountText() const
{
    return AmountFormat::amount(value());
}

QString Figure::wholeText() const
{
    const std::optional<qint64> w = whole();
    return w ? QString::number(*w) : QStringLiteral("--");
}

QString Figure::fixedText(int decimals) const
{
    if (!known_) return QStringLiteral("--");
    // A whole number prints its own digits, which its double may not hold past 2^52.
    if (isWhole() && decimals >= 0 && std::fabs(value_) >= kDoubleWholeLimit) {
        const QString digits = QString::number(whole_value_);
        return decimals == 0 ? digits : digits + QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    }
    return fixedDecimals(value_, decimals);
}

QString Figure::plainText() const
{
    if (!known_ || !whole_) return QStringLiteral("--");
    if (exact_) return QString::number(whole_value_);
    if (isDecimal()) return decimalText(units_, scale_);
    // From 2^52 on a double holds no fraction, and its whole part no better than the text's
    // digits did: those are written.
    if (std::fabs(value_) >= kDoubleWholeLimit) return QString::number(whole_value_);
    // 'f' with the shortest precision: the fewest digits that read back as the double,
    // written without an exponent ("0.00001", not "1e-05").
    return QString::number(value_, 'f', QLocale::FloatingPointShortest);
}

QString Figure::plainTextOf(const QString& text)
{
    // Plain digits without a leading zero, short enough to be held exactly, are what the
    // writer would write for them.
    bool plain = !text.isEmpty() && text.size() <= kShortText && (text.size() == 1 || text.front() != QLatin1Char('0'));
    for (qsizetype i = 0; plain && i < text.size(); ++i)
        plain = text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9');
    return plain ? text : read(text).plainText();
}

bool Figure::isAbove(const Figure& other) const
{
    if (!known_ || !other.known_) return false;
    if (isWhole() && other.isWhole()) return whole_value_ > other.whole_value_;
    if (isDecimal() && other.isDecimal()) return compared(units_, scale_, other.units_, other.scale_) > 0;
    return value_ > other.value_;
}

bool Figure::operator==(const Figure& other) const
{
    if (!known_ || !other.known_) return false;
    if (isWhole() && other.isWhole()) return whole_value_ == other.whole_value_;
    if (isDecimal() && other.isDecimal()) return compared(units_, scale_, other.units_, other.scale_) == 0;
    return value_ == other.value_;
}

Figure operator+(const Figure& a, const Figure& b)
{
    qint64 sum = 0;
    if (a.isWhole() && b.isWhole() && !__builtin_add_overflow(a.whole_value_, b.whole_value_, &sum))
        return Figure::ofWhole(sum);
    qint64 x = 0, y = 0;
    int scale = 0;
    if (a.isDecimal() && b.isDecimal() && aligned(a.units_, a.scale_, b.units_, b.scale_, &x, &y, &scale)
        && !__builtin_add_overflow(x, y, &sum))
        return Figure::ofDecimal(sum, scale);
    return a.known_ && b.known_ ? Figure::of(a.value_ + b.value_) : Figure();
}

Figure operator-(const Figure& a, const Figure& b)
{
    qint64 difference = 0;
    if (a.isWhole() && b.isWhole() && !__builtin_sub_overflow(a.whole_value_, b.whole_value_, &difference))
        return Figure::ofWhole(difference);
    qint64 x = 0, y = 0;
    int scale = 0;
    if (a.isDecimal() && b.isDecimal() && aligned(a.units_, a.scale_, b.units_, b.scale_, &x, &y, &scale)
        && !__builtin_sub_overflow(x, y, &difference))
        return Figure::ofDecimal(difference, scale);
    return a.known_ && b.known_ ? Figure::of(a.value_ - b.value_) : Figure();
}

Figure operator*(const Figure& a, const Figure& b)
{
    qint64 product = 0;
    if (a.isWhole() && b.isWhole() && !__builtin_mul_overflow(a.whole_value_, b.whole_value_, &product))
        return Figure::ofWhole(product);
    if (a.isDecimal() && b.isDecimal() && a.scale_ + b.scale_ <= ReplyFigure::kMostDecimals
        && !__builtin_mul_overflow(a.units_, b.units_, &product))
        return Figure::ofDecimal(product, a.scale_ + b.scale_);
    return a.known_ && b.known_ ? Figure::of(a.value_ * b.value_) : Figure();
}

Figure Figure::operator-() const
{
    qint64 negated = 0;
    if (isWhole() && !__builtin_sub_overflow(qint64(0), whole_value_, &negated)) return ofWhole(negated);
    if (isDecimal() && !__builtin_sub_overflow(qint64(0), units_, &negated)) return ofDecimal(negated, scale_);
    return known_ ? of(-value_) : Figure();
}

Figure operator/(const Figure& a, const Figure& b)
{
    if (!a.known_ || !b.known_ || b.value_ == 0.0) return {};
    return Figure::of(a.value_ / b.value_);
}

} // namespace qorv
