#pragma once
// A module's session store: the tables of its memory data (the trader's session, commodity
// lists, order and deal caches, code tables) that polling threads write and screens read.
//
// Contract:
// - A table is replaced whole. publish() swaps in a new table under the store's lock;
//   nothing ever changes a published table in place, so a snapshot a reader holds stays
//   valid and unchanged however the store moves on. Rows of row tables are held as
//   pointers to const for the same reason; a writer hands its rows over and keeps no
//   mutable reference to them.
// - update() is the read-modify-write of one table (a merge of a reply page into a
//   cache): writers are serialised, so two merges never lose each other's rows, while
//   readers keep reading the previous table during the merge.
// - Sessions: epoch() names the running session. A writer that may outlive its session (a
//   polling thread, a trade-day restart) takes the epoch when it starts and publishes with
//   it; beginSession() (a new trade day) and dispose() (logout, re-logon) move the epoch
//   on, so whatever those writers publish afterwards is dropped. After dispose() every
//   table reads empty and nothing is accepted again: the module's next session gets a new
//   store from forProfile().
// - Each accepted change posts the profile's notification "<notificationPrefix>" +
//   kStoreChangedNotification on the writer's thread, after the locks are released (an
//   observer may read or write the store), with the
//   store as its object (twins of two generations share notification prefixes, so an
//   observer compares the object) and the table's name under "table" in userInfo.
//
// Tables are named by typed keys, declared once per module or template:
//   inline const StoreKey<RowTable<DealVO>> kDeals{"dealDetailsArray"};
//   store->publish(kDeals, freezeRows(reply->resultList->recs), epoch);
//   for (const auto& deal : *store->snapshot(kDeals)) ...
#include "TradeKit/ModuleProfile.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

namespace qorv {

class SessionStore;

// The identity of a table and the type of what it holds. Two keys are the same table only
// when they are the same key object (or copies of it): a name is for logs and
// notifications, never for lookups, so two keys of different types never meet.
namespace detail {
quint64 allocateStoreKeyId();
}

template <typename T>
class StoreKey {
public:
    explicit StoreKey(const char* name) : name_(QString::fromLatin1(name)), id_(detail::allocateStoreKeyId()) {}
    const QString& name() const { return name_; }
    quint64 id() const { return id_; }

private:
    QString name_;
    quint64 id_;
};

// A table of rows whose rows nobody changes once published.
template <typename Row>
using RowTable = QList<std::shared_ptr<const Row>>;

// The rows of a reply as a row table (the pointers are copied, the rows are handed over).
template <typename Row>
RowTable<Row> freezeRows(const QList<std::shared_ptr<Row>>& rows)
{
    return RowTable<Row>(rows.cbegin(), rows.cend());
}

class SessionStore {
public:
    using Epoch = quint64;
    static constexpr const char* kStoreChangedNotification = "sessionStore_changed";

    explicit SessionStore(ModuleProfile profile);
    virtual ~SessionStore();
    SessionStore(const SessionStore&) = delete;
    SessionStore& operator=(const SessionStore&) = delete;

    // The module's store, made (as a Store, which takes the profile in its constructor)
    // when the module has none. One store per module (ModuleProfile::moduleKey()); asking
    // with a Store type other than the one the store was made as is a programming error
    // and answers null.
    template <typename Store = SessionStore>
    static std::shared_ptr<Store> forProfile(const ModuleProfile& profile)
    {
        return std::dynamic_pointer_cast<Store>(
            sharedFor(profile, [&profile]() -> std::shared_ptr<SessionStore> { return std::make_shared<Store>(profile); }));
    }
    // The same, the store made by make() when the module has none (a store whose
    // constructor takes more than the module profile).
    template <typename Store, typename Make>
    static std::shared_ptr<Store> forProfile(const ModuleProfile& profile, Make&& make)
    {
        return std::dynamic_pointer_cast<Store>(
            sharedFor(profile, [&make]() -> std::shared_ptr<SessionStore> { return make(); }));
    }
    // The module's store if it has one, without making it.
    static std::shared_ptr<SessionStore> existing(const ModuleProfile& profile);
    // Disposes the module's store (when it has one); other modules' stores stay.
    static void disposeProfile(const ModuleProfile& profile);

    const ModuleProfile& profile() const { return profile_; }
    // The name of the notification this store posts on each change.
    QString changedNotificationName() const;

    // The running session; 0 once disposed.
    Epoch epoch() const;
    bool isDisposed() const;
    // Starts a new session: every table is dropped and writers of the old session are
    // refused from now on. Answers the new epoch (0 on a disposed store, which stays so).
    Epoch beginSession();
    // Ends the store for good: tables read empty, writers are refused, and the module's
    // shared instance lets go of it so its next forProfile() makes a fresh store. A
    // module's store that owns more than tables (threads, files to save) ends those
    // first and then calls this.
    virtual void dispose();

    // The current table; an empty T when it was never published, after beginSession()
    // and after dispose(). Never null.
    template <typename T>
    std::shared_ptr<const T> snapshot(const StoreKey<T>& key) const
    {
        std::shared_ptr<const void> value = find(key.id());
        if (!value) return empty<T>();
        return std::static_pointer_cast<const T>(std::move(value));
    }

    // Replaces the table when epoch is still the running session; false when dropped.
    template <typename T>
    bool publish(const StoreKey<T>& key, T value, Epoch epoch)
    {
        auto table = std::make_shared<const T>(std::move(value));
        {
            QMutexLocker writer(&writerMutex_);
            if (!store(key.id(), std::move(table), epoch)) return false;
        }
        postChanged(key.name());
        return true;
    }
    // The same for the running session, whichever it is (a writer that cannot outlive
    // its session: the session start itself, a screen on the main thread).
    template <typename T>
    bool publish(const StoreKey<T>& key, T value)
    {
        return publish(key, std::move(value), epoch());
    }

    // Replaces the table by merge(current table), writers serialised; false when dropped
    // (merge is not called then).
    template <typename T, typename Merge>
    bool update(const StoreKey<T>& key, Epoch epoch, Merge&& merge)
    {
        {
            QMutexLocker writer(&writerMutex_);
            if (epoch == 0 || epoch != this->epoch()) return false;
            const std::shared_ptr<const T> current = snapshot(key);
            if (!store(key.id(), std::make_shared<const T>(merge(*current)), epoch)) return false;
        }
        postChanged(key.name());
        return true;
    }

private:
    template <typename T>
    static std::shared_ptr<const T> empty()
    {
        static const std::shared_ptr<const T> none = std::make_shared<const T>();
        return none;
    }
    static std::shared_ptr<SessionStore> sharedFor(const ModuleProfile& profile,
                                                   const std::function<std::shared_ptr<SessionStore>()>& make);

    std::shared_ptr<const void> find(quint64 id) const;
    // Swaps the table in when epoch is the running session (writer lock held).
    bool store(quint64 id, std::shared_ptr<const void> value, Epoch epoch);
    void postChanged(const QString& table);

    const ModuleProfile profile_;
    // Serialises writers, so an update() reads and replaces its table with no other write
    // in between; never held by readers.
    QMutex writerMutex_;
    // Guards tables_ and epoch_; held only to look up, copy or swap a pointer.
    mutable QMutex mutex_;
    QHash<quint64, std::shared_ptr<const void>> tables_;
    Epoch epoch_ = 1;
    bool disposed_ = false;
};

} // namespace qorv
