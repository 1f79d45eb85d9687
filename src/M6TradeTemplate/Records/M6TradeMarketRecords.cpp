#include "M6TradeTemplate/Records/M6TradeMarketRecords.h"
#include "HttpTrade/Record.h"

namespace qorv {

QORV_FIELDS(M6Trade_CountedResultVO, QORV_S("TC", totalRecordNum))

// ---------------------------------------------------------------- "systime_query"

QORV_FIELDS(M6Trade_SystemTradeTimeResponseResultVO, QORV_S("CUT", currentTime), QORV_S("CUD", currentDate),
            QORV_S("TD", tradeDate), QORV_S("NUM", randomCode))
QORV_FIELDS(M6Trade_SystemTradeTimeResponseVO, QORV_R("RESULT", result))
// The encryption code is a logon secret, so it never shows in a log line.
QORV_FIELDS(M6Trade_SystemTradeTimeRequestVO, QORV_S("U", userID), secretField(QORV_S("EC", encryptCode)),
            QORV_S("SI", sessionID))

// ---------------------------------------------------------------- "commodity_query"

QORV_FIELDS(M6Trade_CommodityInfoResponseRecVO, QORV_S("COI", commodityID), QORV_S("CON", commodityName),
            QORV_S("LTD", lastTradeDate), QORV_S("CS", commodityStatus), QORV_S("CTS", tradeUnit),
            QORV_S("MPM", minChangePrice), QORV_S("MQM", minChangeQuantity), QORV_S("SPU", todayUpLimitPrice),
            QORV_S("SPD", todayLowLimitPrice), QORV_S("PRC", yesterdaySettlePrice),
            QORV_S("MAQ", maxSingleOrderQuantity), QORV_S("MIQ", minSingleOrderQuantity), QORV_S("TP", tradeMode),
            QORV_S("BI", breedID), QORV_S("MAA", tradeDepositAlgorithm), QORV_S("MAB", tradeBuyDeposit),
            QORV_S("MAS", tradeSellDeposit), QORV_S("TFA", tradeFeeAlgorithm), QORV_S("TFBO", buyContractFee),
            QORV_S("TFSO", sellContractFee), QORV_S("TFBCT", buyTransferTodayOrderFee),
            QORV_S("TFSCT", sellTransferTodayOrderFee), QORV_S("TFBCH", buyTransferHistoryOrderFee),
            QORV_S("TFSCH", sellTransferHistoryOrderFee), QORV_S("FCFA", forceTransferFeeAlgorithm),
            QORV_S("FCFB", buyForceTransferFee), QORV_S("FCFS", sellForceTransferFee),
            QORV_S("DPA", settlePaymentAlgorithm), QORV_S("DP", settlePayment),
            QORV_S("DMAB", buySettleDepositAlgorithm), QORV_S("DMB", buySettleDeposit),
            QORV_S("DMAS", sellSettleDepositAlgorithm), QORV_S("DMS", sellSettleDeposit),
            QORV_S("DFA", settleFeeAlgorithm), QORV_S("DFB", buySettleFee), QORV_S("DFS", sellSettleFee),
            QORV_S("BDR", buyDelayCompensateRatio), QORV_S("SDR", sellDelayCompensateRatio),
            QORV_S("SF", warehouseCompensateFee), QORV_S("MDU", minDeliveryUnit), QORV_S("MDQ", minDeliveryQuantity),
            QORV_S("DW", settleMethod), QORV_S("IN", useNeutralBunker), QORV_S("MINP", minDelaySettleRisePremium),
            QORV_S("MAXP", maxDelaySettleRisePremium))
QORV_FIELDS(M6Trade_CommodityInfoResponseResultVO)
QORV_LIST_REPLY_FIELDS(M6Trade_CommodityInfoResponseVO)
QORV_FIELDS(M6Trade_CommodityInfoRequestVO, QORV_S("U", userID), QORV_S("COI", commodityID),
            QORV_S("UT", lastUpdateTime), QORV_S("SI", sessionID))

// ---------------------------------------------------------------- "commodity_data_query"

QORV_FIELDS(M6Trade_CommodityQuotationResponseBsVO, QORV_S("BQ", buyQuantity), QORV_S("BP", buyPrice),
            QORV_S("SQ", sellQuantity), QORV_S("SP", sellPrice))
QORV_FIELDS(M6Trade_CommodityQuotationResponseBslVO, QORV_L("BS", buySellPriceInfoArray))
QORV_FIELDS(M6Trade_CommodityQuotationResponseRecVO, QORV_S("COI", commodityID), QORV_S("HIGH", maxPrice),
            QORV_S("LOW", minPrice), QORV_S("LAST", currentPrice), QORV_S("YCP", yesterdaySettlePrice),
            QORV_S("AVP", averagePrice), QORV_S("CHA", upDownPrice), QORV_R("BSL", buySellPriceInfoVO),
            QORV_S("TA", totalDealQuantity), QORV_S("RC", orderQuantity))
QORV_FIELDS(M6Trade_CommodityQuotationResponseResultVO)
QORV_LIST_REPLY_FIELDS(M6Trade_CommodityQuotationResponseVO)
QORV_FIELDS(M6Trade_CommodityQuotationRequestVO, QORV_S("U", userID), QORV_S("COI", commodityID),
            QORV_S("SI", sessionID))

// ---------------------------------------------------------------- "directfirm_commodity_query"

QORV_FIELDS(M6Trade_DirectTraderCommodityResponseRecVO, QORV_S("COI", commodityID))
QORV_FIELDS(M6Trade_DirectTraderCommodityResponseResultVO)
QORV_LIST_REPLY_FIELDS(M6Trade_DirectTraderCommodityResponseVO)
QORV_FIELDS(M6Trade_DirectTraderCommodityRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))

// ---------------------------------------------------------------- "firm_info"

QORV_FIELDS(M6Trade_FirmInfoResponseResultVO, QORV_S("IF", initialBalance), QORV_S("IQT", initialEquity),
            QORV_S("EF", currentBalance), QORV_S("EQT", currentEquity), QORV_S("UF", currentAvailableFund),
            QORV_S("TI", inFund), QORV_S("TO", outFund), QORV_S("VF", virtualFund), QORV_S("MCD", minClearDeposit),
            QORV_S("MOD", mortgageDeposit), QORV_S("OFF", orderFrozenFund), QORV_S("RM", todayDeposit),
            QORV_S("CM", lastDayDeposit), QORV_S("RF", todayFloatPL), QORV_S("CF", lastDayFloatPL),
            QORV_S("TF", todayTradefee), QORV_S("CPL", todayTransferPL), QORV_S("AT", todayValueAddedTax),
            QORV_S("HPL", todayHoldingPL), QORV_S("DFF", settlementDeclareFrozenFund),
            QORV_S("RDM", todaySettlementDeposit), QORV_S("CDM", lastDaySettlementDeposit),
            QORV_S("DF", todaySettlementFee), QORV_S("DPL", todaySettlementPL), QORV_S("DPI", loanIncome),
            QORV_S("DPO", loanOutcome), QORV_S("PF", todayPenaltyFee), QORV_S("DCF", todayDelayCompensateFee),
            QORV_S("SF", todayWarehouseFee))
QORV_FIELDS(M6Trade_FirmInfoResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(M6Trade_FirmInfoRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))

} // namespace qorv
