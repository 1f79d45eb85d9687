/*
 * Turns a cell value into display text by format type: strings pass through, numbers go to a
 * switch that picks sign, decimals and the treatment of zero, and the rest reads "--".
 */
#include "YR_TradeManager/Utils/TradeManager_FormatTools.h"

#include "SharedUI/UtilNumberText.h"
#include "platform/Format.h"

namespace qorv {

QString TradeManager_FormatTools::stringFormatWithNumber(double number, const QString& sign)
{
    return UtilNumberText::groupedAmount(number, sign);
}

QString TradeManager_FormatTools::getFormatResult(const QVariant& value, qint64 formatType)
{
    const QString none = QStringLiteral("--");
    // Text skips the switch: "3.14159" stays whole even under type 7, and an empty string becomes
    // "--" under type 1 alone.
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        return formatType == 1 && text.isEmpty() ? none : text;
    }
    if (!UtilNumberText::isNumber(value)) return none;
    const double v = value.toDouble(); // not a reply figure: a value typed already
    switch (formatType) {
    case 2: return stringFormatWithNumber(v, QStringLiteral("￥"));
    // Types 3, 5 and 11 are 2, 4 and 10 with an exact zero shown as "--"; 0.001 is still
    // formatted.
    case 3: return v == 0 ? none : stringFormatWithNumber(v, QStringLiteral("￥"));
    case 4: return stringFormatWithNumber(v, QStringLiteral("$"));
    case 5: return v == 0 ? none : stringFormatWithNumber(v, QStringLiteral("$"));
    case 6: return stringFormatWithNumber(v, QString());
    case 7: return fixedDecimals(v, 2);
    case 8: return fixedDecimals(v, 0);
    case 9: return fixedDecimals(v, 6);
    case 10: return UtilNumberText::plainText(value);
    case 11: return v == 0 ? none : UtilNumberText::plainText(value);
    default: return none;
    }
}

} // namespace qorv
