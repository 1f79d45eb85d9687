#pragma once
// The sale markets' board families, declared once for the sale modules of both generations.
// None carries the trader or the session.
// - "sell_commodity_query": the board's listing prices, polled with a change counter as the
//   best-price board is. Its rows are board rows with the sale market's element names, so
//   the board's quote table merges them (and keeps their class) as it merges its own.
// - "my_pending_order_query": one side's listings of one commodity; the listings travel as
//   JSON text in DA (kept as received) and are read by Listing_SaleListings::read().
// - "order_list_query": the listing book of one commodity, with the long element names of
//   the trade-server generation; its listing number is NO.
// - "pendingstyle_query": the market's listing settings (the trader's sale rights and the
//   two delivery addresses); an empty REQ.
// P (a price) and IC (a change flag) read like secrets elsewhere and are plain here.
#include "HttpTrade/RecordCore.h"
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/ResponseVO.h"
#include "ListingKit/Listing_BoardRecords.h"

#include <QList>
#include <memory>
#include <optional>

namespace qorv {

// ---------------------------------------------------------------- "sell_commodity_query"

// LP, HP and Q are the sell side's lowest and highest price and its quantity; MQ the last
// changed quantity.
class Listing_SellCommodityQueryInfo : public Listing_CommodityQuoteQueryResponseResultListRecVO {
    QORV_RECORD(Listing_SellCommodityQueryInfo, Listing_CommodityQuoteQueryResponseResultListRecVO)
};

class Listing_SellCommodityQueryResponseResultVO : public Listing_CommodityQuoteQueryResponseResultVO {
    QORV_RECORD(Listing_SellCommodityQueryResponseResultVO, Listing_CommodityQuoteQueryResponseResultVO)
public:
    QString args;
};

QORV_LIST_REPLY(Listing_SellCommodityQueryResponseVO, Listing_SellCommodityQueryResponseResultVO,
                Listing_SellCommodityQueryInfo);

class Listing_SellCommodityQueryRequestVO : public RequestVO {
    QORV_RECORD(Listing_SellCommodityQueryRequestVO, RequestVO)
    QORV_QUERY("sell_commodity_query", Listing_SellCommodityQueryResponseVO)
public:
    QString count;
};

// ---------------------------------------------------------------- "my_pending_order_query"

class Listing_MyPendingOrderQueryResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Listing_MyPendingOrderQueryResponseResultVO, ResponseResultVO)
public:
    QString args, commodityID, commodityName, startID, endID, change, allCount, updateTime, buySell, changeData;
};

class Listing_MyPendingOrderQueryResponseVO : public ResponseVO {
    QORV_RECORD(Listing_MyPendingOrderQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<Listing_MyPendingOrderQueryResponseResultVO> result;
};

class Listing_MyPendingOrderQueryRequestVO : public RequestVO {
    QORV_RECORD(Listing_MyPendingOrderQueryRequestVO, RequestVO)
    QORV_QUERY("my_pending_order_query", Listing_MyPendingOrderQueryResponseVO)
public:
    QString commodityID, buySell, startID, endID, updataTime;
};

// One listing of DA; not on the wire as XML.
class Listing_MyPendingOrderQueryDataInfo : public Record {
    QORV_RECORD(Listing_MyPendingOrderQueryDataInfo, Record)
public:
    QString pickID, pickPrice, allPickQuity, lastPickQuity, pickUserID, pickTime, commodityID, commodityName;
};

namespace Listing_SaleListings {
// The listings of a DA text, each stamped with the commodity; a key missing from an object
// leaves its field unset, a value that is not text is kept as listingJsonText writes it
// (a number as the figure writer writes a quantity). Nothing (no list) when DA is not a
// JSON array; an element that is not an object is skipped.
std::optional<QList<std::shared_ptr<Listing_MyPendingOrderQueryDataInfo>>>
read(const QString& changeData, const QString& commodityID, const QString& commodityName,
     const Record* madeAs = nullptr);
} // namespace Listing_SaleListings

// ---------------------------------------------------------------- "order_list_query"

class Listing_OrderListQueryInfo : public Record {
    QORV_RECORD(Listing_OrderListQueryInfo, Record)
public:
    QString userID, userName, orderID, orderPrice, orderQuity;
};

class Listing_OrderListQueryResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Listing_OrderListQueryResponseResultVO, ResponseResultVO)
public:
    QString commodityID, args;
};

QORV_LIST_REPLY(Listing_OrderListQueryResponseVO, Listing_OrderListQueryResponseResultVO, Listing_OrderListQueryInfo);

class Listing_OrderListQueryRequestVO : public RequestVO {
    QORV_RECORD(Listing_OrderListQueryRequestVO, RequestVO)
    QORV_QUERY("order_list_query", Listing_OrderListQueryResponseVO)
public:
    QString userID, traderID, customerID, marketID, commodityID, price, count, buySell, sessionID;
};

// ---------------------------------------------------------------- "pendingstyle_query"

class Listing_MyPendingStyleQueryResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Listing_MyPendingStyleQueryResponseResultVO, ResponseResultVO)
public:
    QString buyType, batchGet, quotation, supportStoreBill, tradeMarket, tradeHaveH5;
};

class Listing_MyPendingStyleQueryResponseVO : public ResponseVO {
    QORV_RECORD(Listing_MyPendingStyleQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<Listing_MyPendingStyleQueryResponseResultVO> result;
};

// No elements: the request is the protocol's empty REQ element.
class Listing_MyPendingStyleQueryRequestVO : public RequestVO {
    QORV_RECORD(Listing_MyPendingStyleQueryRequestVO, RequestVO)
    QORV_QUERY("pendingstyle_query", Listing_MyPendingStyleQueryResponseVO)
};

} // namespace qorv
