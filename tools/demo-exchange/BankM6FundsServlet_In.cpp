// Deposits into the trader's pools and the balance of the bank card they come from.
#include "BankM6FundsServlet.h"

#include "BankM6Servlet.h"
#include "DemoExchange.h"

namespace demo {

namespace {
QString inMoney(double value)
{
    return QString::number(value, 'f', 2);
}
} // namespace

// Gives an empty string when no code was sent to the trader or the last one has been used by a
// deposit.
QString BankM6FundsServlet::lastInCode(const QString& trader)
{
    QMutexLocker lock(&mutex_);
    return inCodes_.value(trader).second;
}

// A trader has at most one open code: a new request overwrites the earlier pair, after which only
// the latest serial and code are accepted.
XmlReply BankM6FundsServlet::inCode(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (banks_.sessionLost(req, &reply)) return reply;
    if (req.value(QStringLiteral("BI")) != kSmsBankID)
        return XmlReply::failure(req.protocol, -31, QStringLiteral("该银行不需要验证码"));
    const QString trader = req.value(QStringLiteral("U"));
    DemoSmsCode sent;
    {
        // The lock covers the counter and the stored pair, so two requests cannot share a serial.
        // The first one gets serial "IV000001".
        QMutexLocker lock(&mutex_);
        sent = sendDemoSmsCode(QStringLiteral("IV"), nextInCode_++, trader, QStringLiteral("funds in ") + req.value(QStringLiteral("IM")));
        inCodes_.insert(trader, {sent.serial, sent.code});
    }
    reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("VERIFYCODEID"), sent.serial);
    return reply;
}

XmlReply BankM6FundsServlet::inFunds(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (banks_.sessionLost(req, &reply)) return reply;
    const QString trader = req.value(QStringLiteral("U"));
    const QString bankID = req.value(QStringLiteral("BI"));
    const QString poolID = req.value(QStringLiteral("FPI"));
    // An unknown bank gives an empty row, whose missing IMI is not "0", so it is refused by the
    // same test as a bank without deposits.
    const QHash<QString, QString> row = banks_.catalogueRow(bankID);
    if (row.value(QStringLiteral("IMI")) != QLatin1String("0") || !banks_.isSigned(trader, bankID))
        return XmlReply::failure(req.protocol, -32, QStringLiteral("该银行不支持入金"));
    bool ok = false;
    const double amount = req.value(QStringLiteral("IM")).toDouble(&ok);
    if (!ok || !(amount > 0)) return XmlReply::failure(req.protocol, -33, QStringLiteral("入金金额无效"));
    // The row's own flags decide which passwords are asked for; this runs before mutex_ is taken.
    if (const auto refused = banks_.passwordRefusal(req, row.value(QStringLiteral("IIFP")), row.value(QStringLiteral("IIBP"))))
        return *refused;
    QMutexLocker lock(&mutex_);
    if (bankID == kSmsBankID) {
        const auto sent = inCodes_.value(trader);
        // The test for an empty serial matters when no code is open: the default pair is two empty
        // strings, which a request without VCID and VC would otherwise match.
        if (sent.first.isEmpty() || req.value(QStringLiteral("VCID")) != sent.first ||
            req.value(QStringLiteral("VC")) != sent.second)
            return XmlReply::failure(req.protocol, -35, QStringLiteral("验证码不正确"));
        // The code is spent as soon as it matches. If the pool or the card then refuses the
        // deposit, the trader has to request a new one.
        inCodes_.remove(trader);
    }
    Books& b = books(trader);
    if (!b.pools.contains(poolID)) return XmlReply::failure(req.protocol, -22, QStringLiteral("资金池不存在"));
    // Puts the card into the map with its current balance, or with kCardBalance the first time,
    // and keeps a reference to it, so the subtraction below changes the stored value. A first
    // deposit of 2500 leaves 97500.
    double& card = b.cards.insert(bankID, b.cards.value(bankID, kCardBalance)).value();
    if (amount > card + 1e-9) return XmlReply::failure(req.protocol, -36, QStringLiteral("银行卡余额不足"));
    card -= amount;
    const QDateTime now = QDateTime::currentDateTime();
    // Card, movement and booking change under the same lock, so no query sees the money in two
    // places or in none. A deposit has no fee and is complete at once.
    b.movements.append({nextMovement_++, bankID, poolID, 0, amount, 0.0, 1, now, QString()});
    book(b, poolID, QStringLiteral("201"), QStringLiteral("入金"), amount, bankID, now);
    // A success with its message (the client shows it).
    return XmlReply::failure(req.protocol, 0, QStringLiteral("入金成功，金额%1").arg(inMoney(amount)));
}

// Follows the same steps as inFunds but reads the query's own flags, so a bank may take deposits
// and still refuse to tell the balance.
XmlReply BankM6FundsServlet::balance(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (banks_.sessionLost(req, &reply)) return reply;
    const QString trader = req.value(QStringLiteral("U"));
    const QString bankID = req.value(QStringLiteral("BI"));
    const QHash<QString, QString> row = banks_.catalogueRow(bankID);
    if (row.value(QStringLiteral("IQB")) != QLatin1String("0") || !banks_.isSigned(trader, bankID))
        return XmlReply::failure(req.protocol, -37, QStringLiteral("该银行不支持余额查询"));
    if (const auto refused =
            banks_.passwordRefusal(req, row.value(QStringLiteral("QBIFP")), row.value(QStringLiteral("QBIBP"))))
        return *refused;
    QMutexLocker lock(&mutex_);
    reply = XmlReply::success(req.protocol);
    // A card without deposits has no entry yet and reads as kCardBalance; asking does not create
    // one.
    reply.result(QStringLiteral("BKB"), inMoney(books(trader).cards.value(bankID, kCardBalance)));
    return reply;
}

} // namespace demo
