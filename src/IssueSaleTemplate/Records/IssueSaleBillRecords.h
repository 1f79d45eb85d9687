/*
 * Declares the request and reply types of the delivery, transfer and number-selection exchanges. A
 * request names its protocol and its reply class through QORV_QUERY, QORV_ACTION or the
 * session-request macro, so the caller fills the members and gets back the type declared with it.
 * A list reply is read in steps: result for the outcome, then the list holder, then its rows. IDs
 * from the rows feed the later requests: a delivery row's ID goes into cancellation, confirmation
 * and number selection, a transfer row's ID into confirmation and revocation. The element tags are
 * not here but in the QORV_FIELDS tables, which must be kept in step with the members.
 */
#pragma once
// The bill protocols of the issue/sale template, declared once under "IssueSale_" (the
// sale module of the same generation sends the same protocols); each module names the
// classes in a line each.
//
// Delivery: the holdings the trader may deliver and the warehouses holding them, the fee
// quotation of a planned delivery, the application, a verification code, the trader's
// delivery records, their cancellation and outbound confirmation, and the numbers chosen
// for one. Transfer: the holdings the trader may transfer, the fee quotation, the
// application, the records, their confirmation and revocation. Number selection: a
// delivery's number range, the free numbers of one interval, the submission.
//
// Every element is text and stays text; a number is read from the text on each access.
// An unset element (the application's verification code, the numbers of a submission the
// server is to choose) goes out as the transport's rule for unset elements says.
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"

namespace qorv {

// A request that carries the trader and the session only (kind: Query or Action).
#define QORV_ISSUE_BILL_SESSION_REQUEST(Class, Kind, Protocol, Reply) \
    class Class : public RequestVO {                            \
        QORV_RECORD(Class, RequestVO)                           \
        QORV_REQUEST_OF_KIND(Kind, Protocol, Reply)                       \
    public:                                                     \
        QString userID, sessionID;                              \
    };
// A reply that carries RETCODE, MESSAGE and ARGS only, with its result class.
#define QORV_ISSUE_BILL_PLAIN_REPLY(Reply, Result)         \
    class Result : public IssueSale_ResultVO {             \
        QORV_RECORD(Result, IssueSale_ResultVO)            \
    };                                                     \
    class Reply : public ResponseVO {                      \
        QORV_RECORD(Reply, ResponseVO)                     \
    public:                                                \
        std::shared_ptr<Result> result;                    \
    };

// ---------------------------------------------------------------- "issue_enable_delivery_query"
class IssueSale_FirmHoldingCommodityQueryInfo : public Record {
    // One commodity the trader may deliver, with the quantity available for it.
    QORV_RECORD(IssueSale_FirmHoldingCommodityQueryInfo, Record)
public:
    QString commodityID, querty;
    // Parses the text at each call and stores nothing, so it follows a later change of querty.
    Figure quertyValue() const { return IssueSaleNumber::quantity64(querty); }
};
// Stands between the reply and its rows: RESULTLIST is this object, and its repeated REC elements
// are the array.
class IssueSale_FirmHoldingCommodityQueryResultList : public ListHolderVO {
    QORV_RECORD(IssueSale_FirmHoldingCommodityQueryResultList, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSale_FirmHoldingCommodityQueryInfo>> firmHoldingCommodityQueryArray;
};
// Adds no element to its base, yet needs its own type because the reply points to it and a field
// table is written for it.
class IssueSale_FirmHoldingCommodityQueryResponseResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_FirmHoldingCommodityQueryResponseResultVO, IssueSale_ResultVO)
};
// Both pointers are null in a new reply, so test each before reading through it; a result that is
// present does not prove that a list is.
class IssueSale_FirmHoldingCommodityQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_FirmHoldingCommodityQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_FirmHoldingCommodityQueryResponseResultVO> result;
    std::shared_ptr<IssueSale_FirmHoldingCommodityQueryResultList> resultList;
};
// The macro writes the whole class, with userID and sessionID as its members. A request that needs
// one more element, such as the warehouse query's commodity, has to be written out instead.
QORV_ISSUE_BILL_SESSION_REQUEST(IssueSale_FirmHoldingCommodityQueryRequestVO, Query, "issue_enable_delivery_query",
                                IssueSale_FirmHoldingCommodityQueryResponseVO)

