#pragma once
// Whoever calls back later (a dispatcher after an exchange, a picker after a tap) holds
// the one it calls back without owning it, and must never call into an object that is
// gone. Two kinds of lifetime can be watched: a shared object (held through a weak_ptr)
// and a QObject (held through a QPointer). A plain pointer to an object that is neither
// is held as it is: its owner promises that it outlives the holder.
#include <QObject>
#include <QPointer>
#include <memory>
#include <type_traits>

namespace qorv {

// Whether something whose lifetime was handed in still exists. Empty: never alive.
class LifetimeGuard {
public:
    LifetimeGuard() = default;
    LifetimeGuard(std::nullptr_t) {}
    // Watches a QObject.
    LifetimeGuard(const QObject* object) : object_(object), mode_(object ? Mode::Object : Mode::None) {}
    // Watches a shared object without keeping it alive.
    template <typename T>
    LifetimeGuard(const std::shared_ptr<T>& shared) : shared_(shared), mode_(shared ? Mode::Shared : Mode::None)
    {
    }
    // Alive for as long as the holder chooses to believe it (a plain pointer's promise).
    static LifetimeGuard unwatched()
    {
        LifetimeGuard g;
        g.mode_ = Mode::Promised;
        return g;
    }

    bool alive() const
    {
        switch (mode_) {
        case Mode::None: return false;
        case Mode::Object: return !object_.isNull();
        case Mode::Shared: return !shared_.expired();
        case Mode::Promised: return true;
        }
        return false;
    }
    // Whether the holder was told to believe it alive (unwatched()): no object stands for
    // the receiver at all.
    bool isUnwatched() const { return mode_ == Mode::Promised; }
    // For a shared object: a strong reference for the length of a call, so it cannot
    // die half-way through (null for the other kinds).
    std::shared_ptr<const void> pin() const { return mode_ == Mode::Shared ? shared_.lock() : nullptr; }

private:
    enum class Mode { None, Object, Shared, Promised };
    QPointer<const QObject> object_;
    std::weak_ptr<const void> shared_;
    Mode mode_ = Mode::None;
};

// A delegate implementing Protocol, held without ownership. Made from a shared object,
// from a pointer (watched when the object is a QObject), or from a protocol object and
// a QObject that stands for its lifetime.
template <typename Protocol>
class WeakDelegate {
public:
    WeakDelegate() = default;
    WeakDelegate(std::nullptr_t) {}
    template <typename T, typename = std::enable_if_t<std::is_base_of_v<Protocol, T>>>
    WeakDelegate(const std::shared_ptr<T>& delegate) : ptr_(delegate.get()), guard_(delegate)
    {
    }
    template <typename T, typename = std::enable_if_t<std::is_base_of_v<Protocol, T>>>
    WeakDelegate(T* delegate) : ptr_(delegate), guard_(guardOf(delegate))   // NOLINT: a pointer is the usual form
    {
    }
    WeakDelegate(Protocol* delegate, const QObject* lifetime) : ptr_(delegate), guard_(delegate ? lifetime : nullptr) {}

    // The delegate while it exists, else nullptr. Read on the thread that owns the
    // delegate: a QObject can only be known alive on its own thread.
    Protocol* get() const { return guard_.alive() ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    Protocol* operator->() const { return get(); }

    // Calls fn with the delegate when it still exists; a shared delegate is kept alive
    // for the length of the call.
    template <typename Fn>
    void with(Fn&& fn) const
    {
        const auto pinned = guard_.pin();
        if (Protocol* d = get()) fn(*d);
    }

private:
    template <typename T>
    static LifetimeGuard guardOf(T* delegate)
    {
        if (!delegate) return {};
        if constexpr (std::is_base_of_v<QObject, T>) {
            return LifetimeGuard(static_cast<const QObject*>(delegate));
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (auto* object = dynamic_cast<const QObject*>(delegate)) return LifetimeGuard(object);
        }
        return LifetimeGuard::unwatched();
    }

    Protocol* ptr_ = nullptr;
    LifetimeGuard guard_;
};

} // namespace qorv
