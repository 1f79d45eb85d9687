/*
 * Derives a key's readable text, a commodity's price decimals and a quote's instant from each
 * record's own fields, changing none of them.
 */
#include "Quotation/Quotation_DataModel.h"

#include "Quotation/Quotation_CommonTools.h"
#include "platform/Format.h"

namespace qorv {

QString Quotation_CommodityInfo::description() const
{
    return format(QStringLiteral("Quotation_CommodityInfo:_marketID:%@, _commodityID:%@"), marketID, commodityID);
}

int Quotation_CommodityProperty::getPrecision() const
{
    if (status == 2 || status == 3) return 2;
    // Written as a negation so that a NaN step, like a step of 1 or 5, gives 0 decimals.
    if (!(minFloat < 1)) return 0;
    const QString text = fixedDecimals(minFloat, 6);
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0) return 0;
    // A step of 0.05 leaves "050000", cut to "05": 2 decimals.
    QString fraction = text.mid(dot + 1);
    while (fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
    return static_cast<int>(fraction.size());
}

QDateTime Quotation_Quote::time() const
{
    return Quotation_CommonTools::GetDateWithyyyyMMdd_HHmmss(tradeDate, tradeTime);
}

} // namespace qorv
