#pragma once
// A process-wide instance that can be dropped and made again: the memory data of the
// shell, trade management and quotation live this way, so a logout or a test can start
// from a fresh one. Every holder enrols in one registry while it exists, so
// SharedInstances::disposeAll() drops them all without knowing their types.
#include <QMutex>
#include <QMutexLocker>
#include <functional>
#include <memory>

namespace qorv {

class SharedInstances {
public:
    // Drops the instance of every live holder; each next get() makes a fresh one.
    static void disposeAll();
    // Holders alive now (with or without an instance).
    static int holderCount();

private:
    template <typename T>
    friend class SharedInstance;
    static void enrol(const void* holder, std::function<void()> dispose);
    static void withdraw(const void* holder);
};

template <typename T>
class SharedInstance {
public:
    SharedInstance()
    {
        SharedInstances::enrol(this, [this] { dispose(); });
    }
    ~SharedInstance() { SharedInstances::withdraw(this); }
    SharedInstance(const SharedInstance&) = delete;
    SharedInstance& operator=(const SharedInstance&) = delete;

    // The instance, made by make() (under the lock) when there is none.
    template <typename Make>
    std::shared_ptr<T> get(Make&& make)
    {
        QMutexLocker lock(&mutex_);
        if (!instance_) instance_ = make();
        return instance_;
    }
    std::shared_ptr<T> get()
    {
        return get([] { return std::make_shared<T>(); });
    }
    // The instance if there is one, without making it.
    std::shared_ptr<T> existing() const
    {
        QMutexLocker lock(&mutex_);
        return instance_;
    }
    // Forgets the instance; the next get() makes a new one. The old one is released
    // outside the lock: its destructor may wait for threads that call get().
    void dispose()
    {
        std::shared_ptr<T> old;
        {
            QMutexLocker lock(&mutex_);
            old.swap(instance_);
        }
    }

private:
    mutable QMutex mutex_;
    std::shared_ptr<T> instance_;
};

} // namespace qorv
