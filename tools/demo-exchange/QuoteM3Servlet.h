#pragma once
// The quote-trading servlet of an M3 market (trade mode "3"): the quote servlet's market
// and books (QuoteTradeServlet) spoken in the M3 protocols and element names:
// "commodity_query", "firm_info" (the funds as one row), "holding_query",
// "holding_detail_query", "my_order_query", "tradequery", "other_firm_query", "order_s",
// "order_x", "order_wd", "set_loss_profit", "withdraw_loss_profit", and two byte-coded
// types: 16, the quotations changed since the time sent (0: all; each reply carries the
// time to send next), and 17, the server's time and trade day, the last broadcast, the
// trader's trade count with the deals after the count sent, and the system status last.
// A lost session gets the module's re-logon code -201.
//
// Control requests, posted without a session: "demo_next_trade_day" moves the trade day,
// "demo_system_status" with STATUS sets the status the polls report (1 at first).
#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <functional>

#include "QuoteSocket.h"
#include "XmlProtocol.h"

namespace demo {

class ProtocolRegistry;
class QuoteTradeServlet;
class TraderSessions;

class QuoteM3Servlet {
public:
    // The commodity of a holding the market no longer lists: the holdings and the holding
    // details end with it (a buy of 2 at 1520.5, while the trader still holds some), the
    // quotations carry it, and a close of it (a sale of at most what is held) is accepted and
    // lowers the holding, its deal and close profit or loss joining the trader's deals; any
    // other order of it is refused. A list asked for that commodity alone shows it too.
    static inline const QString kDelistedHolding = QStringLiteral("Q999");
    static constexpr qint64 kDelistedQuantity = 2;
    static constexpr double kDelistedOpenPrice = 1520.5;
    static inline const QString kDelistedHoldingNumber = QStringLiteral("1000");

    QuoteM3Servlet(QuoteTradeServlet& book, const TraderSessions& sessions,
                   std::function<QList<QuoteCommodity>()> market);

    void registerWith(ProtocolRegistry& registry, const QString& path);
    // The reply body to a byte-coded request body.
    QByteArray answerBinary(const QByteArray& body);

    static constexpr qint64 kSessionLost = -201;

    // One M3 protocol answered by the book's M6 protocol (request and reply renamed).
    XmlReply answer(const XmlRequest& req);

private:
    QByteArray quotations(const QString& commodity, qint64 since);
    QByteArray systemTime(const QString& trader, qint64 tradeCount, bool first) const;

    QuoteTradeServlet& book_;
    const TraderSessions& sessions_;
    const std::function<QList<QuoteCommodity>()> market_;
    mutable QMutex mutex_;
    // What each commodity was last quoted at and the stamp of its last change.
    struct Seen {
        double buy = 0, sell = 0, high = 0, low = 0, price = 0;
        qint64 changed = 0;
    };
    QHash<QString, Seen> seen_;
    // What each trader still holds of the delisted commodity (kDelistedQuantity until closed).
    QHash<QString, qint64> delistedHeld_;
    qint64 delistedHeld(const QString& trader) const;
    XmlReply closeDelisted(const XmlRequest& m6, const QString& protocol);
    // The delisted commodity's quote now: what a buyer pays and a seller gets.
    static void delistedQuote(double* buy, double* sell);
    qint64 stamp_ = 0;
    quint8 status_ = 1;
};

} // namespace demo