// ---------------------------------------------------------------- "issue_warehouse_query"
class IssueSale_FirmHoldingWarehouseQueryInfo : public Record {
    QORV_RECORD(IssueSale_FirmHoldingWarehouseQueryInfo, Record)
public:
    // The row carries the commodity as well as the warehouse, so it can be matched to a commodity
    // without the request at hand.
    QString commodityID, wareHouseID, wareHouseName, wareHouseQuantity;
    Figure wareHouseQuantityValue() const { return IssueSaleNumber::quantity64(wareHouseQuantity); }
};
class IssueSale_FirmHoldingWarehouseQueryResultList : public ListHolderVO {
    QORV_RECORD(IssueSale_FirmHoldingWarehouseQueryResultList, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSale_FirmHoldingWarehouseQueryInfo>> firmHoldingWarehouseQueryArray;
};
class IssueSale_FirmHoldingWarehouseQueryResponseResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_FirmHoldingWarehouseQueryResponseResultVO, IssueSale_ResultVO)
};
class IssueSale_FirmHoldingWarehouseQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_FirmHoldingWarehouseQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_FirmHoldingWarehouseQueryResponseResultVO> result;
    std::shared_ptr<IssueSale_FirmHoldingWarehouseQueryResultList> resultList;
};
class IssueSale_FirmHoldingWarehouseQueryRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_FirmHoldingWarehouseQueryRequestVO, RequestVO)
    QORV_QUERY("issue_warehouse_query", IssueSale_FirmHoldingWarehouseQueryResponseVO)
public:
    // The commodity narrows the query to the warehouses holding it. It is listed between the
    // trader and the session, unlike in the fee quotations, where the session comes second.
    QString userID, commodityID, sessionID;
};

// ---------------------------------------------------------------- "issue_delivery_fund_apply"
class IssueSale_TreadeFundResponseVOResult : public ResponseResultVO {
    // Derives from ResponseResultVO, not from IssueSale_ResultVO as the plain replies do, which is
    // why args is declared here and has its own ARGS entry.
    QORV_RECORD(IssueSale_TreadeFundResponseVOResult, ResponseResultVO)
public:
    // The four amounts are the ones to be frozen for the planned delivery. They have no numeric
    // accessor, so code that adds them up must convert the text itself.
    QString freezeTreadeFund, freezeInsuranceFund, freezeWareHouseFund, freezeHostingFund, args;
};
class IssueSale_TreadeFundResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_TreadeFundResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_TreadeFundResponseVOResult> result;
};
// Declared as a query although its protocol name ends in apply: it asks for the fees of a
// delivery, and the application is a separate action.
class IssueSale_TreadeFundRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_TreadeFundRequestVO, RequestVO)
    QORV_QUERY("issue_delivery_fund_apply", IssueSale_TreadeFundResponseVO)
public:
    // The quotation and the application send the same elements under different member names:
    // waerQuerty here is deliveryRecords there (both DQ), and getDate is deliveryDate (both DD).
    // Carry both values over unchanged, or the trader applies for something other than what was
    // quoted.
    QString userID, sessionID, commodityID, wareHouseID, waerQuerty, getDate;
};

// ---------------------------------------------------------------- "issue_delivery_apply"
QORV_ISSUE_BILL_PLAIN_REPLY(IssueSale_BillLoadingRegisterResponseVO, IssueSale_BillLoadingRegisterResultVO)
class IssueSale_BillLoadingRegisterRequestVO : public RequestVO {
    // An action, unlike the quotation before it. Its reply adds no element to the common result,
    // so the outcome is all it reports and the new record is seen through the delivery query.
    QORV_RECORD(IssueSale_BillLoadingRegisterRequestVO, RequestVO)
    QORV_ACTION("issue_delivery_apply", IssueSale_BillLoadingRegisterResponseVO)
public:
    // deliveryRecords holds the quantity and goes out as DQ. validationCode goes out as V and may
    // stay unset.
    QString userID, commodityID, wareHouseID, deliveryRecords, deliveryDate, validationCode, sessionID;
};

// ---------------------------------------------------------------- "issue_verifycode_apply"
QORV_ISSUE_BILL_PLAIN_REPLY(IssueSale_SendVerificationCodeResponseVO, IssueSale_SendVerificationCodeResponseVOResult)
class IssueSale_SendVerificationCodeRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_SendVerificationCodeRequestVO, RequestVO)
    QORV_QUERY("issue_verifycode_apply", IssueSale_SendVerificationCodeResponseVO)
public:
    // The code is requested for one commodity in one warehouse, so both must be filled with the
    // same values as in the application it belongs to.
    QString userID, sessionID, commodityID, wareHouseID;
};

