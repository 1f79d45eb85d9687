#pragma once
// The subscription and allotment protocols of the issue/sale template, declared once under
// "IssueSale_" (the sale module of the same generation sends the same protocols); each
// module names the classes in a line each.
//
// Subscription: the issue commodities open for subscription, the largest quantity the
// trader may still subscribe under a plan, the application, the trader's applications,
// the deletion of one, and the deals applications produced. Allotment: ratio allotments
// with their maximum, take-up and deals; targeted allotments and their deals.
//
// Every element is text and stays text; a number is read from the text on each access
// (IssueSaleNumbers.h). The allotment rows convert nothing. "P" and "IC" are a price and
// an amount here, not secrets.
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"

namespace qorv {

// ---------------------------------------------------------------- "issue_commodity_query"
class IssueSale_IssueCommodityInfo : public Record {
    QORV_RECORD(IssueSale_IssueCommodityInfo, Record)
public:
    QString planID, commodityID, commodityName, issuePrice, issueQuantity, issueMaxQuantity, issueMinQuantity,
        issueMinChangeQuantity, startDate, endDate;
    Figure issuePriceValue() const { return IssueSaleNumber::figure(issuePrice); }
    Figure issueQuantityValue() const { return IssueSaleNumber::quantity64(issueQuantity); }
    Figure issueMaxQuantityValue() const { return IssueSaleNumber::quantity64(issueMaxQuantity); }
    Figure issueMinQuantityValue() const { return IssueSaleNumber::quantity64(issueMinQuantity); }
    Figure issueMinChangeQuantityValue() const { return IssueSaleNumber::quantity64(issueMinChangeQuantity); }
};

class IssueSale_IssueCommodityResultList : public ListHolderVO {
    QORV_RECORD(IssueSale_IssueCommodityResultList, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSale_IssueCommodityInfo>> issueCommodityArray;
};

class IssueSale_IssueCommodityResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_IssueCommodityResultVO, IssueSale_ResultVO)
};

class IssueSale_IssueCommodityResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_IssueCommodityResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_IssueCommodityResultVO> result;
    std::shared_ptr<IssueSale_IssueCommodityResultList> resultList;
};

class IssueSale_IssueCommodityRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_IssueCommodityRequestVO, RequestVO)
    QORV_QUERY("issue_commodity_query", IssueSale_IssueCommodityResponseVO)
public:
    QString userID, sessionID;
};

// ---------------------------------------------------------------- "issue_purchase_maxqty_query"
class IssueSale_IssueCommodityDetailResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_IssueCommodityDetailResultVO, IssueSale_ResultVO)
public:
    QString maxAbleQuantity;
    Figure maxAbleQuantityValue() const { return IssueSaleNumber::quantity64(maxAbleQuantity); }
};

class IssueSale_IssueCommodityDetailResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_IssueCommodityDetailResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_IssueCommodityDetailResultVO> result;
};

class IssueSale_IssueCommodityDetailRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_IssueCommodityDetailRequestVO, RequestVO)
    QORV_QUERY("issue_purchase_maxqty_query", IssueSale_IssueCommodityDetailResponseVO)
public:
    QString userID, planID, sessionID;
};

// ---------------------------------------------------------------- "issue_apply"
class IssueSale_IssueOrderResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_IssueOrderResultVO, IssueSale_ResultVO)
};

class IssueSale_IssueOrderResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_IssueOrderResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_IssueOrderResultVO> result;
};

// The quantity goes out as typed; SI comes last here.
class IssueSale_IssueOrderRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_IssueOrderRequestVO, RequestVO)
    QORV_ACTION("issue_apply", IssueSale_IssueOrderResponseVO)
public:
    QString userID, planID, quantityID, sessionID;
};

// ---------------------------------------------------------------- "issue_apply_query"
class IssueSale_IssueOrderQueryInfo : public Record {
    QORV_RECORD(IssueSale_IssueOrderQueryInfo, Record)
public:
    QString issueNO, planID, commodityID, commodityName, startDate, endDate, orderState, price, quantity, time,
        freezeFand, freezeHandFand, delectTime;
    Figure priceValue() const { return IssueSaleNumber::figure(price); }
    Figure quantityValue() const { return IssueSaleNumber::quantity64(quantity); }
    Figure freezeFandValue() const { return IssueSaleNumber::figure(freezeFand); }
    Figure freezeHandFandValue() const { return IssueSaleNumber::figure(freezeHandFand); }
};

class IssueSale_IssueOrderQueryResultList : public ListHolderVO {
    QORV_RECORD(IssueSale_IssueOrderQueryResultList, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSale_IssueOrderQueryInfo>> orderQueryArray;
};

class IssueSale_IssueOrderQueryResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_IssueOrderQueryResultVO, IssueSale_ResultVO)
public:
    QString totolRecord;
    std::optional<qint64> totolRecordValue() const { return IssueSaleNumber::whole(totolRecord); }
};

