/*
 * Declares the typed messages by which the custody screens talk to the server, one group per
 * protocol. A request names its protocol and its reply class; the reply holds a result and, for
 * the protocols that return rows, a list holder whose tradeArray carries them. Replies, results,
 * list holders and rows are tied together by shared pointers, so a screen can keep a row after the
 * reply itself is gone. The two functions at the end turn chosen bill rows into the quantity and
 * bill texts of an application request.
 */
#pragma once
// The custody protocols of the issue/sale template, declared once under "IssueSale_" (the
// sale module of the same generation sends the same protocols); each module names the
// classes in a line each.
//
// Custody plans: the plans open to the trader, the warehouses of a plan's commodity, the
// trader's warehouse bills in one warehouse, the application handing bills in, the
// trader's applications and the revocation of one. Custody issues: the issues open for
// subscription, the most the trader may subscribe, the purchase, the purchase orders, the
// deletion of one and the deals purchases produced.
//
// Every element is text and stays text; screens read numbers from the texts
// (IssueSaleNumbers.h). "IC" is a deal amount here, not a secret.
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"

namespace qorv {

// ---------------------------------------------------------------- "issue_trustplan_query"
class IssueSale_TrustplanQueryInfo : public Record {
    QORV_RECORD(IssueSale_TrustplanQueryInfo, Record)
public:
    // The plan list sorts by trustplanID, and the application form sends it on as the plan applied
    // for. listingFund and issueScale are rates, multiplied by a hook's scale and shown with a
    // percent sign, while trustplanPrice is shown as a price. overdueFine and overdueDate are
    // received but have no field in the plan list.
    QString trustplanID, commodityID, commodityName, starData, stopData, listingFund, trustplanPrice, issueScale, overdueFine, overdueDate;
};

// Holds the rows of one reply. The reply may come without this holder, so a reader tests the
// pointer before it touches tradeArray.
class IssueSale_TrustplanQueryResponseVOResultList : public ListHolderVO {
    QORV_RECORD(IssueSale_TrustplanQueryResponseVOResultList, ListHolderVO)
public:
    // Rows are shared, not copied: a screen that takes this list over holds the same objects, and
    // comparing two entries compares pointers, not the texts inside.
    QList<std::shared_ptr<IssueSale_TrustplanQueryInfo>> tradeArray;
};

// Adds nothing to the shared result class, but gives this protocol a result type of its own, which
// the reply below names in its pointer.
class IssueSale_TrustplanQueryResponseVOResult : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_TrustplanQueryResponseVOResult, IssueSale_ResultVO)
};

// Pairs the outcome of the query with its rows. Both pointers start out null and are filled
// separately, so neither one tells whether the other is there.
class IssueSale_TrustplanQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_TrustplanQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_TrustplanQueryResponseVOResult> result;
    std::shared_ptr<IssueSale_TrustplanQueryResponseVOResultList> resultList;
};

// Ties the protocol name to the class its reply is read into. Requests that only ask are declared
// with QORV_QUERY; applying, revoking, purchasing and deleting a purchase use QORV_ACTION instead.
class IssueSale_TrustplanQueryRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_TrustplanQueryRequestVO, RequestVO)
    QORV_QUERY("issue_trustplan_query", IssueSale_TrustplanQueryResponseVO)
public:
    // Each request in this header begins with these two. The plan screens do not fill them in
    // themselves: they pass only what the trader chose and leave the rest to the sender.
    QString userID, sessionID;
};

// ---------------------------------------------------------------- "warehouse_query"
class IssueSale_WarehouseQueryInfo : public Record {
    QORV_RECORD(IssueSale_WarehouseQueryInfo, Record)
public:
    // An empty warehouseID means that no warehouse is chosen. The form relies on this for the
    // placeholder at the top of its picker, which has a name to show but no number to query by.
    QString warehouseID, warehouseName;
};

class IssueSale_WarehouseQueryResponseVOResultList : public ListHolderVO {
    QORV_RECORD(IssueSale_WarehouseQueryResponseVOResultList, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSale_WarehouseQueryInfo>> tradeArray;
};

class IssueSale_WarehouseQueryResponseResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_WarehouseQueryResponseResultVO, IssueSale_ResultVO)
};

class IssueSale_WarehouseQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_WarehouseQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_WarehouseQueryResponseResultVO> result;
    std::shared_ptr<IssueSale_WarehouseQueryResponseVOResultList> resultList;
};

