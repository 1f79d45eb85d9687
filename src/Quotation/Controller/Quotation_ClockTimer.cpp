#include "Quotation/Controller/Quotation_ClockTimer.h"

#include <QDateTime>
#include <QTimer>

namespace qorv {

namespace {
constexpr int kLookMs = 20;
} // namespace

Quotation_ClockTimer::Quotation_ClockTimer(std::function<void()> fire, std::shared_ptr<Clock> clock, QObject* parent)
    : QObject(parent), fire_(std::move(fire)), clock_(clock ? std::move(clock) : Clock::system()), poll_(new QTimer(this))
{
    poll_->setInterval(kLookMs);
    connect(poll_, &QTimer::timeout, this, &Quotation_ClockTimer::look);
}

void Quotation_ClockTimer::start(qint64 firstMs, qint64 intervalMs)
{
    dueMs_ = clock_->now().toMSecsSinceEpoch() + firstMs;
    intervalMs_ = std::max<qint64>(1, intervalMs);
    poll_->start();
}

void Quotation_ClockTimer::stop()
{
    poll_->stop();
}

bool Quotation_ClockTimer::isActive() const
{
    return poll_->isActive();
}

void Quotation_ClockTimer::look()
{
    const qint64 now = clock_->now().toMSecsSinceEpoch();
    if (now < dueMs_) return;
    while (dueMs_ <= now) dueMs_ += intervalMs_;
    fire_();
}

} // namespace qorv
