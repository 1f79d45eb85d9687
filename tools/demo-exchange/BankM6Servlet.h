#pragma once
// The bank servlet of an M6 market (trade mode "6"): its bank catalogue, the funds pools
// of the market's trade modes, and the fund-password change. Each demo trader has a fund
// password (DemoData); a change arrives enciphered as the client sends changed passwords,
// is checked against the old one and, for a trader whose logon demands a new fund
// password, ends that demand.
//
// Every request must name a live session of its trader; any other gets a re-logon code.
#include <QHash>
#include <QMutex>
#include <QPair>
#include <optional>
#include <QString>
#include <functional>

#include "DemoData.h"
#include "XmlProtocol.h"

namespace demo {

class ProtocolRegistry;
class TraderSessions;

// An SMS code the demo "sends": its serial (prefix and the number, six digits), the code
// derived from the number, and the line on the exchange's console that stands for the
// message (the demo has no SMS gateway).
struct DemoSmsCode {
    QString serial, code;
};
DemoSmsCode sendDemoSmsCode(const QString& serialPrefix, int number, const QString& trader, const QString& about);

class BankM6Servlet {
public:
    BankM6Servlet(const DemoData& data, TraderSessions& sessions);

    void registerWith(ProtocolRegistry& registry, const QString& path);

    static constexpr qint64 kSessionLost = -301100000101;

    XmlReply banks(const XmlRequest& req) const;
    XmlReply fundsPools(const XmlRequest& req) const;
    XmlReply changeFundsPassword(const XmlRequest& req);

    // The trader's fund password now (tests, the README's table).
    QString fundPassword(const QString& traderId) const;
    // Replaces the trader's fund password when old is the current one (and ends a logon's
    // demand for a new one); false, nothing changed, otherwise.
    bool replaceFundPassword(const QString& traderId, const QString& old, const QString& fresh);

    // A request that names no live session of its trader: the re-logon refusal in failure.
    bool sessionLost(const XmlRequest& req, XmlReply* failure) const;
    // What a withdrawal to a bank of the catalogue needs; nullopt for a bank not in it.
    struct WithdrawalTerms {
        QString bankName;
        bool offered;    // supports withdrawals and is signed
        bool asksFund;
        bool asksBank;
    };
    std::optional<WithdrawalTerms> withdrawalTerms(const QString& bankID) const;
    // The refusal of the passwords an operation's ask flags ask for ("0": asked), if any:
    // the fund password must be the trader's, a bank password six digits.
    std::optional<XmlReply> passwordRefusal(const XmlRequest& req, const QString& askFund, const QString& askBank) const;
    // Whether the catalogue shows the trader's contract with the bank as signed.
    bool isSigned(const QString& trader, const QString& bankID) const;
    // The signed banks (ID, name), in catalogue order.
    QList<QPair<QString, QString>> signedBanks() const;
    // The funds pools of the market's trade modes (ID, name), in order.
    QList<QPair<QString, QString>> poolList() const;
    // A catalogue row's elements by name (empty for a bank not in the catalogue).
    QHash<QString, QString> catalogueRow(const QString& bankID) const;
    // The contract state the catalogue shows a trader for a bank (its listed state when
    // unset); set by the contract servlet.
    std::function<QString(const QString& trader, const QString& bankID, const QString& listed)> contractState;

private:

    const DemoData& data_;
    TraderSessions& sessions_;
    mutable QMutex mutex_;
    QHash<QString, QString> fundPasswords_;
};

} // namespace demo
