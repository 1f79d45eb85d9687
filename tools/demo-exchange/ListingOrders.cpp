/*
 * Keeps generated buy and sell listings for the market's other members, answers queries for them
 * and for a price history, and lets picks take from them. A commodity's side is built when it is
 * first needed; from then on queries, summaries, price moves and picks share that one list under
 * mutex_. A change to a list raises its stamp, by which a polling client learns whether to read it
 * again. Orders that do not pick one of these listings go to the handler given at construction, or
 * else to the servlet. A pick is placed and filled in the trader's book before its listing
 * shrinks.
 */
#include "ListingOrders.h"

#include "DemoExchange.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <algorithm>
#include <cmath>

namespace demo {

namespace {

QString listingPrice(const M6Commodity& c, double value)
{
    return QString::number(value, 'f', c.decimals);
}

} // namespace

ListingOrders::ListingOrders(M6TradeServlet& trade, Handler otherOrders)
    : trade_(trade), otherOrders_(std::move(otherOrders))
{
}

// The handlers capture this object, so it has to live as long as the registry may call them.
void ListingOrders::registerWith(ProtocolRegistry& registry, const QString& path)
{
    registry.add(path, QStringLiteral("pending_order_query"), [this](const XmlRequest& r) { return listings(r); });
    registry.add(path, QStringLiteral("order"), [this](const XmlRequest& r) { return order(r); });
    registry.add(path, QStringLiteral("commodity_hisprice_query"), [this](const XmlRequest& r) { return history(r); });
}

// An unlisted commodity counts as unknown here, while a suspended one is still found.
std::optional<M6Commodity> ListingOrders::find(const QString& id) const
{
    for (const M6Commodity& c : trade_.commodities())
        if (c.id == id && !c.unlisted) return c;
    return std::nullopt;
}

// Call with mutex_ held. The key ends in the side's BS code. The reference points into the hash,
// so a later call that inserts another side may invalidate it; use one side at a time.
ListingOrders::Side& ListingOrders::sideLocked(const M6Commodity& c, bool sell)
{
    const QString key = c.id + (sell ? QStringLiteral("/2") : QStringLiteral("/1"));
    auto it = sides_.find(key);
    if (it != sides_.end()) return *it;
    Side side;
    // Sell listings rise from two ticks above the settlement price, buy listings fall from
    // two below; a few members, quantities on the commodity's trade unit.
    const int count = sell ? 24 : 9;
    for (int i = 0; i < count; ++i) {
        Listing l;
        l.number = QString::number(nextNumber_++);
        // Nothing here takes a number out of issued_ again, so a pick of a listing already used up
        // is still recognised and gets order()'s own refusal.
        issued_.insert(l.number);
        l.member = QStringLiteral("M%1").arg(1001 + i % 4);
        l.time = QStringLiteral("2026-12-14 09:%1:00").arg(10 + i, 2, 10, QLatin1Char('0'));
        const double steps = 2 + i;
        // The first listing is the one nearest the settlement price, which moveLowestSell() relies
        // on to find the lowest sell.
        l.price = sell ? c.settlePrice + steps * c.tick : c.settlePrice - steps * c.tick;
        l.listed = 10 * (1 + i % 5);
        // At i = 4 this gives 50 listed and 48 remaining. The smallest start is 6 (10 listed, 4
        // gone, at i = 5), so no listing begins empty.
        l.remaining = l.listed - (i % 3) * 2;
        side.listings.append(l);
    }
    return *sides_.insert(key, side);
}

XmlReply ListingOrders::listings(const XmlRequest& req)
{
    const std::optional<M6Commodity> c = find(req.value(QStringLiteral("COI")));
    if (!c) return XmlReply::failure(req.protocol, -1, QStringLiteral("商品不存在"));
    const QString flag = req.value(QStringLiteral("BS"));
    if (flag != QLatin1String("1") && flag != QLatin1String("2"))
        return XmlReply::failure(req.protocol, -2, QStringLiteral("买卖方向错误"));
    // SN and EN are one-based and inclusive. A missing SN reads as 0 and becomes 1; a missing EN
    // stays 0 and yields no rows.
    const qint64 sn = qMax<qint64>(1, req.value(QStringLiteral("SN")).toLongLong());
    const qint64 en = req.value(QStringLiteral("EN")).toLongLong();
    QMutexLocker lock(&mutex_);
    const Side& side = sideLocked(*c, flag == QLatin1String("2"));
    XmlReply reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("COI"), c->id).result(QStringLiteral("CON"), c->name).result(QStringLiteral("BS"), flag);
    const QString stamp = QString::number(side.stamp);
    // Compared as text, so a request without ST never matches and gets the rows.
    if (req.value(QStringLiteral("ST")) == stamp) {
        // The client's copy is current: nothing to read.
        reply.result(QStringLiteral("IC"), QStringLiteral("0")).result(QStringLiteral("ST"), stamp);
        return reply;
    }
    QJsonArray rows;
    // Stops at the end of the list: SN 21 and EN 40 on 24 listings give four rows, and the reply's
    // EN says 24. With no rows, EN comes out one below SN.
    for (qint64 p = sn; p <= en && p <= side.listings.size(); ++p) {
        const Listing& l = side.listings.at(p - 1);
        rows.append(QJsonObject{{QStringLiteral("ON"), l.number},
                                {QStringLiteral("OP"), listingPrice(*c, l.price)},
                                {QStringLiteral("OQ"), QString::number(l.listed)},
                                {QStringLiteral("SQ"), QString::number(l.remaining)},
                                {QStringLiteral("BI"), l.member},
                                {QStringLiteral("OT"), l.time}});
    }
    reply.result(QStringLiteral("IC"), QStringLiteral("1"))
        .result(QStringLiteral("T"), QString::number(side.listings.size()))
        .result(QStringLiteral("SN"), QString::number(sn))
        .result(QStringLiteral("EN"), QString::number(sn + rows.size() - 1))
        .result(QStringLiteral("ST"), stamp)
        .result(QStringLiteral("DA"), QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact)));
    return reply;
}

