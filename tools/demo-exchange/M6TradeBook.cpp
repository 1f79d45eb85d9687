/*
 * Keeps the orders, deals, holding bills and funds of each trader in memory, behind one mutex. An
 * order first reserves something: an opening order freezes money, a closing order freezes quantity
 * on existing bills. A fill turns the reserved part into a deal and moves margin, profit and fees,
 * while a withdrawal gives the unfilled part back. Adding, filling and withdrawing each raise a
 * shared stamp and put it on the orders and bills they touch. Methods whose names end in Locked
 * need the mutex held by the caller, and the public queries hand out copies.
 */
#include "M6TradeBook.h"

#include <QMutexLocker>
#include <algorithm>
#include <cmath>

namespace demo {

namespace {

// The two constants have the same text but belong to different fields: kBuy is compared with side,
// kOpen with openClose.
const QString kBuy = QStringLiteral("1");
const QString kOpen = QStringLiteral("1");

QString oppositeSide(const QString& side)
{
    return side == kBuy ? QStringLiteral("2") : kBuy;
}

} // namespace

// The clock is called while the mutex is held, so it should be quick and must not depend on the
// book.
M6TradeBook::M6TradeBook(Clock clock) : clock_(std::move(clock)) {}

// Creates an empty record on a trader's first use. The queries use value() instead, which gives an
// unknown trader empty results without adding an entry.
M6TradeBook::Trader& M6TradeBook::traderLocked(const QString& trader)
{
    return traders_[trader];
}

// The pointer refers into t.orders, so use it only under the lock and before that list changes.
// Returns null for an unknown number.
M6Order* M6TradeBook::findOrderLocked(Trader& t, qint64 number)
{
    for (M6Order& o : t.orders)
        if (o.number == number) return &o;
    return nullptr;
}

QList<M6Order> M6TradeBook::orders(const QString& trader) const
{
    QMutexLocker lock(&mutex_);
    return traders_.value(trader).orders;
}

QList<M6Deal> M6TradeBook::deals(const QString& trader) const
{
    QMutexLocker lock(&mutex_);
    return traders_.value(trader).deals;
}

QList<M6HoldingBill> M6TradeBook::holdingBills(const QString& trader) const
{
    QMutexLocker lock(&mutex_);
    return traders_.value(trader).bills;
}

M6Funds M6TradeBook::funds(const QString& trader) const
{
    QMutexLocker lock(&mutex_);
    return traders_.value(trader).funds;
}

std::optional<M6Order> M6TradeBook::order(const QString& trader, qint64 number) const
{
    QMutexLocker lock(&mutex_);
    for (const M6Order& o : traders_.value(trader).orders)
        if (o.number == number) return o;
    return std::nullopt;
}

QList<M6TradeBook::LiveOrder> M6TradeBook::liveOrders(const QString& commodityID) const
{
    QMutexLocker lock(&mutex_);
    QList<LiveOrder> live;
    for (auto it = traders_.cbegin(); it != traders_.cend(); ++it)
        for (const M6Order& o : it->orders)
            if (o.commodityID == commodityID && o.isLive()) live.append({it.key(), o});
    // The traders are visited in container order, so sorting by number restores the order of
    // arrival across them: 3 and 7 of one trader and 5 of another come out as 3, 5, 7.
    std::sort(live.begin(), live.end(), [](const LiveOrder& a, const LiveOrder& b) { return a.order.number < b.order.number; });
    return live;
}

qint64 M6TradeBook::stamp() const
{
    QMutexLocker lock(&mutex_);
    return stamp_;
}

void M6TradeBook::startStampsAt(qint64 stamp)
{
    QMutexLocker lock(&mutex_);
    // A stamp never moves backwards: with 120 already reached, a start of 100 changes nothing.
    stamp_ = std::max(stamp_, stamp);
}

// Raises the stamp for a change that touches no order or bill, and returns the new value.
qint64 M6TradeBook::marketMoved()
{
    QMutexLocker lock(&mutex_);
    return ++stamp_;
}

// Margin and fee together, both as rates on the contract value: price 400, quantity 2, unit 10,
// margin 0.1 and fee 0.001 give 8000 * 0.101 = 808.
double M6TradeBook::openingCost(double price, qint64 quantity, const M6Terms& terms)
{
    const double money = price * double(quantity) * terms.tradeUnit;
    return money * (terms.marginRate + terms.feeRate);
}

qint64 M6TradeBook::availableToOpen(const QString& trader, double price, const M6Terms& terms) const
{
    const double one = openingCost(price, 1, terms);
    // Guards the division below; a cost of zero or less gives no usable limit and is answered with
    // 0.
    if (one <= 0) return 0;
    QMutexLocker lock(&mutex_);
    const double available = traders_.value(trader).funds.available();
    // Rounds down to whole units: 2000 available at a cost of 404 each gives 4, not 4.95.
    return available <= 0 ? 0 : qint64(std::floor(available / one));
}

// Selects the bills a closing order may use: same commodity, opposite side, something still held,
// then narrowed by the close mode. Frozen quantity is not considered here; each caller handles it
// in its own way. The pointers refer into t.bills and are valid only until that list changes.
QList<M6HoldingBill*> M6TradeBook::closableLocked(Trader& t, const M6Order& close, const QString& tradeDay)
{
    QList<M6HoldingBill*> bills;
    const QString held = oppositeSide(close.side);
    for (M6HoldingBill& b : t.bills) {
        if (b.commodityID != close.commodityID || b.side != held || b.holding <= 0) continue;
        if (close.closeMode == QLatin1String("2")) {
            const bool today = b.tradeDay == tradeDay;
            // With assignedTime "1" only bills opened on this trade day remain; with another value
            // only those of other days.
            if (today != (close.assignedTime == QLatin1String("1"))) continue;
        } else if (close.closeMode == QLatin1String("3")) {
            // The assigned price arrives as text, so it is compared with a small tolerance instead
            // of for exact equality.
            if (std::abs(b.price - close.assignedPrice.toDouble()) > 1e-9) continue;
        } else if (close.closeMode == QLatin1String("4")) {
            if (QString::number(b.number) != close.holdingBill) continue;
        }
        bills.append(&b);
    }
    // Bills are appended as they open, so list order is oldest first.
    return bills;
}

QList<M6HoldingBill> M6TradeBook::closableBills(const QString& trader, const M6Order& close,
                                                const QString& tradeDay) const
{
    QMutexLocker lock(&mutex_);
    // closableLocked needs a Trader it can point into and change, which a const method cannot
    // offer, so it works on a copy. The bills are copied out before that copy goes away.
    Trader copy = traders_.value(trader);
    QList<M6HoldingBill> bills;
    for (M6HoldingBill* b : closableLocked(copy, close, tradeDay)) bills.append(*b);
    return bills;
}

qint64 M6TradeBook::closable(const QString& trader, const M6Order& close, const QString& tradeDay) const
{
    qint64 total = 0;
    // Quantity reserved by other closing orders does not count: a bill holding 10 with 4 frozen
    // adds 6.
    for (const M6HoldingBill& b : closableBills(trader, close, tradeDay)) total += b.holding - b.frozen;
    return total;
}

// Assigns number, time, stamp and status itself, overwriting what the caller set, and returns the
// stored state. It does not apply the limits that availableToOpen and closable report; an opening
// order freezes its full cost whatever is available.
M6Order M6TradeBook::addOrder(const QString& trader, M6Order order, const M6Terms& terms, const QString& tradeDay)
{
    QMutexLocker lock(&mutex_);
    Trader& t = traderLocked(trader);
    order.number = nextOrder_++;
    order.time = clock_();
    order.traded = 0;
    order.status = QStringLiteral("1");
    order.stamp = ++stamp_;
    if (order.openClose == kOpen) {
        order.frozenFunds = openingCost(order.price, order.quantity, terms);
        t.funds.frozen += order.frozenFunds;
    } else {
        qint64 left = order.quantity;
        // Spreads the reservation over the bills, oldest first: with 3 and 5 free, a close of 6
        // freezes 3 on each. Bills that are fully frozen are passed over.
        for (M6HoldingBill* b : closableLocked(t, order, tradeDay)) {
            if (left == 0) break;
            const qint64 take = std::min(left, b->holding - b->frozen);
            if (take <= 0) continue;
            b->frozen += take;
            b->stamp = order.stamp;
            left -= take;
        }
    }
    // The list receives a copy, so this comes after frozenFunds has been set.
    t.orders.append(order);
    return order;
}

void M6TradeBook::setDealListener(DealListener listener)
{
    QMutexLocker lock(&mutex_);
    dealListener_ = std::move(listener);
}

// The deal is made under the lock, but the listener is called after it is released, so the
// listener can call back into the book. By then another thread may already have changed the book
// again.
std::optional<M6Deal> M6TradeBook::fill(const QString& trader, qint64 orderNumber, qint64 quantity, double price,
                                        const M6Terms& terms, const QString& tradeDay)
{
    DealListener listener;
    std::optional<M6Deal> deal;
    {
        QMutexLocker lock(&mutex_);
        deal = fillLocked(trader, orderNumber, quantity, price, terms, tradeDay);
        // Copied under the lock, because setDealListener may replace the listener at the same
        // time.
        listener = dealListener_;
    }
    if (deal && listener) listener(trader, *deal);
    return deal;
}

std::optional<M6Deal> M6TradeBook::fillLocked(const QString& trader, qint64 orderNumber, qint64 quantity, double price,
                                              const M6Terms& terms, const QString& tradeDay)
{
    Trader& t = traderLocked(trader);
    M6Order* o = findOrderLocked(t, orderNumber);
    // Rejects before any counter moves or any funds change. Partial fills are allowed, but never
    // more than the order still has resting.
    if (!o || !o->isLive() || quantity <= 0 || quantity > o->resting()) return std::nullopt;

    const QDateTime now = clock_();
    const qint64 stamp = ++stamp_;
    M6Deal deal;
    deal.number = nextDeal_++;
    deal.orderNumber = o->number;
    deal.commodityID = o->commodityID;
    deal.side = o->side;
    deal.openClose = o->openClose;
    deal.price = price;
    deal.quantity = quantity;
    deal.money = price * double(quantity) * terms.tradeUnit;
    deal.fee = deal.money * terms.feeRate;
    deal.time = now;

    if (o->openClose == kOpen) {
        // The frozen share of the filled part is released; the real margin takes its place.
        const double released = o->frozenFunds * double(quantity) / double(o->resting());
        o->frozenFunds -= released;
        t.funds.frozen -= released;
        M6HoldingBill bill;
        bill.number = nextBill_++;
        bill.dealNumber = deal.number;
        bill.commodityID = o->commodityID;
        bill.side = o->side;
        bill.holding = bill.opened = quantity;
        bill.price = price;
        // The margin uses the fill price, whereas the frozen money was worked out from the order
        // price, so the two can differ.
        bill.margin = deal.money * terms.marginRate;
        bill.time = now;
        bill.tradeDay = tradeDay;
        bill.stamp = stamp;
        t.funds.margin += bill.margin;
        t.bills.append(bill);
        deal.holdingBill = bill.number;
        deal.holdingPrice = price;
    } else {
        qint64 left = quantity;
        const bool buyerCloses = o->side == kBuy;   // a buy closes a sell holding
        for (M6HoldingBill* b : closableLocked(t, *o, tradeDay)) {
            if (left == 0) break;
            // Takes from the whole holding, not just the unfrozen part, because this order's own
            // reservation is part of b->frozen.
            const qint64 take = std::min(left, b->holding);
            if (take <= 0) continue;
            const double perUnit = (price - b->price) * terms.tradeUnit;
            // A closed sell holding gains when the price falls: sold at 400 and bought back at
            // 390, with unit 10 and 2 taken, perUnit is -100 and the profit is +200.
            const double profit = (buyerCloses ? -perUnit : perUnit) * double(take);
            // The margin is freed in proportion to the old holding, so this is computed before
            // holding is reduced.
            const double marginFreed = b->margin * double(take) / double(b->holding);
            // A deal may close several bills but names only the first one; closeProfit still adds
            // up all of them.
            if (deal.holdingBill == 0) {
                deal.holdingBill = b->number;
                deal.holdingPrice = b->price;
                deal.holdingTradeDay = b->tradeDay;
            }
            deal.closeProfit += profit;
            b->margin -= marginFreed;
            t.funds.margin -= marginFreed;
            b->holding -= take;
            // The floor keeps frozen from going negative when more is taken from this bill than
            // was frozen on it.
            b->frozen = std::max<qint64>(0, b->frozen - take);
            b->stamp = stamp;
            left -= take;
        }
        if (left > 0) {
            // The holding went away under the order (another close took it): trade only
            // what could be closed.
            deal.quantity -= left;
            // Money and fee were computed for the full quantity and must follow the cut: 5 asked
            // with 2 left over trades 3. closeProfit needs no correction, since it was summed from
            // what was really closed.
            deal.money = price * double(deal.quantity) * terms.tradeUnit;
            deal.fee = deal.money * terms.feeRate;
            quantity = deal.quantity;
            if (quantity == 0) {
                // Nothing was closed, so bills, funds and the order are untouched; the deal number
                // is handed back to avoid a gap in the sequence.
                --nextDeal_;
                return std::nullopt;
            }
        }
        t.funds.closeProfit += deal.closeProfit;
        t.funds.balance += deal.closeProfit;
    }
    t.funds.fees += deal.fee;
    t.funds.balance -= deal.fee;

    o->traded += quantity;
    // Read after traded has grown: "3" when nothing is left resting, otherwise "2", which leaves
    // the order open for more fills.
    o->status = o->resting() == 0 ? QStringLiteral("3") : QStringLiteral("2");
    o->stamp = stamp;
    t.deals.prepend(deal);   // newest first, as the deal query pages them
    return deal;
}

// Releases what the unfilled part still reserves and keeps the order in the list with its final
// status. Returns false, with nothing changed, for an unknown order or one that is no longer live.
bool M6TradeBook::withdraw(const QString& trader, qint64 orderNumber)
{
    QMutexLocker lock(&mutex_);
    Trader& t = traderLocked(trader);
    M6Order* o = findOrderLocked(t, orderNumber);
    if (!o || !o->isLive()) return false;
    const qint64 stamp = ++stamp_;
    if (o->openClose == kOpen) {
        t.funds.frozen -= o->frozenFunds;
        o->frozenFunds = 0;
    } else {
        qint64 left = o->resting();
        // Goes from newest to oldest, the reverse of freezing and filling. If a close of 6 froze 3
        // on each of two bills and 3 were filled from the older, the remaining 3 are found on the
        // newer.
        for (auto it = t.bills.rbegin(); it != t.bills.rend() && left > 0; ++it) {
            if (it->commodityID != o->commodityID || it->side != oppositeSide(o->side) || it->frozen == 0) continue;
            // A close of one named bill froze that bill alone.
            if (o->closeMode == QLatin1String("4") && QString::number(it->number) != o->holdingBill) continue;
            const qint64 release = std::min(left, it->frozen);
            it->frozen -= release;
            it->stamp = stamp;
            left -= release;
        }
    }
    // "5" records that part of the order had traded before the withdrawal, "4" that none had.
    o->status = o->traded > 0 ? QStringLiteral("5") : QStringLiteral("4");
    o->withdrawTime = clock_();
    o->stamp = stamp;
    return true;
}

// Orders and deals are dropped, while holding bills and their margin carry over. The number
// counters and the stamp run on, so numbers are not reused from one day to the next.
void M6TradeBook::startTradeDay()
{
    QMutexLocker lock(&mutex_);
    for (Trader& t : traders_) {
        // Resting orders lapse at the close: release what they hold.
        for (M6Order& o : t.orders) {
            if (!o.isLive()) continue;
            t.funds.frozen -= o.frozenFunds;
        }
        for (M6HoldingBill& b : t.bills) b.frozen = 0;
        t.orders.clear();
        t.deals.clear();
        // Sets an exact zero, so no rounding remainder from the proportional releases is carried
        // into the new day.
        t.funds.frozen = 0;
        // The balance already contains yesterday's fees and closing profit, so it becomes the new
        // starting figure and the two daily totals can restart at 0.
        t.funds.initial = t.funds.balance;
        t.funds.fees = 0;
        t.funds.closeProfit = 0;
    }
}

} // namespace demo
