#pragma once
// The delivery-declaration (delay-order) families of the M3 trade template: the delay
// quotations, one commodity's delay trade status, placing, withdrawing and listing
// declarations. The delay quotations and the declarations are incremental: UT names the
// stamp of the last reply that had rows ("0" while none is held).
//
// Codes: bsFlag (B_S out, TYPE back) "1" buy, "2" sell; orderType (S_B out, SE_F back)
// "1" delivery declaration, "2" neutral declaration; a trade status "0" lets the trader
// choose a side (delivery form), anything else leaves the neutral form.
#include "M3TradeTemplate/Records/M3TradeRecordShapes.h"

namespace qorv {

// ---------------------------------------------------------------- "delay_hq"

// One commodity's delay quotation; the memory replaces a commodity's row by its ID.
class M3Trade_DelayHqQueryRepRecVO : public Record {
    QORV_RECORD(M3Trade_DelayHqQueryRepRecVO, Record)
public:
    QString commodityID, buyQuantity, sellQuantity, todayQuantity, tradeQuantity, todayPrice, neutralQuantity,
        neutralFlag;
};

class M3Trade_DelayHqQueryRepResultListVO : public M3Trade_RowsVO<M3Trade_DelayHqQueryRepRecVO> {
    QORV_RECORD(M3Trade_DelayHqQueryRepResultListVO, ListHolderVO)
};

class M3Trade_DelayHqQueryRepResultVO : public ResponseResultVO {
    QORV_RECORD(M3Trade_DelayHqQueryRepResultVO, ResponseResultVO)
public:
    QString updateTime, totalRecord;
};

class M3Trade_DelayHqQueryResponseVO
    : public M3Trade_ListReplyVO<M3Trade_DelayHqQueryRepResultVO, M3Trade_DelayHqQueryRepResultListVO> {
    QORV_RECORD(M3Trade_DelayHqQueryResponseVO, ResponseVO)
};

class M3Trade_DelayHqQueryRequsetVO : public M3Trade_SessionRequestVO {
    QORV_RECORD(M3Trade_DelayHqQueryRequsetVO, RequestVO)
    QORV_QUERY("delay_hq", M3Trade_DelayHqQueryResponseVO)
public:
    QString updateTime;
};

// ---------------------------------------------------------------- "delay_tradestatus_query"

class M3Trade_DelayTradeStatusQueryRepResultVO : public ResponseResultVO {
    QORV_RECORD(M3Trade_DelayTradeStatusQueryRepResultVO, ResponseResultVO)
public:
    QString status;
};

class M3Trade_DelayTradeStatusQueryResponseVO : public M3Trade_ResultReplyVO<M3Trade_DelayTradeStatusQueryRepResultVO> {
    QORV_RECORD(M3Trade_DelayTradeStatusQueryResponseVO, ResponseVO)
};

class M3Trade_DelayTradeStatusQueryRequsetVO : public M3Trade_SessionRequestVO {
    QORV_RECORD(M3Trade_DelayTradeStatusQueryRequsetVO, RequestVO)
    QORV_QUERY("delay_tradestatus_query", M3Trade_DelayTradeStatusQueryResponseVO)
public:
    QString commodityID;
};

// ---------------------------------------------------------------- "delayorder"

class M3Trade_DelayOrderRepResultVO : public ResponseResultVO {
    QORV_RECORD(M3Trade_DelayOrderRepResultVO, ResponseResultVO)
};

class M3Trade_DelayOrderResponseVO : public M3Trade_ResultReplyVO<M3Trade_DelayOrderRepResultVO> {
    QORV_RECORD(M3Trade_DelayOrderResponseVO, ResponseVO)
};

// A declaration carries no price here; a module whose declarations are priced declares
// its twin's whole table with the price after S_I.
class M3Trade_DelayOrderRequsetVO : public M3Trade_SessionRequestVO {
    QORV_RECORD(M3Trade_DelayOrderRequsetVO, RequestVO)
    QORV_ACTION("delayorder", M3Trade_DelayOrderResponseVO)
public:
    QString bsFlag, commodityID, quantity, orderType;
};

// ---------------------------------------------------------------- "delayorder_wd"

class M3Trade_DelayOrderCancelRepResultVO : public ResponseResultVO {
    QORV_RECORD(M3Trade_DelayOrderCancelRepResultVO, ResponseResultVO)
};

class M3Trade_DelayOrderCancelResponseVO : public M3Trade_ResultReplyVO<M3Trade_DelayOrderCancelRepResultVO> {
    QORV_RECORD(M3Trade_DelayOrderCancelResponseVO, ResponseVO)
};

class M3Trade_DelayOrderCancelRequsetVO : public M3Trade_SessionRequestVO {
    QORV_RECORD(M3Trade_DelayOrderCancelRequsetVO, RequestVO)
    QORV_ACTION("delayorder_wd", M3Trade_DelayOrderCancelResponseVO)
public:
    QString orderNumber;
};

// ---------------------------------------------------------------- "delayorder_query"

// One declaration; the memory caches and archives these by order number. Only status
// "1" and "2" can still be withdrawn.
class M3Trade_DelayOrderQueryRepRecVO : public Record {
    QORV_RECORD(M3Trade_DelayOrderQueryRepRecVO, Record)
public:
    QString orderNumber, orderTime, orderStatus, bsFlag, orderType, traderID, commodityID, quantity, noQuantity;
    int compare(const M3Trade_DelayOrderQueryRepRecVO& other) const
    {
        return m3CompareNumbers(orderNumber, other.orderNumber);
    }
};

class M3Trade_DelayOrderQueryRepResultListVO : public M3Trade_RowsVO<M3Trade_DelayOrderQueryRepRecVO> {
    QORV_RECORD(M3Trade_DelayOrderQueryRepResultListVO, ListHolderVO)
};

class M3Trade_DelayOrderQueryRepResultVO : public ResponseResultVO {
    QORV_RECORD(M3Trade_DelayOrderQueryRepResultVO, ResponseResultVO)
public:
    QString updateTime, totalRecord;
};

class M3Trade_DelayOrderQueryResponseVO
    : public M3Trade_ListReplyVO<M3Trade_DelayOrderQueryRepResultVO, M3Trade_DelayOrderQueryRepResultListVO> {
    QORV_RECORD(M3Trade_DelayOrderQueryResponseVO, ResponseVO)
};

class M3Trade_DelayOrderQueryRequsetVO : public M3Trade_SessionRequestVO {
    QORV_RECORD(M3Trade_DelayOrderQueryRequsetVO, RequestVO)
    QORV_QUERY("delayorder_query", M3Trade_DelayOrderQueryResponseVO)
public:
    QString updateTime;
};

} // namespace qorv
