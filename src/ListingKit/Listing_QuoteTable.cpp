#include "ListingKit/Listing_QuoteTable.h"

#include "HttpTrade/Record.h"

namespace qorv::Listing_QuoteTable {

namespace {

// The prices and quantities a changes-only row may bring; the ID and the name are the held
// row's for good.
constexpr QString Row::* kMergedFields[] = {
    &Row::sellLowestPrice, &Row::sellHighestPrice, &Row::sellQuantity,         &Row::buyLowestPrice,
    &Row::buyHighestPrice, &Row::buyQuantity,      &Row::minChangeQuantity,    &Row::buyHighestPriceCount,
    &Row::sellLowestPriceCount,
};

} // namespace

} // namespace qorv::Listing_QuoteTable

namespace qorv {

std::shared_ptr<const Listing_QuoteBoard::Chains> Listing_QuoteBoard::chainsOf(const RowTable<Row>& rows)
{
    auto chains = std::make_shared<Chains>();
    chains->of = rows.constData();
    chains->first.reserve(rows.size());
    chains->next.assign(static_cast<size_t>(rows.size()), -1);
    // The last row of each chain so far, while the chains are built.
    QHash<QString, int> last;
    last.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        if (!rows.at(i)) continue;
        const QString& id = rows.at(i)->commodityID;
        const auto tail = last.find(id);
        if (tail == last.end()) {
            chains->first.insert(id, i);
            last.insert(id, i);
        } else {
            chains->next[static_cast<size_t>(*tail)] = i;
            *tail = i;
        }
    }
    return chains;
}

} // namespace qorv

namespace qorv::Listing_QuoteTable {

const StoreKey<Listing_QuoteBoard>& key()
{
    static const StoreKey<Listing_QuoteBoard> board("quotationDic");
    return board;
}

std::shared_ptr<const Row> mergedRow(const Row& held, const Row& update)
{
    // Made as the held row's own class (the module's twin, or a market's row with its own
    // element names), so descriptions and later merges keep it.
    std::shared_ptr<Row> row = std::dynamic_pointer_cast<Row>(held.fieldTable().make());
    if (!row) row = std::make_shared<Row>();
    *row = held;
    for (QString Row::*field : kMergedFields) {
        const QString& value = update.*field;
        if (!value.isEmpty()) (*row).*field = value;
    }
    return row;
}

Listing_QuoteBoard merged(const Listing_QuoteBoard& current, bool wholeBoard, const QList<std::shared_ptr<Row>>& rows)
{
    Listing_QuoteBoard next = current;
    if (wholeBoard) {
        next.quotationArray = freezeRows(rows);
        next.chains = Listing_QuoteBoard::chainsOf(next.quotationArray);
    }
    next.quotationDic.reserve(current.quotationDic.size() + rows.size());
    for (const auto& row : rows) {
        if (!row) continue;
        auto held = next.quotationDic.find(row->commodityID);
        if (held == next.quotationDic.end()) next.quotationDic.insert(row->commodityID, row);
        else *held = mergedRow(**held, *row);
    }
    return next;
}

bool merge(SessionStore& store, SessionStore::Epoch epoch, bool wholeBoard, const QList<std::shared_ptr<Row>>& rows)
{
    return store.update(key(), epoch,
                        [&](const Listing_QuoteBoard& current) { return merged(current, wholeBoard, rows); });
}

std::shared_ptr<const Listing_QuoteBoard> snapshot(const SessionStore& store)
{
    return store.snapshot(key());
}

} // namespace qorv::Listing_QuoteTable
