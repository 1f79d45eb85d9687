#pragma once
// The lists the order and deal screens rebuild from the store's caches on every reply:
// plain functions over the cached records, so a test and a benchmark call them without a
// screen. The cache holds the module's own row classes as records; a row of another kind
// is skipped. The rows themselves are shared, never copied: what a row shows is formatted
// only when its cell is drawn.
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"
#include "TradeKit/SessionStore.h"

#include <QList>
#include <memory>

namespace qorv {

namespace IssueSaleQueryRows {

using Rows = RowTable<Record>;
using Orders = QList<std::shared_ptr<const IssueSale_OrderInfo>>;
using Deals = QList<std::shared_ptr<const IssueSale_TradeInfo>>;

// The orders of the cache a cancel is offered for (IssueSale_OrderInfo::offersCancel): those
// whose state is one of states or does not read, in cache order.
Orders ordersInStates(const Rows& cache, const QList<qint64>& states);
// The orders of the cache a row filter keeps (every order without one), in cache order.
Orders orders(const Rows& cache, const std::function<bool(const IssueSale_OrderInfo&)>& keep = {});
// The deals of the cache a row filter keeps (every deal without one), in cache order.
Deals deals(const Rows& cache, const std::function<bool(const IssueSale_TradeInfo&)>& keep = {});

// The rows whose buy flag matches the filter key: every row for the "all" key ("-1000"),
// buys for "1", the rest for any other key.
template <typename Row>
QList<std::shared_ptr<const Row>> bySide(const QList<std::shared_ptr<const Row>>& rows, const QString& key)
{
    if (key == QLatin1String("-1000")) return rows;
    const bool buy = key == QLatin1String("1");
    QList<std::shared_ptr<const Row>> out;
    out.reserve(rows.size());
    for (const auto& row : rows)
        if (row->isBuySell() == buy) out.append(row);
    return out;
}

} // namespace IssueSaleQueryRows

} // namespace qorv
