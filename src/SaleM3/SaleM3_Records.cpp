/*
 * Ties the sale module's M3 records to the element names their messages use. Most records are
 * listed by type name alone, while four spell out their own pairs of element and member: the trade
 * message, the order submission, the order row and the deal row. The deal row feeds the
 * listing-deal cards of the query screens, which read its transfer profit, counterpart and other
 * order number. linkSaleM3Records() is the one function here, and it passes the call on to the
 * template's M3 records.
 */
#include "SaleM3/SaleM3_Records.h"

#include "HttpTrade/Record.h"
#include "HttpTrade/RecordLeftOut.h"

namespace qorv {

// In the four lists that are spelled out, QORV_S pairs an element with a member, and QORV_LEFT_OUT
// names a member that has no element. Element names do not carry over between records: a price is
// PRICE in a submission, PRI in an order row and PR in a deal row. OPT fills openType in the
// submission but orderType in the trade message and the order row, and a deal's orderType comes
// from OT. In a deal row, OR_N 15 with PON 9 gives orderNO 15 and otherOrderID 9.
QORV_TWIN_FIELDS(SaleM3_BroadcastInfo)
QORV_TWIN_FIELDS(SaleM3_SysTimeQueryRepBcrsVO)
QORV_TWIN_FIELDS(SaleM3_SysTimeQueryRepTdrpVO)
QORV_TWIN_FIELDS(SaleM3_SysTimeQueryRepResultVO)
QORV_TWIN_FIELDS(SaleM3_SysTimeQueryResponseVO)
QORV_TWIN_FIELDS(SaleM3_SysTimeQueryRequsetVO)
QORV_TWIN_FIELDS(SaleM3_CommodityQueryInfo)
QORV_TWIN_FIELDS(SaleM3_CommodityQueryInfoResultList)
QORV_TWIN_FIELDS(SaleM3_CommodityQueryResponseResultVO)
QORV_TWIN_FIELDS(SaleM3_CommodityQueryResponseVO)
QORV_TWIN_FIELDS(SaleM3_CommodityQueryRequestVO)
QORV_TWIN_FIELDS(SaleM3_BSLInfo)
QORV_TWIN_FIELDS(SaleM3_BSLInfoList)
QORV_TWIN_FIELDS(SaleM3_CommodityDataInfo)
QORV_TWIN_FIELDS(SaleM3_CommodityDataInfoResultList)
QORV_TWIN_FIELDS(SaleM3_CommodityDataResponseResultVO)
QORV_TWIN_FIELDS(SaleM3_CommodityDataQueryResponseVO)
QORV_TWIN_FIELDS(SaleM3_CommodityDataQueryRequestVO)
QORV_TWIN_FIELDS(SaleM3_FirmInfoResponseResultVO)
QORV_TWIN_FIELDS(SaleM3_FirmInfoResponseVO)
QORV_TWIN_FIELDS(SaleM3_FirmInfoRequestVO)
QORV_TWIN_FIELDS(SaleM3_DeliveryTypeResponseResultVO)
QORV_TWIN_FIELDS(SaleM3_DeliveryTypeResponseVO)
QORV_TWIN_FIELDS(SaleM3_DeliveryTypeRequestVO)
QORV_TWIN_FIELDS(SaleM3_HoldingInfo)
QORV_TWIN_FIELDS(SaleM3_HoldingInfoResultList)
QORV_TWIN_FIELDS(SaleM3_HoldingResponseResultVO)
QORV_TWIN_FIELDS(SaleM3_HoldingQueryResponseVO)
QORV_TWIN_FIELDS(SaleM3_HoldingQueryRequestVO)
QORV_TWIN_FIELDS(SaleM3_HoldingDetailsInfo)
QORV_TWIN_FIELDS(SaleM3_HoldingDetailsInfoResultList)
QORV_TWIN_FIELDS(SaleM3_HoldingDetailsResponseResultVO)
QORV_TWIN_FIELDS(SaleM3_HoldingDetailsQueryResponseVO)
QORV_TWIN_FIELDS(SaleM3_HoldingDetailsQueryRequestVO)
QORV_TWIN_FIELDS(SaleM3_OrderCancelResultVO)
QORV_TWIN_FIELDS(SaleM3_OrderCancelResponseVO)
QORV_TWIN_FIELDS(SaleM3_OrderCancelRequestVO)
QORV_TWIN_FIELDS(SaleM3_OrderInfoResultList)
QORV_TWIN_FIELDS(SaleM3_OrderResponseResultVO)
QORV_TWIN_FIELDS(SaleM3_OrderQueryResponseVO)
QORV_TWIN_FIELDS(SaleM3_OrderQueryRequestVO)
QORV_TWIN_FIELDS(SaleM3_OrderSubmitResultVO)
QORV_TWIN_FIELDS(SaleM3_OrderSubmitResponseVO)
QORV_TWIN_FIELDS(SaleM3_QueryBSQuantityResponseResultVO)
QORV_TWIN_FIELDS(SaleM3_QueryBSQuantityResponseVO)
QORV_TWIN_FIELDS(SaleM3_QueryBSQuantityRequestVO)
QORV_TWIN_FIELDS(SaleM3_TradeInfoResultList)
QORV_TWIN_FIELDS(SaleM3_TradeResponseResultVO)
QORV_TWIN_FIELDS(SaleM3_TradeQueryResponseVO)
QORV_TWIN_FIELDS(SaleM3_TradeQueryRequestVO)
QORV_TWIN_FIELDS(SaleM3_TradeSumInfo)
QORV_TWIN_FIELDS(SaleM3_TradeSumQueryResponseVOResultlist)
QORV_TWIN_FIELDS(SaleM3_TradeSumQueryResponseVOResult)
QORV_TWIN_FIELDS(SaleM3_TradeSumQueryResponseVO)
QORV_TWIN_FIELDS(SaleM3_TradeSumQueryRequestVO)
QORV_TWIN_FIELDS(SaleM3_SellCommodityQueryInfo)
QORV_TWIN_FIELDS(SaleM3_SellCommodityQueryResponseResultVO)
QORV_TWIN_FIELDS(SaleM3_SellCommodityQueryResponseVO)
QORV_TWIN_FIELDS(SaleM3_SellCommodityQueryRequestVO)
QORV_TWIN_FIELDS(SaleM3_MyPendingOrderQueryDataInfo)
QORV_TWIN_FIELDS(SaleM3_MyPendingOrderQueryResponseResultVO)
QORV_TWIN_FIELDS(SaleM3_MyPendingOrderQueryResponseVO)
QORV_TWIN_FIELDS(SaleM3_MyPendingOrderQueryRequestVO)
QORV_TWIN_FIELDS(SaleM3_OrderListQueryInfo)
QORV_TWIN_FIELDS(SaleM3_OrderListQueryResponseResultVO)
QORV_TWIN_FIELDS(SaleM3_OrderListQueryResponseVO)
QORV_TWIN_FIELDS(SaleM3_OrderListQueryRequestVO)
QORV_TWIN_FIELDS(SaleM3_MyPendingStyleQueryResponseResultVO)
QORV_TWIN_FIELDS(SaleM3_MyPendingStyleQueryResponseVO)
QORV_TWIN_FIELDS(SaleM3_MyPendingStyleQueryRequestVO)
QORV_TWIN_FIELDS(SaleM3_CommodityHistoryPriceQueryRequestVO)
QORV_TWIN_FIELDS(SaleM3_CommodityHistoryPriceQueryResponseVO)
QORV_TWIN_FIELDS(SaleM3_CommodityHistoryPriceQueryResponseResultVO)
QORV_TWIN_FIELDS(SaleM3_CommodityHistoryPriceQueryResponseResultListRecVO)

QORV_TWIN_WHOLE_FIELDS(SaleM3_TradeMessageInfo, QORV_S("OR_N", orderNO), QORV_S("CO_I", commodityID),
                       QORV_S("TDQTY", quantity), QORV_S("OPT", orderType))
QORV_TWIN_WHOLE_FIELDS(SaleM3_OrderSubmitRequestVO, QORV_S("U", userID), QORV_S("BUY_SELL", buySell),
                       QORV_S("COMMODITY_ID", commodityID), QORV_S("PRICE", price), QORV_S("QTY", quantity),
                       QORV_S("S_I", sessionID), QORV_S("PN", planNumber), QORV_S("OPT", openType),
                       QORV_LEFT_OUT(randomString))
QORV_TWIN_WHOLE_FIELDS(SaleM3_OrderInfo, QORV_S("OR_N", orderNO), QORV_S("TIME", orderTime), QORV_S("STA", orderState),
                       QORV_S("TYPE", buySell), QORV_S("CO_I", commodityID), QORV_S("PRI", price),
                       QORV_S("QTY", quantity), QORV_S("BAL", balance), QORV_S("WD_T", withDrawTime),
                       QORV_S("OPT", orderType))
QORV_TWIN_WHOLE_FIELDS(SaleM3_TradeInfo, QORV_S("TR_N", tradeNO), QORV_S("OR_N", orderNO), QORV_S("TI", tradeTime),
                       QORV_S("TY", buySell), QORV_S("CO_I", commodityID), QORV_S("PR", price), QORV_S("QTY", quantity),
                       QORV_S("O_PR", transferPrice), QORV_S("LIQPL", transferPL), QORV_S("COMM", comm),
                       QORV_S("PI", orderUserID), QORV_S("OT", orderType), QORV_S("PON", otherOrderID),
                       QORV_LEFT_OUT(tradePrice), QORV_LEFT_OUT(sellIncomeFund), QORV_LEFT_OUT(sellIncomeAddFund),
                       QORV_LEFT_OUT(addHandFund), QORV_LEFT_OUT(storageFund), QORV_LEFT_OUT(insuranceFund),
                       QORV_LEFT_OUT(collocationFund), QORV_LEFT_OUT(type))

void linkSaleM3Records()
{
    // Calling this function from elsewhere also makes the linker keep this object file, which a
    // static library would otherwise drop if nothing in it were referenced. The template's records
    // are linked through the same call, so a caller needs only this one for both sets. It takes no
    // arguments and reports no result, so a caller has nothing to check afterwards.
    linkIssueSaleM3Records();
}

} // namespace qorv
