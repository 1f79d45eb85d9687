/*
 * Picks the records of one row class out of the store's mixed cache, applies an optional test and
 * returns new lists that share the rows in cache order; empty slots and other classes drop out at
 * the cast.
 */
#include "IssueSaleTemplate/Queries/IssueSaleQueryRows.h"

namespace qorv {

namespace IssueSaleQueryRows {

Orders ordersInStates(const Rows& cache, const QList<qint64>& states)
{
    // Capturing states by reference holds because orders calls the lambda only before it returns.
    return orders(cache, [&states](const IssueSale_OrderInfo& o) { return o.offersCancel(states); });
}

Orders orders(const Rows& cache, const std::function<bool(const IssueSale_OrderInfo&)>& keep)
{
    Orders out;
    out.reserve(cache.size());
    for (const auto& row : cache) {
        auto order = std::dynamic_pointer_cast<const IssueSale_OrderInfo>(row);
        if (order && (!keep || keep(*order))) out.append(std::move(order));
    }
    return out;
}

Deals deals(const Rows& cache, const std::function<bool(const IssueSale_TradeInfo&)>& keep)
{
    Deals out;
    out.reserve(cache.size());
    for (const auto& row : cache)
        if (auto deal = std::dynamic_pointer_cast<const IssueSale_TradeInfo>(row))
            if (!keep || keep(*deal)) out.append(std::move(deal));
    return out;
}

} // namespace IssueSaleQueryRows

} // namespace qorv
