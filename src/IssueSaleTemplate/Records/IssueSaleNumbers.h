#pragma once
// How the issue/sale records read numbers out of their texts. Every element travels as
// text; a number is read on each access from the text's leading numeric part (leading
// blanks skipped), so a missing element reads 0 and "3a" reads 3. A decimal that is a
// word ("abc") or names no finite number reads as NaN, an unknown figure that shows "--";
// the whole-number readings take the leading digits, 0 when there are none.
#include <QString>

namespace qorv::IssueSaleNumber {

double toDouble(const QString& text);
// The platform's signed 64-bit reading (saturating).
qint64 toInt64(const QString& text);
// The 32-bit integer reading: "10.9" is 10; values past the range saturate.
qint32 toInt32(const QString& text);
// The 32-bit value cut to its low 16 bits: "65537" is 1.
qint16 toInt16(const QString& text);
// A buy/sell flag: buy exactly for "1" ("01" is not a buy).
inline bool isBuy(const QString& text) { return text == QLatin1String("1"); }

} // namespace qorv::IssueSaleNumber
