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

QList<M6Trade_CardRow> orderInfoRows(const Rows& orders, const QString& filterKey, const NameLookup& name,
                                     const CodeLookup& orderStatus, const CodeLookup& transferMode)
{
    enum { BuySign, CommodityID, CommodityName, OrderPrice, OrderCount, ContractTransferSign, Surplus, OrderStatus,
           TransferMode, SubmitOrderTime, FrozenFund, WithDrawOrderTime, OrderBillNum };
    static const auto keys = M6Trade_CardRow::keysOf(
        {"buySign", "commodityID", "commodityName", "orderPrice", "orderCount", "contractTransferSign", "surplus",
         "orderStatus", "transferMode", "submitOrderTime", "frozenFund", "withDrawOrderTime", "orderBillNum"});
    Reader bs("BS"), coi("COI"), op("OP"), oq("OQ"), oc("OC"), bal("BAL"), os("OS"), cm("CM"), ot("OT"), ff("FF"),
        wdt("WDT"), on("ON");
    const NameLookup status = remembered(orderStatus), mode = remembered(transferMode), commodity = remembered(name);
    QList<M6Trade_CardRow> out;
    out.reserve(orders.size());
    for (const auto& row : orders) {
        QString buySign = bs(row);
        if (!passes(filterKey, buySign)) continue;
        const QString id = coi(row);
        M6Trade_CardRow card(keys);
        card.set(BuySign, std::move(buySign));
        card.set(CommodityID, id);
        card.set(CommodityName, commodity(id));
        card.set(OrderPrice, M6Trade_ListTexts::singlePrecisionPrice(op(row)));
        card.set(OrderCount, oq(row));
        card.set(ContractTransferSign, oc(row));
        card.set(Surplus, bal(row));
        card.set(OrderStatus, status(os(row)));
        card.set(TransferMode, mode(cm(row)));
        card.set(SubmitOrderTime, M6Trade_ListTexts::secondOfTwoParts(ot(row)));
        card.set(FrozenFund, ff(row));
        card.set(WithDrawOrderTime, M6Trade_ListTexts::secondOfTwoParts(wdt(row)));
        card.set(OrderBillNum, on(row));
        out.append(std::move(card));
    }
    return out;
}

QList<M6Trade_CardRow> dealDetailRows(const Rows& deals, const QString& filterKey, const NameLookup& name,
                                      const CodeLookup& dealMode)
{
    enum { CommodityID, CommodityName, BuySign, DealPrice, DealCount, ContractTransferSign, DealMoney, TransferPL,
           TransferHoldingPrice, TransferValueAddedTax, ServiceFee, TransferHoldingBillNum, DealMode, DealTime, DealNum,
           OrderBillNum };
    static const auto keys = M6Trade_CardRow::keysOf(
        {"commodityID", "commodityName", "buySign", "dealPrice", "dealCount", "contractTransferSign", "dealMoney",
         "transferPL", "transferHoldingPrice", "transferValueAddedTax", "serviceFee", "transferHoldingBillNum", "dealMode",
         "dealTime", "dealNum", "orderBillNum"});
    Reader bs("BS"), coi("COI"), tp("TP"), tq("TQ"), oc("OC"), tfu("TFU"), cpl("CPL"), hp("OP"), cat("CAT"), tf("TF"),
        acf("ACF"), hn("HN"), tt("TT"), ti("TI"), tn("TN"), on("ON");
    const NameLookup mode = remembered(dealMode), commodity = remembered(name);
    QList<M6Trade_CardRow> out;
    out.reserve(deals.size());
    for (const auto& row : deals) {
        QString buySign = bs(row);
        if (!passes(filterKey, buySign)) continue;
        const QString id = coi(row);
        M6Trade_CardRow card(keys);
        card.set(CommodityID, id);
        card.set(CommodityName, commodity(id));
        card.set(BuySign, std::move(buySign));
        card.set(DealPrice, M6Trade_ListTexts::singlePrecisionPrice(tp(row)));
        card.set(DealCount, tq(row));
        card.set(ContractTransferSign, oc(row));
        card.set(DealMoney, tfu(row));
        card.set(TransferPL, cpl(row));
        card.set(TransferHoldingPrice, hp(row));
        card.set(TransferValueAddedTax, cat(row));
        card.set(ServiceFee, M6Trade_ListTexts::sumOfTwo(tf(row), acf(row)));
        card.set(TransferHoldingBillNum, hn(row));
        card.set(DealMode, mode(tt(row)));
        card.set(DealTime, ti(row));
        card.set(DealNum, tn(row));
        card.set(OrderBillNum, on(row));
        out.append(std::move(card));
    }
    return out;
}

QList<M6Trade_CardRow> withdrawCards(const Rows& orders, const NameLookup& name, const CodeLookup& orderStatus)
{
    enum { CommodityName, CommodityID, BuySign, ContractTransferSign, Price, Quantity, OrderNum, Status, NoTrade, Date };
    static const auto keys = M6Trade_CardRow::keysOf({"commodityName", "commodityID", "buySign", "contractTransferSign",
                                                      "price", "quantity", "orderNum", "status", "noTrade", "date"});
    Reader os("OS"), coi("COI"), bs("BS"), oc("OC"), op("OP"), oq("OQ"), on("ON"), bal("BAL"), ot("OT");
    const NameLookup status = remembered(orderStatus), commodity = remembered(name);
    QList<M6Trade_CardRow> out;
    out.reserve(orders.size());
    for (const auto& row : orders) {
        const QString code = os(row);
        if (code != QLatin1String("1") && code != QLatin1String("2")) continue;
        const QString id = coi(row);
        M6Trade_CardRow card(keys);
        card.set(CommodityName, commodity(id));
        card.set(CommodityID, id);
        card.set(BuySign, bs(row));
        card.set(ContractTransferSign, oc(row));
        card.set(Price, M6Trade_ListTexts::singlePrecisionPrice(op(row)));
        card.set(Quantity, M6Trade_ListTexts::shortestQuantity(oq(row)));
        card.set(OrderNum, on(row));
        card.set(Status, status(code));
        card.set(NoTrade, M6Trade_ListTexts::shortestQuantity(bal(row)));
        card.set(Date, M6Trade_ListTexts::timeAfterFirstBlank(ot(row)));
        out.append(std::move(card));
    }
    return out;
}

} // namespace qorv::M6Trade_QueryRows
