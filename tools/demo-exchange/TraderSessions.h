#pragma once
// The trader-session protocols every trade server understands: logon, logoff, session
// check, password change and the trader/member check.
#include <QHash>
#include <QMutex>
#include <QString>

#include "DemoData.h"
#include "XmlProtocol.h"

namespace demo {

class ProtocolRegistry;

class TraderSessions {
public:
    explicit TraderSessions(const DemoData& data);

    void registerWith(ProtocolRegistry& registry);

    // "No right in this mode" (one of the codes the client moves on after).
    static constexpr qint64 kNoRightCode = -8;
    static constexpr const char* kUserCentrePath = "/uic-frontend/mobileHttpServlet";

    XmlReply userLogin(const XmlRequest& req);
    XmlReply userLogoff(const XmlRequest& req);
    XmlReply checkUser(const XmlRequest& req);
    XmlReply changePassword(const XmlRequest& req);
    XmlReply checkUserLoginBroke(const XmlRequest& req);

    // The bank servlet changed the trader's fund password: a logon no longer demands it.
    void fundPasswordChanged(const QString& traderId);

    // The trader of a live session, or an empty text (for later protocols that need one).
    QString traderOfSession(const QString& sessionId) const;
    // The trader's name, as the logon answers it (NAME); empty for a trader the centre
    // does not know. Funds replies name the trader (the firm) by it.
    QString traderName(const QString& traderId) const;

private:
    struct Session {
        QString traderId;
        QString moduleId;
    };
    struct Account {
        Trader trader;
        QString password;
        QString randomKey;
        QString lastTime;
        QString lastIp;
    };

    QString moduleOfPath(const QString& path) const;
    qint64 sessionLostCode(const QString& path) const;
    const TradeMode* modeOfPath(const QString& path) const;

    const DemoData& data_;
    mutable QMutex mutex_;
    QHash<QString, Account> accounts_;
    QHash<QString, Session> sessions_;
    qint64 nextSession_;
};

} // namespace demo
