#pragma once
// The quote-trading servlet of an M6 trade server (trade mode "3"): its commodities and
// their trading parameters, the trader's funds and holdings, the counterpart member, and
// the two byte-coded requests posted as octet streams: type 1, the market's latest
// quotations (market 31 of the quotation socket, as its random walk stands), and type 2,
// the server's date, time and trade day. The trade day moves only when told:
// "demo_next_trade_day" posted to this servlet advances it to the next weekday.
//
// Market orders ("orders") fill at once at the current quote when the price sent lies
// within the allowed deviation (in price steps) of it, and are refused otherwise or
// without a quote: an opening makes a holding detail, a close takes holdings of a
// commodity and side (oldest first) or one holding by its number, never more than held.
// Holdings ("hold_query" by commodity and side, "holddetail_query" by holding number) and
// orders ("my_order_query") answer by update stamp: an empty UT the whole list, a stamp
// the lines changed since it, a closed line with HQ 0. Each trader starts the day with
// one resting limit buy at the bottom of the day's band, where the walk never fills it,
// which "order_wd" withdraws.
//
// Deals ("trade_query"): each trader's day starts with a few pages of earlier deals, and
// every filled market order adds one. Without LTI the newest page answers; LTI with a
// positive RECCNT the deals just after it, a negative one those just before it. The funds
// ("firm_info") follow the trader's holdings, resting orders and deals.
//
// Limit orders ("orderx") outside the quoted spread rest until the quote crosses their
// price, then fill at it, their stop-loss and take-profit attached to the new holding
// detail; one left after its validity (trade days) is withdrawn. Stops ("set_loss_profit",
// removed by "withdraw_loss_profit") close their holding at the quote once it reaches
// them. Resting orders and stops are looked at whenever the trader's book is queried.
//
// An order may carry a part-trade choice (PT): the quote then stands for only
// kPartTradeDepth hands. A market order beyond it fills that much with PT "1" and has its
// rest withdrawn, and is refused with PT "0"; a limit order with PT "1" fills at most that
// much each time the quote reaches it, resting with the rest. Without PT, orders fill whole.
// Order rows carry the quantity dealt (TQ).
//
// Every request must name a live session of its trader; any other gets a re-logon code.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMutex>
#include <QHash>
#include <QString>
#include <functional>
#include <optional>

#include "QuoteSocket.h"
#include "XmlProtocol.h"

namespace demo {

class ProtocolRegistry;
class TraderSessions;

class QuoteTradeServlet {
public:
    // market: the quotation socket's commodities of the servlet's market, now.
    QuoteTradeServlet(const TraderSessions& sessions, std::function<QList<QuoteCommodity>()> market, QDate firstTradeDay);

    void registerWith(ProtocolRegistry& registry, const QString& path);
    // The reply body to a byte-coded request body.
    QByteArray answerBinary(const QByteArray& body) const;

    QString tradeDay() const;
    QString advanceTradeDay();

    static const char* marketID() { return "31"; }
    static constexpr qint64 kSessionLost = -301100000101;
    // A whole holdings list without a line.
    static constexpr qint64 kNoHoldings = -202;
    static constexpr qint64 kPartTradeDepth = 10;

