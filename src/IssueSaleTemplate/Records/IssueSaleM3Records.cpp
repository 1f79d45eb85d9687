#include "IssueSaleTemplate/Records/IssueSaleM3Records.h"

#include "HttpTrade/Record.h"
#include "HttpTrade/RecordLeftOut.h"

namespace qorv {

// Results: RETCODE and MESSAGE first, then what each adds; no ARGS on this server.
#define ISSUESALE_M3_RESULT QORV_S("RETCODE", retCodeText), QORV_S("MESSAGE", retMessage), QORV_LEFT_OUT(args)

// ---------------------------------------------------------------- "query_commodity"

QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_CommodityQueryInfo, QORV_S("CO_I", commodityID), QORV_S("CO_N", commodityName),
                       QORV_S("L_SET_qorv_alias", deliveryDate), QORV_S("STA", status), QORV_S("CT_S", ctrtSize),
                       QORV_S("SPREAD", spread), QORV_S("SP_U", spreadUp), QORV_S("SP_D", spreadDown),
                       QORV_S("PR_C", prevClear), QORV_S("FE_A", commType), QORV_S("TE_T", bOpenComm),
                       QORV_S("SCE", sellChangeBail), QORV_S("SFE_A", deliveryCommType),
                       QORV_S("BRF", billRegisterFees), QORV_S("BURF", billUnRegisterFees), QORV_S("QTY", quantity),
                       QORV_S("O_QTY", oQuantity), QORV_S("IFR", issueServiceFees), QORV_LEFT_OUT(spreadQuerty),
                       QORV_LEFT_OUT(maxCount), QORV_LEFT_OUT(unit), QORV_LEFT_OUT(isBill), QORV_LEFT_OUT(updateTime))
QORV_TWIN_FIELDS(IssueSaleM3_CommodityQueryInfoResultList)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_CommodityQueryResponseResultVO, ISSUESALE_M3_RESULT, QORV_S("TTLREC", totolRecord))
QORV_TWIN_FIELDS(IssueSaleM3_CommodityQueryResponseVO)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_CommodityQueryRequestVO, QORV_S("U", userID), QORV_S("COMMODITY_ID", commodityID),
                       QORV_S("S_I", sessionID), QORV_LEFT_OUT(updateTime_))

// ---------------------------------------------------------------- "commodity_data_query"

QORV_TWIN_FIELDS(IssueSaleM3_BSLInfo)
QORV_TWIN_FIELDS(IssueSaleM3_BSLInfoList)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_CommodityDataInfo, QORV_S("CO_I", commodityID), QORV_S("CO_N", commodityName),
                       QORV_S("HIGH", high), QORV_S("LOW", low), QORV_S("LAST", last), QORV_S("CHA", change),
                       QORV_R("BSL", bslInfoList))
QORV_TWIN_FIELDS(IssueSaleM3_CommodityDataInfoResultList)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_CommodityDataResponseResultVO, ISSUESALE_M3_RESULT, QORV_S("TTLREC", totolRecord))
QORV_TWIN_FIELDS(IssueSaleM3_CommodityDataQueryResponseVO)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_CommodityDataQueryRequestVO, QORV_S("U", userID),
                       QORV_S("COMMODITY_ID", commodityID), QORV_S("S_I", sessionID))

// ---------------------------------------------------------------- "firm_info"

