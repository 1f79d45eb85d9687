/*
 * Answers the funds requests of a trader from books kept in memory, one set per trader. Handlers
 * check the session first, and those that need the books then take mutex_ and call books(), which
 * seeds a month of history on first use. Money moves in and out of a pool through book(), which
 * changes the balance and appends a booking with the new balance, so the flow and the pool agree.
 * The flow queries read the same lists and page them from the newest id down with fundsPage.
 */
#include "BankM6FundsServlet.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "BankM6Servlet.h"
#include "DemoExchange.h"
#include "PasswordCipher.h"

namespace demo {

namespace {
// Fixed notation with two decimals, so a large sum is not sent in exponent form: 500000 becomes
// "500000.00".
QString money(double value)
{
    return QString::number(value, 'f', 2);
}

// Rows newest first after the paging marker ("0" or empty: from the newest).
template <typename Row>
QList<Row> fundsPage(const QList<Row>& oldestFirst, const QString& marker, const std::function<bool(const Row&)>& keep)
{
    // An empty or unreadable marker converts to 0, which the test below takes as no marker, so the
    // page starts at the newest row.
    const qint64 after = marker.toLongLong();
    QList<Row> page;
    for (auto it = oldestFirst.crbegin(); it != oldestFirst.crend() && page.size() < BankM6FundsServlet::kPageSize; ++it) {
        // The marker's own row is skipped too, since the client already has it. With ids 1001 to
        // 1026 all kept, the first page holds 1026 down to 1007, and marker 1007 then gives 1006
        // down to 1001. This needs ids that rise in list order.
        if (after > 0 && it->id >= after) continue;
        if (keep(*it)) page.append(*it);
    }
    return page;
}
} // namespace

// banks is kept as a reference and must outlive this servlet. tradeBase is kept as a function and
// called when a web withdrawal needs the address; today fixes the dates of the seeded history.
BankM6FundsServlet::BankM6FundsServlet(const BankM6Servlet& banks, std::function<QString()> tradeBase, QDate today)
    : banks_(banks), tradeBase_(std::move(tradeBase)), today_(today)
{
}

void BankM6FundsServlet::registerWith(ProtocolRegistry& registry, const QString& path)
{
    // The handlers capture this, so the servlet must stay alive, at the same address, for as long
    // as the registry may call them.
    registry.add(path, QStringLiteral("regest_info_query"), [this](const XmlRequest& r) { return regestInfo(r); });
    registry.add(path, QStringLiteral("fundspool_fundinfo_query"), [this](const XmlRequest& r) { return poolFundInfo(r); });
    registry.add(path, QStringLiteral("fee_query"), [this](const XmlRequest& r) { return fee(r); });
    registry.add(path, QStringLiteral("out_funds"), [this](const XmlRequest& r) { return outFunds(r); });
    registry.add(path, QStringLiteral("m_inout_fundsflow_query"), [this](const XmlRequest& r) { return inoutFlows(r); });
    registry.add(path, QStringLiteral("m_fundsflow_query"), [this](const XmlRequest& r) { return poolFlows(r); });
    registry.add(path, QStringLiteral("totalfunds_query"), [this](const XmlRequest& r) { return totalFunds(r); });
    registry.add(path, QStringLiteral("get_verifycode"), [this](const XmlRequest& r) { return inCode(r); });
    registry.add(path, QStringLiteral("in_funds"), [this](const XmlRequest& r) { return inFunds(r); });
    registry.add(path, QStringLiteral("balance_query"), [this](const XmlRequest& r) { return balance(r); });
}

// Dividing by 10 gives one per mille in hundredths, which are rounded to whole ones before going
// back to units. 12345 gives 1234.5, rounded to 1235, so 12.35; 500 would give 0.50 and is raised
// to 1.00.
double BankM6FundsServlet::feeOf(double amount)
{
    return std::max(1.0, std::round(amount / 10.0) / 100.0);
}

// The balance changes before the booking is appended, so the booking records the balance after it.
// An unknown poolID would create an unnamed pool here, so the handlers check that the pool exists
// first. Booking ids come from one counter for all traders, which is why mutex_ must be held. A
// negative amount takes money out; whether the pool can cover it is for the caller to check.
void BankM6FundsServlet::book(Books& b, const QString& poolID, const QString& code, const QString& name, double amount,
                              const QString& account, const QDateTime& time)
{
    Pool& pool = b.pools[poolID];
    pool.balance += amount;
    b.bookings[poolID].append({nextBooking_++, code, name, amount, pool.balance, account, time});
}

// The reference returned points into books_, so use it only while mutex_ is held and before
// another trader's books are created, which may move the entries.
BankM6FundsServlet::Books& BankM6FundsServlet::books(const QString& trader)
{
    auto it = books_.find(trader);
    if (it != books_.end()) return *it;
    Books& b = books_[trader];
    // Both lists come from the bank servlet and do not depend on the trader, so traders start with
    // the same pools and the same pattern of movements; only the ids differ.
    const auto pools = banks_.poolList();
    const auto signedBanks = banks_.signedBanks();
    for (const auto& [id, name] : pools) {
        b.pools[id] = Pool{name, 0, 0};
        // The opening balance goes through book() like other money, so the flow adds up from zero.
        // It is dated 40 days back, before the oldest seeded movement (25 days) and trade booking
        // (26 days).
        book(b, id, QStringLiteral("100"), QStringLiteral("期初余额"), id == QLatin1String("11") ? 500000.0 : 200000.0,
             QString(), QDateTime(today_.addDays(-40), QTime(9, 0)));
        // Frozen money stays in the balance but is not available: with 200000.00 in the pool,
        // 198800.00 can be used.
        b.pools[id].frozen = 1200.0;
    }
    // The loop below takes remainders by both sizes, which would divide by zero for an empty list.
    // In that case the books keep only their opening balances, if there are pools at all.
    if (pools.isEmpty() || signedBanks.isEmpty()) return b;
    // A month of movements, both ways, in every state the flow shows.
    static const int kStates[] = {1, 1, 1, 0, 2, -1, 4, 3, 1, 5};
    for (int i = 0; i < kHistory; ++i) {
        // One movement a day, oldest first, ending today: i = 0 falls 25 days back at 09:00, and i
        // = 25 falls today at 10:55. The remainders keep the hour within 9 to 16 and the minute
        // below 60.
        const QDateTime time(today_.addDays(-(kHistory - 1 - i)), QTime(9 + i % 8, (i * 7) % 60));
        const QString pool = pools.at(i % pools.size()).first;
        const QString bank = signedBanks.at(i % signedBanks.size()).first;
        // Every third movement is a withdrawal, the others are deposits.
        const int direction = i % 3 == 0 ? 1 : 0;
        // The amounts vary so that rows can be told apart: i = 6 gives 1000 * 2 + 3 = 2003.00.
        const double amount = 1000.0 * (1 + i % 5) + 0.5 * i;
        const int status = kStates[i % std::size(kStates)];
        const double charge = direction == 1 ? feeOf(amount) : 0.0;
        b.movements.append({nextMovement_++, bank, pool, direction, amount, charge, status, time,
                            i % 4 == 0 ? QStringLiteral("演示流水") : QString()});
        // Only a movement with status 1 touches the pool; the others show in the in/out flow
        // alone. A seeded withdrawal is booked as one sum with its fee, so i = 0 with 1000.00 and
        // a fee of 1.00 books -1001.00.
        if (status == 1)
            book(b, pool, direction ? QStringLiteral("202") : QStringLiteral("201"),
                 direction ? QStringLiteral("出金") : QStringLiteral("入金"), direction ? -amount - charge : amount, bank,
                 time);
    }
    // Trade bookings enough for more than a page in every pool.
    for (const auto& [id, name] : pools)
        for (int i = 0; i < kHistory; ++i)
            book(b, id, QStringLiteral("301"), i % 2 ? QStringLiteral("货款") : QStringLiteral("手续费"),
                 i % 2 ? 250.0 + i : -12.5, QString(), QDateTime(today_.addDays(-(kHistory - i)), QTime(14, i)));
    // Each pool now has at least 27 bookings, the opening one and 26 for trade, against a page of
    // 20. The trade bookings were appended last and have the highest ids, so they come first in
    // the pool's flow even where a movement has a later time.
    return b;
}

// Built from the bank table alone, so it needs neither the books nor the lock.
XmlReply BankM6FundsServlet::regestInfo(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (banks_.sessionLost(req, &reply)) return reply;
    reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("UT"), QStringLiteral("1"));
    reply.result(QStringLiteral("IR"), QStringLiteral("1"));
    int n = 0;
    // The first signed bank of the table gets PB "Y" and the rest "N", so the order of the table
    // decides which one it is.
    for (const auto& [id, name] : banks_.signedBanks())
        reply.row({{QStringLiteral("BI"), id},
                   {QStringLiteral("PB"), n++ == 0 ? QStringLiteral("Y") : QStringLiteral("N")},
                   {QStringLiteral("RAN"), QStringLiteral("110907%1000188").arg(id)}});
    return reply;
}

