// Older deals of the day for a walk or a test of the deal query's paging: the demo trader
// otherwise has only the deals placed by hand, fewer than a page.
#include "IssueTradeServlet.h"

#include <QMutexLocker>

#include "DemoExchange.h"

namespace demo {

qint64 IssueTradeServlet::seedDeals(const QString& trader, int count, const QStringList& orderModes)
{
    if (trader.isEmpty() || count <= 0 || count > kMaxSeededDeals || commodities_.isEmpty()) return -1;
    const IssueCommodity& c = commodities_.first();
    QMutexLocker lock(&mutex_);
    IssueAccount& a = accountLocked(trader);
    // A buy comes first and every sell follows its buy, so the holding never goes below
    // what it was; the buys are paid from the free funds.
    const qint64 buys = (count + 1) / 2;
    if (c.prevClear * double(buys) > a.funds - a.frozen + 1e-6) return -1;
    for (int i = 0; i < count; ++i) {
        IssueOrder o;
        o.number = nextNumber_++;
        o.commodityID = c.id;
        o.side = i % 2 == 0 ? QStringLiteral("1") : QStringLiteral("2");
        if (!orderModes.isEmpty()) o.type = orderModes.at(i % orderModes.size());
        o.price = c.prevClear;
        o.quantity = 1;
        o.time = clock_().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        o.stamp = ++stamp_;
        // What placing the order would hold, which the fill then releases.
        if (o.side == QLatin1String("1"))
            a.frozen += o.price;
        else
            a.holdings[c.id].frozen += 1;
        a.orders.append(o);
        fillLocked(a, a.orders.last(), 1, o.price);
    }
    return a.deals.size();
}

XmlReply IssueTradeServlet::seedDealsRequest(const XmlRequest& req)
{
    bool readable = false;
    const int count = req.value(QStringLiteral("COUNT")).trimmed().toInt(&readable);
    const qint64 total = readable ? seedDeals(req.value(QStringLiteral("U")).trimmed(), count) : -1;
    if (total < 0)
        return XmlReply::failure(req.protocol, kOrderRefused,
                                 QStringLiteral("U 为空或 COUNT 不在 1 到 %1 之间，或资金不足").arg(kMaxSeededDeals));
    return XmlReply::success(req.protocol).result(QStringLiteral("TTLREC"), QString::number(total));
}

} // namespace demo
