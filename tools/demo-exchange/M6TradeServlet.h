#pragma once
// The trade servlet of an M6 trade server: system time and trade day, commodity
// parameters, the firm's directly traded commodities, one commodity's quotation with a
// five-level book, and the trader's funds. Every request must name a live session of its
// trader (SI of U); any other gets a re-logon code.
//
// The trade day moves only when told: the control protocol "demo_next_trade_day", posted
// to the servlet without a session, advances it to the next weekday, so a client's
// trade-day change can be watched without waiting for midnight.
#include <QDate>
#include <QHash>

#include <functional>
#include <optional>
#include <QList>
#include <QMutex>
#include <QString>
#include <random>

#include "M6TradeBook.h"
#include "M6TradeQueries.h"
#include "XmlProtocol.h"

namespace demo {

class ProtocolRegistry;
class TraderSessions;

struct M6Commodity {
    QString id;
    QString name;
    QString tradeMode;      // "0" to "4"
    bool settleable = false; // open to delivery declaration (delivery method "2")
    bool directFirm = false; // traded directly by the demo firm
    double settlePrice = 0;  // yesterday's settlement price
    double tick = 0.01;
    int decimals = 2;
    int tradeUnit = 1;
    bool suspended = false;  // listed with status "1": known, not tradable
    bool unlisted = false;   // not yet in the commodity list: listCommodity() adds it
    int quantityStep = 1;    // an M3 order's quantity is a whole number of these (MQ)
};

class M6TradeServlet {
public:
    M6TradeServlet(const TraderSessions& sessions, QDate firstTradeDay, quint32 seed = 20260105);
    // A servlet of another market's trade mode with its own commodities.
    M6TradeServlet(const TraderSessions& sessions, QDate firstTradeDay, QList<M6Commodity> commodities,
                   quint32 seed = 20260105);
    // The time-bargain market's commodities.
    static QList<M6Commodity> timebargainCommodities();
    // The direct-sell market's: trade modes 0 to 4, one suspended, some open to delivery,
    // one traded by the demo firm itself, and one kept back for the listing control request.
    static QList<M6Commodity> directSellCommodities();
    // The same, with more listed, tradable commodities after them (IDs from "130001",
    // goods of the market's kinds, prices spread over their ranges) until the board lists
    // boardRows: a long board to scroll.
    static QList<M6Commodity> directSellCommodities(int boardRows);
    // The direct-sell market of an M3 centre: the same commodities and one more whose ID
    // is written in full-width digits, as some centres key them.
    static QList<M6Commodity> directSellM3Commodities();

    // Answers the servlet's protocols posted to path (other servlets may reuse the names).
    void registerWith(ProtocolRegistry& registry, const QString& path);

    QString tradeDay() const;
    QString advanceTradeDay();   // the new trade day
    // Every commodity, the unlisted ones too.
    QList<M6Commodity> commodities() const;
    // Lists a commodity kept back so far; false when there is none of that ID left to list.
    bool listCommodity(const QString& id);
    // Orders, deals, holdings and funds of every trader of this market.
    M6TradeBook& book() { return book_; }
    const M6TradeBook& book() const { return book_; }

    static const char* nextTradeDayProtocol() { return "demo_next_trade_day"; }
    // A failure reply when the request's session is not its trader's.
    bool sessionLost(const XmlRequest& req, XmlReply* failure) const;
    // The code that sends the client back to logon.
    static constexpr qint64 kSessionLost = -301100000101;

    XmlReply systemTime(const XmlRequest& req) const;
    XmlReply commodityInfo(const XmlRequest& req) const;
    XmlReply directFirmCommodities(const XmlRequest& req) const;
    XmlReply quotation(const XmlRequest& req);

    // Where the servlet takes a commodity's market from: the quotation socket's walk, so
    // that the order form and the quotation screens show one market. Without a feed, or
    // for a commodity the feed does not know, each quotation steps a walk of its own.
    struct FeedQuote {
        double price = 0, high = 0, low = 0;
    };
    using PriceFeed = std::function<std::optional<FeedQuote>(const QString& commodityID)>;
    void setPriceFeed(PriceFeed feed);

    // A trader's account marked to the last prices: the same figures for the module's
    // funds and for the report server's totals.
    struct Account {
        double equity = 0;      // balance plus the floating profit of the open holdings
        double available = 0;
        double floating = 0;
        double goods = 0;       // money held in goods (opening value of the open holdings)
    };
    Account account(const QString& trader) const;
    // A commodity's last price now, without moving it (0 for one the market does not list).
    double lastPrice(const QString& commodityID) const;
    XmlReply nextTradeDay(const XmlRequest& req);

    // Trading (M6TradeOrders.cpp): "order" checked as the server checks it (limits, tick,
    // step, permission, funds or holdings), filled at once when it meets the book's best
    // price, else resting until a later quotation reaches it; "query_buyorsell_quantity"
    // from the funds (opening) or the closable holding (closing); "hold_query" by update
    // stamp (an empty UT lists every open line, a stamp the lines changed since, closed
    // ones with HQ 0).
    XmlReply placeOrder(const XmlRequest& req);
    XmlReply referenceQuantity(const XmlRequest& req) const;
    XmlReply holdings(const XmlRequest& req) const;
    // The day's price limits of a commodity, on its tick.
    QPair<double, double> priceLimits(const M6Commodity& c) const;
    // Whether orders fill against the quotation's walk (at once or when a later quotation
    // reaches them); a listing market turns it off and matches its own orders.
    void setMatchesMarket(bool on) { matchesMarket_ = on; }
    static M6Terms termsOf(const M6Commodity& c);
    // Whether the market lets side ("1" buy, "2" sell) open ("1") or close ("2") c, by its
    // trade mode and whether the firm trades it directly: the check "order" runs.
    static bool permits(const M6Commodity& c, const QString& side, const QString& openClose);
    // A pick of another member's listing: the "order" checked as placeOrder checks it, then
    // filled at once, whole, at the listing's price (ListingOrders.cpp).
    XmlReply placeFilledAt(const XmlRequest& req, double price);

private:
    const M6Commodity* find(const QString& id) const;
    QString price(const M6Commodity& c, double value) const;
    // Fills the resting orders of the commodity the last price has reached (mutex_ held).
    void matchRestingLocked(const M6Commodity& c);
    void registerTrading(ProtocolRegistry& registry, const QString& path);

    const TraderSessions& sessions_;
    QList<M6Commodity> commodities_;
    mutable QMutex mutex_;   // trade day, prices, random numbers
    QDate tradeDay_;
    QHash<QString, double> last_, high_, low_;
    QHash<QString, qint64> volume_;
    QHash<QString, qint64> priceStamp_;   // the book stamp of each commodity's last move
    PriceFeed feed_;
    bool matchesMarket_ = true;
    std::mt19937 random_;
    M6TradeBook book_;
    M6TradeQueries queries_{*this};
};

} // namespace demo
