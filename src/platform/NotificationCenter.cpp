#include "platform/NotificationCenter.h"

#include <atomic>

namespace qorv {

struct NotificationCenter::Entry {
    ObserverId id = 0;
    QString name;
    const QObject* context = nullptr;   // identity only; never dereferenced
    QPointer<const QObject> guard;      // taken on adding, while the context was alive
    Callback callback;
    QMetaObject::Connection contextWatch;
    std::atomic<bool> removed{false};
};

namespace {
// The observers this thread is inside of, innermost first (an observer may post again).
struct Delivery {
    const QObject* context;
    const QPointer<const QObject>* guard;
    const Delivery* outer;
};
thread_local const Delivery* currentDelivery = nullptr;

class DeliveryScope {
public:
    DeliveryScope(const QObject* context, const QPointer<const QObject>* guard)
        : delivery_{context, guard, currentDelivery}
    {
        currentDelivery = &delivery_;
    }
    ~DeliveryScope() { currentDelivery = delivery_.outer; }
    DeliveryScope(const DeliveryScope&) = delete;
    DeliveryScope& operator=(const DeliveryScope&) = delete;

private:
    Delivery delivery_;
};
} // namespace

NotificationCenter::NotificationCenter() = default;

const QPointer<const QObject>* NotificationCenter::deliveryGuard(const QObject* context)
{
    if (!context) return nullptr;
    for (const Delivery* d = currentDelivery; d; d = d->outer)
        if (d->context == context) return d->guard;
    return nullptr;
}

NotificationCenter::~NotificationCenter()
{
    QMutexLocker l(&mutex_);
    for (const auto& e : entries_) {
        e->removed.store(true);
        QObject::disconnect(e->contextWatch);
    }
    entries_.clear();
}

NotificationCenter& NotificationCenter::defaultCenter()
{
    // Never destroyed: contexts that die during the process's exit still find it.
    static NotificationCenter* center = new NotificationCenter();
    return *center;
}

NotificationCenter::ObserverId NotificationCenter::addObserver(const QString& name, const QObject* context,
                                                               Callback callback)
{
    if (!callback) return 0;
    auto entry = std::make_shared<Entry>();
    entry->name = name;
    entry->context = context;
    entry->guard = context;
    entry->callback = std::move(callback);
    QMutexLocker l(&mutex_);
    entry->id = nextId_++;
    if (context) {
        // Direct: runs inside the context's destruction, on whatever thread destroys
        // it, so no later post can reach the dying object.
        const ObserverId id = entry->id;
        std::weak_ptr<Entry> weak = entry;
        entry->contextWatch = QObject::connect(context, &QObject::destroyed, [this, weak, id] {
            if (auto e = weak.lock()) e->removed.store(true);
            removeObserver(id);
        });
    }
    entries_.push_back(entry);
    return entry->id;
}

void NotificationCenter::removeWhere(const std::function<bool(const Entry&)>& pred)
{
    std::vector<std::shared_ptr<Entry>> gone;
    {
        QMutexLocker l(&mutex_);
        auto it = entries_.begin();
        while (it != entries_.end()) {
            if (pred(**it)) {
                (*it)->removed.store(true);
                gone.push_back(*it);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Outside the lock: disconnecting may wait on the context's own connection lock.
    for (const auto& e : gone) QObject::disconnect(e->contextWatch);
}

void NotificationCenter::removeObserver(ObserverId id)
{
    removeWhere([id](const Entry& e) { return e.id == id; });
}

void NotificationCenter::removeObserver(const QObject* context, const QString& name)
{
    if (!context) return;
    removeWhere([&](const Entry& e) { return e.context == context && (name.isEmpty() || e.name == name); });
}

void NotificationCenter::post(const QString& name, std::any object, const QVariantMap& userInfo)
{
    post(Notification{name, std::move(object), userInfo});
}

void NotificationCenter::post(const Notification& notification)
{
    std::vector<std::shared_ptr<Entry>> targets;
    {
        QMutexLocker l(&mutex_);
        for (const auto& e : entries_) {
            if (e->name.isEmpty() || e->name == notification.name) targets.push_back(e);
        }
    }
    // Called without the lock, so an observer may post, add or remove observers.
    for (const auto& e : targets) {
        if (e->removed.load(std::memory_order_acquire)) continue;
        const DeliveryScope scope(e->context, &e->guard);
        e->callback(notification);
    }
}

int NotificationCenter::observerCount() const
{
    QMutexLocker l(&mutex_);
    return static_cast<int>(entries_.size());
}

} // namespace qorv
