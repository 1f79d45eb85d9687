#pragma once
// The sale M3 module's names for its record families, a line each: the heartbeat's family,
// the issue/sale template's M3 generation, the template's trade summary (the same elements
// on this server, its session written SI) and the listing kit's sale board and history
// families. A request made under the module's name gets its reply, result and rows under
// the module's names, so descriptions, logs and archives name the module. Four families
// carry more elements than their generation's: the order (the listings picked and the
// order mode), the order row (the order mode), the deal row (the order's member, the deal's
// mode and the other order) and the trade notice (the traded order's mode).
#include "IssueSaleTemplate/Records/IssueSaleM3Records.h"
#include "ListingKit/Listing_BoardRecords.h"
#include "ListingKit/Listing_SaleBoardRecords.h"
#include "TradeKit/HeartbeatRecords.h"

namespace qorv {

// ---- the heartbeat ("sys_time_query")
QORV_TWIN(SaleM3_BroadcastInfo, Heartbeat_BroadcastInfo);
QORV_TWIN(SaleM3_SysTimeQueryRepBcrsVO, Heartbeat_SysTimeQueryRepBcrsVO);
QORV_TWIN(SaleM3_SysTimeQueryRepTdrpVO, Heartbeat_SysTimeQueryRepTdrpVO);
QORV_TWIN(SaleM3_SysTimeQueryRepResultVO, Heartbeat_SysTimeQueryRepResultVO);
QORV_TWIN(SaleM3_SysTimeQueryResponseVO, Heartbeat_SysTimeQueryResponseVO);
QORV_TWIN(SaleM3_SysTimeQueryRequsetVO, Heartbeat_SysTimeQueryRequsetVO);

// ---- the M3 generation's families
QORV_TWIN(SaleM3_CommodityQueryInfo, IssueSaleM3_CommodityQueryInfo);
QORV_TWIN(SaleM3_CommodityQueryInfoResultList, IssueSaleM3_CommodityQueryInfoResultList);
QORV_TWIN(SaleM3_CommodityQueryResponseResultVO, IssueSaleM3_CommodityQueryResponseResultVO);
QORV_TWIN(SaleM3_CommodityQueryResponseVO, IssueSaleM3_CommodityQueryResponseVO);
QORV_TWIN(SaleM3_CommodityQueryRequestVO, IssueSaleM3_CommodityQueryRequestVO);
QORV_TWIN(SaleM3_BSLInfo, IssueSaleM3_BSLInfo);
QORV_TWIN(SaleM3_BSLInfoList, IssueSaleM3_BSLInfoList);
QORV_TWIN(SaleM3_CommodityDataInfo, IssueSaleM3_CommodityDataInfo);
QORV_TWIN(SaleM3_CommodityDataInfoResultList, IssueSaleM3_CommodityDataInfoResultList);
QORV_TWIN(SaleM3_CommodityDataResponseResultVO, IssueSaleM3_CommodityDataResponseResultVO);
QORV_TWIN(SaleM3_CommodityDataQueryResponseVO, IssueSaleM3_CommodityDataQueryResponseVO);
QORV_TWIN(SaleM3_CommodityDataQueryRequestVO, IssueSaleM3_CommodityDataQueryRequestVO);
QORV_TWIN(SaleM3_FirmInfoResponseResultVO, IssueSaleM3_FirmInfoResponseResultVO);
QORV_TWIN(SaleM3_FirmInfoResponseVO, IssueSaleM3_FirmInfoResponseVO);
QORV_TWIN(SaleM3_FirmInfoRequestVO, IssueSaleM3_FirmInfoRequestVO);
QORV_TWIN(SaleM3_DeliveryTypeResponseResultVO, IssueSaleM3_DeliveryTypeResponseResultVO);
QORV_TWIN(SaleM3_DeliveryTypeResponseVO, IssueSaleM3_DeliveryTypeResponseVO);
QORV_TWIN(SaleM3_DeliveryTypeRequestVO, IssueSaleM3_DeliveryTypeRequestVO);
QORV_TWIN(SaleM3_HoldingInfo, IssueSaleM3_HoldingInfo);
QORV_TWIN(SaleM3_HoldingInfoResultList, IssueSaleM3_HoldingInfoResultList);
QORV_TWIN(SaleM3_HoldingResponseResultVO, IssueSaleM3_HoldingResponseResultVO);
QORV_TWIN(SaleM3_HoldingQueryResponseVO, IssueSaleM3_HoldingQueryResponseVO);
QORV_TWIN(SaleM3_HoldingQueryRequestVO, IssueSaleM3_HoldingQueryRequestVO);
QORV_TWIN(SaleM3_HoldingDetailsInfo, IssueSaleM3_HoldingDetailsInfo);
QORV_TWIN(SaleM3_HoldingDetailsInfoResultList, IssueSaleM3_HoldingDetailsInfoResultList);
QORV_TWIN(SaleM3_HoldingDetailsResponseResultVO, IssueSaleM3_HoldingDetailsResponseResultVO);
QORV_TWIN(SaleM3_HoldingDetailsQueryResponseVO, IssueSaleM3_HoldingDetailsQueryResponseVO);
QORV_TWIN(SaleM3_HoldingDetailsQueryRequestVO, IssueSaleM3_HoldingDetailsQueryRequestVO);
QORV_TWIN(SaleM3_OrderCancelResultVO, IssueSaleM3_OrderCancelResultVO);
QORV_TWIN(SaleM3_OrderCancelResponseVO, IssueSaleM3_OrderCancelResponseVO);
QORV_TWIN(SaleM3_OrderCancelRequestVO, IssueSaleM3_OrderCancelRequestVO);
QORV_TWIN(SaleM3_OrderInfoResultList, IssueSaleM3_OrderInfoResultList);
QORV_TWIN(SaleM3_OrderResponseResultVO, IssueSaleM3_OrderResponseResultVO);
QORV_TWIN(SaleM3_OrderQueryResponseVO, IssueSaleM3_OrderQueryResponseVO);
QORV_TWIN(SaleM3_OrderQueryRequestVO, IssueSaleM3_OrderQueryRequestVO);
QORV_TWIN(SaleM3_OrderSubmitResultVO, IssueSaleM3_OrderSubmitResultVO);
QORV_TWIN(SaleM3_OrderSubmitResponseVO, IssueSaleM3_OrderSubmitResponseVO);
QORV_TWIN(SaleM3_QueryBSQuantityResponseResultVO, IssueSaleM3_QueryBSQuantityResponseResultVO);
QORV_TWIN(SaleM3_QueryBSQuantityResponseVO, IssueSaleM3_QueryBSQuantityResponseVO);
QORV_TWIN(SaleM3_QueryBSQuantityRequestVO, IssueSaleM3_QueryBSQuantityRequestVO);
QORV_TWIN(SaleM3_TradeInfoResultList, IssueSaleM3_TradeInfoResultList);
QORV_TWIN(SaleM3_TradeResponseResultVO, IssueSaleM3_TradeResponseResultVO);
QORV_TWIN(SaleM3_TradeQueryResponseVO, IssueSaleM3_TradeQueryResponseVO);
QORV_TWIN(SaleM3_TradeQueryRequestVO, IssueSaleM3_TradeQueryRequestVO);

// ---- "trade_sum_query"
QORV_TWIN(SaleM3_TradeSumInfo, IssueSale_TradeSumInfo);
QORV_TWIN(SaleM3_TradeSumQueryResponseVOResultlist, IssueSale_TradeSumQueryResponseVOResultlist);
QORV_TWIN(SaleM3_TradeSumQueryResponseVOResult, IssueSale_TradeSumQueryResponseVOResult);
QORV_TWIN(SaleM3_TradeSumQueryResponseVO, IssueSale_TradeSumQueryResponseVO);
QORV_TWIN(SaleM3_TradeSumQueryRequestVO, IssueSale_TradeSumQueryRequestVO);

// ---- the listing kit's sale board families and the price history
QORV_TWIN(SaleM3_SellCommodityQueryInfo, Listing_SellCommodityQueryInfo);
QORV_TWIN(SaleM3_SellCommodityQueryResponseResultVO, Listing_SellCommodityQueryResponseResultVO);
QORV_TWIN(SaleM3_SellCommodityQueryResponseVO, Listing_SellCommodityQueryResponseVO);
QORV_TWIN(SaleM3_SellCommodityQueryRequestVO, Listing_SellCommodityQueryRequestVO);
QORV_TWIN(SaleM3_MyPendingOrderQueryDataInfo, Listing_MyPendingOrderQueryDataInfo);
QORV_TWIN(SaleM3_MyPendingOrderQueryResponseResultVO, Listing_MyPendingOrderQueryResponseResultVO);
QORV_TWIN(SaleM3_MyPendingOrderQueryResponseVO, Listing_MyPendingOrderQueryResponseVO);
QORV_TWIN(SaleM3_MyPendingOrderQueryRequestVO, Listing_MyPendingOrderQueryRequestVO);
QORV_TWIN(SaleM3_OrderListQueryInfo, Listing_OrderListQueryInfo);
QORV_TWIN(SaleM3_OrderListQueryResponseResultVO, Listing_OrderListQueryResponseResultVO);
QORV_TWIN(SaleM3_OrderListQueryResponseVO, Listing_OrderListQueryResponseVO);
QORV_TWIN(SaleM3_OrderListQueryRequestVO, Listing_OrderListQueryRequestVO);
QORV_TWIN(SaleM3_MyPendingStyleQueryResponseResultVO, Listing_MyPendingStyleQueryResponseResultVO);
QORV_TWIN(SaleM3_MyPendingStyleQueryResponseVO, Listing_MyPendingStyleQueryResponseVO);
QORV_TWIN(SaleM3_MyPendingStyleQueryRequestVO, Listing_MyPendingStyleQueryRequestVO);
QORV_TWIN(SaleM3_CommodityHistoryPriceQueryRequestVO, Listing_CommodityHistoryPriceQueryRequestVO);
QORV_TWIN(SaleM3_CommodityHistoryPriceQueryResponseVO, Listing_CommodityHistoryPriceQueryResponseVO);
QORV_TWIN(SaleM3_CommodityHistoryPriceQueryResponseResultVO, Listing_CommodityHistoryPriceQueryResponseResultVO);
QORV_TWIN(SaleM3_CommodityHistoryPriceQueryResponseResultListRecVO, Listing_CommodityHistoryPriceQueryResponseResultListRecVO);

// ---- trade notices: OPT, the traded order's mode ("1" listing, "2" pick)
class SaleM3_TradeMessageInfo : public Heartbeat_TradeMessageInfo {
    QORV_RECORD(SaleM3_TradeMessageInfo, Heartbeat_TradeMessageInfo)
public:
    QString orderType;
};

// ---- "order_submit": a listing (OPT "1") or a pick (OPT "2") of the listings PN
class SaleM3_OrderSubmitRequestVO : public IssueSaleM3_OrderSubmitRequestVO {
    QORV_RECORD(SaleM3_OrderSubmitRequestVO, IssueSaleM3_OrderSubmitRequestVO)
public:
    QString planNumber, openType;
};

// ---- "my_order_query" rows: the order mode
class SaleM3_OrderInfo : public IssueSaleM3_OrderInfo {
    QORV_RECORD(SaleM3_OrderInfo, IssueSaleM3_OrderInfo)
public:
    QString orderType;
};

// ---- "query_trade" rows: the member of the deal's order, the deal's mode and the other order
class SaleM3_TradeInfo : public IssueSaleM3_TradeInfo {
    QORV_RECORD(SaleM3_TradeInfo, IssueSaleM3_TradeInfo)
public:
    QString orderUserID, orderType, otherOrderID;
};

// The list holders of the kit's generic replies, under the names the module's screens use.
using SaleM3_SellCommodityQueryResponseVOResultList = RecordListVO<Listing_SellCommodityQueryInfo>;
using SaleM3_OrderListQueryResponseVOResultList = RecordListVO<Listing_OrderListQueryInfo>;

// Links the declarations into a program that names no class of them directly.
void linkSaleM3Records();

} // namespace qorv
