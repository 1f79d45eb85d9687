#pragma once
// The trade servlet's order, deal and holding families of the M6 trade template: placing
// and withdrawing orders, the day's orders, deals page by page and summed, the holding
// summary and detail, and the quantity a trader may order.
//
// Codes: direction BS "1" buy, "2" sell; OC "1" opens, "2" transfers (closes); transfer
// mode CM "1" normal, "2" by holding time (ST "1" today's, "2" earlier days'), "3" by
// holding price (SP), "4" one named holding (SH). The day's orders, the holding summary
// and the holding detail are incremental: UT names the stamp of the last reply held, and
// the reply's UT is the one to send next.
#include "M6TradeTemplate/Records/M6TradeMarketRecords.h"

namespace qorv {

// Results of the incremental lists: the row count nothing reads and the next stamp.
class M6Trade_StampedResultVO : public M6Trade_CountedResultVO {
    QORV_RECORD(M6Trade_StampedResultVO, M6Trade_CountedResultVO)
public:
    QString maxUpdateTime;
};

// ---------------------------------------------------------------- "order"

class M6Trade_OrderSubmitResponseResultVO : public ResponseResultVO {
    QORV_RECORD(M6Trade_OrderSubmitResponseResultVO, ResponseResultVO)
public:
    QString orderBillNum, orderTime, randomCode;
};

class M6Trade_OrderSubmitResponseVO : public M6Trade_ResultReplyVO<M6Trade_OrderSubmitResponseResultVO> {
    QORV_RECORD(M6Trade_OrderSubmitResponseVO, ResponseVO)
};

// Fields of a transfer mode the order does not use stay unset and go out empty; BT is
// always "0" and TI is never filled.
class M6Trade_OrderSubmitRequestVO : public M6Trade_SessionRequestVO {
    QORV_RECORD(M6Trade_OrderSubmitRequestVO, RequestVO)
    QORV_ACTION("order", M6Trade_OrderSubmitResponseVO)
public:
    QString commodityID, buySellSign, contractTransferSign, transferMode, assignedTimeTransferSign,
        assignedTransferPrice, assignedTransferHoldingBillNum, orderPrice, orderQuantity, warehouseBillMode, randomCode;
};

// ---------------------------------------------------------------- "order_wd"

class M6Trade_WithdrawOrderResponseResultVO : public ResponseResultVO {
    QORV_RECORD(M6Trade_WithdrawOrderResponseResultVO, ResponseResultVO)
public:
    QString revokeBillResult;
};

class M6Trade_WithdrawOrderResponseVO : public M6Trade_ResultReplyVO<M6Trade_WithdrawOrderResponseResultVO> {
    QORV_RECORD(M6Trade_WithdrawOrderResponseVO, ResponseVO)
};

class M6Trade_WithdrawOrderRequestVO : public M6Trade_SessionRequestVO {
    QORV_RECORD(M6Trade_WithdrawOrderRequestVO, RequestVO)
    QORV_ACTION("order_wd", M6Trade_WithdrawOrderResponseVO)
public:
    QString orderBillNum;
};

// ---------------------------------------------------------------- "my_order_query"

// One order of the day; the module memory caches and archives these by order number.
class M6Trade_OrderResponseResultListRecVO : public Record {
    QORV_RECORD(M6Trade_OrderResponseResultListRecVO, Record)
public:
    QString orderBillNum, submitOrderTime, orderStatus, commodityID, buySign, contractTransferSign, transferMode,
        assignedTimeTransferSign, assignedTransferPrice, assignedTransferHoldingBillNum, orderPrice, orderCount,
        frozenFund, surplus, transferSign, warehouseBillMode, withDrawOrderTime;
};

class M6Trade_OrderResponseResultVO : public ResponseResultVO {
    QORV_RECORD(M6Trade_OrderResponseResultVO, ResponseResultVO)
public:
    QString totalRecordCount, maxUpdateTime;
};

QORV_LIST_REPLY(M6Trade_OrderResponseVO, M6Trade_OrderResponseResultVO, M6Trade_OrderResponseResultListRecVO);

// SI comes before UT here.
class M6Trade_OrderRequestVO : public M6Trade_SessionRequestVO {
    QORV_RECORD(M6Trade_OrderRequestVO, RequestVO)
    QORV_QUERY("my_order_query", M6Trade_OrderResponseVO)
public:
    QString maxUpdateTime;
};

// ---------------------------------------------------------------- "trade_query"

// One deal of the day, newest first in a reply; cached and archived by deal number.
class M6Trade_DealDetailResponseResultListRecVO : public Record {
    QORV_RECORD(M6Trade_DealDetailResponseResultListRecVO, Record)
public:
    QString dealNum, orderBillNum, dealTime, commodityID, buySign, contractTransferSign, dealPrice, dealCount,
        dealMoney, tradeFee, extraFee, transferPL, transferValueAddedTax, transferHoldingBillNum, transferHoldingPrice,
        dealMode;
};

// queryMode (REW): 1 or more puts the page's deals before the cached ones, else after.
class M6Trade_DealDetailResponseResultVO : public ResponseResultVO {
    QORV_RECORD(M6Trade_DealDetailResponseResultVO, ResponseResultVO)
public:
    QString totalRecordCount, queryMode;
};

QORV_LIST_REPLY(M6Trade_DealDetailResponseVO, M6Trade_DealDetailResponseResultVO,
                M6Trade_DealDetailResponseResultListRecVO);

// A page of deals around lastSubmitID (empty with no cached deal): recordCountNum "20"
// for newer deals, "-20" for older ones.
class M6Trade_DealDetailRequestVO : public M6Trade_SessionRequestVO {
    QORV_RECORD(M6Trade_DealDetailRequestVO, RequestVO)
    QORV_QUERY("trade_query", M6Trade_DealDetailResponseVO)
public:
    QString lastSubmitID, recordCountNum;
};

// ---------------------------------------------------------------- "trade_sum_query"

class M6Trade_DealSummaryResponseRecVO : public Record {
    QORV_RECORD(M6Trade_DealSummaryResponseRecVO, Record)
public:
    QString commodityID, contractQuantity, contractFee, contractAveragePrice, transferQuantity, tranferFee,
        transferAveragePrice, transferPL, transferValueAddedTax;
};

class M6Trade_DealSummaryResponseResultVO : public ResponseResultVO {
    QORV_RECORD(M6Trade_DealSummaryResponseResultVO, ResponseResultVO)
};

QORV_LIST_REPLY(M6Trade_DealSummaryResponseVO, M6Trade_DealSummaryResponseResultVO, M6Trade_DealSummaryResponseRecVO);

class M6Trade_DealSummaryRequestVO : public M6Trade_SessionRequestVO {
    QORV_RECORD(M6Trade_DealSummaryRequestVO, RequestVO)
    QORV_QUERY("trade_sum_query", M6Trade_DealSummaryResponseVO)
};

// ---------------------------------------------------------------- "hold_query"

// One holding summary line per commodity and direction; a line with HQ 0 shows nowhere.
class M6Trade_PositionSummaryResponseRecVO : public Record {
    QORV_RECORD(M6Trade_PositionSummaryResponseRecVO, Record)
public:
    QString commodityID, buySellSign, positionAveragePrice, positionQuantity, traderOrderFrozenQuantity, topQuantity,
        topFrozenQuantity, positionMoney, deposit, positionPL, currentPricePL;
};

class M6Trade_PositionSummaryResponseResultVO : public M6Trade_StampedResultVO {
    QORV_RECORD(M6Trade_PositionSummaryResponseResultVO, M6Trade_StampedResultVO)
};

QORV_LIST_REPLY(M6Trade_PositionSummaryResponseVO, M6Trade_PositionSummaryResponseResultVO,
                M6Trade_PositionSummaryResponseRecVO);

class M6Trade_PositionSummaryRequestVO : public M6Trade_SessionRequestVO {
    QORV_RECORD(M6Trade_PositionSummaryRequestVO, RequestVO)
    QORV_QUERY("hold_query", M6Trade_PositionSummaryResponseVO)
public:
    QString commodityID, maxUpdateTime;
};

// ---------------------------------------------------------------- "holddetail_query"

// One holding; its HN is the SH of an order transferring it.
class M6Trade_PositionDetailResponseRecVO : public Record {
    QORV_RECORD(M6Trade_PositionDetailResponseRecVO, Record)
public:
    QString positionBillNum, contractDealNum, commodityID, buySellSign, price, contractQuantity, positionQuantity,
        topQuantity, positionMoney, deposit, forceTransferDaysCount, contractTime, assignedFrozenQuantity,
        assignedTopFrozenQuantity;
};

class M6Trade_PositionDetailResponseResultVO : public M6Trade_StampedResultVO {
    QORV_RECORD(M6Trade_PositionDetailResponseResultVO, M6Trade_StampedResultVO)
};

QORV_LIST_REPLY(M6Trade_PositionDetailResponseVO, M6Trade_PositionDetailResponseResultVO,
                M6Trade_PositionDetailResponseRecVO);

class M6Trade_PositionDetailRequestVO : public M6Trade_SessionRequestVO {
    QORV_RECORD(M6Trade_PositionDetailRequestVO, RequestVO)
    QORV_QUERY("holddetail_query", M6Trade_PositionDetailResponseVO)
public:
    QString commodityID, maxUpdateTime;
};

// ---------------------------------------------------------------- "query_buyorsell_quantity"

class M6Trade_OrderReferenceQuantityResponseResultVO : public ResponseResultVO {
    QORV_RECORD(M6Trade_OrderReferenceQuantityResponseResultVO, ResponseResultVO)
public:
    QString referenceQuantity;
};

class M6Trade_OrderReferenceQuantityResponseVO
    : public M6Trade_ResultReplyVO<M6Trade_OrderReferenceQuantityResponseResultVO> {
    QORV_RECORD(M6Trade_OrderReferenceQuantityResponseVO, ResponseVO)
};

class M6Trade_OrderReferenceQuantityRequestVO : public M6Trade_SessionRequestVO {
    QORV_RECORD(M6Trade_OrderReferenceQuantityRequestVO, RequestVO)
    QORV_QUERY("query_buyorsell_quantity", M6Trade_OrderReferenceQuantityResponseVO)
public:
    QString commodityID, buySellDirection, contractTransferSign, price;
};

} // namespace qorv
