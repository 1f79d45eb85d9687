/*
 * Turns the profile's item tables and the memory's commodity rows into one CodeTables value,
 * publishes it under a single key and answers lookups from it. The readers go through tables(),
 * which takes whatever memory exists for the profile, so a lookup with no memory gets an unbuilt
 * value instead of an error. Lists are replaced as a whole and never edited in place.
 */
#include "M3TradeTemplate/M3Trade_SelectItemsUtil.h"

#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "platform/ui/Bundle.h"
#include "HttpTrade/ReplyCode.h"

namespace qorv {

M3Trade_SelectItemsUtil::M3Trade_SelectItemsUtil(M3TradeProfile profile) : profile_(std::move(profile)) {}

CodeTables M3Trade_SelectItemsUtil::build(const M3Trade_MemoryData& memory) const
{
    const Bundle bundle = profile_.module.bundle();
    CodeTables built;
    built.built = true;
    for (const auto& table : profile_.itemTables) {
        SelectItems items;
        for (const auto& item : table.items) items.append({item.key, bundle.localizedString(item.displayText)});
        built.tables.insert(table.name, items);
    }
    SelectItems commodities;
    // The rows must be in the memory before build runs; later ones wait for the next build. An ID
    // "A1" named "Copper" gives the text "A1(Copper)".
    for (const auto& row : *memory.snapshot(M3Trade_MemoryData::kCommodityInfoArray))
        commodities.append({row->commodityID, QStringLiteral("%1(%2)").arg(row->commodityID, row->commodityName)});
    built.tables.insert(QLatin1String(kCommodityTable), commodities);
    built.all = {getAllItemKey(), bundle.localizedString(QStringLiteral("allItem"))};
    return built;
}

void M3Trade_SelectItemsUtil::initialize(M3Trade_MemoryData& memory, SessionStore::Epoch epoch) const
{
    memory.publish(kCodeTables, build(memory), epoch);
}

void M3Trade_SelectItemsUtil::dispose(M3Trade_MemoryData& memory) const
{
    memory.publish(kCodeTables, CodeTables());
}

CodeTables M3Trade_SelectItemsUtil::tables() const
{
    const auto memory = M3Trade_MemoryData::existingFor(profile_);
    return memory ? *memory->snapshot(kCodeTables) : CodeTables();
}

SelectItems M3Trade_SelectItemsUtil::items(const QString& table) const
{
    return tables().tables.value(table);
}

SelectItems M3Trade_SelectItemsUtil::addAllItemWithSelctItems(const SelectItems& items) const
{
    // Read once, so the built flag and the "all" item come from the same build.
    const CodeTables current = tables();
    SelectItems out;
    if (current.built) out.append(current.all);
    out.append(items);
    return out;
}

QString M3Trade_SelectItemsUtil::getSelectItemsValue(const SelectItems& items, const QString& key)
{
    // Codes that are integers compare as numbers ("01" is item "1"); any other text must be
    // the item's key itself.
    const std::optional<qint64> number = ReplyCode::integer(key);
    for (const auto& item : items) {
        const std::optional<qint64> code = ReplyCode::integer(item.key);
        // Key "02" passes item "1" and stops at item "2"; a key "A1" has no number and matches
        // only the item "A1".
        if (number && code ? *code == *number : item.key == key) return item.displayText;
    }
    return QString(QLatin1String(""));
}

} // namespace qorv
