#pragma once
// The sale modules' order and deal lists, written once for both generations: listing
// orders and pick orders are two members of the order role over the one order cache, each
// keeping its order type (OPT); the deals of listings and of picks two members of the deal
// role over the one deal cache, each keeping its order type (OT). The side filter is offered
// only to a trader with buy right.
#include "IssueSaleTemplate/Queries/IssueSale_ListQueryVC.h"

namespace qorv {

namespace IssueSale_SaleQueries {

// The order type a deal list keeps: listings picked by others ("2") or the trader's picks ("1").
inline const QString kGetOrderType = QStringLiteral("2");
inline const QString kPickTradeType = QStringLiteral("1");
// The open type (OPT) of a pick order; a pick takes all it asks or nothing, so its order
// card shows its quantity alone.
inline const QString kPickOrderType = QStringLiteral("2");

bool offersSideFilter(const IssueSale_MemoryData& memory);

// base: the generation's order or deal member.
IssueSale_ListQueryVC::Member orderMember(IssueSale_ListQueryVC::Member base, const char* titleKey, const QString& orderType);
IssueSale_ListQueryVC::Member dealMember(IssueSale_ListQueryVC::Member base, const char* titleKey, const char* cellRole,
                                         const QString& orderType);

} // namespace IssueSale_SaleQueries

} // namespace qorv
