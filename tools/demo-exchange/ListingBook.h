#pragma once
// The listing side of a direct-sell market: its client configuration and the board of best
// listing prices.
// - "clientconfig_query": the listing mode (PS) and batch support (BD), as the control
//   request "demo_listing_mode" last set them (PS and BD elements; no session), so a client
//   can be watched laying out one-sided and two-sided markets.
// - "commodity_bid_query": counter "0" (or one the book never gave) answers the whole
//   board and the book's counter; a counter it gave answers the rows changed since, each
//   with only the values that changed. Every answer moves one listing price, in turn, so
//   a polling client sees changes merge. After "demo_listing_add_commodity" (COI) lists a
//   commodity of the trade servlet kept back so far, the next changes-only answer to each
//   counter from before it carries RP once: the client reads its commodities again.
// - "order" (ListingBookOrders.cpp), checked as the M6 servlet checks it: a listing
//   (OPT "1") rests on its side and joins the board's prices; a pick (OPT "2") takes the
//   other side's listings at its price or better, best price first, oldest first (only
//   the listing numbered PN when PN is set), then the market's own listing on the board,
//   and withdraws what it could not take; a pick that finds nothing is refused. Fills
//   make deals and holdings in the servlet's book and move the board.
// - The other members' listings of the commodity detail, their picks and the price
//   history: ListingOrders.
#include "ListingOrders.h"
#include "M6TradeServlet.h"
#include "XmlProtocol.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <optional>

namespace demo {

class ProtocolRegistry;

class ListingBook {
public:
    explicit ListingBook(M6TradeServlet& trade);

    void registerWith(ProtocolRegistry& registry, const QString& path);

    static const char* modeProtocol() { return "demo_listing_mode"; }

    // Every whole-board answer carries this many more rows, of commodities no market lists
    // ("Z" and six digits), after the board's own: an oversized reply, to watch the client
    // refuse a list longer than a trader can use and take one within its bound.
    void setOversizedRows(int rows) { oversizedRows_ = rows; }
    static const char* addCommodityProtocol() { return "demo_listing_add_commodity"; }

    XmlReply clientConfig(const XmlRequest& req) const;
    XmlReply board(const XmlRequest& req);
    XmlReply setMode(const XmlRequest& req);
    XmlReply addCommodity(const XmlRequest& req);
    XmlReply placeOrder(const XmlRequest& req);
    // placeOrder() after the listing mode's own check: a listing (OPT "1") of a side the
    // market's mode does not let list is refused (a market with batches lets both sides
    // list); a pick of one of the other members' listings (ListingOrders) takes it and
    // shrinks the board's total on that side; every other order goes on as placeOrder()
    // takes it.
    XmlReply placeOrderInMode(const XmlRequest& req);
    std::optional<XmlReply> listingModeRefusal(const XmlRequest& order) const;

private:
    struct Listing {
        double sellLowest = 0, sellHighest = 0, buyLowest = 0, buyHighest = 0;
        // At the lowest sell and the highest buy price: the quantity listed there.
        int sellQuantity = 0, buyQuantity = 0, sellLowestQuantity = 0, buyHighestQuantity = 0;
        qint64 changedAt = 0;      // the counter of the last change
        bool sellMovedOnly = false; // the last change moved the lowest sell listing alone
    };
    // The board's rows of the listed, tradable commodities (mutex_ held).
    QList<M6Commodity> boardCommoditiesLocked() const;
    Listing& listingLocked(const M6Commodity& c);
    // The market's side set from the other members' listings (mutex_ held).
    void syncWithListingsLocked(const M6Commodity& c, Listing& l);
    // Moves the next commodity's lowest sell price (mutex_ held).
    void stepLocked();
    XmlFields rowLocked(const M6Commodity& c, const Listing& l, bool whole) const;
    // The board's listing of a commodity with the traders' resting listings merged in.
    Listing mergedLocked(const M6Commodity& c, const Listing& l) const;
    // A listing the pick of side at price may take (another trader's, on the other side,
    // at the price or better; only order pn when set), best first.
    QList<M6TradeBook::LiveOrder> takeableLocked(const QString& picker, const M6Commodity& c, const QString& side,
                                                 double price, const QString& pn) const;
    // Whether the market's own listing meets the pick (mutex_ held).
    bool marketMeetsLocked(const M6Commodity& c, const QString& side, double price);
    void changedLocked(const M6Commodity& c);
    // Marks the commodity changed when its traders' listings differ from the last board
    // answer's (a withdrawal or a fill made elsewhere), so pollers hear of it.
    void noteListingsLocked(const M6Commodity& c);

    M6TradeServlet& trade_;
    mutable QMutex mutex_;
    QString mode_ = QStringLiteral("0");
    QString batch_ = QStringLiteral("0");
    qint64 counter_ = 1;
    qint64 reloadAt_ = 0;   // the counter at which a commodity was last listed
    int turn_ = 0;
    int oversizedRows_ = 0;
    QHash<QString, Listing> listings_;
    QHash<QString, QString> listedSignature_;   // commodity -> its traders' listings last answered
    ListingOrders orders_;
};

} // namespace demo
