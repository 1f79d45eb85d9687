/*
 * Serves the delivery requests of traders, keeping for each a desk of warehouse receipts and
 * delivery applications that is filled on first use. An application starts in one of two ways: by
 * delisting a listing of the trade servlet, or by naming a whole holding of the quote servlet's
 * book. It begins in state 0, from where advance prices it and moves it to 2 and pay then to 6,
 * while withdraw takes it from 0 to 7. Selling applications tie up receipts, and freeReceipts
 * decides for both the listing and the applying requests which ones are still free. The mutex
 * guards the desks and the application counter, so helpers that hand out a desk or an application
 * are called with it held.
 */
#include "ReactDeliveryServlet.h"

#include "DemoExchange.h"
#include "TraderSessions.h"

#include <QDateTime>
#include <QMutexLocker>
#include <cmath>

namespace demo {

namespace {

QString money(double value)
{
    return QString::number(value, 'f', 2);
}

QString deliveryNow()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Trims each number and drops blank ones, so a trailing separator does no harm. The separator is a
// parameter because the two requests differ: delisting sends a comma, applying for a holding a
// semicolon.
QStringList receiptIDs(const QString& text, QChar separator)
{
    QStringList out;
    for (const QString& id : text.split(separator, Qt::SkipEmptyParts))
        if (!id.trimmed().isEmpty()) out << id.trimmed();
    return out;
}

} // namespace

ReactDeliveryServlet::ReactDeliveryServlet(ReactTradeServlet& trade, QuoteTradeServlet& book,
                                           const TraderSessions& sessions, std::function<QList<QuoteCommodity>()> market)
    : trade_(trade), book_(book), sessions_(sessions), market_(std::move(market))
{
}

// The handlers capture this servlet by pointer, so it must stay at its address for as long as the
// registry may call them.
void ReactDeliveryServlet::registerWith(ProtocolRegistry& registry, const QString& path)
{
    registry.add(path, QStringLiteral("delivery_bill_query"), [this](const XmlRequest& r) { return receipts(r); });
    registry.add(path, QStringLiteral("spot_delivery_apply"), [this](const XmlRequest& r) { return delistWithDelivery(r); });
    registry.add(path, QStringLiteral("delivery_apply"), [this](const XmlRequest& r) { return apply(r); });
    registry.add(path, QStringLiteral("delivery_query"), [this](const XmlRequest& r) { return applications(r); });
    registry.add(path, QStringLiteral("payment"), [this](const XmlRequest& r) { return pay(r); });
    registry.add(path, QStringLiteral("delivery_withdraw"), [this](const XmlRequest& r) { return withdraw(r); });
    registry.add(path, QStringLiteral("demo_delivery_advance"), [this](const XmlRequest& r) { return advance(r); });
}

// Returns true with the reply to send already filled in, so a handler can return it at once. An
// empty trader is refused before the comparison, so it can never match a session that belongs to
// nobody.
bool ReactDeliveryServlet::sessionLost(const XmlRequest& req, XmlReply* failure) const
{
    const QString trader = req.value(QStringLiteral("U"));
    if (!trader.isEmpty() && sessions_.traderOfSession(req.value(QStringLiteral("SI"))) == trader) return false;
    *failure = XmlReply::failure(req.protocol, QuoteTradeServlet::kSessionLost, QStringLiteral("会话已失效，请重新登录"));
    return true;
}

// The place in the market's list is what contractSize takes, so the order of that list matters and
// not just its contents. -1 means the market does not list the code.
int ReactDeliveryServlet::commodityIndex(const QString& code) const
{
    int index = 0;
    for (const QuoteCommodity& c : market_()) {
        if (c.code == code) return index;
        ++index;
    }
    return -1;
}

// Builds the desk once and returns a reference into the stored one, so callers change it in place
// and must keep the lock while they use it. Receipts come from the commodities listed at that
// first call; ones listed later add none.
ReactDeliveryServlet::Desk& ReactDeliveryServlet::deskOf(const QString& trader) const
{
    auto it = desks_.find(trader);
    if (it != desks_.end()) return *it;
    Desk desk;
    // Receipts of the first and third commodities; the second has none in the warehouse.
    int index = 0;
    for (const QuoteCommodity& c : market_()) {
        const int at = index++;
        if (at == 1) continue;
        const double size = ReactTradeServlet::contractSize(at);
        // Two receipts of one hand, then two hands, three hands and half a hand. With 10 units to
        // a hand that is 10, 10, 20, 30 and 5, so some choices add up to whole hands and others
        // are refused. For commodity 310001 they are numbered WR31000101 to WR31000105.
        const double quantities[] = {size, size, 2 * size, 3 * size, size / 2};
        int n = 0;
        for (double q : quantities)
            desk.receipts.append({QStringLiteral("WR%1%2").arg(c.code).arg(++n, 2, 10, QLatin1Char('0')), c.code, q});
    }
    // The demo trader has a history: three applications done with, numbered so that text
    // order and number order differ.
    if (trader == QLatin1String("demo001") && !market_().isEmpty()) {
        const QString first = market_().first().code;
        const struct {
            qint64 number;
            const char* state;
            const char* type;
            // As text these numbers sort 10, 100, 9.
            bool buy;
        } history[] = {{9, "6", "1", true}, {10, "1", "2", false}, {100, "7", "2", true}};
        for (const auto& h : history) {
            Application a;
            a.number = h.number;
            a.commodity = first;
            // Gives 40009, 40010 and 40100, below the 50001 at which the quote book starts
            // numbering, so none of them blocks a real holding in apply.
            a.holding = QString::number(40000 + h.number);
            a.time = QStringLiteral("2026-12-01 10:00:00");
            a.state = QLatin1String(h.state);
            a.tradeType = QLatin1String(h.type);
            a.hands = 2;
            a.buy = h.buy;
            a.price = 4100;
            desk.applications.append(a);
        }
    }
    return *desks_.insert(trader, desk);
}

// Adds up the quantities of the receipts named, stopping with a message at the first one that
// cannot be used; the sum is then partial and not to be read. An empty list passes with a sum of
// 0, which is why callers that need receipts test for that first.
bool ReactDeliveryServlet::freeReceipts(const Desk& desk, const QStringList& ids, const QString& commodity, double* sum,
                                        QString* message) const
{
    *sum = 0;
    for (const QString& id : ids) {
        const Receipt* found = nullptr;
        for (const Receipt& r : desk.receipts)
            if (r.id == id) found = &r;
        // A receipt of another commodity gets the same answer as one that does not exist.
        if (!found || found->commodity != commodity) {
            *message = QStringLiteral("仓单%1不存在").arg(id);
            return false;
        }
        // No flag on the receipt says it is taken; that follows from the applications naming it.
        // Moving one to state 7 or 1 therefore frees its receipts with no further step, and a new
        // state holds them unless it is added here.
        for (const Application& a : desk.applications)
            if (a.receipts.contains(id) && a.state != QLatin1String("7") && a.state != QLatin1String("1")) {
                *message = QStringLiteral("仓单%1已被占用").arg(id);
                return false;
            }
        *sum += found->quantity;
    }
    return true;
}

XmlReply ReactDeliveryServlet::receipts(const XmlRequest& req) const
{
    XmlReply failure(req.protocol);
    if (sessionLost(req, &failure)) return failure;
    bool ok = false;
    const qint64 hands = req.value(QStringLiteral("DQ")).toLongLong(&ok);
    // DQ has to be a positive number but does not narrow the list: every free receipt of the
    // commodity is returned.
    if (!ok || hands < 1) return XmlReply::failure(req.protocol, -1, QStringLiteral("交收数量不正确"));
    const QString commodity = req.value(QStringLiteral("COI"));
    QMutexLocker lock(&mutex_);
    const Desk& desk = deskOf(req.value(QStringLiteral("U")));
    XmlReply reply = XmlReply::success(req.protocol);
    for (const Receipt& r : desk.receipts) {
        double unused = 0;
        QString message;
        // Asks about one receipt at a time through the check that applying uses, so a receipt
        // listed here is refused later only if something took it in between. The sum and message
        // are of no use here.
        if (r.commodity != commodity || !freeReceipts(desk, {r.id}, commodity, &unused, &message)) continue;
        reply.row({{QStringLiteral("BII"), r.id}, {QStringLiteral("BQ"), QString::number(r.quantity)}});
    }
    return reply;
}

XmlReply ReactDeliveryServlet::delistWithDelivery(const XmlRequest& req)
{
    XmlReply failure(req.protocol);
    if (sessionLost(req, &failure)) return failure;
    const QString commodity = req.value(QStringLiteral("COI"));
    const QString side = req.value(QStringLiteral("BS"));
    if (side != QLatin1String("1") && side != QLatin1String("2"))
        return XmlReply::failure(req.protocol, -1, QStringLiteral("买卖方向不正确"));
    const bool buy = side == QLatin1String("1");
    bool ok = false;
    const qint64 hands = req.value(QStringLiteral("DQ")).toLongLong(&ok);
    if (!ok || hands < 1) return XmlReply::failure(req.protocol, -1, QStringLiteral("摘牌数量不正确"));
    // The price sent has to be positive, yet the application below takes the listing's own price.
    // The MP value is likewise checked for form and then not used.
    const double price = req.value(QStringLiteral("DP")).toDouble(&ok);
    if (!ok || !(price > 0)) return XmlReply::failure(req.protocol, -31, QStringLiteral("摘牌价格不正确"));
    const QString interval = req.value(QStringLiteral("MP"));
    if (!interval.isEmpty() && !(interval.toDouble(&ok) >= 0 && ok))
        return XmlReply::failure(req.protocol, -1, QStringLiteral("允许点差不正确"));
    const int index = commodityIndex(commodity);
    // The trader delists from the list it was sent: a listing gone with the period that
    // just ended is still taken, from what it had open at its end.
    ReactTradeServlet::Listing listing;
    const QDateTime now = trade_.now();
    // Periods start at seconds 0, 20 and 40, and this steps back to the last second of the
    // previous one: at 10:00:47, 47 % 20 is 7, so 8 seconds back gives 10:00:39.
    const QDateTime periodEnd = now.addSecs(-(now.time().second() % 20) - 1);
    // The current listing goes first and the ended one is a fallback. An unlisted commodity is
    // turned away before either is asked, so the index is valid from here on.
    if (index < 0 || (!trade_.listingNow(commodity, &listing) && !trade_.listingAt(commodity, periodEnd, &listing)))
        return XmlReply::failure(req.protocol, -41, QStringLiteral("该商品暂无挂牌"));
    // A listing is delisted on its own side code.
    if (listing.buy != buy) return XmlReply::failure(req.protocol, -42, QStringLiteral("摘牌方向与挂牌不符"));
    if (hands > listing.open) return XmlReply::failure(req.protocol, -43, QStringLiteral("可摘数量不足"));
    const QStringList ids = receiptIDs(req.value(QStringLiteral("BIS")), QLatin1Char(','));

    QMutexLocker lock(&mutex_);
    Desk& desk = deskOf(req.value(QStringLiteral("U")));
    // Only a seller brings goods and so has to name receipts; numbers sent with a buy are ignored.
    if (!buy) {
        double sum = 0;
        QString message;
        if (ids.isEmpty()) return XmlReply::failure(req.protocol, -44, QStringLiteral("请选择仓单"));
        if (!freeReceipts(desk, ids, commodity, &sum, &message)) return XmlReply::failure(req.protocol, -45, message);
        // Compares in hundredths, so rounding noise in the doubles cannot refuse a match. Receipts
        // of 10 and 20 units cover 3 hands of 10, as both sides come to 3000.
        if (std::llround(sum * 100) != std::llround(hands * ReactTradeServlet::contractSize(index) * 100))
            return XmlReply::failure(req.protocol, -46, QStringLiteral("仓单数量与摘牌数量不符"));
    }
    Application a;
    // Numbered after the last check, so a refused request uses up no number.
    a.number = nextApplication_++;
    a.commodity = commodity;
    a.time = deliveryNow();
    a.state = QStringLiteral("0");
    // Type 2 marks an application born from a listing, type 1 one for a holding.
    a.tradeType = QStringLiteral("2");
    a.hands = hands;
    a.buy = buy;
    a.price = listing.price;
    a.receipts = buy ? QStringList() : ids;
    desk.applications.append(a);
    // Reached once nothing can be refused any more, so a failed request leaves the listing's open
    // hands as they were.
    trade_.takeListed(commodity, hands);
    XmlReply reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("DAN"), QString::number(a.number));
    return reply;
}

