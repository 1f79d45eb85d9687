#include "TraderSessions.h"

#include <QDateTime>
#include <QRandomGenerator>

#include "DemoExchange.h"
#include "M3TradeServlet.h"
#include "M6TradeServlet.h"
#include "PasswordCipher.h"
#include "QuoteM3Servlet.h"

namespace demo {

TraderSessions::TraderSessions(const DemoData& data) : data_(data)
{
    for (const Trader& t : data.traders) accounts_.insert(t.traderId, Account{t, t.password, QString(), QString(), QString()});
    // Session IDs are positive and hard to guess from one run to the next.
    nextSession_ = 100000000 + QRandomGenerator::global()->bounded(800000000);
}

void TraderSessions::registerWith(ProtocolRegistry& registry)
{
    registry.add(QStringLiteral("user_login"), [this](const XmlRequest& r) { return userLogin(r); });
    registry.add(QStringLiteral("user_logoff"), [this](const XmlRequest& r) { return userLogoff(r); });
    registry.add(QStringLiteral("check_user"), [this](const XmlRequest& r) { return checkUser(r); });
    registry.add(QStringLiteral("change_password"), [this](const XmlRequest& r) { return changePassword(r); });
    registry.add(QStringLiteral("check_user_login_broke"), [this](const XmlRequest& r) { return checkUserLoginBroke(r); });
}

QString TraderSessions::moduleOfPath(const QString& path) const
{
    if (const TradeMode* m = modeOfPath(path)) return m->moduleId;
    return data_.tradeModes.isEmpty() ? QString() : data_.tradeModes.first().moduleId;
}

const TradeMode* TraderSessions::modeOfPath(const QString& path) const
{
    for (const TradeMode& m : data_.tradeModes)
        if (m.servletPath == path) return &m;
    return nullptr;
}

XmlReply TraderSessions::userLogin(const XmlRequest& req)
{
    const QString name = req.protocol;
    QMutexLocker lock(&mutex_);
    auto it = accounts_.find(req.value(QStringLiteral("U")));
    if (it == accounts_.end()) return XmlReply::failure(name, -1, QStringLiteral("交易员代码不存在"));
    if (it->password != req.value(QStringLiteral("PASSWORD"))) return XmlReply::failure(name, -2, QStringLiteral("交易密码错误"));
    // A mode the trader has no right in answers the code that sends the client on to its
    // next mode.
    const TradeMode* mode = modeOfPath(req.path);
    if (mode && !it->trader.tradeModes.isEmpty() && !it->trader.tradeModes.contains(mode->id))
        return XmlReply::failure(name, kNoRightCode, QStringLiteral("该交易员在此交易模式没有权限"));

    const qint64 sessionId = nextSession_++;
    const QString moduleId = moduleOfPath(req.path);
    sessions_.insert(QString::number(sessionId), Session{it->trader.traderId, moduleId});

    XmlReply reply = XmlReply::success(name, sessionId);
    reply.result(QStringLiteral("MODULE_ID"), moduleId)
        .result(QStringLiteral("LAST_TIME"), it->lastTime)
        .result(QStringLiteral("LAST_IP"), it->lastIp)
        .result(QStringLiteral("CHG_PWD"), it->trader.mustChangeTradePassword ? QStringLiteral("1") : QStringLiteral("0"))
        .result(QStringLiteral("RANDOM_KEY"), QString::number(QRandomGenerator::global()->generate64(), 16))
        .result(QStringLiteral("NAME"), it->trader.name)
        .result(QStringLiteral("U"), it->trader.traderId)
        .result(QStringLiteral("UT"), it->trader.traderType)
        .result(QStringLiteral("CFP"), it->trader.mustChangeFundPassword ? QStringLiteral("1") : QStringLiteral("0"))
        .result(QStringLiteral("JSI"), it->trader.systemRights);
    it->lastTime = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    it->lastIp = QStringLiteral("127.0.0.1");
    return reply;
}

XmlReply TraderSessions::userLogoff(const XmlRequest& req)
{
    QMutexLocker lock(&mutex_);
    const QString sid = req.value(QStringLiteral("S_I"));
    // The user centre ends what is left of the trader's logon once the trade servers
    // have closed the session.
    if (req.path == QLatin1String(kUserCentrePath)) {
        if (!accounts_.contains(req.value(QStringLiteral("U"))))
            return XmlReply::failure(req.protocol, -1, QStringLiteral("交易员代码不存在"));
        sessions_.remove(sid);
        return XmlReply::success(req.protocol);
    }
    auto it = sessions_.find(sid);
    if (it == sessions_.end() || it->traderId != req.value(QStringLiteral("U")))
        return XmlReply::failure(req.protocol, -201, QStringLiteral("会话已失效"));
    sessions_.erase(it);
    return XmlReply::success(req.protocol);
}

qint64 TraderSessions::sessionLostCode(const QString& path) const
{
    // A trade server answers a session it does not know (after a restart, a log-off, or a
    // session of another trader) with the code its own module reads as "log on again":
    // every M6 server shares one, the M3 servers theirs, the M3 quote server its own.
    if (data_.market.isM6) return M6TradeServlet::kSessionLost;
    const TradeMode* mode = modeOfPath(path);
    if (mode && mode->id == QLatin1String("3")) return QuoteM3Servlet::kSessionLost;
    return M3TradeServlet::kSessionLost;
}

XmlReply TraderSessions::checkUser(const XmlRequest& req)
{
    QMutexLocker lock(&mutex_);
    auto it = sessions_.constFind(req.value(QStringLiteral("S_I")));
    if (it == sessions_.constEnd() || it->traderId != req.value(QStringLiteral("U")))
        return XmlReply::failure(req.protocol, sessionLostCode(req.path), QStringLiteral("会话已失效，请重新登录"));
    XmlReply reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("MODULE_ID"), it->moduleId);
    return reply;
}

