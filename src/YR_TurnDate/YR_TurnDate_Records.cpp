#include "YR_TurnDate/YR_TurnDate_Records.h"

#include "HttpTrade/Record.h"

namespace qorv {

// "order_submit"
QORV_TWIN_FIELDS(YR_TurnDateOrderSubmitResponseResultVO)
QORV_TWIN_FIELDS(YR_TurnDateOrderSubmitResponseVO)
QORV_TWIN_FIELDS(YR_TurnDateOrderSubmitRequsetVO)

// "order_cancel"
QORV_TWIN_FIELDS(YR_TurnDateOrderCancelResponseResultVO)
QORV_TWIN_FIELDS(YR_TurnDateOrderCancelResppnseVO)
QORV_TWIN_FIELDS(YR_TurnDateOrderCancelRequsetVO)

// "query_buy_or_sell_quantity"
QORV_TWIN_FIELDS(YR_TurnDateQueryBuyOrSellQuantityRepResultVO)
QORV_TWIN_FIELDS(YR_TurnDateQueryBuyOrSellQuantityResponseVO)
QORV_TWIN_FIELDS(YR_TurnDateQueryBuyOrSellQuantityRequsetVO)

// "my_order_query"
QORV_TWIN_FIELDS(YR_TurnDateOrderQueryRepRecVO)
QORV_TWIN_FIELDS(YR_TurnDateOrderQueryRepResultListVO)
QORV_TWIN_FIELDS(YR_TurnDateOrderQueryRepResultVO)
QORV_TWIN_FIELDS(YR_TurnDateOrderQueryResponseVO)
QORV_TWIN_FIELDS(YR_TurnDateOrderQueryRequsetVO)

// "query_trade"
QORV_TWIN_WHOLE_FIELDS(YR_TurnDateQueryTradeResponseRecVO, QORV_S("TR_N", tradeNumber), QORV_S("OR_N", orderNumber),
                       QORV_S("TI", tradeTime), QORV_S("TY", bsFlag), QORV_S("SE_F", orderType), QORV_S("TR_I", traderID),
                       QORV_S("CO_I", commodityID), QORV_S("PR", price), QORV_S("QTY", quantity),
                       QORV_S("O_PR", transferPrice), QORV_S("LIQPL", transferProfit), QORV_S("COMM", tradeFee),
                       QORV_S("S_TR_N", transferNumber), QORV_S("A_TR_N", bringTradeNumber), QORV_S("TR_T", tradeType),
                       QORV_S("SWAPFEE", turnDateFee))
QORV_TWIN_FIELDS(YR_TurnDateQueryTradeResponseResultListVO)
QORV_TWIN_FIELDS(YR_TurnDateQueryTradeResponseResultVO)
QORV_TWIN_FIELDS(YR_TurnDateQueryTradeResponseVO)
QORV_TWIN_FIELDS(YR_TurnDateQueryTradeRequsetVO)

// "conditionorder"
QORV_TWIN_FIELDS(YR_TurnDateConditionOrderRepResultVO)
QORV_TWIN_FIELDS(YR_TurnDateConditionOrderResponseVO)
QORV_TWIN_FIELDS(YR_TurnDateConditionOrderRequsetVO)

// "conditionorder_cancle"
QORV_TWIN_FIELDS(YR_TurnDateConditionOrderCancelRepResultVO)
QORV_TWIN_FIELDS(YR_TurnDateConditionOrderCancelResponseVO)
QORV_TWIN_FIELDS(YR_TurnDateConditionOrderCancelRequsetVO)

// "conditionorder_query"
QORV_TWIN_FIELDS(YR_TurnDateConditionOrderQueryRepRecVO)
QORV_TWIN_FIELDS(YR_TurnDateConditionOrderQueryRepResultListVO)
QORV_TWIN_FIELDS(YR_TurnDateConditionOrderQueryRepResultVO)
QORV_TWIN_FIELDS(YR_TurnDateConditionOrderQueryResponseVO)
QORV_TWIN_FIELDS(YR_TurnDateConditionOrderQueryRequsetVO)

// "query_commodity"
QORV_TWIN_FIELDS(YR_TurnDateCommodityQueryRepRecVO)
QORV_TWIN_FIELDS(YR_TurnDateCommodityQueryRepResultListVO)
QORV_TWIN_FIELDS(YR_TurnDateCommodityQueryRepResultVO)
QORV_TWIN_FIELDS(YR_TurnDateCommodityQueryResponseVO)
QORV_TWIN_FIELDS(YR_TurnDateCommodityQueryRequsetVO)

// "commodity_data_query"
QORV_TWIN_FIELDS(YR_TurnDateCommodityDataQueryRepBsVO)
QORV_TWIN_FIELDS(YR_TurnDateCommodityDataQueryRepBslVO)
QORV_TWIN_FIELDS(YR_TurnDateCommodityDataQueryRepRecVO)
QORV_TWIN_FIELDS(YR_TurnDateCommodityDataQueryRepResultListVO)
QORV_TWIN_FIELDS(YR_TurnDateCommodityDataQueryRepResultVO)
QORV_TWIN_FIELDS(YR_TurnDateCommodityDataQueryResponseVO)
QORV_TWIN_FIELDS(YR_TurnDateCommodityDataQueryRequsetVO)

// "directfirmbreed_query"
QORV_TWIN_FIELDS(YR_TurnDateDirectFirmBreedQueryRepRecVO)
QORV_TWIN_FIELDS(YR_TurnDateDirectFirmBreedQueryRepResultListVO)
QORV_TWIN_FIELDS(YR_TurnDateDirectFirmBreedQueryRepResultVO)
QORV_TWIN_FIELDS(YR_TurnDateDirectFirmBreedQueryResponseVO)
QORV_TWIN_FIELDS(YR_TurnDateDirectFirmBreedQueryRequsetVO)

// "firm_info"
QORV_TWIN_WHOLE_FIELDS(YR_TurnDateFirmInfoResponseResultVO, QORV_S("RETCODE", retCodeText),
                       QORV_S("MESSAGE", retMessage), QORV_S("FI", firmID), QORV_S("FN", firmName),
                       QORV_S("IF", lastBalance), QORV_S("CM", lastMargin), QORV_S("CF", lastFloat),
                       QORV_S("RM", todayMargin), QORV_S("OR_F", orderFrozenFunds), QORV_S("OT_F", otherFrozenFunds),
                       QORV_S("UF", useFunds), QORV_S("FEE", todayFee), QORV_S("PL", todayTransferProfit),
                       QORV_S("EQT", right), QORV_S("IOF", moneyInOut), QORV_S("HPF", getOrderProfit),
                       QORV_S("OC", otherChange), QORV_S("PGF", pledgeFunds), QORV_S("SWAPFEE", turndateFee),
                       QORV_S("QZS", turnSafety), QORV_S("RF", todayFloat))
QORV_TWIN_FIELDS(YR_TurnDateFirmInfoResponseVO)
QORV_TWIN_FIELDS(YR_TurnDateFirmInfoRequsetVO)

// "holding_query"
QORV_TWIN_WHOLE_FIELDS(YR_TurnDateHoldingQueryRepRecVO, QORV_S("CO_I", commodityID), QORV_S("BU_H", buyHolding),
                       QORV_S("SE_H", sellHolding), QORV_S("B_V_H", canBuyGoods), QORV_S("S_V_H", canSellGoods),
                       QORV_S("BU_A", buyEvenPrice), QORV_S("SE_A", sellEvenPrice), QORV_S("GO_Q", overTopQuantity),
                       QORV_S("FL_P", floatProfit), QORV_S("MAR", margin), QORV_S("NP_PF", newerPriceProfit),
                       QORV_S("H_T", historyOrToday))
QORV_TWIN_FIELDS(YR_TurnDateHoldingQueryRepResultListVO)
QORV_TWIN_FIELDS(YR_TurnDateHoldingQueryRepResultVO)
QORV_TWIN_FIELDS(YR_TurnDateHoldingQueryResponseVO)
QORV_TWIN_FIELDS(YR_TurnDateHoldingQueryRequsetVO)

// "holdpositionbyprice"
QORV_TWIN_WHOLE_FIELDS(YR_TurnDateHoldPositionByPriceRepRecVO, QORV_S("CO_I", commodityID), QORV_S("H_N", holdingID),
                       QORV_S("BS", bsFlag), QORV_S("PRC", price), QORV_S("QTY", quantity), QORV_S("GO_Q", overTopQuantity),
                       QORV_S("MAR", margin), QORV_S("D_L", deadLine), QORV_S("O_D", remainDay), QORV_S("H_D", holdDate),
                       QORV_S("T_F", todayOrHistory))
QORV_TWIN_FIELDS(YR_TurnDateHoldPositionByPriceRepResultListVO)
QORV_TWIN_FIELDS(YR_TurnDateHoldPositionByPriceRepResultVO)
QORV_TWIN_FIELDS(YR_TurnDateHoldPositionByPriceResponseVO)
QORV_TWIN_FIELDS(YR_TurnDateHoldPositionByPriceRequsetVO)

// "delay_hq"
QORV_TWIN_FIELDS(YR_TurnDateDelayHqQueryRepRecVO)
QORV_TWIN_FIELDS(YR_TurnDateDelayHqQueryRepResultListVO)
QORV_TWIN_FIELDS(YR_TurnDateDelayHqQueryRepResultVO)
QORV_TWIN_FIELDS(YR_TurnDateDelayHqQueryResponseVO)
QORV_TWIN_FIELDS(YR_TurnDateDelayHqQueryRequsetVO)

// "delay_tradestatus_query"
QORV_TWIN_FIELDS(YR_TurnDateDelayTradeStatusQueryRepResultVO)
QORV_TWIN_FIELDS(YR_TurnDateDelayTradeStatusQueryResponseVO)
QORV_TWIN_FIELDS(YR_TurnDateDelayTradeStatusQueryRequsetVO)

// "delayorder"
QORV_TWIN_FIELDS(YR_TurnDateDelayOrderRepResultVO)
QORV_TWIN_FIELDS(YR_TurnDateDelayOrderResponseVO)
QORV_TWIN_WHOLE_FIELDS(YR_TurnDateDelayOrderRequsetVO, QORV_S("U", userID), QORV_S("B_S", bsFlag), QORV_S("C_I", commodityID),
                       QORV_S("Q", quantity), QORV_S("S_B", orderType), QORV_S("S_I", sessionID), QORV_S("D_P", price))

// "delayorder_wd"
QORV_TWIN_FIELDS(YR_TurnDateDelayOrderCancelRepResultVO)
QORV_TWIN_FIELDS(YR_TurnDateDelayOrderCancelResponseVO)
QORV_TWIN_FIELDS(YR_TurnDateDelayOrderCancelRequsetVO)

// "delayorder_query"
QORV_TWIN_FIELDS(YR_TurnDateDelayOrderQueryRepRecVO)
QORV_TWIN_FIELDS(YR_TurnDateDelayOrderQueryRepResultListVO)
QORV_TWIN_FIELDS(YR_TurnDateDelayOrderQueryRepResultVO)
QORV_TWIN_FIELDS(YR_TurnDateDelayOrderQueryResponseVO)
QORV_TWIN_FIELDS(YR_TurnDateDelayOrderQueryRequsetVO)

// "sys_time_query"
QORV_TWIN_FIELDS(YR_TurnDateBroadcastInfo)
QORV_TWIN_FIELDS(YR_TurnDateTradeMessageInfo)
QORV_TWIN_FIELDS(YR_TurnDateSysTimeQueryRepBcrsVO)
QORV_TWIN_FIELDS(YR_TurnDateSysTimeQueryRepTdrpVO)
QORV_TWIN_FIELDS(YR_TurnDateSysTimeQueryRepResultVO)
QORV_TWIN_FIELDS(YR_TurnDateSysTimeQueryResponseVO)
QORV_TWIN_FIELDS(YR_TurnDateSysTimeQueryRequsetVO)

// "order_submit_no"
QORV_FIELDS(YR_TurnDateOrderSubmitNoResponseVOResult)
QORV_FIELDS(YR_TurnDateOrderSubmitNoResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(YR_TurnDateOrderSubmitNoRequestVO, QORV_S("U", userID), QORV_S("B_S", bsFlag), QORV_S("C_I", commodityID),
            QORV_S("P", orderPrice), QORV_S("Q", orderQuantitiy), QORV_S("S_B", orderType),
            QORV_S("C_M", transferMethod), QORV_S("T_F", timeFlag), QORV_S("L_P", transferPrice),
            QORV_S("H_N", holdingNO), QORV_S("S_I", sessionID), QORV_S("SO", specialOrder))

} // namespace qorv