// Asking for a pool can be the trader's first request, in which case books() seeds the history
// before the pool is looked up.
XmlReply BankM6FundsServlet::poolFundInfo(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (banks_.sessionLost(req, &reply)) return reply;
    const QString poolID = req.value(QStringLiteral("FPID"));
    QMutexLocker lock(&mutex_);
    const Books& b = books(req.value(QStringLiteral("U")));
    if (!b.pools.contains(poolID)) return XmlReply::failure(req.protocol, -22, QStringLiteral("资金池不存在"));
    const Pool& pool = b.pools[poolID];
    // Both amounts of the reply are the balance less the frozen part, the same figure outFunds
    // measures a withdrawal against.
    const QString available = money(pool.balance - pool.frozen);
    reply = XmlReply::success(req.protocol);
    reply.row({{QStringLiteral("FPID"), poolID},
               {QStringLiteral("B"), req.value(QStringLiteral("U"))},
               {QStringLiteral("BT"), QStringLiteral("1")},
               {QStringLiteral("OF"), available},
               {QStringLiteral("TF"), available}});
    return reply;
}

// Quotes with the same feeOf that outFunds charges, so the fee shown beforehand is the one taken.
// No bank or pool enters into it.
XmlReply BankM6FundsServlet::fee(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (banks_.sessionLost(req, &reply)) return reply;
    bool ok = false;
    const double amount = req.value(QStringLiteral("OIM")).toDouble(&ok);
    if (!ok || !(amount > 0)) return XmlReply::failure(req.protocol, -23, QStringLiteral("金额无效"));
    reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("FEE"), money(feeOf(amount)));
    return reply;
}

