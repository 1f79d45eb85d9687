#pragma once
// A restart of a module's session that keeps some of its tables: a trade-day restart keeps
// the trader and the lists that do not belong to one day, and drops the day's caches.
#include "TradeKit/SessionStore.h"

#include <functional>

namespace qorv {

// store.beginSession(), the given tables published again as they were under the new
// session; writers of the old session are refused all the same. Answers the new epoch (0
// on a disposed store, which keeps nothing).
template <typename... T>
SessionStore::Epoch beginSessionKeeping(SessionStore& store, const StoreKey<T>&... keys)
{
    const std::function<void(SessionStore::Epoch)> again[] = {
        [&store, &key = keys, kept = store.snapshot(keys)](SessionStore::Epoch e) { store.publish(key, *kept, e); }...};
    const SessionStore::Epoch epoch = store.beginSession();
    if (epoch != 0)
        for (const auto& publishAgain : again) publishAgain(epoch);
    return epoch;
}

} // namespace qorv
