/*
 * Answers the money requests of a demo M3 market from state held in memory. registerWith binds
 * each protocol name to a handler; a handler lets sessionLost refuse the request first, then
 * checks its fields, then reads or changes the trader's Account. accountOf creates accounts on
 * first use, and mutex_ guards them together with the set of traders who have changed their funds
 * password. That mutex is not recursive, so a handler must not hold it when it calls available or
 * firstSettingDue, which lock it themselves. The fund passwords themselves live in funds_.
 */
#include "BankM3Servlet.h"

#include "DemoExchange.h"
#include "TraderSessions.h"

#include <QRegularExpression>

namespace demo {

// Both references are kept for the servlet's life, so the two objects must outlive it.
BankM3Servlet::BankM3Servlet(BankM6Servlet& funds, TraderSessions& sessions) : funds_(funds), sessions_(sessions) {}

void BankM3Servlet::registerWith(ProtocolRegistry& registry, const QString& path)
{
    // The lambdas capture this, so the servlet must stay alive, at the same address, for as long
    // as the registry can call them.
    registry.add(path, QStringLiteral("init_money_pwd"), [this](const XmlRequest& r) { return initMoneyPassword(r); });
    registry.add(path, QStringLiteral("change_funds_password"),
                 [this](const XmlRequest& r) { return changeFundsPassword(r); });
    registry.add(path, QStringLiteral("firm_banks_query"), [this](const XmlRequest& r) { return firmBanks(r); });
    registry.add(path, QStringLiteral("firm_money_query"), [this](const XmlRequest& r) { return firmMoney(r); });
    registry.add(path, QStringLiteral("in_out_funds"), [this](const XmlRequest& r) { return inOutFunds(r); });
    registry.add(path, QStringLiteral("balance_query"), [this](const XmlRequest& r) { return balance(r); });
    registry.add(path, QStringLiteral("funds_records"), [this](const XmlRequest& r) { return fundsRecords(r); });
}

namespace {
QString money(double amount)
{
    // Fixed notation keeps a large sum free of an exponent: 500000 becomes "500000.00".
    return QString::number(amount, 'f', 2);
}
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
} // namespace

const QList<BankM3Servlet::FirmBank>& BankM3Servlet::firmBanks()
{
    // Built on the first call and never changed afterwards, so the pointers bankOf hands out stay
    // valid without a lock. The names are UTF-8 and need fromUtf8; the other fields are plain
    // ASCII.
    static const QList<FirmBank> banks = {
        {"0101", "中国工商银行", "0", "0"},
        {"0102", "中国建设银行", "0", "1"},
        {"0103", "中国农业银行", "1", "0"},
        {"0104", "交通银行", "1", "1"},
    };
    return banks;
}

// Null for an id the table lacks, an empty one included; the handlers answer that with -7 before
// they use the pointer.
const BankM3Servlet::FirmBank* BankM3Servlet::bankOf(const QString& id)
{
    for (const FirmBank& b : firmBanks())
        if (id == QLatin1String(b.id)) return &b;
    return nullptr;
}

// The reference points into accounts_, where inserting another trader may move the entries, so it
// is good only while mutex_ stays held.
BankM3Servlet::Account& BankM3Servlet::accountOf(const QString& traderId)
{
    auto it = accounts_.find(traderId);
    if (it != accounts_.end()) return *it;
    Account a;
    for (const FirmBank& b : firmBanks()) a.bankBalance.insert(QString::fromLatin1(b.id), kStartBankBalance);
    // A few earlier transfers, one remark for each marker and one with none.
    const QDateTime now = QDateTime::currentDateTime();
    const struct {
        int daysAgo;
        const char* bank;
        const char* type;
        double amount;
        const char* status;
        const char* note;
    } seeded[] = {{5, "0101", "0", 10000, "0", "market_in 交易员入金"},
                  {4, "0102", "1", 2000, "0", "market_out 交易员出金"},
                  {3, "0103", "1", 500, "2", "bank_out 银行端出金"},
                  {2, "0104", "0", 3000, "0", "bank_in 银行端入金"},
                  {1, "0101", "2", 5, "1", "手续费"}};
    // A braced list is evaluated left to right, so number takes nextNumber before marketNumber
    // raises it: the first row gets "1" and "M000001", the fifth "5" and "M000005", and the
    // trader's own first transfer gets 6. These rows move no money: the balances keep their
    // starting values.
    for (const auto& t : seeded)
        a.transfers.append({QString::number(a.nextNumber), QStringLiteral("M%1").arg(a.nextNumber++, 6, 10, QLatin1Char('0')),
                            QString::fromLatin1(t.bank), QString::fromLatin1(t.type), money(t.amount),
                            QString::fromLatin1(t.status), QString::fromUtf8(t.note), now.addDays(-t.daysAgo)});
    return *accounts_.insert(traderId, a);
}

// Asking about a trader not seen before creates the account, so the first answer is
// kStartAvailable.
double BankM3Servlet::available(const QString& traderId)
{
    QMutexLocker lock(&mutex_);
    return accountOf(traderId).available;
}

// The funds password comes first, so a request with both wrong gets -4, not -5. The bank password
// is judged by its form alone. An empty optional means the request may go on. No account is
// touched, so callers run this before they take mutex_.
std::optional<XmlReply> BankM3Servlet::passwordRefusal(const XmlRequest& req, const FirmBank& bank) const
{
    const QString trader = req.value(QStringLiteral("U"));
    if (QLatin1String(bank.askFund) == QLatin1String("0") &&
        req.value(QStringLiteral("F_P")) != funds_.fundPassword(trader))
        return XmlReply::failure(req.protocol, -4, QStringLiteral("资金密码错误"));
    // \z, unlike $, does not match before a final line break, so six digits followed by a newline
    // are refused.
    static const QRegularExpression sixDigits(QStringLiteral("\\A[0-9]{6}\\z"));
    if (QLatin1String(bank.askBank) == QLatin1String("0") && !sixDigits.match(req.value(QStringLiteral("B_P"))).hasMatch())
        return XmlReply::failure(req.protocol, -5, QStringLiteral("银行密码错误"));
    return std::nullopt;
}

XmlReply BankM3Servlet::firmBanks(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    // TYPE must be one of three values but does not select rows: each of them gets the whole
    // table.
    const QString type = req.value(QStringLiteral("TYPE"));
    if (type != QLatin1String("0") && type != QLatin1String("1") && type != QLatin1String("2"))
        return XmlReply::failure(req.protocol, -6, QStringLiteral("查询类型错误"));
    reply = XmlReply::success(req.protocol);
    for (const FirmBank& b : firmBanks())
        reply.row({{QStringLiteral("BK_ID"), QString::fromLatin1(b.id)},
                   {QStringLiteral("BK_N"), QString::fromUtf8(b.name)},
                   {QStringLiteral("ASK_F_P"), QString::fromLatin1(b.askFund)},
                   {QStringLiteral("ASK_B_P"), QString::fromLatin1(b.askBank)}});
    return reply;
}

XmlReply BankM3Servlet::firmMoney(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    if (!bankOf(req.value(QStringLiteral("B_I")))) return XmlReply::failure(req.protocol, -7, QStringLiteral("银行不存在"));
    reply = XmlReply::success(req.protocol);
    // The bank only has to exist; the sum is the same for each. available locks mutex_, so it is
    // called with the mutex free.
    reply.result(QStringLiteral("OUT_M"), money(available(req.value(QStringLiteral("U")))));
    return reply;
}

// Bank, type, amount, passwords and balance are checked in that order, and the first to fail gives
// the answer. Nothing changes until the last has passed, so a refused transfer moves no money and
// leaves no record.
XmlReply BankM3Servlet::inOutFunds(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const FirmBank* bank = bankOf(req.value(QStringLiteral("B_I")));
    if (!bank) return XmlReply::failure(req.protocol, -7, QStringLiteral("银行不存在"));
    const QString type = req.value(QStringLiteral("TYPE"));
    if (type != QLatin1String("0") && type != QLatin1String("1"))
        return XmlReply::failure(req.protocol, -6, QStringLiteral("转账类型错误"));
    static const QRegularExpression amountForm(QStringLiteral("\\A\\d*[.]?\\d{1,2}\\z"));
    const QString amountText = req.value(QStringLiteral("M"));
    const double amount = amountText.toDouble();
    if (!amountForm.match(amountText).hasMatch() || !(amount > 0))
        return XmlReply::failure(req.protocol, -8, QStringLiteral("金额格式错误"));
    // Money out asks no bank password, whatever the bank's flag.
    FirmBank asked = *bank;
    // Set on a copy, as bank points into the table all requests share. For 0101, which asks both
    // passwords, money out then needs F_P alone.
    if (type == QLatin1String("1")) asked.askBank = "1";
    if (auto refusal = passwordRefusal(req, asked)) return *refusal;
    const QString trader = req.value(QStringLiteral("U"));
    QMutexLocker lock(&mutex_);
    Account& a = accountOf(trader);
    const QString bankId = QString::fromLatin1(bank->id);
    if (type == QLatin1String("0")) {
        // An amount equal to the balance passes. In either direction the two balances keep their
        // sum: 1000 in from 0101 leaves a new trader 199000 at the bank and 501000 available.
        if (amount > a.bankBalance.value(bankId)) return XmlReply::failure(req.protocol, -9, QStringLiteral("银行账户余额不足"));
        a.bankBalance[bankId] -= amount;
        a.available += amount;
    } else {
        if (amount > a.available) return XmlReply::failure(req.protocol, -10, QStringLiteral("可出金额不足"));
        a.available -= amount;
        a.bankBalance[bankId] += amount;
    }
    const bool in = type == QLatin1String("0");
    // Both numbers come from nextNumber, which is raised under the same lock, so two transfers of
    // one trader cannot share a number.
    a.transfers.append({QString::number(a.nextNumber), QStringLiteral("M%1").arg(a.nextNumber, 6, 10, QLatin1Char('0')),
                        bankId, type, money(amount), QStringLiteral("0"),
                        in ? QStringLiteral("market_in 交易员入金") : QStringLiteral("market_out 交易员出金"),
                        QDateTime::currentDateTime()});
    ++a.nextNumber;
    return XmlReply::success(req.protocol);
}

XmlReply BankM3Servlet::balance(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const FirmBank* bank = bankOf(req.value(QStringLiteral("B_I")));
    if (!bank) return XmlReply::failure(req.protocol, -7, QStringLiteral("银行不存在"));
    if (auto refusal = passwordRefusal(req, *bank)) return *refusal;
    // One lock spans all the sums, so a transfer on another thread cannot fall between them.
    QMutexLocker lock(&mutex_);
    const Account& a = accountOf(req.value(QStringLiteral("U")));
    const QString bankId = QString::fromLatin1(bank->id);
    reply = XmlReply::success(req.protocol);
    // A new trader asking about 0101 reads 500000.00 in A_B, C_O_B and M_B, 0.00 in F_B and
    // 200000.00 in B_B.
    reply.result(QStringLiteral("A_B"), money(a.available))
        .result(QStringLiteral("C_O_B"), money(a.available))
        .result(QStringLiteral("F_B"), money(a.frozen))
        .result(QStringLiteral("M_B"), money(a.available + a.frozen))
        .result(QStringLiteral("B_B"), money(a.bankBalance.value(bankId)))
        .result(QStringLiteral("B_A"), QStringLiteral("6222****%1").arg(bankId));
    return reply;
}

XmlReply BankM3Servlet::fundsRecords(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    // Empty or malformed text gives an invalid date, which is refused with -11 just as a start
    // after the end is.
    const QDate start = QDate::fromString(req.value(QStringLiteral("START_DATE")), kDateFormat);
    const QDate end = QDate::fromString(req.value(QStringLiteral("END_DATE")), kDateFormat);
    if (!start.isValid() || !end.isValid() || start > end)
        return XmlReply::failure(req.protocol, -11, QStringLiteral("查询日期错误"));
    QMutexLocker lock(&mutex_);
    const Account& a = accountOf(req.value(QStringLiteral("U")));
    reply = XmlReply::success(req.protocol);
    for (const Transfer& t : a.transfers) {
        const QDate day = t.time.date();
        // Both end days count, so equal dates select one whole day. On the day the account is
        // seeded, a range from two days ago to today finds the last two seeded rows, then that
        // day's transfers, in the order they were recorded.
        if (day < start || day > end) continue;
        reply.row({{QStringLiteral("R_NU"), t.number},
                   {QStringLiteral("M_NU"), t.marketNumber},
                   {QStringLiteral("T_B"), t.bankId},
                   {QStringLiteral("C_T"), t.type},
                   {QStringLiteral("MO"), t.money},
                   {QStringLiteral("ST"), t.status},
                   {QStringLiteral("NOTE"), t.note},
                   {QStringLiteral("DA"), t.time.toString(kTimeFormat)}});
    }
    return reply;
}

bool BankM3Servlet::sessionLost(const XmlRequest& req, XmlReply* failure) const
{
    const QString trader = req.value(QStringLiteral("U"));
    // An empty U is refused before the lookup, so it can never match an empty answer for an
    // unknown session. failure is written only when the result is true, and the caller then
    // returns it as it stands.
    if (!trader.isEmpty() && sessions_.traderOfSession(req.value(QStringLiteral("S_I"))) == trader) return false;
    *failure = XmlReply::failure(req.protocol, kSessionLost, QStringLiteral("会话已失效，请重新登录"));
    return true;
}

// Only a successful changeFundsPassword adds to passwordSet_, which is held in memory, so with a
// new servlet object each trader is due again.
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
    // HAS_P "1" comes with PWD, "0" comes alone; the first successful change switches a trader
    // from one to the other.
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
    // The form of the new password is judged before the old one is compared, so a request wrong in
    // both gets -3 and never reaches the stored password.
    if (!allowed.match(fresh).hasMatch())
        return XmlReply::failure(req.protocol, -3, QStringLiteral("资金密码须为6至32位字母或数字"));
    if (!funds_.replaceFundPassword(trader, req.value(QStringLiteral("OLD_PASSWORD")), fresh))
        return XmlReply::failure(req.protocol, -2, QStringLiteral("原资金密码错误"));
    // Reached only after the replacement succeeded, so a failed attempt leaves the first setting
    // due. Locking this late keeps mutex_ free during the call into funds_; inserting a trader
    // again changes nothing.
    QMutexLocker lock(&mutex_);
    passwordSet_.insert(trader);
    return XmlReply::success(req.protocol);
}

} // namespace demo
