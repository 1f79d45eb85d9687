// The quote servlet's limit orders and stops: "orderx", "set_loss_profit",
// "withdraw_loss_profit", and the matching of resting orders and stops against the quote.
#include <QDateTime>
#include <QMutexLocker>
#include <cmath>

#include "QuoteTradeServlet.h"
#include "TraderSessions.h"

namespace demo {

namespace {

QString limitNow()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A price sent: a positive number, or none (0) when the element is empty or "0".
bool limitPriceOf(const QString& text, double* price)
{
    if (text.isEmpty()) {
        *price = 0;
        return true;
    }
    bool ok = false;
    *price = text.toDouble(&ok);
    return ok && *price >= 0;
}

// The last trade day of an order valid for days trade days from day (weekdays).
QDate limitLastDay(QDate day, int days)
{
    for (int i = 1; i < days; ++i) {
        day = day.addDays(1);
        while (day.dayOfWeek() > 5) day = day.addDays(1);
    }
    return day;
}

} // namespace

XmlReply QuoteTradeServlet::limitOrder(const XmlRequest& req)
{
    XmlReply failure(req.protocol);
    if (sessionLost(req, &failure)) return failure;
    const QString commodity = req.value(QStringLiteral("COI"));
    const QString side = req.value(QStringLiteral("BS"));
    if (side != QLatin1String("1") && side != QLatin1String("2"))
        return XmlReply::failure(req.protocol, -1, QStringLiteral("买卖方向不正确"));
    const bool buy = side == QLatin1String("1");
    bool ok = false;
    const qint64 quantity = req.value(QStringLiteral("OQ")).toLongLong(&ok);
    if (!ok || quantity < 1 || quantity > 100) return XmlReply::failure(req.protocol, -1, QStringLiteral("委托数量不正确"));
    double price = 0, stopLoss = 0, stopProfit = 0;
    if (!limitPriceOf(req.value(QStringLiteral("OP")), &price) || !(price > 0))
        return XmlReply::failure(req.protocol, -31, QStringLiteral("委托价格不正确"));
    if (!limitPriceOf(req.value(QStringLiteral("SL")), &stopLoss) ||
        !limitPriceOf(req.value(QStringLiteral("SP")), &stopProfit))
        return XmlReply::failure(req.protocol, -32, QStringLiteral("止损止盈价格不正确"));
    // A buy's stop-loss lies below its price and its take-profit above; a sell's the other way.
    if ((stopLoss > 0 && (buy ? stopLoss >= price : stopLoss <= price)) ||
        (stopProfit > 0 && (buy ? stopProfit <= price : stopProfit >= price)))
        return XmlReply::failure(req.protocol, -32, QStringLiteral("止损止盈价格不正确"));
    const QString validity = req.value(QStringLiteral("ED"));
    const int days = validity.isEmpty() ? 1 : validity.toInt(&ok);
    if (!validity.isEmpty() && (!ok || days < 1)) return XmlReply::failure(req.protocol, -33, QStringLiteral("有效期不正确"));
    const QString partChoice = req.value(QStringLiteral("PT"));
    if (!partChoice.isEmpty() && partChoice != QLatin1String("0") && partChoice != QLatin1String("1"))
        return XmlReply::failure(req.protocol, -1, QStringLiteral("部分成交选项不正确"));
    double ask = 0, bid = 0, step = 0;
    if (!quoteOf(commodity, &ask, &bid, &step)) return XmlReply::failure(req.protocol, -11, QStringLiteral("该商品暂无行情"));
    // A limit price inside the quoted spread is a market order, which this is not. The
    // trader's screen drew the band from the last quote it was sent and lets a price on
    // its edge pass: a price outside the spread of the quote now, or of one served in the
    // last few seconds, stands.
    const auto outsideSpread = [price](double buyAt, double sellAt) { return !(price > sellAt && price < buyAt); };
    if (!outsideSpread(ask, bid) && !servedLately(commodity, outsideSpread))
        return XmlReply::failure(req.protocol, -34, QStringLiteral("指价不在允许范围内"));

    QMutexLocker lock(&mutex_);
    Book& book = bookOf(req.value(QStringLiteral("U")));
    Order o;
    o.number = QString::number(nextOrder_++);
    o.commodity = commodity;
    o.buy = buy;
    o.settle = 1;
    o.type = 2;
    o.state = 1;
    o.quantity = quantity;
    o.price = price;
    o.time = limitNow();
    o.changed = ++stamp_;
    o.stopLoss = stopLoss;
    o.stopProfit = stopProfit;
    o.partTrade = partChoice.isEmpty() ? -1 : partChoice.toInt();
    o.validityDays = days;
    o.lastDay = limitLastDay(tradeDay_, days);
    book.orders.append(o);
    matchBookLocked(book);
    XmlReply reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("TR"), o.number);
    return reply;
}

