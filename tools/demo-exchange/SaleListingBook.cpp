/*
 * Simulates the listing side of a market: other members' listings, a board summed up from them,
 * and orders that take from them. membersLocked seeds a commodity's listings on first use, and
 * board, counterparts, order and listings all work on that one set, so a pick shows up in each of
 * them. board refreshes its stored values, makes one market move and refreshes again, stamping
 * changes with a counter that lets it answer only what is new. Orders go to the trade servlet,
 * which gets the fills through a callback. mutex_ guards the listings, the board, the rights and
 * the site callbacks.
 */
#include "SaleListingBook.h"

#include "DemoExchange.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace demo {

namespace {

// Prices leave as text with two decimals, and the board also compares them in this form, so a
// difference that rounds away is no change.
QString salePrice(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

// The trade servlet is kept by reference and must outlive the book. The order of rights_ is the
// order of the settings reply, and no later call adds an element to it.
SaleListingBook::SaleListingBook(IssueTradeServlet& trade)
    : trade_(trade),
      rights_({{QStringLiteral("BPS"), QStringLiteral("1")},
               {QStringLiteral("PZD"), QStringLiteral("1")},
               {QStringLiteral("HCQ"), QStringLiteral("1")},
               {QStringLiteral("SHC"), QString()},
               {QStringLiteral("TS"), QStringLiteral("10")},
               {QStringLiteral("DLVR"), QString()}})
{
}

// The handlers keep this, so the book must live as long as the registry may call them.
void SaleListingBook::registerWith(ProtocolRegistry& registry, const QString& path)
{
    registry.add(path, QStringLiteral("pendingstyle_query"), [this](const XmlRequest& r) { return settings(r); });
    registry.add(path, QStringLiteral("sell_commodity_query"), [this](const XmlRequest& r) { return board(r); });
    registry.add(path, QLatin1String(rightsProtocol()), [this](const XmlRequest& r) { return setRights(r); });
    registry.add(path, QStringLiteral("order_list_query"), [this](const XmlRequest& r) { return counterparts(r); });
    registry.add(path, QStringLiteral("my_pending_order_query"), [this](const XmlRequest& r) { return listings(r); });
    registry.add(path, QStringLiteral("commodity_hisprice_query"), [this](const XmlRequest& r) { return history(r); });
    // In place of the trade servlet's own "order" on this path.
    registry.add(path, QStringLiteral("order"), [this](const XmlRequest& r) { return order(r); });
}

void SaleListingBook::setSitePages(std::function<QString()> settlement, std::function<QString()> mall)
{
    // settings reads both functions under the same lock, so it cannot meet one half replaced. An
    // empty function leaves the stored value in the reply.
    QMutexLocker lock(&mutex_);
    settlementSite_ = std::move(settlement);
    mallSite_ = std::move(mall);
}

XmlReply SaleListingBook::settings(const XmlRequest& req) const
{
    XmlReply reply = XmlReply::success(req.protocol);
    QMutexLocker lock(&mutex_);
    for (const auto& [element, value] : rights_) {
        // The last branch makes a temporary, so the expression yields a copy; binding it to a
        // const reference keeps that copy alive for the loop body.
        const std::function<QString()>& site = element == QLatin1String("DLVR") ? settlementSite_
                                               : element == QLatin1String("SHC") ? mallSite_
                                                                                 : std::function<QString()>();
        // The site function runs with mutex_ held, and the mutex is not recursive: it must not
        // call back into a method here that locks.
        reply.result(element, site && !setByControl_.contains(element) ? site() : value);
    }
    return reply;
}

XmlReply SaleListingBook::setRights(const XmlRequest& req)
{
    QMutexLocker lock(&mutex_);
    for (auto& [element, value] : rights_)
        if (req.fields.contains(element)) {
            // Presence counts, not content: an element sent empty blanks its value and still ends
            // the site function's say over it. Elements that rights_ does not have are ignored,
            // and the answer is success all the same.
            value = req.value(element);
            setByControl_.insert(element);
        }
    return XmlReply::success(req.protocol);
}

// Sells of 20 and 15 at 102.00 and 30 at 105.00 give LP 102.00, HP 105.00, Q 65 and SLPC 35. A
// side without open listings answers 0.00 and 0.
XmlFields SaleListingBook::boardRow(const QList<MemberListing>& listings)
{
    struct Side {
        double low = 0, high = 0;
        qint64 total = 0, atBest = 0;
    } sells, buys;
    for (const MemberListing& l : listings) {
        if (l.quantity <= 0) continue;
        const bool sell = l.side == QLatin1String("2");
        Side& s = sell ? sells : buys;
        // Emptied listings were skipped, so a total of 0 can only mean that this side has had no
        // listing yet.
        const bool first = s.total == 0;
        // The best of a side is its lowest sell or its highest buy.
        const double best = sell ? s.low : s.high;
        // best still holds the value from before this listing; low and high are updated only
        // afterwards. The small tolerance makes prices equal up to floating-point noise share one
        // best level.
        const bool better = first || (sell ? l.price < best - 1e-9 : l.price > best + 1e-9);
        // A better price opens a new level, so what stood at the old one is dropped before this
        // quantity is added.
        if (better) s.atBest = 0;
        if (better || std::fabs(l.price - best) <= 1e-9) s.atBest += l.quantity;
        s.low = first ? l.price : std::min(s.low, l.price);
        s.high = first ? l.price : std::max(s.high, l.price);
        s.total += l.quantity;
    }
    return {{QStringLiteral("LP"), salePrice(sells.low)},
            {QStringLiteral("HP"), salePrice(sells.high)},
            {QStringLiteral("Q"), QString::number(sells.total)},
            {QStringLiteral("BLP"), salePrice(buys.low)},
            {QStringLiteral("BHP"), salePrice(buys.high)},
            {QStringLiteral("BQ"), QString::number(buys.total)},
            {QStringLiteral("MQ"), QStringLiteral("1")},
            {QStringLiteral("BHPC"), QString::number(buys.atBest)},
            {QStringLiteral("SLPC"), QString::number(sells.atBest)}};
}

void SaleListingBook::refreshBoardLocked()
{
    for (const IssueCommodity& c : trade_.commodities()) {
        if (c.status != 0) continue;
        const XmlFields row = boardRow(membersLocked(c));
        auto found = board_.find(c.id);
        // First values are stamped with the current counter without advancing it; a client gets
        // them through a whole answer.
        if (found == board_.end()) {
            QList<QPair<QString, BoardValue>> values;
            for (const auto& [element, value] : row) values.append({element, BoardValue{value, counter_}});
            board_.insert(c.id, values);
            continue;
        }
        // Values are matched by position, which holds because boardRow returns its elements in a
        // fixed order. A new element there must keep that order the same for every row.
        for (qsizetype i = 0; i < row.size() && i < found->size(); ++i) {
            BoardValue& held = (*found)[i].second;
            if (held.value == row.at(i).second) continue;
            held.value = row.at(i).second;
            // Each changed value gets a number of its own. A new lowest sell changes LP, Q and
            // SLPC, so the counter goes from 1 to 4.
            held.changedAt = ++counter_;
        }
    }
}

void SaleListingBook::moveNextLocked()
{
    QList<IssueCommodity> listed;
    for (const IssueCommodity& c : trade_.commodities())
        if (c.status == 0) listed.append(c);
    // Also keeps the modulo and division below from a zero size.
    if (listed.isEmpty()) return;
    // With three listed commodities, turns 0 to 2 add a listing to each in turn, turns 3 to 5 take
    // them away, and turn 6 starts adding again.
    const IssueCommodity& c = listed.at(turn_ % listed.size());
    QList<MemberListing>& listings = membersLocked(c);
    // A member lists a little below the lowest sell on one round; on the next, that listing
    // is taken (what a pick left of it goes too). The board and the detail move together.
    const bool down = (turn_ / listed.size()) % 2 == 0;
    ++turn_;
    if (!down) {
        // take() gives 0 when no listing was added; numbers start at 9001, so nothing is removed
        // then.
        const qint64 number = walking_.take(c.id);
        listings.removeIf([number](const MemberListing& l) { return l.number == number; });
        return;
    }
    // Reached when the number of listed commodities changed between rounds; a second listing would
    // overwrite the first one's number in walking_ and leave it standing for good.
    if (walking_.contains(c.id)) return;
    double lowest = 0;
    for (const MemberListing& l : listings)
        if (l.side == QLatin1String("2") && l.quantity > 0 && (lowest == 0 || l.price < lowest)) lowest = l.price;
    // lowest is still 0 when no sell is open; otherwise this keeps the new price, 0.5 lower, above
    // zero before rounding.
    if (lowest <= 0.5) return;
    MemberListing l;
    l.number = nextListing_++;
    l.member = QStringLiteral("880000000079");
    l.memberName = QStringLiteral("武夷茶行");
    l.commodityID = c.id;
    l.side = QStringLiteral("2");
    l.price = std::round((lowest - 0.5) * 100.0) / 100.0;
    l.quantity = l.listed = 5;
    // The remainder is 0 to 39, so the minute stays within 10 to 49: listing 9001 gets 09:11:00.
    l.time = QStringLiteral("09:%1:00").arg(10 + int(l.number % 40), 2, 10, QLatin1Char('0'));
    listings.append(l);
    walking_.insert(c.id, l.number);
}

XmlReply SaleListingBook::board(const XmlRequest& req)
{
    QMutexLocker lock(&mutex_);
    // Picks and withdrawals since the last answer first, so a counter given before them
    // hears of them.
    refreshBoardLocked();
    bool known = false;
    const qint64 since = req.value(QStringLiteral("C")).toLongLong(&known);
    // Judged before the move below, so a number the board is only about to reach still counts as
    // one it never gave.
    const bool whole = !known || since <= 0 || since > counter_;
    moveNextLocked();
    refreshBoardLocked();
    XmlReply reply = XmlReply::success(req.protocol);
    // Taken after the second refresh, so the client's next request starts behind the changes sent
    // here.
    reply.result(QStringLiteral("C"), QString::number(counter_));
    for (const IssueCommodity& c : trade_.commodities()) {
        if (c.status != 0) continue;
        XmlFields row{{QStringLiteral("COI"), c.id}};
        if (whole) row.append({QStringLiteral("CON"), c.name});
        for (const auto& [element, held] : board_.value(c.id))
            if (whole || held.changedAt > since) row.append({element, held.value});
        // A row holding nothing but COI has no change to tell and is left out.
        if (whole || row.size() > 1) reply.row(row);
    }
    return reply;
}

// The reference points into members_: use it only under the lock, and not across a call that may
// seed another commodity, since an insert can move the entries.
QList<SaleListingBook::MemberListing>& SaleListingBook::membersLocked(const IssueCommodity& commodity)
{
    auto found = members_.find(commodity.id);
    // Seeding happens once per commodity. Listings that are used up are not replaced, and prices
    // stay at the settlement price of that first use.
    if (found != members_.end()) return *found;
    // Sells above the settlement price and buys below it, two members at the best sell.
    const auto cents = [&](double ratio) { return std::round(commodity.prevClear * ratio * 100.0) / 100.0; };
    const struct {
        const char *member, *name, *side;
        double ratio;
        qint64 quantity;
    } seeds[] = {{"880000000021", "华茗茶业", "2", 1.02, 20}, {"880000000034", "云岭茶庄", "2", 1.02, 15},
                 {"880000000052", "闽北岩茶", "2", 1.05, 30}, {"880000000021", "华茗茶业", "1", 0.98, 25},
                 {"880000000066", "滇红商行", "1", 0.95, 40}};
    QList<MemberListing> listings;
    for (const auto& seed : seeds) {
        MemberListing l;
        l.number = nextListing_++;
        l.member = QLatin1String(seed.member);
        l.memberName = QString::fromUtf8(seed.name);
        l.commodityID = commodity.id;
        l.side = QLatin1String(seed.side);
        l.price = cents(seed.ratio);
        l.quantity = seed.quantity;
        l.listed = seed.quantity;
        l.time = QStringLiteral("09:%1:00").arg(10 + int(l.number % 40), 2, 10, QLatin1Char('0'));
        listings.append(l);
    }
    return *members_.insert(commodity.id, listings);
}

// The pointers lead into the stored listings so that order can shrink them. They hold only while
// mutex_ is held and the list is neither extended nor cut.
QList<SaleListingBook::MemberListing*> SaleListingBook::meetingLocked(const IssueCommodity& commodity, const QString& side,
                                                                      double price, const QString& pn)
{
    QSet<qint64> named;
    // Text that is no number becomes 0, which no listing has: such a PN still names something and
    // so meets nothing, rather than falling back to every listing.
    for (const QString& n : pn.split(QLatin1Char(','), Qt::SkipEmptyParts)) named.insert(n.trimmed().toLongLong());
    const bool buying = side == QLatin1String("1");
    QList<MemberListing*> out;
    for (MemberListing& l : membersLocked(commodity)) {
        if (l.quantity <= 0 || l.side == side) continue;
        if (!named.isEmpty() && !named.contains(l.number)) continue;
        // A buy at 102 meets sells at 102.00 but not 105.00; a sell at 96 meets a buy at 98.00 but
        // not 95.00. The tolerance keeps an equal price from failing on floating-point noise.
        const bool meets = buying ? l.price <= price + 1e-9 : l.price + 1e-9 >= price;
        if (meets) out.append(&l);
    }
    // Best price first (the lowest sell for a buyer, the highest buy for a seller), then oldest.
    std::stable_sort(out.begin(), out.end(), [buying](const MemberListing* a, const MemberListing* b) {
        if (a->price != b->price) return buying ? a->price < b->price : a->price > b->price;
        return a->number < b->number;
    });
    return out;
}

XmlReply SaleListingBook::counterparts(const XmlRequest& req)
{
    if (!trade_.isLiveSession(req.value(QStringLiteral("USER_ID")), req.value(QStringLiteral("SESSION_ID"))))
        return XmlReply::failure(req.protocol, IssueTradeServlet::kSessionLost, QStringLiteral("会话已失效，请重新登录"));
    const QString id = req.value(QStringLiteral("CI"));
    const IssueCommodity* commodity = nullptr;
    for (const IssueCommodity& c : trade_.commodities())
        if (c.id == id && c.status == 0) commodity = &c;
    XmlReply reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("CO_I"), id);
    // An unknown or unlisted commodity is no error here: the answer is a success without rows.
    if (!commodity) return reply;
    bool priced = false;
    const double price = req.value(QStringLiteral("P")).toDouble(&priced);
    QMutexLocker lock(&mutex_);
    // Without a readable P the price is 0, at which a buy meets no positively priced sell and a
    // sell meets every open buy.
    for (const MemberListing* l : meetingLocked(*commodity, req.value(QStringLiteral("BS")), priced ? price : 0, QString())) {
        reply.row({{QStringLiteral("CI"), l->member},
                   {QStringLiteral("CN"), l->memberName},
                   {QStringLiteral("NO"), QString::number(l->number)},
                   {QStringLiteral("P"), salePrice(l->price)},
                   {QStringLiteral("C"), QString::number(l->quantity)}});
    }
    return reply;
}

XmlReply SaleListingBook::order(const XmlRequest& req)
{
    const QString side = req.value(QStringLiteral("BS"));
    {
        // Locked in a block of its own: the lock is taken again further down, and taking it twice
        // in one thread would deadlock.
        QMutexLocker lock(&mutex_);
        QString buyRight;
        for (const auto& [element, value] : rights_)
            if (element == QLatin1String("BPS")) buyRight = value;
        // The right is refused only to a live session; a request without one goes on to the trade
        // servlet.
        if (side == QLatin1String("1") && buyRight != QLatin1String("1")
            && trade_.isLiveSession(req.value(QStringLiteral("U")), req.value(QStringLiteral("SI"))))
            return XmlReply::failure(req.protocol, IssueTradeServlet::kOrderRefused, QStringLiteral("没有买入权限"));
    }
    // Any OPT but "2" counts as a listing.
    const QString type = req.value(QStringLiteral("OPT")) == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1");
    const QString pn = req.value(QStringLiteral("PN"));
    // A listing that names counterpart listings (a market that asks for them) takes them
    // first; one that names none only rests.
    if (type == QLatin1String("1") && pn.trimmed().isEmpty())
        return trade_.order(req, type, [](const IssueOrder&) { return QList<QPair<qint64, double>>(); });

    // A pick: what it takes is found first; the members' listings shrink only when the
    // order passed the servlet's checks.
    const IssueCommodity* commodity = nullptr;
    for (const IssueCommodity& c : trade_.commodities())
        if (c.id == req.value(QStringLiteral("COI")) && c.status == 0) commodity = &c;
    if (!commodity) return trade_.order(req);   // the servlet's own refusal
    const double price = req.value(QStringLiteral("OP")).toDouble();
    const qint64 wanted = req.value(QStringLiteral("OQ")).trimmed().toLongLong();
    QMutexLocker lock(&mutex_);
    if (goneListingCode_ != 0 && !pn.trimmed().isEmpty()) {
        // Checked before anything is taken: one named listing that is gone or empty refuses the
        // whole order, even if the others are open.
        const QList<MemberListing>& open = membersLocked(*commodity);
        for (const QString& part : pn.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const qint64 number = part.trimmed().toLongLong();
            const bool listed = std::any_of(open.begin(), open.end(), [number](const MemberListing& l) {
                return l.number == number && l.quantity > 0;
            });
            if (!listed) return XmlReply::failure(req.protocol, goneListingCode_, QStringLiteral("所选挂单已被摘走"));
        }
    }
    QList<QPair<qint64, double>> fills;
    QList<QPair<MemberListing*, qint64>> taken;
    qint64 left = wanted;
    // Nothing shrinks yet; the amounts are only noted. A buy of 30 at 102 against sells of 20 and
    // 15 at 102.00 notes 20 and 10, which will leave 5 on the second.
    for (MemberListing* l : meetingLocked(*commodity, side, price, pn)) {
        if (left <= 0) break;
        const qint64 take = std::min(left, l->quantity);
        fills.append({take, l->price});
        taken.append({l, take});
        left -= take;
    }
    // A pick whose OQ reads as zero or less also ends here, as the loop takes nothing. A listing
    // that names counterparts but meets none goes on with empty fills.
    if (fills.isEmpty() && type == QLatin1String("2"))
        return XmlReply::failure(req.protocol, IssueTradeServlet::kOrderRefused, QStringLiteral("没有可摘的挂单"));
    // The servlet asks for the fills only once the order passed its checks.
    return trade_.order(req, type, [fills, taken](const IssueOrder&) {
        for (const auto& [listing, quantity] : taken) listing->quantity -= quantity;
        return fills;
    });
}

XmlReply SaleListingBook::listings(const XmlRequest& req)
{
    const QString id = req.value(QStringLiteral("COI"));
    // Any BS but "1" asks for the sell side.
    const QString side = req.value(QStringLiteral("BS")) == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2");
    const IssueCommodity* commodity = nullptr;
    for (const IssueCommodity& c : trade_.commodities())
        if (c.id == id) commodity = &c;
    if (!commodity) return XmlReply::failure(req.protocol, -1, QStringLiteral("商品不存在"));
    // Numbering starts at 1, and raising a missing or lower SN to 1 keeps the index n - 1 from
    // going negative.
    const qint64 first = std::max<qint64>(1, req.value(QStringLiteral("SN")).trimmed().toLongLong());
    const qint64 last = req.value(QStringLiteral("EN")).trimmed().toLongLong();
    QMutexLocker lock(&mutex_);
    QList<const MemberListing*> open;
    for (const MemberListing& l : membersLocked(*commodity))
        if (l.side == side && l.quantity > 0) open.append(&l);
    QJsonArray rows;
    // The window is cut at the number of open listings. With three open sells, SN 2 and EN 3 give
    // the second and third; a missing EN reads as 0 and gives no rows, while T still answers 3.
    for (qint64 n = first; n <= last && n <= open.size(); ++n) {
        const MemberListing& l = *open.at(n - 1);
        rows.append(QJsonObject{{QStringLiteral("ON"), QString::number(l.number)},
                                {QStringLiteral("OP"), salePrice(l.price)},
                                {QStringLiteral("OQ"), QString::number(l.listed)},
                                {QStringLiteral("SQ"), QString::number(l.quantity)},
                                {QStringLiteral("BI"), l.member},
                                {QStringLiteral("OT"), l.time}});
    }
    XmlReply reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("COI"), commodity->id)
        .result(QStringLiteral("CON"), commodity->name)
        .result(QStringLiteral("SN"), QString::number(first))
        .result(QStringLiteral("EN"), QString::number(last))
        .result(QStringLiteral("IC"), QStringLiteral("1"))
        .result(QStringLiteral("T"), QString::number(open.size()))
        .result(QStringLiteral("ST"), QStringLiteral("0"))
        .result(QStringLiteral("BS"), side)
        .result(QStringLiteral("DA"), QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact)));
    return reply;
}