// ---------------------------------------------------------------- "issue_delivery_query"
class IssueSale_BillLoadingQueryInfo : public Record {
    // One delivery record. Its billLoadingID (DAI) is the value that the cancellation, outbound
    // confirmation and number requests send as billID.
    QORV_RECORD(IssueSale_BillLoadingQueryInfo, Record)
public:
    // The fees come in two groups of four, and a frozen fee's tag is the paid one's with an F in
    // front: FDF and DF for the trade fund, FIF and IF for insurance, FSF and SF for the
    // warehouse, FTF and TF for hosting. The unit arrives as U, the tag that stands for the trader
    // in requests.
    QString billLoadingID, commodityID, commodityName, warehouseID, warehouseName, deliverQuantity, deliverNumber, unit,
        deliverLastDate, billLoadingStatue, isNot, freezeTreadeFund, freezeInsuranceFund, freezeWareHouseFund,
        freezeHostingFund, putTreadeFund, putInsuranceFund, putWareHouseFund, putHostingFund, registerDate, updateTime;
};
// Holder of the delivery rows, filled from the repeated REC elements.
class IssueSale_BillLoadingQueryResultList : public ListHolderVO {
    QORV_RECORD(IssueSale_BillLoadingQueryResultList, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSale_BillLoadingQueryInfo>> billLoadingQueryArray;
};
class IssueSale_BillLoadingQueryResponseResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_BillLoadingQueryResponseResultVO, IssueSale_ResultVO)
};
class IssueSale_BillLoadingQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_BillLoadingQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_BillLoadingQueryResponseResultVO> result;
    std::shared_ptr<IssueSale_BillLoadingQueryResultList> resultList;
};
// Carries no commodity, date or status, so any narrowing of the list has to be done on the rows
// received.
QORV_ISSUE_BILL_SESSION_REQUEST(IssueSale_BillLoadingQueryRequestVO, Query, "issue_delivery_query",
                                IssueSale_BillLoadingQueryResponseVO)

// ---------------------------------------------------------------- a delivery record's actions
// Cancellation, outbound confirmation and the chosen numbers: U, DAI, SI.
QORV_ISSUE_BILL_PLAIN_REPLY(IssueSale_BillLoadingCancelResponseVO, IssueSale_BillLoadingCancelResultVO)
class IssueSale_BillLoadingCancelRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_BillLoadingCancelRequestVO, RequestVO)
    QORV_ACTION("issue_delivery_revoke", IssueSale_BillLoadingCancelResponseVO)
public:
    // billID takes a row's billLoadingID as text: the row with DAI "1207" is cancelled by a
    // request whose billID is "1207".
    QString userID, billID, sessionID;
};

// The macro declares the result class first, since the reply holds a pointer to it. The replies
// spell MakeSure with a capital S, the request Makesure without; the field tables follow both
// spellings.
QORV_ISSUE_BILL_PLAIN_REPLY(IssueSale_MakeSureOutBoundResponseVO, IssueSale_MakeSureOutBoundResultVO)
class IssueSale_MakesureOutBoundRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_MakesureOutBoundRequestVO, RequestVO)
    QORV_ACTION("issue_delivery_sure", IssueSale_MakeSureOutBoundResponseVO)
public:
    QString userID, billID, sessionID;
};

class IssueSale_BillLabelledQueryResponseResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_BillLabelledQueryResponseResultVO, IssueSale_ResultVO)
public:
    // The numbers chosen for the delivery, in a single text under SN. The request for free numbers
    // uses that same tag for the start of its interval.
    QString code;
};
// There is no list holder: what the query returns sits in the result itself.
class IssueSale_BillLabelledQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_BillLabelledQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_BillLabelledQueryResponseResultVO> result;
};
class IssueSale_BillLabelledQueryRequestVO : public RequestVO {
    // Sends the same three elements as the cancellation, but as a query, since it reads the chosen
    // numbers and changes nothing.
    QORV_RECORD(IssueSale_BillLabelledQueryRequestVO, RequestVO)
    QORV_QUERY("issueget_selectnum", IssueSale_BillLabelledQueryResponseVO)
public:
    QString userID, billID, sessionID;
};

