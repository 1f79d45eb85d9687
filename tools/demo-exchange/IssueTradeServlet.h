#pragma once
// The trade servlet of the issue market (trade mode "1"): system time and trade day, the
// market's issued commodities (those the quotation socket's market "11" quotes, and one
// suspended, status 1), the firm's funds, the trader's holdings and the system status.
// Every request must name a live session of its trader (SI of U); any other gets a
// re-logon code.
//
// The trade day moves only when told: "demo_next_trade_day", posted to this servlet
// without a session, advances it to the next weekday.
#include <QDate>
#include <QList>
#include <QMutex>
#include <QString>

#include "XmlProtocol.h"

namespace demo {

class ProtocolRegistry;
class TraderSessions;

struct IssueCommodity {
    QString id;
    QString name;
    double prevClear = 0;
    int status = 0;   // 1: suspended, offered for no trading
};

class IssueTradeServlet {
public:
    IssueTradeServlet(const TraderSessions& sessions, QDate firstTradeDay);

    void registerWith(ProtocolRegistry& registry, const QString& path);

    QString tradeDay() const;
    QString advanceTradeDay();
    const QList<IssueCommodity>& commodities() const { return commodities_; }

    // The code that sends the client back to logon.
    static constexpr qint64 kSessionLost = -301100000101;

    XmlReply systemTime(const XmlRequest& req) const;
    XmlReply commodityInfo(const XmlRequest& req) const;
    XmlReply firmInfo(const XmlRequest& req) const;
    XmlReply holdings(const XmlRequest& req) const;
    XmlReply systemStatus(const XmlRequest& req) const;
    XmlReply nextTradeDay(const XmlRequest& req);

private:
    bool sessionLost(const XmlRequest& req, XmlReply* failure) const;

    const TraderSessions& sessions_;
    QList<IssueCommodity> commodities_;
    mutable QMutex mutex_;
    QDate tradeDay_;
};

} // namespace demo
