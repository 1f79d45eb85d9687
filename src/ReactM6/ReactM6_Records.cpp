/*
 * Ties the XML element names of the react module's messages to the string members, nested records
 * and lists declared for them in the header. A request's table says what it sends, such as "U" for
 * the trader and "SI" for the session, and a reply's table says where each received element lands.
 * Replies nest: a reply holds a RESULT, list replies add rows, and a delivery row holds a RecBis,
 * which in turn holds its RecBisBI receipts. Values stay text at this level, and rules such as
 * those of the spot screen turn them into numbers later.
 */
#include "ReactM6/ReactM6_Records.h"
#include "HttpTrade/Record.h"

namespace qorv {

// Twins in this first group give no elements of their own, because they speak the template's
// vocabulary unchanged. A family that differs by even one element moves to the whole-table form
// further down and must then list all its elements, the inherited ones too: the order row repeats
// the full set to gain "TQ". An element name has meaning only inside its record, so check the
// table before reusing one: "SP" is stopProfit in an order but deliveryPrepareDays in a spot
// listing, and "MT" is modifyTime there but memberType in the funds row.
QORV_TWIN_FIELDS(ReactM6_CommodityQueryRequestVO)
QORV_TWIN_FIELDS(ReactM6_CommodityQueryResponseVO)
QORV_TWIN_FIELDS(ReactM6_CommodityQueryResponseResultVO)
QORV_TWIN_FIELDS(ReactM6_DeferAmountList)
QORV_TWIN_FIELDS(ReactM6_DeferAmountInfo)
QORV_TWIN_FIELDS(ReactM6_FirmInfoRequestVO)
QORV_TWIN_FIELDS(ReactM6_FirmInfoResponseVO)
QORV_TWIN_FIELDS(ReactM6_FirmInfoResponseResultVO)
QORV_TWIN_FIELDS(ReactM6_HoldingQueryResponseVO)
QORV_TWIN_FIELDS(ReactM6_HoldingResponseResultVO)
QORV_TWIN_FIELDS(ReactM6_HoldingInfo)
QORV_TWIN_FIELDS(ReactM6_HoldingDetailQueryRequestVO)
QORV_TWIN_FIELDS(ReactM6_HoldingDetailQueryResponseVO)
QORV_TWIN_FIELDS(ReactM6_HoldingDetailResponseResultVO)
QORV_TWIN_FIELDS(ReactM6_HoldingDetailsInfo)
QORV_TWIN_FIELDS(ReactM6_OrderQueryRequestVO)
QORV_TWIN_FIELDS(ReactM6_OrderQueryResponseVO)
QORV_TWIN_FIELDS(ReactM6_OrderResponseResultVO)
QORV_TWIN_FIELDS(ReactM6_TradeQueryRequestVO)
QORV_TWIN_FIELDS(ReactM6_TradeQueryResponseVO)
QORV_TWIN_FIELDS(ReactM6_TradeResponseResultVO)
QORV_TWIN_FIELDS(ReactM6_TradeInfo)
QORV_TWIN_FIELDS(ReactM6_OrderCancelRequestVO)
QORV_TWIN_FIELDS(ReactM6_OrderCancelResponseVO)
QORV_TWIN_FIELDS(ReactM6_OrderCancelResultVO)
QORV_TWIN_FIELDS(ReactM6_OrderSSubmitResponseVO)
QORV_TWIN_FIELDS(ReactM6_OrderSSubmitResultVO)
QORV_TWIN_FIELDS(ReactM6_OrderXSubmitResponseVO)
QORV_TWIN_FIELDS(ReactM6_OrderXSubmitResultVO)
QORV_TWIN_FIELDS(ReactM6_SetLossProfitRequestVO)
QORV_TWIN_FIELDS(ReactM6_SetLossProfitResponseVO)
QORV_TWIN_FIELDS(ReactM6_SetLossProfitResponseResultVO)
QORV_TWIN_FIELDS(ReactM6_WithDrawLossProfitRequestVO)
QORV_TWIN_FIELDS(ReactM6_WithdrawLossProfitResponseVO)
QORV_TWIN_FIELDS(ReactM6_WithdrawLossProfitResponseResultVO)
QORV_TWIN_FIELDS(ReactM6_OtherFirmQueryRequestVO)
QORV_TWIN_FIELDS(ReactM6_OtherFirmQueryResponseVO)
QORV_TWIN_FIELDS(ReactM6_OtherFirmQueryResultVO)
QORV_TWIN_FIELDS(ReactM6_OtherFirmQueryInfo)
QORV_TWIN_FIELDS(ReactM6_FirmHoldSumResponseVO)
QORV_TWIN_FIELDS(ReactM6_FirmHoldSumResultVO)
QORV_TWIN_FIELDS(ReactM6_FirmHoldSumInfo)

// ---------------------------------------------------------------- where react differs

QORV_TWIN_WHOLE_FIELDS(
    ReactM6_CommodityQueryInfo, QORV_S("COI", commodityID), QORV_S("CON", commodityName), QORV_S("DD", deliveryDate),
    QORV_S("CS", status), QORV_S("CTS", ctrtSize), QORV_S("MPM", spread), QORV_S("MAA", marginType),
    QORV_S("BMA", buyerMargin), QORV_S("SMA", sellerMargin), QORV_S("MAV", marginValue),
    QORV_S("DFA", deferAmountType), QORV_S("DFV", deferAmountValue), QORV_R("YARS", deferAmountList),
    QORV_S("PRC", prevClear), QORV_S("FEA", commType), QORV_S("FEEV", feeCoefficient), QORV_S("FEET", feeCharge),
    QORV_S("PMINH", pMinOrder), QORV_S("PMH", pMaxOrder), QORV_S("MH", maxHolding), QORV_S("MED", effectiveDays),
    QORV_S("WDTP", wdLimitOpenP), QORV_S("WDSLP", wdStopLossP), QORV_S("WDSPP", wdStopProfitP),
    QORV_S("BOP", buyOpenP), QORV_S("BLP", buyCloseP), QORV_S("BXOP", buyLimitOpenP), QORV_S("BSL", buyStopLoss),
    QORV_S("BSP", buyStopProfit), QORV_S("SOP", sellOpenP), QORV_S("SLP", sellCloseP),
    QORV_S("SXOP", sellLimitOpenP), QORV_S("SSL", sellStopLoss), QORV_S("SSP", sellStopProfit),
    QORV_S("BPDD", buyPriceDotDiff), QORV_S("SPDD", sellPriceDotDiff), QORV_S("STOPLP", stopLossPoint),
    QORV_S("STOPPP", stopProfitPoint), QORV_S("XOBDD", limitOpenBuyDotDiff), QORV_S("XOSDD", limitOpenSellDotDiff),
    QORV_S("UODDMIN", userQuoteDotDiffMIN), QORV_S("UODDMAX", userQuoteDotDiffMAX),
    QORV_S("UODDDF", userQuoteDotDiffDefault), QORV_S("ORDERNUM", orderNum), QORV_S("BJH", quoteExchangeRate),
    QORV_S("CONU", commodityUnit), QORV_S("SFEA", deliveryCommType), QORV_S("TMSET", deliveryBComm),
    QORV_S("STMSET", deliverySComm), QORV_S("BDF", buyDeliverySComm), QORV_S("SDF", sellDeliverySComm),
    QORV_S("BRDID", varietyID), QORV_S("BSG", buyDeliveryDays), QORV_S("SSG", sellDeliveryDays),
    QORV_S("BDSP", buyDeliveryPrepareDays), QORV_S("SDSP", sellDeliveryPrepareDays), QORV_S("QS", quantityStand),
    QORV_S("ALPT", zjdPartTrans), QORV_S("DLPT", marketZjdPartTrans), QORV_S("AMPT", sjdPartTrans),
    QORV_S("DMPT", marketSjdPartTrans), QORV_BRACKET())

QORV_TWIN_WHOLE_FIELDS(ReactM6_HoldingQueryRequestVO, QORV_S("USERID", userID), QORV_S("SI", sessionID),
                       QORV_S("UT", updateTime), QORV_BRACKET())

QORV_TWIN_WHOLE_FIELDS(ReactM6_OrderSSubmitRequestVO, QORV_S("U", userID), QORV_S("BS", buySell),
                       QORV_S("COI", commodityID), QORV_S("OP", price), QORV_S("OQ", quantity),
                       QORV_S("OS", settleBasis), QORV_S("PT", partTrans), QORV_S("D", dotDiff),
                       QORV_S("CM", closeMode), QORV_S("HN", holdingID), QORV_S("OI", otherID),
                       QORV_S("SI", sessionID), QORV_S("TI", agencyNo), QORV_BRACKET())

QORV_TWIN_WHOLE_FIELDS(ReactM6_OrderXSubmitRequestVO, QORV_S("U", userID), QORV_S("BS", buySell),
                       QORV_S("COI", commodityID), QORV_S("OP", price), QORV_S("OQ", quantity),
                       QORV_S("PT", partTrans), QORV_S("SL", stopLoss), QORV_S("SP", stopProfit),
                       QORV_S("ED", validityType), QORV_S("OI", otherID), QORV_S("SI", sessionID),
                       QORV_S("TI", agencyNo), QORV_BRACKET())

QORV_TWIN_WHOLE_FIELDS(ReactM6_OrderInfo, QORV_S("ON", orderNO), QORV_S("OT", orderTime), QORV_S("OS", orderState),
                       QORV_S("BS", isBuySell), QORV_S("OC", settleBasis), QORV_S("OTY", orderType),
                       QORV_S("COI", commodityID), QORV_S("OP", price), QORV_S("FM", frozenMargin),
                       QORV_S("FF", frozenFee), QORV_S("FAF", addFrozenFee), QORV_S("OQ", quantity),
                       QORV_S("TQ", tradeQuantity), QORV_S("WDT", withDrawTime), QORV_S("SL", stopLoss),
                       QORV_S("SP", stopProfit), QORV_S("OF", orderFirmID), QORV_S("HN", holdingNO),
                       QORV_S("OBD", effectiveDays))

QORV_FIELDS(ReactM6_FirmHoldSumRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID), QORV_BRACKET())

