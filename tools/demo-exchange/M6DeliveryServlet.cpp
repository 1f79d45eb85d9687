/*
 * Answers the settlement requests of a demo market from two in-memory lists, one of other firms'
 * offers and one of the traders' own declarations. registerWith binds a protocol name to each
 * handler, and each handler first asks the trade servlet whether the session is lost, returning
 * the reply as that call left it if so. Delisting lowers an offer and records a finished
 * declaration in the same step, while declaring records an open one that can still be withdrawn.
 * One mutex guards the lists, the status text and the number counter. The breed with properties is
 * fixed at construction and is read without the lock.
 */
#include "M6DeliveryServlet.h"

#include <optional>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "DemoExchange.h"
#include "M6TradeServlet.h"

namespace demo {

namespace {

// Accepts text only if all of it parses as a 64-bit integer: "12" gives 12, while "", "1.5" and
// "abc" return false and leave 0 in *value. Negative numbers pass, so callers add their own lower
// bound.
bool wholeNumber(const QString& text, qint64* value)
{
    bool ok = false;
    *value = text.toLongLong(&ok);
    return ok;
}

// Maps a property to the field names of a reply row. declare reads the same five names back from
// its JSON list, so the two must stay in step.
XmlFields propertyFields(const M6DeliveryServlet::Property& p)
{
    return {{QStringLiteral("PI"), p.id}, {QStringLiteral("PN"), p.name}, {QStringLiteral("PV"), p.value},
            {QStringLiteral("PTI"), p.typeID}, {QStringLiteral("IR"), p.required}};
}

} // namespace

M6DeliveryServlet::Market M6DeliveryServlet::timebargainMarket()
{
    // Two declarations of other firms are on offer from the start.
    Declaration gold;
    gold.number = QStringLiteral("900009");
    gold.trader = QStringLiteral("other-firm");
    gold.commodityID = QStringLiteral("410001");
    gold.buySign = QStringLiteral("2");
    gold.quantity = QStringLiteral("10");
    gold.premium = QStringLiteral("1.50");
    gold.time = QStringLiteral("2026-01-05 09:30:00");
    gold.properties = {{QStringLiteral("1"), QStringLiteral("产地"), QStringLiteral("上海"), QStringLiteral("1"), QStringLiteral("1")},
                       {QStringLiteral("2"), QStringLiteral("重量"), QStringLiteral("1000"), QStringLiteral("2"), QStringLiteral("1")}};
    // Copying gold also carries over its trader and both properties, so only the fields that
    // differ are set below.
    Declaration platinum = gold;
    platinum.number = QStringLiteral("900010");
    platinum.commodityID = QStringLiteral("410003");
    platinum.buySign = QStringLiteral("1");
    platinum.quantity = QStringLiteral("5");
    platinum.premium = QStringLiteral("-0.50");
    platinum.time = QStringLiteral("2026-01-05 10:05:00");
    return {kPropertyBreed, {gold, platinum}};
}

M6DeliveryServlet::Market M6DeliveryServlet::directSellMarket()
{
    Declaration tea;
    tea.number = QStringLiteral("960001");
    tea.trader = QStringLiteral("other-firm");
    tea.commodityID = QStringLiteral("120001");
    tea.buySign = QStringLiteral("2");
    tea.quantity = QStringLiteral("8");
    tea.premium = QStringLiteral("2.00");
    tea.time = QStringLiteral("2026-01-05 09:40:00");
    tea.properties = {{QStringLiteral("1"), QStringLiteral("产地"), QStringLiteral("福建"), QStringLiteral("1"), QStringLiteral("1")},
                      {QStringLiteral("2"), QStringLiteral("重量"), QStringLiteral("357"), QStringLiteral("2"), QStringLiteral("1")}};
    Declaration rice = tea;
    rice.number = QStringLiteral("960002");
    rice.commodityID = QStringLiteral("120003");
    rice.buySign = QStringLiteral("1");
    rice.quantity = QStringLiteral("20");
    rice.premium = QStringLiteral("-0.10");
    rice.time = QStringLiteral("2026-01-05 10:15:00");
    // The copy from tea brought its two properties along; rice is to carry none, so they are
    // dropped here.
    rice.properties.clear();
    return {QStringLiteral("1200"), {tea, rice}};
}

// Keeps a reference to the trade servlet, which must therefore outlive this object. The market is
// taken by value, so its two members can be moved out separately.
M6DeliveryServlet::M6DeliveryServlet(const M6TradeServlet& trade, QString settlementStatus, Market market)
    : trade_(trade), status_(std::move(settlementStatus)), propertyBreed_(std::move(market.propertyBreed)),
      offers_(std::move(market.offers))
{
}

// The handlers capture this as a bare pointer, so the servlet must stay alive and at the same
// address for as long as the registry can call them.
void M6DeliveryServlet::registerWith(ProtocolRegistry& registry, const QString& path)
{
    registry.add(path, QStringLiteral("dlvr_quotation"), [this](const XmlRequest& r) { return offers(r); });
    registry.add(path, QStringLiteral("dlvrstatus_query"), [this](const XmlRequest& r) { return status(r); });
    registry.add(path, QStringLiteral("delist_order"), [this](const XmlRequest& r) { return delist(r); });
    registry.add(path, QStringLiteral("breed_prop_query"), [this](const XmlRequest& r) { return breedProperties(r); });
    registry.add(path, QStringLiteral("order_dlvrprop_query"), [this](const XmlRequest& r) { return declarationProperties(r); });
    registry.add(path, QStringLiteral("dlvr_order"), [this](const XmlRequest& r) { return declare(r); });
    registry.add(path, QStringLiteral("dlvr_order_query"), [this](const XmlRequest& r) { return declarations(r); });
    registry.add(path, QStringLiteral("dlvr_wd"), [this](const XmlRequest& r) { return withdraw(r); });
}

// May be called while requests are running: status reads the text under the same mutex and so sees
// either the old or the new value whole.
void M6DeliveryServlet::setSettlementStatus(const QString& status)
{
    QMutexLocker lock(&mutex_);
    status_ = status;
}

QString M6DeliveryServlet::now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The caller must hold mutex_, since the counter is shared by delist and declare. Numbers start at
// 500001 and are used once each.
QString M6DeliveryServlet::nextNumberLocked()
{
    return QString::number(next_++);
}

XmlReply M6DeliveryServlet::offers(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (trade_.sessionLost(req, &reply)) return reply;
    reply = XmlReply::success(req.protocol);
    const QString wanted = req.value(QStringLiteral("COI"));
    QMutexLocker lock(&mutex_);
    for (const Declaration& d : offers_) {
        // A fully taken offer stays in offers_ with quantity "0" and is just hidden here. An empty
        // COI lists the offers of all commodities.
        if (d.quantity.toLongLong() <= 0 || (!wanted.isEmpty() && d.commodityID != wanted)) continue;
        reply.row({{QStringLiteral("ON"), d.number}, {QStringLiteral("COI"), d.commodityID}, {QStringLiteral("BS"), d.buySign},
                   {QStringLiteral("OQ"), d.quantity}, {QStringLiteral("PR"), d.premium}, {QStringLiteral("OT"), d.time}});
    }
    return reply;
}

XmlReply M6DeliveryServlet::status(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (trade_.sessionLost(req, &reply)) return reply;
    reply = XmlReply::success(req.protocol);
    QMutexLocker lock(&mutex_);
    reply.result(QStringLiteral("SS"), status_);
    return reply;
}

// Takes part or all of an offer. The check of what is left, the reduction and the new record
// happen under one lock, so two traders cannot both take the same remainder.
XmlReply M6DeliveryServlet::delist(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (trade_.sessionLost(req, &reply)) return reply;
    qint64 quantity = 0;
    if (!wholeNumber(req.value(QStringLiteral("AQTY")), &quantity) || quantity <= 0)
        return XmlReply::failure(req.protocol, -30001, QStringLiteral("摘牌数量应为正整数"));
    QMutexLocker lock(&mutex_);
    // The loop runs by reference because the reduced quantity has to be written back into offers_.
    for (Declaration& offer : offers_) {
        if (offer.number != req.value(QStringLiteral("OND"))) continue;
        const qint64 left = offer.quantity.toLongLong();
        // With 10 on offer, taking 4 leaves 6 and a following request for 7 is refused. An
        // exhausted offer also ends here, as a positive quantity always exceeds 0; the failure
        // after the loop is for a number that matches no offer.
        if (quantity > left) return XmlReply::failure(req.protocol, -30002, QStringLiteral("摘牌数量超过可摘数量"));
        offer.quantity = QString::number(left - quantity);
        // The delisting is a declaration of the trader, matched at once against the offer.
        Declaration d = offer;
        // The copy keeps the offer's commodity, premium and properties. Number, trader, side and
        // quantities belong to the offer and must be replaced before the record is stored.
        d.number = nextNumberLocked();
        d.trader = req.value(QStringLiteral("U"));
        d.type = req.value(QStringLiteral("DT")) == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1");
        // The trader takes the other side of the offer: an offer with "2" yields a declaration
        // with "1", and the reverse.
        d.buySign = offer.buySign == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1");
        d.quantity = d.dealt = QString::number(quantity);
        d.topQuantity = QStringLiteral("0");
        d.frozen = QStringLiteral("0");
        // Quantity and dealt amount are equal, so the record starts out finished. withdraw accepts
        // only "1" and "2", which means a delisting cannot be undone and its quantity does not
        // return to the offer.
        d.status = QStringLiteral("3");
        d.delisted = offer.number;
        d.time = now();
        declarations_.append(d);
        reply = XmlReply::success(req.protocol);
        reply.result(QStringLiteral("ON"), d.number).result(QStringLiteral("OT"), d.time).result(QStringLiteral("TR"), QString());
        return reply;
    }
    return XmlReply::failure(req.protocol, -30003, QStringLiteral("该交收申报已不可摘牌"));
}

XmlReply M6DeliveryServlet::breedProperties(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (trade_.sessionLost(req, &reply)) return reply;
    reply = XmlReply::success(req.protocol);
    // The VDL value below is made of ready-built elements, so the field is named to markup before
    // a row uses it.
    reply.markup(QStringLiteral("VDL"));
    // A breed without properties is not an error: the reply is a success with no rows.
    if (req.value(QStringLiteral("BI")) != propertyBreed_) return reply;
    reply.row({{QStringLiteral("PI"), QStringLiteral("1")},
               {QStringLiteral("PN"), QStringLiteral("产地")},
               {QStringLiteral("HVD"), QStringLiteral("1")},
               {QStringLiteral("VDL"), QStringLiteral("<VD><V>上海</V></VD><VD><V>深圳</V></VD><VD><V>天津</V></VD>")},
               {QStringLiteral("SN"), QStringLiteral("1")},
               {QStringLiteral("IR"), QStringLiteral("1")},
               {QStringLiteral("PVT"), QStringLiteral("1")},
               {QStringLiteral("PTI"), QStringLiteral("1")}});
    // This property has no list of values to choose from, so its row leaves out VDL and carries a
    // different HVD.
    reply.row({{QStringLiteral("PI"), QStringLiteral("2")},
               {QStringLiteral("PN"), QStringLiteral("重量")},
               {QStringLiteral("HVD"), QStringLiteral("2")},
               {QStringLiteral("SN"), QStringLiteral("2")},
               {QStringLiteral("IR"), QStringLiteral("1")},
               {QStringLiteral("PVT"), QStringLiteral("2")},
               {QStringLiteral("PTI"), QStringLiteral("2")}});
    return reply;
}

// Looks the number up in both lists, so it serves offers as well as the traders' own declarations,
// including delistings, which copied their offer's properties. An unknown number, or a declaration
// without properties, gives a success with no rows.
XmlReply M6DeliveryServlet::declarationProperties(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (trade_.sessionLost(req, &reply)) return reply;
    reply = XmlReply::success(req.protocol);
    const QString number = req.value(QStringLiteral("DAI"));
    QMutexLocker lock(&mutex_);
    for (const auto* list : {&offers_, &declarations_})
        for (const Declaration& d : *list)
            if (d.number == number)
                for (const Property& p : d.properties) reply.row(propertyFields(p));
    return reply;
}

// Checks the request in a fixed order, commodity, quantity, premium and then the seller's stock,
// and the first failure decides the error code. Nothing is stored and no number is used up until
// all checks have passed.
XmlReply M6DeliveryServlet::declare(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (trade_.sessionLost(req, &reply)) return reply;
    const QString commodityID = req.value(QStringLiteral("COI"));
    // Holds a copy of the matching commodity, so its prices stay usable after the loop; it stays
    // empty if no id matches.
    std::optional<M6Commodity> commodity;
    for (const M6Commodity& c : trade_.commodities())
        if (c.id == commodityID) commodity = c;
    if (!commodity || !commodity->settleable)
        return XmlReply::failure(req.protocol, -30010, QStringLiteral("该商品不可交收"));
    // The demo market delivers from 1 in units of 1 (MDQ, MDU of its commodities).
    qint64 quantity = 0;
    if (!wholeNumber(req.value(QStringLiteral("AQTY")), &quantity) || quantity < 1)
        return XmlReply::failure(req.protocol, -30011, QStringLiteral("申报数量不能小于最小交收数量1"));
    bool ok = false;
    const double premium = req.value(QStringLiteral("PR")).toDouble(&ok);
    // Both limits are inclusive: "10" and "-10" pass, "10.01" is refused. Text that is not a
    // number is refused with the same code.
    if (!ok || premium < -kPremiumLimit || premium > kPremiumLimit)
        return XmlReply::failure(req.protocol, -30012, QStringLiteral("升贴水超出范围-10~10"));
    const bool sell = req.value(QStringLiteral("BS")) == QLatin1String("2");
    if (sell && req.value(QStringLiteral("DDQTY")).isEmpty())
        return XmlReply::failure(req.protocol, -30013, QStringLiteral("卖方申报须填写仓单数量"));

    Declaration d;
    d.trader = req.value(QStringLiteral("U"));
    d.commodityID = commodityID;
    d.buySign = sell ? QStringLiteral("2") : QStringLiteral("1");
    d.quantity = QString::number(quantity);
    // A seller's figure is stored as the text that was sent; a buyer gets "0" even if the request
    // carries a DDQTY.
    d.topQuantity = sell ? req.value(QStringLiteral("DDQTY")) : QStringLiteral("0");
    d.premium = req.value(QStringLiteral("PR"));
    // A fifth of the value at the settlement price, as text with two decimals: quantity 5 at price
    // 400 with a trade unit of 10 is 20000, which gives "4000.00".
    d.frozen = QString::number(quantity * commodity->settlePrice * commodity->tradeUnit * 0.2, 'f', 2);
    d.joins = req.value(QStringLiteral("IUM")) == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1");
    // A missing, malformed or non-array DPL yields an empty array, so the declaration is then
    // stored without properties rather than refused.
    const QJsonDocument list = QJsonDocument::fromJson(req.value(QStringLiteral("DPL")).toUtf8());
    for (const QJsonValue& v : list.array()) {
        const QJsonObject o = v.toObject();
        // The values follow the member order of Property, which is filled by position. toString
        // gives an empty string for a JSON value that is not a string, so PI sent as the number 1
        // would be lost.
        d.properties.append({o.value(QStringLiteral("PI")).toString(), o.value(QStringLiteral("PN")).toString(),
                             o.value(QStringLiteral("PV")).toString(), o.value(QStringLiteral("PTI")).toString(),
                             o.value(QStringLiteral("IR")).toString()});
    }
    // The lock is taken only now, since the checks and parsing above use no shared state of this
    // servlet. Numbering and appending under one lock keeps declarations_ in ascending number
    // order.
    QMutexLocker lock(&mutex_);
    d.number = nextNumberLocked();
    d.time = now();
    declarations_.append(d);
    reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("ON"), d.number).result(QStringLiteral("OT"), d.time).result(QStringLiteral("TR"), QString());
    return reply;
}

