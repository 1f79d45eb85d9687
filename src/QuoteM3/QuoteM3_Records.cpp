/*
 * Ties the members of the M3 records to the element names of the M3 server's protocol, one table
 * per record class. Records that differ from the quote template only by name get a bare table; the
 * others spell out their elements and mark the template members this protocol does not carry as
 * left out. Funds take their own path: RESULT brings just the return code and message, the amounts
 * arrive as a Quote_FirmInfo row under RESULTLIST, and funds() hands that row out as the
 * template's result type. Element groups that several tables share are macros, undefined again at
 * the end.
 */
#include "QuoteM3/QuoteM3_Records.h"
#include "HttpTrade/Record.h"
#include "HttpTrade/RecordLeftOut.h"

namespace qorv {

// The agency phone password is a password whatever its element is called.
#define QUOTE_M3_AGENCY QORV_S("A_N", agencyNo), secretField(QORV_S("P_P", agencyPhonePassword))
// The names inside are looked up where the macro is used, so a class whose table takes it must
// declare or inherit startNum, reccnt, sortfld and isdesc, or the table does not compile. The
// holding, holding detail and order queries take all four. The deals query does not: it pages by
// LAST_TRADE_ID and names RECCNT by itself, on a member it has from its template. Of the three
// that do, the order query alone also sends an update mark (UT); the two holding queries leave
// updateTime out, in step with holdingsWithoutUpdateMark in the profile, as holdings come as whole
// lists.
#define QUOTE_M3_PAGING QORV_S("STARTNUM", startNum), QORV_S("RECCNT", reccnt), QORV_S("SORTFLD", sortfld), \
                        QORV_S("ISDESC", isdesc)

// These tables pair one for one with the QORV_TWIN lines of the header, so a twin added or removed
// there needs the same change here. They name no element, which leaves no room for an M3 spelling:
// a record that gains a member or an element of its own needs a class in the header and a full
// table below. The order submit replies show the split: the reply is a plain twin here, while its
// result stands further down because it has to leave tr out. The funds reply is missing from this
// list because it adds resultList.
QORV_TWIN_FIELDS(Quote_CommodityQueryResponseVO)
QORV_TWIN_FIELDS(Quote_CommodityQueryResponseResultVO)
QORV_TWIN_FIELDS(Quote_DeferAmountList)
QORV_TWIN_FIELDS(Quote_HoldingQueryResponseVO)
QORV_TWIN_FIELDS(Quote_HoldingDetailQueryResponseVO)
QORV_TWIN_FIELDS(Quote_OrderQueryResponseVO)
QORV_TWIN_FIELDS(Quote_OrderResponseResultVO)
QORV_TWIN_FIELDS(Quote_TradeQueryResponseVO)
QORV_TWIN_FIELDS(Quote_OrderCancelResponseVO)
QORV_TWIN_FIELDS(Quote_OrderCancelResultVO)
QORV_TWIN_FIELDS(Quote_OrderSSubmitResponseVO)
QORV_TWIN_FIELDS(Quote_OrderXSubmitResponseVO)
QORV_TWIN_FIELDS(Quote_SetLossProfitResponseVO)
QORV_TWIN_FIELDS(Quote_SetLossProfitResponseResultVO)
QORV_TWIN_FIELDS(Quote_WithdrawLossProfitResponseVO)
QORV_TWIN_FIELDS(Quote_WithdrawLossProfitResponseResultVO)
QORV_TWIN_FIELDS(Quote_OtherFirmQueryResponseVO)
QORV_TWIN_FIELDS(Quote_OtherFirmQueryResultVO)
QORV_TWIN_FIELDS(Quote_FirmHoldSumResponseVO)
QORV_TWIN_FIELDS(Quote_FirmHoldSumResultVO)

// ---------------------------------------------------------------- requests

QORV_TWIN_WHOLE_FIELDS(Quote_CommodityQueryRequestVO, QORV_S("USER_ID", userID), QORV_S("COMMODITY_ID", commodityID),
                       QORV_S("SESSION_ID", sessionID), QUOTE_M3_AGENCY, QORV_BRACKET())
QORV_TWIN_WHOLE_FIELDS(Quote_FirmInfoRequestVO, QORV_S("USER_ID", userID), QORV_S("SESSION_ID", sessionID),
                       QUOTE_M3_AGENCY, QORV_BRACKET())
QORV_TWIN_WHOLE_FIELDS(Quote_HoldingQueryRequestVO, QORV_S("USER_ID", userID), QORV_S("COMMODITY_ID", commodityID),
                       QORV_S("SESSION_ID", sessionID), QUOTE_M3_PAGING, QUOTE_M3_AGENCY, QORV_LEFT_OUT(updateTime),
                       QORV_BRACKET())
QORV_TWIN_WHOLE_FIELDS(Quote_HoldingDetailQueryRequestVO, QORV_S("USER_ID", userID),
                       QORV_S("COMMODITY_ID", commodityID), QORV_S("MARKET_ID", marketID),
                       QORV_S("SESSION_ID", sessionID), QUOTE_M3_PAGING, QUOTE_M3_AGENCY, QORV_LEFT_OUT(updateTime),
                       QORV_BRACKET())
QORV_TWIN_WHOLE_FIELDS(Quote_OrderQueryRequestVO, QORV_S("USER_ID", userID), QORV_S("BUY_SELL", buySell),
                       QORV_S("ORDER_NO", orderNO), QORV_S("COMMODITY_ID", commodityID),
                       QORV_S("SESSION_ID", sessionID), QUOTE_M3_PAGING, QORV_S("UT", updateTime), QUOTE_M3_AGENCY,
                       QORV_BRACKET())
QORV_TWIN_WHOLE_FIELDS(Quote_TradeQueryRequestVO, QORV_S("USER_ID", userID), QORV_S("MARKET_ID", marketID),
                       QORV_S("LAST_TRADE_ID", lastTradeID), QORV_S("RECCNT", reccnt),
                       QORV_S("SESSION_ID", sessionID), QUOTE_M3_AGENCY, QORV_BRACKET())
QORV_TWIN_WHOLE_FIELDS(Quote_OtherFirmQueryRequestVO, QORV_S("USER_ID", userID), QORV_S("IS_D", isAll),
                       QORV_S("SESSION_ID", sessionID), QORV_BRACKET())
QORV_TWIN_WHOLE_FIELDS(Quote_FirmHoldSumRequestVO, QORV_S("USER_ID", userID), QORV_S("SESSION_ID", sessionID),
                       QORV_LEFT_OUT(plainUser), QORV_LEFT_OUT(plainSession), QORV_BRACKET())
QORV_TWIN_WHOLE_FIELDS(Quote_OrderSSubmitRequestVO, QORV_S("USER_ID", userID), QORV_S("BUY_SELL", buySell),
                       QORV_S("COMMODITY_ID", commodityID), QORV_S("PRICE", price), QORV_S("QTY", quantity),
                       QORV_S("SETTLE_BASIS", settleBasis), QORV_S("DOT_DIFF", dotDiff),
                       QORV_S("CLOSEMODE", closeMode), QORV_S("HOLDING_ID", holdingID), QORV_S("OTHER_ID", otherID),
                       QORV_S("SESSION_ID", sessionID), QUOTE_M3_AGENCY, QORV_BRACKET())
QORV_TWIN_WHOLE_FIELDS(Quote_OrderXSubmitRequestVO, QORV_S("USER_ID", userID), QORV_S("BUY_SELL", buySell),
                       QORV_S("COMMODITY_ID", commodityID), QORV_S("PRICE", price), QORV_S("QTY", quantity),
                       QORV_S("STOP_LOSS", stopLoss), QORV_S("STOP_PROFIT", stopProfit),
                       QORV_S("VALIDITY_TYPE", validityType), QORV_S("OTHER_ID", otherID),
                       QORV_S("SESSION_ID", sessionID), QUOTE_M3_AGENCY, QORV_BRACKET())
QORV_TWIN_WHOLE_FIELDS(Quote_OrderCancelRequestVO, QORV_S("USER_ID", userID), QORV_S("ORDER_NO", orderNO),
                       QORV_S("SESSION_ID", sessionID), QUOTE_M3_AGENCY, QORV_BRACKET())
QORV_TWIN_WHOLE_FIELDS(Quote_SetLossProfitRequestVO, QORV_S("USER_ID", userID), QORV_S("H_ID", holdingID),
                       QORV_S("COMMODITY_ID", commodityID), QORV_S("TY", type), QORV_S("STOP_LOSS", stopLoss),
                       QORV_S("STOP_PROFIT", stopProfit), QORV_S("SESSION_ID", sessionID), QUOTE_M3_AGENCY,
                       QORV_BRACKET())
QORV_TWIN_WHOLE_FIELDS(Quote_WithDrawLossProfitRequestVO, QORV_S("USER_ID", userID), QORV_S("H_ID", holdingID),
                       QORV_S("COMMODITY_ID", commodityID), QORV_S("TYPE", type), QORV_S("SESSION_ID", sessionID),
                       QUOTE_M3_AGENCY, QORV_S("_stopLoss", stopLoss), QORV_S("_stopProfit", stopProfit),
                       QORV_BRACKET())
QORV_FIELDS(Quote_AgencyLogonResultVO)
QORV_FIELDS(Quote_AgencyLogonResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Quote_AgencyLogonRequestVO, QORV_S("USER_ID", userID), QORV_S("SESSION_ID", sessionID), QUOTE_M3_AGENCY,
            QORV_BRACKET())

// ---------------------------------------------------------------- results

#define QUOTE_M3_RESULT QORV_S("RETCODE", retCodeText), QORV_S("MESSAGE", retMessage)

QORV_TWIN_WHOLE_FIELDS(Quote_OrderSSubmitResultVO, QUOTE_M3_RESULT, QORV_LEFT_OUT(tr))
QORV_TWIN_WHOLE_FIELDS(Quote_OrderXSubmitResultVO, QUOTE_M3_RESULT, QORV_LEFT_OUT(tr))
QORV_TWIN_WHOLE_FIELDS(Quote_HoldingResponseResultVO, QUOTE_M3_RESULT, QORV_S("TTLREC", totolRecord),
                       QORV_LEFT_OUT(updateTime))
QORV_TWIN_WHOLE_FIELDS(Quote_HoldingDetailResponseResultVO, QUOTE_M3_RESULT, QORV_S("TTLREC", totolRecord),
                       QORV_LEFT_OUT(updateTime))
QORV_TWIN_WHOLE_FIELDS(Quote_TradeResponseResultVO, QUOTE_M3_RESULT, QORV_S("TTLREC", totolRecord),
                       QORV_S("REW", queryFlag))

// The funds members of the template's result travel in the row here.
#define QUOTE_M3_FUNDS_IN_ROW                                                                                       \
    QORV_LEFT_OUT(initFund), QORV_LEFT_OUT(iqt), QORV_LEFT_OUT(iof), QORV_LEFT_OUT(yesterdaySettlementMargin),      \
        QORV_LEFT_OUT(settlementMargin), QORV_LEFT_OUT(settlementFund), QORV_LEFT_OUT(yesterdayBail),               \
        QORV_LEFT_OUT(yesterdayFL), QORV_LEFT_OUT(clearDelay), QORV_LEFT_OUT(currentBail), QORV_LEFT_OUT(currentFL), \
        QORV_LEFT_OUT(orderFrozenFund), QORV_LEFT_OUT(orderFrozenMargin), QORV_LEFT_OUT(orderFrozenFee),             \
        QORV_LEFT_OUT(otherFrozenFund), QORV_LEFT_OUT(realFund), QORV_LEFT_OUT(fee), QORV_LEFT_OUT(transferPL),      \
        QORV_LEFT_OUT(currentRight), QORV_LEFT_OUT(fundRisk), QORV_LEFT_OUT(otherChange), QORV_LEFT_OUT(status),    \
        QORV_LEFT_OUT(cStatus)
QORV_TWIN_WHOLE_FIELDS(Quote_FirmInfoResponseResultVO, QUOTE_M3_RESULT, QUOTE_M3_FUNDS_IN_ROW)

// ---------------------------------------------------------------- rows

QORV_TWIN_WHOLE_FIELDS(
    Quote_CommodityQueryInfo, QORV_S("CO_I", commodityID), QORV_S("CO_N", commodityName), QORV_S("STA", status),
    QORV_S("CT_S", ctrtSize), QORV_S("SPREAD", spread), QORV_S("SP_U", spreadUp), QORV_S("SP_D", spreadDown),
    QORV_S("MA_A", marginType), QORV_S("MA_V", marginValue), QORV_S("YA_A", deferAmountType),
    QORV_R("YARS", deferAmountList), QORV_S("PR_C", prevClear), QORV_S("FE_A", commType),
    QORV_S("FEE_V", feeCoefficient), QORV_S("FEE_T", feeCharge), QORV_S("P_MIN_H", pMinOrder),
    QORV_S("P_M_H", pMaxOrder), QORV_S("M_H", maxHolding), QORV_S("W_D_T_P", wdLimitOpenP),
    QORV_S("W_D_S_L_P", wdStopLossP), QORV_S("W_D_S_P_P", wdStopProfitP), QORV_S("B_O_P", buyOpenP),
    QORV_S("B_L_P", buyCloseP), QORV_S("B_X_O_P", buyLimitOpenP), QORV_S("B_S_L", buyStopLoss),
    QORV_S("B_S_P", buyStopProfit), QORV_S("S_O_P", sellOpenP), QORV_S("S_L_P", sellCloseP),
    QORV_S("S_X_O_P", sellLimitOpenP), QORV_S("S_S_L", sellStopLoss), QORV_S("S_S_P", sellStopProfit),
    QORV_S("B_P_D_D", buyPriceDotDiff), QORV_S("S_P_D_D", sellPriceDotDiff), QORV_S("STOP_L_P", stopLossPoint),
    QORV_S("STOP_P_P", stopProfitPoint), QORV_S("X_O_B_D_D", limitOpenBuyDotDiff),
    QORV_S("X_O_S_D_D", limitOpenSellDotDiff), QORV_S("U_O_D_D_MIN", userQuoteDotDiffMIN),
    QORV_S("U_O_D_D_MAX", userQuoteDotDiffMAX), QORV_S("U_O_D_D_DF", userQuoteDotDiffDefault),
    QORV_S("ORDER_NUM", orderNum), QORV_S("B_J_H", quoteExchangeRate), QORV_S("CON_U", commodityUnit),
    QORV_S("SFE_A", deliveryCommType), QORV_S("TM_SET", deliveryBComm), QORV_S("STM_SET", deliverySComm),
    QORV_S("BRDID", varietyID), QORV_S("B_T_M", tradeMode), QORV_LEFT_OUT(deliveryDate), QORV_LEFT_OUT(buyerMargin),
    QORV_LEFT_OUT(sellerMargin), QORV_LEFT_OUT(deferAmountValue), QORV_LEFT_OUT(effectiveDays),
    QORV_LEFT_OUT(buyDeliverySComm), QORV_LEFT_OUT(sellDeliverySComm), QORV_BRACKET())
QORV_TWIN_WHOLE_FIELDS(Quote_DeferAmountInfo, QORV_S("STEP_L", steplow), QORV_S("STEP_V", stepValue),
                       QORV_S("YA_V", yanValue), QORV_LEFT_OUT(teYanType), QORV_BRACKET())

QORV_FIELDS_TABLE(Quote_FirmInfo, nullptr, nullptr, true, QORV_S("FI", firmID), QORV_S("FN", firmName),
                  QORV_S("IF", initFund), QORV_S("CM", yesterdayBail), QORV_S("CF", yesterdayFL),
                  QORV_S("CD", clearDelay), QORV_S("RM", currentBail), QORV_S("RF", currentFL),
                  QORV_S("OR_F", orderFrozenFund), QORV_S("OR_F_M", orderFrozenMargin),
                  QORV_S("OR_F_F", orderFrozenFee), QORV_S("OT_F", otherFrozenFund), QORV_S("UF", realFund),
                  QORV_S("FEE", fee), QORV_S("PL", transferPL), QORV_S("EQT", currentRight),
                  QORV_S("IOF", inOutFund), QORV_S("HPF", holdingPL), QORV_S("C_S_M", yesterdaySettlementMargin),
                  QORV_S("S_M", settlementMargin), QORV_S("S_F", settlementFund), QORV_S("ZT_IOF", usingFund),
                  QORV_S("FUNDS_RISK", fundRisk), QORV_S("OC", otherChange), QORV_S("STA", status),
                  QORV_S("C_STA", cStatus), QORV_LEFT_OUT(retCodeText), QORV_LEFT_OUT(retMessage), QORV_LEFT_OUT(iqt),
                  QORV_LEFT_OUT(iof), QORV_BRACKET())
QORV_FIELDS(Quote_FirmInfoResultList, QORV_L("REC", firmInfoArray))
QORV_TWIN_WHOLE_FIELDS(Quote_FirmInfoResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))

