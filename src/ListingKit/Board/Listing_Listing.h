#pragma once
// One side's listings of one commodity as the detail page holds them, and how each kind of
// "pending_order_query" reply changes them. GUI thread only: the page applies replies there.
//
// - A listing's commodity ID and name come from the page's commodity, never from the row;
//   ON, OP, OQ, SQ, BI and OT fill the rest, each only when present: a text as sent, a
//   number as the figure writer writes it ("0.00001", never "1e-05").
// - DA is read as ASCII text holding a JSON array of objects; a text that is not one, or
//   that holds a byte outside ASCII, yields no rows.
// - A page reply (IC "1") empties the list first when it answers position 1, appends its
//   rows, and moves `start` on by a page, at most to one past the list.
// - A poll reply (IC "1") stores the stamp; unless the list is being dragged, it trims the
//   list to T and refills or appends positions SN to EN from the rows.
// - A market may read DA as UTF-8 (`utf8`), and may merge a poll over the reply's range
//   alone (`deliveredRange`): positions SN to the last one delivered refill or append, the
//   rows held past it up to EN are removed (they no longer exist), T is not read.
//   With `walkShortened` that removal walks positions last-delivered + 1 to EN over the
//   list as it shortens: a removal moves the next row up into the emptied position and
//   the walk goes on at the position after it, so of two consecutive vanished rows one
//   poll removes the first and the next poll the second.
// - A refresh at rest (code 0 or more) stores the stamp; with IC "1" each row refreshes the
//   listing at first + i in place; nothing is added or removed.
#include "ListingKit/Listing_BoardRecords.h"

#include <QJsonObject>
#include <QList>

namespace qorv {

struct Listing_Listing {
    QString commodityID, commodityName, orderNum, orderPrice, orderCount, surplusOrderCount, pengdingOrderCode,
        orderTime;
    void fill(const QJsonObject& row);
};

struct Listing_ListingPage {
    static constexpr int kPageSize = 20;
    using Reply = Listing_PendingOrderQueryResponseResultVO;

    QList<Listing_Listing> listings;
    qint64 start = 1;
    QString stamp = QStringLiteral("0");
    QString commodityID, commodityName;
    bool utf8 = false;
    bool deliveredRange = false;
    bool walkShortened = false;
    // Whether the last page came back full: a shorter one reached the end of the listings,
    // so the page no longer invites the trader to load more (a pull still asks again).
    bool lastPageFull = false;

    // The page shown again or for another commodity: position 1, no listings, no stamp.
    void reset();
    // Positions a page query asks (SN, EN).
    QPair<qint64, qint64> pageRange() const { return {start, start + kPageSize - 1}; }
    // Positions the poll asks for the visible rows firstRow..lastRow (0-based).
    static QPair<qint64, qint64> pollRange(int firstRow, int lastRow) { return {firstRow + 1, lastRow + 2}; }
    static QPair<qint64, qint64> restRange(int firstRow, int lastRow) { return {firstRow + 1, lastRow + 1}; }

    // Each answers whether the list changed (the table reloads).
    bool takePage(const Reply& reply);
    bool takePoll(const Reply& reply, bool dragging);
    bool takeRest(const Reply& reply, int firstRow);

    static QList<QJsonObject> rows(const QString& da, bool utf8 = false);

private:
    bool mergeDelivered(const Reply& reply, const QList<QJsonObject>& got);
    Listing_Listing listingFrom(const QJsonObject& row) const;
};

} // namespace qorv
