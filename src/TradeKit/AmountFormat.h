#pragma once
// How amounts and rates are shown on trade screens: two decimals, thousands separated by
// commas, the sign in front ("1,234,567.89", "-0.00", "0.05%").
#include <QString>
#include <optional>

namespace qorv::AmountFormat {

// A number as a text reads it, by the one reader of a reply's figures (ReplyFigure: the
// whole text is the number, grouped "1,200.50" and full-width "１２" included). A text
// that names no finite number ("NaN", "inf", "1e400") or no number at all (a word: "abc",
// "十二点五", "-", or a number with other text around it, "12abc") reads as NaN, so that
// a figure computed from it (a sum, a ratio, a quantity) shows "--", never a number made
// up from nothing. Only an empty or blank text (a figure the reply left out) reads as 0.
double readNumber(const QString& text);

// A number the trader typed into a form, read by the same rule (the whole entry is the
// number), or nothing when it names no finite number: empty, blank, a word ("abc",
// "十二点五", "12abc"), "NaN", "inf", "1e400". A form check refuses such an entry as it
// refuses an empty one. This is not readNumber: a typed word must never reach a limit as
// NaN, since every comparison with NaN is false and no limit would refuse it.
std::optional<double> typedNumber(const QString& text);
// Whether a typed entry is a number other than 0: what a form's "please enter a
// quantity" check asks of its entry.
bool typedNonZero(const QString& text);

// Whether a figure of a reply reads as a finite number. Empty and garbage texts do not read, nor do NaN and the
// infinities.
bool readsAsFigure(const QString& text);
// A figure shown as the server sent it: the text itself when it reads, "--" otherwise.
QString figureOrDash(const QString& text);
// A figure a list shows as received: "--" when its text names no finite number ("NaN",
// "inf", "1e400") or is a word ("abc", "十二点五", which a trader would take for 12.5);
// a text that reads as a number as it came, an empty one (a figure the reply left out)
// staying empty.
QString figureAsReceived(const QString& text);
// A whole quantity of a reply as a list shows it: the whole number it reads as ("12"),
// "--" when it does not read (a word, "NaN", left out): a quantity made up as 0 would
// tell the trader an order or a holding has nothing left.
QString quantity(const QString& text);
// The price a trader set (an order's or a condition's) as a list shows it: padded to two
// decimals like its confirmation ("12.5" shows 12.50), "--" when it does not read.
QString priceAsSet(const QString& text);
// Whether a price or quantity shows as a figure: it reads and is not 0 (0 stands for an
// empty side or a figure the server has not set).
bool readsAsNonZero(const QString& text);
// The closed-holding test of every holding list: the quantity reads, and as 0. A quantity
// that does not read keeps its row (its figures show "--"): the trader still holds
// something the reply could not say.
bool isClosedQuantity(const QString& quantity);

// 0 gives "0.00"; otherwise |value| with two decimals and commas, "-" in front when the
// value is negative. A value that is not a finite number shows as "--": a screen must
// never print "nan" or "inf" as an amount, nor an amount it does not have.
QString amount(double value);
QString amount(const QString& text);

// An amount with a currency sign and a number of decimals ("￥1,234,567.89", "$-1,234.50",
// "-1,000"): |value| grouped by thousands, the prefix in front; a negative value puts its
// "-" after the prefix's one-character sign, or first without a prefix. 0 shows as the
// prefix and zero with the decimals ("￥0.00"); a value that is no finite number "--".
QString withPrefix(double value, const QString& prefix, int decimals);

// A fee or deposit by its algorithm code: code 1 is a percentage (value x 100 with "%"),
// any other code (2 is the fixed amount) the amount itself. 0 gives "0.00" for every code,
// a value that is no finite number "--".
QString byAlgorithm(double value, qint64 algorithm);
QString byAlgorithm(const QString& value, const QString& algorithm);

// A commodity parameter by its algorithm code, where a percentage is already in percent:
// 0 gives "0.00" for every code, a value that is no finite number "--"; code 2 (fixed amount) keeps the value's own digits,
// unrounded ("1500.5" shows 1,500.5); any other code shows two decimals; thousands
// grouped, one "-" in front of a negative value, and code 1 appends "%" without scaling
// (0.05 shows 0.05%).
QString parameterByAlgorithm(const QString& value, const QString& algorithm);

// The price an order confirmation shows: the text that goes out as the order's price,
// padded to two decimals when it has fewer, so the trader confirms the price the server
// receives (never a reading of it, which would round or lose digits).
QString confirmedPrice(const QString& price);

} // namespace qorv::AmountFormat
