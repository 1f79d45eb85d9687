#include "M6TradeTemplate/Records/M6DeliveryRecords.h"
#include "HttpTrade/Record.h"

namespace qorv {

// ---------------------------------------------------------------- "dlvr_quotation"

QORV_FIELDS(M6Trade_SettlementInfoResponseResultListRecVO, QORV_S("ON", orderBillNum), QORV_S("COI", commodityID),
            QORV_S("BS", buySign), QORV_S("OQ", declarationCount), QORV_S("PR", delaySettleRisePremium),
            QORV_S("OT", orderTime))
QORV_FIELDS(M6Trade_SettlementInfoResponseResultVO)
QORV_LIST_REPLY_FIELDS(M6Trade_SettlementInfoResponseVO)
QORV_FIELDS(M6Trade_SettlementInfoRequestVO, QORV_S("U", userID), QORV_S("COI", commodityID), QORV_S("SI", sessionID))

// ---------------------------------------------------------------- "dlvrstatus_query"

QORV_FIELDS(M6Trade_SettlementStatusQueryResponseResultVO, QORV_S("SS", settlementStatus))
QORV_FIELDS(M6Trade_SettlementStatusQueryResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(M6Trade_SettlementStatusQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))

// ---------------------------------------------------------------- "delist_order"

QORV_FIELDS(M6Trade_DeclarationDelistResponseResultVO, QORV_S("ON", orderBillNum), QORV_S("OT", orderTime),
            QORV_S("TR", randomCode))
QORV_FIELDS(M6Trade_DeclarationDelistResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(M6Trade_DeclarationDelistRequestVO, QORV_S("U", userID), QORV_S("DT", delistMode),
            QORV_S("OND", delistedOrderNum), QORV_S("AQTY", delistCount), QORV_S("SI", sessionID),
            QORV_S("TI", randomCode))

// ---------------------------------------------------------------- "order_dlvrprop_query"

QORV_FIELDS(M6Trade_OrderSettlementPropertyQueryResponseResultListRecVO, QORV_S("PI", propertyID),
            QORV_S("PN", propertyName), QORV_S("PV", propertyValue), QORV_S("PTI", propertyTypeID),
            QORV_S("IR", isRequired))
QORV_FIELDS(M6Trade_OrderSettlementPropertyQueryResponseResultVO)
QORV_LIST_REPLY_FIELDS(M6Trade_OrderSettlementPropertyQueryResponseVO)
QORV_FIELDS(M6Trade_OrderSettlementPropertyQueryRequestVO, QORV_S("U", userID), QORV_S("DAI", orderBillNum),
            QORV_S("SI", sessionID))

// ---------------------------------------------------------------- "breed_prop_query"

QORV_FIELDS(M6Trade_DeclarationPropertyResponseResultListRecVDLVVO, QORV_S("V", value))
QORV_FIELDS(M6Trade_DeclarationPropertyResponseResultListRecVDLVO, QORV_L("VD", valueDictionarys))
QORV_FIELDS(M6Trade_DeclarationPropertyResponseResultListRecVO, QORV_S("PI", propertyID), QORV_S("PN", propertyName),
            QORV_S("HVD", isHasDictionary), QORV_R("VDL", valueDictionary), QORV_S("SN", sortNum),
            QORV_S("IR", isRequired), QORV_S("PVT", propertyValueType), QORV_S("PTI", propertyTypeNum))
QORV_FIELDS(M6Trade_DeclarationPropertyResponseResultVO)
QORV_LIST_REPLY_FIELDS(M6Trade_DeclarationPropertyResponseVO)
QORV_FIELDS(M6Trade_DeclarationPropertyRequestVO, QORV_S("U", userID), QORV_S("BI", breedID), QORV_S("SI", sessionID))

// ---------------------------------------------------------------- "dlvr_order"

QORV_FIELDS(M6Trade_SettlementDeclarationResponseResultVO, QORV_S("ON", orderBillNum), QORV_S("OT", orderTime),
            QORV_S("TR", randomCode))
QORV_FIELDS(M6Trade_SettlementDeclarationResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(M6Trade_SettlementDeclarationRequestVO, QORV_S("U", userID), QORV_S("COI", commodityID),
            QORV_S("BS", buySign), QORV_S("AQTY", declarationCount), QORV_S("DDQTY", topCount),
            QORV_S("PR", delaySettleRisePremium), QORV_S("IUM", isJoinMatchedTrade),
            QORV_S("DPL", settlementPropertyJson), QORV_S("SI", sessionID), QORV_S("TI", randomCode))

// ---------------------------------------------------------------- "dlvr_order_query"

QORV_FIELDS(M6Trade_DeclarationQueryResponseResultListRecVO, QORV_S("ON", orderBillNum), QORV_S("COI", commodityID),
            QORV_S("DT", declarationType), QORV_S("BS", buySign), QORV_S("OQ", orderCount),
            QORV_S("OGQ", topOrderCount), QORV_S("OP", orderPrice), QORV_S("PR", delaySettleRisePremium),
            QORV_S("FF", frozenFund), QORV_S("OT", orderTime), QORV_S("TQ", dealCount), QORV_S("TGQ", topDealCount),
            QORV_S("OS", orderStatus), QORV_S("OND", delistedOrderBillNum), QORV_S("IUM", isJoinMatchedTrade),
            QORV_S("WT", withdrawType), QORV_S("WDT", withdrawTime))
QORV_FIELDS(M6Trade_DeclarationQueryResponseResultVO)
QORV_LIST_REPLY_FIELDS(M6Trade_DeclarationQueryResponseVO)
QORV_FIELDS(M6Trade_DeclarationQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))

// ---------------------------------------------------------------- "dlvr_wd"

QORV_FIELDS(M6Trade_DeclarationWithDrawResponseResultVO, QORV_S("EON", withDrawResult))
QORV_FIELDS(M6Trade_DeclarationWithDrawResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(M6Trade_DeclarationWithDrawRequestVO, QORV_S("U", userID), QORV_S("ON", orderBillNum),
            QORV_S("SI", sessionID))

// ---------------------------------------------------------------- "dlvr_time_query"

// SI here is the settlement session's identifier, no logon secret.
QORV_FIELDS(M6Trade_SettlementSessionQueryResponseResultListRecVO, plainField(QORV_S("SI", settlementSessionID)),
            QORV_S("SN", settlementSessionName), QORV_S("ST", settlementSessionType),
            QORV_S("BD", settlementStartDate), QORV_S("BT", settlementStartTime), QORV_S("ED", settlementEndDate),
            QORV_S("ET", settlementEndTime))
QORV_FIELDS(M6Trade_SettlementSessionQueryResponseResultVO)
QORV_LIST_REPLY_FIELDS(M6Trade_SettlementSessionQueryResponseVO)
QORV_FIELDS(M6Trade_SettlementSessionQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))

// ---------------------------------------------------------------- "gagebill_qty_query"

QORV_FIELDS(M6Trade_TopWareHouseBillCountQueryResponseResultListRecVO, QORV_S("COI", commodityID),
            QORV_S("BQ", BillCount), QORV_S("GFQ", topFrozenCount), QORV_S("DFQ", settelmentFrozenCount))
QORV_FIELDS(M6Trade_TopWareHouseBillCountQueryResponseResultVO)
QORV_LIST_REPLY_FIELDS(M6Trade_TopWareHouseBillCountQueryResponseVO)
QORV_FIELDS(M6Trade_TopWareHouseBillCountQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))

} // namespace qorv
