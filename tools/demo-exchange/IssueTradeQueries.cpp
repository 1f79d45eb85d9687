// The issue trade servlet's queries: the day's orders after a stamp, withdrawal, deals by
// page, holding details and trade sums.
#include "IssueTradeServlet.h"

#include <algorithm>

namespace demo {

namespace {

// Fixed notation with two decimals, so 12.5 goes out as "12.50" and zero as "0.00", never with an
// exponent.
QString issueMoney(double v)
{
    return QString::number(v, 'f', 2);
}

// Deals in a page when RECCNT is missing, unreadable or zero.
constexpr int kIssueDealPage = 20;
// A withdrawal the servlet refuses names the message table's general failure.
constexpr qint64 kIssueWithdrawRefused = -1;

} // namespace

// An incremental poll: the UT of one reply, sent back as the next request's UT, brings only orders
// stamped since. A missing or unreadable UT reads as 0.
XmlReply IssueTradeServlet::orderQuery(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const qint64 since = req.value(QStringLiteral("UT")).trimmed().toLongLong();
    QMutexLocker lock(&mutex_);
    // A copy, so the sort to newest first leaves the account's own list in its order.
    QList<IssueOrder> orders = accountLocked(req.value(QStringLiteral("U"))).orders;
    std::sort(orders.begin(), orders.end(), [](const IssueOrder& a, const IssueOrder& b) { return a.number > b.number; });
    reply = XmlReply::success(req.protocol);
    int count = 0;
    for (const IssueOrder& o : orders) {
        // Strictly later: with UT 7, orders stamped 5 and 7 are left out and one stamped 9 is
        // listed.
        if (o.stamp <= since) continue;
        ++count;
        // BAL is what still rests: 10 ordered and 4 filled gives 6, but 0 once the order is
        // withdrawn, although its quantity and fill stay as they were.
        XmlFields row{{QStringLiteral("ON"), QString::number(o.number)},
                   {QStringLiteral("OT"), o.time},
                   {QStringLiteral("OS"), QString::number(o.state())},
                   {QStringLiteral("BS"), o.side},
                   {QStringLiteral("COI"), o.commodityID},
                   {QStringLiteral("OP"), issueMoney(o.price)},
                   {QStringLiteral("OQ"), QString::number(o.quantity)},
                   {QStringLiteral("BAL"), QString::number(o.withdrawn ? 0 : o.quantity - o.filled)},
                   {QStringLiteral("WDT"), o.withdrawTime}};
        if (!o.type.isEmpty()) row.append({QStringLiteral("OPT"), o.type});
        reply.row(row);
    }
    // TC counts the rows sent, not the account's orders. The stamp is read under the same lock as
    // the orders, so no change can fall between the list and the mark the next poll starts from.
    reply.result(QStringLiteral("TC"), QString::number(count)).result(QStringLiteral("UT"), QString::number(stamp_));
    return reply;
}

// Gives back what the unfilled part holds and marks the order. The order stays in the account's
// list, so orderQuery goes on reporting it.
XmlReply IssueTradeServlet::withdrawOrder(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    // Kept as text and compared with each order's printed number, so unreadable input matches
    // nothing instead of turning into 0.
    const QString number = req.value(QStringLiteral("ON")).trimmed();
    QMutexLocker lock(&mutex_);
    // Must be a reference: the release and the marks below have to reach the stored account.
    IssueAccount& a = accountLocked(req.value(QStringLiteral("U")));
    const auto found = std::find_if(a.orders.begin(), a.orders.end(),
                                    [&](const IssueOrder& o) { return QString::number(o.number) == number; });
    // Only what still rests can be withdrawn.
    if (found == a.orders.end() || found->withdrawn || found->filled >= found->quantity) {
        // One refusal covers an unknown number, an order already withdrawn and one fully filled.
        // For order 1005 EON reads "ORDER_WD:-1,1005".
        XmlReply refused = XmlReply::failure(req.protocol, kIssueWithdrawRefused, QStringLiteral("该委托已不能撤单"));
        refused.result(QStringLiteral("EON"), QStringLiteral("ORDER_WD:%1,%2").arg(kIssueWithdrawRefused).arg(number));
        return refused;
    }
    IssueOrder& o = *found;
    const qint64 rest = o.quantity - o.filled;
    // A buy releases funds at its order price: 10 at 5.00 with 4 filled gives back 30.00. The
    // floor at zero keeps floating point rounding from leaving a tiny negative sum. Any other side
    // releases the goods instead, here 6.
    if (o.side == QLatin1String("1")) a.frozen = std::max(0.0, a.frozen - o.price * double(rest));
    else a.holdings[o.commodityID].frozen -= rest;
    o.withdrawn = true;
    o.withdrawTime = clock_().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The new stamp is higher than any UT handed out before, which is what makes the withdrawal
    // show up in the next orderQuery.
    o.stamp = ++stamp_;
    return XmlReply::success(req.protocol).result(QStringLiteral("EON"), number);
}

XmlReply IssueTradeServlet::dealQuery(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QList<IssueDeal> deals;
    {
        QMutexLocker lock(&mutex_);
        // Copied under the lock, so sorting and paging run without holding it.
        deals = accountLocked(req.value(QStringLiteral("U"))).deals;
    }
    // Both walks below rely on ascending numbers to take the deals nearest to LTI.
    std::sort(deals.begin(), deals.end(), [](const IssueDeal& a, const IssueDeal& b) { return a.number < b.number; });
    const QString after = req.value(QStringLiteral("LTI")).trimmed();
    bool readable = false;
    int count = req.value(QStringLiteral("RECCNT")).toInt(&readable);
    if (!readable || count == 0) count = kIssueDealPage;
    // Without LTI this is 0, and no positive deal number lies below 0; hence the separate test for
    // an empty LTI in both walks.
    const qint64 mark = after.toLongLong();
    // A positive count walks forward from LTI (from the day's first deal without one); a
    // negative one walks back to older deals.
    QList<IssueDeal> page;
    // With deals 1 to 5, LTI 2 and RECCNT 2 pick 3 and 4; LTI 4 and RECCNT -2 pick 3, then 2.
    // Prepending keeps the backward page ascending too, so one output loop serves both.
    if (count > 0) {
        for (const IssueDeal& d : deals)
            if ((after.isEmpty() || d.number > mark) && page.size() < count) page.append(d);
    } else {
        for (auto it = deals.crbegin(); it != deals.crend(); ++it)
            if ((after.isEmpty() || it->number < mark) && page.size() < -count) page.prepend(*it);
    }
    reply = XmlReply::success(req.protocol);
    // TTLREC is the number of all the account's deals, not of those on the page.
    reply.result(QStringLiteral("TTLREC"), QString::number(deals.size()))
        .result(QStringLiteral("REW"), count > 0 ? QStringLiteral("1") : QStringLiteral("0"));
    // Pages list deals newest first.
    for (auto it = page.crbegin(); it != page.crend(); ++it) {
        const IssueDeal& d = *it;
        XmlFields row{{QStringLiteral("TN"), QString::number(d.number)},
                      {QStringLiteral("ON"), QString::number(d.orderNumber)},
                      {QStringLiteral("TI"), d.time},
                      {QStringLiteral("TY"), d.side},
                      {QStringLiteral("COI"), d.commodityID},
                      {QStringLiteral("TP"), issueMoney(d.price)},
                      {QStringLiteral("TQ"), QString::number(d.quantity)},
                      {QStringLiteral("TPM"), issueMoney(d.price)},
                      {QStringLiteral("OP"), issueMoney(d.price)},
                      {QStringLiteral("CPL"), issueMoney(d.income)},
                      {QStringLiteral("CAT"), issueMoney(0)},
                      {QStringLiteral("TF"), issueMoney(0)},
                      {QStringLiteral("ACF"), issueMoney(0)},
                      {QStringLiteral("WF"), issueMoney(0)},
                      {QStringLiteral("IF"), issueMoney(0)},
                      {QStringLiteral("TRF"), issueMoney(0)},
                      {QStringLiteral("TT"), QStringLiteral("0")}};
        // The sale market names the order's mode; the issue market's deals carry none.
        if (!d.orderType.isEmpty()) row.append({QStringLiteral("OT"), d.orderType});
        reply.row(row);
    }
    return reply;
}

// Lots are not stored; they are rebuilt from the account's deals on every call. Without byLot each
// commodity gives a single row at average cost.
XmlReply IssueTradeServlet::holdingDetail(const XmlRequest& req, bool byLot) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString wanted = req.value(QStringLiteral("COMMODITY_ID")).trimmed();
    QMutexLocker lock(&mutex_);
    const IssueAccount& a = accountLocked(req.value(QStringLiteral("U")));
    const QString day = tradeDay_.toString(QStringLiteral("yyyy-MM-dd"));
    reply = XmlReply::success(req.protocol);
    int count = 0;
    // Counted by index because the position also numbers the lot held before the deals.
    for (int i = 0; i < commodities_.size(); ++i) {
        const IssueCommodity& c = commodities_.at(i);
        const auto h = a.holdings.constFind(c.id);
        if (h == a.holdings.constEnd() || h->quantity <= 0) continue;
        if (!wanted.isEmpty() && wanted != c.id) continue;
        struct Lot {
            qint64 number = 0, opened = 0, left = 0;
            double price = 0;
            QString time;
        };
        // The lots the deals opened, oldest first; what the account held before them first of all.
        QList<Lot> lots;
        qint64 bought = 0, sold = 0;
        for (const IssueDeal& d : a.deals) {
            if (d.commodityID != c.id) continue;
            if (d.side == QLatin1String("1")) {
                lots.append({d.number, d.quantity, d.quantity, d.price, d.time});
                bought += d.quantity;
            } else {
                sold += d.quantity;
            }
        }
        // With no lots and both sums at zero, the whole quantity counts as held before the deals
        // and becomes the only lot.
        if (!byLot) {
            // The whole holding as one row.
            bought = sold = 0;
            lots.clear();
        }
        // Holding 12 after buying 10 and selling 3 means 5 were there before.
        const qint64 before = h->quantity - (bought - sold);
        if (before > 0) {
            // The division is sound because holdings of zero or less were skipped above.
            const double average = h->cost / double(h->quantity);
            lots.prepend({900 + i, before, before, average, day + QStringLiteral(" 09:00:00")});
        }
        // Sales use up the oldest lots first: lots of 5 and 10 with 3 sold leave 2 and 10, again
        // the 12 held.
        for (Lot& lot : lots) {
            const qint64 taken = qMin(sold, lot.left);
            lot.left -= taken;
            sold -= taken;
        }
        // What resting sells hold is taken from the newest lots: the lot stays, its free
        // quantity shrinks.
        QHash<qint64, qint64> free;
        qint64 frozen = h->frozen;
        // With 4 frozen, the lots of 2 and 10 have 2 and 6 free.
        for (auto lot = lots.rbegin(); lot != lots.rend(); ++lot) {
            const qint64 held = qMin(frozen, lot->left);
            frozen -= held;
            free.insert(lot->number, lot->left - held);
        }
        for (const Lot& lot : lots) {
            // Sold out lots are dropped, but a lot wholly frozen is still listed, with HQ 0. OQ
            // keeps the quantity it opened with.
            if (lot.left <= 0) continue;
            ++count;
            reply.row({{QStringLiteral("HN"), QString::number(lot.number)},
                       {QStringLiteral("COI"), c.id},
                       {QStringLiteral("P"), issueMoney(lot.price)},
                       {QStringLiteral("OQ"), QString::number(lot.opened)},
                       {QStringLiteral("HQ"), QString::number(free.value(lot.number))},
                       {QStringLiteral("DQ"), QStringLiteral("0")},
                       {QStringLiteral("HF"), issueMoney(lot.price)},
                       {QStringLiteral("HT"), lot.time}});
        }
    }
    reply.result(QStringLiteral("TC"), QString::number(count)).result(QStringLiteral("UT"), QString::number(stamp_));
    return reply;
}

