#pragma once
// The trading state of the demo M6 market, per trader: the day's orders, the deals they
// made, the holding bills those deals opened, and the trader's funds. The M6 servlet owns
// one book; its protocols read and change it under the book's lock, so an order placed on
// one connection shows in the queries of the next at once.
//
// Every change of an order or a holding bill takes a new update stamp from one counter of
// the book, so an incremental query ("since stamp s") answers exactly the rows changed
// after s, a closed holding included (with its quantity 0), and the stamp it returns is
// the one to send next.
//
// Codes as the servers send them: side "1" buy, "2" sell; open/close "1" open, "2" close;
// close mode "1" normal, "2" by holding day ("1" today's, "2" earlier), "3" by holding
// price, "4" one named holding bill; order status "1" resting, "2" partly traded,
// "3" traded, "4" withdrawn, "5" partly traded and withdrawn.
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <functional>
#include <optional>

namespace demo {

struct M6Order {
    qint64 number = 0;
    QString commodityID;
    QString side;           // "1" buy, "2" sell
    QString openClose;      // "1" open, "2" close
    QString closeMode;      // empty when opening
    QString assignedTime;   // close mode "2": "1" today's holdings, "2" earlier ones
    QString assignedPrice;  // close mode "3"
    QString holdingBill;    // close mode "4"
    double price = 0;
    qint64 quantity = 0;
    qint64 traded = 0;
    QString status = QStringLiteral("1");
    QDateTime time;
    QDateTime withdrawTime;
    double frozenFunds = 0; // margin and fee held for the untraded part of an opening
    qint64 stamp = 0;
    // On a listing market: "1" a listing, "2" a pick; empty elsewhere.
    QString orderMode;

    qint64 resting() const { return quantity - traded; }
    bool isLive() const { return status == QLatin1String("1") || status == QLatin1String("2"); }
};

struct M6Deal {
    qint64 number = 0;
    qint64 orderNumber = 0;
    QString commodityID;
    QString side;
    QString openClose;
    double price = 0;
    qint64 quantity = 0;
    double money = 0;        // price x quantity x trade unit
    double fee = 0;
    double closeProfit = 0;  // realised on a close, 0 on an opening
    qint64 holdingBill = 0;  // the bill opened, or the (first) bill closed
    double holdingPrice = 0; // that bill's opening price
    QString dealMode = QStringLiteral("1");
    QDateTime time;
    // On a listing market: the order's mode ("1" listing, "2" pick) and the other side's
    // trader and order (empty where the market's own listing was taken).
    QString orderMode;
    QString oppositeTrader;
    qint64 oppositeOrder = 0;
    // The trade day of the holding a close transferred (empty for an opening).
    QString holdingTradeDay;
};

struct M6HoldingBill {
    qint64 number = 0;
    qint64 dealNumber = 0;   // the deal that opened it
    QString commodityID;
    QString side;            // the side that opened it
    qint64 holding = 0;      // still open
    qint64 opened = 0;       // opened by the deal
    qint64 frozen = 0;       // held by resting closes
    double price = 0;        // opening price
    double margin = 0;       // margin of what is still open
    QDateTime time;
    QString tradeDay;        // the trade day it was opened on
    qint64 stamp = 0;
};

struct M6Funds {
    double initial = 500000;  // balance at the start of the day
    double balance = 500000;  // initial + realised profit - fees
    double frozen = 0;        // held for resting openings
    double margin = 0;        // held by open holdings
    double fees = 0;
    double closeProfit = 0;
    double available() const { return balance - frozen - margin; }
};

// What the book needs of a commodity: how money follows quantity.
struct M6Terms {
    int tradeUnit = 1;
    double marginRate = 0.1;   // of the money held
    double feeRate = 0.0005;   // of the money traded
};

class M6TradeBook {
public:
    using Clock = std::function<QDateTime()>;
    explicit M6TradeBook(Clock clock = &QDateTime::currentDateTime);

