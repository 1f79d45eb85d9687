#include "ListingKit/Board/Listing_BoardRows.h"

#include <QHash>

#include <vector>

namespace qorv::Listing_BoardRows {

QList<Quote> rows(const Listing_QuoteBoard& board, const QList<Listing_Commodity>& commodities, bool allPage,
                  const QStringList& customIDs)
{
    QList<Quote> candidates;
    if (allPage) {
        for (const auto& q : board.quotationArray) candidates.append(q);
    } else {
        candidates = customRowsAtOnce(board, customIDs);
    }
    // The candidates of each ID as a chain in their order (first by ID, next by candidate):
    // one hash entry per ID and no list per commodity, as this runs on the GUI thread.
    QHash<QString, int> first;
    first.reserve(candidates.size());
    std::vector<int> next(static_cast<size_t>(candidates.size()), -1);
    QHash<QString, int> last;
    last.reserve(candidates.size());
    for (int i = 0; i < candidates.size(); ++i) {
        if (!candidates.at(i)) continue;
        const QString& id = candidates.at(i)->commodityID;
        auto tail = last.find(id);
        if (tail == last.end()) {
            first.insert(id, i);
            last.insert(id, i);
        } else {
            next[static_cast<size_t>(*tail)] = i;
            *tail = i;
        }
    }
    QList<Quote> out;
    out.reserve(candidates.size());
    for (const Listing_Commodity& c : commodities) {
        if (c.status != QLatin1String("0")) continue;
        for (int i = first.value(c.commodityID, -1); i >= 0; i = next[static_cast<size_t>(i)]) out.append(candidates.at(i));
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
