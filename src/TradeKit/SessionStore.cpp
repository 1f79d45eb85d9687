#include "TradeKit/SessionStore.h"

#include "platform/NotificationCenter.h"
#include "platform/SharedInstance.h"

#include <QMutexLocker>
#include <QVariantMap>

namespace qorv {

namespace detail {
quint64 allocateStoreKeyId()
{
    static std::atomic<quint64> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
} // namespace detail

namespace {

// One shared instance per module. The holders are never removed: a module that logs out
// and in again reuses its holder, and there are a handful of modules.
struct Registry {
    QMutex mutex;
    QHash<QString, std::shared_ptr<SharedInstance<SessionStore>>> holders;

    std::shared_ptr<SharedInstance<SessionStore>> holder(const QString& module, bool create)
    {
        QMutexLocker lock(&mutex);
        auto it = holders.find(module);
        if (it != holders.end()) return *it;
        if (!create) return nullptr;
        return holders.insert(module, std::make_shared<SharedInstance<SessionStore>>()).value();
    }
};

Registry& registry()
{
    static Registry r;
    return r;
}

} // namespace

SessionStore::SessionStore(ModuleProfile profile) : profile_(std::move(profile)) {}

SessionStore::~SessionStore() = default;

std::shared_ptr<SessionStore> SessionStore::sharedFor(const ModuleProfile& profile,
                                                      const std::function<std::shared_ptr<SessionStore>()>& make)
{
    return registry().holder(profile.moduleKey(), true)->get(make);
}

std::shared_ptr<SessionStore> SessionStore::existing(const ModuleProfile& profile)
{
    const auto holder = registry().holder(profile.moduleKey(), false);
    return holder ? holder->existing() : nullptr;
}

void SessionStore::disposeProfile(const ModuleProfile& profile)
{
    if (const auto store = existing(profile)) store->dispose();
}

QString SessionStore::changedNotificationName() const
{
    return profile_.notificationName(QString::fromLatin1(kStoreChangedNotification));
}

SessionStore::Epoch SessionStore::epoch() const
{
    QMutexLocker lock(&mutex_);
    return disposed_ ? 0 : epoch_;
}

bool SessionStore::isDisposed() const
{
    QMutexLocker lock(&mutex_);
    return disposed_;
}

SessionStore::Epoch SessionStore::beginSession()
{
    QHash<quint64, std::shared_ptr<const void>> dropped;
    Epoch started = 0;
    {
        QMutexLocker lock(&mutex_);
        if (disposed_) return 0;
        dropped.swap(tables_);
        started = ++epoch_;
    }
    // The old tables are released here, outside the lock; readers may still hold them.
    postChanged(QString());
    return started;
}

void SessionStore::dispose()
{
    QHash<quint64, std::shared_ptr<const void>> dropped;
    {
        QMutexLocker lock(&mutex_);
        if (disposed_) return;
        disposed_ = true;
        ++epoch_;
        dropped.swap(tables_);
    }
    // Let the module's shared instance go, when it is still this store: the next session
    // starts from a fresh one.
    // Held until the notification is out, in case the holder had the last reference.
    std::shared_ptr<SessionStore> self;
    if (const auto holder = registry().holder(profile_.moduleKey(), false)) {
        self = holder->existing();
        if (self.get() == this) holder->dispose();
    }
    postChanged(QString());
}

std::shared_ptr<const void> SessionStore::find(quint64 id) const
{
    QMutexLocker lock(&mutex_);
    return tables_.value(id);
}

bool SessionStore::store(quint64 id, std::shared_ptr<const void> value, Epoch epoch)
{
    QMutexLocker lock(&mutex_);
    if (disposed_ || epoch != epoch_) return false;
    // The previous table is released with `value`, outside this lock: readers never wait
    // for a large table to be freed.
    tables_[id].swap(value);
    return true;
}

void SessionStore::postChanged(const QString& table)
{
    QVariantMap info;
    if (!table.isNull()) info.insert(QStringLiteral("table"), table);
    NotificationCenter::defaultCenter().post(changedNotificationName(), static_cast<const SessionStore*>(this), info);
}

} // namespace qorv
