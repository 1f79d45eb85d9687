#include "IssueSaleTemplate/Records/IssueSaleM3Records.h"

#include "HttpTrade/Record.h"

namespace qorv {

// Results: RETCODE and MESSAGE first, then what each adds; no ARGS on this server.
#define ISSUESALE_M3_RESULT QORV_S("RETCODE", retCodeText), QORV_S("MESSAGE", retMessage), QORV_OFF_WIRE(args)

// ---------------------------------------------------------------- "query_commodity"

QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_CommodityQueryInfo, QORV_S("CO_I", commodityID), QORV_S("CO_N", commodityName),
                       QORV_S("L_SET_qorv_alias", deliveryDate), QORV_S("STA", status), QORV_S("CT_S", ctrtSize),
                       QORV_S("SPREAD", spread), QORV_S("SP_U", spreadUp), QORV_S("SP_D", spreadDown),
                       QORV_S("PR_C", prevClear), QORV_S("FE_A", commType), QORV_S("TE_T", bOpenComm),
                       QORV_S("SCE", sellChangeBail), QORV_S("SFE_A", deliveryCommType),
                       QORV_S("BRF", billRegisterFees), QORV_S("BURF", billUnRegisterFees), QORV_S("QTY", quantity),
                       QORV_S("O_QTY", oQuantity), QORV_S("IFR", issueServiceFees), QORV_OFF_WIRE(spreadQuerty),
                       QORV_OFF_WIRE(maxCount), QORV_OFF_WIRE(unit), QORV_OFF_WIRE(isBill), QORV_OFF_WIRE(updateTime))
QORV_TWIN_FIELDS(IssueSaleM3_CommodityQueryInfoResultList)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_CommodityQueryResponseResultVO, ISSUESALE_M3_RESULT, QORV_S("TTLREC", totolRecord))
QORV_TWIN_FIELDS(IssueSaleM3_CommodityQueryResponseVO)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_CommodityQueryRequestVO, QORV_S("U", userID), QORV_S("COMMODITY_ID", commodityID),
                       QORV_S("S_I", sessionID), QORV_OFF_WIRE(updateTime_))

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
                       QORV_OFF_WIRE(firmEnterFund), QORV_OFF_WIRE(firmOutFund), QORV_OFF_WIRE(firmVirtualFund),
                       QORV_OFF_WIRE(firmOrderFrostFund), QORV_OFF_WIRE(firmTreadeFrostFund),
                       QORV_OFF_WIRE(firmIssueFrostFund), QORV_OFF_WIRE(firmAdditionalFrostFund),
                       QORV_OFF_WIRE(firmAdditionalFrostHandFund), QORV_OFF_WIRE(firmTreadeFrostHandFund),
                       QORV_OFF_WIRE(firmHoldFrostHandFund), QORV_OFF_WIRE(firmTodaySellFund),
                       QORV_OFF_WIRE(firmTodayBuyFund), QORV_OFF_WIRE(firmAddedValue),
                       QORV_OFF_WIRE(firmTodayTraderHandFund), QORV_OFF_WIRE(firmIssueM6_Fund),
                       QORV_OFF_WIRE(firmIssueHandFund), QORV_OFF_WIRE(firmIssueAddFund),
                       QORV_OFF_WIRE(firmIssueAddHandFund), QORV_OFF_WIRE(firmIssueOrderFund),
                       QORV_OFF_WIRE(firmIssueHoldFund))
QORV_TWIN_FIELDS(IssueSaleM3_FirmInfoResponseVO)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_FirmInfoRequestVO, QORV_S("U", userID), QORV_S("S_I", sessionID))

// ---------------------------------------------------------------- "get_delivery_type"

QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_DeliveryTypeResponseResultVO, ISSUESALE_M3_RESULT, QORV_S("URL", url),
                       QORV_OFF_WIRE(style))
QORV_TWIN_FIELDS(IssueSaleM3_DeliveryTypeResponseVO)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_DeliveryTypeRequestVO, QORV_S("U", userID), QORV_S("S_I", sessionID))

// ---------------------------------------------------------------- "holding_query"

QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_HoldingInfo, QORV_S("CO_I", commodityID), QORV_S("SE_H", sellHolding),
                       QORV_S("S_V_H", sellVHolding), QORV_S("BU_A", buyAverage), QORV_S("MAR", Bail),
                       QORV_S("NP_PF", newPriceLP), QORV_S("MV", mv), QORV_OFF_WIRE(commodityName),
                       QORV_OFF_WIRE(holdingQuerty), QORV_OFF_WIRE(sellHoldingQuerty), QORV_OFF_WIRE(limitQuerty),
                       QORV_OFF_WIRE(settlementQuerty), QORV_OFF_WIRE(holdPrice), QORV_OFF_WIRE(holdFund),
                       QORV_BRACKET())
QORV_TWIN_FIELDS(IssueSaleM3_HoldingInfoResultList)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_HoldingResponseResultVO, ISSUESALE_M3_RESULT, QORV_S("TTLREC", totolRecord),
                       QORV_OFF_WIRE(updateTime))
