#pragma once
// The react module's delivery server, beside its trade servlet (the trade path with
// "delivery" for "trade"):
// - "delivery_bill_query": the trader's warehouse receipts of a commodity not yet named by
//   an application (the second commodity has none);
// - "spot_delivery_apply": a delisting with delivery takes hands from the commodity's
//   listing now (or, gone with the twenty seconds that just ended, from what it had open
//   then); a seller names receipts ("," after each) whose goods are the hands' goods;
// - "delivery_apply": an application for a whole holding of the trade servlet's book; a
//   seller names receipts (";" after each) that cover its goods as whole numbers;
// - "delivery_query": the trader's applications (the demo trader starts with three that
//   are done with); "-308310026001" when there are none;
// - "payment" pays an application waiting for payment, "delivery_withdraw" withdraws one
//   only applied for (its receipts are free again);
// - "demo_delivery_advance" (DN) moves an application only applied for to waiting for
//   payment, with its figures.
#include "ReactTradeServlet.h"

#include <QHash>
#include <QMutex>

namespace demo {

class ReactDeliveryServlet {
public:
    ReactDeliveryServlet(ReactTradeServlet& trade, QuoteTradeServlet& book, const TraderSessions& sessions,
                         std::function<QList<QuoteCommodity>()> market);

    void registerWith(ProtocolRegistry& registry, const QString& path);

    static constexpr qint64 kNoApplications = -308310026001;

    XmlReply receipts(const XmlRequest& req) const;
    XmlReply delistWithDelivery(const XmlRequest& req);
    XmlReply apply(const XmlRequest& req);
    XmlReply applications(const XmlRequest& req) const;
    XmlReply pay(const XmlRequest& req);
    XmlReply withdraw(const XmlRequest& req);
    XmlReply advance(const XmlRequest& req);

private:
    struct Receipt {
        QString id, commodity;
        double quantity = 0;
    };
    struct Application {
        qint64 number = 0;
        QString commodity, holding, time, state, tradeType;
        qint64 hands = 0;
        bool buy = true;
        double price = 0;
        QStringList receipts;
    };
    struct Desk {
        QList<Receipt> receipts;
        QList<Application> applications;
    };
    Desk& deskOf(const QString& trader) const;   // mutex_ held
    bool sessionLost(const XmlRequest& req, XmlReply* failure) const;
    // The commodity's place in the market (-1: not traded here) and its goods per hand.
    int commodityIndex(const QString& code) const;
    // The named receipts of the trader's desk, free and of the commodity; false with a
    // message when one is not.
    bool freeReceipts(const Desk& desk, const QStringList& ids, const QString& commodity, double* sum,
                      QString* message) const;
    Application* applicationOf(Desk& desk, const QString& number) const;

    ReactTradeServlet& trade_;
    QuoteTradeServlet& book_;
    const TraderSessions& sessions_;
    const std::function<QList<QuoteCommodity>()> market_;
    mutable QMutex mutex_;
    mutable QHash<QString, Desk> desks_;
    mutable qint64 nextApplication_ = 1000;
};

} // namespace demo