// ---------------------------------------------------------------- what only react speaks

QORV_FIELDS(ReactM6_OwnResultVO)

QORV_FIELDS(ReactM6_SystemStatusQueryResponseResultVO, QORV_S("SS", systemStatus))
QORV_FIELDS(ReactM6_SystemStatusQueryResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(ReactM6_SystemStatusQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID), QORV_BRACKET())

QORV_FIELDS(ReactM6_SpotPendingOrderQueryResponseResultListRecVO, QORV_S("COI", commodityID), QORV_S("BS", isBuySell),
            QORV_S("DQ", delistingQuantity), QORV_S("LP", listingPrice), QORV_S("LQ", listingQuantity),
            QORV_S("RDQ", reDeListingQuantity), QORV_S("SG", deliveryDays), QORV_S("SP", deliveryPrepareDays),
            QORV_S("BI", listingMemberID), QORV_S("MT", modifyTime))
QORV_FIELDS(ReactM6_SpotPendingOrderQueryResponseResultVO)
QORV_LIST_REPLY_FIELDS(ReactM6_SpotPendingOrderQueryResponseVO)
QORV_FIELDS(ReactM6_SpotPendingOrderQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID), QORV_BRACKET())

QORV_FIELDS(ReactM6_SpotDeliveryApplyResponseResultVO, QORV_S("DAN", applyID))
QORV_FIELDS(ReactM6_SpotDeliveryApplyResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(ReactM6_SpotDeliveryApplyRequestVO, QORV_S("U", userID), QORV_S("COI", commodityID),
            QORV_S("BIS", tradeID), QORV_S("BS", buyOrSell), QORV_S("DQ", deListingQuantity),
            QORV_S("DP", deListingPrice), QORV_S("MP", maxInterval), QORV_S("BI", listingMemberID),
            QORV_S("SI", sessionID), QORV_BRACKET())

QORV_FIELDS(ReactM6_DeliveryApplyResponseResultVO, QORV_S("DAN", applyNum))
QORV_FIELDS(ReactM6_DeliveryApplyResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(ReactM6_DeliveryApplyRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID), QORV_S("HN", holdNum),
            QORV_S("DQ", deliveryQuantity), QORV_S("BII", orderNum), QORV_BRACKET())

QORV_FIELDS(ReactM6_DeliveryBillQueryResponseResultListRecVO, QORV_S("BII", orderID), QORV_S("BQ", orderQuantity))
QORV_FIELDS(ReactM6_DeliveryBillQueryResponseResultVO)
QORV_LIST_REPLY_FIELDS(ReactM6_DeliveryBillQueryResponseVO)
QORV_FIELDS(ReactM6_DeliveryBillQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID),
            QORV_S("DQ", deliveryQuantity), QORV_S("COI", commodityID), QORV_BRACKET())

