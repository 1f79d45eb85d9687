#pragma once
// A figure of a reply as code computes with it: the number its text reads as, or unknown.
// A reply's figures travel as text, and a text that is a word ("abc", "十二点五"), "NaN",
// an infinity or a number past double's range ("1e400") is no figure: reading it as 0
// would show a quantity, an amount or a ratio the server never sent, and would let a
// computation (what can be sold, a sum, a ratio) go on as if it had. Unknown carries
// through every sum, difference, product and quotient, and shows as "--".
//
// The text is read by the one reader of a reply's figures (ReplyFigure): the whole text
// is the number, grouped ("1,200.50") or full-width ("１２") as a trader reads it; a
// number with other text around it ("12abc") is unknown. A text that is empty or blank is a figure the
// reply left out: read() takes it as 0, where the screens show 0 for a missing quantity;
// readSent() takes it as unknown, for figures that have no such default.
//
// A figure keeps its whole part exactly beside the double it computes with: a double holds
// every whole number only up to 2^53, and a quantity such as 1234567890123456789 would
// otherwise be shown, summed, halved and sent as 1234567890123456768. The whole part is
// read from the text's digits, a sum, difference or product of whole figures stays exact
// while it fits in qint64, and a whole figure prints its own digits.
//
// A figure read from a text also keeps the exact decimal the text writes (its digits, up to
// 18 decimals): a double holds no 0.1, so a contract size of 0.1 times 3 hands would be
// 0.30000000000000004, and 0.5 times a 19-digit quantity would lose its last digits. A sum,
// difference or product of exact decimals stays exact while its digits fit in qint64; its
// plain text and comparisons are the exact number's.
#include <QString>
#include <optional>

namespace qorv {

class Figure {
public:
    // Unknown.
    Figure() = default;
    // value when it is a finite number, else unknown.
    static Figure of(double value);
    // The whole number itself, exactly.
    static Figure ofWhole(qint64 value);
    static Figure unknown() { return {}; }
    // A reply's text; empty or blank reads 0.
    static Figure read(const QString& text);
    // A reply's text; empty or blank is unknown too.
    static Figure readSent(const QString& text);

    bool known() const { return known_; }
    // The number; NaN when unknown, so an amount formatter shows "--" for it.
    double value() const;
    double valueOr(double fallback) const { return known_ ? value_ : fallback; }
    std::optional<double> toOptional() const;
    // The whole number toward zero ("10.9" is 10); nothing when unknown or past qint64's
    // range: a quantity of 1e40 is no quantity any holding has, and its nearest end would
    // be shown and sent as if the centre had given it.
    std::optional<qint64> whole() const;
    // Whether the figure is a whole number, held exactly ("5", "5.00", "1234567890123456789").
    bool isWhole() const { return known_ && whole_ && exact_; }
    // Whether the figure is known and 0 (a closed holding, an empty side).
    bool isZero() const { return known_ && value_ == 0.0; }

    // Shown: an amount with two decimals and thousands ("1,234.50"), the whole number
    // ("12"), or a number of decimals without grouping ("12.50"); "--" when unknown.
    QString amountText() const;
    QString wholeText() const;
    QString fixedText(int decimals) const;
    // Shown: the figure's plain decimal text, the one writer of a quantity (and of any figure
    // a screen shows as the number itself): a whole figure its exact digits ("100000",
    // "1234567890123456789"; "10" for "10.00"), any other the shortest digits that read back
    // as its number ("2.5", "0.00001"), never an exponent; "--" when unknown or past qint64's
    // range, whose digits the figure does not hold (a 20-digit quantity would show digits the
    // centre never sent). A double's 'g' text writes 100000 as "1e+05" and a 19-digit whole
    // number with its last digits rounded away.
    QString plainText() const;
    // read(text).plainText(), without the reading for a text that is already its own plain
    // digits ("100000"), as nearly every quantity of a day's list is.
    static QString plainTextOf(const QString& text);

    friend Figure operator+(const Figure& a, const Figure& b);
    friend Figure operator-(const Figure& a, const Figure& b);
    friend Figure operator*(const Figure& a, const Figure& b);
    // Unknown when b is 0: no ratio is made up from a zero divisor.
    friend Figure operator/(const Figure& a, const Figure& b);
    Figure operator-() const;

    // Both known and this one the greater; two whole figures compare exactly, also past 2^53
    // where their doubles may be one (a quantity typed against what may be sold).
    bool isAbove(const Figure& other) const;
    // Both known and equal.
    bool operator==(const Figure& other) const;
    bool operator!=(const Figure& other) const { return !(*this == other); }

private:
    // The whole part toward zero of the number the figure is, when it fits in qint64.
    static Figure withWhole(double value, std::optional<qint64> whole, bool exact);
    // The exact number units x 10^-scale.
    static Figure ofDecimal(qint64 units, int scale);
    bool isDecimal() const { return known_ && scale_ >= 0; }
    double value_ = 0.0;
    qint64 units_ = 0;   // with scale_ >= 0, the figure is exactly units_ x 10^-scale_
    int scale_ = -1;
    qint64 whole_value_ = 0;
    bool known_ = false;
    bool whole_ = false;   // whole_value_ is the figure's whole part
    bool exact_ = false;   // and the figure is that whole number, without a fraction
};

} // namespace qorv
