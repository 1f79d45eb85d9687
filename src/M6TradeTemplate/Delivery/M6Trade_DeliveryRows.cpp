#include "M6TradeTemplate/Delivery/M6Trade_DeliveryRows.h"

#include "M6TradeTemplate/M6Trade_SelectItemsUtil.h"
#include "platform/Format.h"

#include <algorithm>

namespace qorv::M6Trade_DeliveryRows {

namespace {

void putIfSet(QVariantMap& row, const char* key, const QString& value)
{
    if (!value.isNull()) row.insert(QLatin1String(key), value);
}

template <typename Row>
QList<std::shared_ptr<Row>> byNumber(QList<std::shared_ptr<Row>> rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return numberBefore(a ? a->orderBillNum : QString(), b ? b->orderBillNum : QString());
    });
    return rows;
}

} // namespace

bool numberBefore(const QString& a, const QString& b)
{
    bool okA = false;
    bool okB = false;
    const qulonglong na = a.trimmed().toULongLong(&okA);
    const qulonglong nb = b.trimmed().toULongLong(&okB);
    const qulonglong va = okA ? na : 0;
    const qulonglong vb = okB ? nb : 0;
    if (va != vb) return va < vb;
    return a < b;
}

QString timePart(const QString& stamp)
{
    const QStringList parts = stamp.split(QLatin1Char(' '));
    return parts.size() >= 2 ? parts.at(1) : QString();
}

QList<QVariantMap> offerRows(const Offers& offers, const NameLookup& name)
{
    QList<QVariantMap> out;
    for (const auto& o : byNumber(offers)) {
        if (!o) continue;
        QVariantMap row;
        putIfSet(row, "commodityID", o->commodityID);
        row.insert(QStringLiteral("commodityName"), name(o->commodityID));
        putIfSet(row, "orderBillNum", o->orderBillNum);
        putIfSet(row, "buySign", o->buySign);
        putIfSet(row, "declarationCount", o->declarationCount);
        putIfSet(row, "delaySettleRisePremium", o->delaySettleRisePremium);
        putIfSet(row, "orderTime", timePart(o->orderTime));
        out.append(row);
    }
    return out;
}

QVariantMap declarationRow(const M6Trade_DeclarationQueryResponseResultListRecVO& r, const NameLookup& name,
                           const M6Trade_SelectItemsUtil& codes)
{
    QVariantMap row;
    putIfSet(row, "commodityID", r.commodityID);
    row.insert(QStringLiteral("commodityName"), name(r.commodityID));
    putIfSet(row, "orderBillNum", r.orderBillNum);
    putIfSet(row, "buySign", r.buySign);
    row.insert(QStringLiteral("declarationType"), codes.getSettlementDeclarationTypeSelectItemWithKey(r.declarationType));
    putIfSet(row, "orderCount", r.orderCount);
    putIfSet(row, "topOrderCount", r.topOrderCount);
    putIfSet(row, "orderPrice", r.orderPrice);
    putIfSet(row, "delaySettleRisePremium", r.delaySettleRisePremium);
    putIfSet(row, "frozenFund", r.frozenFund);
    putIfSet(row, "orderTime", timePart(r.orderTime));
    putIfSet(row, "dealCount", r.dealCount);
    putIfSet(row, "topDealCount", r.topDealCount);
    row.insert(QStringLiteral("orderStatus"), codes.getOrderStatusSelectItemWithKey(r.orderStatus));
    row.insert(QStringLiteral("orderStatusCode"), r.orderStatus);
    putIfSet(row, "delistedOrderBillNum", r.delistedOrderBillNum);
    row.insert(QStringLiteral("isJoinMatchedTrade"), codes.getIsJoinMatchedTradeSelectItemWithKey(r.isJoinMatchedTrade));
    row.insert(QStringLiteral("withdrawType"), codes.getwithdrawTypeSelectItemWithKey(r.withdrawType));
    QString withdrawn = QStringLiteral("--");
    if (!r.withdrawTime.isEmpty()) {
        const QString t = timePart(r.withdrawTime);
        withdrawn = t.isNull() ? r.withdrawTime : t;
    }
    row.insert(QStringLiteral("withdrawTime"), withdrawn);
    return row;
}

QList<QVariantMap> declarationRows(const Declarations& rows, bool withdrawableOnly, const NameLookup& name,
                                   const M6Trade_SelectItemsUtil& codes)
{
    QList<QVariantMap> out;
    for (const auto& r : byNumber(rows)) {
        if (!r) continue;
        if (withdrawableOnly && r->orderStatus != QLatin1String("1") && r->orderStatus != QLatin1String("2")) continue;
        out.append(declarationRow(*r, name, codes));
    }
    return out;
}

QString twoDecimals(const QString& value)
{
    return fixedDecimals(value.toDouble(), 2);
}

QString priceText(const QString& value)
{
    return value.toDouble() == 0 ? QStringLiteral("--") : twoDecimals(value);
}

QString openQuantity(const QString& orderCount, const QString& dealCount)
{
    return QString::number(parseLenientInt64(orderCount) - parseLenientInt64(dealCount));
}

} // namespace qorv::M6Trade_DeliveryRows
