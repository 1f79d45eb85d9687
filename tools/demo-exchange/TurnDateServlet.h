#pragma once
// The communicate servlet of an M3 market's turn-date mode: the M3 servlet's protocols on
// a market of its own (its commodities, book, trade day), with turn-date's differences.
// "order_submit" kinds: "1" opens, "2" closes only today's holdings, "3" only earlier
// days' (the book's close by holding time); "query_buy_or_sell_quantity" answers a close
// of either kind as a close. "holding_query" answers one row per commodity and holding
// time with H_T ("1" today's, "2" earlier days'); "query_trade" rows carry the turn-date
// fee (SWAPFEE), "firm_info" the day's turn-date fees and the safety rate (SWAPFEE, QZS).
// The control request "demo_next_trade_day" moves this market's trade day, which turns
// today's holdings into earlier ones. "holdpositionbyprice" answers each holding under its
// number (H_N) and age (T_F "1" today's), some without dates; "order_submit_no" closes the
// named holding through the book once its side, age and free quantity match; "delayorder"
// refuses a declaration price (D_P) that is not a positive decimal. A servlet told to
// charge no turn-date fee leaves SWAPFEE out of its trade rows and its funds reply, as a
// trade server that has no such fee to report does (the client then shows the fee as
// unknown on each trade and as 0 among the funds).
#include "XmlProtocol.h"

#include <QDate>

#include <memory>

namespace demo {

class M3TradeServlet;
class M6TradeServlet;
class ProtocolRegistry;
class TraderSessions;

class TurnDateServlet {
public:
    TurnDateServlet(const TraderSessions& sessions, QDate firstTradeDay);
    ~TurnDateServlet();

    void registerWith(ProtocolRegistry& registry, const QString& path);

    XmlReply submitOrder(const XmlRequest& req);
    XmlReply buyOrSellQuantity(const XmlRequest& req);
    XmlReply holdings(const XmlRequest& req) const;
    XmlReply trades(const XmlRequest& req) const;
    XmlReply firmInfo(const XmlRequest& req) const;
    XmlReply holdingsByPrice(const XmlRequest& req) const;
    XmlReply closeHolding(const XmlRequest& req);
    XmlReply declare(const XmlRequest& req);

    // The market's commodities, also quoted on the quotation socket's turn-date market.
    static QList<struct M6Commodity> commodities();

    M6TradeServlet& market() { return *market_; }

    void setLeavesTurnDateFeeOut(bool leavesOut) { leavesFeeOut_ = leavesOut; }
    // The update stamps of the market's book (orders and holdings) and of its condition
    // orders and declarations count on from stamp (never back).
    void startStampsAt(qint64 stamp);

private:
    const TraderSessions& sessions_;
    bool leavesFeeOut_ = false;
    std::unique_ptr<M6TradeServlet> market_;
    std::unique_ptr<M3TradeServlet> m3_;
};

} // namespace demo
