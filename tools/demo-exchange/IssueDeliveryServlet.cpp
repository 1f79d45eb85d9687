/*
 * Answers a demo market's delivery and transfer requests, including the choice of numbers for
 * goods that need it. Applications are kept in memory and move from state "0" to "1" when
 * confirmed or "2" when withdrawn. No goods are booked anywhere: what a trader can still use is
 * worked out on demand from the trade servlet's holdings and these two lists, so changing a state
 * is enough to take or return goods. mutex_ guards both lists and the ID counters, and the methods
 * whose names end in Locked expect it to be held.
 */
#include "IssueDeliveryServlet.h"

#include <QDateTime>
#include <algorithm>

#include "DemoExchange.h"
#include "IssueTradeServlet.h"
#include "TraderSessions.h"

namespace demo {

namespace {

// Used both to read the requested delivery day and to write it back, so stored days have one
// layout.
const QString kDeliveryDay = QStringLiteral("yyyy-MM-dd");

QString deliveryMoney(double value)
{
    return QString::number(value, 'f', 2);
}

// A whole count as typed ("12"); -1 for anything else.
qint64 deliveryCount(const QString& text)
{
    const QString t = text.trimmed();
    // At most 15 digits keeps the number well inside qint64, even after multiplying by a unit of
    // 10. Longer input counts as bad text.
    if (t.isEmpty() || t.size() > 15) return -1;
    for (const QChar c : t)
        if (!c.isDigit()) return -1;
    return t.toLongLong();
}

} // namespace

// Keeps references to the sessions and the trade servlet, so both must outlive this object. today_
// is fixed here and is the earliest delivery day accepted.
IssueDeliveryServlet::IssueDeliveryServlet(const TraderSessions& sessions, const IssueTradeServlet& trade, QDate today)
    : sessions_(sessions), trade_(trade), today_(today)
{
    // The last number is the percentage share of a trader's goods lying there. The order matters,
    // because warehouseGoodsLocked gives the last entry whatever the others leave.
    warehouses_ = {
        {QStringLiteral("WH01"), QStringLiteral("景德镇一号库"), 60},
        {QStringLiteral("WH02"), QStringLiteral("杭州西湖仓"), 40},
    };
}

// Swaps only the servlet segment, so host and remaining path stay the same. A path with neither
// segment comes back unchanged.
QString IssueDeliveryServlet::pathBeside(const QString& tradePath)
{
    QString path = tradePath;
    path.replace(QStringLiteral("/issue-frontend-trade/"), QStringLiteral("/issue-frontend-delivery/"));
    path.replace(QStringLiteral("/sale-frontend-trade/"), QStringLiteral("/sale-frontend-delivery/"));
    return path;
}

void IssueDeliveryServlet::registerWith(ProtocolRegistry& registry, const QString& path)
{
    // Takes const and non-const handlers alike through the auto parameter.
    const auto add = [&](const char* protocol, auto method) {
        // Handlers keep this, so the servlet must live as long as the registry may call it.
        registry.add(path, QLatin1String(protocol), [this, method](const XmlRequest& r) { return (this->*method)(r); });
    };
    add("issue_enable_delivery_query", &IssueDeliveryServlet::deliverable);
    add("issue_warehouse_query", &IssueDeliveryServlet::warehouses);
    add("issue_delivery_fund_apply", &IssueDeliveryServlet::deliveryFee);
    add("issue_delivery_apply", &IssueDeliveryServlet::applyDelivery);
    add("issue_verifycode_apply", &IssueDeliveryServlet::verificationCode);
    add("issue_delivery_query", &IssueDeliveryServlet::deliveries);
    add("issue_delivery_revoke", &IssueDeliveryServlet::cancelDelivery);
    add("issue_delivery_sure", &IssueDeliveryServlet::confirmDelivery);
    add("issueget_interval_num", &IssueDeliveryServlet::numberRange);
    add("issueget_labelled", &IssueDeliveryServlet::freeNumbers);
    add("submit_num", &IssueDeliveryServlet::submitNumbers);
    add("issueget_selectnum", &IssueDeliveryServlet::chosenNumbers);
    add("issue_enable_transfer_query", &IssueDeliveryServlet::transferable);
    add("issue_transfer_fund_apply", &IssueDeliveryServlet::transferFee);
    add("issue_transfer_apply", &IssueDeliveryServlet::applyTransfer);
    add("issue_transfer_query", &IssueDeliveryServlet::transfers);
    add("issue_transfer_sure", &IssueDeliveryServlet::confirmTransfer);
    add("issue_transfer_revoke", &IssueDeliveryServlet::revokeTransfer);
}

// Goods in one trading unit. Requests to apply or to quote a fee count units, holdings count
// goods: 3 units of 110001 are 30 goods.
qint64 IssueDeliveryServlet::unitOf(const QString& commodityID)
{
    if (commodityID == QLatin1String("110001")) return 10;
    if (commodityID == QLatin1String("110002")) return 5;
    // The sale market's tea cakes go by the ten, its rock tea by the five.
    if (commodityID == QLatin1String("210001")) return 10;
    if (commodityID == QLatin1String("210002")) return 5;
    // Other commodities, unknown ones included, go by two, so callers that need a real commodity
    // check its name themselves.
    return 2;
}

// Kind 1 means numbers must be chosen before the delivery can be confirmed. The methods here test
// only for 1, so 2 and 0 are treated alike.
int IssueDeliveryServlet::deliveryKindOf(const QString& commodityID)
{
    if (commodityID == QLatin1String("110001")) return 1;
    if (commodityID == QLatin1String("110002")) return 2;
    if (commodityID == QLatin1String("210001")) return 1;
    if (commodityID == QLatin1String("210002")) return 2;
    return 0;
}

// True means refuse, with *failure filled in; on false it is left untouched.
bool IssueDeliveryServlet::sessionLost(const XmlRequest& req, XmlReply* failure) const
{
    const QString trader = req.value(QStringLiteral("U"));
    // The session must belong to the trader named in "U", so one trader's session can't act for
    // another.
    if (!trader.isEmpty() && sessions_.traderOfSession(req.value(QStringLiteral("SI"))) == trader) return false;
    *failure = XmlReply::failure(req.protocol, kSessionLost, QStringLiteral("会话已失效，请重新登录"));
    return true;
}

QString IssueDeliveryServlet::now() const
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// An empty result means the commodity is unknown, and both apply methods use it as their existence
// check.
QString IssueDeliveryServlet::commodityName(const QString& commodityID) const
{
    for (const IssueCommodity& c : trade_.commodities())
        if (c.id == commodityID) return c.name;
    return QString();
}

const IssueDeliveryServlet::Warehouse* IssueDeliveryServlet::warehouse(const QString& id) const
{
    for (const Warehouse& w : warehouses_)
        if (w.id == id) return &w;
    return nullptr;
}

// Entry for callers that don't hold mutex_. Code already under the lock must use availableLocked,
// or it would wait for itself.
qint64 IssueDeliveryServlet::availableGoods(const QString& trader, const QString& commodityID) const
{
    QMutexLocker lock(&mutex_);
    return availableLocked(trader, commodityID);
}

// Starts from the trade holdings and applies every transfer and delivery that still counts. With
// 100 held, 10 frozen, 20 received, 30 sent and 20 in delivery, 60 remain.
qint64 IssueDeliveryServlet::availableLocked(const QString& trader, const QString& commodityID) const
{
    // A local account keeps the iterator below valid for the rest of the method.
    const IssueAccount account = trade_.account(trader);
    const auto h = account.holdings.constFind(commodityID);
    qint64 goods = h == account.holdings.constEnd() ? 0 : h->quantity - h->frozen;
    for (const Transfer& t : transfers_) {
        if (t.commodityID != commodityID) continue;
        // Received goods count only once confirmed.
        if (t.to == trader && t.state == QLatin1String("1")) goods += t.goods;
        // Sent goods are gone as soon as the transfer is applied for, so they can't be promised
        // twice while it waits. State "2" gives them back.
        if (t.from == trader && t.state != QLatin1String("2")) goods -= t.goods;
    }
    // A delivery takes its goods from state "0" on, in the same way, until it is cancelled.
    for (const Delivery& d : deliveries_)
        if (d.trader == trader && d.commodityID == commodityID && d.state != QLatin1String("2")) goods -= d.goods;
    // The trade holdings can change after an application was made, so the difference may fall
    // below zero.
    return qMax<qint64>(0, goods);
}

// Warehouse stock is derived, not stored. warehouseID must be one from warehouses_, since the loop
// would otherwise end with the last warehouse's share.
qint64 IssueDeliveryServlet::warehouseGoodsLocked(const QString& trader, const QString& commodityID,
                                                  const QString& warehouseID) const
{
    // What the trader holds is spread over the warehouses by their shares; deliveries out of
    // a warehouse take from it.
    qint64 held = availableLocked(trader, commodityID);
    for (const Delivery& d : deliveries_)
        if (d.trader == trader && d.commodityID == commodityID && d.state != QLatin1String("2")) held += d.goods;
    qint64 rest = held;
    qint64 share = 0;
    for (qsizetype i = 0; i < warehouses_.size(); ++i) {
        const bool last = i + 1 == warehouses_.size();
        // Division rounds down and the last warehouse takes the rest, so no good is lost: of 55,
        // WH01 gets 33 and WH02 gets 22.
        share = last ? rest : held * warehouses_.at(i).share / 100;
        rest -= share;
        if (warehouses_.at(i).id == warehouseID) break;
    }
    // Only deliveries out of this warehouse reduce its share: WH01 keeps 33 - 10 = 23, WH02 its
    // 22, together the 45 available.
    for (const Delivery& d : deliveries_)
        if (d.trader == trader && d.commodityID == commodityID && d.warehouseID == warehouseID &&
            d.state != QLatin1String("2"))
            share -= d.goods;
    // A share can shrink below what is already leaving when the trader's holdings fall, hence the
    // floor at 0.
    return qMax<qint64>(0, share);
}

// ---------------------------------------------------------------- delivery

XmlReply IssueDeliveryServlet::deliverable(const XmlRequest& req) const
{
    // "DQ" counts goods here, while in deliveryFee and applyDelivery it counts units.
    return goodsOnHand(req, QStringLiteral("DQ"));
}

// Shared by deliverable and transferable, which draw on the same goods and differ only in the name
// of the quantity element.
XmlReply IssueDeliveryServlet::goodsOnHand(const XmlRequest& req, const QString& quantityElement) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString trader = req.value(QStringLiteral("U"));
    QMutexLocker lock(&mutex_);
    reply = XmlReply::success(req.protocol);
    for (const IssueCommodity& c : trade_.commodities()) {
        const qint64 goods = availableLocked(trader, c.id);
        // Commodities with nothing left are omitted, so an empty list is a valid success.
        if (goods > 0) reply.row({{QStringLiteral("COI"), c.id}, {quantityElement, QString::number(goods)}});
    }
    return reply;
}