XmlReply ReactDeliveryServlet::apply(const XmlRequest& req)
{
    XmlReply failure(req.protocol);
    if (sessionLost(req, &failure)) return failure;
    const QString trader = req.value(QStringLiteral("U"));
    const QString number = req.value(QStringLiteral("HN"));
    // A copy made under the book's own lock, and empty when the holding is unknown or has no hands
    // left. The book itself is not changed by applying.
    const auto held = book_.heldPosition(trader, number);
    if (!held) return XmlReply::failure(req.protocol, -36, QStringLiteral("持仓不存在"));
    // A missing or unreadable DQ reads as 0 and fails here too, since a holding found has at least
    // one hand.
    if (req.value(QStringLiteral("DQ")).toLongLong() != held->held)
        return XmlReply::failure(req.protocol, -47, QStringLiteral("交收数量须为整笔持仓"));
    const int index = commodityIndex(held->commodity);
    const QStringList ids = receiptIDs(req.value(QStringLiteral("BII")), QLatin1Char(';'));
    QMutexLocker lock(&mutex_);
    Desk& desk = deskOf(trader);
    // One live application to a holding. Those in state 7 or 1 do not count, so a trader who
    // withdrew may apply again for the same holding.
    for (const Application& a : desk.applications)
        if (a.holding == number && a.state != QLatin1String("7") && a.state != QLatin1String("1"))
            return XmlReply::failure(req.protocol, -48, QStringLiteral("该持仓已申请交收"));
    if (!held->buy) {
        double sum = 0;
        QString message;
        if (ids.isEmpty()) return XmlReply::failure(req.protocol, -44, QStringLiteral("请选择仓单"));
        if (!freeReceipts(desk, ids, held->commodity, &sum, &message)) return XmlReply::failure(req.protocol, -45, message);
        if (std::llround(sum) != std::llround(held->held * ReactTradeServlet::contractSize(index)))
            return XmlReply::failure(req.protocol, -46, QStringLiteral("仓单数量与持仓数量不符"));
    }
    // Takes no price, unlike a delisting: a holding's application gets one in advance.
    Application a;
    a.number = nextApplication_++;
    a.commodity = held->commodity;
    a.holding = number;
    a.time = deliveryNow();
    a.state = QStringLiteral("0");
    a.tradeType = QStringLiteral("1");
    a.hands = held->held;
    a.buy = held->buy;
    a.receipts = held->buy ? QStringList() : ids;
    desk.applications.append(a);
    XmlReply reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("MESSAGE"), QStringLiteral("交收申请%1已受理").arg(a.number));
    reply.result(QStringLiteral("DAN"), QString::number(a.number));
    return reply;
}

