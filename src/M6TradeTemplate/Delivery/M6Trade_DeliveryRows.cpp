/*
 * Turns the delivery servlet's reply records into the maps and short texts that the delivery pages
 * display. Both list builders sort a copy of the record list by declaration number, skip null
 * entries and append one map per remaining record. A null plain field leaves its key out of the
 * map, while names, code-table texts and the withdrawal time are put in whatever they hold. No
 * state is kept between calls, so a result depends on the arguments, the name lookup and the code
 * tables passed in.
 */
#include "M6TradeTemplate/Delivery/M6Trade_DeliveryRows.h"

#include "M6TradeTemplate/M6Trade_SelectItemsUtil.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/Figure.h"
#include "platform/Format.h"

#include <algorithm>
#include <cmath>

namespace qorv::M6Trade_DeliveryRows {

namespace {

// Null and empty differ here: a null text leaves the key out, an empty one is stored as an empty
// text.
void putIfSet(QVariantMap& row, const char* key, const QString& value)
{
    if (!value.isNull()) row.insert(QLatin1String(key), value);
}

// A figure as received, "--" when it names no finite number.
void putFigureIfSet(QVariantMap& row, const char* key, const QString& value)
{
    if (!value.isNull()) row.insert(QLatin1String(key), AmountFormat::figureAsReceived(value));
}

// The list comes in by value, so the caller's order stays as it was; the records themselves are
// shared, not copied. A null pointer is compared as a null number, which counts as 0, so the sort
// does not dereference it and the callers must still skip it afterwards. Rows with the same number
// text keep their reply order.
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
    const qulonglong na = a.trimmed().toULongLong(&okA); // not a reply figure: sort order of numbers
    const qulonglong nb = b.trimmed().toULongLong(&okB); // not a reply figure: sort order of numbers
    // Text that is empty, negative or too large for 64 bits does not parse and counts as 0, which
    // puts it ahead of every positive number.
    const qulonglong va = okA ? na : 0;
    const qulonglong vb = okB ? nb : 0;
    if (va != vb) return va < vb;
    // The tie is broken on the untrimmed text: "007" and "7" both read 7, and "007" comes first.
    return a < b;
}

QString timePart(const QString& stamp)
{
    const QStringList parts = stamp.split(QLatin1Char(' '));
    // "2020-01-02 10:20:30" gives "10:20:30". Empty pieces are kept by the split, so two blanks in
    // a row give an empty text rather than a null one.
    return parts.size() >= 2 ? parts.at(1) : QString();
}

QList<QVariantMap> offerRows(const Offers& offers, const NameLookup& name)
{
    QList<QVariantMap> out;
    for (const auto& o : byNumber(offers)) {
        if (!o) continue;
        QVariantMap row;
        putIfSet(row, "commodityID", o->commodityID);
        // Inserted without a null test, so the key is present even when the record has no
        // commodityID.
        row.insert(QStringLiteral("commodityName"), name(o->commodityID));
        putIfSet(row, "orderBillNum", o->orderBillNum);
        putIfSet(row, "buySign", o->buySign);
        putFigureIfSet(row, "declarationCount", o->declarationCount);
        putFigureIfSet(row, "delaySettleRisePremium", o->delaySettleRisePremium);
        // A stamp without a blank makes timePart return null, and putIfSet then leaves the key
        // out.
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
    putFigureIfSet(row, "orderCount", r.orderCount);
    putFigureIfSet(row, "topOrderCount", r.topOrderCount);
    putFigureIfSet(row, "orderPrice", r.orderPrice);
    putFigureIfSet(row, "delaySettleRisePremium", r.delaySettleRisePremium);
    putFigureIfSet(row, "frozenFund", r.frozenFund);
    putIfSet(row, "orderTime", timePart(r.orderTime));
    putFigureIfSet(row, "dealCount", r.dealCount);
    putFigureIfSet(row, "topDealCount", r.topDealCount);
    row.insert(QStringLiteral("orderStatus"), codes.getOrderStatusSelectItemWithKey(r.orderStatus));
    // The raw code travels beside its display text, so a reader of the row can test the status
    // without comparing translated words.
    row.insert(QStringLiteral("orderStatusCode"), r.orderStatus);
    putIfSet(row, "delistedOrderBillNum", r.delistedOrderBillNum);
    row.insert(QStringLiteral("isJoinMatchedTrade"), codes.getIsJoinMatchedTradeSelectItemWithKey(r.isJoinMatchedTrade));
    row.insert(QStringLiteral("withdrawType"), codes.getwithdrawTypeSelectItemWithKey(r.withdrawType));
    QString withdrawn = QStringLiteral("--");
    // Three cases: an empty stamp stays "--", "2020-01-02 10:20:30" becomes "10:20:30", and a
    // stamp without a blank, such as "10:20:30", is shown whole instead of being dropped.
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
        // The statuses are compared as exact text, not as numbers, so "01" does not count as "1".
        if (withdrawableOnly && r->orderStatus != QLatin1String("1") && r->orderStatus != QLatin1String("2")) continue;
        out.append(declarationRow(*r, name, codes));
    }
    return out;
}

QString twoDecimals(const QString& value)
{
    // A text naming no finite number reads NaN, which prints "--".
    return fixedDecimals(AmountFormat::readNumber(value), 2);
}

QString priceText(const QString& value)
{
    // NaN is not equal to 0, so a text naming no finite number goes on to twoDecimals, which also
    // answers "--". The test is on the unrounded value: 0.001 is not 0 and is formatted.
    return AmountFormat::readNumber(value) == 0 ? QStringLiteral("--") : twoDecimals(value);
}

QString openQuantity(const QString& orderCount, const QString& dealCount)
{
    // "1e400" would read as 1 lot; what is left open of a quantity that does not read is unknown.
    const std::optional<qint64> ordered = Figure::read(orderCount).whole(), dealt = Figure::read(dealCount).whole();
    if (!ordered || !dealt) return QStringLiteral("--");
    // The difference is printed as it comes, with no floor at 0: "10" and "4" give "6", "4" and
    // "10" give "-6".
    return QString::number(*ordered - *dealt);
}

} // namespace qorv::M6Trade_DeliveryRows
