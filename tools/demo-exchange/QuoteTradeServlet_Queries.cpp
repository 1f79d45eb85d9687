// The quote servlet's deals and funds, built from each trader's book.
#include "QuoteTradeServlet.h"

#include <QDateTime>
#include <QMutexLocker>
#include <algorithm>

namespace demo {

namespace {

// The contract size, margin rate and fee rate the servlet's commodity replies announce.
constexpr double kQuoteDealUnit = 10;
constexpr double kQuoteDealMarginRate = 0.1;
constexpr double kQuoteDealFeeRate = 0.0003;
// Earlier deals are numbered below every deal of a filled order.
constexpr qint64 kQuoteFirstEarlierDeal = 30001;
constexpr qint64 kQuoteFirstFilledDeal = 40001;

// Rounds to two decimals for the reply alone; the sums behind the funds keep the full double.
QString quoteDealMoney(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

// Counts in money, not price steps: a long opened at 3400 and closed at 3405 for 2 hands gains 5 *
// 2 * 10 = 100, and a short over the same prices loses 100. The stops' closes and the closes
// recorded from outside share it, so both kinds of deal agree.
double QuoteTradeServlet::closeProfit(const Position& p, double price, qint64 quantity)
{
    // A long gains what the price rose since it opened, a short what it fell.
    return (p.buy ? price - p.price : p.price - price) * quantity * kQuoteDealUnit;
}

void QuoteTradeServlet::startStampsAt(qint64 stamp)
{
    QMutexLocker lock(&mutex_);
    // With the counter at 120, a start of 500 stamps the next change 501, while a start of 50
    // leaves it at 120. Going back would hand out stamps a client already holds, and its update
    // queries would miss those changes.
    stamp_ = std::max(stamp_, stamp);
}

// Adds an already filled order and touches no position, since the book has none for this holding.
// Nothing is checked against the book, so the caller answers for the quantity and both prices.
void QuoteTradeServlet::recordOutsideClose(const QString& trader, const QString& commodity, bool longHolding,
                                           qint64 quantity, double price, double openedAt, const QString& holding)
{
    // A throwaway holding that carries the two fields closeProfit reads, the side and the opening
    // price.
    Position closed;
    closed.buy = longHolding;
    closed.price = openedAt;
    QMutexLocker lock(&mutex_);
    Book& book = bookOf(trader);
    Order o;
    o.number = QString::number(nextOrder_++);
    o.commodity = commodity;
    // A long is closed by a sale, a short by a purchase.
    o.buy = !longHolding;
    o.settle = 2;
    o.type = 1;
    o.dealType = 2;
    o.holding = holding;
    o.closedProfit = closeProfit(closed, price, quantity);
    o.state = 2;
    // The traded quantity is what lets dealsOf report this order; left at zero it would be passed
    // over, and the profit would never reach the funds.
    o.quantity = o.traded = quantity;
    o.price = price;
    o.time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    o.changed = ++stamp_;
    book.orders.append(o);
}

// Rebuilds the list from the book on each call and stores nothing, so a deal shows as soon as its
// order has traded hands. The trader goes unused because what differs between traders lies in the
// book.
QList<QuoteTradeServlet::Deal> QuoteTradeServlet::dealsOf(const QString&, const Book& book) const
{
    QList<Deal> deals;
    // The earlier deals of the day: the same for every trader, opens and closes in turn on
    // the first commodity, from nine o'clock on.
    for (int i = 0; i < kEarlierDeals; ++i) {
        Deal d;
        d.number = kQuoteFirstEarlierDeal + i;
        d.order = QString::number(60001 + i);
        d.commodity = QStringLiteral("310001");
        // Four deals make a round: buy open, buy close, sell open, sell close.
        d.buy = i % 4 < 2;
        d.settle = i % 2 == 0 ? 1 : 2;
        d.quantity = 1 + i % 3;
        d.price = 3400 + (i * 7) % 40;
        // Closes lose, break even or gain by i: i = 1 gives 0, i = 3 gives -15 on 1 hand, i = 5
        // gives 45 on 3 hands. Over the 44 deals this adds up to 210, which firmInfo counts in
        // each trader's profits.
        d.profit = d.settle == 2 ? ((i % 3) - 1) * 15.0 * d.quantity : 0;
        d.dealType = d.settle == 2 ? 2 : 1;
        d.holding = QString::number(50000 + d.number % 1000);
        d.fee = d.price * d.quantity * kQuoteDealUnit * kQuoteDealFeeRate;
        // Two deals share a minute, so the last one (i = 43) reads 09:21:19.
        d.time = QStringLiteral("09:%1:%2").arg(i / 2, 2, 10, QLatin1Char('0')).arg((i * 13) % 60, 2, 10, QLatin1Char('0'));
        deals.append(d);
    }
    for (const Order& o : book.orders) {
        // Tests the hands dealt, not the state, so an order withdrawn after a partial fill still
        // reports what it dealt. An order makes one deal however many times it fills: 25 hands
        // filled 10 at a time show as 10, then 20, then 25 under the same number.
        if (o.traded == 0) continue;
        Deal d;
        // Ties the deal's number to its order's: order 70003 is deal 40003. This holds across
        // calls though the list is rebuilt, which paging by number relies on.
        d.number = kQuoteFirstFilledDeal + (o.number.toLongLong() - 70001);
        d.order = o.number;
        d.commodity = o.commodity;
        d.buy = o.buy;
        d.settle = o.settle;
        d.quantity = o.traded;
        d.price = o.price;
        d.profit = o.closedProfit;
        // A limit order keeps the default deal type in the book, so its kind is read from the
        // order type here.
        d.dealType = o.type == 2 ? 3 : o.dealType;
        d.holding = o.holding;
        d.fee = o.price * o.traded * kQuoteDealUnit * kQuoteDealFeeRate;
        d.time = o.time.section(QLatin1Char(' '), 1);
        deals.append(d);
    }
    std::sort(deals.begin(), deals.end(), [](const Deal& a, const Deal& b) { return a.number > b.number; });
    return deals;
}

// Matches under the lock already held, so a fill due at the present quote is in the list returned.
// Calling matchBook here instead would lock the non-recursive mutex twice and hang.
QList<QuoteTradeServlet::DealNotice> QuoteTradeServlet::dealNotices(const QString& trader) const
{
    QMutexLocker lock(&mutex_);
    Book& book = bookOf(trader);
    matchBookLocked(book);
    QList<DealNotice> out;
    const QList<Deal> deals = dealsOf(trader, book);
    for (auto it = deals.crbegin(); it != deals.crend(); ++it)
        out.append({it->number, it->order, it->commodity, it->quantity, it->buy});
    return out;
}

XmlReply QuoteTradeServlet::tradeQuery(const XmlRequest& req) const
{
    XmlReply failure(req.protocol);
    if (sessionLost(req, &failure)) return failure;
    QMutexLocker lock(&mutex_);
    const QList<Deal> deals = dealsOf(req.value(QStringLiteral("U")), bookOf(req.value(QStringLiteral("U"))));
    const QString from = req.value(QStringLiteral("LTI")).trimmed();
    bool counted = false;
    qint64 count = req.value(QStringLiteral("RECCNT")).toLongLong(&counted);
    // A missing, unreadable or zero count means 20. Below, its sign picks the direction and its
    // size, capped at 200, the page length.
    if (!counted || count == 0) count = 20;
    const qint64 size = qMin<qint64>(qAbs(count), 200);
    QList<Deal> page;
    bool newer = true;
    if (from.isEmpty()) {
        // No number: the newest page, as a list that shows the newest first expects.
        page = deals.mid(0, size);
    } else if (count > 0) {
        // The deals just after the number, so repeated pulls close the gap without a hole.
        const qint64 last = from.toLongLong();
        // Walks up from the oldest deal and prepends, so the page holds the nearest newer deals
        // yet still lists the largest number first. LTI 30010 with RECCNT 5 gives 30015 down to
        // 30011.
        QList<Deal> after;
        for (auto it = deals.crbegin(); it != deals.crend() && after.size() < size; ++it)
            if (it->number > last) after.prepend(*it);
        page = after;
    } else {
        newer = false;
        // LTI 30010 with RECCNT -5 gives 30009 down to 30005, which needs no reversal as the list
        // already runs downwards.
        const qint64 first = from.toLongLong();
        for (const Deal& d : deals)
            if (d.number < first && page.size() < size) page.append(d);
    }
    XmlReply reply = XmlReply::success(req.protocol);
    // TC counts the trader's whole day, not the rows of this page.
    reply.result(QStringLiteral("TC"), QString::number(deals.size()));
    reply.result(QStringLiteral("REW"), newer ? QStringLiteral("1") : QStringLiteral("0"));
    for (const Deal& d : page)
        reply.row({{QStringLiteral("TN"), QString::number(d.number)},
                   {QStringLiteral("ON"), d.order},
                   {QStringLiteral("TT"), d.time},
                   {QStringLiteral("BS"), d.buy ? QStringLiteral("1") : QStringLiteral("2")},
                   {QStringLiteral("OC"), QString::number(d.settle)},
                   {QStringLiteral("COI"), d.commodity},
                   {QStringLiteral("TP"), quoteDealMoney(d.price)},
                   {QStringLiteral("OP"), quoteDealMoney(d.price)},
                   {QStringLiteral("TQ"), QString::number(d.quantity)},
                   {QStringLiteral("CPL"), quoteDealMoney(d.profit)},
                   {QStringLiteral("TF"), quoteDealMoney(d.fee)},
                   {QStringLiteral("HP"), quoteDealMoney(d.price)},
                   {QStringLiteral("OT"), d.time},
                   {QStringLiteral("HN"), d.holding},
                   {QStringLiteral("TRT"), QString::number(d.dealType)},
                   {QStringLiteral("OI"), QStringLiteral("M3086001")}});
    return reply;
}

XmlReply QuoteTradeServlet::firmInfo(const XmlRequest& req) const
{
    XmlReply failure(req.protocol);
    if (sessionLost(req, &failure)) return failure;
    QMutexLocker lock(&mutex_);
    const QString trader = req.value(QStringLiteral("U"));
    const Book& book = bookOf(trader);
    const double initial = 100000;
    double margin = 0, floating = 0, frozenMargin = 0, frozenFee = 0, fees = 0, profits = 0;
    for (const Position& p : book.positions) {
        if (p.held <= 0) continue;
        // Margin stands on the opening price, so it stays put while the quote moves: 2 hands
        // opened at 3400 hold 3400 * 2 * 10 * 0.1 = 6800. A holding without a quote still counts
        // here but adds nothing to the floating profit.
        margin += p.price * p.held * kQuoteDealUnit * kQuoteDealMarginRate;
        double buy = 0, sell = 0, step = 0;
        // A long closes at the sell price, a short at the buy price.
        if (quoteOf(p.commodity, &buy, &sell, &step))
            floating += (p.buy ? sell - p.price : p.price - buy) * p.held * kQuoteDealUnit;
    }
    for (const Order& o : book.orders)
        if (o.state == 1) {
            frozenMargin += o.price * (o.quantity - o.traded) * kQuoteDealMarginRate;
            frozenFee += o.price * (o.quantity - o.traded) * kQuoteDealFeeRate;
        }
    for (const Deal& d : dealsOf(trader, book)) {
        fees += d.fee;
        profits += d.profit;
    }
    const double equity = initial + profits + floating - fees;
    // The floating result counts in the equity but not here, so an open gain cannot pay for new
    // orders.
    const double usable = initial + profits - fees - margin - frozenMargin - frozenFee;
    XmlReply reply = XmlReply::success(req.protocol);
    // FR is the equity as a percentage of the margin, 1470.59 for 100000 over 6800, and 0 without
    // holdings, where the division would have no divisor.
    const QList<QPair<const char*, QString>> funds = {
        {"IF", quoteDealMoney(initial)},  {"IQT", QStringLiteral("0")},        {"IOF", quoteDealMoney(0)},
        {"CDM", quoteDealMoney(0)},       {"TDM", quoteDealMoney(0)},          {"DF", quoteDealMoney(0)},
        {"CM", quoteDealMoney(0)},        {"CF", quoteDealMoney(0)},           {"CD", quoteDealMoney(0)},
        {"RM", quoteDealMoney(margin)},   {"RF", quoteDealMoney(floating)},    {"ORF", quoteDealMoney(frozenMargin + frozenFee)},
        {"ORFM", quoteDealMoney(frozenMargin)}, {"ORFF", quoteDealMoney(frozenFee)}, {"OTF", quoteDealMoney(0)},
        {"UF", quoteDealMoney(usable)},   {"FEE", quoteDealMoney(fees)},       {"PL", quoteDealMoney(profits)},
        {"EQT", quoteDealMoney(equity)},  {"FR", quoteDealMoney(margin > 0 ? equity / margin * 100 : 0)},
        {"OC", quoteDealMoney(0)},        {"STA", QStringLiteral("1")},        {"US", QStringLiteral("N")}};
    for (const auto& f : funds) reply.result(QLatin1String(f.first), f.second);
    return reply;
}

} // namespace demo