class IssueSale_WarehouseQueryRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_WarehouseQueryRequestVO, RequestVO)
    QORV_QUERY("warehouse_query", IssueSale_WarehouseQueryResponseVO)
public:
    // commodityID is the commodity of the plan being applied for; the form passes it as the one
    // argument of this query.
    QString userID, sessionID, commodityID;
};

// ---------------------------------------------------------------- "issue_trust_bill_query"
class IssueSale_TrustBillQueryInfo : public Record {
    QORV_RECORD(IssueSale_TrustBillQueryInfo, Record)
public:
    // billID identifies a bill from one reply to the next, since each reply brings new row
    // objects. commodityQuantury is used in three ways: "12.7" is shown as 13, counts as 12 in the
    // total and is sent as "12.7" in the bill list.
    QString billID, commodityQuantury, ution, creatTime;
};

class IssueSale_TrustBillQueryResponseVOResultList : public ListHolderVO {
    QORV_RECORD(IssueSale_TrustBillQueryResponseVOResultList, ListHolderVO)
public:
    // The form's choice points at these same row objects, so when a new list replaces this one the
    // choice has to be moved over to the new rows by bill number.
    QList<std::shared_ptr<IssueSale_TrustBillQueryInfo>> tradeArray;
};

class IssueSale_TrustBillQueryResponseResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_TrustBillQueryResponseResultVO, IssueSale_ResultVO)
};

class IssueSale_TrustBillQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_TrustBillQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_TrustBillQueryResponseResultVO> result;
    std::shared_ptr<IssueSale_TrustBillQueryResponseVOResultList> resultList;
};

class IssueSale_TrustBillQueryRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_TrustBillQueryRequestVO, RequestVO)
    QORV_QUERY("issue_trust_bill_query", IssueSale_TrustBillQueryResponseVO)
public:
    // The form passes the last two as arguments in this order, commodity first and then warehouse.
    QString userID, sessionID, commodityID, warehouseID;
};

// ---------------------------------------------------------------- "issue_trust_apply"
class IssueSale_TrustApplyResponseVOResult : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_TrustApplyResponseVOResult, IssueSale_ResultVO)
};

// An action's reply has no list holder: it reports the outcome, and a screen that wants the new
// state has to query again.
class IssueSale_TrustApplyResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_TrustApplyResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_TrustApplyResponseVOResult> result;
};

class IssueSale_TrustApplyRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_TrustApplyRequestVO, RequestVO)
    QORV_ACTION("issue_trust_apply", IssueSale_TrustApplyResponseVO)
public:
    // trustID is the number of the plan here, not of an application. applyQuantary and billIDQ
    // must come from the same chosen bills, the first by applyQuantity and the second by billList;
    // both texts are set by the form just before sending.
    QString userID, sessionID, trustID, warehouseID, applyQuantary, billIDQ;
};

// ---------------------------------------------------------------- "issue_trustapply_query"
class IssueSale_TrustApplyQueryInfo : public Record {
    QORV_RECORD(IssueSale_TrustApplyQueryInfo, Record)
public:
    // trustID is the application's own number, read from "AI", and the revocation carries the same
    // element. It is not the trustID of the application request, which holds a plan number.
    QString trustID, commodityID, trustQuantity, lucklyQuantity, startDate, stopDate, listingFund, overdueFund, style, warehouseID, warehouseName, creatTime, auditTime, trustPrice, issueQuantity, goodStyle, paydate, payStyle;
};

class IssueSale_TrustApplyQueryResponseVOResultList : public ListHolderVO {
    QORV_RECORD(IssueSale_TrustApplyQueryResponseVOResultList, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSale_TrustApplyQueryInfo>> tradeArray;
};

class IssueSale_TrustApplyQueryResponseResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_TrustApplyQueryResponseResultVO, IssueSale_ResultVO)
};

class IssueSale_TrustApplyQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_TrustApplyQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_TrustApplyQueryResponseResultVO> result;
    std::shared_ptr<IssueSale_TrustApplyQueryResponseVOResultList> resultList;
};

class IssueSale_TrustApplyQueryRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_TrustApplyQueryRequestVO, RequestVO)
    QORV_QUERY("issue_trustapply_query", IssueSale_TrustApplyQueryResponseVO)
public:
    QString userID, sessionID;
};

