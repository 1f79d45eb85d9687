/*
 * Ties the members of the trade records to the element names they travel under. QORV_S stands on
 * text members, QORV_R on a pointer to a nested record and QORV_L on a list of records, so a reply
 * runs from RESULT or RESULTLIST down to the REC rows. A list names what its own class adds, in
 * element order, and leaves inherited elements to the base. Element names hold within one record
 * only: OP is the price of an order but the transferPrice of a deal, so look a name up together
 * with its record.
 */
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"

#include "HttpTrade/Record.h"

namespace qorv {

// Results derived from this one leave ARGS out of their own lists and still carry it.
// IssueSale_FirmAllUserInfoResponseVOResult has another base, so it names ARGS itself, after its
// funds. The same goes for the row count: holding, holding detail and commodity results take TC
// from IssueSale_CountedResultVO, while the order result lists TC itself and the deal and quote
// results list TTLREC. An empty list, as for the commodity result, therefore still means inherited
// elements. Moving a class to another base calls for a matching change in its list, or an element
// is named twice or lost.
QORV_FIELDS(IssueSale_ResultVO, QORV_S("ARGS", args))
QORV_FIELDS(IssueSale_CountedResultVO, QORV_S("TC", totolRecord))

// ---------------------------------------------------------------- "firm_info"

QORV_FIELDS(IssueSale_FirmInfoResponseResultVO, QORV_S("IF", firmEnterFund), QORV_S("EF", firmOutFund),
            QORV_S("VF", firmVirtualFund), QORV_S("OFF", firmOrderFrostFund), QORV_S("DFPM", firmTreadeFrostFund),
            QORV_S("PFF", firmIssueFrostFund), QORV_S("AFPM", firmAdditionalFrostFund),
            QORV_S("AFF", firmAdditionalFrostHandFund), QORV_S("DFF", firmTreadeFrostHandFund),
            QORV_S("DHFF", firmHoldFrostHandFund), QORV_S("TPMS", firmTodaySellFund), QORV_S("TPMB", firmTodayBuyFund),
            QORV_S("AT", firmAddedValue), QORV_S("TF", firmTodayTraderHandFund), QORV_S("PP", firmIssueM6_Fund),
            QORV_S("PF", firmIssueHandFund), QORV_S("AP", firmIssueAddFund), QORV_S("AF", firmIssueAddHandFund),
            QORV_S("DF", firmIssueOrderFund), QORV_S("HF", firmIssueHoldFund))
QORV_FIELDS(IssueSale_FirmInfoResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_FirmInfoRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))

// ---------------------------------------------------------------- "firm_sum_info"

QORV_FIELDS(IssueSale_FirmAllUserInfoResponseVOResult, QORV_S("UF", useFund), QORV_S("DF", getFund),
            QORV_S("AF", allFund), QORV_S("HPL", holdFund), QORV_S("MV", holdMarketFund), QORV_S("ARGS", args))
QORV_FIELDS(IssueSale_FirmAllUserInfoResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_FirmAllUserInfoRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))

// ---------------------------------------------------------------- "order"

QORV_FIELDS(IssueSale_OrderSubmitResultVO, QORV_S("ON", orderID), QORV_S("OT", orderTime), QORV_S("TR", timeUser))
QORV_FIELDS(IssueSale_OrderSubmitResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_OrderSubmitRequestVO, QORV_S("U", userID), QORV_S("COI", commodityID), QORV_S("BS", buySell),
            QORV_S("OP", price), QORV_S("OQ", quantity), QORV_S("SI", sessionID), QORV_S("TI", randomString))

// ---------------------------------------------------------------- "order_wd"

QORV_FIELDS(IssueSale_OrderCancelResultVO, QORV_S("EON", orderID))
QORV_FIELDS(IssueSale_OrderCancelResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_OrderCancelRequestVO, QORV_S("U", userID), QORV_S("ON", orderNO), QORV_S("SI", sessionID))

// ---------------------------------------------------------------- "trade_query"