class IssueSale_IssueOrderQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_IssueOrderQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_IssueOrderQueryResultVO> result;
    std::shared_ptr<IssueSale_IssueOrderQueryResultList> resultList;
};

class IssueSale_IssueOrderQueryRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_IssueOrderQueryRequestVO, RequestVO)
    QORV_QUERY("issue_apply_query", IssueSale_IssueOrderQueryResponseVO)
public:
    QString userID, sessionID;
};

// ---------------------------------------------------------------- "issue_deletepurchase"
class IssueSale_DeletePurchaseResponseVOResult : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_DeletePurchaseResponseVOResult, IssueSale_ResultVO)
};

class IssueSale_DeletePurchaseResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_DeletePurchaseResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_DeletePurchaseResponseVOResult> result;
};

// PI carries the application number (AI of its row), not a plan.
class IssueSale_DeletePurchaseRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_DeletePurchaseRequestVO, RequestVO)
    QORV_ACTION("issue_deletepurchase", IssueSale_DeletePurchaseResponseVO)
public:
    QString userID, planID, sessionID;
};

// ---------------------------------------------------------------- "issue_trade_query"
class IssueSale_IssueTradeQueryInfo : public Record {
    QORV_RECORD(IssueSale_IssueTradeQueryInfo, Record)
public:
    QString tradeNO, orderNO, planID, commodityID, commodityName, startDate, endDate, buySell, price, quantity, ic, icf,
        tradeTime;
    Figure priceValue() const { return IssueSaleNumber::figure(price); }
    Figure quantityValue() const { return IssueSaleNumber::quantity64(quantity); }
    Figure icValue() const { return IssueSaleNumber::figure(ic); }
    Figure icfValue() const { return IssueSaleNumber::figure(icf); }
};

class IssueSale_IssueTradeQueryResultList : public ListHolderVO {
    QORV_RECORD(IssueSale_IssueTradeQueryResultList, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSale_IssueTradeQueryInfo>> tradeQueryArray;
};

class IssueSale_IssueTradeQueryResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_IssueTradeQueryResultVO, IssueSale_ResultVO)
};

class IssueSale_IssueTradeQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_IssueTradeQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_IssueTradeQueryResultVO> result;
    std::shared_ptr<IssueSale_IssueTradeQueryResultList> resultList;
};

class IssueSale_IssueTradeQueryRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_IssueTradeQueryRequestVO, RequestVO)
    QORV_QUERY("issue_trade_query", IssueSale_IssueTradeQueryResponseVO)
public:
    QString userID, sessionID;
};

// ---------------------------------------------------------------- "issue_ratioassign_query"
class IssueSale_IssueRatioassignQueryInfo : public Record {
    QORV_RECORD(IssueSale_IssueRatioassignQueryInfo, Record)
public:
    QString rationID, rationPlanID, commodityID, CommodityName, registerDate, rationStartID, rationEndID, rationPrice,
        advanceRationQuantity, relityRationQuantity, advanceRationFand, advanceRationFreezeFand, relityRationFand,
        advanceRationHandFand, relityRationHandFand, handFund, rationType, turnType, createTime;
};

class IssueSale_IssueRatioassignQueryResponseVOResultList : public ListHolderVO {
    QORV_RECORD(IssueSale_IssueRatioassignQueryResponseVOResultList, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSale_IssueRatioassignQueryInfo>> tradeArray;
};

class IssueSale_IssueRatioassignQueryResponseResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_IssueRatioassignQueryResponseResultVO, IssueSale_ResultVO)
};

class IssueSale_IssueRatioassignQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_IssueRatioassignQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_IssueRatioassignQueryResponseResultVO> result;
    std::shared_ptr<IssueSale_IssueRatioassignQueryResponseVOResultList> resultList;
};

class IssueSale_IssueRatioassignQueryRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_IssueRatioassignQueryRequestVO, RequestVO)
    QORV_QUERY("issue_ratioassign_query", IssueSale_IssueRatioassignQueryResponseVO)
public:
    QString userID, sessionID;
};

// ---------------------------------------------------------------- "issue_ratioassign_maxqty_query"
class IssueSale_IssueRatioassignMaxqtyQueryResponseVOResult : public ResponseResultVO {
    QORV_RECORD(IssueSale_IssueRatioassignMaxqtyQueryResponseVOResult, ResponseResultVO)
public:
    QString maxQuatity, args;
};

class IssueSale_IssueRatioassignMaxqtyQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_IssueRatioassignMaxqtyQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_IssueRatioassignMaxqtyQueryResponseVOResult> result;
};

class IssueSale_IssueRatioassignMaxqtyQueryRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_IssueRatioassignMaxqtyQueryRequestVO, RequestVO)
    QORV_QUERY("issue_ratioassign_maxqty_query", IssueSale_IssueRatioassignMaxqtyQueryResponseVO)
public:
    QString userID, sessionID, issueID;
};