std::shared_ptr<const QuoteTrade_FirmInfoResponseResultVO> Quote_FirmInfoResponseVO::funds() const
{
    // The list is tested before its rows, since a reply without RESULTLIST leaves the pointer
    // null. Both a missing list and an empty one give null, so a reply whose RESULT holds a return
    // code but no row yields no funds at all. Callers must test for null before they dereference:
    // the profile's hooks, such as fundsFloatPL and firmLine, take the funds by reference and
    // cannot test for it themselves. The return code is not looked at here, so a null does not
    // tell a refusal from an empty answer.
    if (!resultList || resultList->firmInfoArray.isEmpty()) return nullptr;
    // Only the first row counts; with two rows in REC the second is ignored. The returned pointer
    // shares ownership, so the row stays alive after the reply is gone. It is typed as the
    // template's result but still points to a Quote_FirmInfo, and the profile relies on that: its
    // dynamic_cast finds holdingPL, inOutFund, usingFund and the firm line there. With the
    // template's own result instead, the floating profit would fall back to transferPL and the
    // firm line to the trader's ID and name. The row's table leaves out the return code and
    // message, so read those from the reply's result.
    return resultList->firmInfoArray.first();
}

// Element names hold for one table only, so never copy a line from one row to another unchecked.
// The side is TY in holdings, holding details and deals but TYPE in orders, where O_T is the order
// type. A holding's number is H_ID in the details, H_NO in orders and HL_N in deals; the price is
// PR in details and deals but PRI in orders; the order time is OR_T there and TIME in orders. CO_I
// is the commodity while CO_ID is the agent, one letter apart: mixing them up still compiles, as
// both members are texts.
QORV_TWIN_WHOLE_FIELDS(Quote_HoldingInfo, QORV_S("CO_I", commodityID), QORV_S("FL_P", floatingLP),
                       QORV_S("MAR", bail), QORV_S("TY", isBuySell), QORV_S("QTY", quantity),
                       QORV_S("O_A", openAveragePrice), QORV_S("A_H", averagePrice), QORV_S("F_QTY", freezeQty),
                       QORV_S("COMM", comm), QORV_LEFT_OUT(tradeUserID))