QORV_FIELDS(IssueSale_TradeInfo, QORV_S("TN", tradeNO), QORV_S("ON", orderNO), QORV_S("TI", tradeTime),
            QORV_S("TY", buySell), QORV_S("COI", commodityID), QORV_S("TP", price), QORV_S("TQ", quantity),
            QORV_S("TPM", tradePrice), QORV_S("OP", transferPrice), QORV_S("CPL", sellIncomeFund),
            QORV_S("CAT", sellIncomeAddFund), QORV_S("TF", comm), QORV_S("ACF", addHandFund),
            QORV_S("WF", storageFund), QORV_S("IF", insuranceFund), QORV_S("TRF", collocationFund),
            QORV_S("TT", type))
QORV_FIELDS(IssueSale_TradeInfoResultList, QORV_L("REC", tradeArray))
QORV_FIELDS(IssueSale_TradeResponseResultVO, QORV_S("TTLREC", totolRecord), QORV_S("REW", queryFlag))
QORV_FIELDS(IssueSale_TradeQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSale_TradeQueryRequestVO, QORV_S("U", userID), QORV_S("LTI", lastTradeID),
            QORV_S("RECCNT", recordCount), QORV_S("SI", sessionID))

// ---------------------------------------------------------------- "systime_query"

QORV_FIELDS(IssueSale_SysTimeQueryResponseResultVO, QORV_S("CUT", currentTime), QORV_S("CUD", currentDate),
            QORV_S("TD", tradeDay), QORV_S("NUM", randomString))
QORV_FIELDS(IssueSale_SysTimeQueryResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_SysTimeQueryRequestVO, QORV_S("U", traderID), QORV_S("EC", curLogon), QORV_S("SI", sessionID))

// ---------------------------------------------------------------- "my_order_query"

QORV_FIELDS(IssueSale_OrderInfo, QORV_S("ON", orderNO), QORV_S("OT", orderTime), QORV_S("OS", orderState),
            QORV_S("BS", buySell), QORV_S("COI", commodityID), QORV_S("OP", price), QORV_S("OQ", quantity),
            QORV_S("BAL", balance), QORV_S("WDT", withDrawTime))
QORV_FIELDS(IssueSale_OrderInfoResultList, QORV_L("REC", orderArray))
QORV_FIELDS(IssueSale_OrderResponseResultVO, QORV_S("TC", totolRecord), QORV_S("UT", updateTime))
QORV_FIELDS(IssueSale_OrderQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSale_OrderQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID), QORV_S("UT", updateTime))

// ---------------------------------------------------------------- "hold_query"

QORV_FIELDS(IssueSale_HoldingInfo, QORV_S("COI", commodityID), QORV_S("CON", commodityName),
            QORV_S("HQ", holdingQuerty), QORV_S("HAP", buyAverage), QORV_S("OFQ", sellHoldingQuerty),
            QORV_S("LFQ", limitQuerty), QORV_S("DQ", settlementQuerty), QORV_S("HF", holdPrice),
            QORV_S("HPL", holdFund), QORV_S("MV", mv))
QORV_FIELDS(IssueSale_HoldingInfoResultList, QORV_L("REC", holdingArray))
QORV_FIELDS(IssueSale_HoldingResponseResultVO, QORV_S("UT", updateTime))
QORV_FIELDS(IssueSale_HoldingQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSale_HoldingQueryRequestVO, QORV_S("U", userID), QORV_S("COI", commodityID),
            QORV_S("SI", sessionID), QORV_S("UT", updateTime))

// ---------------------------------------------------------------- "holddetail_query"

// "P" is a price here, not a password.
QORV_FIELDS(IssueSale_HoldingDetailsInfo, QORV_S("HN", holdID), QORV_S("COI", commodityID),
            plainField(QORV_S("P", price)), QORV_S("OQ", openQuerty), QORV_S("HQ", holdingQuerty),
            QORV_S("DQ", applyQuerty), QORV_S("HF", holdingPrice), QORV_S("HT", holdingTime))
QORV_FIELDS(IssueSale_HoldingDetailsInfoResultList, QORV_L("REC", holdingDetailsArray))
QORV_FIELDS(IssueSale_HoldingDetailsResponseResultVO, QORV_S("UT", updataTime))
QORV_FIELDS(IssueSale_HoldingDetailsQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSale_HoldingDetailsQueryRequestVO, QORV_S("U", userID), QORV_S("COI", coi), QORV_S("SI", sessionID),
            QORV_S("UT", updataTime), QORV_S("COMMODITY_ID", commodityID))

