#include "ListingKit/Board/Listing_BoardRows.h"

#include <QHash>

#include <vector>

namespace qorv::Listing_BoardRows {

QList<Quote> rows(const Listing_QuoteBoard& board, const QList<Listing_Commodity>& commodities, bool allPage,
                  const QStringList& customIDs)
{
    // The whole board's list is shared, not copied row by row.
    const QList<Quote> candidates = allPage ? board.quotationArray : customRowsAtOnce(board, customIDs);
    // The candidates of each ID as a chain in their order (first and last by ID, next by
    // candidate): one hash entry per ID and no list per commodity, as this runs on the GUI
    // thread for the whole board at every rebuild.
    QHash<QString, std::pair<int, int>> ends;
    ends.reserve(candidates.size());
    std::vector<int> next(static_cast<size_t>(candidates.size()), -1);
    for (int i = 0; i < candidates.size(); ++i) {
        if (!candidates.at(i)) continue;
        const QString& id = candidates.at(i)->commodityID;
        const auto end = ends.find(id);
        if (end == ends.end()) {
            ends.insert(id, {i, i});
        } else {
            next[static_cast<size_t>(end->second)] = i;
            end->second = i;
        }
    }
    QList<Quote> out;
    out.reserve(candidates.size());
    for (const Listing_Commodity& c : commodities) {
        if (c.status != QLatin1String("0")) continue;
        const auto end = ends.constFind(c.commodityID);
        if (end == ends.cend()) continue;
        for (int i = end->first; i >= 0; i = next[static_cast<size_t>(i)]) out.append(candidates.at(i));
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
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && v > 0 ? text : QStringLiteral("--");
}

int rowHeight(const QString& mode)
{
    return mode == QLatin1String("1") || mode == QLatin1String("2") ? 115 : 173;
}

Halves halves(const QString& mode)
{
    if (mode == QLatin1String("1")) return {false, true, false};
    if (mode == QLatin1String("2")) return {true, false, false};
    return {};
}

} // namespace qorv::Listing_BoardRows
