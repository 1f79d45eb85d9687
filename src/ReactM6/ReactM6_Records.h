#pragma once
// The react module's XML records. The families it shares with the quote template are
// named in a line each; where react's servlet differs (more commodity elements, "USERID"
// in the holdings query, the part-trade choice in orders, the dealt quantity of an order)
// the twin carries its whole element table. React reads a row's side (BS) by its integer
// value ("02" is a sell), so its sided twins say so. Then what only react speaks: the system
// status, the spot listings and the delivery server's records, and three requests that
// are part of the vocabulary but never sent.
#include "HttpTrade/ReplyFigure.h"
#include "QuoteTemplate/Records/QuoteTradeRecords.h"

namespace qorv {

// ---------------------------------------------------------------- shared families

QORV_TWIN(ReactM6_CommodityQueryRequestVO, QuoteTrade_CommodityQueryRequestVO);
QORV_TWIN(ReactM6_CommodityQueryResponseVO, QuoteTrade_CommodityQueryResponseVO);
QORV_TWIN(ReactM6_CommodityQueryResponseResultVO, QuoteTrade_CommodityQueryResponseResultVO);
QORV_TWIN(ReactM6_DeferAmountList, QuoteTrade_DeferAmountList);
QORV_TWIN(ReactM6_DeferAmountInfo, QuoteTrade_DeferAmountInfo);
QORV_TWIN(ReactM6_FirmInfoRequestVO, QuoteTrade_FirmInfoRequestVO);
QORV_TWIN(ReactM6_FirmInfoResponseVO, QuoteTrade_FirmInfoResponseVO);
QORV_TWIN(ReactM6_FirmInfoResponseResultVO, QuoteTrade_FirmInfoResponseResultVO);
QORV_TWIN(ReactM6_HoldingQueryResponseVO, QuoteTrade_HoldingQueryResponseVO);
QORV_TWIN(ReactM6_HoldingResponseResultVO, QuoteTrade_HoldingResponseResultVO);
class ReactM6_HoldingInfo : public QuoteTrade_HoldingInfo {
    QORV_RECORD(ReactM6_HoldingInfo, QuoteTrade_HoldingInfo)
protected:
    bool readsSideByValue() const override { return true; }
};
QORV_TWIN(ReactM6_HoldingDetailQueryRequestVO, QuoteTrade_HoldingDetailQueryRequestVO);
QORV_TWIN(ReactM6_HoldingDetailQueryResponseVO, QuoteTrade_HoldingDetailQueryResponseVO);
QORV_TWIN(ReactM6_HoldingDetailResponseResultVO, QuoteTrade_HoldingDetailResponseResultVO);
class ReactM6_HoldingDetailsInfo : public QuoteTrade_HoldingDetailsInfo {
    QORV_RECORD(ReactM6_HoldingDetailsInfo, QuoteTrade_HoldingDetailsInfo)
protected:
    bool readsSideByValue() const override { return true; }
};
QORV_TWIN(ReactM6_OrderQueryRequestVO, QuoteTrade_OrderQueryRequestVO);
QORV_TWIN(ReactM6_OrderQueryResponseVO, QuoteTrade_OrderQueryResponseVO);
QORV_TWIN(ReactM6_OrderResponseResultVO, QuoteTrade_OrderResponseResultVO);
QORV_TWIN(ReactM6_TradeQueryRequestVO, QuoteTrade_TradeQueryRequestVO);
QORV_TWIN(ReactM6_TradeQueryResponseVO, QuoteTrade_TradeQueryResponseVO);
QORV_TWIN(ReactM6_TradeResponseResultVO, QuoteTrade_TradeResponseResultVO);
class ReactM6_TradeInfo : public QuoteTrade_TradeInfo {
    QORV_RECORD(ReactM6_TradeInfo, QuoteTrade_TradeInfo)
protected:
    bool readsSideByValue() const override { return true; }
};
QORV_TWIN(ReactM6_OrderCancelRequestVO, QuoteTrade_OrderCancelRequestVO);
QORV_TWIN(ReactM6_OrderCancelResponseVO, QuoteTrade_OrderCancelResponseVO);
QORV_TWIN(ReactM6_OrderCancelResultVO, QuoteTrade_OrderCancelResultVO);
QORV_TWIN(ReactM6_OrderSSubmitResponseVO, QuoteTrade_OrderSSubmitResponseVO);
QORV_TWIN(ReactM6_OrderSSubmitResultVO, QuoteTrade_OrderSSubmitResultVO);
QORV_TWIN(ReactM6_OrderXSubmitResponseVO, QuoteTrade_OrderXSubmitResponseVO);
QORV_TWIN(ReactM6_OrderXSubmitResultVO, QuoteTrade_OrderXSubmitResultVO);
QORV_TWIN(ReactM6_SetLossProfitRequestVO, QuoteTrade_SetLossProfitRequestVO);
QORV_TWIN(ReactM6_SetLossProfitResponseVO, QuoteTrade_SetLossProfitResponseVO);
QORV_TWIN(ReactM6_SetLossProfitResponseResultVO, QuoteTrade_SetLossProfitResponseResultVO);
QORV_TWIN(ReactM6_WithDrawLossProfitRequestVO, QuoteTrade_WithDrawLossProfitRequestVO);
QORV_TWIN(ReactM6_WithdrawLossProfitResponseVO, QuoteTrade_WithdrawLossProfitResponseVO);
QORV_TWIN(ReactM6_WithdrawLossProfitResponseResultVO, QuoteTrade_WithdrawLossProfitResponseResultVO);
QORV_TWIN(ReactM6_OtherFirmQueryRequestVO, QuoteTrade_OtherFirmQueryRequestVO);
QORV_TWIN(ReactM6_OtherFirmQueryResponseVO, QuoteTrade_OtherFirmQueryResponseVO);
QORV_TWIN(ReactM6_OtherFirmQueryResultVO, QuoteTrade_OtherFirmQueryResultVO);
QORV_TWIN(ReactM6_OtherFirmQueryInfo, QuoteTrade_OtherFirmQueryInfo);
QORV_TWIN(ReactM6_FirmHoldSumResponseVO, QuoteTrade_FirmHoldSumResponseVO);
QORV_TWIN(ReactM6_FirmHoldSumResultVO, QuoteTrade_FirmHoldSumResultVO);
QORV_TWIN(ReactM6_FirmHoldSumInfo, QuoteTrade_FirmHoldSumInfo);

// ---------------------------------------------------------------- where react differs

// The commodity row: the template's 52 elements, then the delivery days, the quantity
// standard and the part-trade permissions (61 in all). The market-order deviation bounds
// are the template's members under react's names.
class ReactM6_CommodityQueryInfo : public QuoteTrade_CommodityQueryInfo {
    QORV_RECORD(ReactM6_CommodityQueryInfo, QuoteTrade_CommodityQueryInfo)
public:
    QString buyDeliveryDays, sellDeliveryDays, buyDeliveryPrepareDays, sellDeliveryPrepareDays, quantityStand,
        zjdPartTrans, marketZjdPartTrans, sjdPartTrans, marketSjdPartTrans;

