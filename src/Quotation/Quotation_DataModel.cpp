#include "Quotation/Quotation_DataModel.h"

#include "platform/Format.h"

namespace qorv {

QString Quotation_CommodityInfo::description() const
{
    return format(QStringLiteral("Quotation_CommodityInfo:_marketID:%@, _commodityID:%@"), marketID, commodityID);
}

} // namespace qorv
