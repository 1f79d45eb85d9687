/*
 * Maps the C++ members of each order record to their names in the server's messages, and defines
 * the number comparison that the row classes use. QORV_FIELDS appears once per record class:
 * QORV_S entries name text members, QORV_R entries a nested record and QORV_L entries the list of
 * rows. The order of entries belongs to each message, so the session comes last in the cancel
 * request but before SO in the submit request. Log labels pair with fields by position, so a field
 * inserted in a labelled table needs its label at the same place, or later labels name the wrong
 * values.
 */
#include "M3TradeTemplate/Records/M3OrderRecords.h"

#include "HttpTrade/Record.h"
#include "TradeKit/CacheMerge.h"

namespace qorv {

// Backs the compare methods of the order, trade and condition-order rows, so its sign decides
// which row counts as earlier. With "9" and "10", l is 9 and r is 10 and the result is -1, whereas
// comparing the texts would put "10" first. A result of 0 means equal numbers, not equal texts:
// two different texts that do not read as numbers both become 0 and compare equal, to each other
// and to "0". A caller that treats 0 as "the same row" therefore depends on the numbers being
// readable.
int m3CompareNumbers(const QString& left, const QString& right)
{
    // Both sides go through the CacheMerge helper instead of a conversion written here, so a
    // change to how that helper reads a number changes the order of these rows too. The two calls
    // must stay alike: reading one side differently would make compare(a, b) and compare(b, a)
    // disagree.
    const qint64 l = CacheMerge::identifyingNumber(left);
    const qint64 r = CacheMerge::identifyingNumber(right);
    // Compares instead of returning l - r. The difference of two 64-bit values can overflow, and
    // narrowing it to int can lose the answer: 4294967297 and 1 differ by 4294967296, whose low 32
    // bits are all zero, so the two would look equal. The two tests give 1 here, and exactly -1, 0
    // or 1 for every pair.
    return l < r ? -1 : (l > r ? 1 : 0);
}

// ---------------------------------------------------------------- "order_submit"

QORV_FIELDS(M3Trade_OrderSubmitResponseResultVO)
QORV_FIELDS(M3Trade_OrderSubmitResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(M3Trade_OrderSubmitRequsetVO, QORV_S("U", userID), QORV_S("B_S", bsFlag), QORV_S("C_I", commodityID),
            QORV_S("P", orderPrice), QORV_S("Q", orderQuantitiy), QORV_S("S_B", orderType),
            QORV_S("C_M", transferMethod), QORV_S("T_F", timeFlag), QORV_S("L_P", transferPrice),
            QORV_S("S_I", sessionID), QORV_S("SO", specialOrder))

// ---------------------------------------------------------------- "order_cancel"

QORV_FIELDS(M3Trade_OrderCancelResponseResultVO)
QORV_FIELDS(M3Trade_OrderCancelResppnseVO, QORV_R("RESULT", result))
QORV_FIELDS(M3Trade_OrderCancelRequsetVO, QORV_S("U", userID), QORV_S("O_N", orderNumber), QORV_S("S_I", sessionID))

// ---------------------------------------------------------------- "query_buy_or_sell_quantity"

QORV_FIELDS(M3Trade_QueryBuyOrSellQuantityRepResultVO, QORV_S("QUANTITY", quantity))
QORV_FIELDS(M3Trade_QueryBuyOrSellQuantityResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(M3Trade_QueryBuyOrSellQuantityRequsetVO, QORV_S("U", userID), QORV_S("C_I", commodityID),
            QORV_S("B_S", bsFlag), QORV_S("S_B", orderType), QORV_S("PRICE", price), QORV_S("S_I", sessionID))

// ---------------------------------------------------------------- "my_order_query"

// Logs print the quantity and balance under the labels the servers' own logs use.
QORV_FIELDS(M3Trade_OrderQueryRepRecVO, QORV_S("OR_N", orderNumber), QORV_S("TIME", orderTime),
            QORV_S("STA", orderStatus), QORV_S("TYPE", bsFlag), QORV_S("SE_F", orderType), QORV_S("TR_I", traderID),
            QORV_S("CO_I", commodityID), QORV_S("PRI", price), QORV_S("QTY", quantity), QORV_S("BAL", balance),
            QORV_S("L_P", transferPrice), QORV_S("WD_T", withdrawTime), QORV_S("C_F", transferFlag),
            QORV_LABELLED("orderNumber", "orderTime", "orderStatus", "bsFlag", "orderType", "traderID", "commodityID",
                          "price", "quantitiy", "balalce", "transferPrice", "withdrawTime", "transferFlag"))
QORV_FIELDS(M3Trade_OrderQueryRepResultListVO, QORV_L("REC", recs))
QORV_FIELDS(M3Trade_OrderQueryRepResultVO, QORV_S("TTLREC", totalRecord), QORV_S("UT", updateTime))
QORV_FIELDS(M3Trade_OrderQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(M3Trade_OrderQueryRequsetVO, QORV_S("U", userID), QORV_S("S_I", sessionID), QORV_S("UT", updateTime))

// ---------------------------------------------------------------- "query_trade"

// The label list ends before TR_T: logs leave the trade type out.
QORV_FIELDS(M3Trade_QueryTradeResponseRecVO, QORV_S("TR_N", tradeNumber), QORV_S("OR_N", orderNumber),
            QORV_S("TI", tradeTime), QORV_S("TY", bsFlag), QORV_S("SE_F", orderType), QORV_S("TR_I", traderID),
            QORV_S("CO_I", commodityID), QORV_S("PR", price), QORV_S("QTY", quantity), QORV_S("O_PR", transferPrice),
            QORV_S("LIQPL", transferProfit), QORV_S("COMM", tradeFee), QORV_S("S_TR_N", transferNumber),
            QORV_S("A_TR_N", bringTradeNumber), QORV_S("TR_T", tradeType),
            QORV_LABELLED("tradeNumber", "orderNumber", "tradeTime", "bsFlag", "orderType", "traderID", "commodityID",
                          "price", "quantitiy", "transferPrice", "transferProfit", "tradeFee", "transferNumber",
                          "bringTradeNumber"))
QORV_FIELDS(M3Trade_QueryTradeResponseResultListVO, QORV_L("REC", recs))
QORV_FIELDS(M3Trade_QueryTradeResponseResultVO, QORV_S("TTLREC", totalRecord), QORV_S("REW", recordForward))
QORV_FIELDS(M3Trade_QueryTradeResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(M3Trade_QueryTradeRequsetVO, QORV_S("U", userID), QORV_S("LAST_TRADE_ID", lastTradeId),
            QORV_S("RECCNT", recordCount), QORV_S("S_I", sessionID))

// ---------------------------------------------------------------- "conditionorder"

QORV_FIELDS(M3Trade_ConditionOrderRepResultVO)
QORV_FIELDS(M3Trade_ConditionOrderResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(M3Trade_ConditionOrderRequsetVO, QORV_S("U", userID), QORV_S("BUY_SELL", bsFlag),
            QORV_S("C_I", commodityID), QORV_S("PRICE", price), QORV_S("QTY", quantity),
            QORV_S("SETTLE_BASIS", settleBasis), QORV_S("S_I", sessionID),
            QORV_S("CONCOMMODITYID", conditionCommodityID), QORV_S("CONTYPE", conType),
            QORV_S("CONOPERATOR", conOperator), QORV_S("CONPRICE", conPrice), QORV_S("CONEXPIRE", conExpire))

// ---------------------------------------------------------------- "conditionorder_cancle"

QORV_FIELDS(M3Trade_ConditionOrderCancelRepResultVO)
QORV_FIELDS(M3Trade_ConditionOrderCancelResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(M3Trade_ConditionOrderCancelRequsetVO, QORV_S("U", userID), QORV_S("ORDER_NO", orderNumber),
            QORV_S("S_I", sessionID))

// ---------------------------------------------------------------- "conditionorder_query"

QORV_FIELDS(M3Trade_ConditionOrderQueryRepRecVO, QORV_S("OR_N", orderNumber), QORV_S("TIME", orderTime),
            QORV_S("STA", orderStatus), QORV_S("TYPE", bsFlag), QORV_S("SE_F", orderType),
            QORV_S("CO_I", commodityID), QORV_S("PRI", price), QORV_S("QTY", quantity), QORV_S("EMDATE", emDate),
            QORV_S("CONEXPIRE", expireDate), QORV_S("CONCO_I", conditionID), QORV_S("CONPRICE", conditionPrice),
            QORV_S("CONTYPE", conditionType), QORV_S("CONOPERATOR", conditionOperator), QORV_BRACKET())
QORV_FIELDS(M3Trade_ConditionOrderQueryRepResultListVO, QORV_L("REC", recs))
QORV_FIELDS(M3Trade_ConditionOrderQueryRepResultVO, QORV_S("UT", updateTime), QORV_S("TTLREC", totalRecord),
            QORV_S("TOTALQTY", totalQuantity))
QORV_FIELDS(M3Trade_ConditionOrderQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(M3Trade_ConditionOrderQueryRequsetVO, QORV_S("U", userID), QORV_S("S_I", sessionID),
            QORV_S("UT", updateTime))

} // namespace qorv
