/*
 * Ties the members of the bill records to their element tags, one table per class: QORV_S for a
 * text, QORV_R for a nested record, QORV_L for a list of rows. A reply table leads through RESULT
 * to the outcome and, for list queries, through RESULTLIST and its repeated REC to the rows. An
 * empty table means that the class adds no element to those of its base; the two fee results,
 * which derive from ResponseResultVO, list ARGS themselves. A member added to a class in the
 * header needs its entry here too.
 */
#include "IssueSaleTemplate/Records/IssueSaleBillRecords.h"

#include "HttpTrade/Record.h"

namespace qorv {

// Tags are local to a record, so look them up per class rather than by habit. U is the trader in
// the requests but the unit in delivery and transfer rows. TF is putHostingFund in a delivery row
// but putTreadeFund in a transfer row, where hosting is TTF. AQ is deliverNumber in one and
// deliveryRate in the other. A warehouse is WHI in rows and WI in requests. A member called billID
// is DAI for deliveries and TAI for transfers. Entry order also differs between requests: the
// outbound confirmation lists DAI before SI, the transfer revocation lists SI before TAI.
QORV_FIELDS(IssueSale_FirmHoldingCommodityQueryInfo, QORV_S("COI", commodityID), QORV_S("DQ", querty))
QORV_FIELDS(IssueSale_FirmHoldingCommodityQueryResultList, QORV_L("REC", firmHoldingCommodityQueryArray))
QORV_FIELDS(IssueSale_FirmHoldingCommodityQueryResponseResultVO)
QORV_FIELDS(IssueSale_FirmHoldingCommodityQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSale_FirmHoldingCommodityQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))

QORV_FIELDS(IssueSale_FirmHoldingWarehouseQueryInfo, QORV_S("COI", commodityID), QORV_S("WHI", wareHouseID),
            QORV_S("WHN", wareHouseName), QORV_S("Q", wareHouseQuantity))
QORV_FIELDS(IssueSale_FirmHoldingWarehouseQueryResultList, QORV_L("REC", firmHoldingWarehouseQueryArray))
QORV_FIELDS(IssueSale_FirmHoldingWarehouseQueryResponseResultVO)
QORV_FIELDS(IssueSale_FirmHoldingWarehouseQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSale_FirmHoldingWarehouseQueryRequestVO, QORV_S("U", userID), QORV_S("COI", commodityID),
            QORV_S("SI", sessionID))

QORV_FIELDS(IssueSale_TreadeFundResponseVOResult, QORV_S("FDF", freezeTreadeFund), QORV_S("FIF", freezeInsuranceFund),
            QORV_S("FSF", freezeWareHouseFund), QORV_S("FTF", freezeHostingFund), QORV_S("ARGS", args))
QORV_FIELDS(IssueSale_TreadeFundResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_TreadeFundRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID), QORV_S("COI", commodityID),
            QORV_S("WI", wareHouseID), QORV_S("DQ", waerQuerty), QORV_S("DD", getDate))

QORV_FIELDS(IssueSale_BillLoadingRegisterResultVO)
QORV_FIELDS(IssueSale_BillLoadingRegisterResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_BillLoadingRegisterRequestVO, QORV_S("U", userID), QORV_S("COI", commodityID),
            QORV_S("WI", wareHouseID), QORV_S("DQ", deliveryRecords), QORV_S("DD", deliveryDate),
            QORV_S("V", validationCode), QORV_S("SI", sessionID))

QORV_FIELDS(IssueSale_SendVerificationCodeResponseVOResult)
QORV_FIELDS(IssueSale_SendVerificationCodeResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_SendVerificationCodeRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID),
            QORV_S("COI", commodityID), QORV_S("WI", wareHouseID))

QORV_FIELDS(IssueSale_BillLoadingQueryInfo, QORV_S("DAI", billLoadingID), QORV_S("COI", commodityID),
            QORV_S("CON", commodityName), QORV_S("WHI", warehouseID), QORV_S("WHN", warehouseName),
            QORV_S("DQ", deliverQuantity), QORV_S("AQ", deliverNumber), QORV_S("U", unit),
            QORV_S("DD", deliverLastDate), QORV_S("DS", billLoadingStatue), QORV_S("IN", isNot),
            QORV_S("FDF", freezeTreadeFund), QORV_S("FIF", freezeInsuranceFund), QORV_S("FSF", freezeWareHouseFund),
            QORV_S("FTF", freezeHostingFund), QORV_S("DF", putTreadeFund), QORV_S("IF", putInsuranceFund),
            QORV_S("SF", putWareHouseFund), QORV_S("TF", putHostingFund), QORV_S("CT", registerDate),
            QORV_S("UT", updateTime))
QORV_FIELDS(IssueSale_BillLoadingQueryResultList, QORV_L("REC", billLoadingQueryArray))
QORV_FIELDS(IssueSale_BillLoadingQueryResponseResultVO)
QORV_FIELDS(IssueSale_BillLoadingQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSale_BillLoadingQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))

