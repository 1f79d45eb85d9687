/*
 * Answers the issue market's trading requests from accounts, orders, deals and prices held in
 * memory. Each handler that needs a session checks it first and returns the failure at once if it
 * is gone; trade day, accounts, ticks, ranges and stamps are then read or changed under mutex_. A
 * new order passes its checks, freezes funds or holding, is stored, and only then goes through
 * matchLocked or a caller's fills to fillLocked, which moves money and goods and records the deal.
 * Each quote moves the price one step, and that step can fill orders left resting. Methods ending
 * in Locked expect the caller to hold mutex_, which is not recursive.
 */
#include "IssueTradeServlet.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

#include "DemoExchange.h"
#include "IssueDeliveryServlet.h"
#include "TraderSessions.h"

namespace demo {

namespace {

const QString kIssueDayFormat = QStringLiteral("yyyy-MM-dd");

// Gives the day itself when it is Monday to Friday, else the Monday after: a Saturday (6) steps
// through Sunday (7) to Monday (1). An invalid date has weekday 0 in Qt, so it comes back
// unchanged instead of looping.
QDate issueWeekdayFrom(QDate day)
{
    while (day.dayOfWeek() > 5) day = day.addDays(1);
    return day;
}

} // namespace

// The first trade day is moved off a weekend before use, so tradeDay_ starts on a weekday as
// advanceTradeDay later keeps it.
IssueTradeServlet::IssueTradeServlet(const TraderSessions& sessions, QDate firstTradeDay, Clock clock)
    : sessions_(sessions), tradeDay_(issueWeekdayFrom(firstTradeDay)), clock_(std::move(clock))
{
    // The quotation socket's market "11" quotes the first two. The last two are the goods
    // that the subscription and custody books issue: not yet traded, but known to the
    // market, since the custody screens name a commodity only from the market's list.
    commodities_ = {
        {QStringLiteral("110001"), QStringLiteral("青花瓷瓶"), 128.50, 0},
        {QStringLiteral("110002"), QStringLiteral("紫砂茶壶"), 56.20, 0},
        {QStringLiteral("110003"), QStringLiteral("汝窑笔洗"), 88.00, 1},
        {QStringLiteral("120001"), QStringLiteral("龙泉青瓷"), 25.00, 1},
        {QStringLiteral("120002"), QStringLiteral("宜兴紫砂"), 395.00, 1},
    };
}

// Delegates, then replaces the default list. The list needs at least two entries, because
// accountLocked reads places 0 and 1 to set up an account; their order matters too, as the first
// is what every trader starts out holding and what seedDeals trades.
IssueTradeServlet::IssueTradeServlet(const TraderSessions& sessions, QDate firstTradeDay,
                                     QList<IssueCommodity> commodities, Clock clock)
    : IssueTradeServlet(sessions, firstTradeDay, std::move(clock))
{
    // The list is not changed after construction, which is why commodity() may hand out pointers
    // into it and handlers may read it without mutex_.
    commodities_ = std::move(commodities);
}

// The last two have a status other than 0, so order() refuses them, while quote and commodityInfo
// still answer for them.
QList<IssueCommodity> IssueTradeServlet::saleCommodities()
{
    return {
        {QStringLiteral("210001"), QStringLiteral("普洱饼茶"), 356.00, 0},
        {QStringLiteral("210002"), QStringLiteral("武夷岩茶"), 128.80, 0},
        {QStringLiteral("210003"), QStringLiteral("安吉白茶"), 76.50, 0},
        {QStringLiteral("210004"), QStringLiteral("六堡黑茶"), 42.00, 1},
        {QStringLiteral("210005"), QStringLiteral("君山银针"), 215.00, 2},
    };
}

// The handlers capture this, so the servlet must live as long as the registry may call them.
// "order" reaches the overload without fills, which trades against the spot book.
void IssueTradeServlet::registerWith(ProtocolRegistry& registry, const QString& path)
{
    registry.add(path, QStringLiteral("systime_query"), [this](const XmlRequest& r) { return systemTime(r); });
    registry.add(path, QStringLiteral("commodity_query"), [this](const XmlRequest& r) { return commodityInfo(r); });
    registry.add(path, QStringLiteral("firm_info"), [this](const XmlRequest& r) { return firmInfo(r); });
    registry.add(path, QStringLiteral("hold_query"), [this](const XmlRequest& r) { return holdings(r); });
    registry.add(path, QStringLiteral("sysstatus_query"), [this](const XmlRequest& r) { return systemStatus(r); });
    registry.add(path, QStringLiteral("demo_next_trade_day"), [this](const XmlRequest& r) { return nextTradeDay(r); });
    registry.add(path, QStringLiteral("commodity_data_query"), [this](const XmlRequest& r) { return quote(r); });
    registry.add(path, QStringLiteral("query_buyorsell_quantity"), [this](const XmlRequest& r) { return orderQuantity(r); });
    registry.add(path, QStringLiteral("order"), [this](const XmlRequest& r) { return order(r); });
    registry.add(path, QStringLiteral("my_order_query"), [this](const XmlRequest& r) { return orderQuery(r); });
    registry.add(path, QStringLiteral("order_wd"), [this](const XmlRequest& r) { return withdrawOrder(r); });
    registry.add(path, QStringLiteral("trade_query"), [this](const XmlRequest& r) { return dealQuery(r); });
    registry.add(path, QStringLiteral("holddetail_query"), [this](const XmlRequest& r) { return holdingDetail(r); });
    registry.add(path, QStringLiteral("trade_sum_query"), [this](const XmlRequest& r) { return tradeSum(r); });
    registry.add(path, QStringLiteral("demo_issue_seed_deals"), [this](const XmlRequest& r) { return seedDealsRequest(r); });
    registry.add(path, QStringLiteral("demo_rename_commodity"), [this](const XmlRequest& r) { return renameCommodityRequest(r); });
}

// The new name goes into a side table and the commodity list stays as built: commodityInfo looks
// here first, while quote and holdings go on giving the list's name. A second rename of the same
// commodity replaces the first.
XmlReply IssueTradeServlet::renameCommodityRequest(const XmlRequest& req)
{
    const QString id = req.value(QStringLiteral("COI")).trimmed();
    const QString name = req.value(QStringLiteral("CON")).trimmed();
    if (!commodity(id) || name.isEmpty())
        return XmlReply::failure(req.protocol, kOrderRefused, QStringLiteral("COI 不是本市场的商品，或 CON 为空"));
    QMutexLocker lock(&mutex_);
    renamed_.insert(id, name);
    return XmlReply::success(req.protocol);
}

QString IssueTradeServlet::tradeDay() const
{
    QMutexLocker lock(&mutex_);
    return tradeDay_.toString(kIssueDayFormat);
}

// From a Friday, one day on is Saturday and the weekday step makes it Monday. Only the day's price
// ranges start afresh; accounts, orders, deals and ticks carry over into the new day.
QString IssueTradeServlet::advanceTradeDay()
{
    QMutexLocker lock(&mutex_);
    tradeDay_ = issueWeekdayFrom(tradeDay_.addDays(1));
    dayRange_.clear();
    return tradeDay_.toString(kIssueDayFormat);
}

// Stored without mutex_, so it belongs to set-up, before requests are served.
void IssueTradeServlet::setSubscriptionFreezes(std::function<double(const QString&)> frozen)
{
    subscriptionFreezes_ = std::move(frozen);
}

// Taking the larger value keeps stamps rising: with stamp_ at 40, a call with 25 leaves 40 and a
// call with 90 makes the next change 91.
void IssueTradeServlet::startStampsAt(qint64 stamp)
{
    QMutexLocker lock(&mutex_);
    stamp_ = std::max(stamp_, stamp);
}

// Gives 0 when no callback is set. firmInfo, orderQuantity and order call this while not holding
// mutex_, so that a callback that asks this servlet something cannot block on its own caller's
// lock.
double IssueTradeServlet::subscriptionFrozen(const QString& trader) const
{
    return subscriptionFreezes_ ? subscriptionFreezes_(trader) : 0.0;
}

// The empty check comes first so that a request without a trader cannot match a lookup that yields
// an empty name.
bool IssueTradeServlet::isLiveSession(const QString& trader, const QString& session) const
{
    return !trader.isEmpty() && sessions_.traderOfSession(session) == trader;
}

// True means the caller must return at once with what was written to failure; on false, failure is
// left untouched.
bool IssueTradeServlet::sessionLost(const XmlRequest& req, XmlReply* failure) const
{
    if (isLiveSession(req.value(QStringLiteral("U")), req.value(QStringLiteral("SI")))) return false;
    *failure = XmlReply::failure(req.protocol, kSessionLost, QStringLiteral("会话已失效，请重新登录"));
    return true;
}

XmlReply IssueTradeServlet::systemTime(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QDateTime now = QDateTime::currentDateTime();
    reply = XmlReply::success(req.protocol);
    // tradeDay() takes mutex_ itself, so this method must not hold it here.
    reply.result(QStringLiteral("CUT"), now.toString(QStringLiteral("HH:mm:ss")))
        .result(QStringLiteral("CUD"), now.toString(kIssueDayFormat))
        .result(QStringLiteral("TD"), tradeDay())
        .result(QStringLiteral("NUM"), QString());
    return reply;
}

// An empty COI lists every commodity, suspended ones included. An unknown COI is no failure: it
// answers success with no row and TC 0.
XmlReply IssueTradeServlet::commodityInfo(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString wanted = req.value(QStringLiteral("COI"));
    reply = XmlReply::success(req.protocol);
    QDate day;
    // Day and names are copied under the lock so that the rows can be built without it, all from
    // the same moment.
    QHash<QString, QString> renamed;
    {
        QMutexLocker lock(&mutex_);
        day = tradeDay_;
        renamed = renamed_;
    }
    int count = 0;
    for (const IssueCommodity& c : commodities_) {
        if (!wanted.isEmpty() && c.id != wanted) continue;
        ++count;
        // SPU and SPD are the 10 percent limits around the previous clearing price: 128.50 gives
        // 141.35 and 115.65, the same bounds order() enforces.
        reply.row({{QStringLiteral("COI"), c.id},
                   {QStringLiteral("CON"), renamed.value(c.id, c.name)},
                   {QStringLiteral("LTD"), day.addYears(1).toString(kIssueDayFormat) + QStringLiteral(" 15:00:00")},
                   {QStringLiteral("CS"), QString::number(c.status)},
                   {QStringLiteral("CTS"), QStringLiteral("1")},
                   {QStringLiteral("MPM"), QStringLiteral("0.01")},
                   {QStringLiteral("MQM"), QStringLiteral("1")},
                   {QStringLiteral("SPU"), QString::number(c.prevClear * 1.1, 'f', 2)},
                   {QStringLiteral("SPD"), QString::number(c.prevClear * 0.9, 'f', 2)},
                   {QStringLiteral("PRC"), QString::number(c.prevClear, 'f', 2)},
                   {QStringLiteral("OMOQ"), QStringLiteral("-1")},
                   {QStringLiteral("CQ"), QString::number(IssueDeliveryServlet::unitOf(c.id))},
                   {QStringLiteral("IL"), QString::number(IssueDeliveryServlet::deliveryKindOf(c.id))},
                   {QStringLiteral("UT"), QStringLiteral("0")}});
    }
    reply.result(QStringLiteral("TC"), QString::number(count));
    return reply;
}

// Works on a copy of the account taken under the lock, so the sums over deals and holdings agree
// with the funds even if an order fills meanwhile.
XmlReply IssueTradeServlet::firmInfo(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    reply = XmlReply::success(req.protocol);
    IssueAccount a;
    const QString trader = req.value(QStringLiteral("U"));
    {
        QMutexLocker lock(&mutex_);
        a = accountLocked(trader);
    }
    const double subscribed = subscriptionFrozen(trader);
    double bought = 0, sold = 0, held = 0;
    for (const IssueDeal& d : a.deals) (d.side == QLatin1String("1") ? bought : sold) += d.price * double(d.quantity);
    for (const IssueHolding& h : a.holdings) held += h.cost;
    const auto money = [](double v) { return QString::number(v, 'f', 2); };
    // A resting buy lowers VF through frozen, not through funds, which change only on a fill. With
    // 500000.00 in funds, 1330.00 frozen and 2000.00 subscribed, VF is 496670.00, OFF 1330.00 and
    // PFF 2000.00.
    reply.result(QStringLiteral("IF"), QStringLiteral("500000.00"))
        .result(QStringLiteral("EF"), QStringLiteral("0.00"))
        .result(QStringLiteral("VF"), money(a.funds - a.frozen - subscribed))
        .result(QStringLiteral("OFF"), money(a.frozen))
        .result(QStringLiteral("DFPM"), QStringLiteral("0.00"))
        .result(QStringLiteral("PFF"), money(subscribed))
        .result(QStringLiteral("TPMS"), money(sold))
        .result(QStringLiteral("TPMB"), money(bought))
        .result(QStringLiteral("TF"), QStringLiteral("0.00"))
        .result(QStringLiteral("HF"), money(held));
    return reply;
}

// Walks the commodity list and not the holdings hash, whose order is not fixed, so rows keep the
// same order from one query to the next.
XmlReply IssueTradeServlet::holdings(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    reply = XmlReply::success(req.protocol);
    QMutexLocker lock(&mutex_);
    const IssueAccount& a = accountLocked(req.value(QStringLiteral("U")));
    int count = 0;
    // Every commodity the trader has held, a sold-out one with 0 (which a client leaves out).
    for (const IssueCommodity& c : commodities_) {
        const auto h = a.holdings.constFind(c.id);
        if (h == a.holdings.constEnd()) continue;
        ++count;
        const double price = lastPrice(c);
        // A sold-out holding has quantity 0, so the average is set to 0 instead of dividing by it.
        const double average = h->quantity > 0 ? h->cost / double(h->quantity) : 0.0;
        reply.row({{QStringLiteral("COI"), c.id},
                   {QStringLiteral("CON"), c.name},
                   {QStringLiteral("HQ"), QString::number(h->quantity)},
                   {QStringLiteral("HAP"), QString::number(average, 'f', 2)},
                   {QStringLiteral("OFQ"), QString::number(h->frozen)},
                   {QStringLiteral("LFQ"), QStringLiteral("0")},
                   {QStringLiteral("DQ"), QStringLiteral("0")},
                   {QStringLiteral("HF"), QString::number(h->cost, 'f', 2)},
                   {QStringLiteral("HPL"), QString::number(price * double(h->quantity) - h->cost, 'f', 2)},
                   {QStringLiteral("MV"), QString::number(price * double(h->quantity), 'f', 2)}});
    }
    reply.result(QStringLiteral("TC"), QString::number(count)).result(QStringLiteral("UT"), QString::number(stamp_));
    return reply;
}

XmlReply IssueTradeServlet::systemStatus(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("SS"), QStringLiteral("1"));
    return reply;
}