// With 10 left at 10.04 and 18 at 10.06 on the sell side, the lowest is 10.04, the highest 10.06,
// the quantity 28 and the best quantity 10. Once the first moves to 10.06, the best quantity is
// 28.
ListingOrders::Summary ListingOrders::summary(const M6Commodity& c, bool sell)
{
    QMutexLocker lock(&mutex_);
    Summary out;
    for (const Listing& l : sideLocked(c, sell).listings) {
        if (l.remaining <= 0) continue;
        // Listings with nothing left were skipped, so a zero total means that no price has been
        // taken in yet and the best price must not be compared.
        const bool first = out.quantity == 0;
        const double best = sell ? out.lowest : out.highest;
        const bool better = first || (sell ? l.price < best - 1e-9 : l.price > best + 1e-9);
        if (better) out.bestQuantity = 0;
        if (better || std::fabs(l.price - best) <= 1e-9) out.bestQuantity += static_cast<int>(l.remaining);
        out.lowest = first ? l.price : std::min(out.lowest, l.price);
        out.highest = first ? l.price : std::max(out.highest, l.price);
        out.quantity += static_cast<int>(l.remaining);
    }
    return out;
}

// Moves the first sell listing by step, turning back at either bound. With the next listing at
// 10.06 and a tick of 0.02, a step up from 10.04 reaches 10.06; another would pass the ceiling, so
// it returns to 10.04.
std::optional<double> ListingOrders::moveLowestSell(const M6Commodity& c, double step, double floor)
{
    QMutexLocker lock(&mutex_);
    Side& side = sideLocked(c, true);
    // A side whose listings are all taken is not filled again, so there may be nothing to move.
    if (side.listings.isEmpty()) return std::nullopt;
    Listing& lowest = side.listings.first();
    const double ceiling = side.listings.size() > 1 ? side.listings.at(1).price : lowest.price + 8 * c.tick;
    double next = lowest.price + step;
    if (next > ceiling + 1e-9 || next < floor - 1e-9) next = lowest.price - step;
    // The turned-back price may itself lie out of bounds. The max keeps the upper bound from
    // falling below the floor, which std::clamp does not allow.
    next = std::clamp(next, floor, std::max(floor, ceiling));
    if (std::fabs(next - lowest.price) > 1e-9) {
        lowest.price = next;
        // An unchanged price leaves the stamp alone, so clients do not read the same list again.
        ++side.stamp;
    }
    return lowest.price;
}