    // Copies of one trader's state.
    QList<M6Order> orders(const QString& trader) const;
    QList<M6Deal> deals(const QString& trader) const;
    QList<M6HoldingBill> holdingBills(const QString& trader) const;
    M6Funds funds(const QString& trader) const;
    std::optional<M6Order> order(const QString& trader, qint64 number) const;
    // Every trader's live orders of a commodity, oldest first.
    struct LiveOrder {
        QString trader;
        M6Order order;
    };
    QList<LiveOrder> liveOrders(const QString& commodityID) const;
    // The newest stamp the book has given.
    qint64 stamp() const;
    // The counter goes on from stamp (a centre whose counter has already passed the stamps
    // a client holds from before its restart); never back.
    void startStampsAt(qint64 stamp);
    // A move of a commodity's market changes what its holdings are worth: a new stamp, so
    // an incremental holding query after it answers those holdings again.
    qint64 marketMoved();

    // Records a new order with its number, time and stamp; an opening freezes its margin
    // and fee, a close freezes the holding it may close. The caller has checked that the
    // funds or the holding suffice (availableToOpen, closable).
    M6Order addOrder(const QString& trader, M6Order order, const M6Terms& terms, const QString& tradeDay);
    // Trades quantity of a live order at price: a deal, then a new holding bill when
    // opening, or the matching bills reduced (oldest first) when closing, and the funds
    // moved. Answers the deal; nothing when the order is not live or quantity exceeds
    // what rests.
    std::optional<M6Deal> fill(const QString& trader, qint64 orderNumber, qint64 quantity, double price,
                               const M6Terms& terms, const QString& tradeDay);
    // Told of every deal once, after the book has recorded it and let go of its lock (the
    // exchange's message service turns each into one notice for the trader).
    using DealListener = std::function<void(const QString& trader, const M6Deal& deal)>;
    void setDealListener(DealListener listener);
    // Withdraws what rests of a live order, releasing what it froze.
    bool withdraw(const QString& trader, qint64 orderNumber);
    // Marks a deal of a listing market with its order's mode and the other side.
    void setDealCounterpart(const QString& trader, qint64 dealNumber, const QString& orderMode,
                            const QString& oppositeTrader, qint64 oppositeOrder);

    // The bills a close of the side (the closing order's side) may take, in the order a
    // close takes them: the opposite side's open bills of the commodity, oldest first,
    // narrowed by the close mode.
    QList<M6HoldingBill> closableBills(const QString& trader, const M6Order& close, const QString& tradeDay) const;
    // What such a close may still take (open quantity less what resting closes hold).
    qint64 closable(const QString& trader, const M6Order& close, const QString& tradeDay) const;
    // The most an opening of quantity units at price could be, by the available funds.
    qint64 availableToOpen(const QString& trader, double price, const M6Terms& terms) const;

    // A new trade day: orders and deals are the day's only; holdings and funds carry over.
    void startTradeDay();

private:
    struct Trader {
        QList<M6Order> orders;
        QList<M6Deal> deals;
        QList<M6HoldingBill> bills;
        M6Funds funds;
    };
    std::optional<M6Deal> fillLocked(const QString& trader, qint64 orderNumber, qint64 quantity, double price,
                                     const M6Terms& terms, const QString& tradeDay);
    Trader& traderLocked(const QString& trader);
    M6Order* findOrderLocked(Trader& t, qint64 number);
    static QList<M6HoldingBill*> closableLocked(Trader& t, const M6Order& close, const QString& tradeDay);
    static double openingCost(double price, qint64 quantity, const M6Terms& terms);

    Clock clock_;
    DealListener dealListener_;
    mutable QMutex mutex_;
    QHash<QString, Trader> traders_;
    qint64 stamp_ = 0;
    qint64 nextOrder_ = 260000001;
    qint64 nextDeal_ = 360000001;
    qint64 nextBill_ = 460000001;
};

} // namespace demo