// ---------------------------------------------------------------- "issue_trustapply_revoke"
class IssueSale_TrustApplyRevokeResponseVOResult : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_TrustApplyRevokeResponseVOResult, IssueSale_ResultVO)
};

class IssueSale_TrustApplyRevokeResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_TrustApplyRevokeResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_TrustApplyRevokeResponseVOResult> result;
};

class IssueSale_TrustApplyRevokeRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_TrustApplyRevokeRequestVO, RequestVO)
    QORV_ACTION("issue_trustapply_revoke", IssueSale_TrustApplyRevokeResponseVO)
public:
    // trustID goes out as "AI", the element that numbers a row of the application query, so it
    // must not be filled with a plan number.
    QString userID, sessionID, trustID;
};

// ---------------------------------------------------------------- "trust_commodity_query"
class IssueSale_TrustCommodityQueryInfo : public Record {
    QORV_RECORD(IssueSale_TrustCommodityQueryInfo, Record)
public:
    // trustplanID comes under "TPI", the element that the largest-quantity query and the purchase
    // carry as well, there under the member names trustPlanID and trustIssueID.
    QString trustplanID, commodityID, commodityName, issuePrice, issueQuantity, maxQuantity, minQuantity, minChangeQuantity, issueStartDate, issueEndDate;
};

class IssueSale_TrustCommodityQueryResponseVOResultList : public ListHolderVO {
    QORV_RECORD(IssueSale_TrustCommodityQueryResponseVOResultList, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSale_TrustCommodityQueryInfo>> tradeArray;
};

class IssueSale_TrustCommodityQueryResponseResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_TrustCommodityQueryResponseResultVO, IssueSale_ResultVO)
};

class IssueSale_TrustCommodityQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_TrustCommodityQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_TrustCommodityQueryResponseResultVO> result;
    std::shared_ptr<IssueSale_TrustCommodityQueryResponseVOResultList> resultList;
};

class IssueSale_TrustCommodityQueryRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_TrustCommodityQueryRequestVO, RequestVO)
    QORV_QUERY("trust_commodity_query", IssueSale_TrustCommodityQueryResponseVO)
public:
    QString userID, sessionID;
};

// ---------------------------------------------------------------- "trust_purchase_maxqty_query"
class IssueSale_TrustPurchaseMaxqtyQueryResponseVOResult : public ResponseResultVO {
    // Derives from ResponseResultVO directly, where the other results in this header derive from
    // IssueSale_ResultVO, and so declares its own extra members.
    QORV_RECORD(IssueSale_TrustPurchaseMaxqtyQueryResponseVOResult, ResponseResultVO)
public:
    // The answer of this query sits in the result itself, not in a row, so a reader takes
    // maxQuantity from here after testing the result pointer. It is text like the rest and has to
    // be read as a number before it is compared.
    QString maxQuantity, args;
};

// A query whose reply has no rows: unlike the other query replies here, it has no resultList to
// look for.
class IssueSale_TrustPurchaseMaxqtyQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_TrustPurchaseMaxqtyQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_TrustPurchaseMaxqtyQueryResponseVOResult> result;
};

class IssueSale_TrustPurchaseMaxqtyQueryRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_TrustPurchaseMaxqtyQueryRequestVO, RequestVO)
    QORV_QUERY("trust_purchase_maxqty_query", IssueSale_TrustPurchaseMaxqtyQueryResponseVO)
public:
    QString userID, sessionID, trustPlanID;
};

// ---------------------------------------------------------------- "trust_purchase"
class IssueSale_TrustPurchaseResponseVOResult : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_TrustPurchaseResponseVOResult, IssueSale_ResultVO)
};

class IssueSale_TrustPurchaseResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_TrustPurchaseResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_TrustPurchaseResponseVOResult> result;
};

class IssueSale_TrustPurchaseRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_TrustPurchaseRequestVO, RequestVO)
    QORV_ACTION("trust_purchase", IssueSale_TrustPurchaseResponseVO)
public:
    // trustIssueID goes out as "TPI" and quantity as "IQ". Both are texts, so a number has to be
    // written out before it is set.
    QString userID, sessionID, trustIssueID, commodityID, quantity;
};

