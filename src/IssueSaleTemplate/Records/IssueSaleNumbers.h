#pragma once
// How the issue/sale records read numbers out of their texts. Every element travels as
// text; a number is read on each access.
//
// A figure (a price, an amount, a quantity) reads as a Figure through the one reader of
// a reply's figures: a word ("abc"), "NaN", an infinity or "1e400" is unknown and shows
// "--", so code computing from it must say what an unread figure means; an element the
// reply left out (empty) reads 0, as the screens show a missing quantity. A whole
// quantity is the figure cut toward zero ("10.9" holds 10) and kept in the 32- or 64-bit
// range the server counts in.
//
// A code, a state, a count of rows, a stamp or a number that names a bill is no figure:
// it reads through the lenient integer readings (the leading digits, 0 when there are
// none), as every return code does.
#include "TradeKit/Figure.h"

#include <QString>

namespace qorv::IssueSaleNumber {

// A figure of a reply: empty reads 0, a text that names no finite number is unknown.
Figure figure(const QString& text);
// A whole quantity of a reply: the figure cut toward zero, saturating at qint32's range.
Figure quantity32(const QString& text);
// The same at qint64's range.
Figure quantity64(const QString& text);
// A figure shown as the reply sent it (trimmed); "--" when it was left out or does not read
// as a number, so a word never shows where a trader expects a figure.
QString sentText(const QString& text);
// The same, but a figure the reply left out stays blank, as a card shows a missing field.
QString sentOrBlank(const QString& text);

// Codes, states, counts, stamps and numbers that name something.
// The platform's signed 64-bit reading (saturating).
qint64 toInt64(const QString& text);
// The 32-bit integer reading: "10.9" is 10; values past the range saturate.
qint32 toInt32(const QString& text);
// The 32-bit value cut to its low 16 bits: "65537" is 1.
qint16 toInt16(const QString& text);
// A buy/sell flag: buy exactly for "1" ("01" is not a buy).
inline bool isBuy(const QString& text) { return text == QLatin1String("1"); }

} // namespace qorv::IssueSaleNumber
