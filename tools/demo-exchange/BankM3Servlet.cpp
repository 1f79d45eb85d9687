#include "BankM3Servlet.h"

#include "DemoExchange.h"
#include "TraderSessions.h"

#include <QRegularExpression>

namespace demo {

BankM3Servlet::BankM3Servlet(BankM6Servlet& funds, TraderSessions& sessions) : funds_(funds), sessions_(sessions) {}

void BankM3Servlet::registerWith(ProtocolRegistry& registry, const QString& path)
{
    registry.add(path, QStringLiteral("init_money_pwd"), [this](const XmlRequest& r) { return initMoneyPassword(r); });
    registry.add(path, QStringLiteral("change_funds_password"),
                 [this](const XmlRequest& r) { return changeFundsPassword(r); });
}

bool BankM3Servlet::sessionLost(const XmlRequest& req, XmlReply* failure) const
{
    const QString trader = req.value(QStringLiteral("U"));
    if (!trader.isEmpty() && sessions_.traderOfSession(req.value(QStringLiteral("S_I"))) == trader) return false;
    *failure = XmlReply::failure(req.protocol, kSessionLost, QStringLiteral("会话已失效，请重新登录"));
    return true;
}

bool BankM3Servlet::firstSettingDue(const QString& traderId) const
{
    QMutexLocker lock(&mutex_);
    return !passwordSet_.contains(traderId);
}

XmlReply BankM3Servlet::initMoneyPassword(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString trader = req.value(QStringLiteral("U"));
    reply = XmlReply::success(req.protocol);
    if (firstSettingDue(trader)) {
        reply.result(QStringLiteral("HAS_P"), QStringLiteral("1"));
        reply.result(QStringLiteral("PWD"), funds_.fundPassword(trader));
    } else {
        reply.result(QStringLiteral("HAS_P"), QStringLiteral("0"));
    }
    return reply;
}

XmlReply BankM3Servlet::changeFundsPassword(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString trader = req.value(QStringLiteral("U"));
    const QString fresh = req.value(QStringLiteral("NEW_PASSWORD"));
    static const QRegularExpression allowed(QStringLiteral("\\A[A-Za-z0-9]{6,32}\\z"));
    if (!allowed.match(fresh).hasMatch())
        return XmlReply::failure(req.protocol, -3, QStringLiteral("资金密码须为6至32位字母或数字"));
    if (!funds_.replaceFundPassword(trader, req.value(QStringLiteral("OLD_PASSWORD")), fresh))
        return XmlReply::failure(req.protocol, -2, QStringLiteral("原资金密码错误"));
    QMutexLocker lock(&mutex_);
    passwordSet_.insert(trader);
    return XmlReply::success(req.protocol);
}

} // namespace demo
