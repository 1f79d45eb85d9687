#pragma once
// The M3 generation of the issue/sale records: the same roles as the template's families
// (IssueSaleRecords.h), spoken in the M3 trade server's element names, on its one
// communicate servlet. Each class derives from the template's class of its role, so the
// template's session store, pollers and tools run on them; it declares its whole table in
// the M3 wire order, adds what the M3 rows carry besides, and keeps the template's
// members the M3 server has no element for off the wire. A module of the generation
// names the classes in a line each (QORV_TWIN), so descriptions and archives carry its
// names. The server's heartbeat ("sys_time_query") is TradeKit's family, twinned by the
// module itself.
//
// Codes read as signed 16 bits (a trader category of -1 is "common"), counts and stamps
// as 64 bits without loss, amounts as doubles; a missing element reads as 0.
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"

namespace qorv {

// ---------------------------------------------------------------- "query_commodity"

class IssueSaleM3_CommodityQueryInfo : public IssueSale_CommodityQueryInfo {
    QORV_RECORD(IssueSaleM3_CommodityQueryInfo, IssueSale_CommodityQueryInfo)
public:
    QString commType, bOpenComm, sellChangeBail, deliveryCommType, billRegisterFees, billUnRegisterFees, quantity,
        oQuantity, issueServiceFees;
    // 1 by percent, 2 by quantity (bill fees: by amount).
    // 1 a rate, 2 an amount per unit.
    std::optional<int> commTypeValue() const { return IssueSaleNumber::code(commType, 1, 2); }
    Figure bOpenCommValue() const { return IssueSaleNumber::figure(bOpenComm); }
    Figure sellChangeBailValue() const { return IssueSaleNumber::figure(sellChangeBail); }
    std::optional<int> deliveryCommTypeValue() const { return IssueSaleNumber::code(deliveryCommType, 1, 2); }
    Figure billRegisterFeesValue() const { return IssueSaleNumber::figure(billRegisterFees); }
    Figure billUnRegisterFeesValue() const { return IssueSaleNumber::figure(billUnRegisterFees); }
    Figure quantityValue() const { return IssueSaleNumber::quantity64(quantity); }
    Figure oQuantityValue() const { return IssueSaleNumber::quantity64(oQuantity); }
    Figure issueServiceFeesValue() const { return IssueSaleNumber::figure(issueServiceFees); }
};
QORV_TWIN(IssueSaleM3_CommodityQueryInfoResultList, IssueSale_CommodityQueryInfoResultList);
QORV_TWIN(IssueSaleM3_CommodityQueryResponseResultVO, IssueSale_CommodityQueryResponseResultVO);
QORV_TWIN(IssueSaleM3_CommodityQueryResponseVO, IssueSale_CommodityQueryResponseVO);
// An empty commodity asks for every commodity of the market.
class IssueSaleM3_CommodityQueryRequestVO : public IssueSale_CommodityQueryRequestVO {
    QORV_RECORD(IssueSaleM3_CommodityQueryRequestVO, IssueSale_CommodityQueryRequestVO)
    QORV_QUERY("query_commodity", IssueSaleM3_CommodityQueryResponseVO)
};

// ---------------------------------------------------------------- "commodity_data_query"

QORV_TWIN(IssueSaleM3_BSLInfo, IssueSale_BSLInfo);
QORV_TWIN(IssueSaleM3_BSLInfoList, IssueSale_BSLInfoList);
QORV_TWIN(IssueSaleM3_CommodityDataInfo, IssueSale_CommodityDataInfo);
QORV_TWIN(IssueSaleM3_CommodityDataInfoResultList, IssueSale_CommodityDataInfoResultList);
QORV_TWIN(IssueSaleM3_CommodityDataResponseResultVO, IssueSale_CommodityDataResponseResultVO);
QORV_TWIN(IssueSaleM3_CommodityDataQueryResponseVO, IssueSale_CommodityDataQueryResponseVO);
class IssueSaleM3_CommodityDataQueryRequestVO : public IssueSale_CommodityDataQueryRequestVO {
    QORV_RECORD(IssueSaleM3_CommodityDataQueryRequestVO, IssueSale_CommodityDataQueryRequestVO)
    QORV_QUERY("commodity_data_query", IssueSaleM3_CommodityDataQueryResponseVO)
};

// ---------------------------------------------------------------- "firm_info"

class IssueSaleM3_FirmInfoResponseResultVO : public IssueSale_FirmInfoResponseResultVO {
    QORV_RECORD(IssueSaleM3_FirmInfoResponseResultVO, IssueSale_FirmInfoResponseResultVO)
public:
    QString firmID, firmName, tradeCategory, initFund, inFund, outFund, sellHK, buyHK, issueCharge, unbindCharge,
        issueServiceFees, sgFrozen, orderFrozenFund, otherFrozenFund, currentFee, billRegisterFees, billUnRegisterFees,
        billChangeFees, billPeisongFees, otherFees, otherChange, mv, realFund, dQuantity, jysqy;
    // -1 common, 0 broker, 1 underwriter, 2 issuer.
    Figure realFundValue() const { return IssueSaleNumber::figure(realFund); }
    Figure jysqyValue() const { return IssueSaleNumber::figure(jysqy); }
    Figure mvValue() const { return IssueSaleNumber::figure(mv); }
};
QORV_TWIN(IssueSaleM3_FirmInfoResponseVO, IssueSale_FirmInfoResponseVO);
class IssueSaleM3_FirmInfoRequestVO : public IssueSale_FirmInfoRequestVO {
    QORV_RECORD(IssueSaleM3_FirmInfoRequestVO, IssueSale_FirmInfoRequestVO)
    QORV_QUERY("firm_info", IssueSaleM3_FirmInfoResponseVO)
};

// ---------------------------------------------------------------- "get_delivery_type"

// The address of the web delivery page, when the market has one.
class IssueSaleM3_DeliveryTypeResponseResultVO : public IssueSale_DeliveryTypeResponseResultVO {
    QORV_RECORD(IssueSaleM3_DeliveryTypeResponseResultVO, IssueSale_DeliveryTypeResponseResultVO)
public:
    QString url;
};
QORV_TWIN(IssueSaleM3_DeliveryTypeResponseVO, IssueSale_DeliveryTypeResponseVO);
class IssueSaleM3_DeliveryTypeRequestVO : public IssueSale_DeliveryTypeRequestVO {
    QORV_RECORD(IssueSaleM3_DeliveryTypeRequestVO, IssueSale_DeliveryTypeRequestVO)
    QORV_QUERY("get_delivery_type", IssueSaleM3_DeliveryTypeResponseVO)
};

// ---------------------------------------------------------------- "holding_query"

// A row is a holding while sellHolding + sellVHolding is not 0.
class IssueSaleM3_HoldingInfo : public IssueSale_HoldingInfo {
    QORV_RECORD(IssueSaleM3_HoldingInfo, IssueSale_HoldingInfo)
public:
    QString sellHolding, sellVHolding, Bail, newPriceLP;
    Figure sellHoldingValue() const { return IssueSaleNumber::quantity64(sellHolding); }
    Figure sellVHoldingValue() const { return IssueSaleNumber::quantity64(sellVHolding); }
    Figure BailValue() const { return IssueSaleNumber::figure(Bail); }
    Figure newPriceLPValue() const { return IssueSaleNumber::figure(newPriceLP); }
    // Held unless both quantities read and add up to 0: a quantity that did not read keeps
    // the holding listed, for the trader still holds what the reply could not say.
    bool isHolding() const { return !(sellHoldingValue() + sellVHoldingValue()).isZero(); }
};
QORV_TWIN(IssueSaleM3_HoldingInfoResultList, IssueSale_HoldingInfoResultList);
QORV_TWIN(IssueSaleM3_HoldingResponseResultVO, IssueSale_HoldingResponseResultVO);
QORV_TWIN(IssueSaleM3_HoldingQueryResponseVO, IssueSale_HoldingQueryResponseVO);
class IssueSaleM3_HoldingQueryRequestVO : public IssueSale_HoldingQueryRequestVO {
    QORV_RECORD(IssueSaleM3_HoldingQueryRequestVO, IssueSale_HoldingQueryRequestVO)
    QORV_QUERY("holding_query", IssueSaleM3_HoldingQueryResponseVO)
};

// ---------------------------------------------------------------- "holding_details_query"

class IssueSaleM3_HoldingDetailsInfo : public IssueSale_HoldingDetailsInfo {
    QORV_RECORD(IssueSaleM3_HoldingDetailsInfo, IssueSale_HoldingDetailsInfo)
public:
    QString sellHolding, buyAverage, Bail;
    Figure sellHoldingValue() const { return IssueSaleNumber::quantity64(sellHolding); }
    Figure buyAverageValue() const { return IssueSaleNumber::figure(buyAverage); }
    Figure BailValue() const { return IssueSaleNumber::figure(Bail); }
};
QORV_TWIN(IssueSaleM3_HoldingDetailsInfoResultList, IssueSale_HoldingDetailsInfoResultList);
QORV_TWIN(IssueSaleM3_HoldingDetailsResponseResultVO, IssueSale_HoldingDetailsResponseResultVO);
QORV_TWIN(IssueSaleM3_HoldingDetailsQueryResponseVO, IssueSale_HoldingDetailsQueryResponseVO);
class IssueSaleM3_HoldingDetailsQueryRequestVO : public IssueSale_HoldingDetailsQueryRequestVO {
    QORV_RECORD(IssueSaleM3_HoldingDetailsQueryRequestVO, IssueSale_HoldingDetailsQueryRequestVO)
    QORV_QUERY("holding_details_query", IssueSaleM3_HoldingDetailsQueryResponseVO)
};

// ---------------------------------------------------------------- "order_cancel"

QORV_TWIN(IssueSaleM3_OrderCancelResultVO, IssueSale_OrderCancelResultVO);
QORV_TWIN(IssueSaleM3_OrderCancelResponseVO, IssueSale_OrderCancelResponseVO);
class IssueSaleM3_OrderCancelRequestVO : public IssueSale_OrderCancelRequestVO {
    QORV_RECORD(IssueSaleM3_OrderCancelRequestVO, IssueSale_OrderCancelRequestVO)
    QORV_ACTION("order_cancel", IssueSaleM3_OrderCancelResponseVO)
};

// ---------------------------------------------------------------- "my_order_query"

QORV_TWIN(IssueSaleM3_OrderInfo, IssueSale_OrderInfo);
QORV_TWIN(IssueSaleM3_OrderInfoResultList, IssueSale_OrderInfoResultList);
QORV_TWIN(IssueSaleM3_OrderResponseResultVO, IssueSale_OrderResponseResultVO);
QORV_TWIN(IssueSaleM3_OrderQueryResponseVO, IssueSale_OrderQueryResponseVO);
class IssueSaleM3_OrderQueryRequestVO : public IssueSale_OrderQueryRequestVO {
    QORV_RECORD(IssueSaleM3_OrderQueryRequestVO, IssueSale_OrderQueryRequestVO)
    QORV_QUERY("my_order_query", IssueSaleM3_OrderQueryResponseVO)
};

// ---------------------------------------------------------------- "order_submit"

QORV_TWIN(IssueSaleM3_OrderSubmitResultVO, IssueSale_OrderSubmitResultVO);
QORV_TWIN(IssueSaleM3_OrderSubmitResponseVO, IssueSale_OrderSubmitResponseVO);
class IssueSaleM3_OrderSubmitRequestVO : public IssueSale_OrderSubmitRequestVO {
    QORV_RECORD(IssueSaleM3_OrderSubmitRequestVO, IssueSale_OrderSubmitRequestVO)
    QORV_ACTION("order_submit", IssueSaleM3_OrderSubmitResponseVO)
};

// ---------------------------------------------------------------- "query_buy_or_sell_quantity"

QORV_TWIN(IssueSaleM3_QueryBSQuantityResponseResultVO, IssueSale_QueryBSQuantityResponseResultVO);
QORV_TWIN(IssueSaleM3_QueryBSQuantityResponseVO, IssueSale_QueryBSQuantityResponseVO);
class IssueSaleM3_QueryBSQuantityRequestVO : public IssueSale_QueryBSQuantityRequestVO {
    QORV_RECORD(IssueSaleM3_QueryBSQuantityRequestVO, IssueSale_QueryBSQuantityRequestVO)
    QORV_QUERY("query_buy_or_sell_quantity", IssueSaleM3_QueryBSQuantityResponseVO)
};

// ---------------------------------------------------------------- "query_trade"

class IssueSaleM3_TradeInfo : public IssueSale_TradeInfo {
    QORV_RECORD(IssueSaleM3_TradeInfo, IssueSale_TradeInfo)
public:
    QString transferPL;
    Figure transferPLValue() const { return IssueSaleNumber::figure(transferPL); }
    // Descending (1) when this deal's number is the greater, numerically.
    int compare(const IssueSaleM3_TradeInfo& other) const;
};
QORV_TWIN(IssueSaleM3_TradeInfoResultList, IssueSale_TradeInfoResultList);
QORV_TWIN(IssueSaleM3_TradeResponseResultVO, IssueSale_TradeResponseResultVO);
QORV_TWIN(IssueSaleM3_TradeQueryResponseVO, IssueSale_TradeQueryResponseVO);
class IssueSaleM3_TradeQueryRequestVO : public IssueSale_TradeQueryRequestVO {
    QORV_RECORD(IssueSaleM3_TradeQueryRequestVO, IssueSale_TradeQueryRequestVO)
    QORV_QUERY("query_trade", IssueSaleM3_TradeQueryResponseVO)
};

// Links the declarations into a program that names no class of them directly.
void linkIssueSaleM3Records();

} // namespace qorv