XmlReply IssueTradeServlet::nextTradeDay(const XmlRequest& req)
{
    XmlReply reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("TD"), advanceTradeDay());
    return reply;
}

// ------------------------------------------------------------------------- orders

const IssueCommodity* IssueTradeServlet::commodity(const QString& id) const
{
    for (const IssueCommodity& c : commodities_)
        if (c.id == id) return &c;
    return nullptr;
}

// Creates the account on first use, even for a plain query, hence the mutable accounts_ behind a
// const method. The reference is good only while mutex_ is held and until another account is
// inserted, since that can move the entries of the hash.
IssueAccount& IssueTradeServlet::accountLocked(const QString& trader) const
{
    auto it = accounts_.find(trader);
    if (it == accounts_.end()) {
        IssueAccount a;
        // Every trader starts holding the first commodity, and sold out of the second.
        a.holdings.insert(commodities_.at(0).id, {100, 0, 12000.00});
        a.holdings.insert(commodities_.at(1).id, {0, 0, 0});
        it = accounts_.insert(trader, a);
    }
    return *it;
}

// Returns a copy, so the caller can read it after the lock is released; later fills do not show in
// it.
IssueAccount IssueTradeServlet::account(const QString& trader) const
{
    QMutexLocker lock(&mutex_);
    return accountLocked(trader);
}

