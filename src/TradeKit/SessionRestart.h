#pragma once
// A restart of a module's session that keeps some of its tables: a trade-day restart keeps
// the trader and the lists that do not belong to one day, and drops the day's caches.
#include "TradeKit/SessionStore.h"

#include <QString>

#include <atomic>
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

// Whether the trade day a reply names moves the session on to a new day. A reply that
// names no day (cut short, or a centre's empty success) says nothing of the day: taken as
// a new one, it would restart the session on every poll, each restart with a poller of its
// own that asks again.
inline bool isNewTradeDay(const QString& known, const QString& replied)
{
    return !replied.isEmpty() && replied != known;
}

// A trade-day reload that failed. The day's poller is what notices the next day, so a
// failed reload must not leave the module without one: the failure is marked, and the
// poller's next poll runs the reload again instead of its own query.
class PendingReload
{
public:
    void clear() { pending_.store(false); }
    void mark() { pending_.store(true); }
    bool isPending() const { return pending_.load(); }

    // Reloads the day. A failure is logged and, unless the session moved on meanwhile
    // (stillCurrent false), marked, and startPoller gives the module a running poller to
    // retry it at its next poll (the day's poller was stopped for the reload).
    void reload(const std::function<void()>& reloadDay, const std::function<bool()>& stillCurrent,
                const std::function<void()>& startPoller);

    // Runs reload when a failed one is marked (the mark taken first, so a second failure
    // marks it again); answers whether it ran.
    bool retry(const std::function<void()>& reload)
    {
        bool pending = true;
        if (!pending_.compare_exchange_strong(pending, false)) return false;
        reload();
        return true;
    }

private:
    std::atomic<bool> pending_{false};
};

} // namespace qorv
