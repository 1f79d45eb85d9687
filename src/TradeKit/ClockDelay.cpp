/*
 * Keeps waiting calls in a list ordered by due time, which a repeating 20 ms timer checks against
 * the clock for as long as the list has entries.
 */
#include "TradeKit/ClockDelay.h"

#include <QTimer>

namespace qorv {

ClockDelay::ClockDelay(QObject* owner, std::shared_ptr<Clock> clock)
    : QObject(owner), clock_(std::move(clock)), timer_(new QTimer(this))
{
    timer_->setInterval(20);
    connect(timer_, &QTimer::timeout, this, &ClockDelay::look);
}

void ClockDelay::schedule(qint64 delayMs, std::function<void()> call)
{
    if (delayMs <= 0 && due_.isEmpty()) {
        if (call) call();
        return;
    }
    const qint64 now = clock_->steadyMs();
    // Never before a call scheduled earlier.
    const qint64 at = qMax(now + qMax<qint64>(delayMs, 0), due_.isEmpty() ? now : due_.last().atMs);
    // With the clock at 1000, a 500 ms call followed by a 100 ms call gives 1500 for both.
    due_.append({at, std::move(call)});
    if (!timer_->isActive()) timer_->start();
}

void ClockDelay::look()
{
    const qint64 now = clock_->steadyMs();
    // Due calls leave due_ before they run, so a call that schedules another does not alter the
    // list being walked.
    QList<std::function<void()>> ready;
    while (!due_.isEmpty() && due_.first().atMs <= now) ready.append(due_.takeFirst().call);
    if (due_.isEmpty()) timer_->stop();
    for (const auto& call : ready)
        if (call) call();
}

} // namespace qorv
