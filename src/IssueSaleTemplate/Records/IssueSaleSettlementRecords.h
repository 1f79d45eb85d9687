#pragma once
// One-step settlement and the delivery address book, declared once under "IssueSale_"; a
// module names the classes in a line each.
//
// Settlement: the fees of a settlement ("simple_delivery_fund_query") and the settlement
// itself ("simple_delivery"): commodity, warehouse, count and date, self pick-up or
// delivery, and the consignee. Addresses: the trader's book ("delivery_address_query"),
// adding or changing one ("delivery_address_update"), deleting one or making it the
// default ("delivery_address_def").
//
// A consignee's identity-card and phone numbers travel enciphered; plain or enciphered,
// they are secret fields: masked in every description and logged document.
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"

namespace qorv {

// ---------------------------------------------------------------- "simple_delivery_fund_query"
class IssueSale_OneStepSettlementFundResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_OneStepSettlementFundResultVO, IssueSale_ResultVO)
public:
    QString settlementFee, premiumFee, storageFee, collocationFee, deliveryFee;
};
class IssueSale_OneStepSettlementFundResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_OneStepSettlementFundResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_OneStepSettlementFundResultVO> result;
};
class IssueSale_OneStepSettlementFundRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_OneStepSettlementFundRequestVO, RequestVO)
    QORV_QUERY("simple_delivery_fund_query", IssueSale_OneStepSettlementFundResponseVO)
public:
    QString userID, sessionID, settlementType, commodityID, wareHouseID, deliveryRecords, deliveryDate, outType;
};

// ---------------------------------------------------------------- "simple_delivery"
class IssueSale_OneStepSettlementResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_OneStepSettlementResultVO, IssueSale_ResultVO)
};
class IssueSale_OneStepSettlementResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_OneStepSettlementResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_OneStepSettlementResultVO> result;
};
class IssueSale_OneStepSettlementRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_OneStepSettlementRequestVO, RequestVO)
    QORV_ACTION("simple_delivery", IssueSale_OneStepSettlementResponseVO)
public:
    QString userID, sessionID, settlementType, commodityID, wareHouseID, deliveryRecords, deliveryDate, name, idCardNum,
        outType, address, postCode, phoneNum, deliveryFee;
};

// ---------------------------------------------------------------- "delivery_address_query"
class IssueSale_QueryAddressInfo : public Record {
    QORV_RECORD(IssueSale_QueryAddressInfo, Record)
public:
    QString addressID, name, idCardNum, phoneNum, address, postcode, isDefaultAddress;
};
class IssueSale_QueryAddressResultList : public ListHolderVO {
    QORV_RECORD(IssueSale_QueryAddressResultList, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSale_QueryAddressInfo>> addressArray;
};
class IssueSale_QueryAddressResponseResultVO : public IssueSale_CountedResultVO {
    QORV_RECORD(IssueSale_QueryAddressResponseResultVO, IssueSale_CountedResultVO)
};
class IssueSale_QueryAddressResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_QueryAddressResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_QueryAddressResponseResultVO> result;
    std::shared_ptr<IssueSale_QueryAddressResultList> resultList;
};
// QF "1": the default address only; "2": the whole book.
class IssueSale_QueryAddressRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_QueryAddressRequestVO, RequestVO)
    QORV_QUERY("delivery_address_query", IssueSale_QueryAddressResponseVO)
public:
    QString userID, sessionID, queryDefault;
};

// ---------------------------------------------------------------- "delivery_address_update"
class IssueSale_AddOrSetAddressResponseVOResult : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_AddOrSetAddressResponseVOResult, IssueSale_ResultVO)
};
class IssueSale_AddOrSetAddressResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_AddOrSetAddressResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_AddOrSetAddressResponseVOResult> result;
};
// OPR "1" adds (no ADI), "2" changes the address ADI.
class IssueSale_AddOrSetAddressRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_AddOrSetAddressRequestVO, RequestVO)
    QORV_ACTION("delivery_address_update", IssueSale_AddOrSetAddressResponseVO)
public:
    QString userID, sessionID, addOrSet, addressID, name, idCardNum, phoneNum, address, postcode;
};

// ---------------------------------------------------------------- "delivery_address_def"
class IssueSale_DeleteOrSetDefaultAddressResponseVOResult : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_DeleteOrSetDefaultAddressResponseVOResult, IssueSale_ResultVO)
};
class IssueSale_DeleteOrSetDefaultAddressResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_DeleteOrSetDefaultAddressResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_DeleteOrSetDefaultAddressResponseVOResult> result;
};
// OPR "1" deletes the address ADI, "2" makes it the default.
class IssueSale_DeleteOrSetDefaultAddressRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_DeleteOrSetDefaultAddressRequestVO, RequestVO)
    QORV_ACTION("delivery_address_def", IssueSale_DeleteOrSetDefaultAddressResponseVO)
public:
    QString userID, sessionID, deleteOrSetDefault, addressID;
};

} // namespace qorv
