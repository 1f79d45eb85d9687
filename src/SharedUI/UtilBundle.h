#pragma once
// The kit's resource bundle "QorvUtilBundle.bundle": its texts by key and its pictures.
#include "platform/ui/Bundle.h"

#include <QObject>
#include <QPointer>

namespace qorv::UtilBundle {

inline Bundle bundle()
{
    return Bundle(QStringLiteral("QorvUtilBundle.bundle"));
}
inline QString text(const QString& key)
{
    return bundle().localizedString(key);
}
inline QPixmap image(const QString& name)
{
    return bundle().image(name);
}

} // namespace qorv::UtilBundle

namespace qorv {

// A delegate held without ownership. When the delegate is also a QObject, a delegate
// that has been destroyed is dropped instead of being called (the phone's unretained
// delegates would call into freed memory).
template <typename T>
class WeakDelegate {
public:
    WeakDelegate() = default;
    WeakDelegate(T* d) { *this = d; }   // NOLINT: assignment from a plain pointer is the point
    WeakDelegate& operator=(T* d)
    {
        ptr_ = d;
        object_ = dynamic_cast<QObject*>(d);
        tracked_ = object_ != nullptr;
        return *this;
    }
    T* get() const { return (tracked_ && !object_) ? nullptr : ptr_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }

private:
    T* ptr_ = nullptr;
    QPointer<QObject> object_;
    bool tracked_ = false;
};

} // namespace qorv