QORV_FIELDS(RecBisBI, QORV_S("BII", orderNum), QORV_S("BQ", orderQuantity), QORV_S("OVI", orderVoucherID),
            QORV_S("BRI", branchName), QORV_S("WHI", storeID), QORV_S("UN", unit), QORV_S("BT", orderType),
            QORV_S("CT", createTime))
QORV_FIELDS(RecBis, QORV_L("BI", bis))
QORV_FIELDS(ReactM6_DeliveryQueryResponseResultListRecVO, QORV_S("DN", applyID), QORV_S("COI", commodityID),
            QORV_S("DQ", deliveryQuantity), QORV_S("BS", isBuySell), QORV_S("DP", deliveryPrice),
            QORV_S("HN", holdNum), QORV_S("DPM", deliveryMoney), QORV_S("DM", deliveryMargin),
            QORV_S("DF", deliveryFee), QORV_S("DTA", deliveryTax), QORV_S("BR", penalty), QORV_S("ON", traderID),
            QORV_S("AT", applyTime), QORV_S("DT", deliveryStatus), QORV_S("DTY", tradeType), QORV_S("BN", agentID),
            QORV_R("BIS", bis))
QORV_FIELDS(ReactM6_DeliveryQueryResponseResultVO)
QORV_LIST_REPLY_FIELDS(ReactM6_DeliveryQueryResponseVO)
QORV_FIELDS(ReactM6_DeliveryQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID), QORV_BRACKET())

