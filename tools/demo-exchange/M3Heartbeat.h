#pragma once
// The M3 trade servers' "sys_time_query", one answer for every M3 servlet of the demo:
// server time and date, the newest broadcast ID and the broadcasts after the client's
// LAST_ID (none at a log-on, CU_LG "1"), the trader's trade total and, past the client's
// TD_CNT, a trade notice per deal (none at a log-on), and the trade day. Broadcasts come
// from the control request "demo_broadcast" (BC), posted without a session.
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>

#include "XmlProtocol.h"

namespace demo {

class M3Heartbeat {
public:
    // One deal of the trader, as its notice names it.
    struct Deal {
        qint64 orderNumber = 0;
        QString commodityID;
        qint64 quantity = 0;
        QString orderMode;   // OPT of a listing market's order, empty elsewhere
    };
    // The answer to a request whose session was checked: deals oldest first.
    XmlReply reply(const XmlRequest& req, const QList<Deal>& deals, const QString& tradeDay) const;
    // "demo_broadcast": adds a broadcast the next polls bring.
    XmlReply broadcast(const XmlRequest& req);

private:
    mutable QMutex mutex_;
    QList<QPair<qint64, QString>> broadcasts_;
};

} // namespace demo
