#pragma once
// The listing side of the sale market (trade mode "10"), beside its trade servlet.
// - "pendingstyle_query": the market's listing settings and the asking member's rights
//   (BPS buy right, PZD batch picking, HCQ quotation, SHC store-bill page, TS market, DLVR
//   H5 delivery page); no trader is named. The control request "demo_sale_rights" sets
//   any of these elements (no session), so a client can be watched laying out a selling-only
//   card or opening the web delivery pages.
// - "sell_commodity_query": the board of other members' listings of the listed commodities.
//   Counter "0" (or one the board never gave) answers every row whole with the board's
//   counter; a counter it gave answers the rows changed since, with the lowest sell price and
//   the sell quantity only. Every answer lowers or raises one commodity's lowest sell price,
//   in turn, so a polling client sees changes merge.
#include "IssueTradeServlet.h"
#include "XmlProtocol.h"

#include <QHash>
#include <QMutex>
#include <QString>

namespace demo {

class ProtocolRegistry;

class SaleListingBook {
public:
    explicit SaleListingBook(const IssueTradeServlet& trade);

    void registerWith(ProtocolRegistry& registry, const QString& path);

    static const char* rightsProtocol() { return "demo_sale_rights"; }

    XmlReply settings(const XmlRequest& req) const;
    XmlReply board(const XmlRequest& req);
    XmlReply setRights(const XmlRequest& req);

private:
    struct Offer {
        double lowSell = 0, highSell = 0, lowBuy = 0, highBuy = 0;
        qint64 sellQuantity = 0, buyQuantity = 0, lowSellCount = 0, highBuyCount = 0;
        qint64 changedAt = 0;
    };
    Offer& offerLocked(const IssueCommodity& commodity);
    void moveNextLocked();

    const IssueTradeServlet& trade_;
    mutable QMutex mutex_;
    // The settings' elements in reply order, values as last set.
    XmlFields rights_;
    qint64 counter_ = 1;
    int turn_ = 0;
    QHash<QString, Offer> offers_;
};

} // namespace demo
