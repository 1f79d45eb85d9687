#pragma once
#include <QDateTime>
#include <QMutex>
#include <QWaitCondition>
#include <atomic>
#include <memory>

namespace qorv {

// Everything that waits or stamps asks the clock, so tests can move time instead of
// sleeping. The system clock really sleeps; a ManualClock wakes its sleepers when a
// test advances it.
//
// A clock has two readings. now() names times (what a trader reads, a day, a log line);
// the wall clock behind it can be set back or on at any moment (a manual correction, a
// time-zone fix, a machine resumed from a snapshot). steadyMs() only ever moves forward
// at the pace of real time, and every wait and every interval is measured on it: a wait
// timed on the wall clock would stop for as long as the clock went back.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Milliseconds from an origin of no meaning; never goes back.
    virtual qint64 steadyMs() const = 0;
    // Sleeps for ms of this clock's time. Without `stop` it returns early when
    // interrupt() is called; with `stop` it returns early once the flag is set, which an
    // interrupt() makes it look at (others' interrupts leave its sleep whole). The flag is
    // read under the lock interrupt() takes, so a stop set just before interrupt() is
    // never missed however the two interleave.
    virtual void sleepFor(qint64 ms, const std::atomic<bool>* stop = nullptr) = 0;
    // Sleeps until steadyMs() reaches dueMs, under the same rules. A loop that has fixed
    // its due time sleeps this way: with a relative sleep, time moved between reading the
    // clock and the sleep beginning would be lost.
    virtual void sleepUntil(qint64 dueMs, const std::atomic<bool>* stop = nullptr);
    virtual void interrupt() = 0;

    static std::shared_ptr<Clock> system();
    // The clock new objects take by default; tests replace it.
    static std::shared_ptr<Clock> current();
    static void setCurrent(std::shared_ptr<Clock> clock);
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 steadyMs() const override;
    void sleepFor(qint64 ms, const std::atomic<bool>* stop = nullptr) override;
    void interrupt() override;

private:
    QMutex mutex_;
    QWaitCondition wake_;
    quint64 generation_ = 0;
};

class ManualClock : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
    QDateTime now() const override;
    qint64 steadyMs() const override;
    // Every sleep, relative or not, ends in sleepUntil: a subclass that watches sleeps
    // overrides that one alone.
    void sleepFor(qint64 ms, const std::atomic<bool>* stop = nullptr) override;
    void sleepUntil(qint64 dueMs, const std::atomic<bool>* stop = nullptr) override;
    void interrupt() override;
    // Moves time on and wakes every sleeper whose time has come.
    void advance(qint64 ms);
    // Sets the wall clock by ms (back when negative) as a correction of it would: now()
    // moves, steadyMs() and every sleep stay where they were.
    void setWallClockBy(qint64 ms);
    // Number of threads currently sleeping on this clock (lets tests wait for a tick).
    int sleepers() const;
    // Blocks (in real time, bounded) until at least n threads sleep on this clock.
    bool waitForSleepers(int n, int timeoutMs = 5000) const;

private:
    mutable QMutex mutex_;
    mutable QWaitCondition changed_;
    qint64 nowMs_;
    // Far from 0, as a real steady clock counting from boot is: a reading is never taken
    // for "none yet".
    qint64 steadyMs_ = 86'400'000;
    int sleepers_ = 0;
    quint64 interrupts_ = 0;
};

} // namespace qorv
