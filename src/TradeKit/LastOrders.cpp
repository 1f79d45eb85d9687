/*
 * Both functions find a trader's entry through one linear scan; rewriting works on a copy, so the
 * caller must store the returned list.
 */
#include "TradeKit/LastOrders.h"

#include <QVariantMap>

namespace qorv::LastOrders {

namespace {
const QString kTrader = QStringLiteral("lastTradeID");
const QString kCommodity = QStringLiteral("lastCommodityID");

qsizetype indexOf(const QVariantList& list, const QString& trader)
{
    // An element that is no map reads as empty text, matching only an empty trader.
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list[i].toMap().value(kTrader).toString() == trader) return i;
    return -1;
}
} // namespace

QString lastCommodity(const QVariantList& list, const QString& trader)
{
    const qsizetype i = indexOf(list, trader);
    return i < 0 ? QString() : list[i].toMap().value(kCommodity).toString();
}

QVariantList remember(const QVariantList& list, const QString& trader, const QString& commodity)
{
    QVariantList out = list;
    const qsizetype i = indexOf(out, trader);
    // With A, B stored, remembering A gives B, A.
    if (i >= 0) out.removeAt(i);
    out.append(QVariantMap{{kTrader, trader}, {kCommodity, commodity}});
    return out;
}

} // namespace qorv::LastOrders
