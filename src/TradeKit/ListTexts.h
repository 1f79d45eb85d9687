#pragma once
// Texts that trade list screens compute from order, deal and holding rows, once for every
// list that shows them: the direction picture, the colour of a profit, quantities and the
// time part of a stamp. Prices are not among them: a row shows a price as the text
// received (a single-precision or rounded reading would show another price than the
// server's).
#include <QColor>
#include <QString>

namespace qorv::ListTexts {

// The bundle picture of a row's direction and open/close sign: "buy_contract",
// "buy_transfer", "sell_contract", "sell_transfer"; null for any other pair, so that a
// card keeps the picture it had.
QString directionImageName(const QString& buySign, const QString& contractTransferSign);

// The grounds of the two sides where a list writes a row's direction.
inline const QColor kBuyColour{231, 47, 46};
inline const QColor kSellColour{70, 145, 241};

// A profit red, a loss green, nothing (zero, not a number) black.
QColor profitColour(const QString& value);
inline const QColor kProfitRed{233, 48, 56};
inline const QColor kLossGreen{0, 153, 0};

// A quantity as the shortest decimal text of its value, by the figure's one writer
// (Figure::plainText: 10.00 reads 10, 100000 stays 100000, a 19-digit quantity keeps every
// digit); "--" for a text naming no finite number ("NaN", "inf", "1e400", a word) and for
// one past qint64's range.
QString shortestQuantity(const QString& text);
// Two values added and written with two decimals (a missing or unreadable one counts 0).
QString sumOfTwo(const QString& a, const QString& b);

// The time of a "date time" stamp: the text between the first blank and the next one;
// null when the stamp has no blank.
QString timeAfterFirstBlank(const QString& stamp);
// The second part of a stamp that splits at blanks into exactly two parts; "" otherwise.
QString secondOfTwoParts(const QString& stamp);
// The first part of a stamp that splits at blanks into exactly two parts; null otherwise.
QString firstOfTwoParts(const QString& stamp);

} // namespace qorv::ListTexts
