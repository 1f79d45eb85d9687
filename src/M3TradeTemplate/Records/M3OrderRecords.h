#pragma once
// The order families of the M3 trade template: placing and withdrawing orders, the
// quantity a trader may order, the day's orders and trades, and condition orders.
//
// Codes: buy/sell (B_S, BUY_SELL, TYPE, TY) "1" buy, "2" sell; settle basis (S_B,
// SETTLE_BASIS, SE_F) "1" opens, "2" closes; close mode C_M "1" any holding, "2" holdings
// of a time (T_F "1" today's, "2" earlier days'), "3" holdings at a price (L_P). A close
// field the order does not use stays unset and goes out empty, in its place. The day's
// orders and condition orders are incremental: UT names the stamp of the last reply held
// and the reply's UT is the one to send next.
#include "M3TradeTemplate/Records/M3TradeRecordShapes.h"

namespace qorv {

// ---------------------------------------------------------------- "order_submit"

class M3Trade_OrderSubmitResponseResultVO : public ResponseResultVO {
    QORV_RECORD(M3Trade_OrderSubmitResponseResultVO, ResponseResultVO)
};

class M3Trade_OrderSubmitResponseVO : public M3Trade_ResultReplyVO<M3Trade_OrderSubmitResponseResultVO> {
    QORV_RECORD(M3Trade_OrderSubmitResponseVO, ResponseVO)
};

// SO is always "0".
class M3Trade_OrderSubmitRequsetVO : public M3Trade_SessionRequestVO {
    QORV_RECORD(M3Trade_OrderSubmitRequsetVO, RequestVO)
    QORV_ACTION("order_submit", M3Trade_OrderSubmitResponseVO)
public:
    M3Trade_OrderSubmitRequsetVO() : specialOrder(QStringLiteral("0")) {}
    QString bsFlag, commodityID, orderPrice, orderQuantitiy, orderType, transferMethod, timeFlag, transferPrice,
        specialOrder;
};

// ---------------------------------------------------------------- "order_cancel"

class M3Trade_OrderCancelResponseResultVO : public ResponseResultVO {
    QORV_RECORD(M3Trade_OrderCancelResponseResultVO, ResponseResultVO)
};

class M3Trade_OrderCancelResppnseVO : public M3Trade_ResultReplyVO<M3Trade_OrderCancelResponseResultVO> {
    QORV_RECORD(M3Trade_OrderCancelResppnseVO, ResponseVO)
};

class M3Trade_OrderCancelRequsetVO : public M3Trade_SessionRequestVO {
    QORV_RECORD(M3Trade_OrderCancelRequsetVO, RequestVO)
    QORV_ACTION("order_cancel", M3Trade_OrderCancelResppnseVO)
public:
    QString orderNumber;
};

// ---------------------------------------------------------------- "query_buy_or_sell_quantity"

class M3Trade_QueryBuyOrSellQuantityRepResultVO : public ResponseResultVO {
    QORV_RECORD(M3Trade_QueryBuyOrSellQuantityRepResultVO, ResponseResultVO)
public:
    QString quantity;
};

class M3Trade_QueryBuyOrSellQuantityResponseVO : public M3Trade_ResultReplyVO<M3Trade_QueryBuyOrSellQuantityRepResultVO> {
    QORV_RECORD(M3Trade_QueryBuyOrSellQuantityResponseVO, ResponseVO)
};

class M3Trade_QueryBuyOrSellQuantityRequsetVO : public M3Trade_SessionRequestVO {
    QORV_RECORD(M3Trade_QueryBuyOrSellQuantityRequsetVO, RequestVO)
    QORV_QUERY("query_buy_or_sell_quantity", M3Trade_QueryBuyOrSellQuantityResponseVO)
public:
    QString commodityID, bsFlag, orderType, price;
};

// ---------------------------------------------------------------- "my_order_query"

// One order of the day; the memory caches and archives these by order number.
class M3Trade_OrderQueryRepRecVO : public Record {
    QORV_RECORD(M3Trade_OrderQueryRepRecVO, Record)
public:
    QString orderNumber, orderTime, orderStatus, bsFlag, orderType, traderID, commodityID, price, quantity, balance,
        transferPrice, withdrawTime, transferFlag;
    // By order number, as numbers: -1, 0 or 1.
    int compare(const M3Trade_OrderQueryRepRecVO& other) const { return m3CompareNumbers(orderNumber, other.orderNumber); }
};

class M3Trade_OrderQueryRepResultListVO : public M3Trade_RowsVO<M3Trade_OrderQueryRepRecVO> {
    QORV_RECORD(M3Trade_OrderQueryRepResultListVO, ListHolderVO)
};

class M3Trade_OrderQueryRepResultVO : public ResponseResultVO {
    QORV_RECORD(M3Trade_OrderQueryRepResultVO, ResponseResultVO)
public:
    QString totalRecord, updateTime;
};

class M3Trade_OrderQueryResponseVO
    : public M3Trade_ListReplyVO<M3Trade_OrderQueryRepResultVO, M3Trade_OrderQueryRepResultListVO> {
    QORV_RECORD(M3Trade_OrderQueryResponseVO, ResponseVO)
};

class M3Trade_OrderQueryRequsetVO : public M3Trade_SessionRequestVO {
    QORV_RECORD(M3Trade_OrderQueryRequsetVO, RequestVO)
    QORV_QUERY("my_order_query", M3Trade_OrderQueryResponseVO)
public:
    QString updateTime;
};

// ---------------------------------------------------------------- "query_trade"

// One trade of the day, newest first in a page; cached and archived by trade number.
class M3Trade_QueryTradeResponseRecVO : public Record {
    QORV_RECORD(M3Trade_QueryTradeResponseRecVO, Record)
public:
    QString tradeNumber, orderNumber, tradeTime, bsFlag, orderType, traderID, commodityID, price, quantity,
        transferPrice, transferProfit, tradeFee, transferNumber, bringTradeNumber, tradeType;
    // By trade number, as numbers: -1, 0 or 1.
    int compare(const M3Trade_QueryTradeResponseRecVO& other) const { return m3CompareNumbers(tradeNumber, other.tradeNumber); }
};

class M3Trade_QueryTradeResponseResultListVO : public M3Trade_RowsVO<M3Trade_QueryTradeResponseRecVO> {
    QORV_RECORD(M3Trade_QueryTradeResponseResultListVO, ListHolderVO)
};

// recordForward (REW): 1 or more puts the page before the cached trades, else after.
class M3Trade_QueryTradeResponseResultVO : public ResponseResultVO {
    QORV_RECORD(M3Trade_QueryTradeResponseResultVO, ResponseResultVO)
public:
    QString totalRecord, recordForward;
};

class M3Trade_QueryTradeResponseVO
    : public M3Trade_ListReplyVO<M3Trade_QueryTradeResponseResultVO, M3Trade_QueryTradeResponseResultListVO> {
    QORV_RECORD(M3Trade_QueryTradeResponseVO, ResponseVO)
};

// A page of trades around lastTradeId (empty with no cached trade): recordCount "20" for
// newer trades, "-20" for older ones.
class M3Trade_QueryTradeRequsetVO : public M3Trade_SessionRequestVO {
    QORV_RECORD(M3Trade_QueryTradeRequsetVO, RequestVO)
    QORV_QUERY("query_trade", M3Trade_QueryTradeResponseVO)
public:
    QString lastTradeId, recordCount;
};

// ---------------------------------------------------------------- "conditionorder"

class M3Trade_ConditionOrderRepResultVO : public ResponseResultVO {
    QORV_RECORD(M3Trade_ConditionOrderRepResultVO, ResponseResultVO)
};

class M3Trade_ConditionOrderResponseVO : public M3Trade_ResultReplyVO<M3Trade_ConditionOrderRepResultVO> {
    QORV_RECORD(M3Trade_ConditionOrderResponseVO, ResponseVO)
};

// The server sends the order when the watched price (conType "1" last, "2" best buy,
// "3" best sell) of the condition commodity meets conOperator ("-2" <=, "-1" <, "0" =,
// "1" >, "2" >=) against conPrice, until conExpire ("yyyy-MM-dd").
class M3Trade_ConditionOrderRequsetVO : public M3Trade_SessionRequestVO {
    QORV_RECORD(M3Trade_ConditionOrderRequsetVO, RequestVO)
    QORV_ACTION("conditionorder", M3Trade_ConditionOrderResponseVO)
public:
    QString bsFlag, commodityID, price, quantity, settleBasis, conditionCommodityID, conType, conOperator, conPrice,
        conExpire;
};

// ---------------------------------------------------------------- "conditionorder_cancle"

class M3Trade_ConditionOrderCancelRepResultVO : public ResponseResultVO {
    QORV_RECORD(M3Trade_ConditionOrderCancelRepResultVO, ResponseResultVO)
};

class M3Trade_ConditionOrderCancelResponseVO : public M3Trade_ResultReplyVO<M3Trade_ConditionOrderCancelRepResultVO> {
    QORV_RECORD(M3Trade_ConditionOrderCancelResponseVO, ResponseVO)
};

class M3Trade_ConditionOrderCancelRequsetVO : public M3Trade_SessionRequestVO {
    QORV_RECORD(M3Trade_ConditionOrderCancelRequsetVO, RequestVO)
    QORV_ACTION("conditionorder_cancle", M3Trade_ConditionOrderCancelResponseVO)
public:
    QString orderNumber;
};

// ---------------------------------------------------------------- "conditionorder_query"

class M3Trade_ConditionOrderQueryRepRecVO : public Record {
    QORV_RECORD(M3Trade_ConditionOrderQueryRepRecVO, Record)
public:
    QString orderNumber, orderTime, orderStatus, bsFlag, orderType, commodityID, price, quantity, emDate, expireDate,
        conditionID, conditionPrice, conditionType, conditionOperator;
    int compare(const M3Trade_ConditionOrderQueryRepRecVO& other) const
    {
        return m3CompareNumbers(orderNumber, other.orderNumber);
    }
};

class M3Trade_ConditionOrderQueryRepResultListVO : public M3Trade_RowsVO<M3Trade_ConditionOrderQueryRepRecVO> {
    QORV_RECORD(M3Trade_ConditionOrderQueryRepResultListVO, ListHolderVO)
};

class M3Trade_ConditionOrderQueryRepResultVO : public ResponseResultVO {
    QORV_RECORD(M3Trade_ConditionOrderQueryRepResultVO, ResponseResultVO)
public:
    QString updateTime, totalRecord, totalQuantity;
};

class M3Trade_ConditionOrderQueryResponseVO
    : public M3Trade_ListReplyVO<M3Trade_ConditionOrderQueryRepResultVO, M3Trade_ConditionOrderQueryRepResultListVO> {
    QORV_RECORD(M3Trade_ConditionOrderQueryResponseVO, ResponseVO)
};

class M3Trade_ConditionOrderQueryRequsetVO : public M3Trade_SessionRequestVO {
    QORV_RECORD(M3Trade_ConditionOrderQueryRequsetVO, RequestVO)
    QORV_QUERY("conditionorder_query", M3Trade_ConditionOrderQueryResponseVO)
public:
    QString updateTime;
};

} // namespace qorv
