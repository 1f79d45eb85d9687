#include "IssueSaleTemplate/Records/IssueSaleM3_BillRecords.h"

#include "HttpTrade/Record.h"

namespace qorv {

QStringList IssueSaleM3_BillControlStatusResultVO::statusCodes() const
{
    if (status.isEmpty()) return {};
    return status.split(u',');
}

// Results print retCode and retMessage; what a reply carries besides stays out of the log
// line unless the record's own format names it.
QORV_FIELDS(IssueSaleM3_BillResultVO, QORV_RESULT_FORM("retMessage"))
QORV_FIELDS(IssueSaleM3_BillListResultVO, QORV_S("TTLREC", totolRecord))

#define QORV_M3_PLAIN(Reply, Result)   \
    QORV_FIELDS(Result)                \
    QORV_FIELDS(Reply, QORV_R("RESULT", result))
#define QORV_M3_LIST(Reply, Result, Holder, array) \
    QORV_FIELDS(Result)                            \
    QORV_FIELDS(Holder, QORV_L("REC", array))      \
    QORV_FIELDS(Reply, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
#define QORV_M3_BILL(Request, element) \
    QORV_FIELDS(Request, QORV_S("U", userID), QORV_S(element, billID), QORV_S("S_I", sessionID))

// ---------------------------------------------------------------- bills
QORV_FIELDS(IssueSaleM3_BillLoadingQueryInfo, QORV_S("B_ID", billLoadingID), QORV_S("CO_I", commodityID),
            QORV_S("CO_N", commodityName), QORV_S("W_NAME", warehouseName), QORV_S("D_QU", deliverQuantity),
            QORV_S("D_DATE", deliverDate), QORV_S("R_DATE", registerDate), QORV_S("B_STA", billLoadingStatue),
            QORV_S("D_RATE", deliverRate), QORV_S("I_N", isNot), QORV_BRACKET())
QORV_M3_LIST(IssueSaleM3_BillLoadingQueryResponseVO, IssueSaleM3_BillLoadingQueryResponseResultVO,
             IssueSaleM3_BillLoadingQueryResultList, billLoadingQueryArray)
QORV_FIELDS(IssueSaleM3_BillLoadingQueryRequestVO, QORV_S("U", userID), QORV_S("BILL_ID", billID),
            QORV_S("B_S", billStatus), QORV_S("S_I", sessionID))

QORV_FIELDS(IssueSaleM3_BillControlStatusResultVO, QORV_S("STATUS", status))
QORV_FIELDS(IssueSaleM3_BillControlStatusResponseVO, QORV_R("RESULT", result))
QORV_M3_BILL(IssueSaleM3_BillControlStatusRequestVO, "BILL_ID")

QORV_M3_PLAIN(IssueSaleM3_BillLoadingCancelResponseVO, IssueSaleM3_BillLoadingCancelResultVO)
QORV_M3_BILL(IssueSaleM3_BillLoadingCancelRequestVO, "B_ID")
QORV_M3_PLAIN(IssueSaleM3_MakeSureOutBoundResponseVO, IssueSaleM3_MakeSureOutBoundResultVO)
QORV_M3_BILL(IssueSaleM3_MakesureOutBoundRequestVO, "B_ID")

QORV_M3_PLAIN(IssueSaleM3_ChangeBillPasswordResponseVO, IssueSaleM3_ChangeBillPasswordResultVO)
QORV_FIELDS(IssueSaleM3_ChangeBillPasswordRequestVO, QORV_S("U", userID), QORV_S("B_ID", billID),
            QORV_S("PASSWORD", password), QORV_S("S_I", sessionID))

// ---------------------------------------------------------------- owner change
QORV_FIELDS(IssueSaleM3_ChangeBillLoadingDetailResultVO, QORV_S("B_ID", billID), QORV_S("CO_I", commodityID),
            QORV_S("CO_N", commodityName), QORV_S("W_NAME", warehouseName), QORV_S("D_QU", deliveryQuantity),
            QORV_S("D_RATE", deliveryRate), QORV_S("FIRMID", firmID), QORV_S("FIRMNAME", firmName),
            QORV_S("UNIT", unit))
QORV_FIELDS(IssueSaleM3_ChangeBillLoadingDetailResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSaleM3_ChangeBillLoadingDetailRequestVO, QORV_S("U", userID), QORV_S("BILL_ID", billID),
            QORV_S("PASSWORD", password), QORV_S("S_I", sessionID))
QORV_M3_PLAIN(IssueSaleM3_ChangeBillLoadingResponseVO, IssueSaleM3_ChangeBillLoadingResultVO)
QORV_FIELDS(IssueSaleM3_ChangeBillLoadingRequestVO, QORV_S("U", userID), QORV_S("BILL_ID", billID),
            QORV_S("PASSWORD", password), QORV_S("S_I", sessionID))

// ---------------------------------------------------------------- registration
QORV_FIELDS(IssueSaleM3_FirmHoldingCommodityQueryInfo, QORV_S("CO_I", commodityID), QORV_S("CO_N", commodityName),
            QORV_S("S_M_Q", deliveryUnit), QORV_S("M_S_M_Q", minDeliveryUnit), QORV_S("S_E_D", startEarlyDate),
            QORV_BRACKET())
QORV_M3_LIST(IssueSaleM3_FirmHoldingCommodityQueryResponseVO, IssueSaleM3_FirmHoldingCommodityQueryResponseResultVO,
             IssueSaleM3_FirmHoldingCommodityQueryResultList, firmHoldingCommodityQueryArray)
QORV_FIELDS(IssueSaleM3_FirmHoldingCommodityQueryRequestVO, QORV_S("U", userID), QORV_S("S_I", sessionID))

QORV_FIELDS(IssueSaleM3_FirmHoldingWarehouseQueryInfo, QORV_S("WA_I", wareHouseID), QORV_S("WA_N", wareHouseName),
            QORV_S("E_QTY", wareHouseQuantity), QORV_S("HOLD", holding), QORV_BRACKET())
QORV_M3_LIST(IssueSaleM3_FirmHoldingWarehouseQueryResponseVO, IssueSaleM3_FirmHoldingWarehouseQueryResponseResultVO,
             IssueSaleM3_FirmHoldingWarehouseQueryResultList, firmHoldingWarehouseQueryArray)
QORV_FIELDS(IssueSaleM3_FirmHoldingWarehouseQueryRequestVO, QORV_S("U", userID), QORV_S("C_I", commodityID),
            QORV_S("S_I", sessionID))

QORV_M3_PLAIN(IssueSaleM3_BillLoadingRegisterResponseVO, IssueSaleM3_BillLoadingRegisterResultVO)
QORV_FIELDS(IssueSaleM3_BillLoadingRegisterRequestVO, QORV_S("U", userID), QORV_S("C_I", commodityID),
            QORV_S("W_I", wareHouseID), QORV_S("D_R", deliveryRecords), QORV_S("D_Q", deliveryQuantity),
            QORV_S("D_D", deliveryDate), QORV_S("S_I", sessionID))

// ---------------------------------------------------------------- costs
QORV_FIELDS(IssueSaleM3_BillLoadingCostQueryInfo, QORV_S("B_ID", billID), QORV_S("C_F_ID", changeFirmID),
            QORV_S("C_F_NAME", changeFirmName), QORV_S("D_DATE", dDate), QORV_S("R_DATE", registerDate),
            QORV_S("B_STA", billStatus), QORV_S("INS_F", insuranceFees), QORV_S("TRU_F", custodianFees),
            QORV_S("ST_F", storageCharges), QORV_S("BL_F", billLoadingFee), QORV_BRACKET())
QORV_M3_LIST(IssueSaleM3_BillLoadingCostQueryResponseVO, IssueSaleM3_BillLoadingCostQueryResultVO,
             IssueSaleM3_BillLoadingCostQueryResultList, billLoadingCostQueryArray)
QORV_FIELDS(IssueSaleM3_BillLoadingCostQueryRequestVO, QORV_S("U", userID), QORV_S("B_I", billID),
            QORV_S("S_O_D", startRegisterDate), QORV_S("E_O_D", endRegisterDate), QORV_S("B_S", billStatus),
            QORV_S("S_I", sessionID))

// ---------------------------------------------------------------- numbers
QORV_FIELDS(IssueSaleM3_BillLabelledQueryInfo, QORV_S("LABELLED", labelled), QORV_BRACKET())
QORV_M3_LIST(IssueSaleM3_BillLabelledQueryResponseVO, IssueSaleM3_BillLabelledQueryResponseResultVO,
             IssueSaleM3_BillLabelledQueryResultList, billLabelledQueryArray)
QORV_M3_BILL(IssueSaleM3_BillLabelledQueryRequestVO, "BILL_ID")

// The range itself stays out of the description.
QORV_FIELDS(IssueSaleM3_GetIntervalNumberResultVO, QORV_S("MIN", minNumber), QORV_S("MAX", maxNumber),
            QORV_S("CUT_NUMBER", cutNumber), QORV_LABELLED("retCode", "retMessage"))
QORV_FIELDS(IssueSaleM3_GetIntervalNumberResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSaleM3_GetIntervalNumberRequestVO, QORV_S("U", userID), QORV_S("C_I", commodityID),
            QORV_S("B_I", billID), QORV_S("S_I", sessionID))

QORV_FIELDS(IssueSaleM3_GetLabelledResultVO, QORV_S("LABELLED", labelled), QORV_LABELLED("retCode", "retMessage"))
QORV_FIELDS(IssueSaleM3_GetLabelledResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSaleM3_GetLabelledRequestVO, QORV_S("U", userID), QORV_S("C_I", commodityID),
            QORV_S("SN", startNumber), QORV_S("EN", endNumber), QORV_S("B_I", billID), QORV_S("S_I", sessionID))

QORV_M3_PLAIN(IssueSaleM3_SubmitLabelledResponseVO, IssueSaleM3_SubmitLabelledResultVO)
QORV_FIELDS(IssueSaleM3_SubmitLabelledRequestVO, QORV_S("U", userID), QORV_S("B_I", billID),
            QORV_S("LD", inputNumber), QORV_S("S_I", sessionID))

// ---------------------------------------------------------------- online distribution
// The consignee's identity card and phone are personal data: masked in logs, sent as typed.
QORV_M3_PLAIN(IssueSaleM3_SubmitOnlineDistributionResponseVO, IssueSaleM3_SubmitOnlineDistributionResultVO)
QORV_FIELDS(IssueSaleM3_SubmitOnlineDistributionRequestVO, QORV_S("U", userID), QORV_S("B_I", billID),
            QORV_S("D_N", deliveryName), QORV_S("SEX", sex), secretField(QORV_S("ID", idCard)),
            secretField(QORV_S("P", phone)), QORV_S("P_C", postCard), QORV_S("C_E", shUnit),
            QORV_S("A_D", address), QORV_S("S_I", sessionID))
QORV_M3_PLAIN(IssueSaleM3_MakeSureOnlineDistributionResponseVO, IssueSaleM3_MakeSureOnlineDistributionResultVO)
QORV_M3_BILL(IssueSaleM3_MakesureOnlineDistributionRequestVO, "B_I")
QORV_M3_PLAIN(IssueSaleM3_CancelOnlineDistributionResponseVO, IssueSaleM3_CancelOnlineDistributionResultVO)
QORV_M3_BILL(IssueSaleM3_CancelOnlineDistributionRequestVO, "B_I")

QORV_FIELDS(IssueSaleM3_DeliveryOnlineDetailResultVO, QORV_S("D_NAME", shName), QORV_S("SEX", sex),
            secretField(QORV_S("ID_CARD", idCard)), secretField(QORV_S("PHONE", phoneNum)),
            QORV_S("ORDERDATE", orderDate), QORV_S("POSTCODE", postCode), QORV_S("CONSIGNEE", consignee),
            QORV_S("ADDRESS", address), QORV_S("FREIGHT", freight), QORV_S("TRANSCOMPANY", transCompany),
            QORV_S("S_STA", sStatus))
QORV_FIELDS(IssueSaleM3_DeliveryOnlineDetailResponseVO, QORV_R("RESULT", result))
QORV_M3_BILL(IssueSaleM3_DeliveryOnlineDetailRequestVO, "BILL_ID")

#undef QORV_M3_PLAIN
#undef QORV_M3_LIST
#undef QORV_M3_BILL

void linkIssueSaleM3BillRecords() {}

} // namespace qorv
