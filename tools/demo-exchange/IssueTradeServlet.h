#pragma once
// The trade servlet of the issue market (trade mode "1"): system time and trade day, the
// market's issued commodities (those the quotation socket's market "11" quotes, and one
// suspended, status 1), the firm's funds, the trader's holdings and the system status.
// Every request must name a live session of its trader (SI of U); any other gets a
// re-logon code.
//
// Orders: "commodity_data_query" answers a spot book of three to five levels a side around
// a price that moves one step with every quote asked; "query_buyorsell_quantity" what the trader's funds buy
// at the price, or the free holding; "order" is checked as a server checks it (limits,
// tick, quantity, funds or holding), fills at once against the book when it crosses it and
// rests otherwise (a resting order fills once the book moves through it). A buy adds to the
// holding and takes the funds, a sell takes from the holding and adds to the funds; orders
// and deals carry a number, a time and the book's stamp.
//
// Queries (IssueTradeQueries.cpp): the day's orders after a stamp, withdrawal of a resting
// order, deals paged by LTI and RECCNT, holding details and per-commodity trade sums; the
// firm's funds follow every order, fill and withdrawal.
//
// The trade day moves only when told: "demo_next_trade_day", posted to this servlet
// without a session, advances it to the next weekday.
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <functional>
#include <QMutex>
#include <QString>

#include "XmlProtocol.h"

namespace demo {

class ProtocolRegistry;
class TraderSessions;

struct IssueCommodity {
    QString id;
    QString name;
    double prevClear = 0;
    int status = 0;   // 1: suspended, offered for no trading
};

// One trader's side of the issue market.
struct IssueHolding {
    qint64 quantity = 0;
    qint64 frozen = 0;   // held by resting sells
    double cost = 0;     // what the quantity cost
};
struct IssueOrder {
    qint64 number = 0;
    QString commodityID;
    QString side;   // "1" buy, "2" sell
    double price = 0;
    qint64 quantity = 0;
    qint64 filled = 0;
    QString time;
    qint64 stamp = 0;   // moves with every change: placed, filled, withdrawn
    bool withdrawn = false;
    QString withdrawTime;
    // The sale market's order mode (OPT, "1" listing, "2" pick); empty in the issue market.
    // A sale order fills only against other members' listings, never the spot book.
    QString type;
    // 1 resting, 2 part filled, 3 filled, 4 withdrawn, 5 withdrawn after a part fill.
    int state() const
    {
        if (withdrawn) return filled > 0 ? 5 : 4;
        if (filled >= quantity) return 3;
        return filled > 0 ? 2 : 1;
    }
};
struct IssueDeal {
    qint64 number = 0;
    qint64 orderNumber = 0;
    QString commodityID, side, time;
    double price = 0;
    qint64 quantity = 0;
    qint64 stamp = 0;
    double income = 0;   // a sell's amount over the cost of what it sold
    QString orderType;   // the sale market's order mode of the order it filled; empty elsewhere
};
struct IssueAccount {
    double funds = 500000.00;
    double frozen = 0;   // held by resting buys
    QHash<QString, IssueHolding> holdings;
    QList<IssueOrder> orders;
    QList<IssueDeal> deals;
};
// A level of the spot book.
struct IssueLevel {
    double buyPrice = 0, sellPrice = 0;
    qint64 buyQuantity = 0, sellQuantity = 0;
};

class IssueTradeServlet {
public:
    using Clock = std::function<QDateTime()>;
    IssueTradeServlet(const TraderSessions& sessions, QDate firstTradeDay, Clock clock = &QDateTime::currentDateTime);
    // The same book over other commodities (the sale market's).
    IssueTradeServlet(const TraderSessions& sessions, QDate firstTradeDay, QList<IssueCommodity> commodities,
                      Clock clock = &QDateTime::currentDateTime);
    // The sale market's commodities: listed (status 0), suspended (1) and delisted (2).
    static QList<IssueCommodity> saleCommodities();

    void registerWith(ProtocolRegistry& registry, const QString& path);

    QString tradeDay() const;
    QString advanceTradeDay();
    const QList<IssueCommodity>& commodities() const { return commodities_; }

    // Whether session names a live session of trader.
    bool isLiveSession(const QString& trader, const QString& session) const;

    // The code that sends the client back to logon.
    static constexpr qint64 kSessionLost = -301100000101;

