#pragma once
// The one reading of a number that a server sent as text: a figure (a price, a quantity,
// an amount, a count), a whole number that identifies something (an order, a deal, a
// session) or the whole number of a quantity. Every other reading of a reply's text as a number goes through here, so that
// what a screen shows and what it computes or sends from the same text never differ.
//
// A text reads as the number a trader reads in it, or as nothing:
// - blanks around the number are ignored; an empty or blank text is a figure the reply
//   left out (Blank), which each caller treats as its screens do;
// - digits with an optional sign, point and exponent ("12", "-0.5", "1.5E-4");
// - thousands grouped by commas in threes ("1,200.50" is 1200.5; "1,20" is no number);
// - full-width digits, point, sign and comma ("１２" is 12), as a trader reads them;
// - a text with anything else before or after the number ("12abc", "12 元", "abc") is no
//   number (None): reading it as the number it starts with would show "12abc" and send
//   12, and a trader cannot tell which part the server meant;
// - "NaN", an infinity and a number past double's range ("1e400") are no finite number
//   (NonFinite).
#include <QString>
#include <optional>

namespace qorv::ReplyFigure {

enum class Reading { Blank, None, Finite, NonFinite };

// How the text reads; value is set when it reads Finite. The figure reader.
Reading read(const QString& text, double* value);

// The finite number, or nothing (blank included).
std::optional<double> number(const QString& text);

// The whole number of an integral text ("12", "-3", "1,200"; not "12.5", not "1e3"), or
// nothing: what a count or an identifier reads as. A whole number past qint64's range is
// nothing too: it names no order or count the client can hold.
std::optional<qint64> whole(const QString& text);

// The whole number of a quantity, a step or a bound: any text the figure reader takes
// whose value is integral ("5", "5.00", "5.", "5E0", "50e-1", "1,200", "５"), or nothing
// ("5.5", a word, blank). Centres write quantities with decimals, and a quantity of 5.00
// is the 5 a trader reads on the card. The value is taken from the digits themselves,
// not from a double, so a quantity near qint64's ends reads exactly; one past them is
// nothing (never the nearest end): no holding or bill holds it, and a clamped value
// would be sent and shown as if the centre had given it.
std::optional<qint64> wholeQuantity(const QString& text);

// The whole part of any text the figure reader takes, cut toward zero ("10.9" is 10,
// "-10.9" is -10, "0.5" is 0, "1234567890123456789.9" is 1234567890123456789), taken from
// the digits as wholeQuantity is; nothing for blank, no number, or a whole part past
// qint64's range.
std::optional<qint64> wholePart(const QString& text);

// The exact number a figure's text writes, units x 10^-scale, read from its digits as the
// whole readings are: "2.50" is 250 at scale 2, "1.5e-3" 15 at scale 4, "1,200" 1200 at
// scale 0. A double holds neither 0.1 nor most numbers past 2^53; these are what a quantity
// computed from them (a contract size times hands) is made of. Nothing for blank, no number,
// or a number whose digits do not fit qint64 within kMostDecimals decimals.
struct Decimal {
    qint64 units = 0;
    int scale = 0;
};
inline constexpr int kMostDecimals = 18;
std::optional<Decimal> decimal(const QString& text);

} // namespace qorv::ReplyFigure