// Worked out on each call, so it follows the servlet's list; empty when no commodity is listed.
QString SaleListingBook::noHistoryCommodity() const
{
    QString last;
    for (const IssueCommodity& c : trade_.commodities())
        if (c.status == 0) last = c.id;
    return last;
}

XmlReply SaleListingBook::history(const XmlRequest& req) const
{
    const QString id = req.value(QStringLiteral("COI"));
    const IssueCommodity* commodity = nullptr;
    for (const IssueCommodity& c : trade_.commodities())
        if (c.id == id) commodity = &c;
    if (!commodity) return XmlReply::failure(req.protocol, -1, QStringLiteral("商品不存在"));
    XmlReply reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("COI"), id);
    // Known but without history: a success with no rows, unlike the failure for an unknown
    // commodity.
    if (id == noHistoryCommodity()) return reply;
    // A missing or unreadable CNT becomes 1 day, and 1000 becomes 365.
    const int count = qBound(1, req.value(QStringLiteral("CNT")).toInt(), 365);
    QDate day = QDate::fromString(req.value(QStringLiteral("SD")), QStringLiteral("yyyy-MM-dd"));
    // SD is the last day of the answer; without a valid one the series ends today.
    if (!day.isValid()) day = QDate::currentDate();
    // A calm wave around the last settlement price, oldest day first.
    for (int i = count - 1; i >= 0; --i) {
        // i counts days back from the last day, so the values depend on that distance and not on
        // the date. At i = 0 the wave is 0.03, which puts a settlement price of 100 at 103.00; it
        // never strays beyond 7 percent.
        const double wave = std::sin(i / 9.0) * 0.04 + std::cos(i / 23.0) * 0.03;
        reply.row({{QStringLiteral("D"), day.addDays(-i).toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00")},
                   {QStringLiteral("P"), salePrice(commodity->prevClear * (1.0 + wave))},
                   {QStringLiteral("Q"), QString::number(20 + (i * 37) % 90)}});
    }
    return reply;
}

} // namespace demo