// Adds up the account's deals per commodity, one row for each that was dealt in. Averages are
// weighted by quantity: 10 at 5.00 and 30 at 6.00 give 230 / 40 = 5.75.
XmlReply IssueTradeServlet::tradeSum(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    const IssueAccount& a = accountLocked(req.value(QStringLiteral("U")));
    reply = XmlReply::success(req.protocol);
    for (const IssueCommodity& c : commodities_) {
        qint64 bought = 0, sold = 0;
        double buyAmount = 0, sellAmount = 0;
        for (const IssueDeal& d : a.deals) {
            if (d.commodityID != c.id) continue;
            if (d.side == QLatin1String("1")) {
                bought += d.quantity;
                buyAmount += d.price * double(d.quantity);
            } else {
                sold += d.quantity;
                sellAmount += d.price * double(d.quantity);
            }
        }
        if (bought == 0 && sold == 0) continue;
        // A commodity may have been dealt on one side only; the tests on the quantities keep the
        // other side's average at 0.00 instead of dividing by zero.
        reply.row({{QStringLiteral("COI"), c.id},
                   {QStringLiteral("BQ"), QString::number(bought)},
                   {QStringLiteral("BF"), issueMoney(0)},
                   {QStringLiteral("BUA"), issueMoney(bought ? buyAmount / double(bought) : 0)},
                   {QStringLiteral("SQ"), QString::number(sold)},
                   {QStringLiteral("SF"), issueMoney(0)},
                   {QStringLiteral("SEA"), issueMoney(sold ? sellAmount / double(sold) : 0)},
                   {QStringLiteral("WF"), issueMoney(0)},
                   {QStringLiteral("IF"), issueMoney(0)},
                   {QStringLiteral("TF"), issueMoney(0)}});
    }
    return reply;
}

} // namespace demo
