/*
 * Adds the listing market's details to a deal already in the book, found by its number under the
 * lock; an unknown number changes nothing.
 */
#include "M6TradeBook.h"

namespace demo {

void M6TradeBook::setDealCounterpart(const QString& trader, qint64 dealNumber, const QString& orderMode,
                                     const QString& oppositeTrader, qint64 oppositeOrder)
{
    QMutexLocker lock(&mutex_);
    for (M6Deal& deal : traderLocked(trader).deals)
        if (deal.number == dealNumber) {
            deal.orderMode = orderMode;
            deal.oppositeTrader = oppositeTrader;
            deal.oppositeOrder = oppositeOrder;
            return;
        }
}

} // namespace demo
