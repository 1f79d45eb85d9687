#pragma once
// The code tables: for each coded field of the trade servers (buy/sell sign, order status,
// deal mode...), its codes in order with the texts shown. Texts are the module bundle's,
// looked up when the tables are built (each session start, so a language change shows at
// the next one). The tables live in the module's memory: a trade-day restart drops them
// and builds them again, and screens read whole snapshots.
#include "M6TradeTemplate/M6TradeProfile.h"
#include "TradeKit/SessionStore.h"

#include <QHash>
#include <QList>
#include <QString>

namespace qorv {

class M6Trade_MemoryData;

struct M6Trade_SelectItemVO {
    QString key;           // the code as the server sends it
    QString displayText;   // the text shown
    bool operator==(const M6Trade_SelectItemVO& o) const { return key == o.key && displayText == o.displayText; }
};
using M6Trade_SelectItems = QList<M6Trade_SelectItemVO>;

struct M6Trade_CodeTables {
    bool built = false;
    QHash<QString, M6Trade_SelectItems> tables;   // by table name
    M6Trade_SelectItemVO all;                    // the "all" entry of the query filters
};

class M6Trade_SelectItemsUtil {
public:
    inline static const StoreKey<M6Trade_CodeTables> kCodeTables{"codeTables"};
    // The key of the "all" entry: no restriction by that field.
    static constexpr const char* kAllKey = "-1000";

    explicit M6Trade_SelectItemsUtil(M6TradeProfile profile);

    // Builds every table into the memory's session (epoch); dispose drops them.
    void initialize(M6Trade_MemoryData& memory, SessionStore::Epoch epoch) const;
    void dispose(M6Trade_MemoryData& memory) const;

    // Lookups on the module's memory. Before the session's first build the tables are
    // built on the spot; after dispose every lookup answers an empty text.
    M6Trade_SelectItems getBuySignSelectItems() const;
    // A new list: the "all" entry, then the given entries (a plain copy without it).
    M6Trade_SelectItems addAllItemWithSelctItems(const M6Trade_SelectItems& items) const;
    // The text of the first entry with the code; empty (not nil) when none has it.
    static QString getSelectItemsValue(const M6Trade_SelectItems& items, const QString& key);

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

    // The tables as built from the profile's bundle now.
    M6Trade_CodeTables build() const;

private:
    M6Trade_CodeTables tables() const;
    QString lookup(const char* table, const QString& key) const;

    const M6TradeProfile profile_;
};

} // namespace qorv
