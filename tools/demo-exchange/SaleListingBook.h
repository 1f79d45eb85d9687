#pragma once
// The listing side of the sale market (trade mode "10"), beside its trade servlet.
// - "pendingstyle_query": the market's listing settings and the asking member's rights
//   (BPS buy right, PZD batch picking, HCQ quotation, SHC store-bill page, TS market, DLVR
//   H5 delivery page); no trader is named. The control request "demo_sale_rights" sets
//   any of these elements (no session), so a client can be watched laying out a selling-only
//   card or opening the web delivery pages. With setSitePages (the M3 market's "--sale-h5"
//   option) DLVR and SHC name the settlement and mall sites, each until the control request
//   sets it.
// - "sell_commodity_query": the board of other members' listings of the listed commodities,
//   summed up from those listings (below): lowest and highest price of each side, what
//   stands at the best price of each side (SLPC at the lowest sell, BHPC at the highest
//   buy) and what is listed in all. Counter "0" (or one the board never gave) answers every
//   row whole with the board's counter; a counter it gave answers the rows changed since,
//   each with only the values that changed. Every answer has one commodity's market move,
//   in turn: a member lists below the lowest sell, and on the next round that listing is
//   taken, so a polling client sees changes merge and the detail's listings agree.
// - Other members' listings of each listed commodity, seeded around its settlement price
//   (sells above it, buys below it, each numbered):
//   "order_list_query" (USER_ID, SESSION_ID of a live session; CI, P, BS of the asking
//   order) answers the other side's listings the order meets at its price (a buy meets
//   sells at P or lower, a sell buys at P or higher), best first.
// - "order" in place of the trade servlet's own: the servlet's checks (limits, tick,
//   quantity, funds or holding), then a buy without buy right (BPS not "1") is refused;
//   OPT "2" (a pick) takes the listings named in PN ("n,m,") or else the best listings the
//   order meets, oldest first, fills at their prices and rests the rest; a pick that finds
//   nothing is refused. A listing (any other OPT) that names listings in PN (a market that
//   asks for counterparts) takes those it meets the same way and rests the rest; one that
//   names none rests as the trader's listing until withdrawn ("order_wd"). Fills move
//   deals, holdings and funds in the servlet, and deals keep the order's mode (OT). Where
//   setGoneListingCode set one, an order naming a listing no longer open is refused with it.
// - "my_pending_order_query" (COI, BS "2" sell listings or "1" buy listings, SN, EN):
//   the side's open member listings of the commodity numbered from 1 in listing order;
//   any SN..EN window answers IC "1", T the count, and the listings at those numbers as a
//   JSON array in DA (ON, OP, OQ, SQ, BI, OT), so a pick that empties a listing moves the
//   later ones up.
// - "commodity_hisprice_query" (COI, SD, CNT): up to a year of daily prices, oldest
//   first, for every listed commodity but the last, which is kept without history.
#include "IssueTradeServlet.h"
#include "XmlProtocol.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <functional>
#include <QString>

namespace demo {

class ProtocolRegistry;

class SaleListingBook {
public:
    explicit SaleListingBook(IssueTradeServlet& trade);

    void registerWith(ProtocolRegistry& registry, const QString& path);

    static const char* rightsProtocol() { return "demo_sale_rights"; }
    // The code refusing an order whose PN names a listing no longer open (taken, or never
    // listed); 0 (the default): such a listing is passed over.
    void setGoneListingCode(qint64 code) { goneListingCode_ = code; }
    // The sites DLVR (settlement) and SHC (mall pick-up) name while the control request has
    // not set them; asked at each query, as the trade server's port is known only once bound.
    void setSitePages(std::function<QString()> settlement, std::function<QString()> mall);

    XmlReply settings(const XmlRequest& req) const;
    XmlReply board(const XmlRequest& req);
    XmlReply setRights(const XmlRequest& req);
    XmlReply counterparts(const XmlRequest& req);
    XmlReply order(const XmlRequest& req);
    XmlReply listings(const XmlRequest& req);
    XmlReply history(const XmlRequest& req) const;
    // The listed commodity kept without price history.
    QString noHistoryCommodity() const;

    // One other member's listing.
    struct MemberListing {
        qint64 number = 0;
        QString member, memberName, commodityID, side;   // side: "1" a buy listing, "2" a sell one
        double price = 0;
        qint64 quantity = 0;   // what remains
        qint64 listed = 0;     // what was listed
        QString time;
    };

    // The board's row of a commodity, summed up from the members' open listings.
    static XmlFields boardRow(const QList<MemberListing>& listings);

private:
    // The board's values of a commodity as last answered, each with the counter of its
    // last change.
    struct BoardValue {
        QString value;
        qint64 changedAt = 0;
    };
    // Brings every listed commodity's board values up to its listings, stamping what
    // changed (mutex_ held).
    void refreshBoardLocked();
    // The members' listings of a commodity, seeded on first use (mutex_ held).
    QList<MemberListing>& membersLocked(const IssueCommodity& commodity);
    // The listings of the other side that an order of side at price meets, best first
    // (mutex_ held); only those numbered in pn when it names any.
    QList<MemberListing*> meetingLocked(const IssueCommodity& commodity, const QString& side, double price,
                                        const QString& pn);
    void moveNextLocked();

    IssueTradeServlet& trade_;
    mutable QMutex mutex_;
    // The settings' elements in reply order, values as last set.
    XmlFields rights_;
    std::function<QString()> settlementSite_, mallSite_;
    QSet<QString> setByControl_;
    qint64 counter_ = 1;
    int turn_ = 0;
    QHash<QString, QList<QPair<QString, BoardValue>>> board_;   // commodity -> values in row order
    QHash<QString, qint64> walking_;   // commodity -> the number of the listing its move added
    QHash<QString, QList<MemberListing>> members_;
    qint64 nextListing_ = 9001;
    qint64 goneListingCode_ = 0;
};

} // namespace demo
