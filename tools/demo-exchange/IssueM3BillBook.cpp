/*
 * Keeps bills of lading in memory and answers the XML requests by which a trader lists, registers,
 * cancels, picks up, numbers, distributes and takes over bills. registerWith binds protocol names
 * to handlers; a handler checks the session first and then works on bills_ under mutex_. Requests
 * about a trader's own bill go through withBill, which finds the bill, checks its owner and runs
 * the handler's lambda with the lock still held. The bill's state string decides which steps are
 * open next, and move, setPassword, applyDistribution and changeOwner rewrite it. A refused
 * request leaves the bill as it was.
 */
#include "IssueM3BillBook.h"

#include "DemoExchange.h"
#include "TraderSessions.h"

#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>

#include <functional>

namespace demo {

namespace {

// Used both to write dates into bills and to parse them back: costs reads b.registered with it and
// registerBill reads D_D, so stored and requested dates must share this form.
const QString kDate = QStringLiteral("yyyy-MM-dd");

// Goods per lot. A bill's quantity is its lots times this, so 2 lots make 20.
constexpr qint64 kLot = 10;

} // namespace

IssueM3BillBook::IssueM3BillBook(const TraderSessions& sessions, QDate today, Market market)
    : sessions_(sessions), today_(today)
{
    // The two numbers are lots, and registerBill tests a request against both, so the smaller one
    // is the limit: 50 lots for the first commodity and 12 for the second. The holdings are not
    // kept per trader; whoever asks sees the same ones.
    if (market == Market::Sale)
        held_ = {{QStringLiteral("210001"), QStringLiteral("普洱饼茶"), 50, 80},
                 {QStringLiteral("210002"), QStringLiteral("武夷岩茶"), 20, 12}};
    else
        held_ = {{QStringLiteral("110001"), QStringLiteral("青花瓷瓶"), 50, 80},
                 {QStringLiteral("110002"), QStringLiteral("紫砂茶壶"), 20, 12}};
    // held_ must be filled before this point, since the seeded bills read entries 0 and 1 of it; a
    // market therefore needs at least two commodities. The dates are counted from today_:
    // registered three days before it, delivery seven days after.
    const QString day = today_.addDays(-3).toString(kDate);
    // demo001's bill, and demo002's that demo001 may take over with its password.
    bills_.append({QStringLiteral("900001"), QStringLiteral("demo001"), held_[0].commodityID, held_[0].name,
                   QStringLiteral("一号交割库"), QStringLiteral("0"), 2, 20, day, today_.addDays(7).toString(kDate),
                   QString(), {}, {}});
    // Seeded quantities are written out by hand and have to agree with kLot: 10 lots, 100 goods.
    bills_.append({QStringLiteral("900002"), QStringLiteral("demo002"), held_[1].commodityID, held_[1].name,
                   QStringLiteral("二号交割库"), QStringLiteral("2"), 10, 100, day, today_.addDays(7).toString(kDate),
                   QStringLiteral("demo002pw1"), {}, {}});
}

// The handlers capture this, so the book has to outlive any call made through the registry.
void IssueM3BillBook::registerWith(ProtocolRegistry& registry, const QString& path)
{
    const auto add = [&](const char* protocol, std::function<XmlReply(const XmlRequest&)> handler) {
        registry.add(path, QLatin1String(protocol), std::move(handler));
    };
    add("bill_loading_query", [this](const XmlRequest& r) { return bills(r); });
    add("bill_control_stauts", [this](const XmlRequest& r) { return control(r); });
    // Cancelling and picking up start from the same two states. A bill with a distribution applied
    // for must first have that application withdrawn.
    add("bill_loading_cancel", [this](const XmlRequest& r) {
        return move(r, QStringLiteral("B_ID"), {kRegistered, kPasswordSet}, kCancelled);
    });
    add("makesure_outbound",
        [this](const XmlRequest& r) { return move(r, QStringLiteral("B_ID"), {kRegistered, kPasswordSet}, kPickedUp); });
    add("makesure_online_distribution",
        [this](const XmlRequest& r) { return move(r, QStringLiteral("B_I"), {kDistributionApplied}, kDistributed); });
    // The empty target tells move to work out the state to return to instead of setting a fixed
    // one.
    add("cancle_online_distribution", [this](const XmlRequest& r) {
        return move(r, QStringLiteral("B_I"), {kDistributionApplied}, QString());
    });
    add("change_bill_password", [this](const XmlRequest& r) { return setPassword(r); });
    add("change_bill_loading_detail", [this](const XmlRequest& r) { return ownerDetail(r); });
    add("change_bill_loading", [this](const XmlRequest& r) { return changeOwner(r); });
    add("firm_holding_commodity_query", [this](const XmlRequest& r) { return heldCommodities(r); });
    add("firm_holding_warehouse_query", [this](const XmlRequest& r) { return heldWarehouses(r); });
    add("bill_loading_register", [this](const XmlRequest& r) { return registerBill(r); });
    add("bill_loading_cost_query", [this](const XmlRequest& r) { return costs(r); });
    add("bill_labelled_query", [this](const XmlRequest& r) { return chosenNumbers(r); });
    add("get_interval_number", [this](const XmlRequest& r) { return numberRange(r); });
    add("get_labelled", [this](const XmlRequest& r) { return freeNumbers(r); });
    add("submit_labelled", [this](const XmlRequest& r) { return submitNumbers(r); });
    add("submit_online_distribution", [this](const XmlRequest& r) { return applyDistribution(r); });
    add("delivery_online_detail", [this](const XmlRequest& r) { return distributionDetail(r); });
}

QString IssueM3BillBook::distributionState(const QString& state)
{
    // The distribution's own state as the client's detail page names it: "1" applied for,
    // "2" confirmed; "0" not distributed (a withdrawn application leaves nothing behind).
    if (state == kDistributionApplied) return QStringLiteral("1");
    if (state == kDistributed) return QStringLiteral("2");
    return QStringLiteral("0");
}

// The codes offered must agree with the states the handlers accept, or a client would be shown a
// step that is then refused with -2.
QString IssueM3BillBook::allowedCodes(const QString& state, bool numbersChosen)
{
    // Code 7 drops out once the bill has numbers, in step with submitNumbers, which refuses a
    // second choice with -8.
    if (state == kRegistered || state == kPasswordSet)
        return numbersChosen ? QStringLiteral("1,2,3,4") : QStringLiteral("1,2,3,4,7");
    if (state == kDistributionApplied) return QStringLiteral("5,6");
    // In the remaining states, such as picked up, cancelled or distributed, no step is open and
    // the list is empty.
    return QString();
}

bool IssueM3BillBook::sessionLost(const XmlRequest& req, XmlReply* failure) const
{
    const QString trader = req.value(QStringLiteral("U"));
    // The session must belong to the very trader named in U. The test for an empty name comes
    // first, so that a request without U cannot match a lookup that yields an empty name.
    if (!trader.isEmpty() && sessions_.traderOfSession(req.value(QStringLiteral("S_I"))) == trader) return false;
    *failure = XmlReply::failure(req.protocol, kSessionLost, QStringLiteral("会话已失效，请重新登录"));
    return true;
}

// Callers hold mutex_ and use the pointer only while they do: registerBill appends to bills_,
// which may move the elements.
IssueM3BillBook::Bill* IssueM3BillBook::find(const QString& id)
{
    for (Bill& b : bills_)
        if (b.id == id) return &b;
    return nullptr;
}

// The element name is a parameter because the protocols carry the bill's number under different
// names: B_ID, B_I or BILL_ID. act runs with mutex_ held, so it may change the bill and walk
// bills_ directly, but must not call a handler that takes the lock itself.
XmlReply IssueM3BillBook::withBill(const XmlRequest& req, const QString& element,
                                   const std::function<XmlReply(Bill&)>& act)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    Bill* bill = find(req.value(element));
    // Another trader's bill gets the same answer as a number that does not exist.
    if (!bill || bill->owner != req.value(QStringLiteral("U")))
        return XmlReply::failure(req.protocol, -1, QStringLiteral("提货单不存在"));
    return act(*bill);
}

