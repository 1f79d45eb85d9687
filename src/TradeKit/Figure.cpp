#include "TradeKit/Figure.h"

#include "TradeKit/AmountFormat.h"
#include "platform/Format.h"

#include <cmath>
#include <limits>

namespace qorv {

Figure Figure::of(double value)
{
    Figure f;
    if (std::isfinite(value)) {
        f.value_ = value;
        f.known_ = true;
    }
    return f;
}

Figure Figure::read(const QString& text)
{
    return of(AmountFormat::readNumber(text));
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
    if (!known_) return std::nullopt;
    const double t = std::trunc(value_);
    // 2^63 is exactly representable; anything at or past it is out of range.
    constexpr double limit = 9223372036854775808.0;
    if (t >= limit || t < -limit) return std::nullopt;
    return static_cast<qint64>(t);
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
    return known_ ? fixedDecimals(value_, decimals) : QStringLiteral("--");
}

Figure operator+(const Figure& a, const Figure& b)
{
    return a.known_ && b.known_ ? Figure::of(a.value_ + b.value_) : Figure();
}

Figure operator-(const Figure& a, const Figure& b)
{
    return a.known_ && b.known_ ? Figure::of(a.value_ - b.value_) : Figure();
}

Figure operator*(const Figure& a, const Figure& b)
{
    return a.known_ && b.known_ ? Figure::of(a.value_ * b.value_) : Figure();
}

Figure operator/(const Figure& a, const Figure& b)
{
    if (!a.known_ || !b.known_ || b.value_ == 0.0) return {};
    return Figure::of(a.value_ / b.value_);
}

} // namespace qorv
