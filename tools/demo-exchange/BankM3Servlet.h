#pragma once
// The bank servlet of an M3 market (trade mode "6"): the funds-password gate and the
// password change, over the fund passwords the bank servlet keeps for every demo trader.
// Each demo trader must first set a funds password: "init_money_pwd" says so (with the
// trader's current fund password, as the client needs it for the setting) until the
// trader's first change has succeeded. Passwords arrive as plain text.
//
// The money: each trader has a trading account (available and frozen) and an account at
// each of the firm's banks. The firm's banks cover every combination of the two ask flags
// ("0": asked), one asking nothing; an asked funds password must be the trader's, an asked
// bank password six digits. Money in moves from the bank account, money out no more than
// is available; each transfer is recorded with a remark carrying its marker, beside a
// few seeded transfers of the days before (every marker, one remark with none).
//
// Every request must name a live session of its trader (U, S_I); any other gets the
// module's re-logon code.
#include "BankM6Servlet.h"

#include <QDateTime>
#include <QSet>

namespace demo {

class BankM3Servlet {
public:
    BankM3Servlet(BankM6Servlet& funds, TraderSessions& sessions);

    void registerWith(ProtocolRegistry& registry, const QString& path);

    static constexpr qint64 kSessionLost = -101;

    XmlReply initMoneyPassword(const XmlRequest& req) const;
    XmlReply changeFundsPassword(const XmlRequest& req);

    XmlReply firmBanks(const XmlRequest& req) const;
    XmlReply firmMoney(const XmlRequest& req);
    XmlReply inOutFunds(const XmlRequest& req);
    XmlReply balance(const XmlRequest& req);
    XmlReply fundsRecords(const XmlRequest& req);

    // Whether the trader still has to set the funds password first.
    bool firstSettingDue(const QString& traderId) const;

    struct FirmBank {
        const char* id;
        const char* name;
        const char* askFund;
        const char* askBank;
    };
    static const QList<FirmBank>& firmBanks();
    static constexpr double kStartAvailable = 500000.0;
    static constexpr double kStartBankBalance = 200000.0;
    // The trader's available money now (tests).
    double available(const QString& traderId);

private:
    struct Transfer {
        QString number, marketNumber, bankId, type, money, status, note;
        QDateTime time;
    };
    struct Account {
        double available = kStartAvailable;
        double frozen = 0;
        QHash<QString, double> bankBalance;
        QList<Transfer> transfers;
        int nextNumber = 1;
    };
    bool sessionLost(const XmlRequest& req, XmlReply* failure) const;
    // The trader's account, seeded on first use (mutex_ held).
    Account& accountOf(const QString& traderId);
    // The refusal of the passwords the bank asks for, if any.
    std::optional<XmlReply> passwordRefusal(const XmlRequest& req, const FirmBank& bank) const;
    static const FirmBank* bankOf(const QString& id);

    BankM6Servlet& funds_;
    TraderSessions& sessions_;
    mutable QMutex mutex_;
    QSet<QString> passwordSet_;
    QHash<QString, Account> accounts_;
};

} // namespace demo
