#include "IssueSaleTemplate/Records/IssueSaleSubscribeRecords.h"

#include "HttpTrade/Record.h"

namespace qorv {

QORV_FIELDS(IssueSale_IssueCommodityInfo, QORV_S("IPI", planID), QORV_S("COI", commodityID),
            QORV_S("CON", commodityName), QORV_S("IP", issuePrice), QORV_S("IQ", issueQuantity),
            QORV_S("MAPQ", issueMaxQuantity), QORV_S("MIPQ", issueMinQuantity), QORV_S("MIPCQ", issueMinChangeQuantity),
            QORV_S("ISD", startDate), QORV_S("IED", endDate))
QORV_FIELDS(IssueSale_IssueCommodityResultList, QORV_L("REC", issueCommodityArray))
QORV_FIELDS(IssueSale_IssueCommodityResultVO)
QORV_FIELDS(IssueSale_IssueCommodityResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSale_IssueCommodityRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))

QORV_FIELDS(IssueSale_IssueCommodityDetailResultVO, QORV_S("MAQ", maxAbleQuantity))
QORV_FIELDS(IssueSale_IssueCommodityDetailResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_IssueCommodityDetailRequestVO, QORV_S("U", userID), QORV_S("IPI", planID),
            QORV_S("SI", sessionID))

QORV_FIELDS(IssueSale_IssueOrderResultVO)
QORV_FIELDS(IssueSale_IssueOrderResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_IssueOrderRequestVO, QORV_S("U", userID), QORV_S("IPI", planID), QORV_S("AQ", quantityID),
            QORV_S("SI", sessionID))

QORV_FIELDS(IssueSale_IssueOrderQueryInfo, QORV_S("AI", issueNO), QORV_S("IPI", planID), QORV_S("COI", commodityID),
            QORV_S("CN", commodityName), QORV_S("SD", startDate), QORV_S("ED", endDate), QORV_S("STA", orderState),
            QORV_S("AP", price), QORV_S("AQ", quantity), QORV_S("AT", time), QORV_S("FPM", freezeFand),
            QORV_S("FF", freezeHandFand), QORV_S("WT", delectTime))
QORV_FIELDS(IssueSale_IssueOrderQueryResultList, QORV_L("REC", orderQueryArray))
QORV_FIELDS(IssueSale_IssueOrderQueryResultVO, QORV_S("TTLREC", totolRecord))
QORV_FIELDS(IssueSale_IssueOrderQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSale_IssueOrderQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))

QORV_FIELDS(IssueSale_DeletePurchaseResponseVOResult)
QORV_FIELDS(IssueSale_DeletePurchaseResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_DeletePurchaseRequestVO, QORV_S("U", userID), QORV_S("PI", planID), QORV_S("SI", sessionID))

QORV_FIELDS(IssueSale_IssueTradeQueryInfo, QORV_S("TN", tradeNO), QORV_S("AI", orderNO), QORV_S("IPI", planID),
            QORV_S("COI", commodityID), QORV_S("CN", commodityName), QORV_S("SD", startDate), QORV_S("ED", endDate),
            QORV_S("BS", buySell), plainField(QORV_S("P", price)), QORV_S("Q", quantity), plainField(QORV_S("IC", ic)),
            QORV_S("F", icf), QORV_S("TI", tradeTime))
QORV_FIELDS(IssueSale_IssueTradeQueryResultList, QORV_L("REC", tradeQueryArray))
QORV_FIELDS(IssueSale_IssueTradeQueryResultVO)
QORV_FIELDS(IssueSale_IssueTradeQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSale_IssueTradeQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))

QORV_FIELDS(IssueSale_IssueRatioassignQueryInfo, QORV_S("AI", rationID), QORV_S("RAI", rationPlanID),
            QORV_S("COI", commodityID), QORV_S("CON", CommodityName), QORV_S("RD", registerDate),
            QORV_S("SD", rationStartID), QORV_S("ED", rationEndID), QORV_S("RP", rationPrice),
            QORV_S("PAQ", advanceRationQuantity), QORV_S("AQ", relityRationQuantity), QORV_S("PAP", advanceRationFand),
            QORV_S("FAP", advanceRationFreezeFand), QORV_S("AP", relityRationFand),
            QORV_S("PAF", advanceRationHandFand), QORV_S("FAF", relityRationHandFand), QORV_S("AF", handFund),
            QORV_S("T", rationType), QORV_S("IS", turnType), QORV_S("CT", createTime))