// Bank, amount and passwords are checked before the lock. The pool check, the limit and the
// bookings then run under one lock, so two withdrawals at the same moment cannot both spend the
// same money. Nothing is written until every check has passed.
XmlReply BankM6FundsServlet::outFunds(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (banks_.sessionLost(req, &reply)) return reply;
    const QString trader = req.value(QStringLiteral("U"));
    const QString bankID = req.value(QStringLiteral("BI"));
    const QString poolID = req.value(QStringLiteral("FPI"));
    const auto terms = banks_.withdrawalTerms(bankID);
    // An unknown bank gives no terms at all and is refused just like one that offers no
    // withdrawals.
    if (!terms || !terms->offered) return XmlReply::failure(req.protocol, -21, QStringLiteral("该银行不支持出金"));
    bool ok = false;
    const double amount = req.value(QStringLiteral("OM")).toDouble(&ok);
    if (!ok || !(amount > 0)) return XmlReply::failure(req.protocol, -23, QStringLiteral("出金金额无效"));
    if (terms->asksFund &&
        decipherChangedPassword(req.value(QStringLiteral("FP"))) != banks_.fundPassword(trader))
        return XmlReply::failure(req.protocol, -24, QStringLiteral("资金密码错误"));
    // \A and \z tie the match to the whole text; a $ would also accept a line break after the
    // sixth digit. The bank password is tested for its form only, as the demo stores none to
    // compare.
    static const QRegularExpression sixDigits(QStringLiteral("\\A[0-9]{6}\\z"));
    if (terms->asksBank && !sixDigits.match(decipherChangedPassword(req.value(QStringLiteral("BP")))).hasMatch())
        return XmlReply::failure(req.protocol, -25, QStringLiteral("银行密码必须为6位数字"));

    QMutexLocker lock(&mutex_);
    Books& b = books(trader);
    if (!b.pools.contains(poolID)) return XmlReply::failure(req.protocol, -22, QStringLiteral("资金池不存在"));
    const double charge = feeOf(amount);
    const Pool& pool = b.pools[poolID];
    // The fee has to fit as well: with 1001.00 available, 1000.00 plus 1.00 passes and 1000.50
    // plus 1.00 does not. The tiny margin keeps binary rounding from refusing a withdrawal that
    // uses up exactly what is available.
    if (amount + charge > pool.balance - pool.frozen + 1e-9)
        return XmlReply::failure(req.protocol, -26, QStringLiteral("可出金额不足"));
    const bool onWebPage = bankID == kWebBankID;
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 id = nextMovement_++;
    // For the web page bank the movement stands at status 2, yet the bookings below take the money
    // out of the pool right away, as for the other banks.
    b.movements.append({id, bankID, poolID, 1, amount, charge, onWebPage ? 2 : 1, now, QString()});
    // Amount and fee become two bookings here, unlike the single sum of the seeded withdrawals, so
    // the pool's flow shows the fee as a row of its own.
    book(b, poolID, QStringLiteral("202"), QStringLiteral("出金"), -amount, bankID, now);
    book(b, poolID, QStringLiteral("203"), QStringLiteral("出金手续费"), -charge, bankID, now);
    // A success with its message (the client shows it when no bank page follows).
    reply = XmlReply::failure(req.protocol, 0, onWebPage ? QStringLiteral("请在银行页面完成出金") : QStringLiteral("出金成功"));
    if (!onWebPage) return reply;
    // Servers send Base64 wrapped in lines; the client takes the line breaks out.
    QString address = encipherPassword(tradeBase_() + QStringLiteral("/webbank/index.html"));
    // Each insertion lengthens the text by one, hence the step of kCipherLine + 1. An address of
    // 70 characters is broken at 32 and 65, giving lines of 32, 32 and 6; one of exactly 32 gets
    // no line break.
    for (qsizetype at = kCipherLine; at < address.size(); at += kCipherLine + 1) address.insert(at, QLatin1Char('\n'));
    reply.result(QStringLiteral("BANKURL"), address);
    reply.markup(QStringLiteral("INFOLIST"));
    // orderNo is the movement's id, the same number the in/out flow later shows as IID.
    reply.result(QStringLiteral("INFOLIST"),
                 QStringLiteral("<INFO><K>orderNo</K><V>%1</V></INFO><INFO><K>amount</K><V>%2</V></INFO>")
                     .arg(id)
                     .arg(money(amount)));
    return reply;
}