    const QString& userReactM6DotDiffMIN() const { return userQuoteDotDiffMIN; }
    const QString& userReactM6DotDiffMAX() const { return userQuoteDotDiffMAX; }
    const QString& userReactM6DotDiffDefault() const { return userQuoteDotDiffDefault; }
    // Whether limit delisting, and the quick order screen and market delisting, offer
    // the part-trade choice.
    // A flag that is no whole number offers nothing.
    bool limitDelistingPartTrade() const { return ReplyFigure::whole(zjdPartTrans).value_or(0) != 0; }
    bool marketDelistingPartTrade() const { return ReplyFigure::whole(sjdPartTrans).value_or(0) != 0; }
};

// The holdings query names its trader "USERID".
class ReactM6_HoldingQueryRequestVO : public QuoteTrade_HoldingQueryRequestVO {
    QORV_RECORD(ReactM6_HoldingQueryRequestVO, QuoteTrade_HoldingQueryRequestVO)
};

// Market and limit orders carry the part-trade choice ("1" chosen, "0" offered and not
// chosen or a close; unset where no choice is offered).
class ReactM6_OrderSSubmitRequestVO : public QuoteTrade_OrderSSubmitRequestVO {
    QORV_RECORD(ReactM6_OrderSSubmitRequestVO, QuoteTrade_OrderSSubmitRequestVO)
public:
    QString partTrans;
};

class ReactM6_OrderXSubmitRequestVO : public QuoteTrade_OrderXSubmitRequestVO {
    QORV_RECORD(ReactM6_OrderXSubmitRequestVO, QuoteTrade_OrderXSubmitRequestVO)
public:
    QString partTrans;
};

// An order row also tells the quantity dealt so far.
class ReactM6_OrderInfo : public QuoteTrade_OrderInfo {
    QORV_RECORD(ReactM6_OrderInfo, QuoteTrade_OrderInfo)
public:
    QString tradeQuantity;
    double dealtQuantity() const { return QuoteTradeRead::asDouble(tradeQuantity); }

protected:
    bool readsSideByValue() const override { return true; }
};

// The member position summary asks with U and SI alone.
class ReactM6_FirmHoldSumRequestVO : public QuoteTrade_SessionRequestVO {
    QORV_RECORD(ReactM6_FirmHoldSumRequestVO, RequestVO)
    QORV_QUERY("firmhold_sum", ReactM6_FirmHoldSumResponseVO)
};

// ---------------------------------------------------------------- what only react speaks

// A result whose text the module reads under the name "message".
class ReactM6_OwnResultVO : public ResponseResultVO {
    QORV_RECORD(ReactM6_OwnResultVO, ResponseResultVO)
public:
    const QString& message() const { return retMessage; }
};

#define REACTM6_RESULT(Name)                 \
    class Name : public ReactM6_OwnResultVO { \
        QORV_RECORD(Name, ReactM6_OwnResultVO) \
    }

// "sysstatus_query": the trade system's state as text ("3" and "10" matter to the module).
class ReactM6_SystemStatusQueryResponseResultVO : public ReactM6_OwnResultVO {
    QORV_RECORD(ReactM6_SystemStatusQueryResponseResultVO, ReactM6_OwnResultVO)
public:
    QString systemStatus;
    // The status as the module keeps it: the integer value, cut to one byte; a status that
    // is no whole number is kept as 0, none of the states the module acts on.
    quint8 statusByte() const { return static_cast<quint8>(ReplyFigure::whole(systemStatus).value_or(0) & 0xFF); }
};

class ReactM6_SystemStatusQueryResponseVO
    : public QuoteTrade_ResultReplyVO<ReactM6_SystemStatusQueryResponseResultVO> {
    QORV_RECORD(ReactM6_SystemStatusQueryResponseVO, ResponseVO)
};

class ReactM6_SystemStatusQueryRequestVO : public QuoteTrade_SessionRequestVO {
    QORV_RECORD(ReactM6_SystemStatusQueryRequestVO, RequestVO)
    QORV_QUERY("sysstatus_query", ReactM6_SystemStatusQueryResponseVO)
};

// "spot_pendingorder_query": one row per spot listing a member posted.
class ReactM6_SpotPendingOrderQueryResponseResultListRecVO : public QuoteTrade_SidedRow {
    QORV_RECORD(ReactM6_SpotPendingOrderQueryResponseResultListRecVO, Record)
public:
    QString commodityID, isBuySell, delistingQuantity, listingPrice, listingQuantity, reDeListingQuantity,
        deliveryDays, deliveryPrepareDays, listingMemberID, modifyTime;
    std::optional<QuoteTradeRead::Side> side() const { return sideOf(isBuySell); }

protected:
    bool readsSideByValue() const override { return true; }
};

REACTM6_RESULT(ReactM6_SpotPendingOrderQueryResponseResultVO);
QORV_LIST_REPLY(ReactM6_SpotPendingOrderQueryResponseVO, ReactM6_SpotPendingOrderQueryResponseResultVO,
                ReactM6_SpotPendingOrderQueryResponseResultListRecVO);

class ReactM6_SpotPendingOrderQueryRequestVO : public QuoteTrade_SessionRequestVO {
    QORV_RECORD(ReactM6_SpotPendingOrderQueryRequestVO, RequestVO)
    QORV_QUERY("spot_pendingorder_query", ReactM6_SpotPendingOrderQueryResponseVO)
};

// "spot_delivery_apply" (delivery server): delisting a spot listing with delivery.
class ReactM6_SpotDeliveryApplyResponseResultVO : public ReactM6_OwnResultVO {
    QORV_RECORD(ReactM6_SpotDeliveryApplyResponseResultVO, ReactM6_OwnResultVO)
public:
    QString applyID;
};

class ReactM6_SpotDeliveryApplyResponseVO : public QuoteTrade_ResultReplyVO<ReactM6_SpotDeliveryApplyResponseResultVO> {
    QORV_RECORD(ReactM6_SpotDeliveryApplyResponseVO, ResponseVO)
};

class ReactM6_SpotDeliveryApplyRequestVO : public QuoteTrade_SessionRequestVO {
    QORV_RECORD(ReactM6_SpotDeliveryApplyRequestVO, RequestVO)
    QORV_ACTION("spot_delivery_apply", ReactM6_SpotDeliveryApplyResponseVO)
public:
    QString commodityID, tradeID, buyOrSell, deListingQuantity, deListingPrice, maxInterval, listingMemberID;
};

// "delivery_apply" (delivery server): a delivery application of a holding.
class ReactM6_DeliveryApplyResponseResultVO : public ReactM6_OwnResultVO {
    QORV_RECORD(ReactM6_DeliveryApplyResponseResultVO, ReactM6_OwnResultVO)
public:
    QString applyNum;
};

class ReactM6_DeliveryApplyResponseVO : public QuoteTrade_ResultReplyVO<ReactM6_DeliveryApplyResponseResultVO> {
    QORV_RECORD(ReactM6_DeliveryApplyResponseVO, ResponseVO)
};

class ReactM6_DeliveryApplyRequestVO : public QuoteTrade_SessionRequestVO {
    QORV_RECORD(ReactM6_DeliveryApplyRequestVO, RequestVO)
    QORV_ACTION("delivery_apply", ReactM6_DeliveryApplyResponseVO)
public:
    QString holdNum, deliveryQuantity, orderNum;
};

// "delivery_bill_query" (delivery server): the warehouse receipts a seller may deliver.
class ReactM6_DeliveryBillQueryResponseResultListRecVO : public Record {
    QORV_RECORD(ReactM6_DeliveryBillQueryResponseResultListRecVO, Record)
public:
    QString orderID, orderQuantity;
};

REACTM6_RESULT(ReactM6_DeliveryBillQueryResponseResultVO);
QORV_LIST_REPLY(ReactM6_DeliveryBillQueryResponseVO, ReactM6_DeliveryBillQueryResponseResultVO,
                ReactM6_DeliveryBillQueryResponseResultListRecVO);

class ReactM6_DeliveryBillQueryRequestVO : public QuoteTrade_SessionRequestVO {
    QORV_RECORD(ReactM6_DeliveryBillQueryRequestVO, RequestVO)
    QORV_QUERY("delivery_bill_query", ReactM6_DeliveryBillQueryResponseVO)
public:
    QString deliveryQuantity, commodityID;
};

// "delivery_query" (delivery server): the trader's delivery applications, each with the
// receipts it delivers.
class RecBisBI : public Record {
    QORV_RECORD(RecBisBI, Record)
public:
    QString orderNum, orderQuantity, orderVoucherID, branchName, storeID, unit, orderType, createTime;
};

class RecBis : public ListHolderVO {
    QORV_RECORD(RecBis, ListHolderVO)
public:
    QList<std::shared_ptr<RecBisBI>> bis;
};

class ReactM6_DeliveryQueryResponseResultListRecVO : public QuoteTrade_SidedRow {
    QORV_RECORD(ReactM6_DeliveryQueryResponseResultListRecVO, Record)
public:
    QString applyID, commodityID, deliveryQuantity, isBuySell, deliveryPrice, holdNum, deliveryMoney, deliveryMargin,
        deliveryFee, deliveryTax, penalty, traderID, applyTime, deliveryStatus, tradeType, agentID;
    std::shared_ptr<RecBis> bis;
    std::optional<QuoteTradeRead::Side> side() const { return sideOf(isBuySell); }
    // Withdrawal is offered for an application just made, payment for one awaiting it.
    bool offersWithdrawal() const { return deliveryStatus == QLatin1String("0"); }
    bool offersPayment() const { return deliveryStatus == QLatin1String("2"); }

protected:
    bool readsSideByValue() const override { return true; }
};

REACTM6_RESULT(ReactM6_DeliveryQueryResponseResultVO);
QORV_LIST_REPLY(ReactM6_DeliveryQueryResponseVO, ReactM6_DeliveryQueryResponseResultVO,
                ReactM6_DeliveryQueryResponseResultListRecVO);

class ReactM6_DeliveryQueryRequestVO : public QuoteTrade_SessionRequestVO {
    QORV_RECORD(ReactM6_DeliveryQueryRequestVO, RequestVO)
    QORV_QUERY("delivery_query", ReactM6_DeliveryQueryResponseVO)
};

// "delivery_withdraw" and "payment" (delivery server): by application number.
REACTM6_RESULT(ReactM6_DeliveryWithdrawResponseResultVO);
class ReactM6_DeliveryWithdrawResponseVO : public QuoteTrade_ResultReplyVO<ReactM6_DeliveryWithdrawResponseResultVO> {
    QORV_RECORD(ReactM6_DeliveryWithdrawResponseVO, ResponseVO)
};

class ReactM6_DeliveryWithdrawRequestVO : public QuoteTrade_SessionRequestVO {
    QORV_RECORD(ReactM6_DeliveryWithdrawRequestVO, RequestVO)
    QORV_ACTION("delivery_withdraw", ReactM6_DeliveryWithdrawResponseVO)
public:
    QString delivertyID;
};

REACTM6_RESULT(ReactM6_PaymentResponseResultVO);
class ReactM6_PaymentResponseVO : public QuoteTrade_ResultReplyVO<ReactM6_PaymentResponseResultVO> {
    QORV_RECORD(ReactM6_PaymentResponseVO, ResponseVO)
};

class ReactM6_PaymentRequestVO : public QuoteTrade_SessionRequestVO {
    QORV_RECORD(ReactM6_PaymentRequestVO, RequestVO)
    QORV_ACTION("payment", ReactM6_PaymentResponseVO)
public:
    QString delivertyID;
};

// ---------------------------------------------------------------- declared, never sent

class ReactM6_CustomerOrderQueryResponseResultListRecVO : public Record {
    QORV_RECORD(ReactM6_CustomerOrderQueryResponseResultListRecVO, Record)
public:
    QString commodityID, buyAveragePrice, buyHoldMoney, buyQuantity, buyProfile, sellAveragePrice, sellHoldMoney,
        sellQuantity, sellProfile, jTC, profile;
};

REACTM6_RESULT(ReactM6_CustomerOrderQueryResponseResultVO);
QORV_LIST_REPLY(ReactM6_CustomerOrderQueryResponseVO, ReactM6_CustomerOrderQueryResponseResultVO,
                ReactM6_CustomerOrderQueryResponseResultListRecVO);

class ReactM6_CustomerOrderQueryRequestVO : public QuoteTrade_SessionRequestVO {
    QORV_RECORD(ReactM6_CustomerOrderQueryRequestVO, RequestVO)
    QORV_QUERY("customer_order_query", ReactM6_CustomerOrderQueryResponseVO)
public:
    QString commodityID;
};

class ReactM6_FirmFundsInfoResponseResultListRecVO : public Record {
    QORV_RECORD(ReactM6_FirmFundsInfoResponseResultListRecVO, Record)
public:
    QString memberProfile, transProfile, transCloseProfile, dProfile, riskMargin, memberJTC, memberTFF, transCFF,
        memberTTF, memberTJTCF, memberTMJTCF, minReserve, deducted, memberType, state;
};

REACTM6_RESULT(ReactM6_FirmFundsInfoResponseResultVO);
QORV_LIST_REPLY(ReactM6_FirmFundsInfoResponseVO, ReactM6_FirmFundsInfoResponseResultVO,
                ReactM6_FirmFundsInfoResponseResultListRecVO);

class ReactM6_FirmFundsInfoRequestVO : public QuoteTrade_SessionRequestVO {
    QORV_RECORD(ReactM6_FirmFundsInfoRequestVO, RequestVO)
    QORV_QUERY("firmfunds_info", ReactM6_FirmFundsInfoResponseVO)
};

#undef REACTM6_RESULT

// The list holders and rows under the names the module's screens use.
using ReactM6_CommodityQueryInfoResultList = RecordListVO<QuoteTrade_CommodityQueryInfo>;
using ReactM6_HoldingInfoResultList = RecordListVO<QuoteTrade_HoldingInfo>;
using ReactM6_HoldingDetailInfoResultList = RecordListVO<QuoteTrade_HoldingDetailsInfo>;
using ReactM6_OrderInfoResultList = RecordListVO<QuoteTrade_OrderInfo>;
using ReactM6TradeInfoResultList = RecordListVO<QuoteTrade_TradeInfo>;
using ReactM6_OtherFirmQueryResultList = RecordListVO<QuoteTrade_OtherFirmQueryInfo>;
using ReactM6TradeInfo = ReactM6_TradeInfo;
using ReactM6TradeResponseResultVO = ReactM6_TradeResponseResultVO;

} // namespace qorv
