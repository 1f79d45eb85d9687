#pragma once
// The communicate servlet of an M3 market's time-bargain mode: the same market as the M6
// servlet (its trade day, commodities and book of orders, deals and holdings) spoken in the
// M3 protocols: "sys_time_query" (server time, trade day, the trader's trade total, the
// trade messages of fills the client has not counted yet, broadcasts after the client's
// last ID), "query_commodity", "directfirmbreed_query", "firm_info" and "holding_query".
// Every request must name a live session of its trader (S_I of U); any other gets the
// module's re-logon code.
//
// Orders (M3TradeServlet_Orders.cpp), on the same book as the M6 servlet: "order_submit"
// checked as the market checks an order (limits, tick, trade mode and breed, funds, or a
// close against today's or earlier holdings or those of the named price), resting or
// filling; "query_buy_or_sell_quantity" from the funds or the closable holdings;
// "my_order_query" by update stamp; "order_cancel"; "commodity_data_query" with a moving
// price and five levels a side, none for the market's last commodity.
//
// Condition orders (M3TradeServlet_Conditions.cpp): "conditionorder" checked as the server
// would (limits, tick, step, trade mode, a condition price above 0, an expiry not before
// the trade day) and kept pending; a pending order whose watched price (last, best bid or
// best ask) meets its condition at a later look (each "conditionorder_query", or the
// control request "demo_condition_trigger", which with ORDER_NO fires that order whatever
// the price) is placed as "order_submit" places an order; one past its expiry lapses.
// "conditionorder_cancle" cancels a pending one; "conditionorder_query" answers what
// changed after the client's UT.
//
// Control requests, posted without a session: "demo_next_trade_day" moves the trade day
// (as on the M6 servlet), "demo_broadcast" with BC adds a broadcast the next poll brings.
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <memory>

#include "M3Heartbeat.h"
#include "XmlProtocol.h"

#include <functional>

namespace demo {

class M3ConditionBook;
struct M6HoldingBill;
class M6TradeServlet;
class ProtocolRegistry;
class TraderSessions;

class M3TradeServlet {
public:
    M3TradeServlet(const TraderSessions& sessions, M6TradeServlet& market);

    void registerWith(ProtocolRegistry& registry, const QString& path);

    static constexpr qint64 kSessionLost = -103;
    static const char* broadcastProtocol() { return "demo_broadcast"; }
    // The M3 servers number an order's states 1 resting, 2 partly traded, 3 traded,
    // 5 withdrawn and 6 partly traded then withdrawn (no 4); the books behind them number
    // the two withdrawn states 4 and 5. Clients map only the M3 numbers.
    static QString m3OrderStatus(const QString& bookStatus);

    XmlReply systemTime(const XmlRequest& req) const;
    XmlReply commodities(const XmlRequest& req) const;
    XmlReply directFirmBreeds(const XmlRequest& req) const;
    XmlReply firmInfo(const XmlRequest& req) const;
    XmlReply holdings(const XmlRequest& req) const;
    XmlReply broadcast(const XmlRequest& req);
    XmlReply nextTradeDay(const XmlRequest& req);

    XmlReply submitOrder(const XmlRequest& req);
    // Where "order_submit" places its order, read as the M6 servlet's "order" (a listing
    // market places it in its listing book); unset: the market's own book.
    void setOrderPlacer(std::function<XmlReply(const XmlRequest& order)> placer) { placer_ = std::move(placer); }
    XmlReply buyOrSellQuantity(const XmlRequest& req);
    XmlReply myOrders(const XmlRequest& req) const;
    XmlReply cancelOrder(const XmlRequest& req);
    XmlReply commodityData(const XmlRequest& req);

    // Queries (M3TradeServlet_Queries.cpp): "query_trade" pages of the trader's trades,
    // newest first, around LAST_TRADE_ID (none or "0": the newest page) with RECCNT
    // (above 0 newer, below 0 older) and REW telling where the page goes; "holdpositionbyprice"
    // the open holdings by price with their remaining days and deadlines, all or one
    // commodity's.
    XmlReply trades(const XmlRequest& req) const;
    XmlReply holdingsByPrice(const XmlRequest& req) const;

    // Delivery declarations (M3TradeServlet_Delivery.cpp): "delay_hq" by update stamp with
    // quantities that move on every poll; "delay_tradestatus_query" answering "0" (a side
    // may be chosen) for every other commodity and "1" for the rest; "delayorder" checked
    // as the server checks it (a quantity of digits above 0, a known commodity, a delivery
    // declaration with a side); "delayorder_wd" for open declarations only;
    // "delayorder_query" by update stamp, an open declaration moving on through partly
    // and fully matched every fourth query.
    XmlReply delayQuotations(const XmlRequest& req);
    XmlReply delayTradeStatus(const XmlRequest& req) const;
    XmlReply declare(const XmlRequest& req);
    XmlReply withdrawDeclaration(const XmlRequest& req);
    XmlReply declarations(const XmlRequest& req);

    // The breed a commodity belongs to: the first three commodities one, the others another.
    QString breedOf(const QString& commodityID) const;

    // A holding bill marked to its commodity's last price, as the funds reply marks it
    // (M3TradeServlet_Holdings.cpp); the turn-date holding lines use it too.
    double floatingProfit(const M6HoldingBill& bill) const;

    // The condition orders' and the declarations' stamp counters go on from stamp (the
    // orders' and holdings' counter is the market book's); after registerWith.
    void startStampsAt(qint64 stamp);

private:
    void startConditionStampsAt(qint64 stamp);
    void registerOrders(ProtocolRegistry& registry, const QString& path);
    void registerConditions(ProtocolRegistry& registry, const QString& path);
    void registerQueries(ProtocolRegistry& registry, const QString& path);
    void registerDelivery(ProtocolRegistry& registry, const QString& path);
    struct DelayDesk;
    std::shared_ptr<DelayDesk> delay_;
    bool sessionLost(const XmlRequest& req, XmlReply* failure) const;

    const TraderSessions& sessions_;
    M6TradeServlet& market_;
    M3Heartbeat heartbeat_;
    std::function<XmlReply(const XmlRequest& order)> placer_;
    std::shared_ptr<M3ConditionBook> conditions_;
};

} // namespace demo
