#pragma once
// The contracts of the M6 bank, per trader: the particulars (certificate number and
// account name enciphered), the certificate types, the branches of an opening bank by
// keyword, the SMS code of bank 13600 (printed on the exchange's console), signing,
// cancelling and the main bank. A trader starts with the catalogue's signed banks, the
// first of them main; what changes shows in "banks_info_query" and "regest_info_query".
// Bank 10500 completes a signing on the demo web bank's page (an enciphered address and
// INFO rows). It also moves money between two funds pools ("funds_transfer", the fund
// password checked) and lists those transfers ("m_transfer_fundsflow_query").
//
// Every request must name a live session of its trader (the bank servlet's rule).
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QString>
#include <functional>
#include <optional>

#include "XmlProtocol.h"

namespace demo {

class BankM6FundsServlet;
class BankM6Servlet;
class ProtocolRegistry;
struct DemoData;

class BankM6ContractServlet {
public:
    BankM6ContractServlet(BankM6Servlet& banks, BankM6FundsServlet& funds, const DemoData& data,
                          std::function<QString()> tradeBase);

    // Registers its protocols (after the other bank servlets: it answers
    // "regest_info_query" in their place) and gives the catalogue each trader's contracts.
    void registerWith(ProtocolRegistry& registry, const QString& path);

    static inline const QString kSmsBankID = QStringLiteral("13600");
    static inline const QString kWebBankID = QStringLiteral("10500");

    XmlReply regestInfo(const XmlRequest& req);
    XmlReply accountInfo(const XmlRequest& req);
    XmlReply cardTypes(const XmlRequest& req);
    XmlReply branches(const XmlRequest& req);
    XmlReply signCode(const XmlRequest& req);
    XmlReply regestBank(const XmlRequest& req);
    XmlReply deleteRegestBank(const XmlRequest& req);
    XmlReply setPrimaryBank(const XmlRequest& req);
    // The particulars changed: kept, and what "regest_info_query" answers from then on.
    XmlReply changeUserInfo(const XmlRequest& req);

    // The contract state the catalogue shows the trader for a bank it lists as `listed`.
    QString contractState(const QString& trader, const QString& bankID, const QString& listed);
    // The last SMS code sent to the trader (tests).
    QString lastCode(const QString& trader);

private:
    struct Contract {
        QString card, phone, cellphone, mail, branch;
        bool main = false;
    };
    using Contracts = QMap<QString, Contract>;
    struct Particulars {
        QString userType, certificateType, certificate, name;
    };
    // The trader's particulars (the demo's own until changed); call with mutex_ held.
    Particulars particularsOf(const QString& trader) const;
    // The trader's contracts, seeded on first use; call with mutex_ held.
    Contracts& contracts(const QString& trader);
    XmlReply particulars(const XmlRequest& req, bool withRows);

    BankM6Servlet& banks_;
    BankM6FundsServlet& funds_;
    const DemoData& data_;
    const std::function<QString()> tradeBase_;
    QMutex mutex_;
    QHash<QString, Contracts> contracts_;
    QHash<QString, Particulars> particulars_;   // changed ones only
    QHash<QString, QPair<QString, QString>> codes_;   // trader -> (serial, code)
    int nextCode_ = 1;
};

} // namespace demo