// ---------------------------------------------------------------- "issue_enable_transfer_query"
class IssueSale_SubmitApplyResponseVOResultListRec : public Record {
    QORV_RECORD(IssueSale_SubmitApplyResponseVOResultListRec, Record)
public:
    // One commodity the trader may transfer; applyQuerty is the quantity, under TQ, where the
    // delivery counterpart uses DQ.
    QString commodityID, applyQuerty;
    Figure applyQuertyValue() const { return IssueSaleNumber::quantity64(applyQuerty); }
};
class IssueSale_SubmitApplyResponseVOResultList : public ListHolderVO {
    QORV_RECORD(IssueSale_SubmitApplyResponseVOResultList, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSale_SubmitApplyResponseVOResultListRec>> tradeArray;
};
class IssueSale_SubmitApplyResponseVOResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_SubmitApplyResponseVOResultVO, IssueSale_ResultVO)
};
// Same shape as the deliverable-holdings reply: the outcome and the rows are separate pointers,
// each null until set.
class IssueSale_SubmitApplyResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_SubmitApplyResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_SubmitApplyResponseVOResultVO> result;
    std::shared_ptr<IssueSale_SubmitApplyResponseVOResultList> resultList;
};
QORV_ISSUE_BILL_SESSION_REQUEST(IssueSale_SubmitApplyRequestVO, Query, "issue_enable_transfer_query",
                                IssueSale_SubmitApplyResponseVO)

// ---------------------------------------------------------------- "issue_transfer_fund_apply"
class IssueSale_SubmitFundResponseVOResult : public ResponseResultVO {
    // Like the delivery quotation's result, it has ResponseResultVO as its base and therefore
    // lists args itself.
    QORV_RECORD(IssueSale_SubmitFundResponseVOResult, ResponseResultVO)
public:
    // Here TF is the trade fund and TTF the hosting fund. In a delivery row TF is the hosting
    // fund, so a field table copied from there would put one fee in place of the other.
    QString putTreadeFund, putInsuranceFund, putWareHouseFund, putHostingFund, args;
};
class IssueSale_SubmitFundResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_SubmitFundResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_SubmitFundResponseVOResult> result;
};
class IssueSale_SubmitFundRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_SubmitFundRequestVO, RequestVO)
    QORV_QUERY("issue_transfer_fund_apply", IssueSale_SubmitFundResponseVO)
public:
    // commodityID and quantity go out under the same tags, COI and TQ, as in the transfer
    // application, so the values quoted can be passed on as they are.
    QString userID, sessionID, commodityID, quantity;
};

// ---------------------------------------------------------------- "issue_transfer_apply"
QORV_ISSUE_BILL_PLAIN_REPLY(IssueSale_TransferApplyResponseVO, IssueSale_TransferApplyResponseVOResult)
class IssueSale_TransferApplyRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_TransferApplyRequestVO, RequestVO)
    QORV_ACTION("issue_transfer_apply", IssueSale_TransferApplyResponseVO)
public:
    // Adds the receiving side to what was quoted: its type as ABT and its ID as ABI. The transfer
    // rows bring ABI back as firmID.
    QString userID, sessionID, activityPeopleType, activityPeopleID, commodityID, quantity;
};

// ---------------------------------------------------------------- "issue_transfer_query"
class IssueSale_ChangeBillLoadingDetailResultListRec : public Record {
    QORV_RECORD(IssueSale_ChangeBillLoadingDetailResultListRec, Record)
public:
    // Several tags differ from the delivery row's: the ID is TAI, the quantity TQ, and the hosting
    // fee TTF. AQ is deliveryRate here but deliverNumber there.
    QString billID, commodityID, commodityName, deliveryQuantity, deliveryRate, unit, stay, putTreadeFund,
        putInsuranceFund, putWareHouseFund, putHostingFund, firmID, creatTime, updateTime;
    // The result is optional, so test it before use. Confirmation and revocation take the text, so
    // give them billID itself and not this number turned back into text.
    std::optional<qint64> billIDValue() const { return IssueSaleNumber::whole(billID); }
};
// Holder of the transfer rows, filled from the repeated REC elements.
class IssueSale_ChangeBillLoadingDetailResultList : public ListHolderVO {
    QORV_RECORD(IssueSale_ChangeBillLoadingDetailResultList, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSale_ChangeBillLoadingDetailResultListRec>> transferArray;
};
class IssueSale_ChangeBillLoadingDetailResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_ChangeBillLoadingDetailResultVO, IssueSale_ResultVO)
};
class IssueSale_ChangeBillLoadingDetailResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_ChangeBillLoadingDetailResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_ChangeBillLoadingDetailResultVO> result;
    // Spelled with a small l, unlike resultList in the other list replies, so code shared between
    // the replies by member name does not compile for this one. The tag is RESULTLIST all the
    // same.
    std::shared_ptr<IssueSale_ChangeBillLoadingDetailResultList> resultlist;
};
// Like the delivery list, it sends no filter, so the rows are not narrowed by commodity or state.
QORV_ISSUE_BILL_SESSION_REQUEST(IssueSale_ChangeBillLoadingDetailRequestVO, Query, "issue_transfer_query",
                                IssueSale_ChangeBillLoadingDetailResponseVO)

