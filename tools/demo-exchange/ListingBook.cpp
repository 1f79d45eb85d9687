#include "ListingBook.h"

#include "DemoExchange.h"

#include <QMutexLocker>
#include <algorithm>
#include <cmath>

namespace demo {

namespace {

QString money(const M6Commodity& c, double value)
{
    return QString::number(value, 'f', c.decimals);
}

} // namespace

ListingBook::ListingBook(M6TradeServlet& trade)
    : trade_(trade), orders_(trade, [this](const XmlRequest& r) { return placeOrder(r); })
{
    // Listings and picks meet each other here, not the quotation's walk.
    trade_.setMatchesMarket(false);
}

void ListingBook::registerWith(ProtocolRegistry& registry, const QString& path)
{
    registry.add(path, QStringLiteral("clientconfig_query"), [this](const XmlRequest& r) { return clientConfig(r); });
    registry.add(path, QStringLiteral("commodity_bid_query"), [this](const XmlRequest& r) { return board(r); });
    registry.add(path, QLatin1String(modeProtocol()), [this](const XmlRequest& r) { return setMode(r); });
    registry.add(path, QLatin1String(addCommodityProtocol()), [this](const XmlRequest& r) { return addCommodity(r); });
    // "order" in place of the servlet's own on this path: picks of the other members'
    // listings fill there, every other order meets the book here (placeOrder).
    orders_.registerWith(registry, path);
}

XmlReply ListingBook::placeOrderInMode(const XmlRequest& req)
{
    if (auto refusal = listingModeRefusal(req)) return *refusal;
    if (!orders_.isListingPick(req)) return placeOrder(req);
    // A pick of another member's listing fills there; the board's side it took from
    // shrinks by the quantity taken, so pollers see the pick.
    const XmlReply reply = orders_.order(req);
    if (!reply.text().contains(QLatin1String("<RETCODE>0</RETCODE>"))) return reply;
    QMutexLocker lock(&mutex_);
    for (const M6Commodity& c : boardCommoditiesLocked()) {
        if (c.id != req.value(QStringLiteral("COI"))) continue;
        Listing& l = listingLocked(c);
        // The board's side follows the listings the pick took from (a listing taken whole
        // leaves the next one lowest).
        syncWithListingsLocked(c, l);
        l.changedAt = ++counter_;
        l.sellMovedOnly = false;
    }
    return reply;
}

std::optional<XmlReply> ListingBook::listingModeRefusal(const XmlRequest& order) const
{
    if (order.value(QStringLiteral("OPT")) != QLatin1String("1")) return std::nullopt;
    QString mode, batch;
    {
        QMutexLocker lock(&mutex_);
        mode = mode_;
        batch = batch_;
    }
    if (batch.toLongLong() != 0 || (mode != QLatin1String("1") && mode != QLatin1String("2"))) return std::nullopt;
    // Mode "1" lists buy orders alone, "2" sell orders alone.
    const QString listingSide = mode == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2");
    if (order.value(QStringLiteral("BS")) == listingSide) return std::nullopt;
    return XmlReply::failure(order.protocol, -13, QStringLiteral("当前挂牌模式下该方向不能挂牌"));
}

XmlReply ListingBook::clientConfig(const XmlRequest& req) const
{
    QMutexLocker lock(&mutex_);
    XmlReply reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("PS"), mode_);
    reply.result(QStringLiteral("BD"), batch_);
    reply.result(QStringLiteral("BPD"), QStringLiteral("0"));
    return reply;
}

XmlReply ListingBook::setMode(const XmlRequest& req)
{
    QMutexLocker lock(&mutex_);
    if (req.fields.contains(QStringLiteral("PS"))) mode_ = req.value(QStringLiteral("PS"));
    if (req.fields.contains(QStringLiteral("BD"))) batch_ = req.value(QStringLiteral("BD"));
    XmlReply reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("PS"), mode_);
    reply.result(QStringLiteral("BD"), batch_);
    return reply;
}

XmlReply ListingBook::addCommodity(const XmlRequest& req)
{
    const QString id = req.value(QStringLiteral("COI"));
    if (!trade_.listCommodity(id))
        return XmlReply::failure(req.protocol, -1, QStringLiteral("没有可上架的商品%1").arg(id));
    QMutexLocker lock(&mutex_);
    reloadAt_ = ++counter_;
    return XmlReply::success(req.protocol);
}

QList<M6Commodity> ListingBook::boardCommoditiesLocked() const
{
    QList<M6Commodity> out;
    for (const M6Commodity& c : trade_.commodities())
        if (!c.unlisted && !c.suspended) out.append(c);
    return out;
}

ListingBook::Listing& ListingBook::listingLocked(const M6Commodity& c)
{
    auto it = listings_.find(c.id);
    if (it != listings_.end()) return *it;
    Listing l;
    syncWithListingsLocked(c, l);
    l.changedAt = counter_;
    return *listings_.insert(c.id, l);
}

