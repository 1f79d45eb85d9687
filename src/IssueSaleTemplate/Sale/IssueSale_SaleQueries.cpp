#include "IssueSaleTemplate/Sale/IssueSale_SaleQueries.h"

#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "TradeKit/CacheMerge.h"

namespace qorv {

bool IssueSale_SaleQueries::offersSideFilter(const IssueSale_MemoryData& memory)
{
    return memory.session()->mainTrader.isHaveBuy;
}

IssueSale_ListQueryVC::Member IssueSale_SaleQueries::orderMember(IssueSale_ListQueryVC::Member m, const char* titleKey,
                                                                 const QString& orderType)
{
    m.titleKey = QLatin1String(titleKey);
    // Both screens read the one order cache; each keeps the orders of its type.
    m.orderFilter = [orderType](const IssueSale_OrderInfo& order) {
        return CacheMerge::ElementKey(QStringLiteral("OPT"))(order) == orderType;
    };
    m.offersSideFilter = &offersSideFilter;
    return m;
}

IssueSale_ListQueryVC::Member IssueSale_SaleQueries::dealMember(IssueSale_ListQueryVC::Member m, const char* titleKey,
                                                                const char* cellRole, const QString& orderType)
{
    m.titleKey = QLatin1String(titleKey);
    m.cellRole = QLatin1String(cellRole);
    // Both lists read the one deal cache; each keeps the deals of its order type.
    m.dealFilter = [orderType](const IssueSale_TradeInfo& deal) {
        return CacheMerge::ElementKey(QStringLiteral("OT"))(deal) == orderType;
    };
    m.offersSideFilter = &offersSideFilter;
    return m;
}

} // namespace qorv