// ---------------------------------------------------------------- a transfer record's actions
QORV_ISSUE_BILL_PLAIN_REPLY(IssueSale_ChangeBillLoadingResponseVO, IssueSale_ChangeBillLoadingResultVO)
// Confirmation: TAI before SI.
class IssueSale_ChangeBillLoadingRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_ChangeBillLoadingRequestVO, RequestVO)
    QORV_ACTION("issue_transfer_sure", IssueSale_ChangeBillLoadingResponseVO)
public:
    // billID is a transfer row's ID and goes out as TAI. In the delivery requests a member of the
    // same name goes out as DAI, so the two kinds of ID must not be mixed up.
    QString userID, billID, sessionID;
};

// The macro's result class carries the outcome alone, so a screen that shows the records has to
// query them again to see the revocation.
QORV_ISSUE_BILL_PLAIN_REPLY(IssueSale_TransferRevokeResponseVO, IssueSale_TransferRevokeResponseVOResult)
// Revocation: TAI last.
class IssueSale_TransferRevokeRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_TransferRevokeRequestVO, RequestVO)
    QORV_ACTION("issue_transfer_revoke", IssueSale_TransferRevokeResponseVO)
public:
    QString userID, sessionID, billID;
};

// ---------------------------------------------------------------- number selection
class IssueSale_GetIntervalNumberResultVO : public IssueSale_ResultVO {
    // The number range of one delivery; both figures arrive in the result, with no list.
    QORV_RECORD(IssueSale_GetIntervalNumberResultVO, IssueSale_ResultVO)
public:
    QString maxNumber, cutNumber;
    // Either figure can be missing on its own, so check both optionals before computing with them.
    std::optional<qint64> maxNumberValue() const { return IssueSaleNumber::whole(maxNumber); }
    std::optional<qint64> cutNumberValue() const { return IssueSaleNumber::whole(cutNumber); }
};
class IssueSale_GetIntervalNumberResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_GetIntervalNumberResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_GetIntervalNumberResultVO> result;
};
class IssueSale_GetIntervalNumberRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_GetIntervalNumberRequestVO, RequestVO)
    QORV_QUERY("issueget_interval_num", IssueSale_GetIntervalNumberResponseVO)
public:
    // The delivery whose range is wanted, by the ID from its delivery row.
    QString userID, billID, sessionID;
};

class IssueSale_GetLabelledResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_GetLabelledResultVO, IssueSale_ResultVO)
public:
    // The free numbers come as one text under L, not as REC rows, so splitting it is left to the
    // reader of the reply.
    QString labelled;
};
class IssueSale_GetLabelledResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_GetLabelledResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_GetLabelledResultVO> result;
};
class IssueSale_GetLabelledRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_GetLabelledRequestVO, RequestVO)
    QORV_QUERY("issueget_labelled", IssueSale_GetLabelledResponseVO)
public:
    // Asks for one interval at a time, from startNumber (SN) to endNumber (EN). Besides the
    // delivery it needs the warehouse, sent as WI, which the range query does not.
    QString userID, wareID, billID, startNumber, endNumber, sessionID;
};

class IssueSale_SubmitLabelledResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_SubmitLabelledResultVO, IssueSale_ResultVO)
public:
    // A submission can bring back two texts: labelled under L, as in the free-number reply, and
    // badNumber under a tag that begins with an underscore, which must stay exactly as written.
    QString labelled, badNumber;
};
class IssueSale_SubmitLabelledResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_SubmitLabelledResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_SubmitLabelledResultVO> result;
};
// The closing step of number selection and its one action; the range and the free numbers before
// it are queries.
class IssueSale_SubmitLabelledRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_SubmitLabelledRequestVO, RequestVO)
    QORV_ACTION("submit_num", IssueSale_SubmitLabelledResponseVO)
public:
    // inputNumber goes out as N. Leaving it unset asks the server to choose, so do not put a
    // placeholder text in it.
    QString userID, billID, inputNumber, sessionID;
};

#undef QORV_ISSUE_BILL_SESSION_REQUEST
#undef QORV_ISSUE_BILL_PLAIN_REPLY

} // namespace qorv
