#pragma once
#include "platform/Clock.h"

#include <QMutex>
#include <QWaitCondition>
#include <atomic>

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

private:
    mutable QMutex countMutex_;
    mutable QWaitCondition counted_;
    int begun_ = 0;
};

} // namespace qorv::test
