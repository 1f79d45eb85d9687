// The M6 bank's transfers between funds pools: members of BankM6FundsServlet kept apart
// from its in/out movements.
#include "BankM6FundsServlet.h"

#include "BankM6Servlet.h"
#include "PasswordCipher.h"

namespace demo {

namespace {
QString transferMoneyText(double value)
{
    return QString::number(value, 'f', 2);
}
} // namespace

// Fills a trader's transfer history the first time either method below needs it. Both callers hold
// mutex_, which guards the flag, the list and nextTransfer_. A trader with fewer than two pools
// keeps an empty history.
void BankM6FundsServlet::seedTransfers(Books& b)
{
    if (b.transfersSeeded) return;
    b.transfersSeeded = true;
    const QStringList pools = b.pools.keys();
    if (pools.size() < 2) return;
    // A month of transfers, more than a page, in every state the list shows; history only
    // (the balances already include them).
    for (int i = 0; i < kHistory; ++i) {
        // Neighbouring pools in a ring, so with two or more pools the two sides always differ:
        // with three pools, i = 2 goes from the third back to the first.
        const QString from = pools.at(i % pools.size());
        const QString to = pools.at((i + 1) % pools.size());
        // Amounts cycle from 100 to 700. State 2 is tested before state 0, so i = 4 gives 2, i = 3
        // gives 0 and i = 5 gives 1. Rows run one a day, oldest first, the last one on today_, so
        // IDs rise with time as transferFlows expects.
        b.transfers.append({nextTransfer_++, from, to, 100.0 * (1 + i % 7), i % 9 == 4 ? 2 : (i % 11 == 3 ? 0 : 1),
                            QDateTime(today_.addDays(-(kHistory - 1 - i)), QTime(10 + i % 6, (i * 11) % 60))});
    }
}

XmlReply BankM6FundsServlet::fundsTransfer(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (banks_.sessionLost(req, &reply)) return reply;
    const QString trader = req.value(QStringLiteral("U"));
    const QString from = req.value(QStringLiteral("FFI"));
    const QString to = req.value(QStringLiteral("TFI"));
    bool ok = false;
    const double amount = req.value(QStringLiteral("TM")).toDouble(&ok);
    if (decipherChangedPassword(req.value(QStringLiteral("FP"))) != banks_.fundPassword(trader))
        return XmlReply::failure(req.protocol, -31, QStringLiteral("资金密码错误"));
    // Held to the end, so two transfers at once cannot both pass the balance check on the same
    // money.
    QMutexLocker lock(&mutex_);
    Books& b = books(trader);
    // Must come before the new transfer takes its ID; otherwise the history would get higher IDs
    // and be listed as newer.
    seedTransfers(b);
    // Also keeps the pools[from] lookup below from inserting an empty pool under an unknown ID.
    if (!b.pools.contains(from) || !b.pools.contains(to))
        return XmlReply::failure(req.protocol, -32, QStringLiteral("资金池不存在"));
    if (from == to) return XmlReply::failure(req.protocol, -33, QStringLiteral("转出和转入资金池不能相同"));
    if (!ok || !(amount > 0)) return XmlReply::failure(req.protocol, -34, QStringLiteral("划转金额必须大于0"));
    const Pool& source = b.pools[from];
    // Frozen money cannot move: balance 1000 with 200 frozen allows 800.00 and refuses 800.01. The
    // tiny margin absorbs floating-point rounding when the whole amount is moved.
    if (amount > source.balance - source.frozen + 1e-9)
        return XmlReply::failure(req.protocol, -35,
                                 QStringLiteral("可划转金额不足，可划转%1").arg(transferMoneyText(source.balance - source.frozen)));
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 id = nextTransfer_++;
    b.transfers.append({id, from, to, amount, 1, now});
    // Two entries of opposite sign with one time stamp, each naming the other pool.
    book(b, from, QStringLiteral("401"), QStringLiteral("资金划出"), -amount, to, now);
    book(b, to, QStringLiteral("402"), QStringLiteral("资金划入"), amount, from, now);
    // Code 0 marks success; failure() is used here to carry the message text.
    return XmlReply::failure(req.protocol, 0, QStringLiteral("划转成功"));
}

XmlReply BankM6FundsServlet::transferFlows(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (banks_.sessionLost(req, &reply)) return reply;
    const QDate start = QDate::fromString(req.value(QStringLiteral("SD")), QStringLiteral("yyyy-MM-dd"));
    const QDate end = QDate::fromString(req.value(QStringLiteral("ED")), QStringLiteral("yyyy-MM-dd"));
    if (!start.isValid() || !end.isValid() || start > end)
        return XmlReply::failure(req.protocol, -41, QStringLiteral("日期不正确"));
    // Missing or unreadable text becomes 0, which starts at the newest transfer.
    const qint64 after = req.value(QStringLiteral("ION")).toLongLong();
    const QString trader = req.value(QStringLiteral("U"));
    QMutexLocker lock(&mutex_);
    Books& b = books(trader);
    seedTransfers(b);
    QList<Transfer> inRange;
    double total = 0;
    for (const Transfer& t : b.transfers)
        if (t.time.date() >= start && t.time.date() <= end) {
            inRange.append(t);
            total += t.amount;
        }
    reply = XmlReply::success(req.protocol);
    // Count and sum cover the whole date range, not just the page of rows that follows.
    reply.result(QStringLiteral("TTLREC"), QString::number(inRange.size()));
    reply.result(QStringLiteral("TTM"), transferMoneyText(total));
    // Newest first, after the marker ("0": from the newest).
    int listed = 0;
    for (auto it = inRange.crbegin(); it != inRange.crend() && listed < kPageSize; ++it) {
        // The marker row itself is left out: 21 continues with 20 and below. Skipped rows do not
        // use up the page, and transfers made between two requests get higher IDs, so they do not
        // shift later pages.
        if (after > 0 && it->id >= after) continue;
        ++listed;
        reply.row({{QStringLiteral("ION"), QString::number(it->id)},
                   {QStringLiteral("FFI"), it->from},
                   {QStringLiteral("OB"), trader},
                   {QStringLiteral("TFI"), it->to},
                   {QStringLiteral("IB"), trader},
                   {QStringLiteral("TM"), transferMoneyText(it->amount)},
                   {QStringLiteral("ST"), QString::number(it->status)},
                   {QStringLiteral("TT"), it->time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                   {QStringLiteral("OP"), trader},
                   {QStringLiteral("OT"), QStringLiteral("3")}});
    }
    return reply;
}

} // namespace demo
