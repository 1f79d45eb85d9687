/*
 * Answers a market's subscription and placement requests from memory. registerWith() binds
 * protocol names to methods; those that serve a trader check the session first, then lock mutex_
 * and work on that trader's Book, which is seeded on first use. apply() and takeUp() add to the
 * same frozen sum, so subscriptions and placements draw on the same funds, and they append the
 * rows that the query methods later return. The issues are fixed at construction and shared by the
 * traders; withdraw() hides one by putting its id in a set that issues() and issue() consult.
 */
#include "IssueM3SubscribeServlet.h"

#include "DemoExchange.h"
#include "TraderSessions.h"

#include <QDateTime>
#include <QMutexLocker>
#include <cmath>
#include <cstdlib>

namespace demo {

namespace {

QString money(double v)
{
    return QString::number(v, 'f', 2);
}

// A null date gives an empty text, which is how an issue without an end date sends a blank E_D.
QString dayText(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// The leading whole number of a text, as the trade server reads typed quantities ("30abc" is 30).
qint64 leadingNumber(const QString& text)
{
    // Text without a leading number gives 0, and a number too large is clamped to the limit of the
    // type. Both callers refuse values not above 0 or beyond their own maximum, so neither case
    // needs a check here.
    return std::strtoll(text.trimmed().toLatin1().constData(), nullptr, 10);
}

} // namespace

// Day offsets are worked out once from the given today, so the periods don't move while the
// servlet runs. After construction the methods only read issues_, which keeps the pointers handed
// out by issue() valid.
IssueM3SubscribeServlet::IssueM3SubscribeServlet(const TraderSessions& sessions, QDate today, Market market)
    : sessions_(sessions), today_(today)
{
    if (market == Market::Sale) {
        // Values run in Issue's member order: after the price come issued quantity, smallest and
        // largest application, and step. 210102 thus takes 100 to 5000 per application in steps of
        // 100.
        issues_ = {
            {QStringLiteral("210101"), QStringLiteral("普洱新饼"), QStringLiteral("S001"), 30.00, 80000, 10, 1000, 10,
             today.addDays(-2), today.addDays(8)},
            {QStringLiteral("210102"), QStringLiteral("岩茶新品"), QStringLiteral("S002"), 12.80, 60000, 100, 5000, 100,
             today.addDays(-1), today.addDays(10)},
            // A server that names no commodity and sets no end date: the list shows "--".
            {QStringLiteral("210103"), QString(), QStringLiteral("S003"), 6.40, 20000, 10, 1000, 10, today, QDate()},
        };
        placed_[0] = QStringLiteral("210001");
        placed_[1] = QStringLiteral("210002");
        placed_[2] = QStringLiteral("210003");
        return;
    }
    issues_ = {
        {QStringLiteral("110101"), QStringLiteral("青花新瓷"), QStringLiteral("M001"), 20.00, 100000, 10, 1000, 10,
         today.addDays(-3), today.addDays(7)},
        {QStringLiteral("110102"), QStringLiteral("紫砂新壶"), QStringLiteral("M002"), 56.20, 50000, 100, 5000, 100,
         today.addDays(-1), today.addDays(10)},
        // A server that names no commodity and sets no end date: the list shows "--".
        {QStringLiteral("110103"), QString(), QStringLiteral("M003"), 6.40, 20000, 10, 1000, 10, today, QDate()},
    };
    placed_[0] = QStringLiteral("110001");
    placed_[1] = QStringLiteral("110002");
    placed_[2] = QStringLiteral("110003");
}

// The handlers capture this, so the servlet must stay alive for as long as the registry can call
// them.
void IssueM3SubscribeServlet::registerWith(ProtocolRegistry& registry, const QString& path)
{
    registry.add(path, QStringLiteral("issue_commodity"), [this](const XmlRequest& r) { return issues(r); });
    registry.add(path, QStringLiteral("issue_commodity_detail"), [this](const XmlRequest& r) { return detail(r); });
    registry.add(path, QStringLiteral("issue_order"), [this](const XmlRequest& r) { return apply(r); });
    registry.add(path, QStringLiteral("issue_order_query"), [this](const XmlRequest& r) { return applications(r); });
    registry.add(path, QStringLiteral("issue_trade_query"), [this](const XmlRequest& r) { return deals(r); });
    registry.add(path, QStringLiteral("reissue_commodity"), [this](const XmlRequest& r) { return placements(r); });
    registry.add(path, QStringLiteral("reissue_commodity_sure"), [this](const XmlRequest& r) { return takeUp(r); });
    registry.add(path, QStringLiteral("h_reissue_commodity"), [this](const XmlRequest& r) { return history(r); });
    registry.add(path, QStringLiteral("demo_issue_withdraw"), [this](const XmlRequest& r) { return withdraw(r); });
}

// True means refuse: the failure is already written to the caller's reply, which the caller
// returns as it is.
bool IssueM3SubscribeServlet::sessionLost(const XmlRequest& req, XmlReply* failure) const
{
    const QString trader = req.value(QStringLiteral("U"));
    // An empty U is refused before the lookup, so a request without a trader can't pass, whatever
    // the lookup gives for its S_I.
    if (!trader.isEmpty() && sessions_.traderOfSession(req.value(QStringLiteral("S_I"))) == trader) return false;
    *failure = XmlReply::failure(req.protocol, kSessionLost, QStringLiteral("会话已失效，请重新登录"));
    return true;
}

// Even a first query creates the trader's book, which is why books_ is mutable. The reference
// points into the hash, where an insert for another trader may move entries, so it must not be
// kept beyond the lock.
IssueM3SubscribeServlet::Book& IssueM3SubscribeServlet::book(const QString& trader) const
{
    auto it = books_.find(trader);
    if (it != books_.end()) return *it;
    Book b;
    // An open offer of 300 for 6000.00 and 30.00 in fees, one already placed, one of nothing.
    Placement open;
    open.commodityID = placed_[0];
    open.reissued = 100000;
    open.price = 20.00;
    open.offered = 300;
    open.offerMoney = 6000.00;
    open.offerFees = 30.00;
    open.registerDate = dayText(today_.addDays(-10));
    open.reissueDate = dayText(today_.addDays(-5));
    open.listedDate = dayText(today_.addDays(10));
    // The copy takes over the dates too, so the three seeded placements share one register date
    // and takeUp() tells them apart by commodity id.
    Placement placed = open;
    placed.commodityID = placed_[1];
    placed.price = 50.00;
    placed.offered = 200;
    placed.offerMoney = 10000.00;
    placed.offerFees = 50.00;
    placed.placed = 200;
    placed.money = 10000.00;
    placed.fees = 50.00;
    placed.type = 1;
    placed.day = today_.addDays(-3);
    Placement nothing = open;
    nothing.commodityID = placed_[2];
    nothing.offered = 0;
    nothing.offerMoney = 0;
    nothing.offerFees = 0;
    b.placements = {open, placed, nothing};
    // The placed one stands in both lists, as takeUp() leaves its own, but its money isn't added
    // to frozen: a new trader starts with the full 500000.00.
    b.history = {placed};
    return *books_.insert(trader, b);
}

// Null stands for an unknown id and for a withdrawn one, so callers answer both alike.
const IssueM3SubscribeServlet::Issue* IssueM3SubscribeServlet::issue(const QString& id) const
{
    if (withdrawn_.contains(id)) return nullptr;
    for (const Issue& i : issues_)
        if (i.id == id) return &i;
    return nullptr;
}

// Both end days count as inside. A missing or unreadable S_D or E_D leaves its side open, so a
// request with neither matches every row.
bool IssueM3SubscribeServlet::inRange(const QDate& day, const XmlRequest& req)
{
    const QDate from = QDate::fromString(req.value(QStringLiteral("S_D")), QStringLiteral("yyyy-MM-dd"));
    const QDate to = QDate::fromString(req.value(QStringLiteral("E_D")), QStringLiteral("yyyy-MM-dd"));
    return (!from.isValid() || day >= from) && (!to.isValid() || day <= to);
}

XmlReply IssueM3SubscribeServlet::issues(const XmlRequest& req) const
{
    // Starts as a bare reply for sessionLost() to overwrite; success() replaces it once the
    // session holds. The other session-checked methods do the same.
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString wanted = req.value(QStringLiteral("C_I"));
    QMutexLocker lock(&mutex_);
    reply = XmlReply::success(req.protocol);
    int count = 0;
    for (const Issue& i : issues_) {
        if (withdrawn_.contains(i.id) || (!wanted.isEmpty() && i.id != wanted)) continue;
        ++count;
        reply.row({{QStringLiteral("CO_I"), i.id},
                   {QStringLiteral("CO_N"), i.name},
                   {QStringLiteral("BR"), i.broker},
                   {QStringLiteral("PRC"), money(i.price)},
                   {QStringLiteral("QTY"), QString::number(i.issued)},
                   {QStringLiteral("S_D"), dayText(i.start)},
                   {QStringLiteral("E_D"), dayText(i.end)}});
    }
    // A wanted id that is unknown or withdrawn gives success with no row and a count of 0, not a
    // failure.
    reply.result(QStringLiteral("TTLREC"), QString::number(count));
    return reply;
}

XmlReply IssueM3SubscribeServlet::detail(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    const Issue* i = issue(req.value(QStringLiteral("C_I")));
    if (!i) return XmlReply::failure(req.protocol, -1, QStringLiteral("该商品不在发行期"));
    const Book& b = book(req.value(QStringLiteral("U")));
    // The funds' room in whole steps, within the per-application maximum.
    const qint64 affordable = static_cast<qint64>(std::floor(available(b) / (i->price * (1 + kFeeRate))));
    // With 100000.00 free and a price of 56.20, one piece costs 56.3686 with its fee, so 1774 are
    // affordable; the step of 100 cuts that to 1700, which is below the maximum of 5000. The inner
    // max keeps a step of 0 from causing a division by zero.
    const qint64 room = std::min(i->maxPer, affordable - affordable % std::max<qint64>(1, i->step));
    reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("CO_I"), i->id)
        .result(QStringLiteral("CO_N"), i->name)
        .result(QStringLiteral("PRC"), money(i->price))
        // The server writes the issued quantity with decimals.
        .result(QStringLiteral("QTY"), QString::number(i->issued) + QStringLiteral(".00"))
        .result(QStringLiteral("MIN_A"), QString::number(i->minPer))
        .result(QStringLiteral("MAX_A"), QString::number(i->maxPer))
        .result(QStringLiteral("CH_A"), QString::number(i->step))
        .result(QStringLiteral("S_D"), dayText(i->start))
        .result(QStringLiteral("E_D"), dayText(i->end))
        .result(QStringLiteral("MAX_CA"), QString::number(std::max<qint64>(0, room)));
    return reply;
}

// Every check comes before the first change, so a refusal leaves funds, rows and counters as they
// were. One lock spans both, so two requests of a trader can't spend the same money.
XmlReply IssueM3SubscribeServlet::apply(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    const Issue* i = issue(req.value(QStringLiteral("C_I")));
    if (!i) return XmlReply::failure(req.protocol, -1, QStringLiteral("该商品已停止申购"));
    const qint64 q = leadingNumber(req.value(QStringLiteral("I_QTY")));
    if (q <= 0 || q < i->minPer || q > i->maxPer)
        return XmlReply::failure(req.protocol, -2, QStringLiteral("申购数量超出限制"));
    if (i->step > 0 && q % i->step != 0)
        return XmlReply::failure(req.protocol, -3, QStringLiteral("申购数量须为申购步长的整数倍"));
    Book& b = book(req.value(QStringLiteral("U")));
    // The fee is rounded to the cent: 100 pieces at 20.00 cost 2000.00 plus 6.00, so 2006.00 is
    // frozen.
    const double amount = i->price * double(q), fee = std::round(amount * kFeeRate * 100) / 100;
    if (amount + fee > available(b)) return XmlReply::failure(req.protocol, -4, QStringLiteral("可用资金不足"));
    // No method gives this money back, not even a later withdraw() of the issue.
    b.frozen += amount + fee;
    const QString order = QString::number(nextOrder_++);
    const qint64 first = nextNumber_;
    // Takes one number per piece from a counter shared by the traders, so runs don't overlap: a
    // first application for 100 gets 100000001 to 100000100, and the next run starts at 100000101.
    nextNumber_ += q;
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    b.applications.append({{QStringLiteral("OR_N"), order},
                           {QStringLiteral("CO_I"), i->id},
                           {QStringLiteral("CO_N"), i->name},
                           {QStringLiteral("STA"), QStringLiteral("1")},
                           {QStringLiteral("PRI"), money(i->price)},
                           {QStringLiteral("QTY"), QString::number(q)},
                           {QStringLiteral("IC"), money(amount)},
                           {QStringLiteral("BACK_IC"), money(0)},
                           {QStringLiteral("ICF"), money(fee)},
                           {QStringLiteral("BACK_ICF"), money(0)},
                           {QStringLiteral("TIME"), now},
                           {QStringLiteral("B_D"), dayText(today_)},
                           {QStringLiteral("S_N"), QString::number(first)},
                           {QStringLiteral("E_N"), QString::number(first + q - 1)}});
    // The day list runs parallel to the rows and datedRows() pairs them by index, so an append to
    // one needs an append to the other. The same holds for deals and dealDays.
    b.applicationDays.append(today_);
    b.deals.append({{QStringLiteral("TR_N"), QString::number(nextDeal_++)},
                    {QStringLiteral("OR_N"), order},
                    {QStringLiteral("TI"), now},
                    {QStringLiteral("CO_I"), i->id},
                    {QStringLiteral("CO_N"), i->name},
                    {QStringLiteral("SE_F"), QStringLiteral("1")},
                    {QStringLiteral("PRI"), money(i->price)},
                    {QStringLiteral("QTY"), QString::number(q)},
                    {QStringLiteral("IC"), money(amount)},
                    {QStringLiteral("ICF"), money(fee)},
                    {QStringLiteral("B_D"), dayText(today_)}});
    b.dealDays.append(today_);
    return XmlReply::success(req.protocol);
}

// The member pointers choose the row list and its matching day list. Nothing is locked here,
// because datedRows() takes the non-recursive mutex_ itself.
XmlReply IssueM3SubscribeServlet::applications(const XmlRequest& req) const
{
    return datedRows(req, &Book::applications, &Book::applicationDays);
}

XmlReply IssueM3SubscribeServlet::deals(const XmlRequest& req) const
{
    return datedRows(req, &Book::deals, &Book::dealDays);
}

// The trader's rows whose day lies in the request's date range, with their count.
XmlReply IssueM3SubscribeServlet::datedRows(const XmlRequest& req, QList<XmlFields> Book::*rows,
                                            QList<QDate> Book::*days) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    const Book& b = book(req.value(QStringLiteral("U")));
    reply = XmlReply::success(req.protocol);
    int count = 0;
    for (qsizetype n = 0; n < (b.*rows).size(); ++n)
        if (inRange((b.*days).at(n), req)) {
            reply.row((b.*rows).at(n));
            ++count;
        }
    reply.result(QStringLiteral("TTLREC"), QString::number(count));
    return reply;
}

