/*
 * Looks up the commodity's ID in the direct-firm list and hands the answer, with the row's trade
 * mode, to the shared permission table.
 */
#include "M6TradeTemplate/OrderEntry/M6TradePermission.h"

#include "M6TradeTemplate/Records/M6TradeMarketRecords.h"

namespace qorv {

bool M6TradePermission::allows(M6OrderSide side, bool opening, const M6Trade_CommodityInfoResponseRecVO& commodity,
                               const QStringList& directFirmIDs)
{
    return TradePermission::allows(side, opening, commodity.tradeMode,
                                   directFirmIDs.contains(commodity.commodityID));
}

} // namespace qorv
