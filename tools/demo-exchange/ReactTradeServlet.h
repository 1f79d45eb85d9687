#pragma once
// The react-trading servlet of an M6 trade server (trade mode "11"): a quote servlet's
// book and protocols over the react quotation market, answered with react's elements:
// - "commodity_query" rows also carry the delivery days, the quantity standard and the
//   part-trade permissions (the first commodity allows part trades, the others not);
// - "hold_query" names its trader "USERID";
// - type 1 quotation items end with the open hands of each side, less the hands that
//   accepted openings ("orders", "orderx") took on that side within the current minute;
// - "commodity_query": the first commodity has deferral tiers, the second a flat fee and
//   none, the third an empty quality standard;
// - "sysstatus_query" answers the system status, "1" until "demo_system_status" (SS "3",
//   "10" or any other text) sets it;
// - "spot_pendingorder_query" lists one spot listing per commodity in two thirds of each
//   minute, its quantity shrinking through each third, so listings appear, shrink and go
//   as the clock moves.
// - "my_order_query" rows code the order state react's way: 1 resting, 2 resting after
//   part fills, 3 filled, 4 withdrawn after part fills, 5 withdrawn;
// - orders follow the part-trade choice (PT) they carry (the book's depth rule);
// - the third commodity's contract is 2.5 units of goods (a fractional contract size);
// - a delisting with delivery (the delivery servlet) takes hands from the commodity's
//   listing for the rest of its third of the minute.
// "firm_info", "otherfirm_query" and the other order protocols are the quote servlet's.
#include "QuoteTradeServlet.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <functional>

namespace demo {

class ReactTradeServlet {
public:
    ReactTradeServlet(QuoteTradeServlet& book, const TraderSessions& sessions,
                      std::function<QList<QuoteCommodity>()> market,
                      std::function<QDateTime()> now = &QDateTime::currentDateTime);

    // Registers the book's protocols and react's in their place on the path.
    void registerWith(ProtocolRegistry& registry, const QString& path);
    // The reply body to a byte-coded request body.
    QByteArray answerBinary(const QByteArray& body) const;

    static const char* marketID() { return "61"; }

    XmlReply commodities(const XmlRequest& req) const;
    XmlReply holdings(const XmlRequest& req) const;
    XmlReply systemStatus(const XmlRequest& req) const;
    XmlReply setSystemStatus(const XmlRequest& req);
    XmlReply spotListings(const XmlRequest& req) const;
    XmlReply orders(const XmlRequest& req) const;
    // The book's openings, taking the hands they were accepted for from the quotation.
    XmlReply delist(const XmlRequest& req, bool limit);
    qint64 takenHands(const QString& commodityID, int side) const;
    // The commodity's listing now: its side code (true: "1", the side a delisting takes),
    // price and open hands; false when none is listed.
    struct Listing {
        bool buy = false;
        double price = 0;
        qint64 open = 0;
        QString member;
    };
    bool listingNow(const QString& commodityID, Listing* listing) const { return listingAt(commodityID, now_(), listing); }
    // The same at another time (a trader acts on the list it was last sent).
    bool listingAt(const QString& commodityID, const QDateTime& at, Listing* listing) const;
    QDateTime now() const { return now_(); }
    // Takes hands from the listing for the rest of its third of the minute.
    void takeListed(const QString& commodityID, qint64 hands);
    // Goods per hand of a commodity.
    static double contractSize(int index) { return index == 2 ? 2.5 : 10; }

private:
    bool sessionLost(const XmlRequest& req, XmlReply* failure) const;

    QuoteTradeServlet& book_;
    const TraderSessions& sessions_;
    const std::function<QList<QuoteCommodity>()> market_;
    const std::function<QDateTime()> now_;
    mutable QMutex mutex_;
    QString status_ = QStringLiteral("1");
    // Hands taken per "commodity|side" in the minute named by takenMinute_.
    QHash<QString, qint64> taken_;
    qint64 takenMinute_ = -1;
    // Hands taken from listings per commodity in the third named by listedThird_.
    QHash<QString, qint64> delisted_;
    qint64 listedThird_ = -1;
};

} // namespace demo
