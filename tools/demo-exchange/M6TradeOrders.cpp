// The demo M6 market's trading protocols: placing orders, the quantity a trader may order
// and the holding lines. Orders meet a book made of the quotation's best prices: a buy at
// or above the best ask (last + one tick) trades at that ask, a sell at or below the best
// bid (the last price) at that bid; anything else rests until a later quotation reaches
// its price.
#include "M6TradeServlet.h"

#include "DemoExchange.h"
#include "TraderSessions.h"

#include <QMutexLocker>
#include <QRegularExpression>
#include <cmath>

namespace demo {

namespace {

// Both codes are "1" but belong to different fields, the side and the open/close flag, so a
// comparison with the wrong constant compiles and can pass unnoticed.
const QString kBuy = QStringLiteral("1");
const QString kOpen = QStringLiteral("1");

// Who may open or close what, by trade mode and whether the firm trades the commodity
// directly: each entry lists the allowed (side, open/close) pairs as "BS:OC".
bool permitted(const QString& mode, bool directFirm, const QString& side, const QString& openClose)
{
    // Mode "1" lets the other firms only buy to close ("1:2") or sell to open ("2:1"); mode "2"
    // lets them only buy to open or sell to close. Modes "3" and "4" allow openings only, the
    // direct firm on one side and the others on the opposite one.
    static const QHash<QString, QPair<QStringList, QStringList>> table = {
        // mode: {allowed for the direct firm, allowed for the others}
        {QStringLiteral("0"), {{"1:1", "1:2", "2:1", "2:2"}, {"1:1", "1:2", "2:1", "2:2"}}},
        {QStringLiteral("1"), {{"1:1", "1:2", "2:1", "2:2"}, {"1:2", "2:1"}}},
        {QStringLiteral("2"), {{"1:1", "1:2", "2:1", "2:2"}, {"1:1", "2:2"}}},
        {QStringLiteral("3"), {{"1:1"}, {"2:1"}}},
        {QStringLiteral("4"), {{"2:1"}, {"1:1"}}},
    };
    // A mode outside the table permits nothing, and a side or flag outside the codes fails as
    // well, since the joined text is in no list.
    const auto it = table.constFind(mode);
    if (it == table.cend()) return false;
    const QStringList& allowed = directFirm ? it->first : it->second;
    return allowed.contains(side + QLatin1Char(':') + openClose);
}

// True when value is a whole number of steps; step must not be 0. Binary division of decimals is
// inexact, so 10.3 / 0.1 may miss 103 by a trace and must still pass, while 10.25 / 0.1 gives
// 102.5, half a step off, and fails.
bool onStep(double value, double step)
{
    const double units = value / step;
    return std::abs(units - std::round(units)) < 1e-6;
}

XmlReply refused(const QString& protocol, qint64 code, const char* message)
{
    return XmlReply::failure(protocol, code, QString::fromUtf8(message));
}

} // namespace

// The day's lowest and highest price, 10 % either side of the settlement price, each rounded to
// the nearest tick so that the limit itself can be ordered at. A settlement price of 103 with tick
// 1 gives 92.7 and 113.3, so the limits are 93 and 113.
QPair<double, double> M6TradeServlet::priceLimits(const M6Commodity& c) const
{
    return {std::round(c.settlePrice * 0.9 / c.tick) * c.tick, std::round(c.settlePrice * 1.1 / c.tick) * c.tick};
}

// The rates are the same for every commodity; only the trade unit differs. Five units at 100 with
// a trade unit of 10 are 5000 of money, so a margin of 500 and a fee of 2.50.
M6Terms M6TradeServlet::termsOf(const M6Commodity& c)
{
    return M6Terms{c.tradeUnit, 0.1, 0.0005};
}

// The handlers keep the this pointer, so the servlet must live for as long as the registry may
// call them.
void M6TradeServlet::registerTrading(ProtocolRegistry& registry, const QString& path)
{
    registry.add(path, QStringLiteral("order"), [this](const XmlRequest& r) { return placeOrder(r); });
    registry.add(path, QStringLiteral("query_buyorsell_quantity"),
                 [this](const XmlRequest& r) { return referenceQuantity(r); });
    registry.add(path, QStringLiteral("hold_query"), [this](const XmlRequest& r) { return holdings(r); });
}

// The first check that fails decides the code the client gets. Session, commodity, codes, number
// formats and trade mode come before the lock; price limits, tick and the funds or holding are
// checked under it. The book records nothing until all have passed, so a refused order freezes
// nothing.
XmlReply M6TradeServlet::placeOrder(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString trader = req.value(QStringLiteral("U"));
    const M6Commodity* c = find(req.value(QStringLiteral("COI")));
    if (!c) return refused(req.protocol, -1, "商品不存在");

    M6Order order;
    order.commodityID = c->id;
    order.side = req.value(QStringLiteral("BS"));
    order.openClose = req.value(QStringLiteral("OC"));
    // A listing market's order names its mode: a listing ("1") or a pick ("2").
    if (const QString mode = req.value(QStringLiteral("OPT")); mode == QLatin1String("1") || mode == QLatin1String("2"))
        order.orderMode = mode;
    if ((order.side != kBuy && order.side != QLatin1String("2")) ||
        (order.openClose != kOpen && order.openClose != QLatin1String("2")))
        return refused(req.protocol, -2, "买卖方向或开平标志错误");

    // Prices and quantities as a server reads them: plain decimals, whole quantities.
    static const QRegularExpression decimal(QStringLiteral("^\\d+(\\.\\d+)?$"));
    static const QRegularExpression whole(QStringLiteral("^\\d+$"));
    const QString price = req.value(QStringLiteral("OP"));
    const QString quantity = req.value(QStringLiteral("OQ"));
    if (!decimal.match(price).hasMatch() || price.toDouble() <= 0) return refused(req.protocol, -3, "委托价格错误");
    // At most nine characters, so 999999999 is the largest quantity. Text too long for a qint64
    // converts to 0 and is refused by the same line.
    if (!whole.match(quantity).hasMatch() || quantity.toLongLong() <= 0 || quantity.size() > 9)
        return refused(req.protocol, -4, "委托数量错误");
    order.price = price.toDouble();
    order.quantity = quantity.toLongLong();

    if (!permitted(c->tradeMode, c->directFirm, order.side, order.openClose))
        return refused(req.protocol, -5, "该商品不允许此交易");

    // Held to the end, so that the funds or holding check, addOrder and fill are one step for
    // other orders placed here; otherwise two orders could both pass on the same funds. The book
    // takes its own lock inside each call, after this one.
    QMutexLocker lock(&mutex_);
    const auto [down, up] = priceLimits(*c);
    // The small margin lets a price equal to a limit pass when the limit's multiplication by the
    // tick left a rounding error.
    if (order.price < down - 1e-9 || order.price > up + 1e-9) return refused(req.protocol, -6, "委托价格超出涨跌停板");
    if (!onStep(order.price, c->tick)) return refused(req.protocol, -7, "委托价格不是最小变动价位的整数倍");
    const M6Terms terms = termsOf(*c);
    // The book takes the trade day as text, so the format must stay the same here, in
    // matchRestingLocked and in referenceQuantity.
    const QString day = tradeDay_.toString(QStringLiteral("yyyy-MM-dd"));

    if (order.openClose == kOpen) {
        // The funds must cover the order at its own price, even when it goes on to trade at a
        // lower ask.
        if (book_.availableToOpen(trader, order.price, terms) < order.quantity)
            return refused(req.protocol, -102130030001, "可用资金不足");
    } else {
        order.closeMode = req.value(QStringLiteral("CM"));
        if (order.closeMode.isEmpty()) order.closeMode = QStringLiteral("1");
        order.assignedTime = req.value(QStringLiteral("ST"));
        order.assignedPrice = req.value(QStringLiteral("SP"));
        order.holdingBill = req.value(QStringLiteral("SH"));
        static const QStringList modes{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
        if (!modes.contains(order.closeMode)) return refused(req.protocol, -8, "转让方式错误");
        // Only mode "2" has its extra field checked here. The price of mode "3" and the bill of
        // mode "4" are left to the book, which narrows the bills by them in closable.
        if (order.closeMode == QLatin1String("2") && order.assignedTime != QLatin1String("1") &&
            order.assignedTime != QLatin1String("2"))
            return refused(req.protocol, -8, "转让方式错误");
        // What resting closes hold is already left out: with 5 open and 3 held by an earlier
        // close, a new close of 3 finds only 2 and is refused.
        if (book_.closable(trader, order, day) < order.quantity) return refused(req.protocol, -102130030002, "可转让持仓不足");
    }

    // The order has to be in the book before it can trade, because fill finds it by the number
    // given here.
    const M6Order placed = book_.addOrder(trader, order, terms, day);
    const double last = last_.value(c->id);
    const double ask = last + c->tick;
    // An order that reaches the market trades its whole quantity at the market's price, not its
    // own. With last 100 and tick 1, a buy at 103 trades at 101 and a sell at 98 trades at 100,
    // while a buy at 100 rests.
    if (matchesMarket_ && placed.side == kBuy && placed.price >= ask - 1e-9)
        book_.fill(trader, placed.number, placed.quantity, ask, terms, day);
    else if (matchesMarket_ && placed.side != kBuy && placed.price <= last + 1e-9)
        book_.fill(trader, placed.number, placed.quantity, last, terms, day);

    // The reply reads the same whether the order traded at once or rests; the client learns of a
    // trade from the order and deal queries.
    reply = XmlReply::success(req.protocol);
    // Clients show an acceptance's message as the server words it.
    reply.result(QStringLiteral("MESSAGE"), QStringLiteral("委托成功"))
        .result(QStringLiteral("ON"), QString::number(placed.number))
        .result(QStringLiteral("OT"), placed.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
        .result(QStringLiteral("TR"), QString());
    return reply;
}

// Trades the resting orders that the current last price has reached. It takes no lock itself but
// reads last_ and tradeDay_, which placeOrder reads under mutex_, so the caller must hold mutex_.
void M6TradeServlet::matchRestingLocked(const M6Commodity& c)
{
    if (!matchesMarket_) return;
    const double last = last_.value(c.id);
    const double ask = last + c.tick;
    const QString day = tradeDay_.toString(QStringLiteral("yyyy-MM-dd"));
    // The list holds copies, so fill can change the book's orders while the loop runs.
    for (const M6TradeBook::LiveOrder& live : book_.liveOrders(c.id)) {
        const M6Order& o = live.order;
        const bool buyReached = o.side == kBuy && o.price >= ask - 1e-9;
        const bool sellReached = o.side != kBuy && o.price <= last + 1e-9;
        // Unlike a new order, a resting one trades at its own price. A buy resting at 99 with tick
        // 1 is reached once last falls to 98, and still trades at 99 if last drops straight to 95.
        if (buyReached || sellReached) book_.fill(live.trader, o.number, o.resting(), o.price, termsOf(c), day);
    }
}

XmlReply M6TradeServlet::referenceQuantity(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString trader = req.value(QStringLiteral("U"));
    const M6Commodity* c = find(req.value(QStringLiteral("COI")));
    if (!c) return refused(req.protocol, -1, "商品不存在");
    const QString side = req.value(QStringLiteral("BS"));
    qint64 quantity = 0;
    QMutexLocker lock(&mutex_);
    // A close is answered by a trial order of normal close mode, so the figure spans all the bills
    // such a close may take. The trial order is never added to the book.
    if (req.value(QStringLiteral("OC")) == QLatin1String("2")) {
        M6Order close;
        close.commodityID = c->id;
        close.side = side;
        close.openClose = QStringLiteral("2");
        close.closeMode = QStringLiteral("1");
        quantity = book_.closable(trader, close, tradeDay_.toString(QStringLiteral("yyyy-MM-dd")));
    } else {
        // Without a typed price the last price stands in.
        const double typed = req.value(QStringLiteral("P")).toDouble();
        quantity = book_.availableToOpen(trader, typed > 0 ? typed : last_.value(c->id), termsOf(*c));
    }
    reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("Q"), QString::number(quantity));
    return reply;
}

// Folds the trader's bills into one line per commodity and side, then drops the lines the client
// need not see. holddetail_query answers the same bills one by one.
XmlReply M6TradeServlet::holdings(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString trader = req.value(QStringLiteral("U"));
    const QString only = req.value(QStringLiteral("COI"));
    const QString since = req.value(QStringLiteral("UT"));
    const qint64 sinceStamp = since.toLongLong();

    struct Line {
        qint64 held = 0, frozen = 0, stamp = 0;
        double cost = 0, margin = 0;
    };
    QMap<QPair<QString, QString>, Line> lines;   // (commodity, side), sorted for a stable reply
    // Read before the bills: a change made in between is then answered again by the next query
    // instead of being missed.
    const qint64 stamp = book_.stamp();
    for (const M6HoldingBill& b : book_.holdingBills(trader)) {
        if (!only.isEmpty() && b.commodityID != only) continue;
        // Closed bills add nothing to quantity or cost, but their stamp still counts, which is how
        // a line that has just closed gets into an update.
        Line& line = lines[{b.commodityID, b.side}];
        line.held += b.holding;
        line.frozen += b.frozen;
        line.cost += b.price * double(b.holding);
        line.margin += b.margin;
        line.stamp = std::max(line.stamp, b.stamp);
    }

    reply = XmlReply::success(req.protocol);
    int count = 0;
    QMutexLocker lock(&mutex_);
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        const Line& line = it.value();
        // A full list shows what is held; a stamped one every line changed since, closed
        // lines included, so the client can drop them, and every line whose market moved
        // since (its profit changed).
        const qint64 changed = std::max(line.stamp, line.held > 0 ? priceStamp_.value(it.key().first) : 0);
        // Only an empty UT asks for the full list. A line closed at stamp 12 is left out of that
        // list, but answers UT 10 with quantity 0.
        if (since.isEmpty() ? line.held == 0 : changed <= sinceStamp) continue;
        const M6Commodity* c = find(it.key().first);
        if (!c) continue;
        // The average is weighted by quantity: 2 at 100 and 3 at 110 cost 530, so 106. A closed
        // line would divide by zero and gets 0.
        const double average = line.held > 0 ? line.cost / double(line.held) : 0;
        const double last = last_.value(c->id);
        // Worked out as for a buy, then negated for a sell, which gains when the price falls. Five
        // held at 106 with last 108 and a trade unit of 10 give 100 for a buy and -100 for a sell.
        const double perUnit = (last - average) * c->tradeUnit * double(line.held);
        const double floating = it.key().second == kBuy ? perUnit : -perUnit;
        ++count;
        reply.row({{QStringLiteral("COI"), c->id},
                   {QStringLiteral("BS"), it.key().second},
                   {QStringLiteral("HAP"), price(*c, average)},
                   {QStringLiteral("HQ"), QString::number(line.held)},
                   {QStringLiteral("OFQ"), QString::number(line.frozen)},
                   {QStringLiteral("GQ"), QStringLiteral("0")},
                   {QStringLiteral("DQ"), QStringLiteral("0")},
                   {QStringLiteral("HF"), QString::number(line.cost * c->tradeUnit, 'f', 2)},
                   {QStringLiteral("HM"), QString::number(line.margin, 'f', 2)},
                   {QStringLiteral("HPL"), QString::number(floating, 'f', 2)},
                   {QStringLiteral("NPL"), QString::number(floating, 'f', 2)}});
    }
    reply.result(QStringLiteral("TC"), QString::number(count)).result(QStringLiteral("UT"), QString::number(stamp));
    return reply;
}

// Opens this file's permission table to code outside it, so that the same rule serves placeOrder
// and other callers.
bool M6TradeServlet::permits(const M6Commodity& c, const QString& side, const QString& openClose)
{
    return permitted(c.tradeMode, c.directFirm, side, openClose);
}

} // namespace demo
