/*
 * Holds the fixed table of demo banks and the traders' fund passwords, and answers the bank list,
 * pool list and password change requests from them. Other servlets use its helpers: sessionLost as
 * the gate at the start of a request, catalogueRow, withdrawalTerms and isSigned for what a bank
 * offers, and passwordRefusal for the passwords it asks for. Passwords are copied from the demo
 * data at construction and from then on read and changed under mutex_. The bank table is constant
 * and needs no lock.
 */
#include "BankM6Servlet.h"

#include <QRegularExpression>
#include <cstdio>

#include "DemoExchange.h"
#include "PasswordCipher.h"
#include "TraderSessions.h"

namespace demo {

namespace {

// The table below fills these fields by position, and all are plain strings, so a swapped or
// inserted field would still compile and shift the meaning of every row.
struct DemoBank {
    const char* id;
    const char* name;
    // Support flags ("0" supported) and ask flags ("1" not asked), as the row writes them.
    const char *signing, *signFund, *signBank, *cancel, *cancelFund, *cancelBank, *in, *inFund, *inBank, *out,
        *outFund, *outBank, *balance, *balanceFund, *balanceBank;
    // Only contract "1" counts as signed in the code below; other values are merely passed on in
    // the bank's row.
    const char *start, *end, *branch, *contract, *passwordName;
};

// Signed and unsigned banks; every flag both ways somewhere; the three banks the screens
// single out (13600 with SMS codes, 14900, 02500 never offered for signing or cancelling).
const DemoBank kBanks[] = {
    {"02500", "演示结算银行", "0", "1", "1", "0", "1", "1", "0", "0", "1", "0", "0", "1", "0", "1", "1", "0830", "1600",
     "1", "1", ""},
    {"13600", "短信验证银行", "0", "0", "0", "1", "0", "0", "0", "0", "0", "0", "0", "0", "1", "0", "0", "0900", "1530",
     "0", "-1", "取款密码"},
    {"14900", "提示出金银行", "1", "1", "0", "0", "0", "1", "1", "1", "1", "0", "1", "0", "0", "0", "0", "0900", "1500",
     "1", "1", "查询密码"},
    {"10500", "未签约银行", "0", "0", "1", "1", "1", "0", "0", "1", "0", "1", "1", "1", "1", "1", "1", "0930", "1630", "",
     "-2", ""},
};

// The pool of a trade mode, as the funds screens tie them.
QString poolOfMode(const QString& mode)
{
    // Several modes can share a pool, and a mode without one gives an empty string, which poolList
    // skips.
    if (mode == QLatin1String("1") || mode == QLatin1String("10")) return QStringLiteral("99");
    if (mode == QLatin1String("3")) return QStringLiteral("10");
    if (mode == QLatin1String("4") || mode == QLatin1String("12")) return QStringLiteral("11");
    if (mode == QLatin1String("11")) return QStringLiteral("12");
    return QString();
}

// A catalogue row as "banks_info_query" writes it (IR is element 20).
XmlFields demoBankRow(const DemoBank& b)
{
    // The order of this list matters to banks(), which replaces the contract state by its index;
    // an element added before IR would make it overwrite the wrong one.
    const auto t = [](const char* v) { return QString::fromUtf8(v); };
    return {{QStringLiteral("BKID"), t(b.id)},           {QStringLiteral("BKN"), t(b.name)},
            {QStringLiteral("IMR"), t(b.signing)},       {QStringLiteral("RIFP"), t(b.signFund)},
            {QStringLiteral("RIBP"), t(b.signBank)},     {QStringLiteral("IMD"), t(b.cancel)},
            {QStringLiteral("DIFP"), t(b.cancelFund)},   {QStringLiteral("DIBP"), t(b.cancelBank)},
            {QStringLiteral("IMI"), t(b.in)},            {QStringLiteral("IIFP"), t(b.inFund)},
            {QStringLiteral("IIBP"), t(b.inBank)},       {QStringLiteral("IMO"), t(b.out)},
            {QStringLiteral("OIFP"), t(b.outFund)},      {QStringLiteral("OIBP"), t(b.outBank)},
            {QStringLiteral("IQB"), t(b.balance)},       {QStringLiteral("QBIFP"), t(b.balanceFund)},
            {QStringLiteral("QBIBP"), t(b.balanceBank)}, {QStringLiteral("STT"), t(b.start)},
            {QStringLiteral("ETT"), t(b.end)},           {QStringLiteral("ISB"), t(b.branch)},
            {QStringLiteral("IR"), t(b.contract)},       {QStringLiteral("BPN"), t(b.passwordName)}};
}

} // namespace

// Gives the row as the table lists it, without the trader's own contract state, which isSigned
// adds. An unknown bank gives an empty hash, so its flags read as empty strings, neither "0" nor
// "1".
QHash<QString, QString> BankM6Servlet::catalogueRow(const QString& bankID) const
{
    QHash<QString, QString> out;
    for (const DemoBank& b : kBanks)
        if (bankID == QLatin1String(b.id))
            for (const auto& [element, value] : demoBankRow(b)) out.insert(element, value);
    return out;
}

// The code follows from the number alone, so a given number gives the same code in every run.
// Number 1 gives 472913 + 135791 = 608704; number 2 gives 1081617, cut to its last six digits and
// padded to "081617".
DemoSmsCode sendDemoSmsCode(const QString& serialPrefix, int number, const QString& trader, const QString& about)
{
    DemoSmsCode sent{serialPrefix + QStringLiteral("%1").arg(number, 6, 10, QLatin1Char('0')),
                     QStringLiteral("%1").arg((number * 472913 + 135791) % 1000000, 6, 10, QLatin1Char('0'))};
    std::fprintf(stderr, "demo-exchange: SMS code for %s (%s): %s\n", qPrintable(trader), qPrintable(about),
                 qPrintable(sent.code));
    return sent;
}

// data and sessions are kept as references and must outlive the servlet. A later password change
// is written to fundPasswords_ only, so the demo data keeps the first one.
BankM6Servlet::BankM6Servlet(const DemoData& data, TraderSessions& sessions) : data_(data), sessions_(sessions)
{
    for (const Trader& t : data.traders) fundPasswords_.insert(t.traderId, t.fundPassword);
}

void BankM6Servlet::registerWith(ProtocolRegistry& registry, const QString& path)
{
    registry.add(path, QStringLiteral("banks_info_query"), [this](const XmlRequest& r) { return banks(r); });
    registry.add(path, QStringLiteral("fundspool_info_query"), [this](const XmlRequest& r) { return fundsPools(r); });
    registry.add(path, QStringLiteral("change_funds_password"),
                 [this](const XmlRequest& r) { return changeFundsPassword(r); });
}

// Returns true when the request must stop, with the reply to send in *failure; for a live session
// *failure is left untouched. The session has to belong to the very trader named in U. An empty U
// is turned away before the comparison, so it cannot match an empty answer from traderOfSession.
bool BankM6Servlet::sessionLost(const XmlRequest& req, XmlReply* failure) const
{
    const QString trader = req.value(QStringLiteral("U"));
    if (!trader.isEmpty() && sessions_.traderOfSession(req.value(QStringLiteral("SI"))) == trader) return false;
    *failure = XmlReply::failure(req.protocol, kSessionLost, QStringLiteral("会话已失效，请重新登录"));
    return true;
}

XmlReply BankM6Servlet::banks(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("TTLREC"), QString::number(std::size(kBanks)));
    const QString trader = req.value(QStringLiteral("U"));
    for (const DemoBank& b : kBanks) {
        XmlFields row = demoBankRow(b);
        // When contractState is set, it gets the listed value and its answer replaces it, so the
        // list shows this trader's contract and not the table's.
        if (contractState) row[20].second = contractState(trader, row[0].second, row[20].second);
        reply.row(row);
    }
    return reply;
}

