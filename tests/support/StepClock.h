#pragma once
#include "platform/Clock.h"

#include <QMutex>
#include <QWaitCondition>
#include <atomic>
#include <functional>

namespace qorv::test {

// A manual clock that also counts the sleeps begun on it: step() moves time and returns
// once the given number of sleeps has begun after the move, so a test knows each tick's
// requests are done.
class StepClock : public ManualClock {
public:
    void sleepUntil(qint64 dueMs, const std::atomic<bool>* stop = nullptr) override;
    int sleepsBegun() const;
    // Waits (bounded, real time) until n sleeps have begun.
    bool waitForSleeps(int n, int timeoutMs = 10000) const;
    // Once `sleeps` pollers sleep, moves time by ms and waits until they have begun their
    // next sleeps.
    bool step(qint64 ms = 1000, int sleeps = 1);
    // Steps a second at a time, serving the GUI thread between steps, until done() holds;
    // at most maxTicks steps, then a last wait in real time for what the final step set
    // going. For pollers that act every N ticks while others share the clock: each step
    // is a tick for whichever poller slept, so counting ticks exactly would be fragile.
    // The last wait is long, for what must happen; a caller that checks what must not
    // happen (nothing shown after maxTicks) gives a short one.
    bool tickUntil(const std::function<bool()>& done, int maxTicks, int lastWaitMs = 20000);

private:
    mutable QMutex countMutex_;
    mutable QWaitCondition counted_;
    int begun_ = 0;
};

} // namespace qorv::test