XmlReply BankM6FundsServlet::inoutFlows(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (banks_.sessionLost(req, &reply)) return reply;
    const QDate start = QDate::fromString(req.value(QStringLiteral("SD")), Qt::ISODate);
    const QDate end = QDate::fromString(req.value(QStringLiteral("ED")), Qt::ISODate);
    // Both dates must be readable ISO dates; a range of a single day, with start equal to end, is
    // allowed.
    if (!start.isValid() || !end.isValid() || start > end)
        return XmlReply::failure(req.protocol, -27, QStringLiteral("查询日期无效"));
    const QString direction = req.value(QStringLiteral("IOTY"));
    QMutexLocker lock(&mutex_);
    const Books& b = books(req.value(QStringLiteral("U")));
    // The same filter serves the count and the page, so the two cannot disagree. "-1" lets both
    // directions through; other values are compared as text with "0" or "1", so an empty one
    // matches nothing. The std::function type is spelled out because fundsPage deduces Row from
    // it, which a bare lambda would not allow.
    const std::function<bool(const Movement&)> keep = [&](const Movement& m) {
        const QDate day = m.time.date();
        return day >= start && day <= end &&
               (direction == QLatin1String("-1") || direction == QString::number(m.direction));
    };
    int total = 0;
    // Counts all matches in the date range, whatever the page marker, so the client can tell how
    // many rows there are beyond this page.
    for (const Movement& m : b.movements) total += keep(m) ? 1 : 0;
    reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("TTLREC"), QString::number(total));
    reply.result(QStringLiteral("TIOM"), QStringLiteral("0"));
    reply.result(QStringLiteral("TFEE"), QStringLiteral("0"));
    for (const Movement& m : fundsPage(b.movements, req.value(QStringLiteral("IID")), keep))
        reply.row({{QStringLiteral("IID"), QString::number(m.id)},
                   {QStringLiteral("AID"), QStringLiteral("M%1").arg(m.id)},
                   {QStringLiteral("TBI"), m.bankID},
                   {QStringLiteral("IOTY"), QString::number(m.direction)},
                   {QStringLiteral("IOM"), money(m.amount)},
                   {QStringLiteral("FEE"), money(m.fee)},
                   {QStringLiteral("ST"), QString::number(m.status)},
                   {QStringLiteral("FPID"), m.poolID},
                   {QStringLiteral("FB"), req.value(QStringLiteral("U"))},
                   {QStringLiteral("TR"), m.status == 1 ? QStringLiteral("成功") : QString()},
                   {QStringLiteral("FBT"), QStringLiteral("1")},
                   {QStringLiteral("OP"), req.value(QStringLiteral("U"))},
                   {QStringLiteral("OT"), QStringLiteral("3")},
                   {QStringLiteral("IOT"), m.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                   {QStringLiteral("NOTE"), m.note}});
    return reply;
}