XmlReply BankM6Servlet::fundsPools(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    reply = XmlReply::success(req.protocol);
    // The funds servlet seeds its books from the same poolList, so the ids sent here are the ones
    // its requests accept.
    for (const auto& [id, name] : poolList()) reply.row({{QStringLiteral("FPID"), id}, {QStringLiteral("FPN"), name}});
    return reply;
}

// Follows the order of the trade modes, and the first mode that leads to a pool gives it its name.
// Modes "4" and "12" both lead to pool 11, which is listed once under whichever comes first.
QList<QPair<QString, QString>> BankM6Servlet::poolList() const
{
    QList<QPair<QString, QString>> pools;
    QStringList seen;
    for (const TradeMode& mode : data_.tradeModes) {
        const QString pool = poolOfMode(mode.id);
        if (pool.isEmpty() || seen.contains(pool)) continue;
        seen << pool;
        pools.append({pool, mode.name + QStringLiteral("资金池")});
    }
    return pools;
}

std::optional<BankM6Servlet::WithdrawalTerms> BankM6Servlet::withdrawalTerms(const QString& bankID) const
{
    for (const DemoBank& b : kBanks) {
        if (bankID != QLatin1String(b.id)) continue;
        // In the table "0" means supported or asked, so this turns the flags into plain booleans.
        const auto yes = [](const char* flag) { return QLatin1String(flag) == QLatin1String("0"); };
        // A withdrawal is offered only if the bank supports it and the table lists it as signed.
        // Bank 13600 supports it but has contract "-1", so it is not offered; 02500 is, asking for
        // the fund password and not for the bank's.
        return WithdrawalTerms{QString::fromUtf8(b.name), yes(b.out) && QLatin1String(b.contract) == QLatin1String("1"),
                               yes(b.outFund), yes(b.outBank)};
    }
    return std::nullopt;
}

