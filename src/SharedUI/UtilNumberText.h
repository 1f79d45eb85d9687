#pragma once
// Number texts that the shell's and trade management's format tables share: amounts
// with thousands separators behind a currency sign, and a number value's own text.
#include <QString>
#include <QVariant>

namespace qorv::UtilNumberText {

// "￥-1,234.50": two decimals, "," between groups of three digits counted from the
// right, the sign in front and a minus after its first character (in front without a
// sign; every sign in use is one character); zero is
// the sign followed by "0.00".
QString groupedAmount(double number, const QString& sign);
// Whether the value holds a number (integers, floating point, booleans).
bool isNumber(const QVariant& value);
// What a number prints as on its own: integers as integers, other values in the shortest
// text that reads back the same.
QString plainText(const QVariant& value);

} // namespace qorv::UtilNumberText