XmlReply IssueDeliveryServlet::warehouses(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString trader = req.value(QStringLiteral("U"));
    const QString commodity = req.value(QStringLiteral("COI"));
    QMutexLocker lock(&mutex_);
    reply = XmlReply::success(req.protocol);
    for (const Warehouse& w : warehouses_) {
        // Each warehouse is worked out under one lock, so the rows of a reply fit together.
        const qint64 goods = warehouseGoodsLocked(trader, commodity, w.id);
        if (goods > 0)
            reply.row({{QStringLiteral("COI"), commodity}, {QStringLiteral("WHI"), w.id}, {QStringLiteral("WHN"), w.name},
                       {QStringLiteral("Q"), QString::number(goods)}});
    }
    return reply;
}

// Prices a typed number of units without reserving anything. The quantity element, refusal text
// and rates per good come from the caller, so delivery and transfer share the checks.
XmlReply IssueDeliveryServlet::feeQuotation(const XmlRequest& req, const QString& quantityElement, const QString& refusal,
                                            std::initializer_list<std::pair<const char*, double>> ratesPerGood) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const qint64 units = deliveryCount(req.value(quantityElement));
    if (units <= 0) return XmlReply::failure(req.protocol, -1, refusal);
    // Rates apply to goods, so units are converted first.
    const qint64 goods = units * unitOf(req.value(QStringLiteral("COI")));
    reply = XmlReply::success(req.protocol);
    for (const auto& [element, rate] : ratesPerGood) reply.result(QLatin1String(element), deliveryMoney(goods * rate));
    return reply;
}

