#pragma once
// The bill protocols of the M3 generation, declared once under "IssueSaleM3_" (issue M3
// and sale M3 speak the same ones); each module names the classes in a line each.
//
// Bills: the trader's bills, the actions one bill allows now, cancelling a registration,
// confirming self pick-up, the bill password, looking at and taking over another firm's
// bill, registering a bill from the firm's holdings (with the two queries feeding that
// form) and the bills' costs. Follow-ups of a bill: its numbers (the range, the free
// numbers of one interval, the submission, the numbers chosen) and online distribution
// (apply, confirm, cancel, detail).
//
// The server knows "bill_control_stauts" and "cancle_online_distribution" by these
// spellings. A bill's number travels as BILL_ID, B_ID or B_I depending on the protocol.
// Every element is text and stays text; a number is read from the text on each access
// (a missing or empty element reads as 0). Unset elements go out empty. Passwords and a
// consignee's identity card and phone are masked wherever a record is logged or
// described; the wire carries them as typed.
#include "IssueSaleTemplate/Records/IssueSaleNumbers.h"
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/ResponseVO.h"

namespace qorv {

// A result that carries RETCODE and MESSAGE only.
class IssueSaleM3_BillResultVO : public ResponseResultVO {
    QORV_RECORD(IssueSaleM3_BillResultVO, ResponseResultVO)
};
// The result of a list reply: RETCODE, MESSAGE and TTLREC (the server's row count, which
// no screen trusts over the rows themselves).
class IssueSaleM3_BillListResultVO : public ResponseResultVO {
    QORV_RECORD(IssueSaleM3_BillListResultVO, ResponseResultVO)
public:
    QString totolRecord;
    std::optional<qint64> totolRecordValue() const { return IssueSaleNumber::whole(totolRecord); }
};

// A result-only reply with a plain result.
#define QORV_M3_BILL_PLAIN_REPLY(Reply, Result)            \
    class Result : public IssueSaleM3_BillResultVO {       \
        QORV_RECORD(Result, IssueSaleM3_BillResultVO)      \
    };                                                     \
    class Reply : public ResponseVO {                      \
        QORV_RECORD(Reply, ResponseVO)                     \
    public:                                                \
        std::shared_ptr<Result> result;                    \
    };
// A reply with a result and a list holder of rows.
#define QORV_M3_BILL_LIST_REPLY(Reply, Result, Holder, Row, array) \
    class Result : public IssueSaleM3_BillListResultVO {           \
        QORV_RECORD(Result, IssueSaleM3_BillListResultVO)          \
    };                                                             \
    class Holder : public ListHolderVO {                           \
        QORV_RECORD(Holder, ListHolderVO)                          \
    public:                                                        \
        QList<std::shared_ptr<Row>> array;                         \
    };                                                             \
    class Reply : public ResponseVO {                              \
        QORV_RECORD(Reply, ResponseVO)                             \
    public:                                                        \
        std::shared_ptr<Result> result;                            \
        std::shared_ptr<Holder> resultList;                        \
    };
// A request naming the trader, one bill and the session (kind: Query or Action).
#define QORV_M3_BILL_REQUEST(Class, Kind, Protocol, Reply) \
    class Class : public RequestVO {                 \
        QORV_RECORD(Class, RequestVO)                \
        QORV_REQUEST_OF_KIND(Kind, Protocol, Reply)            \
    public:                                          \
        QString userID, billID, sessionID;           \
    };

// ---------------------------------------------------------------- "bill_loading_query"
class IssueSaleM3_BillLoadingQueryInfo : public Record {
    QORV_RECORD(IssueSaleM3_BillLoadingQueryInfo, Record)
public:
    QString billLoadingID, commodityID, commodityName, warehouseName, deliverQuantity, deliverDate, registerDate,
        billLoadingStatue, deliverRate, isNot;
    Figure deliverQuantityValue() const { return IssueSaleNumber::quantity64(deliverQuantity); }
    // 1: the bill's chosen numbers can be shown.
    // 1 numbers not yet chosen, 0 chosen; -1 for a flag that is neither, which no action
    // table entry matches.
    qint16 isNotValue() const { return static_cast<qint16>(IssueSaleNumber::code(isNot, 0, 1).value_or(-1)); }
};
QORV_M3_BILL_LIST_REPLY(IssueSaleM3_BillLoadingQueryResponseVO, IssueSaleM3_BillLoadingQueryResponseResultVO,
                        IssueSaleM3_BillLoadingQueryResultList, IssueSaleM3_BillLoadingQueryInfo,
                        billLoadingQueryArray)
class IssueSaleM3_BillLoadingQueryRequestVO : public RequestVO {
    QORV_RECORD(IssueSaleM3_BillLoadingQueryRequestVO, RequestVO)
    QORV_QUERY("bill_loading_query", IssueSaleM3_BillLoadingQueryResponseVO)
public:
    QString userID, billID, billStatus, sessionID;
};

// ---------------------------------------------------------------- "bill_control_stauts"
class IssueSaleM3_BillControlStatusResultVO : public IssueSaleM3_BillResultVO {
    QORV_RECORD(IssueSaleM3_BillControlStatusResultVO, IssueSaleM3_BillResultVO)
public:
    QString status;
    // The action codes as the server lists them: split at ",", nothing trimmed or merged;
    // none for an empty or missing STATUS.
    QStringList statusCodes() const;
};
class IssueSaleM3_BillControlStatusResponseVO : public ResponseVO {
    QORV_RECORD(IssueSaleM3_BillControlStatusResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSaleM3_BillControlStatusResultVO> result;
};
QORV_M3_BILL_REQUEST(IssueSaleM3_BillControlStatusRequestVO, Query, "bill_control_stauts",
                     IssueSaleM3_BillControlStatusResponseVO)

// ---------------------------------------------------------------- a bill's own actions
QORV_M3_BILL_PLAIN_REPLY(IssueSaleM3_BillLoadingCancelResponseVO, IssueSaleM3_BillLoadingCancelResultVO)
QORV_M3_BILL_REQUEST(IssueSaleM3_BillLoadingCancelRequestVO, Action, "bill_loading_cancel",
                     IssueSaleM3_BillLoadingCancelResponseVO)
QORV_M3_BILL_PLAIN_REPLY(IssueSaleM3_MakeSureOutBoundResponseVO, IssueSaleM3_MakeSureOutBoundResultVO)
QORV_M3_BILL_REQUEST(IssueSaleM3_MakesureOutBoundRequestVO, Action, "makesure_outbound", IssueSaleM3_MakeSureOutBoundResponseVO)

// ---------------------------------------------------------------- "change_bill_password"
QORV_M3_BILL_PLAIN_REPLY(IssueSaleM3_ChangeBillPasswordResponseVO, IssueSaleM3_ChangeBillPasswordResultVO)
class IssueSaleM3_ChangeBillPasswordRequestVO : public RequestVO {
    QORV_RECORD(IssueSaleM3_ChangeBillPasswordRequestVO, RequestVO)
    QORV_ACTION("change_bill_password", IssueSaleM3_ChangeBillPasswordResponseVO)
public:
    QString userID, billID, password, sessionID;
};

// ---------------------------------------------------------------- owner change
class IssueSaleM3_ChangeBillLoadingDetailResultVO : public IssueSaleM3_BillResultVO {
    QORV_RECORD(IssueSaleM3_ChangeBillLoadingDetailResultVO, IssueSaleM3_BillResultVO)
public:
    QString billID, commodityID, commodityName, warehouseName, deliveryQuantity, deliveryRate, firmID, firmName, unit;
    Figure deliveryQuantityValue() const { return IssueSaleNumber::quantity64(deliveryQuantity); }
};
class IssueSaleM3_ChangeBillLoadingDetailResponseVO : public ResponseVO {
    QORV_RECORD(IssueSaleM3_ChangeBillLoadingDetailResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSaleM3_ChangeBillLoadingDetailResultVO> result;
};
class IssueSaleM3_ChangeBillLoadingDetailRequestVO : public RequestVO {
    QORV_RECORD(IssueSaleM3_ChangeBillLoadingDetailRequestVO, RequestVO)
    QORV_QUERY("change_bill_loading_detail", IssueSaleM3_ChangeBillLoadingDetailResponseVO)
public:
    QString userID, billID, password, sessionID;
};
QORV_M3_BILL_PLAIN_REPLY(IssueSaleM3_ChangeBillLoadingResponseVO, IssueSaleM3_ChangeBillLoadingResultVO)
class IssueSaleM3_ChangeBillLoadingRequestVO : public RequestVO {
    QORV_RECORD(IssueSaleM3_ChangeBillLoadingRequestVO, RequestVO)
    QORV_ACTION("change_bill_loading", IssueSaleM3_ChangeBillLoadingResponseVO)
public:
    QString userID, billID, password, sessionID;
};

// ---------------------------------------------------------------- registration
class IssueSaleM3_FirmHoldingCommodityQueryInfo : public Record {
    QORV_RECORD(IssueSaleM3_FirmHoldingCommodityQueryInfo, Record)
public:
    QString commodityID, commodityName, deliveryUnit, minDeliveryUnit, startEarlyDate;
    // The quantity of one delivery lot.
    Figure minDeliveryUnitValue() const { return IssueSaleNumber::quantity64(minDeliveryUnit); }
};
QORV_M3_BILL_LIST_REPLY(IssueSaleM3_FirmHoldingCommodityQueryResponseVO,
                        IssueSaleM3_FirmHoldingCommodityQueryResponseResultVO,
                        IssueSaleM3_FirmHoldingCommodityQueryResultList, IssueSaleM3_FirmHoldingCommodityQueryInfo,
                        firmHoldingCommodityQueryArray)
class IssueSaleM3_FirmHoldingCommodityQueryRequestVO : public RequestVO {
    QORV_RECORD(IssueSaleM3_FirmHoldingCommodityQueryRequestVO, RequestVO)
    QORV_QUERY("firm_holding_commodity_query", IssueSaleM3_FirmHoldingCommodityQueryResponseVO)
public:
    QString userID, sessionID;
};

class IssueSaleM3_FirmHoldingWarehouseQueryInfo : public Record {
    QORV_RECORD(IssueSaleM3_FirmHoldingWarehouseQueryInfo, Record)
public:
    QString wareHouseID, wareHouseName, wareHouseQuantity, holding;
    Figure wareHouseQuantityValue() const { return IssueSaleNumber::quantity64(wareHouseQuantity); }
    Figure holdingValue() const { return IssueSaleNumber::quantity64(holding); }
};
QORV_M3_BILL_LIST_REPLY(IssueSaleM3_FirmHoldingWarehouseQueryResponseVO,
                        IssueSaleM3_FirmHoldingWarehouseQueryResponseResultVO,
                        IssueSaleM3_FirmHoldingWarehouseQueryResultList, IssueSaleM3_FirmHoldingWarehouseQueryInfo,
                        firmHoldingWarehouseQueryArray)
class IssueSaleM3_FirmHoldingWarehouseQueryRequestVO : public RequestVO {
    QORV_RECORD(IssueSaleM3_FirmHoldingWarehouseQueryRequestVO, RequestVO)
    QORV_QUERY("firm_holding_warehouse_query", IssueSaleM3_FirmHoldingWarehouseQueryResponseVO)
public:
    QString userID, commodityID, sessionID;
};

QORV_M3_BILL_PLAIN_REPLY(IssueSaleM3_BillLoadingRegisterResponseVO, IssueSaleM3_BillLoadingRegisterResultVO)
class IssueSaleM3_BillLoadingRegisterRequestVO : public RequestVO {
    QORV_RECORD(IssueSaleM3_BillLoadingRegisterRequestVO, RequestVO)
    QORV_ACTION("bill_loading_register", IssueSaleM3_BillLoadingRegisterResponseVO)
public:
    QString userID, commodityID, wareHouseID, deliveryRecords, deliveryQuantity, deliveryDate, sessionID;
};

// ---------------------------------------------------------------- "bill_loading_cost_query"
class IssueSaleM3_BillLoadingCostQueryInfo : public Record {
    QORV_RECORD(IssueSaleM3_BillLoadingCostQueryInfo, Record)
public:
    QString billID, changeFirmID, changeFirmName, dDate, registerDate, billStatus, insuranceFees, custodianFees,
        storageCharges, billLoadingFee;
    Figure insuranceFeesValue() const { return IssueSaleNumber::figure(insuranceFees); }
    Figure custodianFeesValue() const { return IssueSaleNumber::figure(custodianFees); }
    Figure storageChargesValue() const { return IssueSaleNumber::figure(storageCharges); }
    Figure billLoadingFeeValue() const { return IssueSaleNumber::figure(billLoadingFee); }
};
QORV_M3_BILL_LIST_REPLY(IssueSaleM3_BillLoadingCostQueryResponseVO, IssueSaleM3_BillLoadingCostQueryResultVO,
                        IssueSaleM3_BillLoadingCostQueryResultList, IssueSaleM3_BillLoadingCostQueryInfo,
                        billLoadingCostQueryArray)
class IssueSaleM3_BillLoadingCostQueryRequestVO : public RequestVO {
    QORV_RECORD(IssueSaleM3_BillLoadingCostQueryRequestVO, RequestVO)
    QORV_QUERY("bill_loading_cost_query", IssueSaleM3_BillLoadingCostQueryResponseVO)
public:
    QString userID, billID, startRegisterDate, endRegisterDate, billStatus, sessionID;
};

// ---------------------------------------------------------------- numbers
class IssueSaleM3_BillLabelledQueryInfo : public Record {
    QORV_RECORD(IssueSaleM3_BillLabelledQueryInfo, Record)
public:
    QString labelled;
};
QORV_M3_BILL_LIST_REPLY(IssueSaleM3_BillLabelledQueryResponseVO, IssueSaleM3_BillLabelledQueryResponseResultVO,
                        IssueSaleM3_BillLabelledQueryResultList, IssueSaleM3_BillLabelledQueryInfo,
                        billLabelledQueryArray)
QORV_M3_BILL_REQUEST(IssueSaleM3_BillLabelledQueryRequestVO, Query, "bill_labelled_query",
                     IssueSaleM3_BillLabelledQueryResponseVO)

class IssueSaleM3_GetIntervalNumberResultVO : public IssueSaleM3_BillResultVO {
    QORV_RECORD(IssueSaleM3_GetIntervalNumberResultVO, IssueSaleM3_BillResultVO)
public:
    QString minNumber, maxNumber, cutNumber;
    std::optional<qint64> minNumberValue() const { return IssueSaleNumber::whole(minNumber); }
    std::optional<qint64> maxNumberValue() const { return IssueSaleNumber::whole(maxNumber); }
    std::optional<qint64> cutNumberValue() const { return IssueSaleNumber::whole(cutNumber); }
};
class IssueSaleM3_GetIntervalNumberResponseVO : public ResponseVO {
    QORV_RECORD(IssueSaleM3_GetIntervalNumberResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSaleM3_GetIntervalNumberResultVO> result;
};
class IssueSaleM3_GetIntervalNumberRequestVO : public RequestVO {
    QORV_RECORD(IssueSaleM3_GetIntervalNumberRequestVO, RequestVO)
    QORV_QUERY("get_interval_number", IssueSaleM3_GetIntervalNumberResponseVO)
public:
    QString userID, commodityID, billID, sessionID;
};

class IssueSaleM3_GetLabelledResultVO : public IssueSaleM3_BillResultVO {
    QORV_RECORD(IssueSaleM3_GetLabelledResultVO, IssueSaleM3_BillResultVO)
public:
    QString labelled;
};
class IssueSaleM3_GetLabelledResponseVO : public ResponseVO {
    QORV_RECORD(IssueSaleM3_GetLabelledResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSaleM3_GetLabelledResultVO> result;
};
class IssueSaleM3_GetLabelledRequestVO : public RequestVO {
    QORV_RECORD(IssueSaleM3_GetLabelledRequestVO, RequestVO)
    QORV_QUERY("get_labelled", IssueSaleM3_GetLabelledResponseVO)
public:
    QString userID, commodityID, startNumber, endNumber, billID, sessionID;
};

QORV_M3_BILL_PLAIN_REPLY(IssueSaleM3_SubmitLabelledResponseVO, IssueSaleM3_SubmitLabelledResultVO)
// The numbers joined by "," in the order chosen; unset when the server is to choose.
class IssueSaleM3_SubmitLabelledRequestVO : public RequestVO {
    QORV_RECORD(IssueSaleM3_SubmitLabelledRequestVO, RequestVO)
    QORV_ACTION("submit_labelled", IssueSaleM3_SubmitLabelledResponseVO)
public:
    QString userID, billID, inputNumber, sessionID;
};

// ---------------------------------------------------------------- online distribution
QORV_M3_BILL_PLAIN_REPLY(IssueSaleM3_SubmitOnlineDistributionResponseVO, IssueSaleM3_SubmitOnlineDistributionResultVO)
class IssueSaleM3_SubmitOnlineDistributionRequestVO : public RequestVO {
    QORV_RECORD(IssueSaleM3_SubmitOnlineDistributionRequestVO, RequestVO)
    QORV_ACTION("submit_online_distribution", IssueSaleM3_SubmitOnlineDistributionResponseVO)
public:
    QString userID, billID, deliveryName, sex, idCard, phone, postCard, shUnit, address, sessionID;
};
QORV_M3_BILL_PLAIN_REPLY(IssueSaleM3_MakeSureOnlineDistributionResponseVO,
                         IssueSaleM3_MakeSureOnlineDistributionResultVO)
QORV_M3_BILL_REQUEST(IssueSaleM3_MakesureOnlineDistributionRequestVO, Action, "makesure_online_distribution",
                     IssueSaleM3_MakeSureOnlineDistributionResponseVO)
QORV_M3_BILL_PLAIN_REPLY(IssueSaleM3_CancelOnlineDistributionResponseVO, IssueSaleM3_CancelOnlineDistributionResultVO)
QORV_M3_BILL_REQUEST(IssueSaleM3_CancelOnlineDistributionRequestVO, Action, "cancle_online_distribution",
                     IssueSaleM3_CancelOnlineDistributionResponseVO)

class IssueSaleM3_DeliveryOnlineDetailResultVO : public IssueSaleM3_BillResultVO {
    QORV_RECORD(IssueSaleM3_DeliveryOnlineDetailResultVO, IssueSaleM3_BillResultVO)
public:
    QString shName, sex, idCard, phoneNum, orderDate, postCode, consignee, address, freight, transCompany, sStatus;
};
class IssueSaleM3_DeliveryOnlineDetailResponseVO : public ResponseVO {
    QORV_RECORD(IssueSaleM3_DeliveryOnlineDetailResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSaleM3_DeliveryOnlineDetailResultVO> result;
};
QORV_M3_BILL_REQUEST(IssueSaleM3_DeliveryOnlineDetailRequestVO, Query, "delivery_online_detail",
                     IssueSaleM3_DeliveryOnlineDetailResponseVO)

#undef QORV_M3_BILL_PLAIN_REPLY
#undef QORV_M3_BILL_LIST_REPLY
#undef QORV_M3_BILL_REQUEST

// Links the declarations into a program that names no class of them directly.
void linkIssueSaleM3BillRecords();

} // namespace qorv