XmlReply IssueM3BillBook::bills(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    reply = XmlReply::success(req.protocol);
    int count = 0;
    for (const Bill& b : bills_) {
        if (b.owner != req.value(QStringLiteral("U"))) continue;
        // D_QU is in goods and D_RATE in lots: 900001 reads 20 and 2. I_N is "1" once numbers are
        // chosen.
        reply.row({{QStringLiteral("B_ID"), b.id},
                   {QStringLiteral("CO_I"), b.commodityID},
                   {QStringLiteral("CO_N"), b.commodityName},
                   {QStringLiteral("W_NAME"), b.warehouse},
                   {QStringLiteral("D_QU"), QString::number(b.quantity)},
                   {QStringLiteral("D_DATE"), b.deliveryDate},
                   {QStringLiteral("R_DATE"), b.registered},
                   {QStringLiteral("B_STA"), b.state},
                   {QStringLiteral("D_RATE"), QString::number(b.lots)},
                   {QStringLiteral("I_N"), b.numbers.isEmpty() ? QStringLiteral("0") : QStringLiteral("1")}});
        ++count;
    }
    return reply.result(QStringLiteral("TTLREC"), QString::number(count));
}

XmlReply IssueM3BillBook::control(const XmlRequest& req)
{
    return withBill(req, QStringLiteral("BILL_ID"), [&](Bill& b) {
        return XmlReply::success(req.protocol).result(QStringLiteral("STATUS"), allowedCodes(b.state, !b.numbers.isEmpty()));
    });
}