// IC is an amount (issue charges), not a code to hide.
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_FirmInfoResponseResultVO, ISSUESALE_M3_RESULT, QORV_S("FI", firmID),
                       QORV_S("FN", firmName), QORV_S("TP", tradeCategory), QORV_S("IF", initFund),
                       QORV_S("IN_F", inFund), QORV_S("OU_F", outFund), QORV_S("HK_S", sellHK), QORV_S("HK_B", buyHK),
                       plainField(QORV_S("IC", issueCharge)), QORV_S("UC", unbindCharge),
                       QORV_S("IS", issueServiceFees), QORV_S("SG_F", sgFrozen), QORV_S("OR_F", orderFrozenFund),
                       QORV_S("OT_F", otherFrozenFund), QORV_S("FEE", currentFee), QORV_S("BC_R", billRegisterFees),
                       QORV_S("BC_U", billUnRegisterFees), QORV_S("BC_C", billChangeFees),
                       QORV_S("BC_D", billPeisongFees), QORV_S("SAF", otherFees), QORV_S("OC", otherChange),
                       QORV_S("MV", mv), QORV_S("UF", realFund), QORV_S("DQ", dQuantity), QORV_S("JYSQY", jysqy),
                       QORV_LEFT_OUT(firmEnterFund), QORV_LEFT_OUT(firmOutFund), QORV_LEFT_OUT(firmVirtualFund),
                       QORV_LEFT_OUT(firmOrderFrostFund), QORV_LEFT_OUT(firmTreadeFrostFund),
                       QORV_LEFT_OUT(firmIssueFrostFund), QORV_LEFT_OUT(firmAdditionalFrostFund),
                       QORV_LEFT_OUT(firmAdditionalFrostHandFund), QORV_LEFT_OUT(firmTreadeFrostHandFund),
                       QORV_LEFT_OUT(firmHoldFrostHandFund), QORV_LEFT_OUT(firmTodaySellFund),
                       QORV_LEFT_OUT(firmTodayBuyFund), QORV_LEFT_OUT(firmAddedValue),
                       QORV_LEFT_OUT(firmTodayTraderHandFund), QORV_LEFT_OUT(firmIssueM6_Fund),
                       QORV_LEFT_OUT(firmIssueHandFund), QORV_LEFT_OUT(firmIssueAddFund),
                       QORV_LEFT_OUT(firmIssueAddHandFund), QORV_LEFT_OUT(firmIssueOrderFund),
                       QORV_LEFT_OUT(firmIssueHoldFund))
QORV_TWIN_FIELDS(IssueSaleM3_FirmInfoResponseVO)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_FirmInfoRequestVO, QORV_S("U", userID), QORV_S("S_I", sessionID))

// ---------------------------------------------------------------- "get_delivery_type"

QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_DeliveryTypeResponseResultVO, ISSUESALE_M3_RESULT, QORV_S("URL", url),
                       QORV_LEFT_OUT(style))
QORV_TWIN_FIELDS(IssueSaleM3_DeliveryTypeResponseVO)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_DeliveryTypeRequestVO, QORV_S("U", userID), QORV_S("S_I", sessionID))

// ---------------------------------------------------------------- "holding_query"

QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_HoldingInfo, QORV_S("CO_I", commodityID), QORV_S("SE_H", sellHolding),
                       QORV_S("S_V_H", sellVHolding), QORV_S("BU_A", buyAverage), QORV_S("MAR", Bail),
                       QORV_S("NP_PF", newPriceLP), QORV_S("MV", mv), QORV_LEFT_OUT(commodityName),
                       QORV_LEFT_OUT(holdingQuerty), QORV_LEFT_OUT(sellHoldingQuerty), QORV_LEFT_OUT(limitQuerty),
                       QORV_LEFT_OUT(settlementQuerty), QORV_LEFT_OUT(holdPrice), QORV_LEFT_OUT(holdFund),
                       QORV_BRACKET())
QORV_TWIN_FIELDS(IssueSaleM3_HoldingInfoResultList)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_HoldingResponseResultVO, ISSUESALE_M3_RESULT, QORV_S("TTLREC", totolRecord),
                       QORV_LEFT_OUT(updateTime))
QORV_TWIN_FIELDS(IssueSaleM3_HoldingQueryResponseVO)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_HoldingQueryRequestVO, QORV_S("U", userID), QORV_S("COMMODITY_ID", commodityID),
                       QORV_S("S_I", sessionID), QORV_LEFT_OUT(updateTime))

// ---------------------------------------------------------------- "holding_details_query"

QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_HoldingDetailsInfo, QORV_S("CO_I", commodityID), QORV_S("SE_H", sellHolding),
                       QORV_S("BU_A", buyAverage), QORV_S("MAR", Bail), QORV_LEFT_OUT(holdID), QORV_LEFT_OUT(price),
                       QORV_LEFT_OUT(openQuerty), QORV_LEFT_OUT(holdingQuerty), QORV_LEFT_OUT(applyQuerty),
                       QORV_LEFT_OUT(holdingPrice), QORV_LEFT_OUT(holdingTime), QORV_BRACKET())
QORV_TWIN_FIELDS(IssueSaleM3_HoldingDetailsInfoResultList)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_HoldingDetailsResponseResultVO, ISSUESALE_M3_RESULT,
                       QORV_S("TTLREC", totolRecord), QORV_LEFT_OUT(updataTime))
QORV_TWIN_FIELDS(IssueSaleM3_HoldingDetailsQueryResponseVO)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_HoldingDetailsQueryRequestVO, QORV_S("U", userID),
                       QORV_S("COMMODITY_ID", commodityID), QORV_S("S_I", sessionID), QORV_LEFT_OUT(coi),
                       QORV_LEFT_OUT(updataTime))