// The price is computed from the tick and stored nowhere, so it stays put until quote moves the
// tick. The sine swings it up to 3 percent around the previous clearing price, and the last digit
// of the ID shifts the phase so that commodities do not move together. For 110001 at 128.50, tick
// 0 gives 128.50 * (1 + 0.03 * sin(1)) = 131.74 and tick 1 gives 132.25. The clamp keeps the
// rounded price inside the 10 percent limits.
double IssueTradeServlet::lastPrice(const IssueCommodity& c) const
{
    const qint64 tick = ticks_.value(c.id);
    const double moved = c.prevClear * (1.0 + 0.03 * std::sin(double(tick) / 3.0 + double(c.id.right(1).toInt())));
    const double rounded = std::round(moved * 100.0) / 100.0;
    return std::clamp(rounded, std::round(c.prevClear * 90.0) / 100.0, std::round(c.prevClear * 110.0) / 100.0);
}

// Built afresh from the tick, best level first, so two calls at the same tick give the same book.
// For 110001 at tick 1 the last price is 132.25 and there are 4 levels: the first sells 21 at
// 132.30 and buys 18 at 132.20, the second sells 28 at 132.35 and buys 29 at 132.15.
QList<IssueLevel> IssueTradeServlet::levels(const IssueCommodity& c) const
{
    const qint64 tick = ticks_.value(c.id);
    const int count = 3 + int(tick % 3);
    const double last = lastPrice(c);
    QList<IssueLevel> book;
    for (int i = 0; i < count; ++i) {
        IssueLevel l;
        l.sellPrice = std::round((last + 0.05 * (i + 1)) * 100.0) / 100.0;
        l.buyPrice = std::round((last - 0.05 * (i + 1)) * 100.0) / 100.0;
        l.sellQuantity = 20 + ((tick + i * 7) % 50);
        l.buyQuantity = 15 + ((tick * 3 + i * 11) % 50);
        book.append(l);
    }
    return book;
}

