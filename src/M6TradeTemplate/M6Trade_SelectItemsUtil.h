#pragma once
// The M6 modules' code tables live in the module's memory: each session start builds them,
// a trade-day restart drops them and builds them again, and screens read whole snapshots.
#include "M6TradeTemplate/M6TradeProfile.h"
#include "TradeKit/SelectItem.h"
#include "TradeKit/SessionStore.h"


namespace qorv {

class M6Trade_MemoryData;

using M6Trade_SelectItemVO = SelectItem;
using M6Trade_SelectItems = SelectItems;
using M6Trade_CodeTables = CodeTables;

// The trade kit's lookups over the tables kept in the module's memory.
class M6Trade_SelectItemsUtil : public SelectItemsUtil {
public:
    inline static const StoreKey<M6Trade_CodeTables> kCodeTables{"codeTables"};

    explicit M6Trade_SelectItemsUtil(M6TradeProfile profile);

    // Builds every table into the memory's session (epoch); dispose drops them. Before the
    // session's first build, lookups build the tables on the spot; after dispose every
    // lookup answers an empty text.
    void initialize(M6Trade_MemoryData& memory, SessionStore::Epoch epoch) const;
    void dispose(M6Trade_MemoryData& memory) const;
};

} // namespace qorv
