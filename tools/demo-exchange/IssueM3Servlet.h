#pragma once
// The communicate servlet of an M3 market's issue modes ("1", and "8" as an issue
// entrance): the issue market's book (IssueTradeServlet: its trade day, commodities,
// moving quotes, funds, holdings and deals) spoken in the M3 protocols: "sys_time_query"
// (M3Heartbeat), "query_commodity" (all, or the one of COMMODITY_ID), "commodity_data_query"
// (three to five levels a side), "firm_info", "holding_query" and "get_delivery_type",
// which names a web delivery page only while the demo's option asks for one. Every request
// must name a live session of its trader (S_I of U); any other gets the module's re-logon
// code.
//
// Trading on the same book: "query_buy_or_sell_quantity", "order_submit" (checked, filling
// or resting, as the issue market's "order"), "order_cancel" by ORDER_NO, "my_order_query"
// after the stamp UT (states 1, 2, 3, 5 withdrawn, 6 withdrawn after a part fill),
// "query_trade" paged by LAST_TRADE_ID and RECCNT (no number, or "0": the newest page;
// REW 1 for a newer page, 0 for an older one) and "holding_details_query" by commodity.
//
// Control requests, posted without a session: "demo_next_trade_day" moves the book's trade
// day, "demo_broadcast" with BC adds a broadcast the next poll brings, "demo_issue_seed_deals"
// (U, COUNT) gives a trader a day of older deals.
//
// As a sale market's servlet (mode "10", setSaleMarket) the commodities keep the sale
// statuses as the book has them (0 listed, 1
// suspended, 2 delisted), every trade notice names its order's mode
// (OPT "1" listing, "2" pick), "order_submit" goes to the listing book (OPT, PN), order rows
// carry OPT, deal rows the order's member PI, its mode OT and the other order PON, and
// "demo_issue_seed_deals" (U, COUNT) fills listings and picks in turn.
#include <QString>
#include <functional>

#include "M3Heartbeat.h"
#include "XmlProtocol.h"

namespace demo {

class IssueTradeServlet;
class ProtocolRegistry;
class TraderSessions;

class IssueM3Servlet {
public:
    // deliveryPage: the address "get_delivery_type" names (unset or empty: none, the bill
    // screens), asked at each request: the port is known only once the servers are bound.
    IssueM3Servlet(const TraderSessions& sessions, IssueTradeServlet& market,
                   std::function<QString()> deliveryPage = {});

    void registerWith(ProtocolRegistry& registry, const QString& path);
    void setSaleMarket() { saleMarket_ = true; }
    // Where a sale market's "order_submit" goes, in the market's names (COI, BS, OP, OQ, SI,
    // OPT, PN): the listing book's order. Unset: the market's own order.
    void setOrderPlacer(std::function<XmlReply(const XmlRequest&)> placer) { placer_ = std::move(placer); }

    static constexpr qint64 kSessionLost = -103;

    XmlReply systemTime(const XmlRequest& req) const;
    XmlReply commodities(const XmlRequest& req) const;
    XmlReply quote(const XmlRequest& req);
    XmlReply firmInfo(const XmlRequest& req) const;
    XmlReply holdings(const XmlRequest& req) const;
    XmlReply deliveryType(const XmlRequest& req) const;
    XmlReply seedDeals(const XmlRequest& req);
    XmlReply orderQuantity(const XmlRequest& req) const;
    XmlReply order(const XmlRequest& req);
    XmlReply withdraw(const XmlRequest& req);
    XmlReply orders(const XmlRequest& req) const;
    XmlReply deals(const XmlRequest& req) const;
    // The trade summary: the market's own, asked with the M6 record's session element (SI),
    // an M3 one (S_I) taken as well.
    XmlReply tradeSum(const XmlRequest& req) const;
    XmlReply holdingDetails(const XmlRequest& req) const;

private:
    bool sessionLost(const XmlRequest& req, XmlReply* failure) const;

    const TraderSessions& sessions_;
    IssueTradeServlet& market_;
    const std::function<QString()> deliveryPage_;
    M3Heartbeat heartbeat_;
    bool saleMarket_ = false;
    std::function<XmlReply(const XmlRequest&)> placer_;
};

} // namespace demo
