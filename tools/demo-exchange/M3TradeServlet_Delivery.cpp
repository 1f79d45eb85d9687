// The M3 servlet's delivery declarations: delay quotations of the market's commodities
// and the traders' declarations, kept apart from the book of orders.
#include "M3TradeServlet.h"

#include <QDateTime>
#include <QMap>
#include <QMutexLocker>
#include <algorithm>

#include "DemoExchange.h"
#include "M6TradeServlet.h"

namespace demo {

// The state behind the delivery protocols: quotations, declarations and the counters that drive
// them. One mutex guards it all, and a handler holds it from its first touch of the desk until its
// reply is built. Whatever changes a quote or a declaration gives it the next clock value, and a
// client sends back the last UT it got to receive only rows stamped later. Because both lists draw
// on the same clock, stamps within one list may skip values.
struct M3TradeServlet::DelayDesk {
    struct Quote {
        QString id;
        qint64 buy = 0, sell = 0, today = 0, traded = 0, neutral = 0;
        double price = 0;
        QString neutralFlag;
        qint64 stamp = 0;
    };
    struct Declaration {
        qint64 number = 0;
        QString time, status, side, kind, trader, commodityID;
        qint64 quantity = 0, open = 0;
        qint64 stamp = 0;
    };

    QMutex mutex;
    QList<Quote> quotes;
    QList<Declaration> declarations;
    qint64 clock = 0;           // update stamps, shared by quotes and declarations
    // Counts up once for each declaration accepted, so a number names one declaration and list
    // order is also order of age.
    qint64 nextNumber = 3001;
    int polls = 0;
    // Queries counted per trader, so one trader's polling does not advance the matching of
    // another's declarations.
    QMap<QString, int> queries;   // per trader

