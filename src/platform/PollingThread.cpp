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
    // Several threads share one clock, and an interrupt wakes all of them: sleep again
    // until this thread's own time has come, unless it is the one being stopped.
    const qint64 due = clock_->now().toMSecsSinceEpoch() + ms;
    while (!isCancelled()) {
        const qint64 left = due - clock_->now().toMSecsSinceEpoch();
        if (left <= 0) return true;
        clock_->sleepFor(left, &cancelled_);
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
