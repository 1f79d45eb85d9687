#pragma once
// The sale M6 module's names for its record families, a line each: the issue/sale
// template's families and the listing kit's sale board and history families. A request
// made under the module's name gets its reply, result and rows under the module's names,
// so descriptions, logs and archives name the module. Three families carry more elements
// than the template's: the order (the listings picked and the order mode), the order row
// (the order mode) and the deal row (the deal type, the counterpart and its order).
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"
#include "ListingKit/Listing_BoardRecords.h"
#include "ListingKit/Listing_SaleBoardRecords.h"

namespace qorv {

// ---- the template's families
QORV_TWIN(SaleM6_FirmInfoResponseResultVO, IssueSale_FirmInfoResponseResultVO);
QORV_TWIN(SaleM6_FirmInfoResponseVO, IssueSale_FirmInfoResponseVO);
QORV_TWIN(SaleM6_FirmInfoRequestVO, IssueSale_FirmInfoRequestVO);
QORV_TWIN(SaleM6_FirmAllUserInfoResponseVOResult, IssueSale_FirmAllUserInfoResponseVOResult);
QORV_TWIN(SaleM6_FirmAllUserInfoResponseVO, IssueSale_FirmAllUserInfoResponseVO);
QORV_TWIN(SaleM6_FirmAllUserInfoRequestVO, IssueSale_FirmAllUserInfoRequestVO);
QORV_TWIN(SaleM6_OrderSubmitResultVO, IssueSale_OrderSubmitResultVO);
QORV_TWIN(SaleM6_OrderSubmitResponseVO, IssueSale_OrderSubmitResponseVO);
QORV_TWIN(SaleM6_OrderCancelResultVO, IssueSale_OrderCancelResultVO);
QORV_TWIN(SaleM6_OrderCancelResponseVO, IssueSale_OrderCancelResponseVO);
QORV_TWIN(SaleM6_OrderCancelRequestVO, IssueSale_OrderCancelRequestVO);
QORV_TWIN(SaleM6_TradeInfoResultList, IssueSale_TradeInfoResultList);
QORV_TWIN(SaleM6_TradeResponseResultVO, IssueSale_TradeResponseResultVO);
QORV_TWIN(SaleM6_TradeQueryResponseVO, IssueSale_TradeQueryResponseVO);
QORV_TWIN(SaleM6_TradeQueryRequestVO, IssueSale_TradeQueryRequestVO);
QORV_TWIN(SaleM6_SysTimeQueryResponseResultVO, IssueSale_SysTimeQueryResponseResultVO);
QORV_TWIN(SaleM6_SysTimeQueryResponseVO, IssueSale_SysTimeQueryResponseVO);
QORV_TWIN(SaleM6_SysTimeQueryRequestVO, IssueSale_SysTimeQueryRequestVO);
QORV_TWIN(SaleM6_OrderInfoResultList, IssueSale_OrderInfoResultList);
QORV_TWIN(SaleM6_OrderResponseResultVO, IssueSale_OrderResponseResultVO);
QORV_TWIN(SaleM6_OrderQueryResponseVO, IssueSale_OrderQueryResponseVO);
QORV_TWIN(SaleM6_OrderQueryRequestVO, IssueSale_OrderQueryRequestVO);
QORV_TWIN(SaleM6_HoldingInfo, IssueSale_HoldingInfo);
QORV_TWIN(SaleM6_HoldingInfoResultList, IssueSale_HoldingInfoResultList);
QORV_TWIN(SaleM6_HoldingResponseResultVO, IssueSale_HoldingResponseResultVO);
QORV_TWIN(SaleM6_HoldingQueryResponseVO, IssueSale_HoldingQueryResponseVO);
QORV_TWIN(SaleM6_HoldingQueryRequestVO, IssueSale_HoldingQueryRequestVO);
QORV_TWIN(SaleM6_HoldingDetailsInfo, IssueSale_HoldingDetailsInfo);
QORV_TWIN(SaleM6_HoldingDetailsInfoResultList, IssueSale_HoldingDetailsInfoResultList);
QORV_TWIN(SaleM6_HoldingDetailsResponseResultVO, IssueSale_HoldingDetailsResponseResultVO);
QORV_TWIN(SaleM6_HoldingDetailsQueryResponseVO, IssueSale_HoldingDetailsQueryResponseVO);
QORV_TWIN(SaleM6_HoldingDetailsQueryRequestVO, IssueSale_HoldingDetailsQueryRequestVO);
QORV_TWIN(SaleM6_BSLInfo, IssueSale_BSLInfo);
QORV_TWIN(SaleM6_BSLInfoList, IssueSale_BSLInfoList);
QORV_TWIN(SaleM6_CommodityDataInfo, IssueSale_CommodityDataInfo);
QORV_TWIN(SaleM6_CommodityDataInfoResultList, IssueSale_CommodityDataInfoResultList);
QORV_TWIN(SaleM6_CommodityDataResponseResultVO, IssueSale_CommodityDataResponseResultVO);
QORV_TWIN(SaleM6_CommodityDataQueryResponseVO, IssueSale_CommodityDataQueryResponseVO);
QORV_TWIN(SaleM6_CommodityDataQueryRequestVO, IssueSale_CommodityDataQueryRequestVO);
QORV_TWIN(SaleM6_CommodityQueryInfo, IssueSale_CommodityQueryInfo);
QORV_TWIN(SaleM6_CommodityQueryInfoResultList, IssueSale_CommodityQueryInfoResultList);
QORV_TWIN(SaleM6_CommodityQueryResponseResultVO, IssueSale_CommodityQueryResponseResultVO);
QORV_TWIN(SaleM6_CommodityQueryResponseVO, IssueSale_CommodityQueryResponseVO);
QORV_TWIN(SaleM6_CommodityQueryRequestVO, IssueSale_CommodityQueryRequestVO);
QORV_TWIN(SaleM6_QueryBSQuantityResponseResultVO, IssueSale_QueryBSQuantityResponseResultVO);
QORV_TWIN(SaleM6_QueryBSQuantityResponseVO, IssueSale_QueryBSQuantityResponseVO);
QORV_TWIN(SaleM6_QueryBSQuantityRequestVO, IssueSale_QueryBSQuantityRequestVO);
QORV_TWIN(SaleM6_TradeSumInfo, IssueSale_TradeSumInfo);
QORV_TWIN(SaleM6_TradeSumQueryResponseVOResultlist, IssueSale_TradeSumQueryResponseVOResultlist);
QORV_TWIN(SaleM6_TradeSumQueryResponseVOResult, IssueSale_TradeSumQueryResponseVOResult);
QORV_TWIN(SaleM6_TradeSumQueryResponseVO, IssueSale_TradeSumQueryResponseVO);
QORV_TWIN(SaleM6_TradeSumQueryRequestVO, IssueSale_TradeSumQueryRequestVO);
QORV_TWIN(SaleM6_DeliveryTypeResponseResultVO, IssueSale_DeliveryTypeResponseResultVO);
QORV_TWIN(SaleM6_DeliveryTypeResponseVO, IssueSale_DeliveryTypeResponseVO);
QORV_TWIN(SaleM6_DeliveryTypeRequestVO, IssueSale_DeliveryTypeRequestVO);

// ---- the listing kit's sale board families and the price history
QORV_TWIN(SaleM6_SellCommodityQueryInfo, Listing_SellCommodityQueryInfo);
QORV_TWIN(SaleM6_SellCommodityQueryResponseResultVO, Listing_SellCommodityQueryResponseResultVO);
QORV_TWIN(SaleM6_SellCommodityQueryResponseVO, Listing_SellCommodityQueryResponseVO);
QORV_TWIN(SaleM6_SellCommodityQueryRequestVO, Listing_SellCommodityQueryRequestVO);
QORV_TWIN(SaleM6_MyPendingOrderQueryDataInfo, Listing_MyPendingOrderQueryDataInfo);
QORV_TWIN(SaleM6_MyPendingOrderQueryResponseResultVO, Listing_MyPendingOrderQueryResponseResultVO);
QORV_TWIN(SaleM6_MyPendingOrderQueryResponseVO, Listing_MyPendingOrderQueryResponseVO);
QORV_TWIN(SaleM6_MyPendingOrderQueryRequestVO, Listing_MyPendingOrderQueryRequestVO);
QORV_TWIN(SaleM6_OrderListQueryInfo, Listing_OrderListQueryInfo);
QORV_TWIN(SaleM6_OrderListQueryResponseResultVO, Listing_OrderListQueryResponseResultVO);
QORV_TWIN(SaleM6_OrderListQueryResponseVO, Listing_OrderListQueryResponseVO);
QORV_TWIN(SaleM6_OrderListQueryRequestVO, Listing_OrderListQueryRequestVO);
QORV_TWIN(SaleM6_MyPendingStyleQueryResponseResultVO, Listing_MyPendingStyleQueryResponseResultVO);
QORV_TWIN(SaleM6_MyPendingStyleQueryResponseVO, Listing_MyPendingStyleQueryResponseVO);
QORV_TWIN(SaleM6_MyPendingStyleQueryRequestVO, Listing_MyPendingStyleQueryRequestVO);
QORV_TWIN(SaleM6_CommodityHistoryPriceQueryRequestVO, Listing_CommodityHistoryPriceQueryRequestVO);
QORV_TWIN(SaleM6_CommodityHistoryPriceQueryResponseVO, Listing_CommodityHistoryPriceQueryResponseVO);
QORV_TWIN(SaleM6_CommodityHistoryPriceQueryResponseResultVO, Listing_CommodityHistoryPriceQueryResponseResultVO);
QORV_TWIN(SaleM6_CommodityHistoryPriceQueryResponseResultListRecVO, Listing_CommodityHistoryPriceQueryResponseResultListRecVO);

// ---- "order": a listing (OPT "1") or a pick (OPT "2") of the listings PN
class SaleM6_OrderSubmitRequestVO : public IssueSale_OrderSubmitRequestVO {
    QORV_RECORD(SaleM6_OrderSubmitRequestVO, IssueSale_OrderSubmitRequestVO)
public:
    QString planNumber, openType;
};

// ---- "my_order_query" rows: the order mode
class SaleM6_OrderInfo : public IssueSale_OrderInfo {
    QORV_RECORD(SaleM6_OrderInfo, IssueSale_OrderInfo)
public:
    QString orderType;
};

// ---- "trade_query" rows: the deal type, the counterpart, the order mode and the counterpart's order
class SaleM6_TradeInfo : public IssueSale_TradeInfo {
    QORV_RECORD(SaleM6_TradeInfo, IssueSale_TradeInfo)
public:
    QString orderUserID, orderType, otherOrderID;
};

// The list holders of the kit's generic replies, under the names the module's screens use.
using SaleM6_SellCommodityQueryResponseVOResultList = RecordListVO<Listing_SellCommodityQueryInfo>;
using SaleM6_OrderListQueryResponseVOResultList = RecordListVO<Listing_OrderListQueryInfo>;

} // namespace qorv
