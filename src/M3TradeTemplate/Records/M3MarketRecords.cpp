#include "M3TradeTemplate/Records/M3MarketRecords.h"

#include "HttpTrade/Record.h"

namespace qorv {

// ---------------------------------------------------------------- "query_commodity"

// Logs print the four closing fees under the labels the servers' own logs use.
QORV_FIELDS(M3Trade_CommodityQueryRepRecVO, QORV_S("CO_I", commodityID), QORV_S("CO_N", commodityName),
            QORV_S("L_SET_qorv_alias", settleDate), QORV_S("STA", commodityStatus), QORV_S("CT_S", tradeUnit),
            QORV_S("SPREAD", spreadPrice), QORV_S("MQ", spreadQuantity), QORV_S("SP_U", upLim),
            QORV_S("SP_D", downLim), QORV_S("MA_A", marginAlgorithm), QORV_S("BMA", buyMargin),
            QORV_S("SMA", sellMargin), QORV_S("BAS", buyAssure), QORV_S("SAS", sellAssure),
            QORV_S("PR_C", lastPrice), QORV_S("FE_A", tradeFeeAlgorithm), QORV_S("TE_T", buyTradeFee),
            QORV_S("STE_T", sellTradeFee), QORV_S("BCHFE", buyHistoryTradeFee), QORV_S("SCHFE", sellHistoryTradeFee),
            QORV_S("BCTFE", buyTodayTradeFee), QORV_S("SCTFE", sellTodayTradeFee), QORV_S("BCFFE", buyForceTradeFee),
            QORV_S("SCFFE", sellForceTradeFee), QORV_S("SFE_A", settleFeeAlgorithm), QORV_S("TM_SET", settleBuyFee),
            QORV_S("STM_SET", settleSellFee), QORV_S("B_T_M", tradeMode), QORV_S("INW", settleWay),
            QORV_S("B_I", breedID),
            QORV_LABELLED("commodityID", "commodityName", "settleDate", "commodityStatus", "tradeUnit", "spreadPrice",
                          "spreadQuantity", "upLim", "downLim", "marginAlgorithm", "buyMargin", "sellMargin",
                          "buyAssure", "sellAssure", "lastPrice", "tradeFeeAlgorithm", "buyTradeFee", "sellTradeFee",
                          "buyTradeFeeHistory", "sellTradeFeeHistory", "buyTradeFeeToday", "sellTradeFeeToday",
                          "buyForceTradeFee", "sellForceTradeFee", "settleFeeAlgorithm", "settleBuyFee",
                          "settleSellFee", "tradeMode", "settleWay", "breedID"))
QORV_FIELDS(M3Trade_CommodityQueryRepResultListVO, QORV_L("REC", recs))
QORV_FIELDS(M3Trade_CommodityQueryRepResultVO)
QORV_FIELDS(M3Trade_CommodityQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(M3Trade_CommodityQueryRequsetVO, QORV_S("U", userID), QORV_S("C_I", commodityID), QORV_S("S_I", sessionID))

// ---------------------------------------------------------------- "commodity_data_query"

QORV_FIELDS(M3Trade_CommodityDataQueryRepBsVO, QORV_S("BQ", buyQuantity), QORV_S("BP", buyPrice),
            QORV_S("SQ", sellQuantity), QORV_S("SP", sellPrice), QORV_BRACKET())
QORV_FIELDS(M3Trade_CommodityDataQueryRepBslVO, QORV_L("BS", BSs))
QORV_FIELDS(M3Trade_CommodityDataQueryRepRecVO, QORV_S("CO_I", commodityID), QORV_S("CO_N", commodityName),
            QORV_S("HIGH", high), QORV_S("LOW", low), QORV_S("LAST", last), QORV_S("CHA", change),
            QORV_R("BSL", bsl), QORV_BRACKET())
QORV_FIELDS(M3Trade_CommodityDataQueryRepResultListVO, QORV_L("REC", recs))
QORV_FIELDS(M3Trade_CommodityDataQueryRepResultVO, QORV_S("TTLREC", totalRecord))
QORV_FIELDS(M3Trade_CommodityDataQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(M3Trade_CommodityDataQueryRequsetVO, QORV_S("U", userID), QORV_S("C_I", commodityID),
            QORV_S("S_I", sessionID))

// ---------------------------------------------------------------- "directfirmbreed_query"

QORV_FIELDS(M3Trade_DirectFirmBreedQueryRepRecVO, QORV_S("BRDID", breedID), QORV_BRACKET())
QORV_FIELDS(M3Trade_DirectFirmBreedQueryRepResultListVO, QORV_L("REC", recs))
QORV_FIELDS(M3Trade_DirectFirmBreedQueryRepResultVO)
QORV_FIELDS(M3Trade_DirectFirmBreedQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(M3Trade_DirectFirmBreedQueryRequsetVO, QORV_S("U", userID), QORV_S("S_I", sessionID))

// ---------------------------------------------------------------- "firm_info"

QORV_FIELDS(M3Trade_FirmInfoResponseResultVO, QORV_S("FI", firmID), QORV_S("FN", firmName),
            QORV_S("IF", lastBalance), QORV_S("CM", lastMargin), QORV_S("CF", lastFloat), QORV_S("RM", todayMargin),
            QORV_S("RF", todayFloat), QORV_S("OR_F", orderFrozenFunds), QORV_S("OT_F", otherFrozenFunds),
            QORV_S("UF", useFunds), QORV_S("FEE", todayFee), QORV_S("PL", todayTransferProfit),
            QORV_S("EQT", right), QORV_S("IOF", moneyInOut), QORV_S("HPF", getOrderProfit),
            QORV_S("OC", otherChange), QORV_S("PGF", pledgeFunds))
QORV_FIELDS(M3Trade_FirmInfoResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(M3Trade_FirmInfoRequsetVO, QORV_S("U", userID), QORV_S("S_I", sessionID))

// ---------------------------------------------------------------- "holding_query"

QORV_FIELDS(M3Trade_HoldingQueryRepRecVO, QORV_S("CO_I", commodityID), QORV_S("BU_H", buyHolding),
            QORV_S("SE_H", sellHolding), QORV_S("B_V_H", canBuyGoods), QORV_S("S_V_H", canSellGoods),
            QORV_S("BU_A", buyEvenPrice), QORV_S("SE_A", sellEvenPrice), QORV_S("GO_Q", overTopQuantity),
            QORV_S("FL_P", floatProfit), QORV_S("MAR", margin), QORV_S("NP_PF", newerPriceProfit), QORV_BRACKET())
QORV_FIELDS(M3Trade_HoldingQueryRepResultListVO, QORV_L("REC", recs))
QORV_FIELDS(M3Trade_HoldingQueryRepResultVO, QORV_S("TTLREC", totalRecord))
QORV_FIELDS(M3Trade_HoldingQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(M3Trade_HoldingQueryRequsetVO, QORV_S("U", userID), QORV_S("C_I", commodityID), QORV_S("S_I", sessionID))

// ---------------------------------------------------------------- "holdpositionbyprice"

QORV_FIELDS(M3Trade_HoldPositionByPriceRepRecVO, QORV_S("CO_I", commodityID), QORV_S("BS", bsFlag),
            QORV_S("PRC", price), QORV_S("QTY", quantity), QORV_S("GO_Q", overTopQuantity), QORV_S("MAR", margin),
            QORV_S("DEADLINE", deadLine), QORV_S("REMAINDAY", remainDay), QORV_S("HOLDDATE", holdDate),
            QORV_BRACKET())
QORV_FIELDS(M3Trade_HoldPositionByPriceRepResultListVO, QORV_L("REC", recs))
QORV_FIELDS(M3Trade_HoldPositionByPriceRepResultVO, QORV_S("TTLREC", totalRecord))
QORV_FIELDS(M3Trade_HoldPositionByPriceResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(M3Trade_HoldPositionByPriceRequsetVO, QORV_S("U", userID), QORV_S("C_I", commodityID),
            QORV_S("S_I", sessionID))

} // namespace qorv
