#include "support/StepClock.h"

#include "support/TestSupport.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

namespace qorv::test {

void StepClock::sleepUntil(qint64 dueMs, const std::atomic<bool>* stop)
{
    {
        QMutexLocker lock(&countMutex_);
        ++begun_;
        counted_.wakeAll();
    }
    ManualClock::sleepUntil(dueMs, stop);
}

int StepClock::sleepsBegun() const
{
    QMutexLocker lock(&countMutex_);
    return begun_;
}

bool StepClock::waitForSleeps(int n, int timeoutMs) const
{
    QMutexLocker lock(&countMutex_);
    QDeadlineTimer deadline(timeoutMs);
    while (begun_ < n)
        if (!counted_.wait(&countMutex_, deadline)) return begun_ >= n;
    return true;
}

bool StepClock::step(qint64 ms, int sleeps)
{
    // A poller that has counted its sleep may not be waiting yet: moving time before it
    // waits would make it sleep a whole tick from the new time.
    if (!waitForSleepers(sleeps)) return false;
    const int target = sleepsBegun() + sleeps;
    advance(ms);
    return waitForSleeps(target);
}

bool StepClock::tickUntil(const std::function<bool()>& done, int maxTicks, int lastWaitMs)
{
    for (int tick = 0; tick < maxTicks; ++tick) {
        if (pumpUntil(done, 20)) return true;
        // No poller came back to sleep: nothing left on this clock acts on the next tick,
        // so further steps would only wait out their time-outs one by one.
        if (!step()) break;
    }
    return pumpUntil(done, lastWaitMs);
}

} // namespace qorv::test
