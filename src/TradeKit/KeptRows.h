#pragma once
// Lists rebuilt after every reply from a trade day's whole cache, at the cost of the rows
// the reply changed rather than of the cache.
//
// Cached rows are never changed once published: a reply that changes an order puts a new
// record in its place. So what was built from a record stays right for as long as that
// record is in the cache (and the lookups the build read answer the same), and after a
// reply only the records the last build did not see need building.
//
// Finding them walks the last table and the new one side by side comparing pointers,
// which costs next to nothing per unchanged row. A record is reused only where the same
// pointer is found, so a change the walk does not follow (rows moved far, a whole new
// table) costs a fuller build, never a wrong row.
#include "TradeKit/CardRow.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace qorv {

class Record;

namespace KeptRows {

using Rows = QList<std::shared_ptr<const Record>>;

// For each row of now, the index in before of the same record, or -1 for a record before
// lacks. Matches keep their order (a later row of now never matches an earlier row of
// before), so the rows both tables keep stand in the same order in each.
QList<qsizetype> matchRecords(const Rows& before, const Rows& now);

} // namespace KeptRows

// The cards of a list, kept between rebuilds by the record each was built from.
class KeptCards {
public:
    // Builds the cards of those rows that pass, in row order, appending to *sources the
    // index in rows of each card's row.
    using Build = std::function<QList<CardRow>(const KeptRows::Rows& rows, QList<qsizetype>* sources)>;

    // The cards of rows, as build(rows) makes them. Only rows whose record the last
    // rebuild did not see are built, unless context differs from the last rebuild's:
    // context names whatever else the cards are built from (the filter, the session, the
    // lookups' tables), and a new one builds every card again.
    QList<CardRow> rebuild(const KeptRows::Rows& rows, const QString& context, const Build& build);
    // Forgets the last rebuild: the next builds every card.
    void reset();

private:
    bool built_ = false;
    QString context_;
    KeptRows::Rows rows_;
    // For each row of rows_, its card in cards_, or -1 when the row did not pass.
    QList<qsizetype> cardOf_;
    QList<CardRow> cards_;
};

} // namespace qorv
