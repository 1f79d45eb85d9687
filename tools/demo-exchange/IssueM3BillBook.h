#pragma once
// The bills of an M3 market's issue modes, on the issue servlet's path: each trader's
// pick-up bills with their states, the actions each state allows ("bill_control_stauts":
// cancel, password, self pick-up, online distribution, numbers while none are chosen; the
// confirmation or withdrawal of a distribution applied), the actions moving the states,
// bill passwords, the owner change of another firm's bill by number and password (the
// second demo trader holds one, password "demo002pw1"), registration checked against the
// trader's held lots, number ranges and free numbers, online distribution with its
// detail, and the bills' costs by registration date. Every request must name a live
// session of its trader.
//
// The sale market (mode "10") keeps its own book with its own commodities: the same
// bills, holdings and second trader's bill over goods on sale.
//
// States, as the client reads them: "0" registered, "1" cancelled, "2" password set,
// "3" picked up by the trader, "4" distribution applied for, "5" distribution confirmed.
// A cancelled, picked-up or distributed bill allows nothing more; one applied for
// distribution may have it confirmed or withdrawn.
#include <QDate>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <functional>

#include "XmlProtocol.h"

namespace demo {

class ProtocolRegistry;
class TraderSessions;

class IssueM3BillBook {
public:
    enum class Market { Issue, Sale };
    IssueM3BillBook(const TraderSessions& sessions, QDate today, Market market = Market::Issue);
    void registerWith(ProtocolRegistry& registry, const QString& path);

    static constexpr qint64 kSessionLost = -103;
    static constexpr qint64 kMaxNumber = 25;
    static constexpr qint64 kCut = 10;

    static inline const QString kRegistered = QStringLiteral("0");
    static inline const QString kCancelled = QStringLiteral("1");
    static inline const QString kPasswordSet = QStringLiteral("2");
    static inline const QString kPickedUp = QStringLiteral("3");
    static inline const QString kDistributionApplied = QStringLiteral("4");
    static inline const QString kDistributed = QStringLiteral("5");

    // The codes the server allows for a bill in state with numbers chosen or not.
    static QString allowedCodes(const QString& state, bool numbersChosen);
    // The distribution detail's state ("S_STA") of a bill in state.
    static QString distributionState(const QString& state);

private:
    // What each trader holds in lots that bills may be registered from, per commodity: lots
    // of ten goods, in one warehouse.
    struct Held {
        QString commodityID, name;
        qint64 lots = 0, warehouseLots = 0;
    };
    struct Bill {
        QString id, owner, commodityID, commodityName, warehouse, state;
        qint64 lots = 0, quantity = 0;
        QString registered, deliveryDate, password;
        QStringList numbers;
        QHash<QString, QString> consignee;   // element -> value of the distribution
    };
    bool sessionLost(const XmlRequest& req, XmlReply* failure) const;
    Bill* find(const QString& id);
    XmlReply withBill(const XmlRequest& req, const QString& element, const std::function<XmlReply(Bill&)>& act);

    XmlReply bills(const XmlRequest& req);
    XmlReply control(const XmlRequest& req);
    // Moves a bill in one of the states from to the state to; an empty to gives a
    // withdrawn distribution's bill back its state before it.
    XmlReply move(const XmlRequest& req, const QString& element, const QStringList& from, const QString& to);
    XmlReply setPassword(const XmlRequest& req);
    XmlReply ownerDetail(const XmlRequest& req);
    XmlReply changeOwner(const XmlRequest& req);
    XmlReply heldCommodities(const XmlRequest& req) const;
    XmlReply heldWarehouses(const XmlRequest& req) const;
    XmlReply registerBill(const XmlRequest& req);
    XmlReply costs(const XmlRequest& req);
    XmlReply chosenNumbers(const XmlRequest& req);
    XmlReply numberRange(const XmlRequest& req);
    XmlReply freeNumbers(const XmlRequest& req);
    XmlReply submitNumbers(const XmlRequest& req);
    XmlReply applyDistribution(const XmlRequest& req);
    XmlReply distributionDetail(const XmlRequest& req);

    const TraderSessions& sessions_;
    const QDate today_;
    QList<Held> held_;
    mutable QMutex mutex_;
    QList<Bill> bills_;
    int nextId_ = 900003;
};

} // namespace demo
