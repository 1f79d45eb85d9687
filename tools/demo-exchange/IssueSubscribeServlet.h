#pragma once
// The subscription servlet of the issue market, beside its trade servlet: issue commodities
// open for subscription with their limits, steps and periods; the largest quantity a trader
// may still subscribe; applications checked against limits, step and funds, listed in
// every state and, while still waiting (applied or part dealt), deletable until a day
// after their end date; the deals subscriptions produced; ratio allotments with their
// offers, maximum and take-up, and their deals; targeted allotments and their deals.
//
// Applications and take-ups freeze the trader's issue funds (the available funds the issue
// trade servlet starts every trader with); a deletion gives them back. Every request must
// name a live session of its trader.
#include <QDate>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <memory>

#include "XmlProtocol.h"

namespace demo {

class IssueCustodyBook;
class ProtocolRegistry;
class TraderSessions;

class IssueSubscribeServlet {
public:
    // Whose subscription servlet: the issue market's, or the sale market's (its own
    // issues, allocations and custody goods, and one subscription per trader and issue).
    enum class Market { Issue, Sale };

    IssueSubscribeServlet(const TraderSessions& sessions, QDate today, Market market = Market::Issue);
    ~IssueSubscribeServlet();

    void registerWith(ProtocolRegistry& registry, const QString& path);
    // The subscription servlet's path beside an issue or sale trade servlet's.
    static QString pathBeside(const QString& tradePath);
    // What the sale market answers a trader's second subscription of one issue.
    static constexpr qint64 kSaleSubscribedOnce = -302120030102;

    static constexpr qint64 kSessionLost = -301100000101;
    static constexpr double kStartingFunds = 487150.00;
    // What the trader may still spend on applications and take-ups.
    double availableFunds(const QString& trader) const;
    // What the trader's applications, take-ups and custody purchases hold frozen.
    double frozenFunds(const QString& trader) const;

    XmlReply issueCommodities(const XmlRequest& req) const;
    XmlReply maxQuantity(const XmlRequest& req) const;
    XmlReply apply(const XmlRequest& req);
    XmlReply applications(const XmlRequest& req) const;
    XmlReply deleteApplication(const XmlRequest& req);
    XmlReply subscriptionDeals(const XmlRequest& req) const;
    XmlReply ratioAllotments(const XmlRequest& req) const;
    XmlReply ratioMaximum(const XmlRequest& req) const;
    XmlReply takeUp(const XmlRequest& req);
    XmlReply ratioDeals(const XmlRequest& req) const;
    XmlReply targetedAllotments(const XmlRequest& req) const;
    XmlReply targetedDeals(const XmlRequest& req) const;

    // Custody bills past a double's whole numbers and past 64 bits (Options::largeBills).
    void setLargeBills(bool on);

private:
    struct Plan {
        QString planID, commodityID, name;
        double price = 0;
        qint64 issued = 0, maxPer = 0, minPer = 0, step = 0;
        QDate start, end;
    };
    struct Application {
        qint64 number = 0;
        QString planID;
        qint64 quantity = 0;
        QString state;   // "1" to "5"; only "1" and "2" (still waiting) can be deleted
        QDate end;
        QString time;
    };
    struct Ratio {
        QString id, planID, commodityID, name;
        double price = 0;
        qint64 offered = 0, taken = 0;
        QDate start, end;
    };
    struct Book {
        double frozen = 0;
        QList<Application> applications;
        QList<Ratio> ratios;
        QList<XmlFields> subscriptionDeals, ratioDeals;
        qint64 nextDeal = 500;
    };

    bool sessionLost(const XmlRequest& req, XmlReply* failure) const;
    Book& book(const QString& trader) const;   // mutex_ held
    const Plan* plan(const QString& planID) const;
    double costOf(const Plan& plan, qint64 quantity) const { return plan.price * quantity * 1.003; }

    const TraderSessions& sessions_;
    const QDate today_;
    const Market market_;
    QList<Plan> plans_;
    // The two commodities of the seeded allocations: the first still offered, the second
    // taken up.
    QString allotted_[2][2];
    mutable QMutex mutex_;
    mutable QHash<QString, Book> books_;
    qint64 nextApplication_ = 1001;
    // Custody plans, applications, custody issues and purchases on the same servlet.
    std::unique_ptr<IssueCustodyBook> custody_;
};

} // namespace demo
