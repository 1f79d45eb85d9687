#pragma once
// The commodity each trader ordered (or chose) last, kept as the stored list "lastOrderArr"
// of {"lastTradeID": trader, "lastCommodityID": commodity} entries, one per trader. The
// order forms bring the commodity back when they appear; forms and pages rewrite the
// trader's entry when the trader moves on.
#include <QString>
#include <QVariantList>

namespace qorv::LastOrders {

// The commodity of the trader's first entry; empty when none.
QString lastCommodity(const QVariantList& list, const QString& trader);
// The list without the trader's first entry and with a new one at the end; other
// traders' entries keep their order.
QVariantList remember(const QVariantList& list, const QString& trader, const QString& commodity);

} // namespace qorv::LastOrders
