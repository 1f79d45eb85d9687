#pragma once
// The bank servlet of an M3 market (trade mode "6"): the funds-password gate and the
// password change, over the fund passwords the bank servlet keeps for every demo trader.
// Each demo trader must first set a funds password: "init_money_pwd" says so (with the
// trader's current fund password, as the client needs it for the setting) until the
// trader's first change has succeeded. Passwords arrive as plain text.
//
// Every request must name a live session of its trader (U, S_I); any other gets the
// module's re-logon code.
#include "BankM6Servlet.h"

#include <QSet>

namespace demo {

class BankM3Servlet {
public:
    BankM3Servlet(BankM6Servlet& funds, TraderSessions& sessions);

    void registerWith(ProtocolRegistry& registry, const QString& path);

    static constexpr qint64 kSessionLost = -101;

    XmlReply initMoneyPassword(const XmlRequest& req) const;
    XmlReply changeFundsPassword(const XmlRequest& req);

    // Whether the trader still has to set the funds password first.
    bool firstSettingDue(const QString& traderId) const;

private:
    bool sessionLost(const XmlRequest& req, XmlReply* failure) const;

    BankM6Servlet& funds_;
    TraderSessions& sessions_;
    mutable QMutex mutex_;
    QSet<QString> passwordSet_;
};

} // namespace demo
