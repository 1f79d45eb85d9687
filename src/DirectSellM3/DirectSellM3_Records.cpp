/*
 * Defines the field tables of the module's trade records, so that request, reply and row types are
 * described in one place instead of by code of their own. Records with nothing to add are given by
 * name alone; four others spell out pairs of a wire tag and the member it belongs to, two of them
 * with labels for their description. linkDirectSellM3Records has an empty body: calling it does no
 * work, but a reference to it makes a linker take this object file from a static library, along
 * with whatever static objects the macros define.
 */
#include "DirectSellM3/DirectSellM3_Records.h"

#include "HttpTrade/Record.h"

namespace qorv {

// A tag has meaning only within its record, so check the pair before reusing one. "OPT" is
// orderMode in orders, submits and trades but orderType in DirectSellM3_TradeMessageInfo; bsFlag
// is "TYPE" in an order, "TY" in a trade and "B_S" in a submit; transferPrice is "L_P" or "O_PR".
// Labels run in the order of the fields and may stop early: the order record has 14 fields and 13
// labels, the trade record 19 and 14. Keep unlabelled fields last. A label is plain text and may
// differ from its member, as "quantitiy" does for quantity.
QORV_TWIN_FIELDS(DirectSellM3_OrderSubmitResponseResultVO)
QORV_TWIN_FIELDS(DirectSellM3_OrderSubmitResponseVO)
QORV_TWIN_FIELDS(DirectSellM3_OrderCancelResponseResultVO)
QORV_TWIN_FIELDS(DirectSellM3_OrderCancelResppnseVO)
QORV_TWIN_FIELDS(DirectSellM3_OrderCancelRequsetVO)
QORV_TWIN_FIELDS(DirectSellM3_QueryBuyOrSellQuantityRepResultVO)
QORV_TWIN_FIELDS(DirectSellM3_QueryBuyOrSellQuantityResponseVO)
QORV_TWIN_FIELDS(DirectSellM3_QueryBuyOrSellQuantityRequsetVO)
QORV_TWIN_FIELDS(DirectSellM3_OrderQueryRepResultListVO)
QORV_TWIN_FIELDS(DirectSellM3_OrderQueryRepResultVO)
QORV_TWIN_FIELDS(DirectSellM3_OrderQueryResponseVO)
QORV_TWIN_FIELDS(DirectSellM3_OrderQueryRequsetVO)
QORV_TWIN_FIELDS(DirectSellM3_QueryTradeResponseResultListVO)
QORV_TWIN_FIELDS(DirectSellM3_QueryTradeResponseResultVO)
QORV_TWIN_FIELDS(DirectSellM3_QueryTradeResponseVO)
QORV_TWIN_FIELDS(DirectSellM3_QueryTradeRequsetVO)
QORV_TWIN_FIELDS(DirectSellM3_ConditionOrderRepResultVO)
QORV_TWIN_FIELDS(DirectSellM3_ConditionOrderResponseVO)
QORV_TWIN_FIELDS(DirectSellM3_ConditionOrderRequsetVO)
QORV_TWIN_FIELDS(DirectSellM3_ConditionOrderCancelRepResultVO)
QORV_TWIN_FIELDS(DirectSellM3_ConditionOrderCancelResponseVO)
QORV_TWIN_FIELDS(DirectSellM3_ConditionOrderCancelRequsetVO)
QORV_TWIN_FIELDS(DirectSellM3_ConditionOrderQueryRepRecVO)
QORV_TWIN_FIELDS(DirectSellM3_ConditionOrderQueryRepResultListVO)
QORV_TWIN_FIELDS(DirectSellM3_ConditionOrderQueryRepResultVO)
QORV_TWIN_FIELDS(DirectSellM3_ConditionOrderQueryResponseVO)
QORV_TWIN_FIELDS(DirectSellM3_ConditionOrderQueryRequsetVO)
QORV_TWIN_FIELDS(DirectSellM3_CommodityQueryRepRecVO)
QORV_TWIN_FIELDS(DirectSellM3_CommodityQueryRepResultListVO)
QORV_TWIN_FIELDS(DirectSellM3_CommodityQueryRepResultVO)
QORV_TWIN_FIELDS(DirectSellM3_CommodityQueryResponseVO)
QORV_TWIN_FIELDS(DirectSellM3_CommodityQueryRequsetVO)
QORV_TWIN_FIELDS(DirectSellM3_CommodityDataQueryRepBsVO)
QORV_TWIN_FIELDS(DirectSellM3_CommodityDataQueryRepBslVO)
QORV_TWIN_FIELDS(DirectSellM3_CommodityDataQueryRepRecVO)
QORV_TWIN_FIELDS(DirectSellM3_CommodityDataQueryRepResultListVO)
QORV_TWIN_FIELDS(DirectSellM3_CommodityDataQueryRepResultVO)
QORV_TWIN_FIELDS(DirectSellM3_CommodityDataQueryResponseVO)
QORV_TWIN_FIELDS(DirectSellM3_CommodityDataQueryRequsetVO)
QORV_TWIN_FIELDS(DirectSellM3_DirectFirmBreedQueryRepRecVO)
QORV_TWIN_FIELDS(DirectSellM3_DirectFirmBreedQueryRepResultListVO)
QORV_TWIN_FIELDS(DirectSellM3_DirectFirmBreedQueryRepResultVO)
QORV_TWIN_FIELDS(DirectSellM3_DirectFirmBreedQueryResponseVO)
QORV_TWIN_FIELDS(DirectSellM3_DirectFirmBreedQueryRequsetVO)
QORV_TWIN_FIELDS(DirectSellM3_FirmInfoResponseVO)
QORV_TWIN_FIELDS(DirectSellM3_FirmInfoRequsetVO)
QORV_TWIN_FIELDS(DirectSellM3_HoldingQueryRepResultListVO)
QORV_TWIN_FIELDS(DirectSellM3_HoldingQueryRepResultVO)
QORV_TWIN_FIELDS(DirectSellM3_HoldingQueryResponseVO)
QORV_TWIN_FIELDS(DirectSellM3_HoldingQueryRequsetVO)
QORV_TWIN_FIELDS(DirectSellM3_HoldPositionByPriceRepResultListVO)
QORV_TWIN_FIELDS(DirectSellM3_HoldPositionByPriceRepResultVO)
QORV_TWIN_FIELDS(DirectSellM3_HoldPositionByPriceResponseVO)
QORV_TWIN_FIELDS(DirectSellM3_HoldPositionByPriceRequsetVO)
QORV_TWIN_FIELDS(DirectSellM3_DelayHqQueryRepRecVO)
QORV_TWIN_FIELDS(DirectSellM3_DelayHqQueryRepResultListVO)
QORV_TWIN_FIELDS(DirectSellM3_DelayHqQueryRepResultVO)
QORV_TWIN_FIELDS(DirectSellM3_DelayHqQueryResponseVO)
QORV_TWIN_FIELDS(DirectSellM3_DelayHqQueryRequsetVO)
QORV_TWIN_FIELDS(DirectSellM3_DelayTradeStatusQueryRepResultVO)
QORV_TWIN_FIELDS(DirectSellM3_DelayTradeStatusQueryResponseVO)
QORV_TWIN_FIELDS(DirectSellM3_DelayTradeStatusQueryRequsetVO)
QORV_TWIN_FIELDS(DirectSellM3_DelayOrderRepResultVO)
QORV_TWIN_FIELDS(DirectSellM3_DelayOrderResponseVO)
QORV_TWIN_FIELDS(DirectSellM3_DelayOrderCancelRepResultVO)
QORV_TWIN_FIELDS(DirectSellM3_DelayOrderCancelResponseVO)
QORV_TWIN_FIELDS(DirectSellM3_DelayOrderCancelRequsetVO)
QORV_TWIN_FIELDS(DirectSellM3_DelayOrderQueryRepRecVO)
QORV_TWIN_FIELDS(DirectSellM3_DelayOrderQueryRepResultListVO)
QORV_TWIN_FIELDS(DirectSellM3_DelayOrderQueryRepResultVO)
QORV_TWIN_FIELDS(DirectSellM3_DelayOrderQueryResponseVO)
QORV_TWIN_FIELDS(DirectSellM3_DelayOrderQueryRequsetVO)
QORV_TWIN_FIELDS(DirectSellM3_BroadcastInfo)
QORV_TWIN_FIELDS(DirectSellM3_SysTimeQueryRepBcrsVO)
QORV_TWIN_FIELDS(DirectSellM3_SysTimeQueryRepTdrpVO)
QORV_TWIN_FIELDS(DirectSellM3_SysTimeQueryRepResultVO)
QORV_TWIN_FIELDS(DirectSellM3_SysTimeQueryResponseVO)
QORV_TWIN_FIELDS(DirectSellM3_SysTimeQueryRequsetVO)
QORV_TWIN_FIELDS(DirectSellM3_FirmInfoResponseResultVO)
QORV_TWIN_FIELDS(DirectSellM3_HoldingQueryRepRecVO)
QORV_TWIN_FIELDS(DirectSellM3_HoldPositionByPriceRepRecVO)
QORV_TWIN_FIELDS(DirectSellM3_DelayOrderRequsetVO)
QORV_TWIN_FIELDS(DirectSellM3_ClientconfigQueryRequestVO)
QORV_TWIN_FIELDS(DirectSellM3_ClientconfigQueryResponseVO)
QORV_TWIN_FIELDS(DirectSellM3_ClientconfigQueryResponseResultVO)
QORV_TWIN_FIELDS(DirectSellM3_CommodityQuoteQueryRequestVO)
QORV_TWIN_FIELDS(DirectSellM3_CommodityQuoteQueryResponseVO)
QORV_TWIN_FIELDS(DirectSellM3_CommodityQuoteQueryResponseResultVO)
QORV_TWIN_FIELDS(DirectSellM3_CommodityQuoteQueryResponseResultListRecVO)
QORV_TWIN_FIELDS(DirectSellM3_CommodityHistoryPriceQueryRequestVO)
QORV_TWIN_FIELDS(DirectSellM3_CommodityHistoryPriceQueryResponseVO)
QORV_TWIN_FIELDS(DirectSellM3_CommodityHistoryPriceQueryResponseResultVO)
QORV_TWIN_FIELDS(DirectSellM3_CommodityHistoryPriceQueryResponseResultListRecVO)
QORV_TWIN_FIELDS(DirectSellM3_PendingOrderQueryRequestVO)
QORV_TWIN_FIELDS(DirectSellM3_PendingOrderQueryResponseVO)
QORV_TWIN_FIELDS(DirectSellM3_PendingOrderQueryResponseResultVO)

QORV_TWIN_WHOLE_FIELDS(DirectSellM3_TradeMessageInfo, QORV_S("OR_N", orderNO), QORV_S("CO_I", commodityID),
                       QORV_S("TDQTY", quantity), QORV_S("OPT", orderType))
// The description leaves the order mode out.
QORV_TWIN_WHOLE_FIELDS(DirectSellM3_OrderQueryRepRecVO, QORV_S("OR_N", orderNumber), QORV_S("TIME", orderTime),
                       QORV_S("STA", orderStatus), QORV_S("TYPE", bsFlag), QORV_S("SE_F", orderType),
                       QORV_S("TR_I", traderID), QORV_S("CO_I", commodityID), QORV_S("PRI", price),
                       QORV_S("QTY", quantity), QORV_S("BAL", balance), QORV_S("L_P", transferPrice),
                       QORV_S("WD_T", withdrawTime), QORV_S("C_F", transferFlag), QORV_S("OPT", orderMode),
                       QORV_LABELLED("orderNumber", "orderTime", "orderStatus", "bsFlag", "orderType", "traderID",
                                     "commodityID", "price", "quantitiy", "balalce", "transferPrice", "withdrawTime",
                                     "transferFlag"))
QORV_TWIN_WHOLE_FIELDS(DirectSellM3_OrderSubmitRequsetVO, QORV_S("U", userID), QORV_S("B_S", bsFlag),
                       QORV_S("C_I", commodityID), QORV_S("P", orderPrice), QORV_S("Q", orderQuantitiy),
                       QORV_S("S_B", orderType), QORV_S("C_M", transferMethod), QORV_S("T_F", timeFlag),
                       QORV_S("L_P", transferPrice), QORV_S("S_I", sessionID), QORV_S("SO", specialOrder),
                       QORV_S("OPT", orderMode), QORV_S("PN", pengdingOrderBillNum))
// The description ends with the number of the trade that brought the holding.
QORV_TWIN_WHOLE_FIELDS(DirectSellM3_QueryTradeResponseRecVO, QORV_S("TR_N", tradeNumber), QORV_S("OR_N", orderNumber),
                       QORV_S("TI", tradeTime), QORV_S("TY", bsFlag), QORV_S("SE_F", orderType),
                       QORV_S("TR_I", traderID), QORV_S("CO_I", commodityID), QORV_S("PR", price),
                       QORV_S("QTY", quantity), QORV_S("O_PR", transferPrice), QORV_S("LIQPL", transferProfit),
                       QORV_S("COMM", tradeFee), QORV_S("S_TR_N", transferNumber),
                       QORV_S("A_TR_N", bringTradeNumber), QORV_S("TR_T", tradeType),
                       QORV_S("ATD", transferHoldingTradeday), QORV_S("OPT", orderMode),
                       QORV_S("OB", oppositePersonID), QORV_S("OO", oppositeOrderBillNum),
                       QORV_LABELLED("tradeNumber", "orderNumber", "tradeTime", "bsFlag", "orderType", "traderID",
                                     "commodityID", "price", "quantitiy", "transferPrice", "transferProfit",
                                     "tradeFee", "transferNumber", "bringTradeNumber"))

void linkDirectSellM3Records() {}

} // namespace qorv
