#pragma once
// The turn-date module's names for the M3 trade template's record families, one line each
// where the family is the template's: descriptions, logs and archives carry these names,
// and a request made under its name gets its reply, result and rows under theirs. Every
// class carries the one prefix "YR_TurnDate". Families with more elements than the
// template's (a holding's today/earlier flag, the turn-date fee and safety rate, a priced
// declaration) declare their whole tables; closing one numbered holding
// ("order_submit_no") is the module's own family.
#include "M3TradeTemplate/Records/M3DelayRecords.h"
#include "M3TradeTemplate/Records/M3MarketRecords.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"
#include "TradeKit/HeartbeatRecords.h"

namespace qorv {

// "order_submit"
QORV_TWIN(YR_TurnDateOrderSubmitResponseResultVO, M3Trade_OrderSubmitResponseResultVO);
QORV_TWIN(YR_TurnDateOrderSubmitResponseVO, M3Trade_OrderSubmitResponseVO);
QORV_TWIN(YR_TurnDateOrderSubmitRequsetVO, M3Trade_OrderSubmitRequsetVO);

// "order_cancel"
QORV_TWIN(YR_TurnDateOrderCancelResponseResultVO, M3Trade_OrderCancelResponseResultVO);
QORV_TWIN(YR_TurnDateOrderCancelResppnseVO, M3Trade_OrderCancelResppnseVO);
QORV_TWIN(YR_TurnDateOrderCancelRequsetVO, M3Trade_OrderCancelRequsetVO);

// "query_buy_or_sell_quantity"
QORV_TWIN(YR_TurnDateQueryBuyOrSellQuantityRepResultVO, M3Trade_QueryBuyOrSellQuantityRepResultVO);
QORV_TWIN(YR_TurnDateQueryBuyOrSellQuantityResponseVO, M3Trade_QueryBuyOrSellQuantityResponseVO);
QORV_TWIN(YR_TurnDateQueryBuyOrSellQuantityRequsetVO, M3Trade_QueryBuyOrSellQuantityRequsetVO);

// "my_order_query"
QORV_TWIN(YR_TurnDateOrderQueryRepRecVO, M3Trade_OrderQueryRepRecVO);
QORV_TWIN(YR_TurnDateOrderQueryRepResultListVO, M3Trade_OrderQueryRepResultListVO);
QORV_TWIN(YR_TurnDateOrderQueryRepResultVO, M3Trade_OrderQueryRepResultVO);
QORV_TWIN(YR_TurnDateOrderQueryResponseVO, M3Trade_OrderQueryResponseVO);
QORV_TWIN(YR_TurnDateOrderQueryRequsetVO, M3Trade_OrderQueryRequsetVO);

// "query_trade"
// SWAPFEE: the turn-date fee charged on the trade.
class YR_TurnDateQueryTradeResponseRecVO : public M3Trade_QueryTradeResponseRecVO {
    QORV_RECORD(YR_TurnDateQueryTradeResponseRecVO, M3Trade_QueryTradeResponseRecVO)
public:
    QString turnDateFee;
};
QORV_TWIN(YR_TurnDateQueryTradeResponseResultListVO, M3Trade_QueryTradeResponseResultListVO);
QORV_TWIN(YR_TurnDateQueryTradeResponseResultVO, M3Trade_QueryTradeResponseResultVO);
QORV_TWIN(YR_TurnDateQueryTradeResponseVO, M3Trade_QueryTradeResponseVO);
QORV_TWIN(YR_TurnDateQueryTradeRequsetVO, M3Trade_QueryTradeRequsetVO);

// "conditionorder"
QORV_TWIN(YR_TurnDateConditionOrderRepResultVO, M3Trade_ConditionOrderRepResultVO);
QORV_TWIN(YR_TurnDateConditionOrderResponseVO, M3Trade_ConditionOrderResponseVO);
QORV_TWIN(YR_TurnDateConditionOrderRequsetVO, M3Trade_ConditionOrderRequsetVO);

// "conditionorder_cancle"
QORV_TWIN(YR_TurnDateConditionOrderCancelRepResultVO, M3Trade_ConditionOrderCancelRepResultVO);
QORV_TWIN(YR_TurnDateConditionOrderCancelResponseVO, M3Trade_ConditionOrderCancelResponseVO);
QORV_TWIN(YR_TurnDateConditionOrderCancelRequsetVO, M3Trade_ConditionOrderCancelRequsetVO);

// "conditionorder_query"
QORV_TWIN(YR_TurnDateConditionOrderQueryRepRecVO, M3Trade_ConditionOrderQueryRepRecVO);
QORV_TWIN(YR_TurnDateConditionOrderQueryRepResultListVO, M3Trade_ConditionOrderQueryRepResultListVO);
QORV_TWIN(YR_TurnDateConditionOrderQueryRepResultVO, M3Trade_ConditionOrderQueryRepResultVO);
QORV_TWIN(YR_TurnDateConditionOrderQueryResponseVO, M3Trade_ConditionOrderQueryResponseVO);
QORV_TWIN(YR_TurnDateConditionOrderQueryRequsetVO, M3Trade_ConditionOrderQueryRequsetVO);

// "query_commodity"
QORV_TWIN(YR_TurnDateCommodityQueryRepRecVO, M3Trade_CommodityQueryRepRecVO);
QORV_TWIN(YR_TurnDateCommodityQueryRepResultListVO, M3Trade_CommodityQueryRepResultListVO);
QORV_TWIN(YR_TurnDateCommodityQueryRepResultVO, M3Trade_CommodityQueryRepResultVO);
QORV_TWIN(YR_TurnDateCommodityQueryResponseVO, M3Trade_CommodityQueryResponseVO);
QORV_TWIN(YR_TurnDateCommodityQueryRequsetVO, M3Trade_CommodityQueryRequsetVO);

// "commodity_data_query"
QORV_TWIN(YR_TurnDateCommodityDataQueryRepBsVO, M3Trade_CommodityDataQueryRepBsVO);
QORV_TWIN(YR_TurnDateCommodityDataQueryRepBslVO, M3Trade_CommodityDataQueryRepBslVO);
QORV_TWIN(YR_TurnDateCommodityDataQueryRepRecVO, M3Trade_CommodityDataQueryRepRecVO);
QORV_TWIN(YR_TurnDateCommodityDataQueryRepResultListVO, M3Trade_CommodityDataQueryRepResultListVO);
QORV_TWIN(YR_TurnDateCommodityDataQueryRepResultVO, M3Trade_CommodityDataQueryRepResultVO);
QORV_TWIN(YR_TurnDateCommodityDataQueryResponseVO, M3Trade_CommodityDataQueryResponseVO);
QORV_TWIN(YR_TurnDateCommodityDataQueryRequsetVO, M3Trade_CommodityDataQueryRequsetVO);

// "directfirmbreed_query"
QORV_TWIN(YR_TurnDateDirectFirmBreedQueryRepRecVO, M3Trade_DirectFirmBreedQueryRepRecVO);
QORV_TWIN(YR_TurnDateDirectFirmBreedQueryRepResultListVO, M3Trade_DirectFirmBreedQueryRepResultListVO);
QORV_TWIN(YR_TurnDateDirectFirmBreedQueryRepResultVO, M3Trade_DirectFirmBreedQueryRepResultVO);
QORV_TWIN(YR_TurnDateDirectFirmBreedQueryResponseVO, M3Trade_DirectFirmBreedQueryResponseVO);
QORV_TWIN(YR_TurnDateDirectFirmBreedQueryRequsetVO, M3Trade_DirectFirmBreedQueryRequsetVO);

// "firm_info"
// SWAPFEE and QZS: the turn-date fees and the safety rate (a percentage figure), before RF.
class YR_TurnDateFirmInfoResponseResultVO : public M3Trade_FirmInfoResponseResultVO {
    QORV_RECORD(YR_TurnDateFirmInfoResponseResultVO, M3Trade_FirmInfoResponseResultVO)
public:
    QString turndateFee, turnSafety;
};
QORV_TWIN(YR_TurnDateFirmInfoResponseVO, M3Trade_FirmInfoResponseVO);
QORV_TWIN(YR_TurnDateFirmInfoRequsetVO, M3Trade_FirmInfoRequsetVO);

// "holding_query"
// H_T: "1" today's holdings, "2" earlier days'.
class YR_TurnDateHoldingQueryRepRecVO : public M3Trade_HoldingQueryRepRecVO {
    QORV_RECORD(YR_TurnDateHoldingQueryRepRecVO, M3Trade_HoldingQueryRepRecVO)
public:
    QString historyOrToday;
};
QORV_TWIN(YR_TurnDateHoldingQueryRepResultListVO, M3Trade_HoldingQueryRepResultListVO);
QORV_TWIN(YR_TurnDateHoldingQueryRepResultVO, M3Trade_HoldingQueryRepResultVO);
QORV_TWIN(YR_TurnDateHoldingQueryResponseVO, M3Trade_HoldingQueryResponseVO);
QORV_TWIN(YR_TurnDateHoldingQueryRequsetVO, M3Trade_HoldingQueryRequsetVO);

// "holdpositionbyprice"
// One holding under its own element names: its number (H_N, sent back to close it) and
// T_F ("1" today's holding, anything else an earlier one).
class YR_TurnDateHoldPositionByPriceRepRecVO : public M3Trade_HoldPositionByPriceRepRecVO {
    QORV_RECORD(YR_TurnDateHoldPositionByPriceRepRecVO, M3Trade_HoldPositionByPriceRepRecVO)
public:
    QString holdingID, todayOrHistory;
};
QORV_TWIN(YR_TurnDateHoldPositionByPriceRepResultListVO, M3Trade_HoldPositionByPriceRepResultListVO);
QORV_TWIN(YR_TurnDateHoldPositionByPriceRepResultVO, M3Trade_HoldPositionByPriceRepResultVO);
QORV_TWIN(YR_TurnDateHoldPositionByPriceResponseVO, M3Trade_HoldPositionByPriceResponseVO);
QORV_TWIN(YR_TurnDateHoldPositionByPriceRequsetVO, M3Trade_HoldPositionByPriceRequsetVO);

// "delay_hq"
QORV_TWIN(YR_TurnDateDelayHqQueryRepRecVO, M3Trade_DelayHqQueryRepRecVO);
QORV_TWIN(YR_TurnDateDelayHqQueryRepResultListVO, M3Trade_DelayHqQueryRepResultListVO);
QORV_TWIN(YR_TurnDateDelayHqQueryRepResultVO, M3Trade_DelayHqQueryRepResultVO);
QORV_TWIN(YR_TurnDateDelayHqQueryResponseVO, M3Trade_DelayHqQueryResponseVO);
QORV_TWIN(YR_TurnDateDelayHqQueryRequsetVO, M3Trade_DelayHqQueryRequsetVO);

// "delay_tradestatus_query"
QORV_TWIN(YR_TurnDateDelayTradeStatusQueryRepResultVO, M3Trade_DelayTradeStatusQueryRepResultVO);
QORV_TWIN(YR_TurnDateDelayTradeStatusQueryResponseVO, M3Trade_DelayTradeStatusQueryResponseVO);
QORV_TWIN(YR_TurnDateDelayTradeStatusQueryRequsetVO, M3Trade_DelayTradeStatusQueryRequsetVO);

// "delayorder"
QORV_TWIN(YR_TurnDateDelayOrderRepResultVO, M3Trade_DelayOrderRepResultVO);
QORV_TWIN(YR_TurnDateDelayOrderResponseVO, M3Trade_DelayOrderResponseVO);
// D_P: the declared price, as typed on the declaration form.
class YR_TurnDateDelayOrderRequsetVO : public M3Trade_DelayOrderRequsetVO {
    QORV_RECORD(YR_TurnDateDelayOrderRequsetVO, M3Trade_DelayOrderRequsetVO)
public:
    QString price;
};

// "delayorder_wd"
QORV_TWIN(YR_TurnDateDelayOrderCancelRepResultVO, M3Trade_DelayOrderCancelRepResultVO);
QORV_TWIN(YR_TurnDateDelayOrderCancelResponseVO, M3Trade_DelayOrderCancelResponseVO);
QORV_TWIN(YR_TurnDateDelayOrderCancelRequsetVO, M3Trade_DelayOrderCancelRequsetVO);

// "delayorder_query"
QORV_TWIN(YR_TurnDateDelayOrderQueryRepRecVO, M3Trade_DelayOrderQueryRepRecVO);
QORV_TWIN(YR_TurnDateDelayOrderQueryRepResultListVO, M3Trade_DelayOrderQueryRepResultListVO);
QORV_TWIN(YR_TurnDateDelayOrderQueryRepResultVO, M3Trade_DelayOrderQueryRepResultVO);
QORV_TWIN(YR_TurnDateDelayOrderQueryResponseVO, M3Trade_DelayOrderQueryResponseVO);
QORV_TWIN(YR_TurnDateDelayOrderQueryRequsetVO, M3Trade_DelayOrderQueryRequsetVO);

// "sys_time_query", the heartbeat's shared family
QORV_TWIN(YR_TurnDateBroadcastInfo, Heartbeat_BroadcastInfo);
QORV_TWIN(YR_TurnDateTradeMessageInfo, Heartbeat_TradeMessageInfo);
QORV_TWIN(YR_TurnDateSysTimeQueryRepBcrsVO, Heartbeat_SysTimeQueryRepBcrsVO);
QORV_TWIN(YR_TurnDateSysTimeQueryRepTdrpVO, Heartbeat_SysTimeQueryRepTdrpVO);
QORV_TWIN(YR_TurnDateSysTimeQueryRepResultVO, Heartbeat_SysTimeQueryRepResultVO);
QORV_TWIN(YR_TurnDateSysTimeQueryResponseVO, Heartbeat_SysTimeQueryResponseVO);
QORV_TWIN(YR_TurnDateSysTimeQueryRequsetVO, Heartbeat_SysTimeQueryRequsetVO);

// "order_submit_no": closes one numbered holding; the elements of "order_submit" with H_N
// between L_P and S_I.
class YR_TurnDateOrderSubmitNoResponseVOResult : public ResponseResultVO {
    QORV_RECORD(YR_TurnDateOrderSubmitNoResponseVOResult, ResponseResultVO)
};

class YR_TurnDateOrderSubmitNoResponseVO : public M3Trade_ResultReplyVO<YR_TurnDateOrderSubmitNoResponseVOResult> {
    QORV_RECORD(YR_TurnDateOrderSubmitNoResponseVO, ResponseVO)
};

class YR_TurnDateOrderSubmitNoRequestVO : public M3Trade_SessionRequestVO {
    QORV_RECORD(YR_TurnDateOrderSubmitNoRequestVO, RequestVO)
    QORV_ACTION("order_submit_no", YR_TurnDateOrderSubmitNoResponseVO)
public:
    YR_TurnDateOrderSubmitNoRequestVO() : specialOrder(QStringLiteral("0")) {}
    QString bsFlag, commodityID, orderPrice, orderQuantitiy, orderType, transferMethod, timeFlag, transferPrice,
        holdingNO, specialOrder;
};

} // namespace qorv
