#include "M6TradeTemplate/Records/M6TradeOrderRecords.h"
#include "HttpTrade/Record.h"

namespace qorv {

QORV_FIELDS(M6Trade_StampedResultVO, QORV_S("UT", maxUpdateTime))

// ---------------------------------------------------------------- "order"

QORV_FIELDS(M6Trade_OrderSubmitResponseResultVO, QORV_S("ON", orderBillNum), QORV_S("OT", orderTime),
            QORV_S("TR", randomCode))
QORV_FIELDS(M6Trade_OrderSubmitResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(M6Trade_OrderSubmitRequestVO, QORV_S("U", userID), QORV_S("COI", commodityID), QORV_S("BS", buySellSign),
            QORV_S("OC", contractTransferSign), QORV_S("CM", transferMode), QORV_S("ST", assignedTimeTransferSign),
            QORV_S("SP", assignedTransferPrice), QORV_S("SH", assignedTransferHoldingBillNum),
            QORV_S("OP", orderPrice), QORV_S("OQ", orderQuantity), QORV_S("BT", warehouseBillMode),
            QORV_S("SI", sessionID), QORV_S("TI", randomCode))

// ---------------------------------------------------------------- "order_wd"

QORV_FIELDS(M6Trade_WithdrawOrderResponseResultVO, QORV_S("EON", revokeBillResult))
QORV_FIELDS(M6Trade_WithdrawOrderResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(M6Trade_WithdrawOrderRequestVO, QORV_S("U", userID), QORV_S("ON", orderBillNum), QORV_S("SI", sessionID))

// ---------------------------------------------------------------- "my_order_query"

QORV_FIELDS(M6Trade_OrderResponseResultListRecVO, QORV_S("ON", orderBillNum), QORV_S("OT", submitOrderTime),
            QORV_S("OS", orderStatus), QORV_S("COI", commodityID), QORV_S("BS", buySign),
            QORV_S("OC", contractTransferSign), QORV_S("CM", transferMode), QORV_S("ST", assignedTimeTransferSign),
            QORV_S("SP", assignedTransferPrice), QORV_S("SH", assignedTransferHoldingBillNum),
            QORV_S("OP", orderPrice), QORV_S("OQ", orderCount), QORV_S("FF", frozenFund), QORV_S("BAL", surplus),
            QORV_S("CF", transferSign), QORV_S("BT", warehouseBillMode), QORV_S("WDT", withDrawOrderTime))
QORV_FIELDS(M6Trade_OrderResponseResultVO, QORV_S("TC", totalRecordCount), QORV_S("UT", maxUpdateTime))
QORV_LIST_REPLY_FIELDS(M6Trade_OrderResponseVO)
QORV_FIELDS(M6Trade_OrderRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID), QORV_S("UT", maxUpdateTime))

// ---------------------------------------------------------------- "trade_query"

QORV_FIELDS(M6Trade_DealDetailResponseResultListRecVO, QORV_S("TN", dealNum), QORV_S("ON", orderBillNum),
            QORV_S("TI", dealTime), QORV_S("COI", commodityID), QORV_S("BS", buySign),
            QORV_S("OC", contractTransferSign), QORV_S("TP", dealPrice), QORV_S("TQ", dealCount),
            QORV_S("TFU", dealMoney), QORV_S("TF", tradeFee), QORV_S("ACF", extraFee), QORV_S("CPL", transferPL),
            QORV_S("CAT", transferValueAddedTax), QORV_S("HN", transferHoldingBillNum),
            QORV_S("OP", transferHoldingPrice), QORV_S("TT", dealMode))
QORV_FIELDS(M6Trade_DealDetailResponseResultVO, QORV_S("TC", totalRecordCount), QORV_S("REW", queryMode))
QORV_LIST_REPLY_FIELDS(M6Trade_DealDetailResponseVO)
QORV_FIELDS(M6Trade_DealDetailRequestVO, QORV_S("U", userID), QORV_S("LTI", lastSubmitID),
            QORV_S("RECCNT", recordCountNum), QORV_S("SI", sessionID))

// ---------------------------------------------------------------- "trade_sum_query"

QORV_FIELDS(M6Trade_DealSummaryResponseRecVO, QORV_S("COI", commodityID), QORV_S("OQ", contractQuantity),
            QORV_S("OF", contractFee), QORV_S("OP", contractAveragePrice), QORV_S("CQ", transferQuantity),
            QORV_S("CF", tranferFee), QORV_S("CP", transferAveragePrice), QORV_S("CPL", transferPL),
            QORV_S("CAT", transferValueAddedTax))
QORV_FIELDS(M6Trade_DealSummaryResponseResultVO)
QORV_LIST_REPLY_FIELDS(M6Trade_DealSummaryResponseVO)
QORV_FIELDS(M6Trade_DealSummaryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))

// ---------------------------------------------------------------- "hold_query"

QORV_FIELDS(M6Trade_PositionSummaryResponseRecVO, QORV_S("COI", commodityID), QORV_S("BS", buySellSign),
            QORV_S("HAP", positionAveragePrice), QORV_S("HQ", positionQuantity),
            QORV_S("OFQ", traderOrderFrozenQuantity), QORV_S("GQ", topQuantity), QORV_S("DQ", topFrozenQuantity),
            QORV_S("HF", positionMoney), QORV_S("HM", deposit), QORV_S("HPL", positionPL),
            QORV_S("NPL", currentPricePL))
QORV_FIELDS(M6Trade_PositionSummaryResponseResultVO)
QORV_LIST_REPLY_FIELDS(M6Trade_PositionSummaryResponseVO)
QORV_FIELDS(M6Trade_PositionSummaryRequestVO, QORV_S("U", userID), QORV_S("COI", commodityID), QORV_S("SI", sessionID),
            QORV_S("UT", maxUpdateTime))

// ---------------------------------------------------------------- "holddetail_query"

// P is an opening price here, not a password.
QORV_FIELDS(M6Trade_PositionDetailResponseRecVO, QORV_S("HN", positionBillNum), QORV_S("TN", contractDealNum),
            QORV_S("COI", commodityID), QORV_S("BS", buySellSign), plainField(QORV_S("P", price)),
            QORV_S("OQ", contractQuantity), QORV_S("HQ", positionQuantity), QORV_S("GQ", topQuantity),
            QORV_S("HF", positionMoney), QORV_S("HM", deposit), QORV_S("RD", forceTransferDaysCount),
            QORV_S("HT", contractTime), QORV_S("SFQ", assignedFrozenQuantity),
            QORV_S("SGQ", assignedTopFrozenQuantity))
QORV_FIELDS(M6Trade_PositionDetailResponseResultVO)
QORV_LIST_REPLY_FIELDS(M6Trade_PositionDetailResponseVO)
QORV_FIELDS(M6Trade_PositionDetailRequestVO, QORV_S("U", userID), QORV_S("COI", commodityID), QORV_S("SI", sessionID),
            QORV_S("UT", maxUpdateTime))

// ---------------------------------------------------------------- "query_buyorsell_quantity"

QORV_FIELDS(M6Trade_OrderReferenceQuantityResponseResultVO, QORV_S("Q", referenceQuantity))
QORV_FIELDS(M6Trade_OrderReferenceQuantityResponseVO, QORV_R("RESULT", result))
// P is the price typed on the form, not a password.
QORV_FIELDS(M6Trade_OrderReferenceQuantityRequestVO, QORV_S("U", userID), QORV_S("COI", commodityID),
            QORV_S("BS", buySellDirection), QORV_S("OC", contractTransferSign), plainField(QORV_S("P", price)),
            QORV_S("SI", sessionID))

} // namespace qorv
