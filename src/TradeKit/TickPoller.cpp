/*
 * Runs a loop on its own thread that counts ticks and calls the poll when one falls due. Other
 * threads steer it through the subject, count and sleep flag, all guarded by mutex_; run() reads
 * the flag once, at its start.
 */
#include "TradeKit/TickPoller.h"

#include "HttpTrade/QorvLog.h"
#include "platform/Errors.h"

#include <QMutexLocker>

namespace qorv {

// Held to at least 1, because countTick() takes a remainder by it.
TickPoller::TickPoller(int ticksPerPoll, Poll poll, std::shared_ptr<Clock> clock)
    : PollingThread(std::move(clock)), ticksPerPoll_(qMax(1, ticksPerPoll)), poll_(std::move(poll))
{
}

TickPoller::~TickPoller()
{
    // The loop uses poll_ and mutex_, so it must end before they are destroyed.
    stopAndWait();
}

void TickPoller::setSubject(const QString& subject)
{
    QMutexLocker lock(&mutex_);
    if (!subject_.isNull() && subject_ == subject) return;
    subject_ = subject;
    count_ = 0;
}

QString TickPoller::subject() const
{
    QMutexLocker lock(&mutex_);
    return subject_;
}

void TickPoller::delayFirstPoll()
{
    QMutexLocker lock(&mutex_);
    count_ = 1;
    sleepFirst_ = true;
}

void TickPoller::pollAgainNextTick()
{
    QMutexLocker lock(&mutex_);
    count_ = 0;
}

void TickPoller::poll(const QString& subject)
{
    if (poll_) poll_(subject);
}

// With ticksPerPoll_ 3 the count goes 0 (poll, set to 1), 1, 2, 3 (poll, set to 1), so polls fall
// on ticks 0, 3 and 6.
bool TickPoller::countTick(QString* subject)
{
    QMutexLocker lock(&mutex_);
    if (count_ % ticksPerPoll_ != 0) {
        ++count_;
        return false;
    }
    count_ = 1;
    *subject = subject_;
    return true;
}

void TickPoller::run()
{
    bool sleepFirst = false;
    {
        QMutexLocker lock(&mutex_);
        sleepFirst = sleepFirst_;
    }
    // A delayed poller starts where the previous one left off: its first tick is a tick
    // from now, its first poll ticksPerPoll ticks from now.
    if (sleepFirst) sleepFor(tickInterval());
    while (!isCancelled()) {
        QString subject;
        // The lock is released before the poll runs, so a poll may call setSubject() or
        // pollAgainNextTick() without deadlock, and the count they reset stands.
        if (countTick(&subject)) {
            try {
                poll(subject);
            } catch (const QorvException& e) {
                QORV_LOG_ERROR("%@", e.reason());
            } catch (const std::exception& e) {
                QORV_LOG_ERROR("%@", QString::fromUtf8(e.what()));
            }
        }
        sleepFor(tickInterval());
    }
}

} // namespace qorv
