#include "DirectSellM6/DirectSellM6_Records.h"
#include "HttpTrade/Record.h"

namespace qorv {

// The module's records print no fields: their descriptions are the object form.
#define DIRECTSELLM6_TWIN_FIELDS(Twin) \
    QORV_FIELDS_WITH(Twin, &Twin::RecordParent::staticFieldTable(), nullptr, QORV_OBJECT_FORM)

DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_SystemTradeTimeResponseResultVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_SystemTradeTimeResponseVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_SystemTradeTimeRequestVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_CommodityInfoResponseRecVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_CommodityInfoResponseResultVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_CommodityInfoResponseVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_CommodityInfoRequestVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_CommodityQuotationResponseBsVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_CommodityQuotationResponseBslVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_CommodityQuotationResponseRecVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_CommodityQuotationResponseResultVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_CommodityQuotationResponseVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_CommodityQuotationRequestVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_DirectTraderCommodityResponseRecVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_DirectTraderCommodityResponseResultVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_DirectTraderCommodityResponseVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_DirectTraderCommodityRequestVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_FirmInfoResponseResultVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_FirmInfoResponseVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_FirmInfoRequestVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_OrderSubmitResponseResultVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_OrderSubmitResponseVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_WithdrawOrderResponseResultVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_WithdrawOrderResponseVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_WithdrawOrderRequestVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_OrderResponseResultVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_OrderResponseVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_OrderRequestVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_DealDetailResponseResultVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_DealDetailResponseVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_DealDetailRequestVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_DealSummaryResponseRecVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_DealSummaryResponseResultVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_DealSummaryResponseVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_DealSummaryRequestVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_PositionSummaryResponseRecVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_PositionSummaryResponseResultVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_PositionSummaryResponseVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_PositionSummaryRequestVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_PositionDetailResponseRecVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_PositionDetailResponseResultVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_PositionDetailResponseVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_PositionDetailRequestVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_OrderReferenceQuantityResponseResultVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_OrderReferenceQuantityRequestVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_SettlementInfoResponseResultListRecVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_SettlementInfoResponseResultVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_SettlementInfoResponseVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_SettlementInfoRequestVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_SettlementStatusQueryResponseResultVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_SettlementStatusQueryRequestVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_DeclarationDelistResponseResultVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_DeclarationDelistResponseVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_DeclarationDelistRequestVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_OrderSettlementPropertyQueryResponseResultListRecVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_OrderSettlementPropertyQueryResponseResultVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_OrderSettlementPropertyQueryResponseVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_OrderSettlementPropertyQueryRequestVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_DeclarationPropertyResponseResultListRecVDLVVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_DeclarationPropertyResponseResultListRecVDLVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_DeclarationPropertyResponseResultListRecVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_DeclarationPropertyResponseResultVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_DeclarationPropertyResponseVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_DeclarationPropertyRequestVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_SettlementDeclarationResponseResultVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_SettlementDeclarationRequestVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_DeclarationQueryResponseResultListRecVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_DeclarationQueryResponseResultVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_DeclarationQueryResponseVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_DeclarationQueryRequestVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_DeclarationWithDrawResponseResultVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_DeclarationWithDrawResponseVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_DeclarationWithDrawRequestVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_SettlementSessionQueryResponseResultListRecVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_SettlementSessionQueryResponseResultVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_SettlementSessionQueryResponseVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_SettlementSessionQueryRequestVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_TopWareHouseBillCountQueryResponseResultListRecVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_TopWareHouseBillCountQueryResponseResultVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_TopWareHouseBillCountQueryResponseVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_TopWareHouseBillCountQueryRequestVO)

DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_ClientconfigQueryRequestVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_ClientconfigQueryResponseVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_ClientconfigQueryResponseResultVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_CommodityQuoteQueryRequestVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_CommodityQuoteQueryResponseVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_CommodityQuoteQueryResponseResultVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_CommodityQuoteQueryResponseResultListRecVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_CommodityHistoryPriceQueryRequestVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_CommodityHistoryPriceQueryResponseVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_CommodityHistoryPriceQueryResponseResultVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_CommodityHistoryPriceQueryResponseResultListRecVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_PendingOrderQueryRequestVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_PendingOrderQueryResponseVO)
DIRECTSELLM6_TWIN_FIELDS(DirectSellM6_PendingOrderQueryResponseResultVO)

QORV_TWIN_WHOLE_FIELDS(DirectSellM6_OrderSubmitRequestVO, QORV_S("U", userID), QORV_S("COI", commodityID),
                       QORV_S("BS", buySellSign), QORV_S("OC", contractTransferSign), QORV_S("CM", transferMode),
                       QORV_S("ST", assignedTimeTransferSign), QORV_S("SP", assignedTransferPrice),
                       QORV_S("SH", assignedTransferHoldingBillNum), QORV_S("OP", orderPrice),
                       QORV_S("OQ", orderQuantity), QORV_S("BT", warehouseBillMode), QORV_S("OPT", orderMode),
                       QORV_S("PN", pengdingOrderBillNum), QORV_S("SI", sessionID), QORV_S("TI", randomCode),
                       QORV_OBJECT_FORM)
QORV_TWIN_WHOLE_FIELDS(DirectSellM6_OrderResponseResultListRecVO, QORV_S("ON", orderBillNum),
                       QORV_S("OT", submitOrderTime), QORV_S("OS", orderStatus), QORV_S("COI", commodityID),
                       QORV_S("BS", buySign), QORV_S("OC", contractTransferSign), QORV_S("CM", transferMode),
                       QORV_S("ST", assignedTimeTransferSign), QORV_S("SP", assignedTransferPrice),
                       QORV_S("SH", assignedTransferHoldingBillNum), QORV_S("OP", orderPrice),
                       QORV_S("OQ", orderCount), QORV_S("FF", frozenFund), QORV_S("BAL", surplus),
                       QORV_S("CF", transferSign), QORV_S("BT", warehouseBillMode),
                       QORV_S("WDT", withDrawOrderTime), QORV_S("OPT", orderMode), QORV_OBJECT_FORM)
// ATD comes before the transferred holding's price.
QORV_TWIN_WHOLE_FIELDS(DirectSellM6_DealDetailResponseResultListRecVO, QORV_S("TN", dealNum),
                       QORV_S("ON", orderBillNum), QORV_S("TI", dealTime), QORV_S("COI", commodityID),
                       QORV_S("BS", buySign), QORV_S("OC", contractTransferSign), QORV_S("TP", dealPrice),
                       QORV_S("TQ", dealCount), QORV_S("TFU", dealMoney), QORV_S("TF", tradeFee),
                       QORV_S("ACF", extraFee), QORV_S("CPL", transferPL), QORV_S("CAT", transferValueAddedTax),
                       QORV_S("HN", transferHoldingBillNum), QORV_S("ATD", transferHoldingTradeday),
                       QORV_S("OP", transferHoldingPrice), QORV_S("TT", dealMode), QORV_S("OPT", orderMode),
                       QORV_S("OB", oppositePersonID), QORV_S("OO", oppositeOrderBillNum), QORV_OBJECT_FORM)

void linkDirectSellM6Records() {}

} // namespace qorv
