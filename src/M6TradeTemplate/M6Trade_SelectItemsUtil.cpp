/*
 * Ties the kit's code-table lookups to the module's memory, where initialize() publishes built
 * tables and dispose() publishes empty ones.
 */
#include "M6TradeTemplate/M6Trade_SelectItemsUtil.h"

#include "M6TradeTemplate/M6Trade_MemoryData.h"

namespace qorv {

// The lambda keeps its own copy of the profile and returns the tables by value, not a reference
// into the snapshot.
M6Trade_SelectItemsUtil::M6Trade_SelectItemsUtil(M6TradeProfile profile)
    : SelectItemsUtil(profile.module, [profile] { return *M6Trade_MemoryData::forProfile(profile)->snapshot(kCodeTables); })
{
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

} // namespace qorv
