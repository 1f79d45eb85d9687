#include "SaleListingBook.h"

#include "DemoExchange.h"

#include <QMutexLocker>

namespace demo {

namespace {

QString salePrice(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

SaleListingBook::SaleListingBook(const IssueTradeServlet& trade)
    : trade_(trade),
      rights_({{QStringLiteral("BPS"), QStringLiteral("1")},
               {QStringLiteral("PZD"), QStringLiteral("1")},
               {QStringLiteral("HCQ"), QStringLiteral("1")},
               {QStringLiteral("SHC"), QString()},
               {QStringLiteral("TS"), QStringLiteral("10")},
               {QStringLiteral("DLVR"), QString()}})
{
}

void SaleListingBook::registerWith(ProtocolRegistry& registry, const QString& path)
{
    registry.add(path, QStringLiteral("pendingstyle_query"), [this](const XmlRequest& r) { return settings(r); });
    registry.add(path, QStringLiteral("sell_commodity_query"), [this](const XmlRequest& r) { return board(r); });
    registry.add(path, QLatin1String(rightsProtocol()), [this](const XmlRequest& r) { return setRights(r); });
}

XmlReply SaleListingBook::settings(const XmlRequest& req) const
{
    XmlReply reply = XmlReply::success(req.protocol);
    QMutexLocker lock(&mutex_);
    for (const auto& [element, value] : rights_) reply.result(element, value);
    return reply;
}

XmlReply SaleListingBook::setRights(const XmlRequest& req)
{
    QMutexLocker lock(&mutex_);
    for (auto& [element, value] : rights_)
        if (req.fields.contains(element)) value = req.value(element);
    return XmlReply::success(req.protocol);
}

SaleListingBook::Offer& SaleListingBook::offerLocked(const IssueCommodity& commodity)
{
    auto found = offers_.find(commodity.id);
    if (found != offers_.end()) return *found;
    // Other members' listings around the commodity's last settlement price.
    Offer offer;
    offer.lowSell = commodity.prevClear * 1.02;
    offer.highSell = commodity.prevClear * 1.12;
    offer.lowBuy = commodity.prevClear * 0.90;
    offer.highBuy = commodity.prevClear * 0.98;
    offer.sellQuantity = 120 + commodity.id.right(1).toInt() * 15;
    offer.buyQuantity = 80;
    offer.lowSellCount = 2;
    offer.highBuyCount = 1;
    return *offers_.insert(commodity.id, offer);
}

void SaleListingBook::moveNextLocked()
{
    QList<IssueCommodity> listed;
    for (const IssueCommodity& c : trade_.commodities())
        if (c.status == 0) listed.append(c);
    if (listed.isEmpty()) return;
    const IssueCommodity& c = listed.at(turn_ % listed.size());
    Offer& offer = offerLocked(c);
    // Down one step on even turns, back up on odd ones; a listing is taken or added.
    const bool down = (turn_ / listed.size()) % 2 == 0;
    offer.lowSell += down ? -0.5 : 0.5;
    offer.sellQuantity += down ? -5 : 5;
    offer.changedAt = ++counter_;
    ++turn_;
}

XmlReply SaleListingBook::board(const XmlRequest& req)
{
    QMutexLocker lock(&mutex_);
    bool known = false;
    const qint64 since = req.value(QStringLiteral("C")).toLongLong(&known);
    const bool whole = !known || since <= 0 || since > counter_;
    moveNextLocked();
    XmlReply reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("C"), QString::number(counter_));
    for (const IssueCommodity& c : trade_.commodities()) {
        if (c.status != 0) continue;
        const Offer& o = offerLocked(c);
        if (whole) {
            reply.row({{QStringLiteral("COI"), c.id},
                       {QStringLiteral("CON"), c.name},
                       {QStringLiteral("LP"), salePrice(o.lowSell)},
                       {QStringLiteral("HP"), salePrice(o.highSell)},
                       {QStringLiteral("Q"), QString::number(o.sellQuantity)},
                       {QStringLiteral("BLP"), salePrice(o.lowBuy)},
                       {QStringLiteral("BHP"), salePrice(o.highBuy)},
                       {QStringLiteral("BQ"), QString::number(o.buyQuantity)},
                       {QStringLiteral("MQ"), QStringLiteral("1")},
                       {QStringLiteral("BHPC"), QString::number(o.highBuyCount)},
                       {QStringLiteral("SLPC"), QString::number(o.lowSellCount)}});
        } else if (o.changedAt > since) {
            reply.row({{QStringLiteral("COI"), c.id},
                       {QStringLiteral("LP"), salePrice(o.lowSell)},
                       {QStringLiteral("Q"), QString::number(o.sellQuantity)}});
        }
    }
    return reply;
}

} // namespace demo