// ---------------------------------------------------------------- "order_cancel"

QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_OrderCancelResultVO, ISSUESALE_M3_RESULT, QORV_LEFT_OUT(orderID))
QORV_TWIN_FIELDS(IssueSaleM3_OrderCancelResponseVO)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_OrderCancelRequestVO, QORV_S("U", userID), QORV_S("ORDER_NO", orderNO),
                       QORV_S("S_I", sessionID))

// ---------------------------------------------------------------- "my_order_query"

QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_OrderInfo, QORV_S("OR_N", orderNO), QORV_S("TIME", orderTime),
                       QORV_S("STA", orderState), QORV_S("TYPE", buySell), QORV_S("CO_I", commodityID),
                       QORV_S("PRI", price), QORV_S("QTY", quantity), QORV_S("BAL", balance),
                       QORV_S("WD_T", withDrawTime))
QORV_TWIN_FIELDS(IssueSaleM3_OrderInfoResultList)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_OrderResponseResultVO, ISSUESALE_M3_RESULT, QORV_S("TTLREC", totolRecord),
                       QORV_S("UT", updateTime))
QORV_TWIN_FIELDS(IssueSaleM3_OrderQueryResponseVO)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_OrderQueryRequestVO, QORV_S("U", userID), QORV_S("S_I", sessionID),
                       QORV_S("UT", updateTime))

// ---------------------------------------------------------------- "order_submit"

QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_OrderSubmitResultVO, ISSUESALE_M3_RESULT, QORV_LEFT_OUT(orderID),
                       QORV_LEFT_OUT(orderTime), QORV_LEFT_OUT(timeUser))
QORV_TWIN_FIELDS(IssueSaleM3_OrderSubmitResponseVO)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_OrderSubmitRequestVO, QORV_S("U", userID), QORV_S("BUY_SELL", buySell),
                       QORV_S("COMMODITY_ID", commodityID), QORV_S("PRICE", price), QORV_S("QTY", quantity),
                       QORV_S("S_I", sessionID), QORV_LEFT_OUT(randomString))

// ---------------------------------------------------------------- "query_buy_or_sell_quantity"

QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_QueryBSQuantityResponseResultVO, ISSUESALE_M3_RESULT, QORV_S("QUANTITY", quantity))
QORV_TWIN_FIELDS(IssueSaleM3_QueryBSQuantityResponseVO)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_QueryBSQuantityRequestVO, QORV_S("U", userID), QORV_S("COMMODITY_ID", commodityID),
                       QORV_S("DIRECTION", direction), QORV_S("PRICE", price), QORV_S("S_I", sessionID))

// ---------------------------------------------------------------- "query_trade"

QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_TradeInfo, QORV_S("TR_N", tradeNO), QORV_S("OR_N", orderNO),
                       QORV_S("TI", tradeTime), QORV_S("TY", buySell), QORV_S("CO_I", commodityID),
                       QORV_S("PR", price), QORV_S("QTY", quantity), QORV_S("O_PR", transferPrice),
                       QORV_S("LIQPL", transferPL), QORV_S("COMM", comm), QORV_LEFT_OUT(tradePrice),
                       QORV_LEFT_OUT(sellIncomeFund), QORV_LEFT_OUT(sellIncomeAddFund), QORV_LEFT_OUT(addHandFund),
                       QORV_LEFT_OUT(storageFund), QORV_LEFT_OUT(insuranceFund), QORV_LEFT_OUT(collocationFund),
                       QORV_LEFT_OUT(type))
QORV_TWIN_FIELDS(IssueSaleM3_TradeInfoResultList)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_TradeResponseResultVO, ISSUESALE_M3_RESULT, QORV_S("TTLREC", totolRecord),
                       QORV_S("REW", queryFlag))
QORV_TWIN_FIELDS(IssueSaleM3_TradeQueryResponseVO)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_TradeQueryRequestVO, QORV_S("U", userID), QORV_S("LAST_TRADE_ID", lastTradeID),
                       QORV_S("RECCNT", recordCount), QORV_S("S_I", sessionID))

#undef ISSUESALE_M3_RESULT

int IssueSaleM3_TradeInfo::compare(const IssueSaleM3_TradeInfo& other) const
{
    if (IssueSaleNumber::numberedBefore(tradeNO, other.tradeNO)) return 1;
    return IssueSaleNumber::numberedBefore(other.tradeNO, tradeNO) ? -1 : 0;
}

void linkIssueSaleM3Records() {}

} // namespace qorv