// The keys with P_ carry what was offered, their counterparts what was taken: the seeded open
// placement shows P_RE_Q 300 and RE_Q 0.
XmlFields IssueM3SubscribeServlet::placementRow(const Placement& p)
{
    return {{QStringLiteral("CO_I"), p.commodityID},
            {QStringLiteral("RE_A"), QString::number(p.reissued)},
            {QStringLiteral("RE_P"), money(p.price)},
            {QStringLiteral("P_RE_Q"), QString::number(p.offered)},
            {QStringLiteral("RE_Q"), QString::number(p.placed)},
            {QStringLiteral("P_RE_M"), money(p.offerMoney)},
            {QStringLiteral("RE_M"), money(p.money)},
            {QStringLiteral("P_RE_FE"), money(p.offerFees)},
            {QStringLiteral("RE_FE"), money(p.fees)},
            {QStringLiteral("RE_DATE"), p.registerDate},
            {QStringLiteral("RE_IS_DATE"), p.reissueDate},
            {QStringLiteral("RE_LI_DATE"), p.listedDate},
            {QStringLiteral("RE_T"), QString::number(p.type)}};
}

XmlReply IssueM3SubscribeServlet::placements(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    const Book& b = book(req.value(QStringLiteral("U")));
    reply = XmlReply::success(req.protocol);
    for (const Placement& p : b.placements) reply.row(placementRow(p));
    reply.result(QStringLiteral("TTLREC"), QString::number(b.placements.size()));
    return reply;
}

