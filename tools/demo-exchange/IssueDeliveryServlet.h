#pragma once
// The delivery servlet of the issue market, beside its trade servlet: the goods a trader
// may deliver (what the issue book holds of each commodity, less what deliveries and
// transfers under way hold back) and the warehouses holding them; fee quotations;
// delivery applications checked against the holding, the warehouse and the date; the
// trader's delivery records with their states, the commodity's delivery kind (1 with
// number selection, 2 without) and the chosen-numbers flag; cancellation and outbound
// confirmation; the number ranges of a delivery, the free numbers of an interval, the
// submission of numbers (chosen by the server when none are given) and the numbers
// chosen. Ownership transfers: transferable goods, fee quotations, applications to
// another trader, the records both sides see, confirmation by the receiver and revocation
// by the applicant.
//
// Goods moved by a confirmed transfer or held back by an application count here only: the
// issue book's holdings themselves stay as the trade servlet keeps them. Every request
// must name a live session of its trader.
#include <initializer_list>
#include <utility>
#include <QDate>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>

#include "XmlProtocol.h"

namespace demo {

class IssueTradeServlet;
class ProtocolRegistry;
class TraderSessions;

class IssueDeliveryServlet {
public:
    IssueDeliveryServlet(const TraderSessions& sessions, const IssueTradeServlet& trade, QDate today);

    void registerWith(ProtocolRegistry& registry, const QString& path);
    // The delivery servlet's path beside an issue trade servlet's.
    static QString pathBeside(const QString& tradePath);

    static constexpr qint64 kSessionLost = -301100000101;
    // A delivery's numbers run 1..kMaxNumber in intervals of kCut.
    static constexpr qint64 kMaxNumber = 25;
    static constexpr qint64 kCut = 10;

    // Goods per trading unit and how a commodity is delivered, as the trade servlet's
    // commodity list announces them.
    static qint64 unitOf(const QString& commodityID);
    static int deliveryKindOf(const QString& commodityID);
    // What the trader may still deliver or transfer of the commodity, in goods.
    qint64 availableGoods(const QString& trader, const QString& commodityID) const;

    XmlReply deliverable(const XmlRequest& req) const;
    XmlReply warehouses(const XmlRequest& req) const;
    XmlReply deliveryFee(const XmlRequest& req) const;
    // A fee quotation: the quantity's goods (units times the commodity's unit) at each
    // fee's rate per good.
    XmlReply feeQuotation(const XmlRequest& req, const QString& quantityElement, const QString& refusal,
                          std::initializer_list<std::pair<const char*, double>> ratesPerGood) const;
    XmlReply applyDelivery(const XmlRequest& req);
    XmlReply verificationCode(const XmlRequest& req) const;
    XmlReply deliveries(const XmlRequest& req) const;
    XmlReply cancelDelivery(const XmlRequest& req);
    XmlReply confirmDelivery(const XmlRequest& req);
    XmlReply numberRange(const XmlRequest& req) const;
    XmlReply freeNumbers(const XmlRequest& req) const;
    XmlReply submitNumbers(const XmlRequest& req);
    XmlReply chosenNumbers(const XmlRequest& req) const;
    XmlReply transferable(const XmlRequest& req) const;
    XmlReply transferFee(const XmlRequest& req) const;
    XmlReply applyTransfer(const XmlRequest& req);
    XmlReply transfers(const XmlRequest& req) const;
    XmlReply confirmTransfer(const XmlRequest& req);
    XmlReply revokeTransfer(const XmlRequest& req);

private:
    struct Warehouse {
        QString id, name;
        int share = 0;   // percent of a holding kept there (the last takes the rest)
    };
    struct Delivery {
        qint64 id = 0;
        QString trader, commodityID, warehouseID;
        qint64 units = 0, goods = 0;
        QString date, state, created, updated;   // state "0" applied, "1" confirmed, "2" cancelled
        QStringList numbers;                      // chosen, in the order given
    };
    struct Transfer {
        qint64 id = 0;
        QString from, to, commodityID;
        qint64 units = 0, goods = 0;
        QString state, created, updated;          // "0" applied, "1" confirmed, "2" revoked
    };

    bool sessionLost(const XmlRequest& req, XmlReply* failure) const;
    // Every commodity of which the trader has goods free, with that quantity.
    XmlReply goodsOnHand(const XmlRequest& req, const QString& quantityElement) const;
    qint64 availableLocked(const QString& trader, const QString& commodityID) const;
    qint64 warehouseGoodsLocked(const QString& trader, const QString& commodityID, const QString& warehouseID) const;
    const Warehouse* warehouse(const QString& id) const;
    QString commodityName(const QString& commodityID) const;
    Delivery* deliveryLocked(const QString& trader, const QString& id);
    // Numbers of the commodity's deliveries out of the warehouse already taken.
    QSet<qint64> takenLocked(const QString& commodityID, const QString& warehouseID) const;
    QString now() const;

    const TraderSessions& sessions_;
    const IssueTradeServlet& trade_;
    const QDate today_;
    QList<Warehouse> warehouses_;
    mutable QMutex mutex_;
    QList<Delivery> deliveries_;
    QList<Transfer> transfers_;
    qint64 nextDelivery_ = 7001;
    qint64 nextTransfer_ = 9;
};

} // namespace demo
