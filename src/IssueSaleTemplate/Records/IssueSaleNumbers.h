#pragma once
// How the issue/sale records read numbers out of their texts. Every element travels as
// text; a number is read on each access.
//
// A figure (a price, an amount, a quantity) reads as a Figure through the one reader of
// a reply's figures: a word ("abc"), "NaN", an infinity or "1e400" is unknown and shows
// "--", so code computing from it must say what an unread figure means; an element the
// reply left out (empty) reads 0, as the screens show a missing quantity. A whole
// quantity is the figure cut toward zero ("10.9" holds 10, "5.00" holds 5) within the
// 64-bit range the server counts in; one past that range is unknown, never the
// range's end, which would be shown, summed and sent as a quantity nobody holds.
//
// A count of rows, a stamp or a number that names a bill, a deal or a plan reads whole
// through the same reader: a text that is no whole number names nothing (unknown), never 0.
// A code (a state, a kind, a flag) is one of the few values its protocol names, read
// against them: anything else is unknown, and nothing that depends on it is offered.
#include "TradeKit/Figure.h"

#include <optional>

#include <QString>

namespace qorv::IssueSaleNumber {

// A figure of a reply: empty reads 0, a text that names no finite number is unknown.
Figure figure(const QString& text);
// A whole quantity of a reply (a holding, a limit, a step, a count): the figure cut toward
// zero; unknown past qint64's range. Every quantity of the module reads this wide: a
// holding read narrower than the form that sells it would show "--" for what the form
// sells whole.
Figure quantity64(const QString& text);
// A figure shown as the reply sent it (trimmed); "--" when it was left out or does not read
// as a number, so a word never shows where a trader expects a figure.
QString sentText(const QString& text);
// The same, but a figure the reply left out stays blank, as a card shows a missing field.
QString sentOrBlank(const QString& text);

// A count, a stamp or a number that names something: the whole number its text is, or
// nothing ("12abc", "1e400", "12.5", a word, blank).
std::optional<qint64> whole(const QString& text);
// Whether a row numbered a goes before one numbered b, the highest number first (or the
// lowest); a row whose number does not read goes after every row whose number does, in
// either order (it cannot be placed among them).
bool numberedBefore(const QString& a, const QString& b, bool highestFirst = true);
// A code the modules hold as an integer, whose values are the small numbers first to last
// (0 to 2): the integer an integral text is ("01" and "+1" are 1), when it is one of them;
// nothing for any other text ("3", "1.0", "-1", a word, a number past any range, which is
// never cut to fit). An element the reply left out (blank) is the protocol's default 0, as
// a figure left out is.
std::optional<int> code(const QString& text, int first, int last);
// The key a table of integer codes is looked up under: the code's integer written plainly
// ("02" and "+2" are "2"), or the null text for a code that is no integer ("2.0", a word,
// a blank), which no table holds. For codes the module prints with an integer format.
QString integerKey(const QString& text);
// A buy/sell flag: buy exactly for "1" ("01" is not a buy).
inline bool isBuy(const QString& text) { return text == QLatin1String("1"); }

} // namespace qorv::IssueSaleNumber