// Part of an offer may be taken, but type turns to 1 all the same, so the rest can't be taken
// later.
XmlReply IssueM3SubscribeServlet::takeUp(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    Book& b = book(req.value(QStringLiteral("U")));
    const QString commodity = req.value(QStringLiteral("C_I")), registered = req.value(QStringLiteral("R_D"));
    for (Placement& p : b.placements) {
        // R_D is compared as text, so it must come back just as RE_DATE was sent.
        if (p.commodityID != commodity || p.registerDate != registered) continue;
        if (p.type == 1) return XmlReply::failure(req.protocol, -11, QStringLiteral("该商品已配售"));
        const qint64 q = leadingNumber(req.value(QStringLiteral("QUANTITY")));
        // This also guards the divisions below: where nothing is offered, any q above 0 is too
        // much, so offered can't be 0 after this line.
        if (q <= 0 || q > p.offered) return XmlReply::failure(req.protocol, -12, QStringLiteral("配售数量超出可配售数量"));
        // Money and fee are shares of the offer's own sums, not worked from kFeeRate: 100 of 300
        // gives 6000.00 / 300 x 100 = 2000.00 and 30.00 / 300 x 100 = 10.00.
        const double amount = std::round(p.offerMoney / double(p.offered) * double(q) * 100) / 100;
        const double fees = std::round(p.offerFees / double(p.offered) * double(q) * 100) / 100;
        if (amount + fees > available(b)) return XmlReply::failure(req.protocol, -4, QStringLiteral("可用资金不足"));
        b.frozen += amount + fees;
        p.placed = q;
        p.money = amount;
        p.fees = fees;
        p.type = 1;
        p.day = today_;
        // The list gets a copy, so this must follow the lines that set quantity, sums, type and
        // day.
        b.history.append(p);
        return XmlReply::success(req.protocol);
    }
    return XmlReply::failure(req.protocol, -13, QStringLiteral("没有该配售记录"));
}

// Filters by the day of the take-up, not by the dates shown in the row.
XmlReply IssueM3SubscribeServlet::history(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    const Book& b = book(req.value(QStringLiteral("U")));
    reply = XmlReply::success(req.protocol);
    int count = 0;
    for (const Placement& p : b.history)
        if (inRange(p.day, req)) {
            reply.row(placementRow(p));
            ++count;
        }
    reply.result(QStringLiteral("TTLREC"), QString::number(count));
    return reply;
}

// Stops the issue for all traders at once. The id isn't checked against issues_, and repeating it
// changes nothing. Applications and deals already made stay in the books, and no method brings the
// issue back.
XmlReply IssueM3SubscribeServlet::withdraw(const XmlRequest& req)
{
    QMutexLocker lock(&mutex_);
    withdrawn_.insert(req.value(QStringLiteral("C_I")));
    return XmlReply::success(req.protocol);
}

} // namespace demo