// Asking for a quote changes state: it moves the price and may fill resting orders of any trader,
// not just the one who asks. An unknown commodity answers success with TTLREC 0 and moves nothing.
XmlReply IssueTradeServlet::quote(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const IssueCommodity* c = commodity(req.value(QStringLiteral("COI")));
    reply = XmlReply::success(req.protocol);
    reply.markup(QStringLiteral("BSL"));
    if (!c) {
        reply.result(QStringLiteral("TTLREC"), QStringLiteral("0"));
        return reply;
    }
    QMutexLocker lock(&mutex_);
    // The tick must move before the book is built, so that the orders matched, the levels shown
    // and the last price all belong to the same step.
    ++ticks_[c->id];
    const QList<IssueLevel> book = levels(*c);
    // The book moved: resting orders it crosses fill now.
    for (IssueAccount& a : accounts_)
        for (IssueOrder& o : a.orders)
            if (o.commodityID == c->id && o.filled < o.quantity && !o.withdrawn && o.type.isEmpty())
                matchLocked(a, o, book);
    // The value of BSL is itself a run of BS elements, which is why the field was named to
    // markup() above.
    QString levelsMarkup;
    for (const IssueLevel& l : book)
        levelsMarkup += QStringLiteral("<BS><BQ>%1</BQ><BP>%2</BP><SQ>%3</SQ><SP>%4</SP></BS>")
                            .arg(l.buyQuantity)
                            .arg(l.buyPrice, 0, 'f', 2)
                            .arg(l.sellQuantity)
                            .arg(l.sellPrice, 0, 'f', 2);
    const double last = lastPrice(*c);
    // The day's range is what the price has been today; the previous clearing price is
    // yesterday's and bounds nothing.
    const QPair<double, double> range = widenDayRangeLocked(c->id, last);
    reply.row({{QStringLiteral("COI"), c->id},
               {QStringLiteral("CON"), c->name},
               {QStringLiteral("HIGH"), QString::number(range.first, 'f', 2)},
               {QStringLiteral("LOW"), QString::number(range.second, 'f', 2)},
               {QStringLiteral("LAST"), QString::number(last, 'f', 2)},
               {QStringLiteral("CHA"), QString::number(last - c->prevClear, 'f', 2)},
               {QStringLiteral("BSL"), levelsMarkup}});
    reply.result(QStringLiteral("TTLREC"), QStringLiteral("1"));
    return reply;
}

