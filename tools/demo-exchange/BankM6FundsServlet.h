#pragma once
// The money of the M6 bank: each trader's funds pools, the receipt account to pay into,
// withdrawals from a pool to a signed bank, and the flows they leave. A trader's books
// start with a month of history (more than a page of each flow) the first time any of
// these is asked; a withdrawal takes its amount and fee out of the pool at once, and
// shows in the in/out flow, the pool's funds flow and the total funds.
//
// One bank (14900) completes a withdrawal on its own web page: its reply carries the
// enciphered address of the demo web bank (in lines, as servers send Base64) and two
// parameters; the movement then stands as "bank processing".
//
// Every request must name a live session of its trader (the bank servlet's rule).
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QString>
#include <functional>

#include "XmlProtocol.h"

namespace demo {

class BankM6Servlet;
class ProtocolRegistry;

class BankM6FundsServlet {
public:
    // tradeBase: the trade server's "http://host:port", for the web bank's address.
    BankM6FundsServlet(const BankM6Servlet& banks, std::function<QString()> tradeBase, QDate today);

    void registerWith(ProtocolRegistry& registry, const QString& path);

    static constexpr int kHistory = 26;   // seeded movements per trader (and bookings per pool)
    static constexpr int kPageSize = 20;  // most rows of one page
    static inline const QString kWebBankID = QStringLiteral("14900");
    static constexpr int kCipherLine = 32;   // characters per line of the enciphered address
    // The fee of a withdrawal: one per mille, at least 1.00.
    static double feeOf(double amount);

    XmlReply regestInfo(const XmlRequest& req);
    XmlReply poolFundInfo(const XmlRequest& req);
    XmlReply fee(const XmlRequest& req);
    XmlReply outFunds(const XmlRequest& req);
    XmlReply inoutFlows(const XmlRequest& req);
    XmlReply poolFlows(const XmlRequest& req);
    XmlReply totalFunds(const XmlRequest& req);
    // Transfers between two of the trader's pools (the contract servlet registers them):
    // the fund password checked, the amount no more than the source pool's available.
    XmlReply fundsTransfer(const XmlRequest& req);
    XmlReply transferFlows(const XmlRequest& req);
    // Deposits from a signed bank into a pool: the SMS code of bank 13600 (printed on the
    // exchange's console, checked by the deposit), the deposit itself (at once in the
    // pool, its flow and the total funds; out of the bank card) and the card's balance.
    XmlReply inCode(const XmlRequest& req);
    XmlReply inFunds(const XmlRequest& req);
    XmlReply balance(const XmlRequest& req);
    static inline const QString kSmsBankID = QStringLiteral("13600");
    static constexpr double kCardBalance = 100000.0;   // every card's balance before deposits
    // The last deposit code sent to the trader (tests).
    QString lastInCode(const QString& trader);

private:
    struct Pool {
        QString name;
        double balance = 0;
        double frozen = 0;
    };
    struct Movement {
        qint64 id;
        QString bankID, poolID;
        int direction;   // 0 in, 1 out
        double amount, fee;
        int status;
        QDateTime time;
        QString note;
    };
    struct Booking {
        qint64 id;
        QString code, name;
        double amount, balance;
        QString account;
        QDateTime time;
    };
    struct Transfer {
        qint64 id;
        QString from, to;
        double amount;
        int status;
        QDateTime time;
    };
    struct Books {
        QList<Transfer> transfers;   // oldest first, a month of them seeded with the first transfer query
        bool transfersSeeded = false;
        QMap<QString, Pool> pools;
        QList<Movement> movements;                // oldest first
        QMap<QString, QList<Booking>> bookings;   // by pool, oldest first
        QMap<QString, double> cards;              // bank card balances by bank, once a deposit touched them
    };
    // The trader's books, seeded on first use; call with mutex_ held.
    Books& books(const QString& trader);
    void book(Books& b, const QString& poolID, const QString& code, const QString& name, double amount,
              const QString& account, const QDateTime& time);

    const BankM6Servlet& banks_;
    const std::function<QString()> tradeBase_;
    const QDate today_;
    QMutex mutex_;
    QHash<QString, Books> books_;
    qint64 nextMovement_ = 1001;
    qint64 nextBooking_ = 50001;
    qint64 nextTransfer_ = 7001;
    QHash<QString, QPair<QString, QString>> inCodes_;   // trader -> (serial, code)
    int nextInCode_ = 1;
    void seedTransfers(Books& b);
};

} // namespace demo