// Lists the requesting trader's declarations, oldest first, with finished and withdrawn ones
// included. WT and WDT stay empty until a withdrawal fills them.
XmlReply M6DeliveryServlet::declarations(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (trade_.sessionLost(req, &reply)) return reply;
    reply = XmlReply::success(req.protocol);
    const QString trader = req.value(QStringLiteral("U"));
    QMutexLocker lock(&mutex_);
    for (const Declaration& d : declarations_) {
        if (d.trader != trader) continue;
        reply.row({{QStringLiteral("ON"), d.number},          {QStringLiteral("COI"), d.commodityID},
                   {QStringLiteral("DT"), d.type},            {QStringLiteral("BS"), d.buySign},
                   {QStringLiteral("OQ"), d.quantity},        {QStringLiteral("OGQ"), d.topQuantity},
                   {QStringLiteral("OP"), QStringLiteral("0")}, {QStringLiteral("PR"), d.premium},
                   {QStringLiteral("FF"), d.frozen},          {QStringLiteral("OT"), d.time},
                   {QStringLiteral("TQ"), d.dealt},           {QStringLiteral("TGQ"), QStringLiteral("0")},
                   {QStringLiteral("OS"), d.status},          {QStringLiteral("OND"), d.delisted},
                   {QStringLiteral("IUM"), d.joins},          {QStringLiteral("WT"), d.withdrawType},
                   {QStringLiteral("WDT"), d.withdrawTime}});
    }
    return reply;
}

XmlReply M6DeliveryServlet::withdraw(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (trade_.sessionLost(req, &reply)) return reply;
    const QString trader = req.value(QStringLiteral("U"));
    QMutexLocker lock(&mutex_);
    for (Declaration& d : declarations_) {
        // Number and trader must both match, so another trader's number is treated like an unknown
        // one.
        if (d.trader != trader || d.number != req.value(QStringLiteral("ON"))) continue;
        // A finished or already withdrawn declaration leaves the loop and gets the failure below,
        // so a second withdrawal of the same number is refused.
        if (d.status != QLatin1String("1") && d.status != QLatin1String("2")) break;
        // An open "1" becomes "4" and a "2" becomes "5", the same status pairs that
        // M6TradeBook::withdraw uses. The record is kept, so it still shows up in declarations.
        d.status = d.status == QLatin1String("2") ? QStringLiteral("5") : QStringLiteral("4");
        d.withdrawType = QStringLiteral("1");
        d.withdrawTime = now();
        reply = XmlReply::success(req.protocol);
        reply.result(QStringLiteral("EON"), d.number);
        return reply;
    }
    return XmlReply::failure(req.protocol, -30020, QStringLiteral("该申报不可撤销"));
}

} // namespace demo