    // Fills the quotes once, on the first quotation poll, with the caller holding the mutex. Later
    // calls return at once, so prices stay as copied then. If no commodity qualifies, the list
    // stays empty and the next poll tries again.
    void ensureQuotes(const QList<M6Commodity>& commodities)
    {
        if (!quotes.isEmpty()) return;
        int i = 0;
        for (const M6Commodity& c : commodities) {
            // Neither a commodity kept back nor a suspended one takes declarations: the
            // trader's commodity list has no name for either.
            if (c.unlisted || c.suspended) continue;
            // i counts the commodities quoted, not those skipped, so the figures run without gaps:
            // the first gets 20 to buy, 15 to sell and flag "0", the second 25, 18 and flag "1".
            Quote q;
            q.id = c.id;
            q.buy = 20 + 5 * i;
            q.sell = 15 + 3 * i;
            q.today = 40 + i;
            q.traded = 10 + 2 * i;
            q.neutral = i % 3;
            q.neutralFlag = i % 2 == 0 ? QStringLiteral("0") : QStringLiteral("1");
            q.price = c.settlePrice;
            q.stamp = ++clock;
            quotes.append(q);
            ++i;
        }
    }
};

namespace m3delivery {

// True only for plain digits worth more than zero. The character check refuses signs and spaces,
// which toLongLong alone would let through, and ok turns false for a number too long for 64 bits.
// "007" passes as 7; "0", "+5" and an empty text do not.
bool digitsAboveZero(const QString& text)
{
    if (text.isEmpty()) return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    bool ok = false;
    return text.toLongLong(&ok) > 0 && ok;
}

} // namespace m3delivery

// Raises the starting point of the stamps. The desk exists only after registerDelivery, so an
// earlier call leaves the delivery clock alone. The larger value wins, as stamps must not run
// backwards: with the clock at 7, a stamp of 5 changes nothing, while 100 makes the next change
// 101.
void M3TradeServlet::startStampsAt(qint64 stamp)
{
    startConditionStampsAt(stamp);
    if (!delay_) return;
    QMutexLocker lock(&delay_->mutex);
    delay_->clock = std::max(delay_->clock, stamp);
}

// Creates the desk before adding the handlers, since they use it without a check. A second call
// keeps the existing desk and its data. The handlers capture this servlet by pointer, so it has to
// outlive their use by the registry.
void M3TradeServlet::registerDelivery(ProtocolRegistry& registry, const QString& path)
{
    if (!delay_) delay_ = std::make_shared<DelayDesk>();
    registry.add(path, QStringLiteral("delay_hq"), [this](const XmlRequest& r) { return delayQuotations(r); });
    registry.add(path, QStringLiteral("delay_tradestatus_query"), [this](const XmlRequest& r) { return delayTradeStatus(r); });
    registry.add(path, QStringLiteral("delayorder"), [this](const XmlRequest& r) { return declare(r); });
    registry.add(path, QStringLiteral("delayorder_wd"), [this](const XmlRequest& r) { return withdrawDeclaration(r); });
    registry.add(path, QStringLiteral("delayorder_query"), [this](const XmlRequest& r) { return declarations(r); });
}

XmlReply M3TradeServlet::delayQuotations(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    // Text that is not a number reads as 0, and since stamps start above 0 that asks for the whole
    // list.
    const qint64 since = req.value(QStringLiteral("UT")).toLongLong();
    QMutexLocker lock(&delay_->mutex);
    delay_->ensureQuotes(market_.commodities());
    // Each poll moves one commodity's quantities, in turn.
    if (!delay_->quotes.isEmpty()) {
        // The poll count is shared by all traders. With three quotes, poll 0 moves the first and
        // poll 4 the second, while the step cycles through 1, 2 and 3.
        DelayDesk::Quote& q = delay_->quotes[delay_->polls % delay_->quotes.size()];
        const int step = 1 + delay_->polls % 3;
        q.buy += step;
        // The sell side rises on even polls and falls on odd ones, by no more than it holds, so it
        // stops at zero.
        q.sell += (delay_->polls % 2 == 0) ? step : -qMin<qint64>(step, q.sell);
        q.traded += 1;
        // The new stamp is above any UT handed out before, so the moved quote is part of this very
        // answer.
        q.stamp = ++delay_->clock;
    }
    ++delay_->polls;
    reply = XmlReply::success(req.protocol);
    int rows = 0;
    for (const DelayDesk::Quote& q : delay_->quotes) {
        if (q.stamp <= since) continue;
        ++rows;
        reply.row({{QStringLiteral("CO_I"), q.id},
                   {QStringLiteral("BQ"), QString::number(q.buy)},
                   {QStringLiteral("SQ"), QString::number(q.sell)},
                   {QStringLiteral("TTQ"), QString::number(q.today)},
                   {QStringLiteral("TQ"), QString::number(q.traded)},
                   {QStringLiteral("PR"), QString::number(q.price, 'f', 2)},
                   {QStringLiteral("SQTY"), QString::number(q.neutral)},
                   {QStringLiteral("N_F"), q.neutralFlag}});
    }
    // The clock is read under the same lock as the rows, so no change can fall between them and be
    // missed by the next poll.
    reply.result(QStringLiteral("UT"), QString::number(delay_->clock)).result(QStringLiteral("TTLREC"), QString::number(rows));
    return reply;
}

// Answers from the commodity's place among those not unlisted, counted from 0: an even place gives
// "0", an odd one "1". It reads nothing from the desk and so takes no lock.
XmlReply M3TradeServlet::delayTradeStatus(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString id = req.value(QStringLiteral("C_I"));
    int index = -1, listed = 0;
    for (const M6Commodity& c : market_.commodities()) {
        if (c.unlisted) continue;
        if (c.id == id) index = listed;
        ++listed;
    }
    if (index < 0) return XmlReply::failure(req.protocol, -23, QStringLiteral("商品不存在"));
    // Every other commodity lets the trader choose a side; the rest take neutral declarations.
    return XmlReply::success(req.protocol).result(QStringLiteral("STA"), index % 2 == 0 ? QStringLiteral("0") : QStringLiteral("1"));
}

// Checks quantity, kind, side and commodity in that order and answers with the first failure. All
// of this comes before the lock, so a refused declaration uses up neither a number nor a stamp.
XmlReply M3TradeServlet::declare(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString quantity = req.value(QStringLiteral("Q"));
    const QString kind = req.value(QStringLiteral("S_B"));
    const QString side = req.value(QStringLiteral("B_S"));
    const QString id = req.value(QStringLiteral("C_I"));
    if (!m3delivery::digitsAboveZero(quantity))
        return XmlReply::failure(req.protocol, -21, QStringLiteral("申报数量不正确"));
    if (kind != QLatin1String("1") && kind != QLatin1String("2"))
        return XmlReply::failure(req.protocol, -22, QStringLiteral("申报类型不正确"));
    // Only kind "1" needs a side; for kind "2" the side is stored as it was sent.
    if (kind == QLatin1String("1") && side != QLatin1String("1") && side != QLatin1String("2"))
        return XmlReply::failure(req.protocol, -22, QStringLiteral("交收申报须选择买卖方向"));
    bool known = false;
    for (const M6Commodity& c : market_.commodities())
        if (c.id == id && !c.unlisted) known = true;
    if (!known) return XmlReply::failure(req.protocol, -23, QStringLiteral("商品不存在"));
    QMutexLocker lock(&delay_->mutex);
    DelayDesk::Declaration d;
    d.number = delay_->nextNumber++;
    d.time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    d.status = QStringLiteral("1");
    d.side = side;
    d.kind = kind;
    d.trader = req.value(QStringLiteral("U"));
    d.commodityID = id;
    d.quantity = quantity.toLongLong();
    // Nothing is matched yet, so the whole quantity is open; declarations() lowers it later.
    d.open = d.quantity;
    d.stamp = ++delay_->clock;
    delay_->declarations.append(d);
    return XmlReply::success(req.protocol).result(QStringLiteral("MESSAGE"), QStringLiteral("申报成功"));
}

// Withdraws a declaration of the asking trader: "1" becomes "5" and "2" becomes "6", while the
// open quantity stays as it was.
XmlReply M3TradeServlet::withdrawDeclaration(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    bool numeric = false;
    const qint64 number = req.value(QStringLiteral("O_N")).toLongLong(&numeric);
    const QString trader = req.value(QStringLiteral("U"));
    QMutexLocker lock(&delay_->mutex);
    for (DelayDesk::Declaration& d : delay_->declarations) {
        if (!numeric || d.number != number || d.trader != trader) continue;
        // The number is unique, so once it is found in another status there is nothing left to
        // look for, and the loop ends in the refusal below.
        if (d.status != QLatin1String("1") && d.status != QLatin1String("2")) break;
        d.status = d.status == QLatin1String("1") ? QStringLiteral("5") : QStringLiteral("6");
        // Without a new stamp the trader's next query would leave out the changed status.
        d.stamp = ++delay_->clock;
        return XmlReply::success(req.protocol);
    }
    return XmlReply::failure(req.protocol, -24, QStringLiteral("申报不存在或已不能撤销"));
}

XmlReply M3TradeServlet::declarations(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const qint64 since = req.value(QStringLiteral("UT")).toLongLong();
    const QString trader = req.value(QStringLiteral("U"));
    QMutexLocker lock(&delay_->mutex);
    // Every fourth query the trader's oldest open declaration is matched a step further:
    // first half of it, then the rest.
    if (++delay_->queries[trader] % 4 == 0) {
        DelayDesk::Declaration* next = nullptr;
        for (DelayDesk::Declaration& d : delay_->declarations)
            if (d.trader == trader && d.status == QLatin1String("1")) {
                next = &d;
                break;
            }
        // Untouched declarations go before half matched ones. With two of them, A and B, query 4
        // halves A, query 8 halves B, query 12 completes A and query 16 completes B.
        if (!next)
            for (DelayDesk::Declaration& d : delay_->declarations)
                if (d.trader == trader && d.status == QLatin1String("2")) {
                    next = &d;
                    break;
                }
        if (next) {
            if (next->status == QLatin1String("1") && next->quantity > 1) {
                next->status = QStringLiteral("2");
                // The half is rounded down, so the open rest is the larger part: of 5, 2 are
                // matched and 3 stay open. A quantity of 1 cannot be split and goes straight to
                // "3".
                next->open = next->quantity - next->quantity / 2;
            } else {
                next->status = QStringLiteral("3");
                next->open = 0;
            }
            next->stamp = ++delay_->clock;
        }
    }
    reply = XmlReply::success(req.protocol);
    int rows = 0;
    for (const DelayDesk::Declaration& d : delay_->declarations) {
        if (d.trader != trader || d.stamp <= since) continue;
        ++rows;
        reply.row({{QStringLiteral("OR_N"), QString::number(d.number)},
                   {QStringLiteral("TIME"), d.time},
                   {QStringLiteral("STA"), d.status},
                   {QStringLiteral("TYPE"), d.side},
                   {QStringLiteral("SE_F"), d.kind},
                   {QStringLiteral("TR_I"), d.trader},
                   {QStringLiteral("CO_I"), d.commodityID},
                   {QStringLiteral("QTY"), QString::number(d.quantity)},
                   {QStringLiteral("NO_QTY"), QString::number(d.open)}});
    }
    reply.result(QStringLiteral("UT"), QString::number(delay_->clock)).result(QStringLiteral("TTLREC"), QString::number(rows));
    return reply;
}

} // namespace demo
