#pragma once
// The board's quotes of one module: the last whole-board list and the merged rows by
// commodity, one value published whole in the module's SessionStore. Screens read a
// snapshot, which no poller changes under them; several pollers merging into one table
// are serialised by the store, so none loses another's rows.
//
// Merging a reply: a reply to counter "0" (the whole board) replaces the list. Every row
// then merges into the rows by commodity: a commodity not yet held is added whole; for one
// held, each price and quantity the row carries non-empty replaces the held one, an empty
// or missing one keeps it, and the held ID and name stay. Merged rows are new rows: a row
// once published never changes.
#include "ListingKit/Listing_BoardRecords.h"
#include "TradeKit/SessionStore.h"

#include <QHash>

#include <memory>
#include <vector>

namespace qorv {

struct Listing_QuoteBoard {
    using Row = Listing_CommodityQuoteQueryResponseResultListRecVO;
    RowTable<Row> quotationArray;                          // the last whole-board reply, in its order
    QHash<QString, std::shared_ptr<const Row>> quotationDic;  // merged rows by commodity ID

    std::shared_ptr<const Row> quote(const QString& commodityID) const { return quotationDic.value(commodityID); }

    // The rows of each ID in a list as a chain in the list's order: the first row's index by
    // ID, and each row's next of the same ID (-1: none). The whole list's chains are built
    // with it off the GUI thread, so a rebuild of a board's rows there only looks IDs up;
    // they serve the list whose data `of` names (a board assembled otherwise has none).
    struct Chains {
        const void* of = nullptr;
        QHash<QString, int> first;
        std::vector<int> next;
    };
    std::shared_ptr<const Chains> chains;
    static std::shared_ptr<const Chains> chainsOf(const RowTable<Row>& rows);
    // chains when they serve quotationArray as it is, else null.
    std::shared_ptr<const Chains> wholeListChains() const
    {
        return chains && chains->of == static_cast<const void*>(quotationArray.constData()) ? chains : nullptr;
    }
};

namespace Listing_QuoteTable {

using Row = Listing_QuoteBoard::Row;

// The board's table in every module's store.
const StoreKey<Listing_QuoteBoard>& key();

// The board after one reply's rows (wholeBoard: the reply answered counter "0").
Listing_QuoteBoard merged(const Listing_QuoteBoard& current, bool wholeBoard, const QList<std::shared_ptr<Row>>& rows);
// The held row with the reply row's non-empty prices and quantities, as a new row of the
// held row's class.
std::shared_ptr<const Row> mergedRow(const Row& held, const Row& update);

// Merges into the store's table for the session epoch; false when the session has moved on.
bool merge(SessionStore& store, SessionStore::Epoch epoch, bool wholeBoard, const QList<std::shared_ptr<Row>>& rows);
std::shared_ptr<const Listing_QuoteBoard> snapshot(const SessionStore& store);

} // namespace Listing_QuoteTable

} // namespace qorv