// Any BS other than "2" is taken as a buy. A new account with 500000.00 free can buy 3891 at
// 128.50, as the fraction is dropped.
XmlReply IssueTradeServlet::orderQuantity(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const IssueCommodity* c = commodity(req.value(QStringLiteral("COI")));
    if (!c) return XmlReply::failure(req.protocol, kOrderRefused, QStringLiteral("商品不存在"));
    const double subscribed = subscriptionFrozen(req.value(QStringLiteral("U")));
    QMutexLocker lock(&mutex_);
    const IssueAccount& a = accountLocked(req.value(QStringLiteral("U")));
    qint64 quantity = 0;
    if (req.value(QStringLiteral("BS")) == QLatin1String("2")) {
        // value() gives an empty holding for a commodity never held, without adding one to the
        // account.
        const IssueHolding h = a.holdings.value(c->id);
        quantity = h.quantity - h.frozen;
    } else {
        bool ok = false;
        const double price = req.value(QStringLiteral("P")).toDouble(&ok);
        // A missing, unreadable or non-positive price leaves the quantity at 0 and keeps the
        // division off zero.
        if (ok && price > 0) quantity = qint64(std::floor((a.funds - a.frozen - subscribed) / price));
    }
    reply = XmlReply::success(req.protocol);
    // Subscriptions may hold more than is left free, which would make the result negative; it is
    // shown as 0.
    reply.result(QStringLiteral("Q"), QString::number(std::max<qint64>(0, quantity)));
    return reply;
}

