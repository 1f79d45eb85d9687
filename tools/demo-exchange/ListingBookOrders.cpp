// The listing market's orders: listings rest, picks take listings of the other side.
#include "ListingBook.h"

#include <QMutexLocker>
#include <algorithm>

namespace demo {

namespace {

// Orders carry their side as the protocol's BS value; any side but "1" is handled here as a sell.
const QString kBuySide = QStringLiteral("1");

// Matches on the id alone and returns a copy, so the result does not depend on the list it was
// found in.
std::optional<M6Commodity> listingCommodity(const QList<M6Commodity>& all, const QString& id)
{
    for (const M6Commodity& c : all)
        if (c.id == id) return c;
    return std::nullopt;
}

// The board's totals, the takeable listings and the change signature share this test, so they
// agree on which orders count as listed.
bool isListing(const M6Order& o)
{
    return o.isLive() && o.resting() > 0;
}

} // namespace

// Works on a copy, so the traders' orders stay out of the stored listing, which holds the other
// members' side alone. With 8 on sale at a lowest price of 10.00, a trader's 5 at 10.00 make 13
// there; the same 5 at 9.98 make the lowest 9.98 with 5.
ListingBook::Listing ListingBook::mergedLocked(const M6Commodity& c, const Listing& l) const
{
    Listing m = l;
    // The market's own side counts only while it has something listed.
    bool sells = l.sellQuantity > 0, buys = l.buyQuantity > 0;
    // The flag matters beyond the zeroing: while it is false, the first trader's order sets the
    // prices outright. A minimum taken against 0 would stay at 0.
    if (!sells) {
        m.sellLowest = m.sellHighest = 0;
        m.sellLowestQuantity = 0;
    }
    if (!buys) {
        m.buyLowest = m.buyHighest = 0;
        m.buyHighestQuantity = 0;
    }
    for (const M6TradeBook::LiveOrder& live : trade_.book().liveOrders(c.id)) {
        const M6Order& o = live.order;
        if (!isListing(o)) continue;
        if (o.side == kBuySide) {
            // The count restarts before the best price is updated, since both tests need the old
            // best. The 1e-9 margin lets prices that differ only by floating-point rounding count
            // as equal.
            if (!buys || o.price > m.buyHighest + 1e-9) m.buyHighestQuantity = 0;
            if (!buys || o.price >= m.buyHighest - 1e-9) {
                m.buyHighest = buys ? std::max(m.buyHighest, o.price) : o.price;
                m.buyHighestQuantity += static_cast<int>(o.resting());
            }
            m.buyLowest = buys ? std::min(m.buyLowest, o.price) : o.price;
            m.buyQuantity += static_cast<int>(o.resting());
            buys = true;
        } else {
            if (!sells || o.price < m.sellLowest - 1e-9) m.sellLowestQuantity = 0;
            if (!sells || o.price <= m.sellLowest + 1e-9) {
                m.sellLowest = sells ? std::min(m.sellLowest, o.price) : o.price;
                m.sellLowestQuantity += static_cast<int>(o.resting());
            }
            m.sellHighest = sells ? std::max(m.sellHighest, o.price) : o.price;
            m.sellQuantity += static_cast<int>(o.resting());
            sells = true;
        }
    }
    return m;
}

// Leaves out the picker's own orders and those of the pick's own side, so a trader never meets
// himself.
QList<M6TradeBook::LiveOrder> ListingBook::takeableLocked(const QString& picker, const M6Commodity& c, const QString& side,
                                                          double price, const QString& pn) const
{
    const bool buyPick = side == kBuySide;
    QList<M6TradeBook::LiveOrder> out;
    for (const M6TradeBook::LiveOrder& live : trade_.book().liveOrders(c.id)) {
        const M6Order& o = live.order;
        if (live.trader == picker || !isListing(o) || (o.side == kBuySide) == buyPick) continue;
        if (!pn.isEmpty() && QString::number(o.number) != pn) continue;
        // A buy at 10.00 takes sells at 10.00 and 9.98 but not 10.02; a sell at 10.00 takes buys
        // at 10.00 or higher.
        const bool meets = buyPick ? o.price <= price + 1e-9 : o.price >= price - 1e-9;
        if (meets) out.append(live);
    }
    // Best price first; the book lists oldest first, which a stable sort keeps.
    std::stable_sort(out.begin(), out.end(), [buyPick](const auto& a, const auto& b) {
        return buyPick ? a.order.price < b.order.price - 1e-9 : a.order.price > b.order.price + 1e-9;
    });
    return out;
}

// Looks at the other members' side alone; the traders' resting orders are takeableLocked()'s part.
// Not const, because listingLocked() may have to create the entry.
bool ListingBook::marketMeetsLocked(const M6Commodity& c, const QString& side, double price)
{
    const Listing& l = listingLocked(c);
    if (side == kBuySide) return l.sellQuantity > 0 && l.sellLowest <= price + 1e-9;
    return l.buyQuantity > 0 && l.buyHighest >= price - 1e-9;
}

// Clearing sellMovedOnly makes the next changes-only answer send this commodity's whole row
// instead of the sell prices alone.
void ListingBook::changedLocked(const M6Commodity& c)
{
    Listing& l = listingLocked(c);
    l.changedAt = ++counter_;
    l.sellMovedOnly = false;
}

// board() calls this before it compares counters, so a change found here goes out in the same
// answer. A partial fill shows too: 5 resting at 10 may read "12/1/10/5;" and after a fill of 2
// "12/1/10/3;".
void ListingBook::noteListingsLocked(const M6Commodity& c)
{
    QString signature;
    for (const M6TradeBook::LiveOrder& live : trade_.book().liveOrders(c.id))
        if (isListing(live.order))
            signature += QStringLiteral("%1/%2/%3/%4;").arg(live.order.number).arg(live.order.side).arg(live.order.price).arg(
                live.order.resting());
    auto it = listedSignature_.find(c.id);
    if (it != listedSignature_.end() && *it == signature) return;
    // The first sight of a commodity only records its signature, as there is no earlier answer to
    // differ from. This is read before the insert, which may invalidate the iterator.
    const bool known = it != listedSignature_.end();
    listedSignature_.insert(c.id, signature);
    if (known) changedLocked(c);
}

// Checks that a pick has something to take, lets the servlet place the order, then matches it.
// mutex_ is released while the servlet places, so the takeable listings are looked up again
// afterwards.
XmlReply ListingBook::placeOrder(const XmlRequest& req)
{
    XmlReply lost(req.protocol);
    if (trade_.sessionLost(req, &lost)) return lost;
    const QString trader = req.value(QStringLiteral("U"));
    const QString side = req.value(QStringLiteral("BS"));
    const QString pn = req.value(QStringLiteral("PN"));
    const bool pick = req.value(QStringLiteral("OPT")) == QLatin1String("2");
    const QList<M6Commodity> all = trade_.commodities();
    const std::optional<M6Commodity> c = listingCommodity(all, req.value(QStringLiteral("COI")));
    if (!c) return XmlReply::failure(req.protocol, -1, QStringLiteral("商品不存在"));
    const double price = req.value(QStringLiteral("OP")).toDouble();
    if (pick) {
        // A PN names one listing, so the market's own side can satisfy only a pick without it.
        QMutexLocker lock(&mutex_);
        // A pick with nothing to take is refused before it is placed.
        const bool market = pn.isEmpty() && marketMeetsLocked(*c, side, price);
        if (!market && takeableLocked(trader, *c, side, price, pn).isEmpty())
            return XmlReply::failure(req.protocol, -9, QStringLiteral("没有可摘的挂牌"));
    }

    // The servlet's checks, and the order placed in its book.
    const qsizetype before = trade_.book().orders(trader).size();
    XmlReply reply = trade_.placeOrder(req);
    const QList<M6Order> orders = trade_.book().orders(trader);
    // Success is read from the trader's order count, not from the reply; the last order in the
    // list is then taken as the one placed.
    if (orders.size() <= before) return reply;   // refused
    const M6Order placed = orders.last();
    const QString day = trade_.tradeDay();
    const M6Terms terms = M6TradeServlet::termsOf(*c);

    QMutexLocker lock(&mutex_);
    if (pick) {
        // What the pick still has to take. A pick of 10 meeting listings of 4 and 8 takes 4, then
        // 6, and stops at 0.
        qint64 left = placed.quantity;
        for (const M6TradeBook::LiveOrder& listing : takeableLocked(trader, *c, side, price, pn)) {
            if (left <= 0) break;
            const qint64 take = std::min(left, listing.order.resting());
            // Both at the listing's price: the lister's order and the pick.
            const auto listed = trade_.book().fill(listing.trader, listing.order.number, take, listing.order.price, terms, day);
            // The lister's order is filled first; if that fails, the listing is passed over and
            // the pick's remainder stays as it was.
            if (!listed) continue;
            const auto picked = trade_.book().fill(trader, placed.number, take, listing.order.price, terms, day);
            // Each side's deal names the other's trader and order.
            trade_.book().setDealCounterpart(listing.trader, listed->number, QStringLiteral("1"), trader, placed.number);
            if (picked)
                trade_.book().setDealCounterpart(trader, picked->number, QStringLiteral("2"), listing.trader,
                                                 listing.order.number);
            left -= take;
        }
        // The traders' listings come first, even where the market's own price is better; only the
        // remainder gets here.
        if (left > 0 && pn.isEmpty() && marketMeetsLocked(*c, side, price)) {
            // The market's own side is the other members' listings: the pick takes them at
            // their prices, so the board, the detail's listings and the deals agree.
            const bool buyPick = side == kBuySide;
            for (const auto& [take, at] : orders_.takeBest(*c, buyPick, price, left)) {
                // The other members' listings belong to no demo trader: no counterpart is named.
                if (const auto picked = trade_.book().fill(trader, placed.number, take, at, terms, day))
                    trade_.book().setDealCounterpart(trader, picked->number, QStringLiteral("2"), QString(), 0);
                left -= take;
            }
            // takeBest() has shrunk the listings, so the board's figures are read again before the
            // change is announced.
            syncWithListingsLocked(*c, listingLocked(*c));
        }
        // A pick takes what it can now and leaves nothing resting.
        if (left > 0) trade_.book().withdraw(trader, placed.number);
    }
    // Reached by new listings as well as picks, since a resting order alters the merged row too.
    changedLocked(*c);
    return reply;
}

} // namespace demo
