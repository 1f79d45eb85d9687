#include "M6TradeTemplate/Queries/M6Trade_QueryRows.h"

#include "M6TradeTemplate/Lists/M6Trade_ListTexts.h"
#include "TradeKit/CacheMerge.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace qorv::M6Trade_QueryRows {

namespace {
// One reader per element for a whole rebuild (each remembers its row class's field).
struct Reader {
    explicit Reader(const char* element) : key(QLatin1String(element)) {}
    QString operator()(const std::shared_ptr<const Record>& row) const { return key(*row); }
    CacheMerge::ElementKey key;
};
} // namespace

NameLookup remembered(NameLookup lookup)
{
    auto seen = std::make_shared<QHash<QString, QString>>();
    return [lookup = std::move(lookup), seen](const QString& id) {
        auto it = seen->constFind(id);
        if (it != seen->constEnd()) return *it;
        return *seen->insert(id, lookup(id));
    };
}

Rows ordersByNumberText(const Rows& cache)
{
    Reader number("ON");
    std::vector<std::pair<QString, std::shared_ptr<const Record>>> keyed;
    keyed.reserve(static_cast<size_t>(cache.size()));
    for (const auto& row : cache) keyed.emplace_back(number(row), row);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    Rows out;
    out.reserve(cache.size());
    for (auto& k : keyed) out.append(std::move(k.second));
    return out;
}

QList<QVariantMap> orderInfoRows(const Rows& orders, const QString& filterKey, const NameLookup& name,
                                 const CodeLookup& orderStatus, const CodeLookup& transferMode)
{
    Reader bs("BS"), coi("COI"), op("OP"), oq("OQ"), oc("OC"), bal("BAL"), os("OS"), cm("CM"), ot("OT"), ff("FF"),
        wdt("WDT"), on("ON");
    const NameLookup status = remembered(orderStatus), mode = remembered(transferMode), commodity = remembered(name);
    QList<QVariantMap> out;
    out.reserve(orders.size());
    for (const auto& row : orders) {
        const QString buySign = bs(row);
        if (!passes(filterKey, buySign)) continue;
        const QString id = coi(row);
        out.append(QVariantMap{
            {QStringLiteral("buySign"), buySign},
            {QStringLiteral("commodityID"), id},
            {QStringLiteral("commodityName"), commodity(id)},
            {QStringLiteral("orderPrice"), M6Trade_ListTexts::singlePrecisionPrice(op(row))},
            {QStringLiteral("orderCount"), oq(row)},
            {QStringLiteral("contractTransferSign"), oc(row)},
            {QStringLiteral("surplus"), bal(row)},
            {QStringLiteral("orderStatus"), status(os(row))},
            {QStringLiteral("transferMode"), mode(cm(row))},
            {QStringLiteral("submitOrderTime"), M6Trade_ListTexts::secondOfTwoParts(ot(row))},
            {QStringLiteral("frozenFund"), ff(row)},
            {QStringLiteral("withDrawOrderTime"), M6Trade_ListTexts::secondOfTwoParts(wdt(row))},
            {QStringLiteral("orderBillNum"), on(row)},
        });
    }
    return out;
}

QList<QVariantMap> dealDetailRows(const Rows& deals, const QString& filterKey, const NameLookup& name,
                                  const CodeLookup& dealMode)
{
    Reader bs("BS"), coi("COI"), tp("TP"), tq("TQ"), oc("OC"), tfu("TFU"), cpl("CPL"), hp("OP"), cat("CAT"), tf("TF"),
        acf("ACF"), hn("HN"), tt("TT"), ti("TI"), tn("TN"), on("ON");
    const NameLookup mode = remembered(dealMode), commodity = remembered(name);
    QList<QVariantMap> out;
    out.reserve(deals.size());
    for (const auto& row : deals) {
        const QString buySign = bs(row);
        if (!passes(filterKey, buySign)) continue;
        const QString id = coi(row);
        out.append(QVariantMap{
            {QStringLiteral("commodityID"), id},
            {QStringLiteral("commodityName"), commodity(id)},
            {QStringLiteral("buySign"), buySign},
            {QStringLiteral("dealPrice"), M6Trade_ListTexts::singlePrecisionPrice(tp(row))},
            {QStringLiteral("dealCount"), tq(row)},
            {QStringLiteral("contractTransferSign"), oc(row)},
            {QStringLiteral("dealMoney"), tfu(row)},
            {QStringLiteral("transferPL"), cpl(row)},
            {QStringLiteral("transferHoldingPrice"), hp(row)},
            {QStringLiteral("transferValueAddedTax"), cat(row)},
            {QStringLiteral("serviceFee"), M6Trade_ListTexts::sumOfTwo(tf(row), acf(row))},
            {QStringLiteral("transferHoldingBillNum"), hn(row)},
            {QStringLiteral("dealMode"), mode(tt(row))},
            {QStringLiteral("dealTime"), ti(row)},
            {QStringLiteral("dealNum"), tn(row)},
            {QStringLiteral("orderBillNum"), on(row)},
        });
    }
    return out;
}

QList<QVariantMap> withdrawCards(const Rows& orders, const NameLookup& name, const CodeLookup& orderStatus)
{
    Reader os("OS"), coi("COI"), bs("BS"), oc("OC"), op("OP"), oq("OQ"), on("ON"), bal("BAL"), ot("OT");
    const NameLookup status = remembered(orderStatus), commodity = remembered(name);
    QList<QVariantMap> out;
    for (const auto& row : orders) {
        const QString code = os(row);
        if (code != QLatin1String("1") && code != QLatin1String("2")) continue;
        const QString id = coi(row);
        out.append(QVariantMap{
            {QStringLiteral("commodityName"), commodity(id)},
            {QStringLiteral("commodityID"), id},
            {QStringLiteral("buySign"), bs(row)},
            {QStringLiteral("contractTransferSign"), oc(row)},
            {QStringLiteral("price"), M6Trade_ListTexts::singlePrecisionPrice(op(row))},
            {QStringLiteral("quantity"), M6Trade_ListTexts::shortestQuantity(oq(row))},
            {QStringLiteral("orderNum"), on(row)},
            {QStringLiteral("status"), status(code)},
            {QStringLiteral("noTrade"), M6Trade_ListTexts::shortestQuantity(bal(row))},
            {QStringLiteral("date"), M6Trade_ListTexts::timeAfterFirstBlank(ot(row))},
        });
    }
    return out;
}

} // namespace qorv::M6Trade_QueryRows