XmlReply BankM6FundsServlet::poolFlows(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (banks_.sessionLost(req, &reply)) return reply;
    const QString poolID = req.value(QStringLiteral("FPI"));
    QMutexLocker lock(&mutex_);
    const Books& b = books(req.value(QStringLiteral("U")));
    if (!b.pools.contains(poolID)) return XmlReply::failure(req.protocol, -22, QStringLiteral("资金池不存在"));
    const QList<Booking> all = b.bookings.value(poolID);
    reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("TC"), QString::number(all.size()));
    // Row is named explicitly here, which lets the plain lambda convert to the filter type. No
    // booking is filtered out, so TC above is the full length of what the pages run through.
    for (const Booking& k : fundsPage<Booking>(all, req.value(QStringLiteral("FID")), [](const Booking&) { return true; }))
        reply.row({{QStringLiteral("FID"), QString::number(k.id)},
                   {QStringLiteral("SN"), k.code},
                   {QStringLiteral("SNA"), k.name},
                   {QStringLiteral("ON"), QString::number(k.id)},
                   {QStringLiteral("ONA"), k.name},
                   {QStringLiteral("A"), money(k.amount)},
                   {QStringLiteral("B"), money(k.balance)},
                   {QStringLiteral("AA"), k.account},
                   {QStringLiteral("O"), req.value(QStringLiteral("U"))},
                   {QStringLiteral("CT"), k.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}});
    return reply;
}

XmlReply BankM6FundsServlet::totalFunds(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (banks_.sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    const Books& b = books(req.value(QStringLiteral("U")));
    reply = XmlReply::success(req.protocol);
    // Rows come in the text order of the pool ids, because pools is a QMap, and not in the order
    // of poolList.
    for (auto it = b.pools.cbegin(); it != b.pools.cend(); ++it)
        reply.row({{QStringLiteral("FPN"), it->name},
                   {QStringLiteral("B"), money(it->balance)},
                   {QStringLiteral("AF"), money(it->balance - it->frozen)},
                   {QStringLiteral("FF"), money(it->frozen)}});
    return reply;
}

} // namespace demo