XmlReply TraderSessions::changePassword(const XmlRequest& req)
{
    QMutexLocker lock(&mutex_);
    const QString traderId = req.value(QStringLiteral("U"));
    auto sit = sessions_.constFind(req.value(QStringLiteral("S_I")));
    if (sit == sessions_.constEnd() || sit->traderId != traderId)
        return XmlReply::failure(req.protocol, -201, QStringLiteral("会话已失效，请重新登录"));
    auto it = accounts_.find(traderId);
    if (it == accounts_.end()) return XmlReply::failure(req.protocol, -1, QStringLiteral("交易员代码不存在"));
    // A client of the newer generation sends both passwords enciphered.
    const auto plain = [this](const QString& sent) { return data_.market.isM6 ? decipherChangedPassword(sent) : sent; };
    const QString old = plain(req.value(QStringLiteral("OLD_PASSWORD")));
    const QString fresh = plain(req.value(QStringLiteral("NEW_PASSWORD")));
    if (old.isNull() || fresh.isNull()) return XmlReply::failure(req.protocol, -4, QStringLiteral("密码无法解密"));
    if (it->password != old) return XmlReply::failure(req.protocol, -2, QStringLiteral("原密码错误"));
    if (fresh.isEmpty()) return XmlReply::failure(req.protocol, -3, QStringLiteral("新密码不能为空"));
    it->password = fresh;
    it->trader.mustChangeTradePassword = false;
    return XmlReply::success(req.protocol);
}

XmlReply TraderSessions::checkUserLoginBroke(const XmlRequest& req)
{
    QMutexLocker lock(&mutex_);
    auto it = accounts_.constFind(req.value(QStringLiteral("U")));
    if (it == accounts_.constEnd()) return XmlReply::failure(req.protocol, -1, QStringLiteral("交易员代码不存在"));
    if (it->password != req.value(QStringLiteral("PASSWORD")))
        return XmlReply::failure(req.protocol, -2, QStringLiteral("交易密码错误"));
    XmlReply reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("BID"), it->trader.memberId);
    return reply;
}

void TraderSessions::fundPasswordChanged(const QString& traderId)
{
    QMutexLocker lock(&mutex_);
    auto it = accounts_.find(traderId);
    if (it != accounts_.end()) it->trader.mustChangeFundPassword = false;
}

QString TraderSessions::traderOfSession(const QString& sessionId) const
{
    QMutexLocker lock(&mutex_);
    return sessions_.value(sessionId).traderId;
}

QString TraderSessions::traderName(const QString& traderId) const
{
    const Trader* trader = data_.trader(traderId);
    return trader ? trader->name : QString();
}

} // namespace demo