QORV_TWIN_FIELDS(IssueSaleM3_HoldingQueryResponseVO)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_HoldingQueryRequestVO, QORV_S("U", userID), QORV_S("COMMODITY_ID", commodityID),
                       QORV_S("S_I", sessionID), QORV_OFF_WIRE(updateTime))

// ---------------------------------------------------------------- "holding_details_query"

QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_HoldingDetailsInfo, QORV_S("CO_I", commodityID), QORV_S("SE_H", sellHolding),
                       QORV_S("BU_A", buyAverage), QORV_S("MAR", Bail), QORV_OFF_WIRE(holdID), QORV_OFF_WIRE(price),
                       QORV_OFF_WIRE(openQuerty), QORV_OFF_WIRE(holdingQuerty), QORV_OFF_WIRE(applyQuerty),
                       QORV_OFF_WIRE(holdingPrice), QORV_OFF_WIRE(holdingTime), QORV_BRACKET())
QORV_TWIN_FIELDS(IssueSaleM3_HoldingDetailsInfoResultList)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_HoldingDetailsResponseResultVO, ISSUESALE_M3_RESULT,
                       QORV_S("TTLREC", totolRecord), QORV_OFF_WIRE(updataTime))
QORV_TWIN_FIELDS(IssueSaleM3_HoldingDetailsQueryResponseVO)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_HoldingDetailsQueryRequestVO, QORV_S("U", userID),
                       QORV_S("COMMODITY_ID", commodityID), QORV_S("S_I", sessionID), QORV_OFF_WIRE(coi),
                       QORV_OFF_WIRE(updataTime))

// ---------------------------------------------------------------- "order_cancel"

QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_OrderCancelResultVO, ISSUESALE_M3_RESULT, QORV_OFF_WIRE(orderID))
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

QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_OrderSubmitResultVO, ISSUESALE_M3_RESULT, QORV_OFF_WIRE(orderID),
                       QORV_OFF_WIRE(orderTime), QORV_OFF_WIRE(timeUser))
QORV_TWIN_FIELDS(IssueSaleM3_OrderSubmitResponseVO)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_OrderSubmitRequestVO, QORV_S("U", userID), QORV_S("BUY_SELL", buySell),
                       QORV_S("COMMODITY_ID", commodityID), QORV_S("PRICE", price), QORV_S("QTY", quantity),
                       QORV_S("S_I", sessionID), QORV_OFF_WIRE(randomString))

// ---------------------------------------------------------------- "query_buy_or_sell_quantity"

QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_QueryBSQuantityResponseResultVO, ISSUESALE_M3_RESULT, QORV_S("QUANTITY", quantity))
QORV_TWIN_FIELDS(IssueSaleM3_QueryBSQuantityResponseVO)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_QueryBSQuantityRequestVO, QORV_S("U", userID), QORV_S("COMMODITY_ID", commodityID),
                       QORV_S("DIRECTION", direction), QORV_S("PRICE", price), QORV_S("S_I", sessionID))

// ---------------------------------------------------------------- "query_trade"

QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_TradeInfo, QORV_S("TR_N", tradeNO), QORV_S("OR_N", orderNO),
                       QORV_S("TI", tradeTime), QORV_S("TY", buySell), QORV_S("CO_I", commodityID),
                       QORV_S("PR", price), QORV_S("QTY", quantity), QORV_S("O_PR", transferPrice),
                       QORV_S("LIQPL", transferPL), QORV_S("COMM", comm), QORV_OFF_WIRE(tradePrice),
                       QORV_OFF_WIRE(sellIncomeFund), QORV_OFF_WIRE(sellIncomeAddFund), QORV_OFF_WIRE(addHandFund),
                       QORV_OFF_WIRE(storageFund), QORV_OFF_WIRE(insuranceFund), QORV_OFF_WIRE(collocationFund),
                       QORV_OFF_WIRE(type))
QORV_TWIN_FIELDS(IssueSaleM3_TradeInfoResultList)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_TradeResponseResultVO, ISSUESALE_M3_RESULT, QORV_S("TTLREC", totolRecord),
                       QORV_S("REW", queryFlag))
QORV_TWIN_FIELDS(IssueSaleM3_TradeQueryResponseVO)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_TradeQueryRequestVO, QORV_S("U", userID), QORV_S("LAST_TRADE_ID", lastTradeID),
                       QORV_S("RECCNT", recordCount), QORV_S("S_I", sessionID))

#undef ISSUESALE_M3_RESULT

int IssueSaleM3_TradeInfo::compare(const IssueSaleM3_TradeInfo& other) const
{
    const qint64 mine = IssueSaleNumber::toInt64(tradeNO), theirs = IssueSaleNumber::toInt64(other.tradeNO);
    return mine > theirs ? 1 : mine < theirs ? -1 : 0;
}

void linkIssueSaleM3Records() {}

} // namespace qorv