QORV_TWIN_WHOLE_FIELDS(Quote_HoldingDetailsInfo, QORV_S("H_ID", holdingID), QORV_S("T_N", tradeID),
                       QORV_S("CO_I", commodityID), QORV_S("TY", isBuySell), QORV_S("O_QTY", openQuantity),
                       QORV_S("C_QTY", holdingQuantity), QORV_S("PR", price), QORV_S("H_P", holdingPrice),
                       QORV_S("OR_T", orderTime), QORV_S("FL_P", floatProfit), QORV_S("MAR", bail),
                       QORV_S("COMM", comm), QORV_S("STOP_LOSS", stopLoss), QORV_S("STOP_PROFIT", stopProfit),
                       QORV_S("OTHER_ID", otherID), QORV_S("CO_ID", agentID))
QORV_TWIN_WHOLE_FIELDS(Quote_OrderInfo, QORV_S("OR_N", orderNO), QORV_S("TIME", orderTime), QORV_S("STA", orderState),
                       QORV_S("TYPE", isBuySell), QORV_S("SE_F", settleBasis), QORV_S("O_T", orderType),
                       QORV_S("TR_I", traderID), QORV_S("FI_I", firmID), QORV_S("CO_I", commodityID),
                       QORV_S("PRI", price), QORV_S("F_MAR", frozenMargin), QORV_S("F_FEE", frozenFee),
                       QORV_S("QTY", quantity), QORV_S("WD_T", withDrawTime), QORV_S("STOP_LOSS", stopLoss),
                       QORV_S("STOP_PROFIT", stopProfit), QORV_S("O_F", orderFirmID), QORV_S("CO_ID", agentID),
                       QORV_S("H_NO", holdingNO), QORV_LEFT_OUT(addFrozenFee), QORV_LEFT_OUT(effectiveDays))
