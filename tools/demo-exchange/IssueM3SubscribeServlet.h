#pragma once
// Subscription and additional-issue placement of an M3 market's issue modes, on the same
// communicate servlet as its trading (IssueM3Servlet):
// - "issue_commodity": the issues open for subscription with their price, quantity and
//   period (an empty C_I: every one; otherwise that one alone);
// - "issue_commodity_detail": one issue's limits and step, and the most the trader's funds
//   buy within the per-application maximum (MAX_CA);
// - "issue_order": an application checked against limits, step and funds; it freezes its
//   money and fee and is dealt at once with a run of numbers;
// - "issue_order_query", "issue_trade_query": the trader's applications and deals whose day
//   lies between S_D and E_D;
// - "reissue_commodity": the trader's placements (one open, one already placed, one
//   offering nothing); "reissue_commodity_sure": a take-up within the offer, by C_I and
//   R_D; "h_reissue_commodity": past take-ups between two dates.
// Control, posted without a session: "demo_issue_withdraw" (C_I) stops an issue, so a form
// opened before finds it gone when it checks again.
// Every other request must name a live session of its trader (S_I of U).
// The sale market (mode "10") serves the same protocols with its own commodities: its
// subscription and restock of goods on sale.
#include <QDate>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>

#include "XmlProtocol.h"

namespace demo {

class ProtocolRegistry;
class TraderSessions;

class IssueM3SubscribeServlet {
public:
    enum class Market { Issue, Sale };
    IssueM3SubscribeServlet(const TraderSessions& sessions, QDate today, Market market = Market::Issue);

    void registerWith(ProtocolRegistry& registry, const QString& path);

    static constexpr qint64 kSessionLost = -103;
    static constexpr double kStartingFunds = 500000.00;
    static constexpr double kFeeRate = 0.003;

    XmlReply issues(const XmlRequest& req) const;
    XmlReply detail(const XmlRequest& req) const;
    XmlReply apply(const XmlRequest& req);
    XmlReply applications(const XmlRequest& req) const;
    XmlReply deals(const XmlRequest& req) const;
    XmlReply placements(const XmlRequest& req) const;
    XmlReply takeUp(const XmlRequest& req);
    XmlReply history(const XmlRequest& req) const;
    XmlReply withdraw(const XmlRequest& req);

private:
    struct Issue {
        QString id, name, broker;
        double price = 0;
        qint64 issued = 0, minPer = 0, maxPer = 0, step = 0;
        QDate start, end;
    };
    struct Placement {
        QString commodityID;
        qint64 reissued = 0, offered = 0, placed = 0;
        double price = 0, offerMoney = 0, offerFees = 0, money = 0, fees = 0;
        QString registerDate, reissueDate, listedDate;
        int type = 0;   // 0 open, 1 placed
        QDate day;      // of a past take-up
    };
    struct Book {
        double frozen = 0;
        QList<XmlFields> applications, deals;
        QList<QDate> applicationDays, dealDays;
        QList<Placement> placements, history;
    };

    bool sessionLost(const XmlRequest& req, XmlReply* failure) const;
    Book& book(const QString& trader) const;   // mutex_ held
    const Issue* issue(const QString& id) const;   // mutex_ held
    double available(const Book& b) const { return kStartingFunds - b.frozen; }
    static XmlFields placementRow(const Placement& p);
    static bool inRange(const QDate& day, const XmlRequest& req);
    XmlReply datedRows(const XmlRequest& req, QList<XmlFields> Book::*rows, QList<QDate> Book::*days) const;

    const TraderSessions& sessions_;
    const QDate today_;
    QList<Issue> issues_;
    // The commodities of the seeded placements: open, already placed, offering nothing.
    QString placed_[3];
    mutable QMutex mutex_;
    mutable QHash<QString, Book> books_;
    QSet<QString> withdrawn_;
    qint64 nextOrder_ = 3001, nextDeal_ = 7001, nextNumber_ = 100000001;
};

} // namespace demo
