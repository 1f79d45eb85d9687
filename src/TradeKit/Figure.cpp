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

} // namespace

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
    return withWhole(value, static_cast<qint64>(t), t == value);
}

Figure Figure::ofWhole(qint64 value)
{
    return withWhole(static_cast<double>(value), value, true);
}

Figure Figure::read(const QString& text)
{
    const double value = AmountFormat::readNumber(text);
    if (!std::isfinite(value)) return {};
    // A short text of a small number is read whole from its double; any other from its
    // digits, which a double may have rounded.
    if (std::fabs(value) < kDoubleWholeLimit && text.size() <= kShortText) return of(value);
    const std::optional<qint64> whole = ReplyFigure::wholePart(text);
    return withWhole(value, whole, whole && ReplyFigure::wholeQuantity(text).has_value());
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
    return value_ > other.value_;
}

bool Figure::operator==(const Figure& other) const
{
    if (!known_ || !other.known_) return false;
    if (isWhole() && other.isWhole()) return whole_value_ == other.whole_value_;
    return value_ == other.value_;
}

Figure operator+(const Figure& a, const Figure& b)
{
    qint64 sum = 0;
    if (a.isWhole() && b.isWhole() && !__builtin_add_overflow(a.whole_value_, b.whole_value_, &sum))
        return Figure::ofWhole(sum);
    return a.known_ && b.known_ ? Figure::of(a.value_ + b.value_) : Figure();
}

Figure operator-(const Figure& a, const Figure& b)
{
    qint64 difference = 0;
    if (a.isWhole() && b.isWhole() && !__builtin_sub_overflow(a.whole_value_, b.whole_value_, &difference))
        return Figure::ofWhole(difference);
    return a.known_ && b.known_ ? Figure::of(a.value_ - b.value_) : Figure();
}

Figure operator*(const Figure& a, const Figure& b)
{
    qint64 product = 0;
    if (a.isWhole() && b.isWhole() && !__builtin_mul_overflow(a.whole_value_, b.whole_value_, &product))
        return Figure::ofWhole(product);
    return a.known_ && b.known_ ? Figure::of(a.value_ * b.value_) : Figure();
}

Figure Figure::operator-() const
{
    qint64 negated = 0;
    if (isWhole() && !__builtin_sub_overflow(qint64(0), whole_value_, &negated)) return ofWhole(negated);
    return known_ ? of(-value_) : Figure();
}

Figure operator/(const Figure& a, const Figure& b)
{
    if (!a.known_ || !b.known_ || b.value_ == 0.0) return {};
    return Figure::of(a.value_ / b.value_);
}

} // namespace qorv