// Moves a bill to the state given in to, provided its present state is listed in from; otherwise
// it answers -2 and changes nothing. An empty to means going back to the state before a
// distribution.
XmlReply IssueM3BillBook::move(const XmlRequest& req, const QString& element, const QStringList& from, const QString& to)
{
    return withBill(req, element, [&](Bill& b) {
        if (!from.contains(b.state)) return XmlReply::failure(req.protocol, -2, QStringLiteral("提货单当前状态不允许该操作"));
        // A withdrawn distribution gives the bill back as it stood before: registered, or
        // with its password still set.
        b.state = !to.isEmpty() ? to : b.password.isEmpty() ? kRegistered : kPasswordSet;
        return XmlReply::success(req.protocol);
    });
}

XmlReply IssueM3BillBook::setPassword(const XmlRequest& req)
{
    return withBill(req, QStringLiteral("B_ID"), [&](Bill& b) {
        // Takes 8 to 15 characters with at least one Latin letter and at least one digit. The
        // first lookahead rejects text without a letter (12345678), the second text without a
        // digit (abcdefgh); demo002pw1, with 10 characters, passes.
        static const QRegularExpression rule(QStringLiteral("^(?![^a-zA-Z]+$)(?!\\D+$).{8,15}$"));
        if (!rule.match(req.value(QStringLiteral("PASSWORD"))).hasMatch())
            return XmlReply::failure(req.protocol, -3, QStringLiteral("密码不符合规则"));
        // Setting a password again is allowed and replaces the old one. The rule is tested before
        // the state, so a malformed password answers -3 whatever state the bill is in.
        if (b.state != kRegistered && b.state != kPasswordSet)
            return XmlReply::failure(req.protocol, -2, QStringLiteral("提货单当前状态不允许该操作"));
        b.password = req.value(QStringLiteral("PASSWORD"));
        b.state = kPasswordSet;
        return XmlReply::success(req.protocol);
    });
}

// Shows a bill to a trader who is not its owner but knows its number and password, before
// changeOwner takes it over. It cannot use withBill, which insists on the requester being the
// owner.
XmlReply IssueM3BillBook::ownerDetail(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    const Bill* b = find(req.value(QStringLiteral("BILL_ID")));
    // A wrong number and a wrong password read alike: the answer tells a guesser nothing.
    if (!b || b->password.isEmpty() || b->password != req.value(QStringLiteral("PASSWORD")) ||
        b->owner == req.value(QStringLiteral("U")))
        return XmlReply::failure(req.protocol, -4, QStringLiteral("提货单号或密码错误"));
    return XmlReply::success(req.protocol)
        .result(QStringLiteral("B_ID"), b->id)
        .result(QStringLiteral("CO_I"), b->commodityID)
        .result(QStringLiteral("CO_N"), b->commodityName)
        .result(QStringLiteral("W_NAME"), b->warehouse)
        .result(QStringLiteral("D_QU"), QString::number(b->quantity))
        .result(QStringLiteral("D_RATE"), QString::number(b->lots))
        .result(QStringLiteral("FIRMID"), b->owner)
        .result(QStringLiteral("FIRMNAME"), b->owner == QLatin1String("demo002") ? QStringLiteral("演示交易员乙")
                                                                               : QStringLiteral("演示交易员甲"))
        .result(QStringLiteral("UNIT"), QStringLiteral("箱"));
}

