/*
 * Turns the published quote table and the module's commodity list into the rows a board page
 * shows, and answers a row's figures, height and halves. Nothing is kept between calls, and the
 * lists built here share the table's quotes instead of copying them. A full rebuild goes through
 * rowsFor, which takes the market's own builder when the profile has one; customRowsAtOnce serves
 * both as the custom page's candidate list and as the quick rebuild.
 */
#include "ListingKit/Board/Listing_BoardRows.h"

#include "TradeKit/Figure.h"

#include <QHash>
#include <cmath>

#include <vector>

namespace qorv::Listing_BoardRows {

QList<Quote> rows(const Listing_QuoteBoard& board, const QList<Listing_Commodity>& commodities, bool allPage,
                  const QStringList& customIDs)
{
    // The whole board's list is shared, not copied row by row, and its chains come with it
    // from the poller; the custom page's few candidates are chained here.
    const QList<Quote> candidates = allPage ? board.quotationArray : customRowsAtOnce(board, customIDs);
    std::shared_ptr<const Listing_QuoteBoard::Chains> chains = allPage ? board.wholeListChains() : nullptr;
    // The chains hold positions in candidates, so they must come from that very list; a whole
    // board without ready chains gets them here too.
    if (!chains) chains = Listing_QuoteBoard::chainsOf(candidates);
    QList<Quote> out;
    out.reserve(candidates.size());
    for (const Listing_Commodity& c : commodities) {
        if (c.status != QLatin1String("0")) continue;
        const auto first = chains->first.constFind(c.commodityID);
        if (first == chains->first.cend()) continue;
        // A negative position ends a chain: with first 2, next[2] = 5 and next[5] = -1, candidates
        // 2 and 5 are listed.
        for (int i = *first; i >= 0; i = chains->next[static_cast<size_t>(i)]) out.append(candidates.at(i));
    }
    return out;
}

QList<Quote> rowsInBoardOrder(const Listing_QuoteBoard& board, const QList<Listing_Commodity>& commodities, bool allPage,
                             const QStringList& customIDs)
{
    // How many listed records each commodity has: a quote shows once per record.
    QHash<QString, int> listed;
    for (const Listing_Commodity& c : commodities)
        if (c.status == QLatin1String("0")) ++listed[c.commodityID];
    QList<Quote> out;
    const auto add = [&](const Quote& q) {
        if (!q) return;
        // Two records with status "0" give the quote two rows; an ID without such a record counts
        // 0 and gives none.
        for (int n = listed.value(q->commodityID); n > 0; --n) out.append(q);
    };
    if (allPage) {
        for (const auto& q : board.quotationArray) add(q);
    } else {
        for (const QString& id : customIDs) add(board.quote(id));
    }
    return out;
}

QList<Quote> rowsFor(const Listing_BoardProfile& profile, const Listing_QuoteBoard& board,
                     const QList<Listing_Commodity>& commodities, bool allPage, const QStringList& customIDs)
{
    return profile.boardRows ? profile.boardRows(board, commodities, allPage, customIDs)
                             : rows(board, commodities, allPage, customIDs);
}

QList<Quote> customRowsAtOnce(const Listing_QuoteBoard& board, const QStringList& customIDs)
{
    QList<Quote> out;
    for (const QString& id : customIDs)
        if (const Quote q = board.quote(id)) out.append(q);
    return out;
}

QString figure(const QString& text)
{
    const Figure v = Figure::readSent(text);
    return v.known() && v.value() > 0 ? text : QStringLiteral("--");
}

int rowHeight(const QString& mode)
{
    return rowHeight(Listing_BoardProfile::RowGeometry(), mode);
}

int rowHeight(const Listing_BoardProfile::RowGeometry& geometry, const QString& mode)
{
    return mode == QLatin1String("1") || mode == QLatin1String("2") ? geometry.half : geometry.full;
}

Halves halves(const QString& mode)
{
    // The fields run sell, buy, line: a lone half needs no dividing line.
    if (mode == QLatin1String("1")) return {false, true, false};
    if (mode == QLatin1String("2")) return {true, false, false};
    return {};
}

} // namespace qorv::Listing_BoardRows
