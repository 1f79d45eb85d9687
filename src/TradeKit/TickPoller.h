#pragma once
// A polling thread that does its work on its first tick and then on every N-th tick
// (N = ticksPerPoll), sleeping one tick on its Clock in between. A poll that raises is
// logged and the loop goes on at the next tick.
//
// A poller may follow a subject (a commodity): setSubject() with a different one (a nil
// current subject counts as different) restarts the count, so the next tick polls the
// new subject at once; the same subject changes nothing.
//
// A subclass overrides poll(), or a caller hands a function to the constructor.
#include "platform/PollingThread.h"

#include <QMutex>
#include <QString>
#include <functional>

namespace qorv {

class TickPoller : public PollingThread {
    Q_OBJECT
public:
    using Poll = std::function<void(const QString& subject)>;

    explicit TickPoller(int ticksPerPoll, Poll poll = {}, std::shared_ptr<Clock> clock = Clock::current());
    ~TickPoller() override;

    int ticksPerPoll() const { return ticksPerPoll_; }
    void setSubject(const QString& subject);
    QString subject() const;
    // Before start(): the first poll comes N ticks from now instead of at once (a poller
    // that takes over the cadence of one that has just polled, or retries after a failure).
    void delayFirstPoll();
    // The next tick polls again, whatever the count (a poll that failed, or one whose news
    // must be followed up at once).
    void pollAgainNextTick();

protected:
    // One poll, on this thread, for the subject current when it fell due.
    virtual void poll(const QString& subject);
    void run() override;

private:
    // Whether this tick polls; moves the count on (guarded by mutex_).
    bool countTick(QString* subject);

    const int ticksPerPoll_;
    const Poll poll_;
    mutable QMutex mutex_;
    QString subject_;
    int count_ = 0;
    bool sleepFirst_ = false;
};

} // namespace qorv