void ListingBook::syncWithListingsLocked(const M6Commodity& c, Listing& l)
{
    // The market's own side is the other members' listings the commodity detail lists: its
    // lowest sell price is the lowest of those listings, and so on.
    const ListingOrders::Summary sells = orders_.summary(c, true), buys = orders_.summary(c, false);
    l.sellLowest = sells.lowest;
    l.sellHighest = sells.highest;
    l.sellQuantity = sells.quantity;
    l.sellLowestQuantity = sells.bestQuantity;
    l.buyHighest = buys.highest;
    l.buyLowest = buys.lowest;
    l.buyQuantity = buys.quantity;
    l.buyHighestQuantity = buys.bestQuantity;
}

void ListingBook::stepLocked()
{
    const QList<M6Commodity> board = boardCommoditiesLocked();
    if (board.isEmpty()) return;
    // A long board moves a tenth of its commodities per answer, so every screen of it sees
    // prices move; the market's own few move one at a time.
    const int moves = std::max<int>(1, int(board.size()) / 10);
    for (int m = 0; m < moves; ++m) {
        const M6Commodity& c = board.at(turn_++ % board.size());
        Listing& l = listingLocked(c);
        // The lowest sell listing wanders a tick at a time above the best buy and below
        // the next sell listing (crossing the buys is no board a market shows; at either
        // bound it turns back). It moves in the listings themselves, so the board's lowest
        // sell price and the detail's lowest listing stay one price.
        const double step = (counter_ % 3 == 0 ? -1 : 1) * c.tick;
        const std::optional<double> moved = orders_.moveLowestSell(c, step, l.buyHighest + c.tick);
        if (!moved) continue;
        // Moving onto the next listing's price, or off it, changes what stands at the lowest
        // price (and, with one listing, the highest).
        syncWithListingsLocked(c, l);
        l.changedAt = ++counter_;
        l.sellMovedOnly = true;
    }
}

XmlFields ListingBook::rowLocked(const M6Commodity& c, const Listing& l, bool whole) const
{
    XmlFields row{{QStringLiteral("COI"), c.id}};
    if (whole) row.append({QStringLiteral("CON"), c.name});
    if (whole) row.append({QStringLiteral("MQ"), QStringLiteral("1")});
    row.append({QStringLiteral("SLP"), money(c, l.sellLowest)});
    // A changes-only row that moved the lowest sell listing alone sends the sell prices
    // and the quantity at the lowest, and the rest empty.
    const bool all = whole || !l.sellMovedOnly;
    row.append({QStringLiteral("SHP"), money(c, l.sellHighest)});
    row.append({QStringLiteral("SLPC"), QString::number(l.sellLowestQuantity)});
    row.append({QStringLiteral("SQ"), all ? QString::number(l.sellQuantity) : QString()});
    row.append({QStringLiteral("BLP"), all ? money(c, l.buyLowest) : QString()});
    row.append({QStringLiteral("BHP"), all ? money(c, l.buyHighest) : QString()});
    row.append({QStringLiteral("BHPC"), all ? QString::number(l.buyHighestQuantity) : QString()});
    row.append({QStringLiteral("BQ"), all ? QString::number(l.buyQuantity) : QString()});
    return row;
}

XmlReply ListingBook::board(const XmlRequest& req)
{
    QMutexLocker lock(&mutex_);
    const QString sent = req.value(QStringLiteral("C"));
    bool ok = false;
    const qint64 since = sent.toLongLong(&ok);
    // "0", an empty counter and one this book never gave: the whole board.
    const bool whole = !ok || since <= 0 || since > counter_;
    const bool reload = !whole && reloadAt_ > since;
    XmlReply reply = XmlReply::success(req.protocol);
    const QList<M6Commodity> board = boardCommoditiesLocked();
    for (const M6Commodity& c : board) {
        noteListingsLocked(c);
        Listing& l = listingLocked(c);
        // A commodity listed since the counter comes whole.
        const bool fresh = !whole && l.changedAt > since && !l.sellMovedOnly;
        if (whole || l.changedAt > since) reply.row(rowLocked(c, mergedLocked(c, l), whole || fresh));
    }
    if (whole) {
        for (int i = 0; i < oversizedRows_; ++i) {
            const QString id = QStringLiteral("Z%1").arg(i, 6, 10, QLatin1Char('0'));
            reply.row({{QStringLiteral("COI"), id}, {QStringLiteral("CON"), QStringLiteral("超量") + id},
                       {QStringLiteral("MQ"), QStringLiteral("1")}, {QStringLiteral("SLP"), QStringLiteral("10.00")},
                       {QStringLiteral("SHP"), QStringLiteral("12.00")}, {QStringLiteral("SLPC"), QStringLiteral("1")},
                       {QStringLiteral("SQ"), QStringLiteral("5")}, {QStringLiteral("BLP"), QStringLiteral("8.00")},
                       {QStringLiteral("BHP"), QStringLiteral("9.00")}, {QStringLiteral("BHPC"), QStringLiteral("1")},
                       {QStringLiteral("BQ"), QStringLiteral("5")}});
        }
    }
    // The counter answered covers what this reply sent; the step after it is news.
    const qint64 answered = counter_;
    stepLocked();
    reply.result(QStringLiteral("C"), QString::number(answered));
    if (reload) reply.result(QStringLiteral("RP"), QStringLiteral("1"));
    return reply;
}

} // namespace demo