XmlReply IssueM3BillBook::changeOwner(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    Bill* b = find(req.value(QStringLiteral("BILL_ID")));
    // The same conditions as in ownerDetail are tested again, because the owner or password may
    // have changed between the two requests. The test for an empty password keeps a bill that has
    // none from being matched by a request without PASSWORD.
    if (!b || b->password.isEmpty() || b->password != req.value(QStringLiteral("PASSWORD")) ||
        b->owner == req.value(QStringLiteral("U")))
        return XmlReply::failure(req.protocol, -4, QStringLiteral("提货单号或密码错误"));
    b->owner = req.value(QStringLiteral("U"));
    // The password serves for one change of owner: with it cleared, a repeated request answers -4,
    // and the new owner has to set one before passing the bill on.
    b->password.clear();
    b->state = kRegistered;
    return XmlReply::success(req.protocol);
}

// Takes no lock: held_ is filled by the constructor and only read by the handlers.
XmlReply IssueM3BillBook::heldCommodities(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    reply = XmlReply::success(req.protocol);
    for (const Held& h : held_)
        reply.row({{QStringLiteral("CO_I"), h.commodityID},
                   {QStringLiteral("CO_N"), h.name},
                   {QStringLiteral("S_M_Q"), QStringLiteral("箱")},
                   {QStringLiteral("M_S_M_Q"), QString::number(kLot)},
                   {QStringLiteral("S_E_D"), today_.addDays(-30).toString(kDate) + QStringLiteral(" 00:00:00")}});
    return reply.result(QStringLiteral("TTLREC"), QString::number(held_.size()));
}

XmlReply IssueM3BillBook::heldWarehouses(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    reply = XmlReply::success(req.protocol);
    // An unknown commodity gives a success without rows, not a failure. Quantities are turned from
    // lots into goods, so 50 lots read 500.
    for (const Held& h : held_)
        if (req.value(QStringLiteral("C_I")) == h.commodityID)
            reply.row({{QStringLiteral("WA_I"), QStringLiteral("W1")},
                       {QStringLiteral("WA_N"), QStringLiteral("一号交割库")},
                       {QStringLiteral("E_QTY"), QString::number(h.warehouseLots * kLot)},
                       {QStringLiteral("HOLD"), QString::number(h.lots * kLot)}});
    return reply;
}

// Checks the holding and warehouse, then the lots, then the date, and answers with the first
// refusal met. The lock is taken only for the append and the new number, since the checks touch
// nothing but held_ and today_.
XmlReply IssueM3BillBook::registerBill(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const Held* held = nullptr;
    for (const Held& h : held_)
        if (req.value(QStringLiteral("C_I")) == h.commodityID) held = &h;
    // Text that is not a number becomes 0 and is refused below with -6.
    const qint64 lots = req.value(QStringLiteral("D_R")).toLongLong();
    if (!held || req.value(QStringLiteral("W_I")) != QLatin1String("W1"))
        return XmlReply::failure(req.protocol, -5, QStringLiteral("没有该商品的持仓"));
    // For a commodity with the numbers 20 and 12, a request for 12 lots passes and one for 13 does
    // not.
    if (lots <= 0 || lots > held->lots || lots > held->warehouseLots)
        return XmlReply::failure(req.protocol, -6, QStringLiteral("持仓数量不足"));
    // Today itself is accepted. A missing or malformed date parses to an invalid QDate, which
    // sorts before any valid one and so is refused here too.
    if (QDate::fromString(req.value(QStringLiteral("D_D")), kDate) < today_)
        return XmlReply::failure(req.protocol, -7, QStringLiteral("提货日期不能早于今日"));
    QMutexLocker lock(&mutex_);
    bills_.append({QString::number(nextId_++), req.value(QStringLiteral("U")), held->commodityID,
                   held->name, QStringLiteral("一号交割库"), kRegistered, lots, lots * kLot,
                   today_.toString(kDate), req.value(QStringLiteral("D_D")), QString(), {}, {}});
    return XmlReply::success(req.protocol);
}

