#pragma once
// The listing market's board families, declared once; both generations send them with the
// same elements. None carries the trader or the session.
// - "clientconfig_query": the market's listing mode (PS) and batch support (BD).
// - "commodity_bid_query": the board's best listing prices, polled with a change counter
//   (C "0" asks the whole board, later requests the C of the previous reply); RP in a
//   changes-only reply asks the client to read the commodities again.
// - "commodity_hisprice_query": one commodity's daily price history.
// - "pending_order_query": one side's listings of one commodity, a range of positions at
//   a time; the listings travel as JSON text in DA, kept here as the text received.
#include "HttpTrade/RecordCore.h"
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/ResponseVO.h"

namespace qorv {

// ---------------------------------------------------------------- "clientconfig_query"

class Listing_ClientconfigQueryResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Listing_ClientconfigQueryResponseResultVO, ResponseResultVO)
public:
    QString pengdingOrderMode, supportBatch, bestPricePick;
};

class Listing_ClientconfigQueryResponseVO : public ResponseVO {
    QORV_RECORD(Listing_ClientconfigQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<Listing_ClientconfigQueryResponseResultVO> result;
};

// No elements: the request is the protocol's empty REQ element.
class Listing_ClientconfigQueryRequestVO : public RequestVO {
    QORV_RECORD(Listing_ClientconfigQueryRequestVO, RequestVO)
    QORV_QUERY("clientconfig_query", Listing_ClientconfigQueryResponseVO)
};

// ---------------------------------------------------------------- "commodity_bid_query"

// One commodity's best listing prices. A changes-only reply may leave any of them empty
// (unchanged); the board merges such rows into the ones it holds.
class Listing_CommodityQuoteQueryResponseResultListRecVO : public Record {
    QORV_RECORD(Listing_CommodityQuoteQueryResponseResultListRecVO, Record)
public:
    QString commodityID, commodityName, minChangeQuantity, sellLowestPrice, sellHighestPrice, sellLowestPriceCount,
        sellQuantity, buyLowestPrice, buyHighestPrice, buyHighestPriceCount, buyQuantity;
};

class Listing_CommodityQuoteQueryResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Listing_CommodityQuoteQueryResponseResultVO, ResponseResultVO)
public:
    QString counter, reload;
};

QORV_LIST_REPLY(Listing_CommodityQuoteQueryResponseVO, Listing_CommodityQuoteQueryResponseResultVO,
                Listing_CommodityQuoteQueryResponseResultListRecVO);

class Listing_CommodityQuoteQueryRequestVO : public RequestVO {
    QORV_RECORD(Listing_CommodityQuoteQueryRequestVO, RequestVO)
    QORV_QUERY("commodity_bid_query", Listing_CommodityQuoteQueryResponseVO)
public:
    QString counter;
};

// ---------------------------------------------------------------- "commodity_hisprice_query"

class Listing_CommodityHistoryPriceQueryResponseResultListRecVO : public Record {
    QORV_RECORD(Listing_CommodityHistoryPriceQueryResponseResultListRecVO, Record)
public:
    QString date, price, quantity;
};

class Listing_CommodityHistoryPriceQueryResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Listing_CommodityHistoryPriceQueryResponseResultVO, ResponseResultVO)
public:
    QString commodityID;
};

QORV_LIST_REPLY(Listing_CommodityHistoryPriceQueryResponseVO, Listing_CommodityHistoryPriceQueryResponseResultVO,
                Listing_CommodityHistoryPriceQueryResponseResultListRecVO);

class Listing_CommodityHistoryPriceQueryRequestVO : public RequestVO {
    QORV_RECORD(Listing_CommodityHistoryPriceQueryRequestVO, RequestVO)
    QORV_QUERY("commodity_hisprice_query", Listing_CommodityHistoryPriceQueryResponseVO)
public:
    QString commodityID, startDate, queryDirection, queryCountNum;
};

// ---------------------------------------------------------------- "pending_order_query"

// No RESULTLIST: the listings are the JSON text of DA, read only when IC is "1".
class Listing_PendingOrderQueryResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Listing_PendingOrderQueryResponseResultVO, ResponseResultVO)
public:
    QString commodityID, commodityName, startNum, endNum, isDataChanged, totalRecordNum, snapshootTime, buyFlag,
        orderInfo;
};

class Listing_PendingOrderQueryResponseVO : public ResponseVO {
    QORV_RECORD(Listing_PendingOrderQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<Listing_PendingOrderQueryResponseResultVO> result;
};

class Listing_PendingOrderQueryRequestVO : public RequestVO {
    QORV_RECORD(Listing_PendingOrderQueryRequestVO, RequestVO)
    QORV_QUERY("pending_order_query", Listing_PendingOrderQueryResponseVO)
public:
    QString commodityID, buyFlag, startNum, endNum, snapshootTime;
};

} // namespace qorv
