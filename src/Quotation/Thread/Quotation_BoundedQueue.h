#pragma once
// A queue of at most `bound` items shared between any number of producers and one
// consumer thread. A push beyond the bound drops the oldest items, so the newest is
// always kept: a stalled consumer never makes a producer (the GUI thread among them) wait,
// and what it finally takes is the latest wish. Once closed it takes nothing more.
#include <QList>
#include <QMutex>
#include <QWaitCondition>

#include <optional>
#include <utility>

namespace qorv {

template <class T>
class Quotation_BoundedQueue {
public:
    explicit Quotation_BoundedQueue(int bound) : bound_(bound) {}

    int bound() const { return bound_; }

    // Appends item, drops the oldest beyond the bound and wakes a waiting consumer;
    // nothing once closed.
    void push(T item)
    {
        QMutexLocker lock(&mutex_);
        if (closed_) return;
        items_.append(std::move(item));
        while (items_.size() > bound_) items_.removeFirst();
        condition_.wakeAll();
    }

    // Waits, without a time limit, until an item waits, the queue is closed or stop()
    // holds; answers whether an item waits. stop() is read under the queue's lock, so a
    // stopper that sets its flag and then calls wake() is never missed: an idle consumer
    // sleeps until there is work or a stop, and costs no wake-ups meanwhile.
    template <class Stop>
    bool waitForItems(Stop&& stop)
    {
        QMutexLocker lock(&mutex_);
        while (items_.isEmpty() && !closed_ && !stop()) condition_.wait(&mutex_);
        return !items_.isEmpty() && !closed_;
    }

    // The oldest item, or none; never waits.
    std::optional<T> takeNow()
    {
        QMutexLocker lock(&mutex_);
        if (items_.isEmpty()) return std::nullopt;
        return items_.takeFirst();
    }

    // The waiting items, oldest first.
    QList<T> snapshot() const
    {
        QMutexLocker lock(&mutex_);
        return items_;
    }
    QList<T> takeAll()
    {
        QMutexLocker lock(&mutex_);
        return std::exchange(items_, {});
    }

    void wake()
    {
        QMutexLocker lock(&mutex_);
        condition_.wakeAll();
    }
    // Empties the queue for good and wakes the consumer.
    void close()
    {
        QMutexLocker lock(&mutex_);
        closed_ = true;
        items_.clear();
        condition_.wakeAll();
    }

private:
    const int bound_;
    mutable QMutex mutex_;
    QWaitCondition condition_;
    QList<T> items_;
    bool closed_ = false;
};

} // namespace qorv