std::optional<QuoteTradeServlet::HeldPosition> QuoteTradeServlet::heldPosition(const QString& trader,
                                                                              const QString& number) const
{
    QMutexLocker lock(&mutex_);
    const Book& book = bookOf(trader);
    for (const Position& p : book.positions)
        if (p.number == number && p.held > 0) return HeldPosition{p.commodity, p.buy, p.held};
    return std::nullopt;
}

void QuoteTradeServlet::rememberServedLocked(const QString& code, double buy, double sell, qint64 at) const
{
    QList<ServedQuote>& quotes = served_[code];
    while (!quotes.isEmpty() && quotes.first().at < at - kServedQuoteMs) quotes.removeFirst();
    // A quote already remembered is kept once (every poll repeats it until the walk moves).
    if (!quotes.isEmpty() && quotes.last().buy == buy && quotes.last().sell == sell) {
        quotes.last().at = at;
        return;
    }
    quotes.append({at, buy, sell});
}

bool QuoteTradeServlet::servedLately(const QString& code, const std::function<bool(double, double)>& stands) const
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QMutexLocker lock(&mutex_);
    for (const ServedQuote& q : served_.value(code))
        if (q.at >= now - kServedQuoteMs && stands(q.buy, q.sell)) return true;
    return false;
}

XmlReply QuoteTradeServlet::setLossProfit(const XmlRequest& req)
{
    XmlReply failure(req.protocol);
    if (sessionLost(req, &failure)) return failure;
    double stopLoss = 0, stopProfit = 0;
    if (!limitPriceOf(req.value(QStringLiteral("SL")), &stopLoss) ||
        !limitPriceOf(req.value(QStringLiteral("SP")), &stopProfit) || (stopLoss == 0 && stopProfit == 0))
        return XmlReply::failure(req.protocol, -32, QStringLiteral("止损止盈价格不正确"));
    QMutexLocker lock(&mutex_);
    Book& book = bookOf(req.value(QStringLiteral("U")));
    for (Position& p : book.positions) {
        if (p.number != req.value(QStringLiteral("HN")) || p.held == 0) continue;
        // BS names the side that closes the holding.
        if (req.value(QStringLiteral("BS")) != (p.buy ? QLatin1String("2") : QLatin1String("1")))
            return XmlReply::failure(req.protocol, -35, QStringLiteral("平仓方向不正确"));
        // "0" leaves a price as it was.
        if (stopLoss > 0) p.stopLoss = stopLoss;
        if (stopProfit > 0) p.stopProfit = stopProfit;
        p.changed = ++stamp_;
        return XmlReply::success(req.protocol);
    }
    return XmlReply::failure(req.protocol, -36, QStringLiteral("持仓不存在"));
}