QORV_TWIN_WHOLE_FIELDS(Quote_TradeInfo, QORV_S("TR_N", tradeNO), QORV_S("OR_N", orderNO), QORV_S("TI", tradeTime),
                       QORV_S("TY", isBuySell), QORV_S("SE_F", settleBasis), QORV_S("TR_I", traderID),
                       QORV_S("FI_I", firmID), QORV_S("CO_I", commodityID), QORV_S("PR", price),
                       QORV_S("O_PR", openPrice), QORV_S("QTY", quantity), QORV_S("LIQPL", transferPL),
                       QORV_S("COMM", comm), QORV_S("H_P", holdingPrice), QORV_S("OR_T", orderTime),
                       QORV_S("HL_N", holdingNO), QORV_S("TR_T", tradeType), QORV_S("OTHER_ID", otherID))
QORV_TWIN_WHOLE_FIELDS(Quote_OtherFirmQueryInfo, QORV_S("E_M_ID", eMemberID), QORV_S("E_M_N", eMemberName),
                       QORV_BRACKET())
QORV_TWIN_WHOLE_FIELDS(Quote_FirmHoldSumInfo, QORV_S("CO_I", commodityID), QORV_S("M_H", maxHold),
                       QORV_S("F_H", memberNetPosition), QORV_S("C_H", customerNetPosition),
                       QORV_S("H_F_H", tradeNetPosition), QORV_S("F_F", holdNetDeficit),
                       QORV_S("C_F", customerNetDeficit), QORV_S("H_F", tradeNetDeficit), QORV_BRACKET())

#undef QUOTE_M3_AGENCY
#undef QUOTE_M3_PAGING
#undef QUOTE_M3_RESULT
#undef QUOTE_M3_FUNDS_IN_ROW

} // namespace qorv
