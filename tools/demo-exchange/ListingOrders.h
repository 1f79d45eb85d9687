#pragma once
// The listings other demo members keep on the direct-sell market, for the commodity detail
// and its pick.
// - Each board commodity has sell and buy listings of members other than the trader,
//   numbered, priced on the commodity's tick around its settlement price, each with a
//   listed and a remaining quantity.
// - "pending_order_query" (COI, BS "2" sell listings or "1" buy listings, SN, EN, ST)
//   answers IC "0" when ST is the side's current stamp; otherwise IC "1", T the number of
//   open listings, the listings at positions SN to EN as a JSON array in DA, and the stamp.
// - "order" with OPT "2" picks the listing PN of the commodity on the side opposite BS: the
//   count may not exceed what remains; the trader's order fills at once at the listing's
//   price and the listing shrinks (gone at 0), moving the side's stamp; a listing once made
//   here and gone is refused. Other orders, picks of other listings included, go to the
//   handler given (the listing book's matching), else to the trade servlet as they are.
// - "commodity_hisprice_query" answers a year of daily prices, oldest first, for every
//   commodity but one kept without history.
#include "M6TradeServlet.h"
#include "XmlProtocol.h"

#include <QHash>
#include <QSet>
#include <QMutex>
#include <functional>
#include <optional>

namespace demo {

class ProtocolRegistry;

class ListingOrders {
public:
    using Handler = std::function<XmlReply(const XmlRequest&)>;
    explicit ListingOrders(M6TradeServlet& trade, Handler otherOrders = {});

    // After the trade servlet's registration: takes "order" over on the same path.
    void registerWith(ProtocolRegistry& registry, const QString& path);

    // The commodity kept without price history.
    static const char* noHistoryCommodity() { return "120004"; }

    // Whether an "order" picks one of the listings made here (OPT "2", PN one of ours).
    bool isListingPick(const XmlRequest& req) const;

    XmlReply listings(const XmlRequest& req);
    XmlReply order(const XmlRequest& req);
    XmlReply history(const XmlRequest& req) const;

    // One side of the commodity's listings as the board sums it up: its lowest and highest
    // price, the quantity that stands at the side's best (the lowest sell, the highest
    // buy), and what remains listed in all.
    struct Summary {
        double lowest = 0, highest = 0;
        int bestQuantity = 0, quantity = 0;
    };
    Summary summary(const M6Commodity& c, bool sell);
    // The board's price walk, made on the listings themselves so the board's lowest sell
    // price stays the lowest listing: moves the lowest sell listing by step, turning back
    // at floor and at the next listing's price; answers its new price (none without
    // listings).
    std::optional<double> moveLowestSell(const M6Commodity& c, double step, double floor);
    // A pick that names no listing, taken from the side's listings at price or better,
    // best price first, oldest first, up to quantity: the listings shrink (gone at 0) and
    // the (quantity, price) of each take is answered. sell: takes sell listings.
    QList<QPair<qint64, double>> takeBest(const M6Commodity& c, bool sell, double price, qint64 quantity);

private:
    struct Listing {
        QString number, member, time;
        double price = 0;
        qint64 listed = 0, remaining = 0;
    };
    struct Side {
        QList<Listing> listings;
        qint64 stamp = 1;
    };
    // The side's listings, made on first use (mutex_ held). sell: the sell listings.
    Side& sideLocked(const M6Commodity& c, bool sell);
    std::optional<M6Commodity> find(const QString& id) const;

    M6TradeServlet& trade_;
    mutable QMutex mutex_;
    QHash<QString, Side> sides_;   // "<commodity>/<1|2>"
    qint64 nextNumber_ = 7100001;
    QSet<QString> issued_;   // every listing number made here
    Handler otherOrders_;
};

} // namespace demo
