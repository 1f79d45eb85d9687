#pragma once
#include "platform/Clock.h"

#include <QThread>
#include <atomic>
#include <memory>

namespace qorv {

// Base of the client's polling threads: a loop that does one step per tick and then
// sleeps one tick (1 s unless changed) on its Clock, until pleaseStop(). Sleeping on the
// injected clock lets tests move time with ManualClock::advance instead of waiting.
//
// A subclass overrides tick() (and acts on every Nth count), or run() for a loop of its
// own built from isCancelled() and sleepFor(). A subclass whose tick() uses its own
// members calls stopAndWait() in its destructor: by the time this base destructor
// runs, the subclass part is gone.
class PollingThread : public QThread {
    Q_OBJECT
public:
    explicit PollingThread(std::shared_ptr<Clock> clock = Clock::current(), QObject* parent = nullptr);
    ~PollingThread() override;

    // Marks the thread cancelled and cuts its current sleep short; does not wait. Called
    // from another thread, an exchange the step is waiting in gives up (see
    // currentThreadStopRequested), so the loop ends soon after. Safe from the thread itself.
    void pleaseStop();
    // pleaseStop(), then waits for the loop to end (not when called from the thread).
    void stopAndWait();
    bool isCancelled() const { return cancelled_.load(std::memory_order_acquire); }
    // Whether the calling thread is a polling thread that another thread has asked to
    // stop. A network transfer looks at it while it waits for bytes and gives up once it
    // is set, so an owner stopping a poller never waits out the transfer's time-out. A
    // thread that stops itself keeps its transfers: it may still have work to finish (a
    // trade-day restart runs on the poller it replaces).
    static bool currentThreadStopRequested();

    const std::shared_ptr<Clock>& clock() const { return clock_; }
    qint64 tickInterval() const { return tickMs_.load(); }
    void setTickInterval(qint64 ms) { tickMs_.store(ms); }

protected:
    // One step of the loop: count is the number of ticks before this one (0 the first
    // time). An exception thrown here is reported and the loop goes on.
    virtual void tick(int count);
    // Sleeps ms of the clock's time; false when cut short by pleaseStop().
    bool sleepFor(qint64 ms);
    void run() override;

private:
    std::shared_ptr<Clock> clock_;
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> stoppedFromOutside_{false};
    std::atomic<qint64> tickMs_{1000};
};

} // namespace qorv
