#pragma once
// Custody on the issue market's subscription servlet: custody plans, the warehouses of a
// plan's commodity, each trader's warehouse bills per warehouse (one with a decimal
// quantity), custody applications checked against the bills they name (each bill the
// trader's, in that warehouse, not in another application, its quantity as listed, and
// the total the sum of the integer parts), listed in every state and revocable while
// "0"; custody issues with their limits and the most a trader may still buy; purchases
// checked against those limits, listed in every order state and deletable (states "1"
// and "2") until a day after the issue's end date; the deals of custody purchases.
#include <QDate>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

#include "XmlProtocol.h"

namespace demo {

class ProtocolRegistry;
class TraderSessions;

class IssueCustodyBook {
public:
    // The sale market's custody goods are its own commodities; the rules are the same.
    IssueCustodyBook(const TraderSessions& sessions, QDate today, qint64 sessionLostCode, bool saleMarket = false);

    void registerWith(ProtocolRegistry& registry, const QString& path);

    XmlReply plans(const XmlRequest& req) const;
    XmlReply warehouses(const XmlRequest& req) const;
    XmlReply bills(const XmlRequest& req) const;
    XmlReply apply(const XmlRequest& req);
    XmlReply applications(const XmlRequest& req) const;
    XmlReply revoke(const XmlRequest& req);
    XmlReply issues(const XmlRequest& req) const;
    XmlReply maxQuantity(const XmlRequest& req) const;
    XmlReply purchase(const XmlRequest& req);
    XmlReply purchaseOrders(const XmlRequest& req) const;
    XmlReply deletePurchase(const XmlRequest& req);
    XmlReply deals(const XmlRequest& req) const;

    // Whether a new trader also holds the large bills of Options::largeBills.
    void setLargeBills(bool on) { largeBills_ = on; }

    // The funds the trader's live custody purchases hold (amount and fee).
    double frozenFunds(const QString& trader) const;

private:
    struct Plan {
        QString id, commodityID, name;
        QString feeRate, price, issueRatio;
        QDate start, end;
    };
    struct Warehouse {
        QString id, name, commodityID;
    };
    struct Bill {
        QString id, warehouseID, quantity, unit, created;
    };
    struct Application {
        qint64 number = 0;
        QString planID, warehouseID, state;
        QList<Bill> bills;
        qint64 quantity = 0;
        QString created, audited;
    };
    struct Issue {
        QString planID, commodityID, name;
        double price = 0;
        qint64 issued = 0, maxPer = 0, minPer = 0, step = 0;
        QDate start, end;
    };
    struct Order {
        qint64 number = 0;
        QString planID, state;
        qint64 quantity = 0;
        QString time, cancelled;
    };
    struct Book {
        QList<Bill> bills;   // not in any application
        QList<Application> applications;
        QList<Order> orders;
        QList<XmlFields> deals;
    };

    bool sessionLost(const XmlRequest& req, XmlReply* failure) const;
    Book& book(const QString& trader) const;   // mutex_ held
    const Plan* plan(const QString& id) const;
    const Warehouse* warehouse(const QString& id) const;
    const Issue* issue(const QString& planID) const;

    const TraderSessions& sessions_;
    const QDate today_;
    const qint64 sessionLostCode_;
    QList<Plan> plans_;
    QList<Warehouse> warehouses_;
    QList<Issue> issues_;
    mutable QMutex mutex_;
    mutable QHash<QString, Book> books_;
    mutable qint64 nextApplication_ = 16777230;
    bool largeBills_ = false;
    qint64 nextOrder_ = 7001;
};

} // namespace demo