    XmlReply systemTime(const XmlRequest& req) const;
    XmlReply commodityInfo(const XmlRequest& req) const;
    XmlReply firmInfo(const XmlRequest& req) const;
    XmlReply holdings(const XmlRequest& req) const;
    XmlReply systemStatus(const XmlRequest& req) const;
    XmlReply nextTradeDay(const XmlRequest& req);
    XmlReply quote(const XmlRequest& req);
    XmlReply orderQuantity(const XmlRequest& req) const;
    XmlReply order(const XmlRequest& req);
    // The order checked as order() checks it, then filled by what fills answers for it
    // (quantity and price of each fill, in turn; under the servlet's lock, so it must not
    // call back into the servlet) instead of the spot book; the rest rests with type set.
    using Fills = std::function<QList<QPair<qint64, double>>(const IssueOrder& order)>;
    XmlReply order(const XmlRequest& req, const QString& type, const Fills& fills);
    // The day's orders changed after the client's stamp UT, and the stamp now.
    XmlReply orderQuery(const XmlRequest& req) const;
    // Withdraws a resting order and releases what it froze; a refusal's EON names a
    // return-code message table key ("ORDER_WD:<code>,<order>").
    XmlReply withdrawOrder(const XmlRequest& req);
    // Deals paged around LTI: RECCNT newer ones (oldest first from none) or, negative, older.
    XmlReply dealQuery(const XmlRequest& req) const;
    // One row per holding (lot) still held, narrowed to COMMODITY_ID when given: a lot per
    // buy deal, numbered as the deal, and one for what the account held before its deals
    // (numbered 900 + the commodity's place); sells take from the oldest lots first.
    // byLot false: one row per commodity held (the M3 market's detail), numbered 900 + its place.
    XmlReply holdingDetail(const XmlRequest& req, bool byLot = true) const;
    // The control request "demo_rename_commodity" (COI, CON; no session): "commodity_query"
    // answers the commodity under the new name from then on, so a client sees a commodity
    // renamed during the day.
    XmlReply renameCommodityRequest(const XmlRequest& req);
    XmlReply tradeSum(const XmlRequest& req) const;
    // A day of older trading for a trader (IssueTradeSeeding.cpp): count deals of one
    // unit each, buys and sells of the first commodity in turn at its previous clearing
    // price, each from its own filled order, with funds and holding following them as a
    // live fill moves them; answers the deals the trader has then, or -1 when the
    // trader's funds or count do not allow it. The control request "demo_issue_seed_deals"
    // (U, COUNT; no session) calls it, so a walk reaches the deal query's later pages.
    // orderModes: the seeded orders' modes (OPT) in turn; empty leaves them without one.
    qint64 seedDeals(const QString& trader, int count, const QStringList& orderModes = {});
    XmlReply seedDealsRequest(const XmlRequest& req);
    static constexpr int kMaxSeededDeals = 1000;

    // The book of a commodity now: the moving price and its levels (best first).
    double lastPrice(const IssueCommodity& c) const;
    QList<IssueLevel> levels(const IssueCommodity& c) const;
    IssueAccount account(const QString& trader) const;

    static constexpr qint64 kOrderRefused = -1;

    // What the trader's subscriptions and custody purchases hold of the same funds, asked
    // of the servlet beside this one: "firm_info" shows it as frozen for subscriptions and
    // leaves it out of the available funds, and a buy may not spend it.
    void setSubscriptionFreezes(std::function<double(const QString& trader)> frozen);
    // The orders' update stamp counter goes on from stamp (a centre whose counter has
    // already passed the stamps a client holds from before its restart); never back.
    void startStampsAt(qint64 stamp);

private:
    double subscriptionFrozen(const QString& trader) const;
    bool sessionLost(const XmlRequest& req, XmlReply* failure) const;
    const IssueCommodity* commodity(const QString& id) const;
    IssueAccount& accountLocked(const QString& trader) const;
    // Fills what the book crosses of the trader's live orders of the commodity.
    void matchLocked(IssueAccount& account, IssueOrder& order, const QList<IssueLevel>& book);
    void fillLocked(IssueAccount& account, IssueOrder& order, qint64 quantity, double price);
    // The day's highest and lowest price of the commodity, taking price in (mutex_ held).
    QPair<double, double> widenDayRangeLocked(const QString& commodityID, double price);

    const TraderSessions& sessions_;
    QList<IssueCommodity> commodities_;
    mutable QMutex mutex_;
    QHash<QString, QString> renamed_;   // commodity ID -> the name "commodity_query" gives now
    QDate tradeDay_;
    Clock clock_;
    mutable QHash<QString, IssueAccount> accounts_;
    // Each quote asked of a commodity moves its price one step.
    QHash<QString, qint64> ticks_;
    // The highest and lowest price of the trade day each commodity has traded at so far.
    QHash<QString, QPair<double, double>> dayRange_;
    std::function<double(const QString&)> subscriptionFreezes_;
    qint64 nextNumber_ = 1;
    qint64 stamp_ = 0;
};

} // namespace demo