// Empty fills select the spot book, and the empty type lets quote match the order later if it
// rests.
XmlReply IssueTradeServlet::order(const XmlRequest& req)
{
    return order(req, QString(), {});
}

// Checks that need no account run before the lock; those on funds or holding run under the same
// lock that then freezes them, so two orders cannot both claim the same money or goods. A number
// and a stamp are taken only once every check has passed, so a refused order uses up neither.
XmlReply IssueTradeServlet::order(const XmlRequest& req, const QString& type, const Fills& fills)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const auto refuse = [&](const char* why) { return XmlReply::failure(req.protocol, kOrderRefused, QString::fromUtf8(why)); };
    const IssueCommodity* c = commodity(req.value(QStringLiteral("COI")));
    if (!c) return refuse("商品不存在");
    if (c->status != 0) return refuse("该商品暂停交易");
    const QString side = req.value(QStringLiteral("BS"));
    if (side != QLatin1String("1") && side != QLatin1String("2")) return refuse("买卖方向错误");
    bool priceOk = false, quantityOk = false;
    const double price = req.value(QStringLiteral("OP")).toDouble(&priceOk);
    const qint64 quantity = req.value(QStringLiteral("OQ")).trimmed().toLongLong(&quantityOk);
    // Work goes on in whole cents, since a price such as 128.51 has no exact double. 128.505 gives
    // 12850.5, which is half a cent from its rounding and is refused, while the tiny error of a
    // true two-decimal price passes.
    const double cents = std::round(price * 100.0);
    if (!priceOk || price <= 0 || std::fabs(price * 100.0 - cents) > 1e-6) return refuse("价格不是最小变动价位的整数倍");
    // Both limits are rounded to cents as well, so the limit prices themselves are accepted: for
    // 128.50, from 11565 to 14135.
    if (cents < std::round(c->prevClear * 90.0) || cents > std::round(c->prevClear * 110.0)) return refuse("价格超出涨跌停范围");
    if (!quantityOk || quantity <= 0) return refuse("委托数量错误");
    const double subscribed = subscriptionFrozen(req.value(QStringLiteral("U")));
    QMutexLocker lock(&mutex_);
    IssueAccount& a = accountLocked(req.value(QStringLiteral("U")));
    if (side == QLatin1String("1")) {
        // The small allowance lets a buy use the funds to the last cent despite rounding in the
        // sums.
        if (cents / 100.0 * double(quantity) > a.funds - a.frozen - subscribed + 1e-6) return refuse("可用资金不足");
        // Freezes at the order's own price, the most the buy can cost on the spot book; fillLocked
        // releases by that same price, so the two must stay in step.
        a.frozen += cents / 100.0 * double(quantity);
    } else {
        IssueHolding& h = a.holdings[c->id];
        if (quantity > h.quantity - h.frozen) return refuse("可卖数量不足");
        h.frozen += quantity;
    }
    IssueOrder o;
    o.number = nextNumber_++;
    o.commodityID = c->id;
    o.side = side;
    o.price = cents / 100.0;
    o.quantity = quantity;
    o.time = clock_().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    o.stamp = ++stamp_;
    o.type = type;
    // The order is stored before it is matched because fills must change the stored one; o remains
    // as it was placed.
    a.orders.append(o);
    if (fills) {
        for (const auto& [quantity, at] : fills(a.orders.last())) {
            IssueOrder& placed = a.orders.last();
            // Cuts each fill to what is still open, so an answer adding up to more than the order
            // cannot overfill it: with 10 ordered, fills of 6 and 7 become 6 and 4. Once nothing
            // is open, further fills are skipped.
            const qint64 take = std::min(quantity, placed.quantity - placed.filled);
            if (take > 0) fillLocked(a, placed, take, at);
        }
    } else {
        matchLocked(a, a.orders.last(), levels(*c));
    }
    reply = XmlReply::success(req.protocol);
    // TR is the stamp of the placing. An order that filled at once already carries a later stamp
    // in the account, so a query for changes after TR still finds the fill.
    reply.result(QStringLiteral("ON"), QString::number(o.number))
        .result(QStringLiteral("OT"), o.time)
        .result(QStringLiteral("TR"), QString::number(o.stamp));
    return reply;
}

