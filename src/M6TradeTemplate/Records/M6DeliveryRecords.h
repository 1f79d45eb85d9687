#pragma once
// The delivery servlet's families of the M6 trade template: delivery quotations and their
// delisting, the settlement status, the settlement properties of a breed and of one
// declaration, making, listing and withdrawing declarations, and two families no screen
// sends (settlement sessions, warehouse-bill quantities).
//
// Codes: BS "1" buy, "2" sell; delist mode DT "1" settlement declaration, "2" neutral
// bunker; IUM "1" joins matched trade, "2" does not; declaration status OS "1" ordered,
// "2" partly matched, "3" matched, "4" withdrawn, "5" partly matched and withdrawn.
// TI, where a request has it, is never filled and goes out empty.
#include "M6TradeTemplate/Records/M6TradeMarketRecords.h"

namespace qorv {

// ---------------------------------------------------------------- "dlvr_quotation"

// One open declaration that other traders may delist.
class M6Trade_SettlementInfoResponseResultListRecVO : public Record {
    QORV_RECORD(M6Trade_SettlementInfoResponseResultListRecVO, Record)
public:
    QString orderBillNum, commodityID, buySign, declarationCount, delaySettleRisePremium, orderTime;
};

class M6Trade_SettlementInfoResponseResultVO : public ResponseResultVO {
    QORV_RECORD(M6Trade_SettlementInfoResponseResultVO, ResponseResultVO)
};

QORV_LIST_REPLY(M6Trade_SettlementInfoResponseVO, M6Trade_SettlementInfoResponseResultVO,
                M6Trade_SettlementInfoResponseResultListRecVO);

// The quotation list leaves the commodity unset.
class M6Trade_SettlementInfoRequestVO : public M6Trade_SessionRequestVO {
    QORV_RECORD(M6Trade_SettlementInfoRequestVO, RequestVO)
    QORV_QUERY("dlvr_quotation", M6Trade_SettlementInfoResponseVO)
public:
    QString commodityID;
};

// ---------------------------------------------------------------- "dlvrstatus_query"

// SS "4" makes a delisting a neutral-bunker one; any other value a settlement one.
class M6Trade_SettlementStatusQueryResponseResultVO : public ResponseResultVO {
    QORV_RECORD(M6Trade_SettlementStatusQueryResponseResultVO, ResponseResultVO)
public:
    QString settlementStatus;
};

class M6Trade_SettlementStatusQueryResponseVO
    : public M6Trade_ResultReplyVO<M6Trade_SettlementStatusQueryResponseResultVO> {
    QORV_RECORD(M6Trade_SettlementStatusQueryResponseVO, ResponseVO)
};

class M6Trade_SettlementStatusQueryRequestVO : public M6Trade_SessionRequestVO {
    QORV_RECORD(M6Trade_SettlementStatusQueryRequestVO, RequestVO)
    QORV_QUERY("dlvrstatus_query", M6Trade_SettlementStatusQueryResponseVO)
};

// ---------------------------------------------------------------- "delist_order"

class M6Trade_DeclarationDelistResponseResultVO : public ResponseResultVO {
    QORV_RECORD(M6Trade_DeclarationDelistResponseResultVO, ResponseResultVO)
public:
    QString orderBillNum, orderTime, randomCode;
};

class M6Trade_DeclarationDelistResponseVO : public M6Trade_ResultReplyVO<M6Trade_DeclarationDelistResponseResultVO> {
    QORV_RECORD(M6Trade_DeclarationDelistResponseVO, ResponseVO)
};

// The quantity goes out as the trader typed it: the servlet judges it.
class M6Trade_DeclarationDelistRequestVO : public M6Trade_SessionRequestVO {
    QORV_RECORD(M6Trade_DeclarationDelistRequestVO, RequestVO)
    QORV_ACTION("delist_order", M6Trade_DeclarationDelistResponseVO)
public:
    QString delistMode, delistedOrderNum, delistCount, randomCode;
};

// ---------------------------------------------------------------- "order_dlvrprop_query"

// One settlement property of a declaration: the five members a declaration sent for it.
class M6Trade_OrderSettlementPropertyQueryResponseResultListRecVO : public Record {
    QORV_RECORD(M6Trade_OrderSettlementPropertyQueryResponseResultListRecVO, Record)
public:
    QString propertyID, propertyName, propertyValue, propertyTypeID, isRequired;
};

class M6Trade_OrderSettlementPropertyQueryResponseResultVO : public ResponseResultVO {
    QORV_RECORD(M6Trade_OrderSettlementPropertyQueryResponseResultVO, ResponseResultVO)
};

QORV_LIST_REPLY(M6Trade_OrderSettlementPropertyQueryResponseVO, M6Trade_OrderSettlementPropertyQueryResponseResultVO,
                M6Trade_OrderSettlementPropertyQueryResponseResultListRecVO);

class M6Trade_OrderSettlementPropertyQueryRequestVO : public M6Trade_SessionRequestVO {
    QORV_RECORD(M6Trade_OrderSettlementPropertyQueryRequestVO, RequestVO)
    QORV_QUERY("order_dlvrprop_query", M6Trade_OrderSettlementPropertyQueryResponseVO)
public:
    QString orderBillNum;
};

// ---------------------------------------------------------------- "breed_prop_query"

// One allowed value of a list property.
class M6Trade_DeclarationPropertyResponseResultListRecVDLVVO : public Record {
    QORV_RECORD(M6Trade_DeclarationPropertyResponseResultListRecVDLVVO, Record)
public:
    QString value;
};

// The allowed values nested in a property row: one VD element per value.
class M6Trade_DeclarationPropertyResponseResultListRecVDLVO : public ListHolderVO {
    QORV_RECORD(M6Trade_DeclarationPropertyResponseResultListRecVDLVO, ListHolderVO)
public:
    QList<std::shared_ptr<M6Trade_DeclarationPropertyResponseResultListRecVDLVVO>> valueDictionarys;
};

// One settlement property a declaration of the breed must give: HVD "1" (read as an
// integer) offers the values of VDL to choose from; anything else takes typed text.
class M6Trade_DeclarationPropertyResponseResultListRecVO : public Record {
    QORV_RECORD(M6Trade_DeclarationPropertyResponseResultListRecVO, Record)
public:
    QString propertyID, propertyName, isHasDictionary;
    std::shared_ptr<M6Trade_DeclarationPropertyResponseResultListRecVDLVO> valueDictionary;
    QString sortNum, isRequired, propertyValueType, propertyTypeNum;
};

class M6Trade_DeclarationPropertyResponseResultVO : public ResponseResultVO {
    QORV_RECORD(M6Trade_DeclarationPropertyResponseResultVO, ResponseResultVO)
};

QORV_LIST_REPLY(M6Trade_DeclarationPropertyResponseVO, M6Trade_DeclarationPropertyResponseResultVO,
                M6Trade_DeclarationPropertyResponseResultListRecVO);

class M6Trade_DeclarationPropertyRequestVO : public M6Trade_SessionRequestVO {
    QORV_RECORD(M6Trade_DeclarationPropertyRequestVO, RequestVO)
    QORV_QUERY("breed_prop_query", M6Trade_DeclarationPropertyResponseVO)
public:
    QString breedID;
};

// ---------------------------------------------------------------- "dlvr_order"

class M6Trade_SettlementDeclarationResponseResultVO : public ResponseResultVO {
    QORV_RECORD(M6Trade_SettlementDeclarationResponseResultVO, ResponseResultVO)
public:
    QString orderBillNum, orderTime, randomCode;
};

class M6Trade_SettlementDeclarationResponseVO
    : public M6Trade_ResultReplyVO<M6Trade_SettlementDeclarationResponseResultVO> {
    QORV_RECORD(M6Trade_SettlementDeclarationResponseVO, ResponseVO)
};

// topCount is filled on sell declarations only; settlementPropertyJson is the JSON array
// of the breed's properties (PI, PN, PV, PTI, IR of each).
class M6Trade_SettlementDeclarationRequestVO : public M6Trade_SessionRequestVO {
    QORV_RECORD(M6Trade_SettlementDeclarationRequestVO, RequestVO)
    QORV_ACTION("dlvr_order", M6Trade_SettlementDeclarationResponseVO)
public:
    QString commodityID, buySign, declarationCount, topCount, delaySettleRisePremium, isJoinMatchedTrade,
        settlementPropertyJson, randomCode;
};

// ---------------------------------------------------------------- "dlvr_order_query"

// One of the trader's declarations, whatever its status; archived by element name.
class M6Trade_DeclarationQueryResponseResultListRecVO : public Record {
    QORV_RECORD(M6Trade_DeclarationQueryResponseResultListRecVO, Record)
public:
    QString orderBillNum, commodityID, declarationType, buySign, orderCount, topOrderCount, orderPrice,
        delaySettleRisePremium, frozenFund, orderTime, dealCount, topDealCount, orderStatus, delistedOrderBillNum,
        isJoinMatchedTrade, withdrawType, withdrawTime;
};

class M6Trade_DeclarationQueryResponseResultVO : public ResponseResultVO {
    QORV_RECORD(M6Trade_DeclarationQueryResponseResultVO, ResponseResultVO)
};

QORV_LIST_REPLY(M6Trade_DeclarationQueryResponseVO, M6Trade_DeclarationQueryResponseResultVO,
                M6Trade_DeclarationQueryResponseResultListRecVO);

class M6Trade_DeclarationQueryRequestVO : public M6Trade_SessionRequestVO {
    QORV_RECORD(M6Trade_DeclarationQueryRequestVO, RequestVO)
    QORV_QUERY("dlvr_order_query", M6Trade_DeclarationQueryResponseVO)
};

// ---------------------------------------------------------------- "dlvr_wd"

class M6Trade_DeclarationWithDrawResponseResultVO : public ResponseResultVO {
    QORV_RECORD(M6Trade_DeclarationWithDrawResponseResultVO, ResponseResultVO)
public:
    QString withDrawResult;
};

class M6Trade_DeclarationWithDrawResponseVO : public M6Trade_ResultReplyVO<M6Trade_DeclarationWithDrawResponseResultVO> {
    QORV_RECORD(M6Trade_DeclarationWithDrawResponseVO, ResponseVO)
};

class M6Trade_DeclarationWithDrawRequestVO : public M6Trade_SessionRequestVO {
    QORV_RECORD(M6Trade_DeclarationWithDrawRequestVO, RequestVO)
    QORV_ACTION("dlvr_wd", M6Trade_DeclarationWithDrawResponseVO)
public:
    QString orderBillNum;
};

// ---------------------------------------------------------------- "dlvr_time_query"

// Inside a row SI names the settlement session, not the logon session.
class M6Trade_SettlementSessionQueryResponseResultListRecVO : public Record {
    QORV_RECORD(M6Trade_SettlementSessionQueryResponseResultListRecVO, Record)
public:
    QString settlementSessionID, settlementSessionName, settlementSessionType, settlementStartDate,
        settlementStartTime, settlementEndDate, settlementEndTime;
};

class M6Trade_SettlementSessionQueryResponseResultVO : public ResponseResultVO {
    QORV_RECORD(M6Trade_SettlementSessionQueryResponseResultVO, ResponseResultVO)
};

QORV_LIST_REPLY(M6Trade_SettlementSessionQueryResponseVO, M6Trade_SettlementSessionQueryResponseResultVO,
                M6Trade_SettlementSessionQueryResponseResultListRecVO);

class M6Trade_SettlementSessionQueryRequestVO : public M6Trade_SessionRequestVO {
    QORV_RECORD(M6Trade_SettlementSessionQueryRequestVO, RequestVO)
    QORV_QUERY("dlvr_time_query", M6Trade_SettlementSessionQueryResponseVO)
};

// ---------------------------------------------------------------- "gagebill_qty_query"

class M6Trade_TopWareHouseBillCountQueryResponseResultListRecVO : public Record {
    QORV_RECORD(M6Trade_TopWareHouseBillCountQueryResponseResultListRecVO, Record)
public:
    QString commodityID, BillCount, topFrozenCount, settelmentFrozenCount;
};

class M6Trade_TopWareHouseBillCountQueryResponseResultVO : public ResponseResultVO {
    QORV_RECORD(M6Trade_TopWareHouseBillCountQueryResponseResultVO, ResponseResultVO)
};

QORV_LIST_REPLY(M6Trade_TopWareHouseBillCountQueryResponseVO, M6Trade_TopWareHouseBillCountQueryResponseResultVO,
                M6Trade_TopWareHouseBillCountQueryResponseResultListRecVO);

class M6Trade_TopWareHouseBillCountQueryRequestVO : public M6Trade_SessionRequestVO {
    QORV_RECORD(M6Trade_TopWareHouseBillCountQueryRequestVO, RequestVO)
    QORV_QUERY("gagebill_qty_query", M6Trade_TopWareHouseBillCountQueryResponseVO)
};

} // namespace qorv