XmlReply IssueDeliveryServlet::deliveryFee(const XmlRequest& req) const
{
    // For 3 units of 110001, 30 goods, this gives 60.00, 15.00, 9.00 and 6.00. deliveries repeats
    // these rates for its rows, so change both together.
    return feeQuotation(req, QStringLiteral("DQ"), QStringLiteral("交收数量不正确"),
                        {{"FDF", 2.0}, {"FIF", 0.5}, {"FSF", 0.3}, {"FTF", 0.2}});
}

XmlReply IssueDeliveryServlet::applyDelivery(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString trader = req.value(QStringLiteral("U"));
    const QString commodity = req.value(QStringLiteral("COI"));
    const QString warehouseID = req.value(QStringLiteral("WI"));
    const qint64 units = deliveryCount(req.value(QStringLiteral("DQ")));
    // Checks that need no shared state come before the lock.
    if (commodityName(commodity).isEmpty()) return XmlReply::failure(req.protocol, -1, QStringLiteral("商品不存在"));
    if (!warehouse(warehouseID)) return XmlReply::failure(req.protocol, -2, QStringLiteral("仓库不存在"));
    if (units <= 0) return XmlReply::failure(req.protocol, -3, QStringLiteral("交收数量不正确"));
    const QDate date = QDate::fromString(req.value(QStringLiteral("DD")), kDeliveryDay);
    // The delivery day may be today but not earlier; text not in the day format gives an invalid
    // date and the same -4.
    if (!date.isValid() || date < today_) return XmlReply::failure(req.protocol, -4, QStringLiteral("交收日期不正确"));
    const qint64 goods = units * unitOf(commodity);
    // Held until the delivery is appended, so two requests can't both pass the checks on the same
    // goods.
    QMutexLocker lock(&mutex_);
    // Both limits are needed. If holdings drop to 40 with 33 already leaving WH01, WH02 still
    // shows its share of 16 while only 7 are available in all.
    if (goods > availableLocked(trader, commodity)) return XmlReply::failure(req.protocol, -5, QStringLiteral("持仓不足"));
    if (goods > warehouseGoodsLocked(trader, commodity, warehouseID))
        return XmlReply::failure(req.protocol, -6, QStringLiteral("仓库库存不足"));
    Delivery d;
    // IDs are handed out under the lock, so no two deliveries share one.
    d.id = nextDelivery_++;
    d.trader = trader;
    d.commodityID = commodity;
    d.warehouseID = warehouseID;
    d.units = units;
    d.goods = goods;
    d.date = date.toString(kDeliveryDay);
    // The delivery takes its goods from now on, because the availability sums skip only state "2".
    // Numbers are still empty and are chosen later if the commodity needs them.
    d.state = QStringLiteral("0");
    d.created = now();
    deliveries_.append(d);
    reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("MESSAGE"), QStringLiteral("交收申请已提交，申请号%1").arg(d.id));
    return reply;
}