XmlReply ReactDeliveryServlet::applications(const XmlRequest& req) const
{
    XmlReply failure(req.protocol);
    if (sessionLost(req, &failure)) return failure;
    const QString trader = req.value(QStringLiteral("U"));
    QMutexLocker lock(&mutex_);
    const Desk& desk = deskOf(trader);
    // An empty list is answered with its own failure code, not as a success without rows.
    if (desk.applications.isEmpty()) return XmlReply::failure(req.protocol, kNoApplications, QStringLiteral("没有交收申请"));
    XmlReply reply = XmlReply::success(req.protocol);
    for (const Application& a : desk.applications) {
        // The figures come once the application is accepted for payment.
        const bool priced = a.state != QLatin1String("0") && a.state != QLatin1String("1") && a.state != QLatin1String("7");
        const int index = commodityIndex(a.commodity);
        // A commodity the market has since dropped has index -1 and falls back to the first one's
        // contract size, so its row can still be worked out.
        const double goods = a.hands * ReactTradeServlet::contractSize(qMax(0, index));
        // For 2 hands of 10 units at 4100 the goods are 20, which gives DPM 82000.00, DM 8200.00
        // (a tenth), DF 10.00 (0.5 a unit) and DTA 10660.00 (13%). DP can appear earlier than
        // these, as a delisting knows its price from the start.
        reply.row({{QStringLiteral("DN"), QString::number(a.number)},
                   {QStringLiteral("COI"), a.commodity},
                   {QStringLiteral("DQ"), QString::number(a.hands)},
                   {QStringLiteral("BS"), a.buy ? QStringLiteral("1") : QStringLiteral("2")},
                   {QStringLiteral("DP"), priced || a.price > 0 ? money(a.price) : QStringLiteral("0")},
                   {QStringLiteral("HN"), a.holding},
                   {QStringLiteral("DPM"), priced ? money(a.price * goods) : QStringLiteral("0")},
                   {QStringLiteral("DM"), priced ? money(a.price * goods * 0.1) : QStringLiteral("0")},
                   {QStringLiteral("DF"), priced ? money(goods * 0.5) : QStringLiteral("0.00")},
                   {QStringLiteral("DTA"), priced ? money(a.price * goods * 0.13) : QStringLiteral("0")},
                   {QStringLiteral("BR"), QString(QLatin1String(""))},
                   {QStringLiteral("AT"), a.time},
                   {QStringLiteral("DT"), a.state},
                   {QStringLiteral("DTY"), a.tradeType},
                   {QStringLiteral("ON"), trader},
                   {QStringLiteral("BN"), QString(QLatin1String(""))}});
    }
    return reply;
}

