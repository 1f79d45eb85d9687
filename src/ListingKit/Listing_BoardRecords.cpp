#include "ListingKit/Listing_BoardRecords.h"
#include "HttpTrade/Record.h"

namespace qorv {

// ---------------------------------------------------------------- "clientconfig_query"

QORV_FIELDS(Listing_ClientconfigQueryResponseResultVO, QORV_S("PS", pengdingOrderMode), QORV_S("BD", supportBatch),
            QORV_S("BPD", bestPricePick))
QORV_FIELDS(Listing_ClientconfigQueryResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Listing_ClientconfigQueryRequestVO)

// ---------------------------------------------------------------- "commodity_bid_query"

QORV_FIELDS(Listing_CommodityQuoteQueryResponseResultListRecVO, QORV_S("COI", commodityID),
            QORV_S("CON", commodityName), QORV_S("MQ", minChangeQuantity), QORV_S("SLP", sellLowestPrice),
            QORV_S("SHP", sellHighestPrice), QORV_S("SLPC", sellLowestPriceCount), QORV_S("SQ", sellQuantity),
            QORV_S("BLP", buyLowestPrice), QORV_S("BHP", buyHighestPrice), QORV_S("BHPC", buyHighestPriceCount),
            QORV_S("BQ", buyQuantity))
QORV_FIELDS(Listing_CommodityQuoteQueryResponseResultVO, QORV_S("C", counter), QORV_S("RP", reload))
QORV_LIST_REPLY_FIELDS(Listing_CommodityQuoteQueryResponseVO)
QORV_FIELDS(Listing_CommodityQuoteQueryRequestVO, QORV_S("C", counter))

// ---------------------------------------------------------------- "commodity_hisprice_query"

QORV_FIELDS(Listing_CommodityHistoryPriceQueryResponseResultListRecVO, QORV_S("D", date), QORV_S("P", price),
            QORV_S("Q", quantity))
QORV_FIELDS(Listing_CommodityHistoryPriceQueryResponseResultVO, QORV_S("COI", commodityID))
QORV_LIST_REPLY_FIELDS(Listing_CommodityHistoryPriceQueryResponseVO)
QORV_FIELDS(Listing_CommodityHistoryPriceQueryRequestVO, QORV_S("COI", commodityID), QORV_S("SD", startDate),
            QORV_S("BF", queryDirection), QORV_S("CNT", queryCountNum))

// ---------------------------------------------------------------- "pending_order_query"

QORV_FIELDS(Listing_PendingOrderQueryResponseResultVO, QORV_S("COI", commodityID), QORV_S("CON", commodityName),
            QORV_S("SN", startNum), QORV_S("EN", endNum), QORV_S("IC", isDataChanged), QORV_S("T", totalRecordNum),
            QORV_S("ST", snapshootTime), QORV_S("BS", buyFlag), QORV_S("DA", orderInfo))
QORV_FIELDS(Listing_PendingOrderQueryResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Listing_PendingOrderQueryRequestVO, QORV_S("COI", commodityID), QORV_S("BS", buyFlag),
            QORV_S("SN", startNum), QORV_S("EN", endNum), QORV_S("ST", snapshootTime))

} // namespace qorv