XmlReply IssueDeliveryServlet::verificationCode(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    // A valid session is all it takes: no code is made or stored, and applyDelivery asks for none.
    return XmlReply::success(req.protocol);
}

XmlReply IssueDeliveryServlet::deliveries(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString trader = req.value(QStringLiteral("U"));
    QMutexLocker lock(&mutex_);
    reply = XmlReply::success(req.protocol);
    for (const Delivery& d : deliveries_) {
        // The list holds the deliveries of all traders, so others' rows are skipped here.
        if (d.trader != trader) continue;
        const Warehouse* w = warehouse(d.warehouseID);
        // "IN" is "1" while numbers still have to be chosen, and "0" once they are or when the
        // commodity needs none.
        const bool chosen = deliveryKindOf(d.commodityID) != 1 || !d.numbers.isEmpty();
        const bool confirmed = d.state == QLatin1String("1");
        // "DQ" is in units and "AQ" in goods. "U" in the row is the unit size, though in the
        // request it names the trader. The second group of fees stays 0.00 until the delivery is
        // confirmed.
        reply.row({{QStringLiteral("DAI"), QString::number(d.id)}, {QStringLiteral("COI"), d.commodityID},
                   {QStringLiteral("CON"), commodityName(d.commodityID)}, {QStringLiteral("WHI"), d.warehouseID},
                   {QStringLiteral("WHN"), w ? w->name : QString()}, {QStringLiteral("DQ"), QString::number(d.units)},
                   {QStringLiteral("AQ"), QString::number(d.goods)}, {QStringLiteral("U"), QString::number(unitOf(d.commodityID))},
                   {QStringLiteral("DD"), d.date}, {QStringLiteral("DS"), d.state},
                   {QStringLiteral("IN"), chosen ? QStringLiteral("0") : QStringLiteral("1")},
                   {QStringLiteral("FDF"), deliveryMoney(d.goods * 2.0)}, {QStringLiteral("FIF"), deliveryMoney(d.goods * 0.5)},
                   {QStringLiteral("FSF"), deliveryMoney(d.goods * 0.3)}, {QStringLiteral("FTF"), deliveryMoney(d.goods * 0.2)},
                   {QStringLiteral("DF"), deliveryMoney(confirmed ? d.goods * 2.0 : 0)},
                   {QStringLiteral("IF"), deliveryMoney(confirmed ? d.goods * 0.5 : 0)},
                   {QStringLiteral("SF"), deliveryMoney(confirmed ? d.goods * 0.3 : 0)},
                   {QStringLiteral("TF"), deliveryMoney(confirmed ? d.goods * 0.2 : 0)},
                   {QStringLiteral("CT"), d.created}, {QStringLiteral("UT"), d.updated}});
    }
    return reply;
}

