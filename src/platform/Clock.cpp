#include "platform/Clock.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>

namespace qorv {

namespace {
QMutex currentMutex;
std::shared_ptr<Clock>& currentClock()
{
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}
} // namespace

std::shared_ptr<Clock> Clock::system()
{
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

std::shared_ptr<Clock> Clock::current()
{
    QMutexLocker l(&currentMutex);
    return currentClock();
}

void Clock::setCurrent(std::shared_ptr<Clock> clock)
{
    QMutexLocker l(&currentMutex);
    currentClock() = clock ? std::move(clock) : system();
}

namespace {
bool stopped(const std::atomic<bool>* stop)
{
    return stop && stop->load(std::memory_order_acquire);
}

// A sleeper with a stop flag is woken by an interrupt only to look at its flag: clocks are
// shared, and another poller being stopped must not cut this one's sleep short (it would
// begin a sleep again that no time passed for). One without a flag ends at any interrupt.
bool interrupted(const std::atomic<bool>* stop, quint64 generationAtStart, quint64 generationNow)
{
    return stop ? stopped(stop) : generationAtStart != generationNow;
}
} // namespace

void Clock::sleepUntil(qint64 dueMs, const std::atomic<bool>* stop)
{
    const qint64 left = dueMs - steadyMs();
    if (left > 0) sleepFor(left, stop);
}

qint64 SystemClock::steadyMs() const
{
    // The monotonic clock Qt reads, as its deadlines do.
    return QDeadlineTimer::current().deadline();
}

void SystemClock::sleepFor(qint64 ms, const std::atomic<bool>* stop)
{
    QMutexLocker l(&mutex_);
    const quint64 gen = generation_;
    QDeadlineTimer deadline(ms);
    while (!interrupted(stop, gen, generation_) && !deadline.hasExpired()) wake_.wait(&mutex_, deadline);
}

void SystemClock::interrupt()
{
    QMutexLocker l(&mutex_);
    ++generation_;
    wake_.wakeAll();
}

ManualClock::ManualClock(QDateTime start) : nowMs_(start.toMSecsSinceEpoch()) {}

QDateTime ManualClock::now() const
{
    QMutexLocker l(&mutex_);
    return QDateTime::fromMSecsSinceEpoch(nowMs_);
}

qint64 ManualClock::steadyMs() const
{
    QMutexLocker l(&mutex_);
    return steadyMs_;
}

void ManualClock::sleepFor(qint64 ms, const std::atomic<bool>* stop)
{
    qint64 from = 0;
    {
        QMutexLocker l(&mutex_);
        from = steadyMs_;
    }
    // Measured from the call: a test may move time before this thread gets to wait.
    sleepUntil(from + ms, stop);
}

void ManualClock::sleepUntil(qint64 dueMs, const std::atomic<bool>* stop)
{
    QMutexLocker l(&mutex_);
    const quint64 gen = interrupts_;
    ++sleepers_;
    changed_.wakeAll();
    while (steadyMs_ < dueMs && !interrupted(stop, gen, interrupts_)) changed_.wait(&mutex_);
    --sleepers_;
    changed_.wakeAll();
}

void ManualClock::interrupt()
{
    QMutexLocker l(&mutex_);
    ++interrupts_;
    changed_.wakeAll();
}

void ManualClock::advance(qint64 ms)
{
    QMutexLocker l(&mutex_);
    nowMs_ += ms;
    // A steady clock never goes back, whatever a test asks of the wall clock.
    if (ms > 0) steadyMs_ += ms;
    changed_.wakeAll();
}

void ManualClock::setWallClockBy(qint64 ms)
{
    QMutexLocker l(&mutex_);
    nowMs_ += ms;
}

int ManualClock::sleepers() const
{
    QMutexLocker l(&mutex_);
    return sleepers_;
}

bool ManualClock::waitForSleepers(int n, int timeoutMs) const
{
    QMutexLocker l(&mutex_);
    QDeadlineTimer deadline(timeoutMs);
    while (sleepers_ < n) {
        if (!changed_.wait(&mutex_, deadline)) return sleepers_ >= n;
    }
    return true;
}

} // namespace qorv