// ---------------------------------------------------------------- "commodity_data_query"

QORV_FIELDS(IssueSale_BSLInfo, QORV_S("BQ", buyQuantity), QORV_S("BP", buyPrice), QORV_S("SQ", sellQuantity),
            QORV_S("SP", sellPrice))
QORV_FIELDS(IssueSale_BSLInfoList, QORV_L("BS", bslInfoArray))
QORV_FIELDS(IssueSale_CommodityDataInfo, QORV_S("COI", commodityID), QORV_S("CON", commodityName),
            QORV_S("HIGH", high), QORV_S("LOW", low), QORV_S("LAST", last), QORV_S("CHA", change),
            QORV_R("BSL", bslInfoList))
QORV_FIELDS(IssueSale_CommodityDataInfoResultList, QORV_L("REC", commodityDataArray))
QORV_FIELDS(IssueSale_CommodityDataResponseResultVO, QORV_S("TTLREC", totolRecord))
QORV_FIELDS(IssueSale_CommodityDataQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSale_CommodityDataQueryRequestVO, QORV_S("U", userID), QORV_S("COI", commodityID),
            QORV_S("SI", sessionID))

// ---------------------------------------------------------------- "commodity_query"

QORV_FIELDS(IssueSale_CommodityQueryInfo, QORV_S("COI", commodityID), QORV_S("CON", commodityName),
            QORV_S("LTD", deliveryDate), QORV_S("CS", status), QORV_S("CTS", ctrtSize), QORV_S("MPM", spread),
            QORV_S("MQM", spreadQuerty), QORV_S("SPU", spreadUp), QORV_S("SPD", spreadDown),
            QORV_S("PRC", prevClear), QORV_S("OMOQ", maxCount), QORV_S("CQ", unit), QORV_S("IL", isBill),
            QORV_S("UT", updateTime))
QORV_FIELDS(IssueSale_CommodityQueryInfoResultList, QORV_L("REC", commodityQueryArray))
QORV_FIELDS(IssueSale_CommodityQueryResponseResultVO)
QORV_FIELDS(IssueSale_CommodityQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSale_CommodityQueryRequestVO, QORV_S("U", userID), QORV_S("COI", commodityID),
            QORV_S("SI", sessionID), QORV_S("UT", updateTime_))

// ---------------------------------------------------------------- "query_buyorsell_quantity"

QORV_FIELDS(IssueSale_QueryBSQuantityResponseResultVO, QORV_S("Q", quantity))
QORV_FIELDS(IssueSale_QueryBSQuantityResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_QueryBSQuantityRequestVO, QORV_S("U", userID), QORV_S("COI", commodityID),
            QORV_S("BS", direction), plainField(QORV_S("P", price)), QORV_S("SI", sessionID))

// ---------------------------------------------------------------- "trade_sum_query"

QORV_FIELDS(IssueSale_TradeSumInfo, QORV_S("COI", commodityID), QORV_S("BQ", quantity), QORV_S("BF", buyHandFund),
            QORV_S("BUA", transferPrice), QORV_S("SQ", sellQuantity), QORV_S("SF", sellHandFund),
            QORV_S("SEA", sellAveragePrice), QORV_S("WF", storageFund), QORV_S("IF", insuranceFund),
            QORV_S("TF", collocationFund))
QORV_FIELDS(IssueSale_TradeSumQueryResponseVOResultlist, QORV_L("REC", tradeSumArray))
QORV_FIELDS(IssueSale_TradeSumQueryResponseVOResult)
QORV_FIELDS(IssueSale_TradeSumQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSale_TradeSumQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))

// ---------------------------------------------------------------- "sysstatus_query"

QORV_FIELDS(IssueSale_DeliveryTypeResponseResultVO, QORV_S("SS", style))
QORV_FIELDS(IssueSale_DeliveryTypeResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_DeliveryTypeRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))

} // namespace qorv
