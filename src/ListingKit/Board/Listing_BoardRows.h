#pragma once
// What a board list shows, as plain functions over the published quote table.
// - Full rebuild: the candidates (the whole board's last list on the all page; on the
//   custom page each stored ID's merged quote, IDs without one skipped) are kept when their
//   commodity is in the module's list with status "0", in the commodity list's order.
// - In board order (a market whose board keeps the server's order): the all page walks the
//   last whole list and lists each quote once per commodity record of its ID with status
//   "0"; the custom page walks the stored IDs the same way over the merged quotes. A
//   commodity without a quote is not listed.
// - A mark removed on the custom page rebuilds at once from the stored IDs alone (their
//   order, no status filter) until the next full rebuild.
// - A figure is the text as received when its value is above 0, else "--".
#include "ListingKit/Board/Listing_BoardSession.h"
#include "ListingKit/Listing_QuoteTable.h"

namespace qorv::Listing_BoardRows {

using Quote = std::shared_ptr<const Listing_QuoteBoard::Row>;

QList<Quote> rows(const Listing_QuoteBoard& board, const QList<Listing_Commodity>& commodities, bool allPage,
                  const QStringList& customIDs);
QList<Quote> rowsInBoardOrder(const Listing_QuoteBoard& board, const QList<Listing_Commodity>& commodities, bool allPage,
                             const QStringList& customIDs);
// The rows of a full rebuild as the profile's market lists them (its boardRows, else rows()).
QList<Quote> rowsFor(const Listing_BoardProfile& profile, const Listing_QuoteBoard& board,
                     const QList<Listing_Commodity>& commodities, bool allPage, const QStringList& customIDs);
QList<Quote> customRowsAtOnce(const Listing_QuoteBoard& board, const QStringList& customIDs);

QString figure(const QString& text);

// A row's height and halves by listing mode: "1" buy half only, "2" sell half only, both
// (and the line between) otherwise.
int rowHeight(const QString& mode);
// The same, as the profile's market sizes its rows.
int rowHeight(const Listing_BoardProfile::RowGeometry& geometry, const QString& mode);
struct Halves {
    bool sell = true, buy = true, line = true;
};
Halves halves(const QString& mode);

} // namespace qorv::Listing_BoardRows
