#include "platform/PollingThread.h"

#include <QDebug>
#include <exception>

namespace qorv {

PollingThread::PollingThread(std::shared_ptr<Clock> clock, QObject* parent)
    : QThread(parent), clock_(clock ? std::move(clock) : Clock::current())
{
}

PollingThread::~PollingThread()
{
    stopAndWait();
}

void PollingThread::pleaseStop()
{
    if (QThread::currentThread() != this) stoppedFromOutside_.store(true, std::memory_order_release);
    cancelled_.store(true, std::memory_order_release);
    clock_->interrupt();
}

void PollingThread::stopAndWait()
{
    pleaseStop();
    if (QThread::currentThread() == this) return;
    wait();
}

bool PollingThread::currentThreadStopRequested()
{
    const auto* self = qobject_cast<const PollingThread*>(QThread::currentThread());
    return self && self->stoppedFromOutside_.load(std::memory_order_acquire);
}

bool PollingThread::sleepFor(qint64 ms)
{
    // The due time is fixed once, so time moved before the sleep begins counts, and a
    // wake-up before it (a real clock may wake early) sleeps on to the same due time.
    const qint64 due = clock_->steadyMs() + ms;
    while (!isCancelled()) {
        if (clock_->steadyMs() >= due) return true;
        clock_->sleepUntil(due, &cancelled_);
    }
    return false;
}

void PollingThread::tick(int) {}

void PollingThread::run()
{
    int count = 0;
    while (!isCancelled()) {
        try {
            tick(count);
        } catch (const std::exception& e) {
            qWarning("%s tick failed: %s", metaObject()->className(), e.what());
        } catch (...) {
            qWarning("%s tick failed", metaObject()->className());
        }
        ++count;
        if (isCancelled()) break;
        sleepFor(tickInterval());
    }
}

} // namespace qorv
