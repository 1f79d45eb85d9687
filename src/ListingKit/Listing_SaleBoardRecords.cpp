/*
 * Ties the element names of four queries to the members of their records, and parses the listings
 * that one of those replies carries as JSON text. The pending-order reply holds that text in
 * changeData; the caller passes it to read() together with the commodity. There the field table of
 * the listing row serves as the list of JSON keys to look up, so a key entered in the table is
 * read without a change to the parser.
 */
#include "ListingKit/Listing_SaleBoardRecords.h"

#include "HttpTrade/Record.h"
#include "ListingKit/Listing_JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qorv {

// ---------------------------------------------------------------- "sell_commodity_query"

QORV_FIELDS_TABLE(Listing_SellCommodityQueryInfo, nullptr, nullptr, true, QORV_S("COI", commodityID),
                  QORV_S("CON", commodityName), QORV_S("LP", sellLowestPrice), QORV_S("HP", sellHighestPrice),
                  QORV_S("Q", sellQuantity), QORV_S("BLP", buyLowestPrice), QORV_S("BHP", buyHighestPrice),
                  QORV_S("BQ", buyQuantity), QORV_S("MQ", minChangeQuantity), QORV_S("BHPC", buyHighestPriceCount),
                  QORV_S("SLPC", sellLowestPriceCount))
QORV_FIELDS(Listing_SellCommodityQueryResponseResultVO, QORV_S("ARGS", args))
QORV_LIST_REPLY_FIELDS(Listing_SellCommodityQueryResponseVO)
QORV_FIELDS(Listing_SellCommodityQueryRequestVO, QORV_S("C", count))

// ---------------------------------------------------------------- "my_pending_order_query"

QORV_FIELDS(Listing_MyPendingOrderQueryResponseResultVO, QORV_S("ARGS", args), QORV_S("COI", commodityID),
            QORV_S("CON", commodityName), QORV_S("SN", startID), QORV_S("EN", endID), plainField(QORV_S("IC", change)),
            QORV_S("T", allCount), QORV_S("ST", updateTime), QORV_S("BS", buySell), QORV_S("DA", changeData))
QORV_FIELDS(Listing_MyPendingOrderQueryResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Listing_MyPendingOrderQueryRequestVO, QORV_S("COI", commodityID), QORV_S("BS", buySell),
            QORV_S("SN", startID), QORV_S("EN", endID), QORV_S("ST", updataTime))
// The JSON keys of one listing; the commodity comes from the caller.
QORV_FIELDS(Listing_MyPendingOrderQueryDataInfo, QORV_S("ON", pickID), QORV_S("OP", pickPrice),
            QORV_S("OQ", allPickQuity), QORV_S("SQ", lastPickQuity), QORV_S("BI", pickUserID), QORV_S("OT", pickTime),
            QORV_S("COI", commodityID), QORV_S("CON", commodityName))

namespace Listing_SaleListings {

// An empty array gives an empty list, while empty or malformed text gives nullopt, so a caller can
// tell no listings from an unreadable reply. madeAs serves only as a factory for the rows' class;
// its own values are not read here.
std::optional<QList<std::shared_ptr<Listing_MyPendingOrderQueryDataInfo>>>
read(const QString& changeData, const QString& commodityID, const QString& commodityName, const Record* madeAs)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(changeData.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) return std::nullopt;
    QList<std::shared_ptr<Listing_MyPendingOrderQueryDataInfo>> rows;
    const QJsonArray array = document.array();
    rows.reserve(array.size());
    for (const QJsonValue& item : array) {
        // Skipped elements leave no gap, so a row's index can be lower than its element's index in
        // the array.
        if (!item.isObject()) continue;
        const QJsonObject object = item.toObject();
        std::shared_ptr<Listing_MyPendingOrderQueryDataInfo> row =
            madeAs ? madeAs->make<Listing_MyPendingOrderQueryDataInfo>() : nullptr;
        // Covers both a call without madeAs and a madeAs whose make gives no listing row.
        if (!row) row = std::make_shared<Listing_MyPendingOrderQueryDataInfo>();
        // Driven by the row's table, not the object's keys: keys the table lacks are ignored, and
        // a class with a table of its own is read by its own names.
        for (const Field& field : row->fieldTable().fields()) {
            const QString& key = field.element;
            // The object's own COI and CON never reach the row, even when present; the caller's
            // values are set after the loop.
            if (key == QLatin1String("COI") || key == QLatin1String("CON")) continue;
            const auto found = object.constFind(key);
            // A key that is present with null is still stored: {"ON":"7","OQ":12,"OT":null} sets
            // pickID to "7", allPickQuity to "12" and pickTime to "<null>", and leaves pickPrice
            // as the new row had it.
            if (found != object.constEnd()) row->setStringValue(key, listingJsonText(*found));
        }
        row->commodityID = commodityID;
        row->commodityName = commodityName;
        rows.append(std::move(row));
    }
    return rows;
}

} // namespace Listing_SaleListings

// ---------------------------------------------------------------- "order_list_query"

QORV_FIELDS(Listing_OrderListQueryInfo, QORV_S("CI", userID), QORV_S("CN", userName), QORV_S("NO_qorv_alias", orderID),
            plainField(QORV_S("P", orderPrice)), QORV_S("C", orderQuity))
QORV_FIELDS(Listing_OrderListQueryResponseResultVO, QORV_S("CO_I", commodityID), QORV_S("ARGS", args))
QORV_LIST_REPLY_FIELDS(Listing_OrderListQueryResponseVO)
QORV_FIELDS(Listing_OrderListQueryRequestVO, QORV_S("USER_ID", userID), QORV_S("TRADER_ID", traderID),
            QORV_S("CUSTOMER_ID", customerID), QORV_S("MARKET_ID", marketID), QORV_S("CI", commodityID),
            plainField(QORV_S("P", price)), QORV_S("C", count), QORV_S("BS", buySell), QORV_S("SESSION_ID", sessionID))

// ---------------------------------------------------------------- "pendingstyle_query"

QORV_FIELDS(Listing_MyPendingStyleQueryResponseResultVO, QORV_S("BPS", buyType), QORV_S("PZD", batchGet),
            QORV_S("HCQ", quotation), QORV_S("SHC", supportStoreBill), QORV_S("TS", tradeMarket),
            QORV_S("DLVR", tradeHaveH5))
QORV_FIELDS(Listing_MyPendingStyleQueryResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Listing_MyPendingStyleQueryRequestVO)

} // namespace qorv