QORV_FIELDS(ReactM6_DeliveryWithdrawResponseResultVO)
QORV_FIELDS(ReactM6_DeliveryWithdrawResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(ReactM6_DeliveryWithdrawRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID),
            QORV_S("DN", delivertyID), QORV_BRACKET())
QORV_FIELDS(ReactM6_PaymentResponseResultVO)
QORV_FIELDS(ReactM6_PaymentResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(ReactM6_PaymentRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID), QORV_S("DN", delivertyID),
            QORV_BRACKET())

// ---------------------------------------------------------------- declared, never sent

QORV_FIELDS(ReactM6_CustomerOrderQueryResponseResultListRecVO, QORV_S("COI", commodityID),
            QORV_S("BUA", buyAveragePrice), QORV_S("BUH", buyHoldMoney), QORV_S("BUQ", buyQuantity),
            QORV_S("BUF", buyProfile), QORV_S("SEA", sellAveragePrice), QORV_S("SEH", sellHoldMoney),
            QORV_S("SEQ", sellQuantity), QORV_S("SEF", sellProfile), QORV_S("JTC", jTC), QORV_S("F", profile))
QORV_FIELDS(ReactM6_CustomerOrderQueryResponseResultVO)
QORV_LIST_REPLY_FIELDS(ReactM6_CustomerOrderQueryResponseVO)
QORV_FIELDS(ReactM6_CustomerOrderQueryRequestVO, QORV_S("U", userID), QORV_S("COI", commodityID),
            QORV_S("SI", sessionID), QORV_BRACKET())

QORV_FIELDS(ReactM6_FirmFundsInfoResponseResultListRecVO, QORV_S("PF", memberProfile), QORV_S("TF", transProfile),
            QORV_S("TCF", transCloseProfile), QORV_S("DF", dProfile), QORV_S("RM", riskMargin),
            QORV_S("JTC", memberJTC), QORV_S("TFF", memberTFF), QORV_S("CFF", transCFF), QORV_S("TTF", memberTTF),
            QORV_S("TJTCF", memberTJTCF), QORV_S("TMJTCF", memberTMJTCF), QORV_S("MRF", minReserve),
            QORV_S("CP", deducted), QORV_S("MT", memberType), QORV_S("STA", state))
QORV_FIELDS(ReactM6_FirmFundsInfoResponseResultVO)
QORV_LIST_REPLY_FIELDS(ReactM6_FirmFundsInfoResponseVO)
QORV_FIELDS(ReactM6_FirmFundsInfoRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID), QORV_BRACKET())

} // namespace qorv