// Here sell names the side of the listings, not of the pick. A buy of 25 at 10.08 against 10 at
// 10.04 and 18 at 10.06 returns 10 at 10.04 and 15 at 10.06, leaving 3. The takes may add up to
// less than was asked; the caller deals with the rest.
QList<QPair<qint64, double>> ListingOrders::takeBest(const M6Commodity& c, bool sell, double price, qint64 quantity)
{
    QMutexLocker lock(&mutex_);
    Side& side = sideLocked(c, sell);
    // Positions are sorted instead of the listings, so the list keeps its own order.
    QList<qsizetype> order;
    for (qsizetype i = 0; i < side.listings.size(); ++i) {
        const Listing& l = side.listings.at(i);
        const bool meets = sell ? l.price <= price + 1e-9 : l.price >= price - 1e-9;
        if (l.remaining > 0 && meets) order.append(i);
    }
    // The listings stand in listing order: a stable sort by price keeps the oldest first.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const double pa = side.listings.at(a).price, pb = side.listings.at(b).price;
        return sell ? pa < pb - 1e-9 : pa > pb + 1e-9;
    });
    QList<QPair<qint64, double>> takes;
    for (qsizetype i : order) {
        if (quantity <= 0) break;
        Listing& l = side.listings[i];
        const qint64 take = std::min(quantity, l.remaining);
        takes.append({take, l.price});
        l.remaining -= take;
        quantity -= take;
    }
    if (takes.isEmpty()) return takes;
    // Emptied listings go only after the loop, because removing one earlier would shift the
    // positions still to be visited.
    side.listings.removeIf([](const Listing& l) { return l.remaining <= 0; });
    ++side.stamp;
    return takes;
}

// Locks mutex_ itself, so it must not be called with the mutex held.
bool ListingOrders::isListingPick(const XmlRequest& req) const
{
    if (req.value(QStringLiteral("OPT")) != QLatin1String("2")) return false;
    QMutexLocker lock(&mutex_);
    return issued_.contains(req.value(QStringLiteral("PN")));
}

XmlReply ListingOrders::order(const XmlRequest& req)
{
    // Runs before this method takes mutex_: the handler may come back into summary() or
    // takeBest(), which lock it themselves.
    const auto elsewhere = [&] { return otherOrders_ ? otherOrders_(req) : trade_.placeOrder(req); };
    if (!isListingPick(req)) return elsewhere();
    const std::optional<M6Commodity> c = find(req.value(QStringLiteral("COI")));
    if (!c) return XmlReply::failure(req.protocol, -1, QStringLiteral("商品不存在"));
    // A buy picks a sell listing and a sell a buy listing.
    const bool sellListing = req.value(QStringLiteral("BS")) == QLatin1String("1");
    const QString number = req.value(QStringLiteral("PN"));
    const qint64 count = req.value(QStringLiteral("OQ")).toLongLong();
    QMutexLocker lock(&mutex_);
    Side& side = sideLocked(*c, sellListing);
    // Searches only the side opposite the order, of the commodity it names; a number issued for
    // another commodity or side is refused like one used up.
    auto it = std::find_if(side.listings.begin(), side.listings.end(), [&](const Listing& l) { return l.number == number; });
    if (it == side.listings.end()) return XmlReply::failure(req.protocol, -21, QStringLiteral("挂牌单不存在或已摘完"));
    if (count > it->remaining) return XmlReply::failure(req.protocol, -22, QStringLiteral("摘牌数量超过挂牌剩余数量"));
    // The mutex stays held from the quantity check to the reduction, so two picks cannot share one
    // remainder: of two for 6 on a listing of 10, the second finds 4 and is refused.
    const XmlReply reply = trade_.placeFilledAt(req, it->price);
    // An order the servlet refuses leaves the listing and its stamp untouched.
    if (!reply.text().contains(QLatin1String("<RETCODE>0</RETCODE>"))) return reply;
    it->remaining -= count;
    if (it->remaining <= 0) side.listings.erase(it);
    ++side.stamp;
    return reply;
}