// Compares as text, so "010" does not find application 10. The pointer leads into the desk's list
// and holds only until something is appended to it or the lock is released.
ReactDeliveryServlet::Application* ReactDeliveryServlet::applicationOf(Desk& desk, const QString& number) const
{
    for (Application& a : desk.applications)
        if (QString::number(a.number) == number) return &a;
    return nullptr;
}

XmlReply ReactDeliveryServlet::pay(const XmlRequest& req)
{
    XmlReply failure(req.protocol);
    if (sessionLost(req, &failure)) return failure;
    QMutexLocker lock(&mutex_);
    Application* a = applicationOf(deskOf(req.value(QStringLiteral("U"))), req.value(QStringLiteral("DN")));
    if (!a) return XmlReply::failure(req.protocol, -51, QStringLiteral("交收申请不存在"));
    // Payment is taken once and only after advance: state 0 is too early, and a second payment
    // finds state 6. Nothing but the state changes, so the funds the quote servlet reports stay
    // the same.
    if (a->state != QLatin1String("2")) return XmlReply::failure(req.protocol, -52, QStringLiteral("该申请不在等待付款状态"));
    a->state = QStringLiteral("6");
    return XmlReply::success(req.protocol);
}

XmlReply ReactDeliveryServlet::withdraw(const XmlRequest& req)
{
    XmlReply failure(req.protocol);
    if (sessionLost(req, &failure)) return failure;
    QMutexLocker lock(&mutex_);
    Application* a = applicationOf(deskOf(req.value(QStringLiteral("U"))), req.value(QStringLiteral("DN")));
    if (!a) return XmlReply::failure(req.protocol, -51, QStringLiteral("交收申请不存在"));
    // Once advance has moved the application to state 2 it can no longer be withdrawn.
    if (a->state != QLatin1String("0")) return XmlReply::failure(req.protocol, -53, QStringLiteral("该申请已不能撤销"));
    // A withdrawn application's receipts are free again (only state 0 and later ones hold them).
    a->state = QStringLiteral("7");
    return XmlReply::success(req.protocol);
}

XmlReply ReactDeliveryServlet::advance(const XmlRequest& req)
{
    QMutexLocker lock(&mutex_);
    Application* a = applicationOf(deskOf(req.value(QStringLiteral("U"))), req.value(QStringLiteral("DN")));
    if (!a) return XmlReply::failure(req.protocol, -51, QStringLiteral("交收申请不存在"));
    // Accepting state 0 alone means the price below is settled once; a repeated call is refused
    // and cannot reprice the application.
    if (a->state != QLatin1String("0")) return XmlReply::failure(req.protocol, -53, QStringLiteral("该申请不在已申请状态"));
    // A delisting keeps the price it was made at. Otherwise the present listing's price is used,
    // then the middle of the quote (4102 and 4100 give 4101), and 1 when there is neither, so that
    // the amounts shown from state 2 on are not zero.
    if (!(a->price > 0)) {
        ReactTradeServlet::Listing listing;
        double buy = 0, sell = 0;
        a->price = trade_.listingNow(a->commodity, &listing) ? listing.price
                   : book_.quoteNow(a->commodity, &buy, &sell) ? (buy + sell) / 2
                                                               : 1;
    }
    a->state = QStringLiteral("2");
    return XmlReply::success(req.protocol);
}

} // namespace demo