QORV_FIELDS(IssueSale_BillLoadingCancelResultVO)
QORV_FIELDS(IssueSale_BillLoadingCancelResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_BillLoadingCancelRequestVO, QORV_S("U", userID), QORV_S("DAI", billID), QORV_S("SI", sessionID))

QORV_FIELDS(IssueSale_MakeSureOutBoundResultVO)
QORV_FIELDS(IssueSale_MakeSureOutBoundResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_MakesureOutBoundRequestVO, QORV_S("U", userID), QORV_S("DAI", billID), QORV_S("SI", sessionID))

QORV_FIELDS(IssueSale_BillLabelledQueryResponseResultVO, QORV_S("SN", code))
QORV_FIELDS(IssueSale_BillLabelledQueryResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_BillLabelledQueryRequestVO, QORV_S("U", userID), QORV_S("DAI", billID), QORV_S("SI", sessionID))

QORV_FIELDS(IssueSale_SubmitApplyResponseVOResultListRec, QORV_S("COI", commodityID), QORV_S("TQ", applyQuerty),
            QORV_BRACKET())
QORV_FIELDS(IssueSale_SubmitApplyResponseVOResultList, QORV_L("REC", tradeArray))
QORV_FIELDS(IssueSale_SubmitApplyResponseVOResultVO)
QORV_FIELDS(IssueSale_SubmitApplyResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSale_SubmitApplyRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))

QORV_FIELDS(IssueSale_SubmitFundResponseVOResult, QORV_S("TF", putTreadeFund), QORV_S("IF", putInsuranceFund),
            QORV_S("SF", putWareHouseFund), QORV_S("TTF", putHostingFund), QORV_S("ARGS", args))
QORV_FIELDS(IssueSale_SubmitFundResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_SubmitFundRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID), QORV_S("COI", commodityID),
            QORV_S("TQ", quantity))

QORV_FIELDS(IssueSale_TransferApplyResponseVOResult)
QORV_FIELDS(IssueSale_TransferApplyResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_TransferApplyRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID),
            QORV_S("ABT", activityPeopleType), QORV_S("ABI", activityPeopleID), QORV_S("COI", commodityID),
            QORV_S("TQ", quantity))

QORV_FIELDS(IssueSale_ChangeBillLoadingDetailResultListRec, QORV_S("TAI", billID), QORV_S("COI", commodityID),
            QORV_S("CON", commodityName), QORV_S("TQ", deliveryQuantity), QORV_S("AQ", deliveryRate),
            QORV_S("U", unit), QORV_S("STA", stay), QORV_S("TF", putTreadeFund), QORV_S("IF", putInsuranceFund),
            QORV_S("SF", putWareHouseFund), QORV_S("TTF", putHostingFund), QORV_S("ABI", firmID),
            QORV_S("CT", creatTime), QORV_S("UT", updateTime))
QORV_FIELDS(IssueSale_ChangeBillLoadingDetailResultList, QORV_L("REC", transferArray))
QORV_FIELDS(IssueSale_ChangeBillLoadingDetailResultVO)
QORV_FIELDS(IssueSale_ChangeBillLoadingDetailResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultlist))
QORV_FIELDS(IssueSale_ChangeBillLoadingDetailRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))

QORV_FIELDS(IssueSale_ChangeBillLoadingResultVO)
QORV_FIELDS(IssueSale_ChangeBillLoadingResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_ChangeBillLoadingRequestVO, QORV_S("U", userID), QORV_S("TAI", billID), QORV_S("SI", sessionID))

QORV_FIELDS(IssueSale_TransferRevokeResponseVOResult)
QORV_FIELDS(IssueSale_TransferRevokeResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_TransferRevokeRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID), QORV_S("TAI", billID))

QORV_FIELDS(IssueSale_GetIntervalNumberResultVO, QORV_S("MN", maxNumber), QORV_S("C", cutNumber))
QORV_FIELDS(IssueSale_GetIntervalNumberResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_GetIntervalNumberRequestVO, QORV_S("U", userID), QORV_S("DAI", billID), QORV_S("SI", sessionID))

QORV_FIELDS(IssueSale_GetLabelledResultVO, QORV_S("L", labelled))
QORV_FIELDS(IssueSale_GetLabelledResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_GetLabelledRequestVO, QORV_S("U", userID), QORV_S("WI", wareID), QORV_S("DAI", billID),
            QORV_S("SN", startNumber), QORV_S("EN", endNumber), QORV_S("SI", sessionID))

QORV_FIELDS(IssueSale_SubmitLabelledResultVO, QORV_S("L", labelled), QORV_S("_badNumber", badNumber))
QORV_FIELDS(IssueSale_SubmitLabelledResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_SubmitLabelledRequestVO, QORV_S("U", userID), QORV_S("DAI", billID),
            QORV_S("N", inputNumber), QORV_S("SI", sessionID))

} // namespace qorv