// No value means that nothing stands in the way. A password is checked only if its flag is exactly
// "0", so the empty flags of an unknown bank check nothing; callers have to turn such a bank away
// first.
std::optional<XmlReply> BankM6Servlet::passwordRefusal(const XmlRequest& req, const QString& askFund,
                                                       const QString& askBank) const
{
    if (askFund == QLatin1String("0") &&
        decipherChangedPassword(req.value(QStringLiteral("FP"))) != fundPassword(req.value(QStringLiteral("U"))))
        return XmlReply::failure(req.protocol, -73, QStringLiteral("资金密码错误"));
    static const QRegularExpression sixDigits(QStringLiteral("\\A[0-9]{6}\\z"));
    if (askBank == QLatin1String("0") && !sixDigits.match(decipherChangedPassword(req.value(QStringLiteral("BP")))).hasMatch())
        return XmlReply::failure(req.protocol, -74, QStringLiteral("银行密码不正确"));
    return std::nullopt;
}

// The trader's own state from contractState goes before the table; without that function the
// listed value decides. An unknown bank is listed as empty.
bool BankM6Servlet::isSigned(const QString& trader, const QString& bankID) const
{
    const QString listed = catalogueRow(bankID).value(QStringLiteral("IR"));
    return (contractState ? contractState(trader, bankID, listed) : listed) == QLatin1String("1");
}

// Goes by the table alone, so the answer is the same for every trader: 02500 and 14900, in that
// order.
QList<QPair<QString, QString>> BankM6Servlet::signedBanks() const
{
    QList<QPair<QString, QString>> banks;
    for (const DemoBank& b : kBanks)
        if (QLatin1String(b.contract) == QLatin1String("1")) banks.append({QString::fromUtf8(b.id), QString::fromUtf8(b.name)});
    return banks;
}

XmlReply BankM6Servlet::changeFundsPassword(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString trader = req.value(QStringLiteral("U"));
    const QString old = decipherChangedPassword(req.value(QStringLiteral("OP")));
    const QString fresh = decipherChangedPassword(req.value(QStringLiteral("NP")));
    // A null result is reported as undecipherable, apart from a password that could be read but is
    // wrong.
    if (old.isNull() || fresh.isNull()) return XmlReply::failure(req.protocol, -4, QStringLiteral("密码无法解密"));
    static const QRegularExpression sixDigits(QStringLiteral("\\A[0-9]{6}\\z"));
    // The old password is checked before the form of the new one, so a request with both wrong is
    // told about the old one.
    if (fundPassword(trader) != old) return XmlReply::failure(req.protocol, -2, QStringLiteral("原资金密码错误"));
    if (!sixDigits.match(fresh).hasMatch())
        return XmlReply::failure(req.protocol, -3, QStringLiteral("资金密码必须为6位数字"));
    // Another request may have changed the password since the check above, so the replacement
    // compares once more under its lock and can still refuse.
    if (!replaceFundPassword(trader, old, fresh))
        return XmlReply::failure(req.protocol, -2, QStringLiteral("原资金密码错误"));
    return XmlReply::success(req.protocol);
}

// Comparing and storing happen under one lock, so of two changes that start from the same old
// password only the first succeeds, unless it stored that same password again.
bool BankM6Servlet::replaceFundPassword(const QString& traderId, const QString& old, const QString& fresh)
{
    {
        QMutexLocker lock(&mutex_);
        if (fundPasswords_.value(traderId) != old) return false;
        fundPasswords_.insert(traderId, fresh);
    }
    // Called after the lock is released: mutex_ is not recursive, so a call from there back into
    // fundPassword would otherwise deadlock.
    sessions_.fundPasswordChanged(traderId);
    return true;
}

// Returns a copy made under the lock, so the caller can compare it without holding anything. An
// unknown trader gives a null string.
QString BankM6Servlet::fundPassword(const QString& traderId) const
{
    QMutexLocker lock(&mutex_);
    return fundPasswords_.value(traderId);
}

} // namespace demo
