/*
 * Answers a demo market's custody requests from tables held in memory. Each request handler checks
 * the session first, then reads the plan, warehouse and issue tables, which are filled in the
 * constructor, stay unchanged afterwards and so are read without a lock. What a trader owns lives
 * in a Book, created with sample data the first time that trader is looked up and used only with
 * mutex_ held. Bills move from the Book into an application and come back when it is revoked;
 * purchases add orders, and deleting one only changes its state.
 */
#include "IssueCustodyBook.h"

#include <QDateTime>
#include <algorithm>

#include "DemoExchange.h"
#include "TraderSessions.h"

namespace demo {

namespace {

// Day format for dates sent out. Seeded times are this day plus a fixed clock time, which lets
// applications cut the day back out as the first 10 characters.
const QString kCustodyDay = QStringLiteral("yyyy-MM-dd");

// Fixed notation with two decimals, so a whole amount keeps its zeros: 1280 becomes "1280.00".
QString custodyMoney(double value)
{
    return QString::number(value, 'f', 2);
}

// Local clock time in the layout of the seeded times. It follows the running clock, whereas today_
// stays at the date given to the constructor.
QString custodyNow()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The leading integer of a quantity text, as the centre counts a bill; 0 when none.
qint64 custodyWholePart(const QString& text)
{
    const QString t = text.trimmed();
    // Counting stops at the first character that is not a digit, so "50.5" gives 50 and ".5" gives
    // 0. A minus sign stops it too, so no negative quantity comes out.
    qsizetype n = 0;
    while (n < t.size() && t.at(n).isDigit()) ++n;
    return n == 0 ? 0 : t.left(n).toLongLong();
}

// The share of an application's quantity issued at a ratio in percent, counted wide enough
// for a bill of 19 digits.
QString issuedOf(qint64 quantity, const QString& percent)
{
    // The product is formed in 128 bits because 1234567890123456789 times 80 no longer fits
    // qint64, though the result after dividing by 100 does. The division drops the remainder: 120
    // at "75" gives 90, and 33 at "75" gives 24.
    return QString::number(static_cast<qint64>(static_cast<__int128>(quantity) * percent.toLongLong() / 100));
}

// A typed quantity: digits only, else -1.
qint64 custodyTyped(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return -1;
    // A sign or a decimal point is no digit, so "-5" and "10.5" both give -1.
    for (const QChar c : t)
        if (!c.isDigit()) return -1;
    // Too many digits for qint64 make toLongLong return 0; purchase refuses that along with -1
    // because it asks for more than zero.
    return t.toLongLong();
}

} // namespace

// Seeds the tables with dates counted from today, so on any day two plans are open and the third
// ended five days ago. The sale market's changes come last because they rewrite the rows seeded
// first.
IssueCustodyBook::IssueCustodyBook(const TraderSessions& sessions, QDate today, qint64 sessionLostCode, bool saleMarket)
    : sessions_(sessions), today_(today), sessionLostCode_(sessionLostCode)
{
    // Plan IDs of different lengths, two above 2^24, so the list's numeric order shows.
    plans_ = {
        {QStringLiteral("16777217"), QStringLiteral("120001"), QStringLiteral("龙泉青瓷"), QStringLiteral("1.5"),
         QStringLiteral("1250.00"), QStringLiteral("80"), today.addDays(-10), today.addDays(30)},
        {QStringLiteral("9"), QStringLiteral("120002"), QStringLiteral("宜兴紫砂"), QStringLiteral("2"),
         QStringLiteral("380.50"), QStringLiteral("60"), today.addDays(-3), today.addDays(60)},
        {QStringLiteral("16777216"), QStringLiteral("120001"), QStringLiteral("龙泉青瓷"), QStringLiteral("1.2"),
         QStringLiteral("1180.00"), QStringLiteral("75"), today.addDays(-40), today.addDays(-5)},
    };
    // Each warehouse stores one commodity, which bills and apply compare with the request or plan.
    // Both markets keep the IDs W01 to W03, because the bills seeded in book name them.
    warehouses_ = {
        {QStringLiteral("W01"), QStringLiteral("北京一号库"), QStringLiteral("120001")},
        {QStringLiteral("W02"), QStringLiteral("上海二号库"), QStringLiteral("120001")},
        {QStringLiteral("W03"), QStringLiteral("宜兴库"), QStringLiteral("120002")},
    };
    // The four counts after the price are issued, maxPer, minPer and step. The first issue is open
    // and the second ended 20 days ago, so purchase refuses the second with -2. Keep the open one
    // first: book takes its sample deal from issues_.at(0).
    issues_ = {
        {QStringLiteral("16777216"), QStringLiteral("120001"), QStringLiteral("龙泉青瓷"), 1280.00, 5000, 500, 10, 10,
         today.addDays(-2), today.addDays(12)},
        {QStringLiteral("8"), QStringLiteral("120002"), QStringLiteral("宜兴紫砂"), 395.00, 2000, 200, 5, 5,
         today.addDays(-30), today.addDays(-20)},
    };
    if (!saleMarket) return;
    // The sale market places its own teas, and states a plan's listing fee and direct-sale
    // share as fractions.
    const auto sale = [](QString& id, QString& name) {
        // ID and name change together through the references; any other ID is left as it is.
        if (id == QLatin1String("120001")) {
            id = QStringLiteral("210001");
            name = QStringLiteral("普洱饼茶");
        } else if (id == QLatin1String("120002")) {
            id = QStringLiteral("210002");
            name = QStringLiteral("武夷岩茶");
        }
    };
    // "1.5" becomes "0.015" and "80" becomes "0.8"; the 'g' format leaves out trailing zeros.
    const auto fraction = [](const QString& percent) { return QString::number(percent.toDouble() / 100, 'g', 6); };
    for (Plan& p : plans_) {
        sale(p.commodityID, p.name);
        p.feeRate = fraction(p.feeRate);
        p.issueRatio = fraction(p.issueRatio);
    }
    // Issues go through the same mapping as plans, so one commodity has one ID in both tables. The
    // warehouses below must name these new IDs too, or no warehouse would match a plan.
    for (Issue& i : issues_) sale(i.commodityID, i.name);
    warehouses_ = {
        {QStringLiteral("W01"), QStringLiteral("勐海一号库"), QStringLiteral("210001")},
        {QStringLiteral("W02"), QStringLiteral("昆明二号库"), QStringLiteral("210001")},
        {QStringLiteral("W03"), QStringLiteral("武夷山库"), QStringLiteral("210002")},
    };
}

void IssueCustodyBook::registerWith(ProtocolRegistry& registry, const QString& path)
{
    // The method parameter is auto because const queries and changing requests have different
    // member pointer types.
    const auto add = [&](const char* protocol, auto method) {
        // The stored handler keeps this, so the book must outlive the registry's use of it. The
        // method pointer is copied, since the parameter is gone once add returns.
        registry.add(path, QLatin1String(protocol), [this, method](const XmlRequest& r) { return (this->*method)(r); });
    };
    add("issue_trustplan_query", &IssueCustodyBook::plans);
    add("warehouse_query", &IssueCustodyBook::warehouses);
    add("issue_trust_bill_query", &IssueCustodyBook::bills);
    add("issue_trust_apply", &IssueCustodyBook::apply);
    add("issue_trustapply_query", &IssueCustodyBook::applications);
    add("issue_trustapply_revoke", &IssueCustodyBook::revoke);
    add("trust_commodity_query", &IssueCustodyBook::issues);
    add("trust_purchase_maxqty_query", &IssueCustodyBook::maxQuantity);
    add("trust_purchase", &IssueCustodyBook::purchase);
    add("trust_purchaseorder_query", &IssueCustodyBook::purchaseOrders);
    add("trust_deletepurchase", &IssueCustodyBook::deletePurchase);
    add("trusttrade_query", &IssueCustodyBook::deals);
}

// Returns true when the request must be refused, and only then writes *failure. A caller can
// therefore pass its own reply and return it at once.
bool IssueCustodyBook::sessionLost(const XmlRequest& req, XmlReply* failure) const
{
    const QString trader = req.value(QStringLiteral("U"));
    // The session in "SI" must belong to the very trader named in "U". An empty name is refused
    // before the lookup, so it can't match an empty lookup result.
    if (!trader.isEmpty() && sessions_.traderOfSession(req.value(QStringLiteral("SI"))) == trader) return false;
    *failure = XmlReply::failure(req.protocol, sessionLostCode_, QStringLiteral("会话已失效，请重新登录"));
    return true;
}

// Compares IDs as text, so "09" does not find plan "9". The pointer stays valid because plans_ is
// not changed after construction.
const IssueCustodyBook::Plan* IssueCustodyBook::plan(const QString& id) const
{
    for (const Plan& p : plans_)
        if (p.id == id) return &p;
    return nullptr;
}

const IssueCustodyBook::Warehouse* IssueCustodyBook::warehouse(const QString& id) const
{
    for (const Warehouse& w : warehouses_)
        if (w.id == id) return &w;
    return nullptr;
}

// Searches by plan ID, but an issue need not have a row in plans_: "8" has an issue and no plan.
// Code holding an order must therefore look here and not in plan.
const IssueCustodyBook::Issue* IssueCustodyBook::issue(const QString& planID) const
{
    for (const Issue& i : issues_)
        if (i.planID == planID) return &i;
    return nullptr;
}

// Finds or creates the trader's Book. It is const so that queries can create one too, which is why
// books_ is mutable. The reference points into the hash, so use it only under the lock and not
// across a lookup that may insert another trader.
IssueCustodyBook::Book& IssueCustodyBook::book(const QString& trader) const
{
    auto found = books_.find(trader);
    if (found != books_.end()) return *found;
    // A new trader holds bills in every warehouse (one with a decimal quantity), has an
    // application in each state but "0", purchase orders in each state and one deal.
    Book b;
    const QString made = today_.addDays(-20).toString(kCustodyDay) + QStringLiteral(" 10:00:00");
    b.bills = {
        {QStringLiteral("B2026001"), QStringLiteral("W01"), QStringLiteral("100"), QStringLiteral("件"), made},
        {QStringLiteral("B2026002"), QStringLiteral("W01"), QStringLiteral("50.5"), QStringLiteral("件"), made},
        {QStringLiteral("B2026003"), QStringLiteral("W01"), QStringLiteral("200"), QStringLiteral("件"), made},
        {QStringLiteral("B2026101"), QStringLiteral("W02"), QStringLiteral("80"), QStringLiteral("件"), made},
        {QStringLiteral("B2026201"), QStringLiteral("W03"), QStringLiteral("300"), QStringLiteral("把"), made},
    };
    // Read only while a Book is being created, so switching it on later leaves existing traders as
    // they are. The first quantity fits qint64; the second, 10 to the power 19, is above its
    // maximum.
    if (largeBills_) {
        b.bills.append({QStringLiteral("B2026102"), QStringLiteral("W02"), QStringLiteral("1234567890123456789"),
                        QStringLiteral("克"), made});
        b.bills.append({QStringLiteral("B2026103"), QStringLiteral("W02"), QStringLiteral("10000000000000000000"),
                        QStringLiteral("克"), made});
    }
    const QString audited = today_.addDays(-15).toString(kCustodyDay) + QStringLiteral(" 15:00:00");
    // Seeded applications carry an empty bill list, as their bills were never in this Book. Their
    // numbers are deliberately out of order here and are listed in this order.
    const auto done = [&](qint64 number, const char* state, qint64 quantity, const QString& audit) {
        b.applications.append({number, QStringLiteral("16777216"), QStringLiteral("W01"), QLatin1String(state), {}, quantity,
                               made, audit});
    };
    done(12, "1", 40, QString());
    done(7, "2", 120, audited);
    done(3, "3", 60, audited);
    done(16777216, "4", 300, audited);
    done(16777217, "5", 150, audited);
    const QString ordered = today_.addDays(-1).toString(kCustodyDay) + QStringLiteral(" 09:30:00");
    // The plan IDs must exist in issues_, because purchaseOrders and deletePurchase use the issue
    // they find without a null check.
    b.orders = {
        {6001, QStringLiteral("16777216"), QStringLiteral("1"), 100, ordered, QString()},
        {6002, QStringLiteral("16777216"), QStringLiteral("2"), 50, ordered, QString()},
        {6003, QStringLiteral("16777216"), QStringLiteral("3"), 20, ordered, QString()},
        {6004, QStringLiteral("16777216"), QStringLiteral("4"), 30, ordered, ordered},
        {6005, QStringLiteral("8"), QStringLiteral("1"), 10, ordered, QString()},   // its issue ended: past the window
    };
    // The deal belongs to order 6003, the one in state "3": 20 at 1280.00 makes 25600.00, and the
    // fee of 0.3 percent is 76.80.
    const Issue& first = issues_.at(0);
    b.deals = {{{QStringLiteral("TN"), QStringLiteral("8001")}, {QStringLiteral("PI"), QStringLiteral("6003")},
                {QStringLiteral("COI"), first.commodityID}, {QStringLiteral("CON"), first.name},
                {QStringLiteral("SD"), first.start.toString(kCustodyDay)}, {QStringLiteral("ED"), first.end.toString(kCustodyDay)},
                {QStringLiteral("TP"), custodyMoney(first.price)}, {QStringLiteral("TQ"), QStringLiteral("20")},
                {QStringLiteral("TT"), ordered}, {QStringLiteral("IC"), custodyMoney(first.price * 20)},
                {QStringLiteral("TF"), custodyMoney(first.price * 20 * 0.003)}}};
    // insert returns an iterator to the stored copy, so callers change the Book in the hash and
    // not the local b.
    return *books_.insert(trader, b);
}

XmlReply IssueCustodyBook::plans(const XmlRequest& req) const
{
    // This first reply only gives sessionLost a place for its failure; it is replaced by a success
    // once the session holds.
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    reply = XmlReply::success(req.protocol);
    // Rate, price and ratio go out as the stored text, so the sale market's fractions need no
    // conversion here.
    for (const Plan& p : plans_)
        reply.row({{QStringLiteral("TPI"), p.id}, {QStringLiteral("COI"), p.commodityID}, {QStringLiteral("CON"), p.name},
                   {QStringLiteral("SD"), p.start.toString(kCustodyDay)}, {QStringLiteral("ED"), p.end.toString(kCustodyDay)},
                   {QStringLiteral("FR"), p.feeRate}, {QStringLiteral("TP"), p.price}, {QStringLiteral("TPR"), p.issueRatio},
                   {QStringLiteral("OFR"), QStringLiteral("0.05")},
                   {QStringLiteral("OFD"), p.end.addDays(30).toString(kCustodyDay)}});
    return reply;
}

XmlReply IssueCustodyBook::warehouses(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    reply = XmlReply::success(req.protocol);
    // A commodity without a warehouse gets a success with no rows, not a failure.
    for (const Warehouse& w : warehouses_)
        if (w.commodityID == req.value(QStringLiteral("COI")))
            reply.row({{QStringLiteral("WI"), w.id}, {QStringLiteral("WN"), w.name}});
    return reply;
}

XmlReply IssueCustodyBook::bills(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const Warehouse* w = warehouse(req.value(QStringLiteral("WI")));
    // A warehouse of another commodity is answered like an unknown one.
    if (!w || w->commodityID != req.value(QStringLiteral("COI")))
        return XmlReply::failure(req.protocol, -1, QStringLiteral("仓库不存在"));
    QMutexLocker lock(&mutex_);
    reply = XmlReply::success(req.protocol);
    // The list holds bills not in an application, so those handed in by apply are missing here
    // until revoke returns them.
    for (const Bill& bill : book(req.value(QStringLiteral("U"))).bills)
        if (bill.warehouseID == w->id)
            reply.row({{QStringLiteral("BI"), bill.id}, {QStringLiteral("CQ"), bill.quantity}, {QStringLiteral("UT"), bill.unit},
                       {QStringLiteral("CT"), bill.created}});
    return reply;
}

XmlReply IssueCustodyBook::apply(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const Plan* p = plan(req.value(QStringLiteral("TPI")));
    if (!p) return XmlReply::failure(req.protocol, -1, QStringLiteral("托管计划不存在"));
    // Both end days count as inside the period.
    if (today_ < p->start || today_ > p->end) return XmlReply::failure(req.protocol, -2, QStringLiteral("不在托管申请期内"));
    const Warehouse* w = warehouse(req.value(QStringLiteral("WI")));
    if (!w || w->commodityID != p->commodityID) return XmlReply::failure(req.protocol, -3, QStringLiteral("仓库不正确"));
    // The lock is held from here to the end, so two requests can't both find the same bill free.
    QMutexLocker lock(&mutex_);
    Book& b = book(req.value(QStringLiteral("U")));
    // "BI" names each bill as "<number>:<quantity>;", the quantity as the bill list gave it.
    QList<Bill> named;
    // Everything is checked before the Book changes. A refusal at any bill therefore leaves the
    // bills and applications untouched.
    qint64 total = 0;
    const QStringList items = req.value(QStringLiteral("BI")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (items.isEmpty()) return XmlReply::failure(req.protocol, -4, QStringLiteral("请选择仓单"));
    for (const QString& item : items) {
        const qsizetype colon = item.indexOf(QLatin1Char(':'));
        // Without a colon, left(-1) gives the whole item as the ID and the quantity stays empty,
        // so a held bill is then refused with -6.
        const QString id = item.left(colon), quantity = colon < 0 ? QString() : item.mid(colon + 1);
        const auto held = std::find_if(b.bills.begin(), b.bills.end(), [&](const Bill& bill) { return bill.id == id; });
        // A bill already in an application has left b.bills, so it gets the same -5 as an unknown
        // one or one in another warehouse.
        if (held == b.bills.end() || held->warehouseID != w->id)
            return XmlReply::failure(req.protocol, -5, QStringLiteral("仓单%1不可托管").arg(id));
        // Compared as text: a bill listed as "50.5" must come back as "50.5", and "50.50" is
        // refused.
        if (held->quantity != quantity) return XmlReply::failure(req.protocol, -6, QStringLiteral("仓单%1数量不符").arg(id));
        // Bills stay in the Book until the loop is over, so a second mention would be found again
        // and counted twice without this check.
        if (std::any_of(named.begin(), named.end(), [&](const Bill& n) { return n.id == id; }))
            return XmlReply::failure(req.protocol, -7, QStringLiteral("仓单%1重复").arg(id));
        // Stored as a copy, because erasing from b.bills below would invalidate a pointer into it.
        named.append(*held);
        total += custodyWholePart(quantity);
    }
    // For "B2026001:100;B2026002:50.5;" the total is 100 + 50 = 150, so "AQ" must be exactly
    // "150".
    if (req.value(QStringLiteral("AQ")) != QString::number(total))
        return XmlReply::failure(req.protocol, -8, QStringLiteral("申请数量与仓单不符"));
    for (const Bill& bill : named)
        b.bills.erase(std::remove_if(b.bills.begin(), b.bills.end(), [&](const Bill& x) { return x.id == bill.id; }),
                      b.bills.end());
    // The application now owns the bills and starts in "0", the one state that revoke accepts. The
    // empty last field means not yet audited.
    b.applications.append({nextApplication_++, p->id, w->id, QStringLiteral("0"), named, total, custodyNow(), QString()});
    return XmlReply::success(req.protocol);
}

XmlReply IssueCustodyBook::applications(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    reply = XmlReply::success(req.protocol);
    for (const Application& a : book(req.value(QStringLiteral("U"))).applications) {
        // Used without a null check: apply stores the ID of a plan it found, and the seeded
        // applications name one from the table.
        const Plan* p = plan(a.planID);
        const Warehouse* w = warehouse(a.warehouseID);
        const bool audited = !a.audited.isEmpty();
        const bool paid = a.state == QLatin1String("4") || a.state == QLatin1String("5");
        // The fee "TF" is 1.5 per unit and stays blank until there is an audit time: 120 audited
        // units show "180.00". States "4" and "5" also show the audit day as "TFPD".
        reply.row({{QStringLiteral("AI"), QString::number(a.number)}, {QStringLiteral("COI"), p->commodityID},
                   {QStringLiteral("AQ"), QString::number(a.quantity)}, {QStringLiteral("TQ"), QString::number(a.quantity)},
                   {QStringLiteral("TSD"), p->start.toString(kCustodyDay)}, {QStringLiteral("TED"), p->end.toString(kCustodyDay)},
                   {QStringLiteral("TF"), audited ? custodyMoney(a.quantity * 1.5) : QString()},
                   {QStringLiteral("ODF"), QStringLiteral("0.00")}, {QStringLiteral("AS"), a.state},
                   {QStringLiteral("WHI"), a.warehouseID}, {QStringLiteral("WHN"), w ? w->name : QString()},
                   {QStringLiteral("CT"), a.created}, {QStringLiteral("AD"), a.audited}, {QStringLiteral("TP"), p->price},
                   {QStringLiteral("PQ"), issuedOf(a.quantity, p->issueRatio)},
                   {QStringLiteral("BPS"), a.state == QLatin1String("3") ? QStringLiteral("1") : QStringLiteral("0")},
                   {QStringLiteral("TFPD"), paid ? a.audited.left(10) : QString()},
                   {QStringLiteral("TFPS"), paid ? QStringLiteral("1") : QStringLiteral("0")}});
    }
    return reply;
}

XmlReply IssueCustodyBook::revoke(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    Book& b = book(req.value(QStringLiteral("U")));
    for (Application& a : b.applications) {
        // Numbers are compared as text, so "012" does not match application 12.
        if (QString::number(a.number) != req.value(QStringLiteral("AI"))) continue;
        if (a.state != QLatin1String("0")) return XmlReply::failure(req.protocol, -2, QStringLiteral("该申请已审核，不能撤销"));
        // The application stays in the list with state "1"; only its bills go back.
        a.state = QStringLiteral("1");
        b.bills += a.bills;   // the bills may be handed in again
        // Cleared so that a bill is held in one place only, either the Book or an application.
        a.bills.clear();
        return XmlReply::success(req.protocol);
    }
    return XmlReply::failure(req.protocol, -1, QStringLiteral("托管申请不存在"));
}

XmlReply IssueCustodyBook::issues(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    reply = XmlReply::success(req.protocol);
    for (const Issue& i : issues_)
        reply.row({{QStringLiteral("TPI"), i.planID}, {QStringLiteral("COI"), i.commodityID}, {QStringLiteral("CON"), i.name},
                   {QStringLiteral("IP"), custodyMoney(i.price)}, {QStringLiteral("IQ"), QString::number(i.issued)},
                   {QStringLiteral("MAPQ"), QString::number(i.maxPer)}, {QStringLiteral("MIPQ"), QString::number(i.minPer)},
                   {QStringLiteral("MIPCQ"), QString::number(i.step)}, {QStringLiteral("ISD"), i.start.toString(kCustodyDay)},
                   {QStringLiteral("IED"), i.end.toString(kCustodyDay)}});
    return reply;
}

XmlReply IssueCustodyBook::maxQuantity(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const Issue* i = issue(req.value(QStringLiteral("TPI")));
    if (!i) return XmlReply::failure(req.protocol, -1, QStringLiteral("托管发行不存在"));
    QMutexLocker lock(&mutex_);
    qint64 ordered = 0;
    // Orders in state "4" give their quantity back to the limit; those in state "3" still count.
    for (const Order& o : book(req.value(QStringLiteral("U"))).orders)
        if (o.planID == i->planID && o.state != QLatin1String("4")) ordered += o.quantity;
    reply = XmlReply::success(req.protocol);
    // The limit is four times the largest single purchase. For a new trader on issue 16777216 that
    // is 500 * 4 = 2000, less 100 + 50 + 20, which leaves 1830. It does not go below 0.
    reply.result(QStringLiteral("MAQ"), QString::number(qMax<qint64>(0, i->maxPer * 4 - ordered)));
    reply.result(QStringLiteral("ARGS"), QString());
    return reply;
}

XmlReply IssueCustodyBook::purchase(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const Issue* i = issue(req.value(QStringLiteral("TPI")));
    if (!i || i->commodityID != req.value(QStringLiteral("COI")))
        return XmlReply::failure(req.protocol, -1, QStringLiteral("托管发行不存在"));
    // The start and end days are both open for purchase.
    if (today_ < i->start || today_ > i->end) return XmlReply::failure(req.protocol, -2, QStringLiteral("不在申购期内"));
    const qint64 q = custodyTyped(req.value(QStringLiteral("IQ")));
    if (q <= 0) return XmlReply::failure(req.protocol, -3, QStringLiteral("申购数量不正确"));
    // With limits of 10 and 500, both bounds are allowed; 5 and 510 are refused.
    if (q < i->minPer || q > i->maxPer) return XmlReply::failure(req.protocol, -4, QStringLiteral("申购数量超出单笔限额"));
    // The test for a step above 0 avoids a division by zero and lets an issue go without a step.
    // With step 10, 15 is refused.
    if (i->step > 0 && q % i->step != 0) return XmlReply::failure(req.protocol, -5, QStringLiteral("申购数量须为步长整数倍"));
    QMutexLocker lock(&mutex_);
    // The order stores the ID of an issue just found, which keeps later lookups for orders from
    // returning null.
    book(req.value(QStringLiteral("U"))).orders.append({nextOrder_++, i->planID, QStringLiteral("1"), q, custodyNow(), QString()});
    return XmlReply::success(req.protocol);
}

// Takes the lock itself, so it must not be called with mutex_ held. Asking for a new trader
// creates the Book, so the sample orders count at once.
double IssueCustodyBook::frozenFunds(const QString& trader) const
{
    QMutexLocker lock(&mutex_);
    double frozen = 0;
    // What purchaseOrders shows as frozen: an order not yet filled ("3") nor deleted ("4").
    for (const Order& o : book(trader).orders) {
        if (o.state == QLatin1String("3") || o.state == QLatin1String("4")) continue;
        // 1.003 is the amount plus the fee of 0.3 percent. A new trader's live orders are 150 at
        // 1280 and 10 at 395, together 195950, which holds 196537.85.
        if (const Issue* i = issue(o.planID)) frozen += i->price * double(o.quantity) * 1.003;
    }
    return frozen;
}

XmlReply IssueCustodyBook::purchaseOrders(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    reply = XmlReply::success(req.protocol);
    for (const Order& o : book(req.value(QStringLiteral("U"))).orders) {
        const Issue* i = issue(o.planID);
        // Price times quantity, the base for the fee as well. "FIF" keeps the original fee of an
        // order in state "4", while "IP" and "IF" drop to 0.00.
        const double amount = i->price * o.quantity;
        reply.row({{QStringLiteral("PI"), QString::number(o.number)}, {QStringLiteral("COI"), i->commodityID},
                   {QStringLiteral("CON"), i->name}, {QStringLiteral("SD"), i->start.toString(kCustodyDay)},
                   {QStringLiteral("ED"), i->end.toString(kCustodyDay)}, {QStringLiteral("OS"), o.state},
                   {QStringLiteral("OP"), custodyMoney(i->price)}, {QStringLiteral("OQ"), QString::number(o.quantity)},
                   {QStringLiteral("TQ"), QStringLiteral("W01")}, {QStringLiteral("FIP"), QStringLiteral("北京一号库")},
                   {QStringLiteral("FIF"), custodyMoney(amount * 0.003)},
                   {QStringLiteral("IP"), custodyMoney(o.state == QLatin1String("4") ? 0 : amount)},
                   {QStringLiteral("IF"), custodyMoney(o.state == QLatin1String("4") ? 0 : amount * 0.003)},
                   {QStringLiteral("OT"), o.time}, {QStringLiteral("WT"), o.cancelled}});
    }
    return reply;
}

XmlReply IssueCustodyBook::deletePurchase(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    for (Order& o : book(req.value(QStringLiteral("U"))).orders) {
        if (QString::number(o.number) != req.value(QStringLiteral("PI"))) continue;
        // States "3" and "4" are final here, so deleting twice fails the second time with -2.
        if (o.state == QLatin1String("3") || o.state == QLatin1String("4"))
            return XmlReply::failure(req.protocol, -2, QStringLiteral("该委托已不能撤销"));
        // An issue ending on the 20th allows deletion through the 21st. Seeded order 6005 is past
        // this, so it is refused with -3.
        if (QDate::currentDate() > issue(o.planID)->end.addDays(1))
            return XmlReply::failure(req.protocol, -3, QStringLiteral("已过撤销期"));
        // The order is kept and marked: maxQuantity and frozenFunds skip it from now on, and
        // purchaseOrders shows the cancel time.
        o.state = QStringLiteral("4");
        o.cancelled = custodyNow();
        return XmlReply::success(req.protocol);
    }
    return XmlReply::failure(req.protocol, -1, QStringLiteral("申购委托不存在"));
}

XmlReply IssueCustodyBook::deals(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    reply = XmlReply::success(req.protocol);
    // Deals are stored as finished reply fields, so they go out without conversion.
    for (const XmlFields& deal : book(req.value(QStringLiteral("U"))).deals) reply.row(deal);
    return reply;
}

} // namespace demo
