#pragma once
// The M3 modules' picker item lists live in the module's memory: the session start builds
// them from the profile's item tables (texts looked up in the module's bundle) and the
// commodity list of that moment; the trade-day restart and the logout drop them. Screens
// read whole snapshots; after a drop every list is empty (and the lookups answer "") until
// the next build.
#include "M3TradeTemplate/M3TradeProfile.h"
#include "TradeKit/SelectItem.h"
#include "TradeKit/SessionStore.h"

namespace qorv {

class M3Trade_MemoryData;

class M3Trade_SelectItemsUtil {
public:
    // The commodity list's table: one item per listed commodity, "ID(name)".
    static constexpr const char* kCommodityTable = "commodity";
    inline static const StoreKey<CodeTables> kCodeTables{"codeTables"};

    explicit M3Trade_SelectItemsUtil(M3TradeProfile profile);

    // Builds every list into the memory's session (epoch); dispose drops them.
    void initialize(M3Trade_MemoryData& memory, SessionStore::Epoch epoch) const;
    void dispose(M3Trade_MemoryData& memory) const;

    // The lists as built from the bundle and the memory's commodities now.
    CodeTables build(const M3Trade_MemoryData& memory) const;

    // The list of a table in the memory (empty when none is built or after a drop).
    SelectItems items(const QString& table) const;
    // The key of the "all" item.
    static QString getAllItemKey() { return QString::fromLatin1(SelectItemsUtil::kAllKey); }
    // A new list: the "all" item first when the lists are built, then the given items.
    SelectItems addAllItemWithSelctItems(const SelectItems& items) const;
    // The text of the first item whose code equals key as a number ("2" and "02" alike;
    // the commodity list compares IDs as text); "" when none.
    static QString getSelectItemsValue(const SelectItems& items, const QString& key);

private:
    CodeTables tables() const;

    const M3TradeProfile profile_;
};

} // namespace qorv