// ---------------------------------------------------------------- "issue_ratioassign_sure"
class IssueSale_IssueRatioassignSureResponseVOResult : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_IssueRatioassignSureResponseVOResult, IssueSale_ResultVO)
};

class IssueSale_IssueRatioassignSureResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_IssueRatioassignSureResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_IssueRatioassignSureResponseVOResult> result;
};

// The quantity (as typed) precedes the allotment number on the wire.
class IssueSale_IssueRatioassignSureRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_IssueRatioassignSureRequestVO, RequestVO)
    QORV_ACTION("issue_ratioassign_sure", IssueSale_IssueRatioassignSureResponseVO)
public:
    QString userID, sessionID, rationQuatity, rationID;
};

// ---------------------------------------------------------------- "issue_radiotrade_query"
class IssueSale_IssueRadtotradeQueryInfo : public Record {
    QORV_RECORD(IssueSale_IssueRadtotradeQueryInfo, Record)
public:
    QString tradeID, rationID, rationPlanID, commodityID, commodityName, registDate, rationStartID, rationStopID,
        tradePrcie, tradeQuatity, tradeFand, tradeHandFand, tradeDate, bsType, tradeDateTime;
};

class IssueSale_IssueRadtotradeQueryResponseVOResultList : public ListHolderVO {
    QORV_RECORD(IssueSale_IssueRadtotradeQueryResponseVOResultList, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSale_IssueRadtotradeQueryInfo>> tradeArray;
};

class IssueSale_IssueRadtotradeQueryResponseResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_IssueRadtotradeQueryResponseResultVO, IssueSale_ResultVO)
};

class IssueSale_IssueRadtotradeQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_IssueRadtotradeQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_IssueRadtotradeQueryResponseResultVO> result;
    std::shared_ptr<IssueSale_IssueRadtotradeQueryResponseVOResultList> resultList;
};

class IssueSale_IssueRadtotradeQueryRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_IssueRadtotradeQueryRequestVO, RequestVO)
    QORV_QUERY("issue_radiotrade_query", IssueSale_IssueRadtotradeQueryResponseVO)
public:
    QString userID, sessionID;
};

// ---------------------------------------------------------------- "issue_specassign_order_query"
class IssueSale_IssuepecassignOrderQueryInfo : public Record {
    QORV_RECORD(IssueSale_IssuepecassignOrderQueryInfo, Record)
public:
    QString radtionID, radtionPlanID, commodityID, commodityName, radtionStartDate, raditionEndDate, raditionPrice,
        raditionQuatity, creatTime, freezeFand, freezeHandFand;
};

class IssueSale_IssuepecassignOrderQueryResponseVOResultList : public ListHolderVO {
    QORV_RECORD(IssueSale_IssuepecassignOrderQueryResponseVOResultList, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSale_IssuepecassignOrderQueryInfo>> tradeArray;
};

class IssueSale_IssuepecassignOrderQueryResponseResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_IssuepecassignOrderQueryResponseResultVO, IssueSale_ResultVO)
};

class IssueSale_IssuepecassignOrderQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_IssuepecassignOrderQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_IssuepecassignOrderQueryResponseResultVO> result;
    std::shared_ptr<IssueSale_IssuepecassignOrderQueryResponseVOResultList> resultList;
};

class IssueSale_IssuepecassignOrderQueryRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_IssuepecassignOrderQueryRequestVO, RequestVO)
    QORV_QUERY("issue_specassign_order_query", IssueSale_IssuepecassignOrderQueryResponseVO)
public:
    QString userID, sessionID;
};

// ---------------------------------------------------------------- "issue_specassign_trade_query"
class IssueSale_IssueSpecassignTradeQueryInfo : public Record {
    QORV_RECORD(IssueSale_IssueSpecassignTradeQueryInfo, Record)
public:
    QString tradeID, rationID, rationPlanID, commodityID, commodityName, rationStartID, rationStopID, tradePrcie,
        tradeQuatity, tradeDate, tradeFand, tradeHandFand;
};

class IssueSale_IssueSpecassignTradeQueryResponseVOResultList : public ListHolderVO {
    QORV_RECORD(IssueSale_IssueSpecassignTradeQueryResponseVOResultList, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSale_IssueSpecassignTradeQueryInfo>> tradeArray;
};

class IssueSale_IssueSpecassignTradeQueryResponseResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_IssueSpecassignTradeQueryResponseResultVO, IssueSale_ResultVO)
};

class IssueSale_IssueSpecassignTradeQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_IssueSpecassignTradeQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_IssueSpecassignTradeQueryResponseResultVO> result;
    std::shared_ptr<IssueSale_IssueSpecassignTradeQueryResponseVOResultList> resultList;
};

class IssueSale_IssueSpecassignTradeQueryRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_IssueSpecassignTradeQueryRequestVO, RequestVO)
    QORV_QUERY("issue_specassign_trade_query", IssueSale_IssueSpecassignTradeQueryResponseVO)
public:
    QString userID, sessionID;
};

} // namespace qorv
