#pragma once
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace qorv {

// One posted notification. object is whatever the poster sends along (a reply record
// as std::shared_ptr<T>, a text, nothing); objectAs<T>() reads it back when it is a T.
struct Notification {
    QString name;
    std::any object;
    QVariantMap userInfo;

    template <typename T>
    const T* objectAs() const { return std::any_cast<T>(&object); }
};

// The notification centre: post() calls every observer of the name synchronously, on
// the posting thread, before it returns. An observer lives until it is removed or its
// context object is destroyed. Observers added or removed while a notification is
// being delivered, from the same thread or another, are safe: one removed before its
// turn is not called, one added during delivery waits for the next post.
// Observers that touch screens from a polling thread's notification move to the main
// queue themselves (MainQueue::post(context, ...)). While an observer runs, its context may
// be being destroyed on the main thread, so the poster's thread must not make a guard from
// the raw context pointer: deliveryGuard() hands MainQueue the guard the observer took
// when it was added, while the context was surely alive.
class NotificationCenter {
public:
    using Callback = std::function<void(const Notification&)>;
    using ObserverId = quint64;

    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    static NotificationCenter& defaultCenter();

    // An empty name observes every notification. context may be null (then only
    // removeObserver(id) ends the observer).
    ObserverId addObserver(const QString& name, const QObject* context, Callback callback);
    void removeObserver(ObserverId id);
    // Every observer of context (of every name, or of the one name given).
    void removeObserver(const QObject* context, const QString& name = QString());

    void post(const QString& name, std::any object = {}, const QVariantMap& userInfo = {});
    void post(const Notification& notification);

    int observerCount() const;

    // On a thread that is delivering a notification to an observer of context (in any
    // centre), the guard taken when that observer was added; null otherwise.
    static const QPointer<const QObject>* deliveryGuard(const QObject* context);

private:
    struct Entry;
    void removeWhere(const std::function<bool(const Entry&)>& pred);

    mutable QMutex mutex_;
    std::vector<std::shared_ptr<Entry>> entries_;
    ObserverId nextId_ = 1;
};

} // namespace qorv