// Finds a delivery only for its own trader, so another's ID looks like an unknown one. The pointer
// leads into deliveries_: use it under the lock and not after an append.
IssueDeliveryServlet::Delivery* IssueDeliveryServlet::deliveryLocked(const QString& trader, const QString& id)
{
    for (Delivery& d : deliveries_)
        if (d.trader == trader && QString::number(d.id) == id) return &d;
    return nullptr;
}

XmlReply IssueDeliveryServlet::cancelDelivery(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    Delivery* d = deliveryLocked(req.value(QStringLiteral("U")), req.value(QStringLiteral("DAI")));
    if (!d) return XmlReply::failure(req.protocol, -1, QStringLiteral("交收申请不存在"));
    // Once confirmed or cancelled, a delivery is final.
    if (d->state != QLatin1String("0")) return XmlReply::failure(req.protocol, -2, QStringLiteral("该交收申请不能撤销"));
    // This alone frees the goods, since availability and warehouse stock are summed again on each
    // request without state "2".
    d->state = QStringLiteral("2");
    d->updated = now();
    d->numbers.clear();
    return XmlReply::success(req.protocol);
}

XmlReply IssueDeliveryServlet::confirmDelivery(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    Delivery* d = deliveryLocked(req.value(QStringLiteral("U")), req.value(QStringLiteral("DAI")));
    if (!d) return XmlReply::failure(req.protocol, -1, QStringLiteral("交收申请不存在"));
    if (d->state != QLatin1String("0")) return XmlReply::failure(req.protocol, -2, QStringLiteral("该交收申请不能确认"));
    // Goods of kind 1 can't leave without numbers; submitNumbers must have succeeded first.
    if (deliveryKindOf(d->commodityID) == 1 && d->numbers.isEmpty())
        return XmlReply::failure(req.protocol, -3, QStringLiteral("请先选号"));
    // Availability does not change here, as the goods were already taken when the delivery was
    // applied for. The new state closes cancelling and number selection.
    d->state = QStringLiteral("1");
    d->updated = now();
    reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("MESSAGE"), QStringLiteral("已确认出库"));
    return reply;
}

