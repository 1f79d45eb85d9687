/*
 * Serves a market's subscription requests from memory: plans to apply for, ratio allotments to
 * take up, and targeted allotments that are fixed samples. The handlers check the session first,
 * and those that need the trader's Book lock mutex_ and fetch it through book(), which seeds it on
 * first use. apply() and takeUp() both charge the Book's frozen sum, and deleteApplication() can
 * give money back to it. custody_ registers on the same path and has a frozen sum of its own,
 * which frozenFunds() adds in. The market chosen at construction decides the plans, the allotted
 * goods and some of the rules.
 */
#include "IssueSubscribeServlet.h"

#include <QDateTime>

#include "DemoExchange.h"
#include "IssueCustodyBook.h"
#include "TraderSessions.h"

namespace demo {

namespace {

const QString kSubscribeDay = QStringLiteral("yyyy-MM-dd");

QString subscribeMoney(double value)
{
    return QString::number(value, 'f', 2);
}

// The leading integer of a typed quantity, as a trading centre reads it; -1 when none.
qint64 subscribeQuantity(const QString& text, bool* whole)
{
    // Signs aren't read, so "-5" gives -1 just as an empty text does. "30abc" gives 30 with *whole
    // false, and a number too large for 64 bits gives 0, which both callers refuse.
    const QString t = text.trimmed();
    qsizetype n = 0;
    while (n < t.size() && t.at(n).isDigit()) ++n;
    *whole = n > 0 && n == t.size();
    return n == 0 ? -1 : t.left(n).toLongLong();
}

} // namespace

// custody_ is handed the same sessions, day and session-lost code as this servlet uses. Either
// market must set up at least one plan, because book() builds its seed data on the first.
IssueSubscribeServlet::IssueSubscribeServlet(const TraderSessions& sessions, QDate today, Market market)
    : sessions_(sessions), today_(today), market_(market),
      custody_(std::make_unique<IssueCustodyBook>(sessions, today, kSessionLost, market == Market::Sale))
{
    if (market == Market::Sale) {
        plans_ = {
            {QStringLiteral("SP2026A"), QStringLiteral("210001"), QStringLiteral("普洱饼茶"), 356.00, 20000, 500, 10, 10,
             today.addDays(-5), today.addDays(10)},
            {QStringLiteral("SP2026B"), QStringLiteral("210002"), QStringLiteral("武夷岩茶"), 128.80, 50000, 2000, 50, 50,
             today.addDays(-2), today.addDays(20)},
        };
        // Each pair is an id and a name. book() uses the first pair for the allotment still open
        // and the second for the one already taken; the targeted samples reuse both.
        allotted_[0][0] = QStringLiteral("210003");
        allotted_[0][1] = QStringLiteral("安吉白茶");
        allotted_[1][0] = QStringLiteral("210004");
        allotted_[1][1] = QStringLiteral("六堡黑茶");
        return;
    }
    plans_ = {
        {QStringLiteral("IP2026A"), QStringLiteral("120001"), QStringLiteral("龙泉青瓷"), 25.00, 200000, 1000, 10, 10,
         today.addDays(-5), today.addDays(10)},
        {QStringLiteral("IP2026B"), QStringLiteral("120002"), QStringLiteral("宜兴紫砂"), 8.50, 500000, 5000, 100, 100,
         today.addDays(-2), today.addDays(20)},
    };
    allotted_[0][0] = QStringLiteral("110001");
    allotted_[0][1] = QStringLiteral("青花瓷瓶");
    allotted_[1][0] = QStringLiteral("110002");
    allotted_[1][1] = QStringLiteral("紫砂茶壶");
}

// Defined here, where IssueCustodyBook is a complete type, as deleting it through the unique_ptr
// requires.
IssueSubscribeServlet::~IssueSubscribeServlet() = default;

void IssueSubscribeServlet::setLargeBills(bool on)
{
    custody_->setLargeBills(on);
}

// Swaps the trade segment for the subscribe one, so "/issue-frontend-trade/x" becomes
// "/issue-frontend-subscribe/x". A path with neither segment comes back unchanged.
QString IssueSubscribeServlet::pathBeside(const QString& tradePath)
{
    QString path = tradePath;
    path.replace(QStringLiteral("/issue-frontend-trade/"), QStringLiteral("/issue-frontend-subscribe/"));
    path.replace(QStringLiteral("/sale-frontend-trade/"), QStringLiteral("/sale-frontend-subscribe/"));
    return path;
}

void IssueSubscribeServlet::registerWith(ProtocolRegistry& registry, const QString& path)
{
    // The helper accepts const and non-const methods alike. The handler holds the method pointer
    // by value, since it runs after this function has returned; it also holds this, so the servlet
    // must outlive the registry's use of it.
    const auto add = [&](const char* protocol, auto method) {
        registry.add(path, QLatin1String(protocol), [this, method](const XmlRequest& r) { return (this->*method)(r); });
    };
    add("issue_commodity_query", &IssueSubscribeServlet::issueCommodities);
    add("issue_purchase_maxqty_query", &IssueSubscribeServlet::maxQuantity);
    add("issue_apply", &IssueSubscribeServlet::apply);
    add("issue_apply_query", &IssueSubscribeServlet::applications);
    add("issue_deletepurchase", &IssueSubscribeServlet::deleteApplication);
    add("issue_trade_query", &IssueSubscribeServlet::subscriptionDeals);
    add("issue_ratioassign_query", &IssueSubscribeServlet::ratioAllotments);
    add("issue_ratioassign_maxqty_query", &IssueSubscribeServlet::ratioMaximum);
    add("issue_ratioassign_sure", &IssueSubscribeServlet::takeUp);
    add("issue_radiotrade_query", &IssueSubscribeServlet::ratioDeals);
    add("issue_specassign_order_query", &IssueSubscribeServlet::targetedAllotments);
    add("issue_specassign_trade_query", &IssueSubscribeServlet::targetedDeals);
    custody_->registerWith(registry, path);
}

// True means refuse, with the failure already in the caller's reply. The session comes in SI here
// and must belong to the very trader named in U; an empty U is refused without a lookup.
bool IssueSubscribeServlet::sessionLost(const XmlRequest& req, XmlReply* failure) const
{
    const QString trader = req.value(QStringLiteral("U"));
    if (!trader.isEmpty() && sessions_.traderOfSession(req.value(QStringLiteral("SI"))) == trader) return false;
    *failure = XmlReply::failure(req.protocol, kSessionLost, QStringLiteral("会话已失效，请重新登录"));
    return true;
}

const IssueSubscribeServlet::Plan* IssueSubscribeServlet::plan(const QString& planID) const
{
    for (const Plan& p : plans_)
        if (p.planID == planID) return &p;
    return nullptr;
}

// Callers hold mutex_ for as long as they use the reference, since it points into books_, where a
// request of another trader may insert. A query can be the call that creates the book.
IssueSubscribeServlet::Book& IssueSubscribeServlet::book(const QString& trader) const
{
    auto found = books_.find(trader);
    if (found != books_.end()) return *found;
    // A new trader starts with an application in each state, two ratio allotments (one
    // still offered) and a deal of each kind.
    Book b;
    const Plan& first = plans_.at(0);
    const QString applied = QDateTime(today_.addDays(-3), QTime(10, 15)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    b.applications = {
        {901, first.planID, 100, QStringLiteral("1"), first.end, applied},
        {902, first.planID, 50, QStringLiteral("2"), today_.addDays(-3), applied},
        {903, first.planID, 200, QStringLiteral("3"), first.end, applied},
        {904, first.planID, 30, QStringLiteral("4"), first.end, applied},
        {905, first.planID, 20, QStringLiteral("5"), today_.addDays(-10), applied},
    };
    // The sale market's orders know four states.
    if (market_ == Market::Sale) b.applications.removeLast();
    // Covers 901 and 903 alone. deleteApplication() depends on this: it gives money back for state
    // "1" and none for "2", since the cost of 902 is not in this sum.
    b.frozen = costOf(first, 100) + costOf(first, 200);
    // The values end with price, offered, taken, start and end: 880 offers 100 and is untouched,
    // while 870 had its 40 taken in full.
    b.ratios = {
        {QStringLiteral("880"), QStringLiteral("RA01"), allotted_[0][0], allotted_[0][1], 100.00, 100, 0,
         today_.addDays(-1), today_.addDays(7)},
        {QStringLiteral("870"), QStringLiteral("RA00"), allotted_[1][0], allotted_[1][1], 50.00, 40, 40,
         today_.addDays(-20), today_.addDays(-10)},
    };
    // Amounts follow the first plan's price and so differ by market: 150 pieces come to 3750.00
    // with a fee of 11.25 at 25.00, and to 53400.00 with 160.20 at 356.00.
    b.subscriptionDeals = {{{QStringLiteral("TN"), QStringLiteral("301")}, {QStringLiteral("AI"), QStringLiteral("903")},
                            {QStringLiteral("IPI"), first.planID}, {QStringLiteral("COI"), first.commodityID},
                            {QStringLiteral("CN"), first.name}, {QStringLiteral("SD"), first.start.toString(kSubscribeDay)},
                            {QStringLiteral("ED"), first.end.toString(kSubscribeDay)}, {QStringLiteral("BS"), QStringLiteral("1")},
                            {QStringLiteral("P"), subscribeMoney(first.price)}, {QStringLiteral("Q"), QStringLiteral("150")},
                            {QStringLiteral("IC"), subscribeMoney(first.price * 150)},
                            {QStringLiteral("F"), subscribeMoney(first.price * 150 * 0.003)},
                            {QStringLiteral("TI"), applied}}};
    // Mirrors allotment 870 by hand: SD and ED are its start and end, RD is the day before its
    // start, and 40 x 50.00 makes the 2000.00. A change to one needs the same change to the other.
    b.ratioDeals = {{{QStringLiteral("TN"), QStringLiteral("401")}, {QStringLiteral("AID"), QStringLiteral("870")},
                     {QStringLiteral("RAI"), QStringLiteral("RA00")}, {QStringLiteral("COI"), allotted_[1][0]},
                     {QStringLiteral("CON"), allotted_[1][1]}, {QStringLiteral("RD"), today_.addDays(-21).toString(kSubscribeDay)},
                     {QStringLiteral("SD"), today_.addDays(-20).toString(kSubscribeDay)},
                     {QStringLiteral("ED"), today_.addDays(-10).toString(kSubscribeDay)}, {QStringLiteral("TP"), QStringLiteral("50.00")},
                     {QStringLiteral("TQ"), QStringLiteral("40")}, {QStringLiteral("TPM"), QStringLiteral("2000.00")},
                     {QStringLiteral("F"), QStringLiteral("6.00")}, {QStringLiteral("TI"), today_.addDays(-12).toString(kSubscribeDay)},
                     {QStringLiteral("BS"), QStringLiteral("1")},
                     {QStringLiteral("TD"), today_.addDays(-12).toString(kSubscribeDay) + QStringLiteral(" 14:00:00")}}};
    return *books_.insert(trader, b);
}

// Leaves out what custody_ has frozen; that part is counted in frozenFunds().
double IssueSubscribeServlet::availableFunds(const QString& trader) const
{
    QMutexLocker lock(&mutex_);
    return kStartingFunds - book(trader).frozen;
}

// The inner block releases mutex_ before custody_ is asked, so this lock isn't held during that
// call. The two parts are read one after the other, so the sum isn't a snapshot of a single
// moment.
double IssueSubscribeServlet::frozenFunds(const QString& trader) const
{
    double frozen = 0;
    {
        QMutexLocker lock(&mutex_);
        frozen = book(trader).frozen;
    }
    return frozen + custody_->frozenFunds(trader);
}

XmlReply IssueSubscribeServlet::issueCommodities(const XmlRequest& req) const
{
    // A bare reply for sessionLost() to fill; success() replaces it once the session holds. No
    // lock follows, because the plans don't change after construction and no Book is read.
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    reply = XmlReply::success(req.protocol);
    for (const Plan& p : plans_)
        reply.row({{QStringLiteral("IPI"), p.planID}, {QStringLiteral("COI"), p.commodityID}, {QStringLiteral("CON"), p.name},
                   {QStringLiteral("IP"), subscribeMoney(p.price)}, {QStringLiteral("IQ"), QString::number(p.issued)},
                   {QStringLiteral("MAPQ"), QString::number(p.maxPer)}, {QStringLiteral("MIPQ"), QString::number(p.minPer)},
                   {QStringLiteral("MIPCQ"), QString::number(p.step)}, {QStringLiteral("ISD"), p.start.toString(kSubscribeDay)},
                   {QStringLiteral("IED"), p.end.toString(kSubscribeDay)}});
    return reply;
}

// Gives the lower of two limits: what the plan has left after this trader's own applications, and
// what the free funds pay for. The limits per application and the step play no part here; apply()
// checks them.
XmlReply IssueSubscribeServlet::maxQuantity(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const Plan* p = plan(req.value(QStringLiteral("IPI")));
    if (!p) return XmlReply::failure(req.protocol, -1, QStringLiteral("发行计划不存在"));
    QMutexLocker lock(&mutex_);
    const Book& b = book(req.value(QStringLiteral("U")));
    qint64 applied = 0;
    for (const Application& a : b.applications)
        if (a.planID == p->planID && a.state != QLatin1String("5")) applied += a.quantity;
    // The factor adds the fee of 0.3 percent to each piece, making 25.075 of a price of 25.00, and
    // the cast drops the fraction of a piece.
    const qint64 byFunds = static_cast<qint64>((kStartingFunds - b.frozen) / (p->price * 1.003));
    const qint64 max = qMax<qint64>(0, qMin(p->issued - applied, byFunds));
    reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("MAQ"), QString::number(max));
    return reply;
}

// Checks that need just the plan run before the lock. Those on the book share one lock with the
// change, so two applications at once can't both pass on the same funds, and a refusal leaves the
// frozen sum and the list as they were.
XmlReply IssueSubscribeServlet::apply(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const Plan* p = plan(req.value(QStringLiteral("IPI")));
    if (!p) return XmlReply::failure(req.protocol, -1, QStringLiteral("发行计划不存在"));
    // The start and end days both count as inside the period, measured by the today_ given at
    // construction.
    if (today_ < p->start || today_ > p->end) return XmlReply::failure(req.protocol, -2, QStringLiteral("不在申购期内"));
    bool whole = false;
    const qint64 q = subscribeQuantity(req.value(QStringLiteral("AQ")), &whole);
    // The whole text must be digits, so "30abc" is refused here, though its leading number would
    // pass.
    if (!whole || q <= 0) return XmlReply::failure(req.protocol, -3, QStringLiteral("申购数量不正确"));
    if (q < p->minPer || q > p->maxPer) return XmlReply::failure(req.protocol, -4, QStringLiteral("申购数量超出单笔限额"));
    if (p->step > 0 && q % p->step != 0) return XmlReply::failure(req.protocol, -5, QStringLiteral("申购数量须为步长整数倍"));
    QMutexLocker lock(&mutex_);
    Book& b = book(req.value(QStringLiteral("U")));
    // The sale market takes one application per plan, unless the earlier one is in state "4".
    // Seeded applications count as well, so a new trader is refused for the first plan and can
    // apply for the second.
    if (market_ == Market::Sale)
        for (const Application& a : b.applications)
            if (a.planID == p->planID && a.state != QLatin1String("4"))
                return XmlReply::failure(req.protocol, kSaleSubscribedOnce, QStringLiteral("该用户已订购过该商品"));
    const double cost = costOf(*p, q);
    if (cost > kStartingFunds - b.frozen) return XmlReply::failure(req.protocol, -6, QStringLiteral("可用资金不足"));
    // deleteApplication() subtracts costOf() for the same plan and quantity, so both must keep
    // using that one formula or the frozen sum drifts.
    b.frozen += cost;
    // The plan's end is copied into the application, where it serves as the deadline for deleting
    // it. State "1" marks a waiting application whose money is frozen.
    b.applications.append({nextApplication_++, p->planID, q, QStringLiteral("1"), p->end,
                           QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
    return XmlReply::success(req.protocol);
}

XmlReply IssueSubscribeServlet::applications(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    const Book& b = book(req.value(QStringLiteral("U")));
    reply = XmlReply::success(req.protocol);
    for (const Application& a : b.applications) {
        // The result isn't tested for null: each stored planID was copied from an entry of plans_,
        // so it is found.
        const Plan* p = plan(a.planID);
        // ED comes from the application, not from the plan, so 902 shows an end three days before
        // today_. FPM and FF are worked from price and quantity whatever the state: 100 pieces at
        // 25.00 give 2500.00 and 7.50.
        reply.row({{QStringLiteral("AI"), QString::number(a.number)}, {QStringLiteral("IPI"), a.planID},
                   {QStringLiteral("COI"), p->commodityID}, {QStringLiteral("CN"), p->name},
                   {QStringLiteral("SD"), p->start.toString(kSubscribeDay)}, {QStringLiteral("ED"), a.end.toString(kSubscribeDay)},
                   {QStringLiteral("STA"), a.state}, {QStringLiteral("AP"), subscribeMoney(p->price)},
                   {QStringLiteral("AQ"), QString::number(a.quantity)}, {QStringLiteral("AT"), a.time},
                   {QStringLiteral("FPM"), subscribeMoney(p->price * a.quantity)},
                   {QStringLiteral("FF"), subscribeMoney(p->price * a.quantity * 0.003)}, {QStringLiteral("WT"), QString()}});
    }
    reply.result(QStringLiteral("TTLREC"), QString::number(b.applications.size()));
    return reply;
}

// Takes the row out of the list instead of marking it withdrawn, so applications() no longer shows
// it and, in the sale market, it no longer blocks a new application for the plan.
XmlReply IssueSubscribeServlet::deleteApplication(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    Book& b = book(req.value(QStringLiteral("U")));
    // Text that isn't a number reads as 0, which is none of the seeded numbers.
    const qint64 number = req.value(QStringLiteral("PI")).toLongLong();
    for (qsizetype i = 0; i < b.applications.size(); ++i) {
        const Application& a = b.applications.at(i);
        if (a.number != number) continue;
        // Only what still waits is withdrawn: an application fully dealt ("3"), withdrawn
        // ("4") or withdrawn after a part deal ("5") has nothing left to withdraw, whatever
        // the list offers.
        if (a.state != QLatin1String("1") && a.state != QLatin1String("2"))
            return XmlReply::failure(req.protocol, -2, QStringLiteral("该申购已不能撤销"));
        // The end day itself still counts, going by the system clock. When today_ is the current
        // date, the seeded 902 passes the state check and is stopped here.
        if (QDate::currentDate() > a.end) return XmlReply::failure(req.protocol, -3, QStringLiteral("已过撤销期"));
        // This must come before removeAt(), because a refers to the entry being removed.
        if (a.state == QLatin1String("1")) b.frozen -= costOf(*plan(a.planID), a.quantity);
        b.applications.removeAt(i);
        return XmlReply::success(req.protocol);
    }
    return XmlReply::failure(req.protocol, -1, QStringLiteral("申购单不存在"));
}

XmlReply IssueSubscribeServlet::subscriptionDeals(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    reply = XmlReply::success(req.protocol);
    // book() returns a reference into books_, so the list stays valid for the whole loop, and the
    // lock keeps it from changing meanwhile.
    for (const XmlFields& deal : book(req.value(QStringLiteral("U"))).subscriptionDeals) reply.row(deal);
    return reply;
}

XmlReply IssueSubscribeServlet::ratioAllotments(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    reply = XmlReply::success(req.protocol);
    for (const Ratio& r : book(req.value(QStringLiteral("U"))).ratios) {
        // For the untouched 880 this shows PAP and FAP 10000.00, PAF and FAF 30.00, and AP 0.00.
        // For 870 FAP and FAF drop to 0.00, while AP is 2000.00 and AF 6.00. These sums are worked
        // out for the row alone; the Book's frozen sum changes in takeUp().
        const double offered = r.price * r.offered, taken = r.price * r.taken;
        reply.row({{QStringLiteral("AI"), r.id}, {QStringLiteral("RAI"), r.planID}, {QStringLiteral("COI"), r.commodityID},
                   {QStringLiteral("CON"), r.name}, {QStringLiteral("RD"), r.start.addDays(-1).toString(kSubscribeDay)},
                   {QStringLiteral("SD"), r.start.toString(kSubscribeDay)}, {QStringLiteral("ED"), r.end.toString(kSubscribeDay)},
                   {QStringLiteral("RP"), subscribeMoney(r.price)}, {QStringLiteral("PAQ"), QString::number(r.offered)},
                   {QStringLiteral("AQ"), QString::number(r.taken)}, {QStringLiteral("PAP"), subscribeMoney(offered)},
                   {QStringLiteral("FAP"), subscribeMoney(r.taken ? 0 : offered)}, {QStringLiteral("AP"), subscribeMoney(taken)},
                   {QStringLiteral("PAF"), subscribeMoney(offered * 0.003)},
                   {QStringLiteral("FAF"), subscribeMoney(r.taken ? 0 : offered * 0.003)},
                   {QStringLiteral("AF"), subscribeMoney(taken * 0.003)}, {QStringLiteral("T"), QStringLiteral("1")},
                   {QStringLiteral("IS"), r.taken > 0 ? QStringLiteral("1") : QStringLiteral("0")},
                   {QStringLiteral("CT"), r.start.toString(kSubscribeDay) + QStringLiteral(" 09:00:00")}});
    }
    return reply;
}

// An allotment already taken still answers with success and a quantity of 0; failure is kept for
// an id that the trader's book doesn't hold.
XmlReply IssueSubscribeServlet::ratioMaximum(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    for (const Ratio& r : book(req.value(QStringLiteral("U"))).ratios) {
        if (r.id != req.value(QStringLiteral("AI"))) continue;
        reply = XmlReply::success(req.protocol);
        // An allotment is taken up once (a second take-up is refused), so after it nothing
        // more may be taken: the offer's remainder is not available.
        reply.result(QStringLiteral("AQ"), QString::number(r.taken > 0 ? 0 : r.offered)).result(QStringLiteral("ARGS"), QString());
        return reply;
    }
    return XmlReply::failure(req.protocol, -1, QStringLiteral("配售不存在"));
}

// One take-up closes the allotment. Less than the offer may be taken, but any quantity above 0 in
// taken blocks a second request, so the rest is given up.
XmlReply IssueSubscribeServlet::takeUp(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    Book& b = book(req.value(QStringLiteral("U")));
    // A non-const reference, so that setting taken below marks the allotment in the book and not a
    // copy.
    for (Ratio& r : b.ratios) {
        if (r.id != req.value(QStringLiteral("AI"))) continue;
        if (r.taken > 0) return XmlReply::failure(req.protocol, -2, QStringLiteral("该配售已确认"));
        if (QDate::currentDate() > r.end) return XmlReply::failure(req.protocol, -3, QStringLiteral("已过配售期"));
        bool whole = false;
        const qint64 q = subscribeQuantity(req.value(QStringLiteral("AQ")), &whole);
        // The whole flag isn't looked at, so the leading digits count: "30abc" takes 30. Text with
        // no leading digit gives -1 and is refused along with 0.
        if (q <= 0 || q > r.offered) return XmlReply::failure(req.protocol, -4, QStringLiteral("配售数量不正确"));
        // 40 pieces at 100.00 cost 4000.00 plus a fee of 12.00, so 4012.00 is checked against the
        // free funds and then frozen.
        const double cost = r.price * q * 1.003;
        if (cost > kStartingFunds - b.frozen) return XmlReply::failure(req.protocol, -5, QStringLiteral("可用资金不足"));
        b.frozen += cost;
        r.taken = q;
        const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // Same fields as the seeded deal, filled from the allotment. The number comes from the
        // trader's own counter, so deals of different traders may share one. TI is the date part
        // of now, TD the full time.
        b.ratioDeals.append({{QStringLiteral("TN"), QString::number(b.nextDeal++)}, {QStringLiteral("AID"), r.id},
                             {QStringLiteral("RAI"), r.planID}, {QStringLiteral("COI"), r.commodityID},
                             {QStringLiteral("CON"), r.name}, {QStringLiteral("RD"), r.start.addDays(-1).toString(kSubscribeDay)},
                             {QStringLiteral("SD"), r.start.toString(kSubscribeDay)},
                             {QStringLiteral("ED"), r.end.toString(kSubscribeDay)}, {QStringLiteral("TP"), subscribeMoney(r.price)},
                             {QStringLiteral("TQ"), QString::number(q)}, {QStringLiteral("TPM"), subscribeMoney(r.price * q)},
                             {QStringLiteral("F"), subscribeMoney(r.price * q * 0.003)}, {QStringLiteral("TI"), now.left(10)},
                             {QStringLiteral("BS"), QStringLiteral("1")}, {QStringLiteral("TD"), now}});
        return XmlReply::success(req.protocol);
    }
    return XmlReply::failure(req.protocol, -1, QStringLiteral("配售不存在"));
}

XmlReply IssueSubscribeServlet::ratioDeals(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    reply = XmlReply::success(req.protocol);
    // The seeded deal comes first, followed by take-ups in the order they were made.
    for (const XmlFields& deal : book(req.value(QStringLiteral("U"))).ratioDeals) reply.row(deal);
    return reply;
}

// The rows are the same for each trader with a live session. They are built from today_ and
// allotted_, which stay as the constructor set them, so no lock is taken.
XmlReply IssueSubscribeServlet::targetedAllotments(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    reply = XmlReply::success(req.protocol);
    // days says how long before today_ the allotment opened, and it ends five days after that: 61
    // ran from 8 to 3 days ago, while 62 runs from 2 days ago to 3 days ahead.
    const auto row = [&](const char* id, const char* plan, const QString& commodity, const QString& name, int days,
                         const char* qty) {
        reply.row({{QStringLiteral("AI"), QLatin1String(id)}, {QStringLiteral("SAI"), QLatin1String(plan)},
                   {QStringLiteral("COI"), commodity}, {QStringLiteral("CON"), name},
                   {QStringLiteral("SD"), today_.addDays(-days).toString(kSubscribeDay)},
                   {QStringLiteral("ED"), today_.addDays(-days + 5).toString(kSubscribeDay)},
                   {QStringLiteral("IP"), QStringLiteral("30.00")}, {QStringLiteral("AQ"), QLatin1String(qty)},
                   {QStringLiteral("CT"), today_.addDays(-days).toString(kSubscribeDay) + QStringLiteral(" 09:30:00")},
                   {QStringLiteral("AP"), QStringLiteral("0.00")}, {QStringLiteral("AF"), QStringLiteral("0.00")}});
    };
    row("61", "SA01", allotted_[0][0], allotted_[0][1], 8, "20");
    row("62", "SA02", allotted_[1][0], allotted_[1][1], 2, "50");
    return reply;
}

XmlReply IssueSubscribeServlet::targetedDeals(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    reply = XmlReply::success(req.protocol);
    // The deal belongs to allotment 61 and falls on its last day: 20 x 30.00 = 600.00, with a fee
    // of 0.3 percent, 1.80. The values repeat that row by hand, so the two have to be changed
    // together.
    reply.row({{QStringLiteral("TN"), QStringLiteral("71")}, {QStringLiteral("AID"), QStringLiteral("61")},
               {QStringLiteral("SAI"), QStringLiteral("SA01")}, {QStringLiteral("COI"), allotted_[0][0]},
               {QStringLiteral("CON"), allotted_[0][1]}, {QStringLiteral("SD"), today_.addDays(-8).toString(kSubscribeDay)},
               {QStringLiteral("ED"), today_.addDays(-3).toString(kSubscribeDay)}, {QStringLiteral("TP"), QStringLiteral("30.00")},
               {QStringLiteral("TQ"), QStringLiteral("20")}, {QStringLiteral("TI"), today_.addDays(-3).toString(kSubscribeDay)},
               {QStringLiteral("PM"), QStringLiteral("600.00")}, {QStringLiteral("F"), QStringLiteral("1.80")}});
    return reply;
}

} // namespace demo
