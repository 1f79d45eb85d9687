/*
 * Supplies the field tables for the record classes that the header declares, one macro line per
 * class. Most classes add no members to their template or kit base and need just their name here.
 * The three that do add members, the order request, the order row and the deal row, spell out a
 * whole table instead, pairing each element name of the message with the member that holds it. A
 * new member in one of these three has to be added to its table as well, since the declaration
 * alone gives it no element name.
 */
#include "SaleM6/SaleM6_Records.h"

#include "HttpTrade/Record.h"

namespace qorv {

// The whole tables at the end repeat inherited members beside the new ones: the order request
// lists nine fields, of which just planNumber and openType are its own, and the deal row lists
// twenty, of which orderUserID, orderType and otherOrderID are its own. Element names hold within
// one record only. OT is orderTime in an order row but orderType in a deal row, OP is price in an
// order but transferPrice in a deal, and TI is randomString in an order request but tradeTime in a
// deal. Copying a pair between tables can therefore fill the wrong member.
QORV_TWIN_FIELDS(SaleM6_FirmInfoResponseResultVO)
QORV_TWIN_FIELDS(SaleM6_FirmInfoResponseVO)
QORV_TWIN_FIELDS(SaleM6_FirmInfoRequestVO)
QORV_TWIN_FIELDS(SaleM6_FirmAllUserInfoResponseVOResult)
QORV_TWIN_FIELDS(SaleM6_FirmAllUserInfoResponseVO)
QORV_TWIN_FIELDS(SaleM6_FirmAllUserInfoRequestVO)
QORV_TWIN_FIELDS(SaleM6_OrderSubmitResultVO)
QORV_TWIN_FIELDS(SaleM6_OrderSubmitResponseVO)
QORV_TWIN_FIELDS(SaleM6_OrderCancelResultVO)
QORV_TWIN_FIELDS(SaleM6_OrderCancelResponseVO)
QORV_TWIN_FIELDS(SaleM6_OrderCancelRequestVO)
QORV_TWIN_FIELDS(SaleM6_TradeInfoResultList)
QORV_TWIN_FIELDS(SaleM6_TradeResponseResultVO)
QORV_TWIN_FIELDS(SaleM6_TradeQueryResponseVO)
QORV_TWIN_FIELDS(SaleM6_TradeQueryRequestVO)
QORV_TWIN_FIELDS(SaleM6_SysTimeQueryResponseResultVO)
QORV_TWIN_FIELDS(SaleM6_SysTimeQueryResponseVO)
QORV_TWIN_FIELDS(SaleM6_SysTimeQueryRequestVO)
QORV_TWIN_FIELDS(SaleM6_OrderInfoResultList)
QORV_TWIN_FIELDS(SaleM6_OrderResponseResultVO)
QORV_TWIN_FIELDS(SaleM6_OrderQueryResponseVO)
QORV_TWIN_FIELDS(SaleM6_OrderQueryRequestVO)
QORV_TWIN_FIELDS(SaleM6_HoldingInfo)
QORV_TWIN_FIELDS(SaleM6_HoldingInfoResultList)
QORV_TWIN_FIELDS(SaleM6_HoldingResponseResultVO)
QORV_TWIN_FIELDS(SaleM6_HoldingQueryResponseVO)
QORV_TWIN_FIELDS(SaleM6_HoldingQueryRequestVO)
QORV_TWIN_FIELDS(SaleM6_HoldingDetailsInfo)
QORV_TWIN_FIELDS(SaleM6_HoldingDetailsInfoResultList)
QORV_TWIN_FIELDS(SaleM6_HoldingDetailsResponseResultVO)
QORV_TWIN_FIELDS(SaleM6_HoldingDetailsQueryResponseVO)
QORV_TWIN_FIELDS(SaleM6_HoldingDetailsQueryRequestVO)
QORV_TWIN_FIELDS(SaleM6_BSLInfo)
QORV_TWIN_FIELDS(SaleM6_BSLInfoList)
QORV_TWIN_FIELDS(SaleM6_CommodityDataInfo)
QORV_TWIN_FIELDS(SaleM6_CommodityDataInfoResultList)
QORV_TWIN_FIELDS(SaleM6_CommodityDataResponseResultVO)
QORV_TWIN_FIELDS(SaleM6_CommodityDataQueryResponseVO)
QORV_TWIN_FIELDS(SaleM6_CommodityDataQueryRequestVO)
QORV_TWIN_FIELDS(SaleM6_CommodityQueryInfo)
QORV_TWIN_FIELDS(SaleM6_CommodityQueryInfoResultList)
QORV_TWIN_FIELDS(SaleM6_CommodityQueryResponseResultVO)
QORV_TWIN_FIELDS(SaleM6_CommodityQueryResponseVO)
QORV_TWIN_FIELDS(SaleM6_CommodityQueryRequestVO)
QORV_TWIN_FIELDS(SaleM6_QueryBSQuantityResponseResultVO)
QORV_TWIN_FIELDS(SaleM6_QueryBSQuantityResponseVO)
QORV_TWIN_FIELDS(SaleM6_QueryBSQuantityRequestVO)
QORV_TWIN_FIELDS(SaleM6_TradeSumInfo)
QORV_TWIN_FIELDS(SaleM6_TradeSumQueryResponseVOResultlist)
QORV_TWIN_FIELDS(SaleM6_TradeSumQueryResponseVOResult)
QORV_TWIN_FIELDS(SaleM6_TradeSumQueryResponseVO)
QORV_TWIN_FIELDS(SaleM6_TradeSumQueryRequestVO)
QORV_TWIN_FIELDS(SaleM6_DeliveryTypeResponseResultVO)
QORV_TWIN_FIELDS(SaleM6_DeliveryTypeResponseVO)
QORV_TWIN_FIELDS(SaleM6_DeliveryTypeRequestVO)
QORV_TWIN_FIELDS(SaleM6_SellCommodityQueryInfo)
QORV_TWIN_FIELDS(SaleM6_SellCommodityQueryResponseResultVO)
QORV_TWIN_FIELDS(SaleM6_SellCommodityQueryResponseVO)
QORV_TWIN_FIELDS(SaleM6_SellCommodityQueryRequestVO)
QORV_TWIN_FIELDS(SaleM6_MyPendingOrderQueryDataInfo)
QORV_TWIN_FIELDS(SaleM6_MyPendingOrderQueryResponseResultVO)
QORV_TWIN_FIELDS(SaleM6_MyPendingOrderQueryResponseVO)
QORV_TWIN_FIELDS(SaleM6_MyPendingOrderQueryRequestVO)
QORV_TWIN_FIELDS(SaleM6_OrderListQueryInfo)
QORV_TWIN_FIELDS(SaleM6_OrderListQueryResponseResultVO)
QORV_TWIN_FIELDS(SaleM6_OrderListQueryResponseVO)
QORV_TWIN_FIELDS(SaleM6_OrderListQueryRequestVO)
QORV_TWIN_FIELDS(SaleM6_MyPendingStyleQueryResponseResultVO)
QORV_TWIN_FIELDS(SaleM6_MyPendingStyleQueryResponseVO)
QORV_TWIN_FIELDS(SaleM6_MyPendingStyleQueryRequestVO)
QORV_TWIN_FIELDS(SaleM6_CommodityHistoryPriceQueryRequestVO)
QORV_TWIN_FIELDS(SaleM6_CommodityHistoryPriceQueryResponseVO)
QORV_TWIN_FIELDS(SaleM6_CommodityHistoryPriceQueryResponseResultVO)
QORV_TWIN_FIELDS(SaleM6_CommodityHistoryPriceQueryResponseResultListRecVO)

QORV_TWIN_WHOLE_FIELDS(SaleM6_OrderSubmitRequestVO, QORV_S("U", userID), QORV_S("PN", planNumber),
                       QORV_S("COI", commodityID), QORV_S("BS", buySell), QORV_S("OP", price), QORV_S("OQ", quantity),
                       QORV_S("SI", sessionID), QORV_S("OPT", openType), QORV_S("TI", randomString))
QORV_TWIN_WHOLE_FIELDS(SaleM6_OrderInfo, QORV_S("ON", orderNO), QORV_S("OT", orderTime), QORV_S("OS", orderState),
                       QORV_S("BS", buySell), QORV_S("OPT", orderType), QORV_S("COI", commodityID), QORV_S("OP", price),
                       QORV_S("OQ", quantity), QORV_S("BAL", balance), QORV_S("WDT", withDrawTime))
QORV_TWIN_WHOLE_FIELDS(SaleM6_TradeInfo, QORV_S("TN", tradeNO), QORV_S("ON", orderNO), QORV_S("TI", tradeTime),
                       QORV_S("TY", buySell), QORV_S("COI", commodityID), QORV_S("TP", price), QORV_S("TQ", quantity),
                       QORV_S("TPM", tradePrice), QORV_S("OP", transferPrice), QORV_S("CPL", sellIncomeFund),
                       QORV_S("CAT", sellIncomeAddFund), QORV_S("TF", comm), QORV_S("ACF", addHandFund),
                       QORV_S("WF", storageFund), QORV_S("IF", insuranceFund), QORV_S("TRF", collocationFund),
                       QORV_S("TT", type), QORV_S("PI", orderUserID), QORV_S("OT", orderType),
                       QORV_S("PON", otherOrderID))

} // namespace qorv
