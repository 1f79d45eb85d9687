#pragma once
// The quote-trading servlet of an M6 trade server (trade mode "3"): its commodities and
// their trading parameters, the trader's funds and holdings, the counterpart member, and
// the two byte-coded requests posted as octet streams: type 1, the market's latest
// quotations (market 31 of the quotation socket, as its random walk stands), and type 2,
// the server's date, time and trade day. The trade day moves only when told:
// "demo_next_trade_day" posted to this servlet advances it to the next weekday.
//
// Every request must name a live session of its trader; any other gets a re-logon code.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMutex>
#include <QString>
#include <functional>

#include "QuoteSocket.h"
#include "XmlProtocol.h"

namespace demo {

class ProtocolRegistry;
class TraderSessions;

class QuoteTradeServlet {
public:
    // market: the quotation socket's commodities of the servlet's market, now.
    QuoteTradeServlet(const TraderSessions& sessions, std::function<QList<QuoteCommodity>()> market, QDate firstTradeDay);

    void registerWith(ProtocolRegistry& registry, const QString& path);
    // The reply body to a byte-coded request body.
    QByteArray answerBinary(const QByteArray& body) const;

    QString tradeDay() const;
    QString advanceTradeDay();

    static const char* marketID() { return "31"; }
    static constexpr qint64 kSessionLost = -301100000101;

    XmlReply commodities(const XmlRequest& req) const;
    XmlReply firmInfo(const XmlRequest& req) const;
    XmlReply holdings(const XmlRequest& req) const;
    XmlReply otherFirm(const XmlRequest& req) const;

private:
    bool sessionLost(const XmlRequest& req, XmlReply* failure) const;
    bool sessionLive(const QString& trader, qint64 session) const;

    const TraderSessions& sessions_;
    const std::function<QList<QuoteCommodity>()> market_;
    mutable QMutex mutex_;
    QDate tradeDay_;
};

} // namespace demo