    XmlReply commodities(const XmlRequest& req) const;
    XmlReply firmInfo(const XmlRequest& req) const;
    XmlReply holdings(const XmlRequest& req) const;
    XmlReply otherFirm(const XmlRequest& req) const;
    XmlReply holdingDetails(const XmlRequest& req) const;
    XmlReply marketOrder(const XmlRequest& req);
    XmlReply orderQuery(const XmlRequest& req) const;
    XmlReply withdraw(const XmlRequest& req);
    XmlReply tradeQuery(const XmlRequest& req) const;
    // The earlier deals each trader's day starts with.
    static constexpr int kEarlierDeals = 44;
    XmlReply limitOrder(const XmlRequest& req);
    XmlReply setLossProfit(const XmlRequest& req);
    XmlReply withdrawLossProfit(const XmlRequest& req);
    // Fills, withdraws or closes what the quote now reaches in the trader's book.
    void matchBook(const XmlRequest& req) const;
    // The quote of a commodity the servlet trades: the price a trader buys and sells at.
    bool quoteNow(const QString& code, double* buy, double* sell) const
    {
        double step = 0;
        return quoteOf(code, buy, sell, &step);
    }
    // A deal of the day as a poll of another generation announces it.
    struct DealNotice {
        qint64 number = 0;
        QString order, commodity;
        qint64 quantity = 0;
        bool buy = true;
    };
    // The trader's deals of the day, oldest first, after matching the book as queries do.
    QList<DealNotice> dealNotices(const QString& trader) const;
    // A holding of the trader's book by number, while it holds hands.
    struct HeldPosition {
        QString commodity;
        bool buy = true;
        qint64 held = 0;
    };
    std::optional<HeldPosition> heldPosition(const QString& trader, const QString& number) const;
    // A filled close of a holding kept outside the book (one in a commodity the market no
    // longer lists), opened at openedAt: its deal joins the trader's deals with its close
    // profit or loss, so the deal lists, the polls and the funds show it as any close.
    void recordOutsideClose(const QString& trader, const QString& commodity, bool longHolding, qint64 quantity,
                            double price, double openedAt, const QString& holding);
    // The update stamp counter goes on from stamp (a centre whose counter has already passed
    // the stamps a client holds from before its restart); never back.
    void startStampsAt(qint64 stamp);

private:
    // One trader's book. Every change takes the next stamp.
    struct Position {
        QString number, commodity;
        bool buy = true;
        qint64 opened = 0, held = 0;
        double price = 0;
        QString time;
        qint64 changed = 0;
        double stopLoss = 0, stopProfit = 0;   // 0: none
    };
    struct Order {
        QString number, commodity;
        bool buy = true;
        int settle = 1, type = 1, state = 1;   // state 1 resting, 2 filled, 3 withdrawn
        qint64 quantity = 0;
        qint64 traded = 0;                     // hands dealt so far
        int partTrade = -1;                    // -1: no choice sent; 0 or 1: PT
        double price = 0;
        QString time;
        qint64 changed = 0;
        double stopLoss = 0, stopProfit = 0;   // carried to the holding a limit order opens
        // What its deal reports: the kind of trade (1 market open, 2 market close, 3 limit
        // open, 4 stop-loss close, 5 take-profit close), the holding it opened or closed,
        // and a close's profit or loss.
        int dealType = 1;
        QString holding;
        double closedProfit = 0;
        int validityDays = 1;
        QDate lastDay;                         // invalid: no end
    };
    // What a close of `quantity` hands of holding `p` at `price` gains (a loss below zero).
    static double closeProfit(const Position& p, double price, qint64 quantity);
    struct Book {
        QList<Position> positions;
        QList<Order> orders;
        QMap<QString, qint64> lineChanged;   // commodity|side -> stamp
    };
    Book& bookOf(const QString& trader) const;   // mutex_ held
    struct Deal {
        qint64 number = 0;
        QString order, commodity, time;
        bool buy = true;
        int settle = 1, dealType = 1;
        qint64 quantity = 0;
        double price = 0, profit = 0, fee = 0;
        QString holding;
    };
    // The trader's deals of the day, the largest number first (mutex_ held).
    QList<Deal> dealsOf(const QString& trader, const Book& book) const;
    void matchBookLocked(Book& book) const;      // mutex_ held
    bool quoteOf(const QString& code, double* buy, double* sell, double* step) const;
    // The quotes the byte-coded replies served lately, per commodity (mutex_ held): a trader
    // prices a limit order against the quote it was shown, which the walk may have left a
    // step or two behind by the time the order arrives.
    struct ServedQuote {
        qint64 at = 0;   // ms since the epoch
        double buy = 0, sell = 0;
    };
    static constexpr qint64 kServedQuoteMs = 3000;
    void rememberServedLocked(const QString& code, double buy, double sell, qint64 at) const;
    bool servedLately(const QString& code, const std::function<bool(double buy, double sell)>& stands) const;

    bool sessionLost(const XmlRequest& req, XmlReply* failure) const;
    bool sessionLive(const QString& trader, qint64 session) const;

    const TraderSessions& sessions_;
    const std::function<QList<QuoteCommodity>()> market_;
    mutable QMutex mutex_;
    QDate tradeDay_;
    mutable QMap<QString, Book> books_;
    mutable qint64 stamp_ = 0;
    mutable qint64 nextOrder_ = 70001;
    mutable qint64 nextHolding_ = 50001;
    mutable QHash<QString, QList<ServedQuote>> served_;
};

} // namespace demo