XmlReply IssueM3BillBook::costs(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    // A bound that is missing or malformed is invalid and leaves that side of the period open;
    // valid bounds include their own day.
    const QDate from = QDate::fromString(req.value(QStringLiteral("S_O_D")), kDate);
    const QDate to = QDate::fromString(req.value(QStringLiteral("E_O_D")), kDate);
    QMutexLocker lock(&mutex_);
    reply = XmlReply::success(req.protocol);
    int count = 0;
    for (const Bill& b : bills_) {
        const QDate registered = QDate::fromString(b.registered, kDate);
        if (b.owner != req.value(QStringLiteral("U")) || (from.isValid() && registered < from) ||
            (to.isValid() && registered > to))
            continue;
        // B_STA here is only a cancelled flag, unlike in bills, where it carries the state itself.
        // Three fees go by goods and BL_F by lots: 900001, with 20 goods in 2 lots, gives 1.00,
        // 2.00, 4.00 and 10.00.
        reply.row({{QStringLiteral("B_ID"), b.id},
                   {QStringLiteral("C_F_ID"), QString()},
                   {QStringLiteral("C_F_NAME"), QString()},
                   {QStringLiteral("D_DATE"), b.deliveryDate},
                   {QStringLiteral("R_DATE"), b.registered},
                   {QStringLiteral("B_STA"), b.state == kCancelled ? QStringLiteral("1") : QStringLiteral("0")},
                   {QStringLiteral("INS_F"), QString::number(b.quantity * 0.05, 'f', 2)},
                   {QStringLiteral("TRU_F"), QString::number(b.quantity * 0.10, 'f', 2)},
                   {QStringLiteral("ST_F"), QString::number(b.quantity * 0.20, 'f', 2)},
                   {QStringLiteral("BL_F"), QString::number(b.lots * 5.0, 'f', 2)}});
        ++count;
    }
    return reply.result(QStringLiteral("TTLREC"), QString::number(count));
}

XmlReply IssueM3BillBook::chosenNumbers(const XmlRequest& req)
{
    return withBill(req, QStringLiteral("BILL_ID"), [&](Bill& b) {
        XmlReply reply = XmlReply::success(req.protocol);
        for (const QString& n : b.numbers) reply.row({{QStringLiteral("LABELLED"), n}});
        return reply.result(QStringLiteral("TTLREC"), QString::number(b.numbers.size()));
    });
}

XmlReply IssueM3BillBook::numberRange(const XmlRequest& req)
{
    // The range is the same for any bill; withBill is used for its session and owner checks.
    return withBill(req, QStringLiteral("B_I"), [&](Bill&) {
        return XmlReply::success(req.protocol)
            .result(QStringLiteral("MIN"), QStringLiteral("1"))
            .result(QStringLiteral("MAX"), QString::number(kMaxNumber))
            .result(QStringLiteral("CUT_NUMBER"), QString::number(kCut));
    });
}

XmlReply IssueM3BillBook::freeNumbers(const XmlRequest& req)
{
    return withBill(req, QStringLiteral("B_I"), [&](Bill&) {
        // The interval is cut to 1..kMaxNumber. A missing SN reads as 0 and starts at 1, while a
        // missing EN reads as 0 and leaves the list empty.
        const qint64 start = req.value(QStringLiteral("SN")).toLongLong();
        const qint64 end = qMin<qint64>(req.value(QStringLiteral("EN")).toLongLong(), kMaxNumber);
        QSet<QString> taken;
        // Numbers are shared by the whole book: one chosen on any bill is taken, whatever that
        // bill's owner, commodity or state.
        for (const Bill& other : bills_)
            for (const QString& n : other.numbers) taken.insert(n);
        QStringList free;
        for (qint64 n = qMax<qint64>(start, 1); n <= end; ++n)
            if (!taken.contains(QString::number(n))) free.append(QString::number(n));
        return XmlReply::success(req.protocol).result(QStringLiteral("LABELLED"), free.join(u','));
    });
}