// ---------------------------------------------------------------- number selection

QSet<qint64> IssueDeliveryServlet::takenLocked(const QString& commodityID, const QString& warehouseID) const
{
    // Every seventh number left the warehouse before; the others as deliveries choose them.
    QSet<qint64> taken;
    for (qint64 n = 7; n <= kMaxNumber; n += 7) taken.insert(n);
    for (const Delivery& d : deliveries_)
        if (d.commodityID == commodityID && d.warehouseID == warehouseID && d.state != QLatin1String("2"))
            for (const QString& n : d.numbers) taken.insert(n.toLongLong());
    return taken;
}

XmlReply IssueDeliveryServlet::numberRange(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    // The cast is needed because deliveryLocked returns a pointer that allows changes; here it
    // only tells whether the delivery is the trader's.
    if (!const_cast<IssueDeliveryServlet*>(this)->deliveryLocked(req.value(QStringLiteral("U")), req.value(QStringLiteral("DAI"))))
        return XmlReply::failure(req.protocol, -1, QStringLiteral("交收申请不存在"));
    reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("ARGS"), QString())
        .result(QStringLiteral("MN"), QString::number(kMaxNumber))
        .result(QStringLiteral("C"), QString::number(kCut));
    return reply;
}

XmlReply IssueDeliveryServlet::freeNumbers(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    const Delivery* d =
        const_cast<IssueDeliveryServlet*>(this)->deliveryLocked(req.value(QStringLiteral("U")), req.value(QStringLiteral("DAI")));
    if (!d) return XmlReply::failure(req.protocol, -1, QStringLiteral("交收申请不存在"));
    // A missing or unreadable start gives -1 and is raised to 1.
    const qint64 first = qMax<qint64>(1, deliveryCount(req.value(QStringLiteral("SN"))));
    // The end is cut to kMaxNumber, which bounds the loop whatever was typed. An unreadable end
    // gives -1, so the list is empty.
    const qint64 last = qMin(kMaxNumber, deliveryCount(req.value(QStringLiteral("EN"))));
    // The delivery's own chosen numbers count as taken too, so they are not offered again.
    const QSet<qint64> taken = takenLocked(d->commodityID, d->warehouseID);
    QStringList free;
    // From 5 to 9, with nothing chosen and the range reaching that far, the list is "5, 6, 8, 9".
    for (qint64 n = first; n <= last; ++n)
        if (!taken.contains(n)) free.append(QString::number(n));
    reply = XmlReply::success(req.protocol);
    // Servers write blanks after the commas.
    reply.result(QStringLiteral("ARGS"), QString()).result(QStringLiteral("L"), free.join(QStringLiteral(", ")));
    return reply;
}

// Replaces the whole choice of a waiting delivery; numbers are not added to earlier ones.
XmlReply IssueDeliveryServlet::submitNumbers(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    Delivery* d = deliveryLocked(req.value(QStringLiteral("U")), req.value(QStringLiteral("DAI")));
    if (!d) return XmlReply::failure(req.protocol, -1, QStringLiteral("交收申请不存在"));
    if (d->state != QLatin1String("0")) return XmlReply::failure(req.protocol, -2, QStringLiteral("该交收申请不能选号"));
    if (deliveryKindOf(d->commodityID) != 1) return XmlReply::failure(req.protocol, -3, QStringLiteral("该商品无需选号"));
    const QStringList previous = d->numbers;
    // Cleared before takenLocked runs, or the delivery's own old numbers would block choosing them
    // again. Each refusal below must put previous back.
    d->numbers.clear();
    const QSet<qint64> taken = takenLocked(d->commodityID, d->warehouseID);
    QStringList chosen;
    const QString given = req.value(QStringLiteral("N"));
    if (given.isEmpty()) {
        // The server chooses: the lowest free numbers, one per trading unit.
        for (qint64 n = 1; n <= kMaxNumber && chosen.size() < d->units; ++n)
            if (!taken.contains(n)) chosen.append(QString::number(n));
    } else {
        // Empty parts are kept by split, so a trailing comma is refused as an unreadable number.
        // Blanks around a number are accepted.
        for (const QString& part : given.split(QLatin1Char(','))) {
            const qint64 n = deliveryCount(part);
            // Comparing the number's plain form catches a duplicate typed differently, such as
            // "5,05".
            if (n < 1 || n > kMaxNumber || taken.contains(n) || chosen.contains(QString::number(n))) {
                d->numbers = previous;
                return XmlReply::failure(req.protocol, -4, QStringLiteral("号码%1不可选").arg(part));
            }
            chosen.append(QString::number(n));
        }
        // Checked once all parts are valid; there may be at most one number per trading unit.
        if (chosen.size() > d->units) {
            d->numbers = previous;
            return XmlReply::failure(req.protocol, -5, QStringLiteral("所选号码多于交收数量"));
        }
    }
    d->numbers = chosen;
    d->updated = now();
    reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("MESSAGE"), QStringLiteral("选号成功：%1").arg(chosen.join(QLatin1Char(','))));
    return reply;
}