XmlReply QuoteTradeServlet::withdrawLossProfit(const XmlRequest& req)
{
    XmlReply failure(req.protocol);
    if (sessionLost(req, &failure)) return failure;
    const QString type = req.value(QStringLiteral("WT"));
    if (type != QLatin1String("1") && type != QLatin1String("2"))
        return XmlReply::failure(req.protocol, -37, QStringLiteral("撤销类型不正确"));
    QMutexLocker lock(&mutex_);
    Book& book = bookOf(req.value(QStringLiteral("U")));
    for (Position& p : book.positions) {
        if (p.number != req.value(QStringLiteral("HN")) || p.held == 0) continue;
        double& price = type == QLatin1String("1") ? p.stopLoss : p.stopProfit;
        if (price == 0)
            return XmlReply::failure(req.protocol, -38,
                                     type == QLatin1String("1") ? QStringLiteral("未设置止损") : QStringLiteral("未设置止盈"));
        price = 0;
        p.changed = ++stamp_;
        return XmlReply::success(req.protocol);
    }
    return XmlReply::failure(req.protocol, -36, QStringLiteral("持仓不存在"));
}

void QuoteTradeServlet::matchBook(const XmlRequest& req) const
{
    XmlReply failure(req.protocol);
    if (sessionLost(req, &failure)) return;
    QMutexLocker lock(&mutex_);
    matchBookLocked(bookOf(req.value(QStringLiteral("U"))));
}

void QuoteTradeServlet::matchBookLocked(Book& book) const
{
    const QString now = limitNow();
    QList<Order> closes;
    for (Order& o : book.orders) {
        if (o.state != 1 || o.type != 2) continue;
        if (o.lastDay.isValid() && tradeDay_ > o.lastDay) {
            o.state = 3;
            o.changed = ++stamp_;
            continue;
        }
        double ask = 0, bid = 0, step = 0;
        if (!quoteOf(o.commodity, &ask, &bid, &step)) continue;
        // A buy fills once the quote offers its price or less, a sell once it bids its price or more.
        if (o.buy ? ask > o.price + 1e-9 : bid < o.price - 1e-9) continue;
        // A part-trade order takes at most the quote's depth each time and rests with the rest.
        const qint64 fill = o.partTrade == 1 ? qMin(o.quantity - o.traded, kPartTradeDepth) : o.quantity - o.traded;
        o.traded += fill;
        if (o.traded == o.quantity) o.state = 2;
        o.changed = ++stamp_;
        if (o.settle != 1) continue;
        Position p;
        p.number = QString::number(nextHolding_++);
        o.holding = p.number;
        p.commodity = o.commodity;
        p.buy = o.buy;
        p.opened = p.held = fill;
        p.price = o.price;
        p.time = now;
        p.changed = o.changed;
        p.stopLoss = o.stopLoss;
        p.stopProfit = o.stopProfit;
        book.positions.append(p);
        book.lineChanged[o.commodity + (o.buy ? QStringLiteral("|1") : QStringLiteral("|2"))] = o.changed;
    }
    for (Position& p : book.positions) {
        if (p.held == 0 || (p.stopLoss == 0 && p.stopProfit == 0)) continue;
        double ask = 0, bid = 0, step = 0;
        if (!quoteOf(p.commodity, &ask, &bid, &step)) continue;
        // A long holding closes by selling at the bid, a short one by buying at the ask.
        const double at = p.buy ? bid : ask;
        const bool lossHit = p.stopLoss > 0 && (p.buy ? at <= p.stopLoss : at >= p.stopLoss);
        const bool profitHit = p.stopProfit > 0 && (p.buy ? at >= p.stopProfit : at <= p.stopProfit);
        if (!lossHit && !profitHit) continue;
        const qint64 stamp = ++stamp_;
        Order close;
        close.number = QString::number(nextOrder_++);
        close.commodity = p.commodity;
        close.buy = !p.buy;
        close.settle = 2;
        close.type = 1;
        close.state = 2;
        close.quantity = close.traded = p.held;
        close.price = at;
        // A price that reaches both stops at once counts as the loss the trader guarded against.
        close.dealType = lossHit ? 4 : 5;
        close.holding = p.number;
        close.closedProfit = closeProfit(p, at, p.held);
        close.time = now;
        close.changed = stamp;
        closes.append(close);
        p.held = 0;
        p.changed = stamp;
        book.lineChanged[p.commodity + (p.buy ? QStringLiteral("|1") : QStringLiteral("|2"))] = stamp;
    }
    book.orders += closes;
}

} // namespace demo