// Fills the whole open rest at the best level's price, or nothing; the quantities in the book do
// not limit it. Callers pass only orders with something open. The 1e-9 lets a price equal to the
// level count as crossing it.
void IssueTradeServlet::matchLocked(IssueAccount& account, IssueOrder& order, const QList<IssueLevel>& book)
{
    if (book.isEmpty()) return;
    const IssueLevel& best = book.first();
    const qint64 rest = order.quantity - order.filled;
    if (order.side == QLatin1String("1") && order.price + 1e-9 >= best.sellPrice)
        fillLocked(account, order, rest, best.sellPrice);
    else if (order.side == QLatin1String("2") && order.price - 1e-9 <= best.buyPrice)
        fillLocked(account, order, rest, best.buyPrice);
}

// first is the highest and second the lowest. The first price of a day sets both, and later ones
// can only move them apart.
QPair<double, double> IssueTradeServlet::widenDayRangeLocked(const QString& commodityID, double price)
{
    auto range = dayRange_.find(commodityID);
    if (range == dayRange_.end()) range = dayRange_.insert(commodityID, {price, price});
    range->first = std::max(range->first, price);
    range->second = std::min(range->second, price);
    return *range;
}

// The one place where goods and money change hands for a deal. It trusts its caller that quantity
// is no more than the open rest and that the order's price or goods were frozen beforehand, since
// it releases them here; without that, frozen would go negative.
void IssueTradeServlet::fillLocked(IssueAccount& account, IssueOrder& order, qint64 quantity, double price)
{
    widenDayRangeLocked(order.commodityID, price);
    IssueHolding& h = account.holdings[order.commodityID];
    const double amount = price * double(quantity);
    double income = 0;
    if (order.side == QLatin1String("1")) {
        // The order froze its own price; the deal pays the book's.
        account.frozen -= order.price * double(quantity);
        // A buy of 10 at 133.00 filled at 132.30 releases 1330.00 and pays 1323.00, so the 7.00
        // between them is free again.
        account.funds -= amount;
        h.quantity += quantity;
        h.cost += amount;
    } else {
        // The average must be taken before the holding shrinks. Selling 10 at 132.20 out of 100
        // that cost 12000.00 has an average of 120.00: income is 1322.00 - 1200.00 = 122.00, and
        // 90 remain at a cost of 10800.00, so the average of the rest is unchanged.
        const double average = h.quantity > 0 ? h.cost / double(h.quantity) : 0.0;
        income = amount - average * double(quantity);
        h.frozen -= quantity;
        h.cost -= average * double(quantity);
        h.quantity -= quantity;
        // Clears the rounding remainder, so that a sold-out holding costs exactly 0 and does not
        // colour the average of a later buy.
        if (h.quantity == 0) h.cost = 0;
        account.funds += amount;
    }
    order.filled += quantity;
    IssueDeal d;
    // Orders and deals draw on the same counter, so a deal never shares a number with an order.
    d.number = nextNumber_++;
    d.orderNumber = order.number;
    d.commodityID = order.commodityID;
    d.side = order.side;
    d.price = price;
    d.quantity = quantity;
    d.time = clock_().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    d.stamp = ++stamp_;
    d.income = income;
    d.orderType = order.type;
    // The order takes the deal's stamp, so a client asking for changes since an earlier stamp sees
    // the fill.
    order.stamp = d.stamp;
    account.deals.append(d);
}

} // namespace demo