// Computes the rows from the request and the settlement price and stores nothing, so the same
// dated request gives the same history while that price stands.
XmlReply ListingOrders::history(const XmlRequest& req) const
{
    const QString id = req.value(QStringLiteral("COI"));
    const std::optional<M6Commodity> c = find(id);
    if (!c) return XmlReply::failure(req.protocol, -1, QStringLiteral("商品不存在"));
    XmlReply reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("COI"), id);
    // This commodity answers with success and no rows, so a client can be shown an empty history.
    if (id == QLatin1String(noHistoryCommodity())) return reply;
    // A missing or unreadable CNT reads as 0 and becomes 1; 400 becomes 365.
    const int count = qBound(1, req.value(QStringLiteral("CNT")).toInt(), 365);
    QDate day = QDate::fromString(req.value(QStringLiteral("SD")), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid()) day = QDate::currentDate();
    // A calm wave around the settlement price, on the commodity's tick, oldest day first.
    for (int i = count - 1; i >= 0; --i) {
        // i counts days back from the last day. At i = 0 the wave is 7, hence 70 ticks above
        // settlement: 11.40 for a settlement price of 10.00 and a tick of 0.02.
        const double wave = std::sin(i / 9.0) * 12 + std::cos(i / 23.0) * 7;
        const double price = std::round((c->settlePrice + wave * c->tick * 10) / c->tick) * c->tick;
        // Ranges from 20 to 109; i = 3 gives 20 + 111 % 90 = 41.
        const int quantity = 20 + (i * 37) % 90;
        reply.row({{QStringLiteral("D"), day.addDays(-i).toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00")},
                   {QStringLiteral("P"), listingPrice(*c, price)},
                   {QStringLiteral("Q"), QString::number(quantity)}});
    }
    return reply;
}

// ---------------------------------------------------------------- the trade servlet's part

XmlReply M6TradeServlet::placeFilledAt(const XmlRequest& req, double price)
{
    // The order goes in on a copy of the request with OP replaced, so the deal is made at the
    // listing's price whatever the client sent.
    XmlRequest priced = req;
    const M6Commodity* c = find(req.value(QStringLiteral("COI")));
    if (!c) return XmlReply::failure(req.protocol, -1, QStringLiteral("商品不存在"));
    priced.fields.insert(QStringLiteral("OP"), QString::number(price, 'f', c->decimals));
    const XmlReply reply = placeOrder(priced);
    if (!reply.text().contains(QLatin1String("<RETCODE>0</RETCODE>"))) return reply;
    const QString trader = req.value(QStringLiteral("U"));
    QMutexLocker lock(&mutex_);
    // The trader's highest order number is taken as the order just placed.
    qint64 newest = 0;
    for (const M6Order& o : book_.orders(trader)) newest = qMax(newest, o.number);
    const auto placed = book_.order(trader, newest);
    // Fills all that rests, so the pick leaves nothing open in the book; an order that is no
    // longer live is left as it is.
    if (placed && placed->isLive() && placed->resting() > 0) {
        const auto deal = book_.fill(trader, placed->number, placed->resting(), placed->price, termsOf(*c),
                                     tradeDay_.toString(QStringLiteral("yyyy-MM-dd")));
        // The deal keeps the order's mode, so the pick deals list it; the other members'
        // listings belong to no demo trader, so no counterpart order is named.
        if (deal) book_.setDealCounterpart(trader, deal->number, req.value(QStringLiteral("OPT")), QString(), 0);
    }
    return reply;
}

} // namespace demo
