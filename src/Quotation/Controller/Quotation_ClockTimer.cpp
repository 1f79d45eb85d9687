#include "Quotation/Controller/Quotation_ClockTimer.h"

#include "platform/PollingThread.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace qorv {

namespace {

// Sleeps on a clock that does not pass in real time, to each due time of its timer (the
// same sequence the timer keeps: a late wake-up skips the due times it passed), and each
// time has the timer look at the clock. The due times are absolute: time the clock moves
// before this thread begins to sleep still counts.
class ClockWaiter : public PollingThread {
public:
    ClockWaiter(QObject* timer, std::function<void()> look, qint64 firstDueMs, qint64 intervalMs,
                std::shared_ptr<Clock> clock)
        : PollingThread(std::move(clock)), timer_(timer), look_(std::move(look)), firstDueMs_(firstDueMs)
    {
        setObjectName(QStringLiteral("Quotation_ClockTimer"));
        setTickInterval(intervalMs);
    }
    ~ClockWaiter() override { stopAndWait(); }

protected:
    void run() override
    {
        qint64 due = firstDueMs_;
        while (!isCancelled()) {
            const qint64 now = clock()->steadyMs();
            if (now < due) {
                if (!sleepFor(due - now)) return;
                continue;
            }
            // Queued to the timer's thread; dropped there once the timer has gone.
            QMetaObject::invokeMethod(timer_, look_, Qt::QueuedConnection);
            while (due <= now) due += tickInterval();
        }
    }

private:
    QObject* const timer_;
    const std::function<void()> look_;
    const qint64 firstDueMs_;
};

} // namespace

Quotation_ClockTimer::Quotation_ClockTimer(std::function<void()> fire, std::shared_ptr<Clock> clock, QObject* parent)
    : QObject(parent), fire_(std::move(fire)), clock_(clock ? std::move(clock) : Clock::system()),
      realTime_(dynamic_cast<SystemClock*>(clock_.get()) != nullptr), timer_(new QTimer(this))
{
    timer_->setSingleShot(true);
    // A coarse timer may fire a little early, which would cost a second wake-up to reach
    // the due time.
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &Quotation_ClockTimer::look);
}

Quotation_ClockTimer::~Quotation_ClockTimer()
{
    stop();
}

void Quotation_ClockTimer::start(qint64 firstMs, qint64 intervalMs)
{
    stop();
    const qint64 now = clock_->steadyMs();
    dueMs_ = now + std::max<qint64>(0, firstMs);
    intervalMs_ = std::max<qint64>(1, intervalMs);
    active_ = true;
    if (realTime_) {
        arm(now);
        return;
    }
    const QPointer<Quotation_ClockTimer> self(this);
    waiter_ = std::make_unique<ClockWaiter>(
        this,
        [self] {
            if (self) self->look();
        },
        dueMs_, intervalMs_, clock_);
    waiter_->start();
}

void Quotation_ClockTimer::stop()
{
    active_ = false;
    timer_->stop();
    waiter_.reset();
}

void Quotation_ClockTimer::look()
{
    if (!active_) return;
    qint64 now = clock_->steadyMs();
    if (now >= dueMs_) {
        while (dueMs_ <= now) dueMs_ += intervalMs_;
        const QPointer<Quotation_ClockTimer> self(this);
        fire_();
        if (!self || !active_) return;
        now = clock_->steadyMs();
    }
    arm(now);
}

void Quotation_ClockTimer::arm(qint64 nowMs)
{
    if (!realTime_) return;   // the waiter looks again an interval on
    timer_->start(static_cast<int>(std::clamp<qint64>(dueMs_ - nowMs, 0, std::numeric_limits<int>::max())));
}

} // namespace qorv