XmlReply IssueDeliveryServlet::chosenNumbers(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    QMutexLocker lock(&mutex_);
    const Delivery* d =
        const_cast<IssueDeliveryServlet*>(this)->deliveryLocked(req.value(QStringLiteral("U")), req.value(QStringLiteral("DAI")));
    if (!d) return XmlReply::failure(req.protocol, -1, QStringLiteral("交收申请不存在"));
    reply = XmlReply::success(req.protocol);
    // Joined without blanks, unlike the list of freeNumbers. It is empty before a choice and after
    // cancelling.
    reply.result(QStringLiteral("ARGS"), QString()).result(QStringLiteral("SN"), d->numbers.join(QLatin1Char(',')));
    return reply;
}

// ---------------------------------------------------------------- transfer

XmlReply IssueDeliveryServlet::transferable(const XmlRequest& req) const
{
    // "TQ" counts goods here, while transferFee and applyTransfer read it as units.
    return goodsOnHand(req, QStringLiteral("TQ"));
}

XmlReply IssueDeliveryServlet::transferFee(const XmlRequest& req) const
{
    // For 3 units of 110001, 30 goods, this gives 30.00, 3.00, 6.00 and 1.50. transfers repeats
    // the rates for its rows, so keep the two in step.
    return feeQuotation(req, QStringLiteral("TQ"), QStringLiteral("过户数量不正确"),
                        {{"TF", 1.0}, {"IF", 0.1}, {"SF", 0.2}, {"TTF", 0.05}});
}

XmlReply IssueDeliveryServlet::applyTransfer(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString trader = req.value(QStringLiteral("U"));
    const QString receiver = req.value(QStringLiteral("ABI")).trimmed();
    const QString commodity = req.value(QStringLiteral("COI"));
    const qint64 units = deliveryCount(req.value(QStringLiteral("TQ")));
    // A transfer to oneself is refused, and the receiver is trimmed first so that added blanks
    // can't hide it.
    if (receiver.isEmpty() || receiver == trader) return XmlReply::failure(req.protocol, -1, QStringLiteral("对方交易商不正确"));
    if (commodityName(commodity).isEmpty()) return XmlReply::failure(req.protocol, -2, QStringLiteral("商品不存在"));
    if (units <= 0) return XmlReply::failure(req.protocol, -3, QStringLiteral("过户数量不正确"));
    const qint64 goods = units * unitOf(commodity);
    QMutexLocker lock(&mutex_);
    // Checked under the same lock that covers the append, so waiting transfers and deliveries
    // can't claim more than the trader has.
    if (goods > availableLocked(trader, commodity)) return XmlReply::failure(req.protocol, -4, QStringLiteral("可过户数量不足"));
    Transfer t;
    t.id = nextTransfer_++;
    t.from = trader;
    t.to = receiver;
    t.commodityID = commodity;
    t.units = units;
    t.goods = goods;
    // In state "0" the goods have left the sender's availability but have not reached the
    // receiver's.
    t.state = QStringLiteral("0");
    t.created = now();
    transfers_.append(t);
    return XmlReply::success(req.protocol);
}

