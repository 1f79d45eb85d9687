/*
 * Turns numbers into display text: amounts with a sign and two decimals, and plain values by their
 * QVariant type.
 */
#include "SharedUI/UtilNumberText.h"

#include "platform/Format.h"

#include <QLocale>
#include <cmath>

namespace qorv::UtilNumberText {

QString groupedAmount(double number, const QString& sign)
{
    // Negative zero also equals 0, so it gets no minus.
    if (number == 0) return format("%@0.00", sign);
    QString text = sign + groupedDecimals(number, 2);
    if (number < 0) text.insert(sign.isEmpty() ? 0 : 1, QLatin1Char('-'));
    return text;
}

bool isNumber(const QVariant& v)
{
    // Goes by the stored type: a string of digits is not a number here.
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

QString plainText(const QVariant& v)
{
    // The shortest form keeps 0.1 as "0.1" instead of showing the digits of its binary value.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        // not a reply figure: a value typed already; not a figure's text: the shell's formats list no quantity
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    return v.toString();
}

} // namespace qorv::UtilNumberText