XmlReply IssueM3BillBook::submitNumbers(const XmlRequest& req)
{
    return withBill(req, QStringLiteral("B_I"), [&](Bill& b) {
        // Numbers are given once. This test also means the bill's own list adds nothing to taken
        // below.
        if (!b.numbers.isEmpty()) return XmlReply::failure(req.protocol, -8, QStringLiteral("该提货单已选号"));
        QSet<QString> taken;
        for (const Bill& other : bills_)
            for (const QString& n : other.numbers) taken.insert(n);
        QStringList chosen;
        const QString typed = req.value(QStringLiteral("LD"));
        // Stops at one number per lot or at the end of the range, whichever comes first. A bill of
        // 2 lots gets 2 and 4 when 1 and 3 are taken.
        if (typed.isEmpty()) {
            // The server chooses: the lowest free numbers, one per lot.
            for (qint64 n = 1; n <= kMaxNumber && chosen.size() < b.lots; ++n)
                if (!taken.contains(QString::number(n))) chosen.append(QString::number(n));
        } else {
            chosen = typed.split(u',');
            // An entry that is not a number, or an empty one between two commas, converts to 0 and
            // fails the lower bound. Fewer numbers than lots are accepted, more are not.
            for (const QString& n : chosen)
                if (taken.contains(n) || n.toLongLong() < 1 || n.toLongLong() > kMaxNumber)
                    return XmlReply::failure(req.protocol, -9, QStringLiteral("号码%1不可用").arg(n));
            if (chosen.size() > b.lots) return XmlReply::failure(req.protocol, -9, QStringLiteral("选号数量超过手数"));
        }
        // Assigned only after the checks have passed, so a refused list leaves the bill without
        // numbers and free to try again.
        b.numbers = chosen;
        return XmlReply::success(req.protocol);
    });
}

XmlReply IssueM3BillBook::applyDistribution(const XmlRequest& req)
{
    return withBill(req, QStringLiteral("B_I"), [&](Bill& b) {
        if (b.state != kRegistered && b.state != kPasswordSet)
            return XmlReply::failure(req.protocol, -2, QStringLiteral("提货单当前状态不允许该操作"));
        // The elements are stored under their request names, and distributionDetail looks them up
        // by the same names, so both lists must change together. insert replaces earlier values,
        // so applying again after a withdrawal overwrites the consignee.
        for (const char* e : {"D_N", "SEX", "ID", "P", "P_C", "C_E", "A_D"})
            b.consignee.insert(QLatin1String(e), req.value(QLatin1String(e)));
        b.consignee.insert(QStringLiteral("ORDERDATE"), today_.toString(kDate));
        b.state = kDistributionApplied;
        return XmlReply::success(req.protocol);
    });
}

XmlReply IssueM3BillBook::distributionDetail(const XmlRequest& req)
{
    return withBill(req, QStringLiteral("BILL_ID"), [&](Bill& b) {
        // Emptiness marks a bill never applied for: applyDistribution stores its keys even when
        // the request left their values out.
        if (b.consignee.isEmpty()) return XmlReply::failure(req.protocol, -10, QStringLiteral("该提货单没有配送信息"));
        const auto c = [&](const char* e) { return b.consignee.value(QLatin1String(e)); };
        // No freight quoted yet: the element stays out, as a server leaves it before pricing.
        return XmlReply::success(req.protocol)
            .result(QStringLiteral("D_NAME"), c("D_N"))
            .result(QStringLiteral("SEX"), c("SEX"))
            .result(QStringLiteral("ID_CARD"), c("ID"))
            .result(QStringLiteral("PHONE"), c("P"))
            .result(QStringLiteral("ORDERDATE"), c("ORDERDATE"))
            .result(QStringLiteral("POSTCODE"), c("P_C"))
            .result(QStringLiteral("CONSIGNEE"), c("C_E"))
            .result(QStringLiteral("ADDRESS"), c("A_D"))
            .result(QStringLiteral("S_STA"), distributionState(b.state));
    });
}

} // namespace demo