QORV_FIELDS(IssueSale_IssueRatioassignQueryResponseVOResultList, QORV_L("REC", tradeArray))
QORV_FIELDS(IssueSale_IssueRatioassignQueryResponseResultVO)
QORV_FIELDS(IssueSale_IssueRatioassignQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSale_IssueRatioassignQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))

QORV_FIELDS(IssueSale_IssueRatioassignMaxqtyQueryResponseVOResult, QORV_S("AQ", maxQuatity), QORV_S("ARGS", args))
QORV_FIELDS(IssueSale_IssueRatioassignMaxqtyQueryResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_IssueRatioassignMaxqtyQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID),
            QORV_S("AI", issueID))

QORV_FIELDS(IssueSale_IssueRatioassignSureResponseVOResult)
QORV_FIELDS(IssueSale_IssueRatioassignSureResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_IssueRatioassignSureRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID),
            QORV_S("AQ", rationQuatity), QORV_S("AI", rationID))

QORV_FIELDS(IssueSale_IssueRadtotradeQueryInfo, QORV_S("TN", tradeID), QORV_S("AID", rationID),
            QORV_S("RAI", rationPlanID), QORV_S("COI", commodityID), QORV_S("CON", commodityName),
            QORV_S("RD", registDate), QORV_S("SD", rationStartID), QORV_S("ED", rationStopID), QORV_S("TP", tradePrcie),
            QORV_S("TQ", tradeQuatity), QORV_S("TPM", tradeFand), QORV_S("F", tradeHandFand), QORV_S("TI", tradeDate),
            QORV_S("BS", bsType), QORV_S("TD", tradeDateTime))
QORV_FIELDS(IssueSale_IssueRadtotradeQueryResponseVOResultList, QORV_L("REC", tradeArray))
QORV_FIELDS(IssueSale_IssueRadtotradeQueryResponseResultVO)
QORV_FIELDS(IssueSale_IssueRadtotradeQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSale_IssueRadtotradeQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))

QORV_FIELDS(IssueSale_IssuepecassignOrderQueryInfo, QORV_S("AI", radtionID), QORV_S("SAI", radtionPlanID),
            QORV_S("COI", commodityID), QORV_S("CON", commodityName), QORV_S("SD", radtionStartDate),
            QORV_S("ED", raditionEndDate), QORV_S("IP", raditionPrice), QORV_S("AQ", raditionQuatity),
            QORV_S("CT", creatTime), QORV_S("AP", freezeFand), QORV_S("AF", freezeHandFand))
QORV_FIELDS(IssueSale_IssuepecassignOrderQueryResponseVOResultList, QORV_L("REC", tradeArray))
QORV_FIELDS(IssueSale_IssuepecassignOrderQueryResponseResultVO)
QORV_FIELDS(IssueSale_IssuepecassignOrderQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSale_IssuepecassignOrderQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))

QORV_FIELDS(IssueSale_IssueSpecassignTradeQueryInfo, QORV_S("TN", tradeID), QORV_S("AID", rationID),
            QORV_S("SAI", rationPlanID), QORV_S("COI", commodityID), QORV_S("CON", commodityName),
            QORV_S("SD", rationStartID), QORV_S("ED", rationStopID), QORV_S("TP", tradePrcie),
            QORV_S("TQ", tradeQuatity), QORV_S("TI", tradeDate), QORV_S("PM", tradeFand), QORV_S("F", tradeHandFand))
QORV_FIELDS(IssueSale_IssueSpecassignTradeQueryResponseVOResultList, QORV_L("REC", tradeArray))
QORV_FIELDS(IssueSale_IssueSpecassignTradeQueryResponseResultVO)
QORV_FIELDS(IssueSale_IssueSpecassignTradeQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSale_IssueSpecassignTradeQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))

} // namespace qorv