// ---------------------------------------------------------------- "trust_purchaseorder_query"
class IssueSale_PurchaseOrderQueryInfo : public Record {
    QORV_RECORD(IssueSale_PurchaseOrderQueryInfo, Record)
public:
    // issueID is read from "PI", the element the deletion request sends to name the order to
    // delete.
    QString issueID, commodityID, commodityName, issueStartDate, issueEndDate, stay, orderPrice, orerQuantity, warehouseID, warehouseName, freezeHandFund, receivedFund, receivedHandFund, orderTime, canceltime;
};

class IssueSale_PurchaseOrderQueryResponseVOResultList : public ListHolderVO {
    QORV_RECORD(IssueSale_PurchaseOrderQueryResponseVOResultList, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSale_PurchaseOrderQueryInfo>> tradeArray;
};

class IssueSale_PurchaseOrderQueryResponseVOResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_PurchaseOrderQueryResponseVOResultVO, IssueSale_ResultVO)
};

class IssueSale_PurchaseOrderQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_PurchaseOrderQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_PurchaseOrderQueryResponseVOResultVO> result;
    std::shared_ptr<IssueSale_PurchaseOrderQueryResponseVOResultList> resultList;
};

class IssueSale_PurchaseOrderQueryRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_PurchaseOrderQueryRequestVO, RequestVO)
    QORV_QUERY("trust_purchaseorder_query", IssueSale_PurchaseOrderQueryResponseVO)
public:
    QString userID, sessionID;
};

// ---------------------------------------------------------------- "trust_deletepurchase"
class IssueSale_TrustDeletepurchaseResponseVOResult : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_TrustDeletepurchaseResponseVOResult, IssueSale_ResultVO)
};

class IssueSale_TrustDeletepurchaseResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_TrustDeletepurchaseResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_TrustDeletepurchaseResponseVOResult> result;
};

class IssueSale_TrustDeletepurchaseRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_TrustDeletepurchaseRequestVO, RequestVO)
    QORV_ACTION("trust_deletepurchase", IssueSale_TrustDeletepurchaseResponseVO)
public:
    // issueID is the number of a purchase order, sent as "PI"; a plan number belongs under "TPI"
    // in the other requests.
    QString userID, sessionID, issueID;
};

// ---------------------------------------------------------------- "trusttrade_query"
class IssueSale_TrusttradeQueryInfo : public Record {
    QORV_RECORD(IssueSale_TrusttradeQueryInfo, Record)
public:
    // tradeFand is the member behind "IC", and its pair is wrapped in plainField where the others
    // are not; keep the wrapper if the pair is moved or renamed. handFand is read from "TF", an
    // element that the application rows read into listingFund.
    QString tradeID, issueID, commodityID, commodityName, tradeStartDate, tradeEndDate, tradePrice, tradeQuantity, tradeTime, tradeFand, handFand;
};

class IssueSale_TrusttradeQueryResponseVOResultList : public ListHolderVO {
    QORV_RECORD(IssueSale_TrusttradeQueryResponseVOResultList, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSale_TrusttradeQueryInfo>> tradeArray;
};

class IssueSale_TrusttradeQueryResponseResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_TrusttradeQueryResponseResultVO, IssueSale_ResultVO)
};

class IssueSale_TrusttradeQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_TrusttradeQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_TrusttradeQueryResponseResultVO> result;
    std::shared_ptr<IssueSale_TrusttradeQueryResponseVOResultList> resultList;
};

class IssueSale_TrusttradeQueryRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_TrusttradeQueryRequestVO, RequestVO)
    QORV_QUERY("trusttrade_query", IssueSale_TrusttradeQueryResponseVO)
public:
    QString userID, sessionID;
};

// What a custody application says of the bills chosen, in the order they were chosen.
namespace IssueSaleCustody {
// AQ: the sum of each bill's quantity by its integer part ("12.7" counts 12); a bill
// without a quantity adds 0. Nothing when a bill's quantity does not read (a word, "NaN"):
// a sum that left it out would apply for less than the bills hold. Nothing too when the
// sum passes qint64: no total is made up from the largest number it can hold.
std::optional<qint64> applyQuantity(const QList<std::shared_ptr<IssueSale_TrustBillQueryInfo>>& chosen);
// BI: "<bill>:<quantity as received>;" for each bill, concatenated; a bill whose number
// or quantity is empty is left out (it still counts in AQ).
QString billList(const QList<std::shared_ptr<IssueSale_TrustBillQueryInfo>>& chosen);
} // namespace IssueSaleCustody

} // namespace qorv
