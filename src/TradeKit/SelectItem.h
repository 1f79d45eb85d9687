#pragma once
// The code tables: for each coded field of the trade servers (buy/sell sign, order status,
// deal mode...), its codes in order with the texts shown. Texts are the module bundle's,
// looked up when the tables are built (a module builds them at each session start, so a
// language change shows at the next one). Where the built tables live is the module's:
// lookups read them through a hook, and build them on the spot when the module has none yet.
#include "TradeKit/ModuleProfile.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

namespace qorv {

struct SelectItem {
    QString key;           // the code as the server sends it
    QString displayText;   // the text shown
    bool operator==(const SelectItem& o) const { return key == o.key && displayText == o.displayText; }
};
using SelectItems = QList<SelectItem>;

struct CodeTables {
    bool built = false;
    QHash<QString, SelectItems> tables;   // by table name
    SelectItem all;                       // the "all" entry of the query filters
};

class SelectItemsUtil {
public:
    // The key of the "all" entry: no restriction by that field.
    static constexpr const char* kAllKey = "-1000";
    // The module's tables as they stand; not built: built here from the bundle.
    using Current = std::function<CodeTables()>;

    SelectItemsUtil(ModuleProfile module, Current current);

    // Lookups on the module's current tables (after the module empties them every lookup
    // answers an empty text).
    SelectItems getBuySignSelectItems() const;
    // A new list: the "all" entry, then the given entries (a plain copy without it).
    SelectItems addAllItemWithSelctItems(const SelectItems& items) const;
    // The text of the first entry with the code; empty (not nil) when none has it.
    static QString getSelectItemsValue(const SelectItems& items, const QString& key);

    QString getBuySignSelectItemWithKey(const QString& key) const;
    QString getContractTransferSignSelectItemWithKey(const QString& key) const;
    QString getDealModeSelectItemWithKey(const QString& key) const;
    QString getOrderStatusSelectItemWithKey(const QString& key) const;
    QString getTransferModeSelectItemWithKey(const QString& key) const;
    QString getCommodityStatusSelectItemWithKey(const QString& key) const;
    QString getTradeAlgorithmSelectItemWithKey(const QString& key) const;
    QString getwithdrawTypeSelectItemWithKey(const QString& key) const;
    QString getSettlementDeclarationTypeSelectItemWithKey(const QString& key) const;
    QString getIsJoinMatchedTradeSelectItemWithKey(const QString& key) const;

    // The tables as built from the module's bundle now.
    CodeTables build() const;

private:
    CodeTables tables() const;
    QString lookup(const char* table, const QString& key) const;

    const ModuleProfile module_;
    const Current current_;
};

} // namespace qorv
