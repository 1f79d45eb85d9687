#include "M6TradeTemplate/M6Trade_SelectItemsUtil.h"

#include "M6TradeTemplate/M6Trade_MemoryData.h"
#include "platform/ui/Bundle.h"

namespace qorv {

namespace {

struct Code {
    const char* code;
    const char* labelKey;
};
struct Table {
    const char* name;
    std::initializer_list<Code> codes;
};

// Codes in the order screens list them.
const Table kTables[] = {
    {"buySign", {{"1", "buyFlag"}, {"2", "sellFlag"}}},
    {"contractTransferSign", {{"1", "contract"}, {"2", "transfer"}}},
    {"dealMode", {{"1", "nomalTrade"}, {"2", "strongTrade"}, {"3", "protocolTrade"}, {"4", "orderTrade"}}},
    {"orderStatus",
     {{"1", "ordered"}, {"2", "partTraded"}, {"3", "allTraded"}, {"4", "allWithdrawed"}, {"5", "partTradedAndWithDraw"}}},
    {"transferMode",
     {{"1", "nomalTransfer"}, {"2", "appointedTimeTransfer"}, {"3", "appointedPriceTransfer"},
      {"4", "appointedPositionBillNumTransfer"}}},
    {"commodityStatus", {{"0", "commodityState_valid"}, {"1", "commodityState_suspendTrading"}}},
    {"tradeAlgorithm", {{"1", "percentage"}, {"2", "fixedValue"}}},
    {"withdrawType",
     {{"1", "orderWithdraw"}, {"2", "noMatchedTradeWithdraw"}, {"3", "aspirationWithdraw"}, {"4", "automaticWithdraw"}}},
    {"settlementDeclarationType", {{"1", "settlementDeclaration"}, {"2", "neutralBunkerDeclaration"}}},
    {"isJoinMatchedTrade", {{"1", "join"}, {"2", "notJoin"}}},
};

} // namespace

M6Trade_SelectItemsUtil::M6Trade_SelectItemsUtil(M6TradeProfile profile) : profile_(std::move(profile)) {}

M6Trade_CodeTables M6Trade_SelectItemsUtil::build() const
{
    const Bundle bundle = profile_.module.bundle();
    M6Trade_CodeTables out;
    out.built = true;
    out.all = {QLatin1String(kAllKey), bundle.localizedString(QStringLiteral("all"))};
    for (const Table& t : kTables) {
        M6Trade_SelectItems items;
        for (const Code& c : t.codes)
            items.append({QLatin1String(c.code), bundle.localizedString(QLatin1String(c.labelKey))});
        out.tables.insert(QLatin1String(t.name), items);
    }
    return out;
}

void M6Trade_SelectItemsUtil::initialize(M6Trade_MemoryData& memory, SessionStore::Epoch epoch) const
{
    memory.publish(kCodeTables, build(), epoch);
}

void M6Trade_SelectItemsUtil::dispose(M6Trade_MemoryData& memory) const
{
    M6Trade_CodeTables dropped;
    dropped.built = true;   // built, and emptied: lookups answer nothing till the next build
    memory.publish(kCodeTables, dropped);
}

M6Trade_CodeTables M6Trade_SelectItemsUtil::tables() const
{
    const auto memory = M6Trade_MemoryData::forProfile(profile_);
    const auto current = memory->snapshot(kCodeTables);
    return current->built ? *current : build();
}

QString M6Trade_SelectItemsUtil::lookup(const char* table, const QString& key) const
{
    return getSelectItemsValue(tables().tables.value(QLatin1String(table)), key);
}

M6Trade_SelectItems M6Trade_SelectItemsUtil::getBuySignSelectItems() const
{
    return tables().tables.value(QStringLiteral("buySign"));
}

M6Trade_SelectItems M6Trade_SelectItemsUtil::addAllItemWithSelctItems(const M6Trade_SelectItems& items) const
{
    const M6Trade_CodeTables t = tables();
    M6Trade_SelectItems out;
    if (!t.all.key.isNull()) out.append(t.all);
    out.append(items);
    return out;
}

QString M6Trade_SelectItemsUtil::getSelectItemsValue(const M6Trade_SelectItems& items, const QString& key)
{
    for (const auto& item : items)
        if (item.key == key) return item.displayText;
    return QStringLiteral("");
}

QString M6Trade_SelectItemsUtil::getBuySignSelectItemWithKey(const QString& key) const { return lookup("buySign", key); }
QString M6Trade_SelectItemsUtil::getContractTransferSignSelectItemWithKey(const QString& key) const
{
    return lookup("contractTransferSign", key);
}
QString M6Trade_SelectItemsUtil::getDealModeSelectItemWithKey(const QString& key) const { return lookup("dealMode", key); }
QString M6Trade_SelectItemsUtil::getOrderStatusSelectItemWithKey(const QString& key) const
{
    return lookup("orderStatus", key);
}
QString M6Trade_SelectItemsUtil::getTransferModeSelectItemWithKey(const QString& key) const
{
    return lookup("transferMode", key);
}
QString M6Trade_SelectItemsUtil::getCommodityStatusSelectItemWithKey(const QString& key) const
{
    return lookup("commodityStatus", key);
}
QString M6Trade_SelectItemsUtil::getTradeAlgorithmSelectItemWithKey(const QString& key) const
{
    return lookup("tradeAlgorithm", key);
}
QString M6Trade_SelectItemsUtil::getwithdrawTypeSelectItemWithKey(const QString& key) const
{
    return lookup("withdrawType", key);
}
QString M6Trade_SelectItemsUtil::getSettlementDeclarationTypeSelectItemWithKey(const QString& key) const
{
    return lookup("settlementDeclarationType", key);
}
QString M6Trade_SelectItemsUtil::getIsJoinMatchedTradeSelectItemWithKey(const QString& key) const
{
    return lookup("isJoinMatchedTrade", key);
}

} // namespace qorv
