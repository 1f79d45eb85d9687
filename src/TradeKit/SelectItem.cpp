/*
 * Turns server codes into display texts through tables keyed by field name. A fixed list of codes
 * and label keys is resolved against the module's bundle into a CodeTables value. Each lookup
 * first takes the module's current tables, or a fresh build when none are marked built, then
 * searches one table for the code. An unknown table name and an unknown code both end as an empty
 * text.
 */
#include "TradeKit/SelectItem.h"

#include "platform/ui/Bundle.h"

namespace qorv {

namespace {

// Holds the bundle key of the label, not the text itself, so the language is settled only in
// build().
struct Code {
    const char* code;
    const char* labelKey;
};
// Copying a Table copies only the view of its codes; the codes themselves stay in static storage
// with kTables.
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

SelectItemsUtil::SelectItemsUtil(ModuleProfile module, Current current)
    : module_(std::move(module)), current_(std::move(current))
{
}

CodeTables SelectItemsUtil::build() const
{
    const Bundle bundle = module_.bundle();
    CodeTables out;
    // Set even though a label may be empty: tables() goes by this mark alone.
    out.built = true;
    out.all = {QLatin1String(kAllKey), bundle.localizedString(QStringLiteral("all"))};
    for (const Table& t : kTables) {
        SelectItems items;
        for (const Code& c : t.codes)
            items.append({QLatin1String(c.code), bundle.localizedString(QLatin1String(c.labelKey))});
        out.tables.insert(QLatin1String(t.name), items);
    }
    return out;
}

CodeTables SelectItemsUtil::tables() const
{
    const CodeTables current = current_ ? current_() : CodeTables{};
    // The mark is tested, not the content, so tables that were emptied but stay marked built are
    // used as they are. A fresh build is not stored here, so each call repeats it until the hook
    // answers built tables.
    return current.built ? current : build();
}

QString SelectItemsUtil::lookup(const char* table, const QString& key) const
{
    // The name must match one in kTables exactly, as value() answers an empty list for any other.
    // With "buySign" and key "2" the result is the text of "sellFlag".
    return getSelectItemsValue(tables().tables.value(QLatin1String(table)), key);
}

SelectItems SelectItemsUtil::getBuySignSelectItems() const
{
    return tables().tables.value(QStringLiteral("buySign"));
}

SelectItems SelectItemsUtil::addAllItemWithSelctItems(const SelectItems& items) const
{
    const CodeTables t = tables();
    SelectItems out;
    // A default-made SelectItem has a null key, which tells that there is no such entry. With
    // built tables the two buySign items become three: "-1000", "1", "2".
    if (!t.all.key.isNull()) out.append(t.all);
    out.append(items);
    return out;
}

QString SelectItemsUtil::getSelectItemsValue(const SelectItems& items, const QString& key)
{
    // Keys are compared as text, not as numbers: "01" does not find "1".
    for (const auto& item : items)
        if (item.key == key) return item.displayText;
    return QStringLiteral("");
}

QString SelectItemsUtil::getBuySignSelectItemWithKey(const QString& key) const { return lookup("buySign", key); }
QString SelectItemsUtil::getContractTransferSignSelectItemWithKey(const QString& key) const
{
    return lookup("contractTransferSign", key);
}
QString SelectItemsUtil::getDealModeSelectItemWithKey(const QString& key) const { return lookup("dealMode", key); }
QString SelectItemsUtil::getOrderStatusSelectItemWithKey(const QString& key) const
{
    return lookup("orderStatus", key);
}
QString SelectItemsUtil::getTransferModeSelectItemWithKey(const QString& key) const
{
    return lookup("transferMode", key);
}
// These codes start at "0", so a zero here is a real state and not a missing value.
QString SelectItemsUtil::getCommodityStatusSelectItemWithKey(const QString& key) const
{
    return lookup("commodityStatus", key);
}
QString SelectItemsUtil::getTradeAlgorithmSelectItemWithKey(const QString& key) const
{
    return lookup("tradeAlgorithm", key);
}
QString SelectItemsUtil::getwithdrawTypeSelectItemWithKey(const QString& key) const
{
    return lookup("withdrawType", key);
}
QString SelectItemsUtil::getSettlementDeclarationTypeSelectItemWithKey(const QString& key) const
{
    return lookup("settlementDeclarationType", key);
}
// The negative answer is code "2"; a "0" finds no entry and gives an empty text.
QString SelectItemsUtil::getIsJoinMatchedTradeSelectItemWithKey(const QString& key) const
{
    return lookup("isJoinMatchedTrade", key);
}

} // namespace qorv