XmlReply IssueDeliveryServlet::transfers(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString trader = req.value(QStringLiteral("U"));
    QMutexLocker lock(&mutex_);
    reply = XmlReply::success(req.protocol);
    for (const Transfer& t : transfers_) {
        // Both sides see the transfer.
        if (t.from != trader && t.to != trader) continue;
        // "TQ" is in goods and "AQ" in units, the reverse of what "DQ" and "AQ" carry in
        // deliveries. "ABI" names the other side as seen by the trader asking.
        XmlFields row = {{QStringLiteral("TAI"), QString::number(t.id)}, {QStringLiteral("COI"), t.commodityID},
                         {QStringLiteral("CON"), commodityName(t.commodityID)}, {QStringLiteral("TQ"), QString::number(t.goods)},
                         {QStringLiteral("AQ"), QString::number(t.units)},
                         {QStringLiteral("U"), QString::number(unitOf(t.commodityID))}, {QStringLiteral("STA"), t.state},
                         {QStringLiteral("TF"), deliveryMoney(t.goods * 1.0)}, {QStringLiteral("IF"), deliveryMoney(t.goods * 0.1)},
                         {QStringLiteral("SF"), deliveryMoney(t.goods * 0.2)}, {QStringLiteral("TTF"), deliveryMoney(t.goods * 0.05)},
                         {QStringLiteral("ABI"), t.from == trader ? t.to : t.from}, {QStringLiteral("CT"), t.created}};
        // A transfer whose state never changed carries no update time.
        if (!t.updated.isEmpty()) row.append({QStringLiteral("UT"), t.updated});
        reply.row(row);
    }
    return reply;
}

XmlReply IssueDeliveryServlet::confirmTransfer(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString trader = req.value(QStringLiteral("U"));
    QMutexLocker lock(&mutex_);
    for (Transfer& t : transfers_) {
        if (QString::number(t.id) != req.value(QStringLiteral("TAI"))) continue;
        // IDs are unique, so the search can end here. A trader on neither side gets the same -1 as
        // for an unknown ID.
        if (t.from != trader && t.to != trader) break;
        // The receiver takes the goods; the applicant can only revoke.
        if (t.to != trader) return XmlReply::failure(req.protocol, -2, QStringLiteral("须由受让方确认过户"));
        if (t.state != QLatin1String("0")) return XmlReply::failure(req.protocol, -3, QStringLiteral("该过户申请不能确认"));
        // From now on availableLocked counts the goods for the receiver; the sender's sum stays as
        // it was since the application.
        t.state = QStringLiteral("1");
        t.updated = now();
        reply = XmlReply::success(req.protocol);
        reply.result(QStringLiteral("MESSAGE"), QStringLiteral("过户已确认"));
        return reply;
    }
    return XmlReply::failure(req.protocol, -1, QStringLiteral("过户申请不存在"));
}

XmlReply IssueDeliveryServlet::revokeTransfer(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString trader = req.value(QStringLiteral("U"));
    QMutexLocker lock(&mutex_);
    for (Transfer& t : transfers_) {
        if (QString::number(t.id) != req.value(QStringLiteral("TAI"))) continue;
        if (t.from != trader && t.to != trader) break;
        // The counterpart of the check in confirmTransfer: only the sender may take a transfer
        // back.
        if (t.from != trader) return XmlReply::failure(req.protocol, -2, QStringLiteral("须由申请方撤销过户"));
        // After the receiver confirms, the transfer can no longer be undone, and a second revoke
        // fails as well.
        if (t.state != QLatin1String("0")) return XmlReply::failure(req.protocol, -3, QStringLiteral("该过户申请不能撤销"));
        // Returns the goods to the sender, since availableLocked skips sent transfers in state
        // "2".
        t.state = QStringLiteral("2");
        t.updated = now();
        return XmlReply::success(req.protocol);
    }
    return XmlReply::failure(req.protocol, -1, QStringLiteral("过户申请不存在"));
}

} // namespace demo
