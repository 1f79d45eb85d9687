#pragma once
// Amounts as trade management shows them: a table of format types (its own, not the
// shell's), "--" for no value.
#include <QString>
#include <QVariant>

namespace qorv {

class TradeManager_FormatTools {
public:
    // value: a string, a number or nothing (an invalid QVariant); anything else is "--".
    static QString getFormatResult(const QVariant& value, qint64 formatType);
    static QString stringFormatWithNumber(double number, const QString& sign);
};

} // namespace qorv
