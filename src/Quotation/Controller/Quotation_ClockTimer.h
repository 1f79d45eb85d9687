#pragma once
// A repeating timer of the GUI thread that keeps the injected clock's time: it fires once
// per due time passed (a late look fires once, not for every missed interval), and a test
// moves it by advancing the clock. On the real clock it is one event-loop timer armed for
// the next due time, so a screen that refreshes every few seconds wakes the GUI thread
// once per refresh and has no thread of its own. Another clock (a test's ManualClock)
// does not pass in real time: a helper thread sleeps on it and has the timer look at the
// clock an interval after each look.
#include "platform/Clock.h"

#include <QObject>
#include <functional>
#include <memory>

class QTimer;

namespace qorv {

class PollingThread;

class Quotation_ClockTimer : public QObject {
    Q_OBJECT
public:
    explicit Quotation_ClockTimer(std::function<void()> fire, std::shared_ptr<Clock> clock = Clock::current(),
                                  QObject* parent = nullptr);
    ~Quotation_ClockTimer() override;
    // First firing firstMs from now, then every intervalMs.
    void start(qint64 firstMs, qint64 intervalMs);
    // No firing after this returns.
    void stop();
    bool isActive() const { return active_; }
    // When it fires next, on its clock's steady reading (a wall clock set back must not
    // hold a refresh up for as long as it went back).
    qint64 dueMs() const { return dueMs_; }

private:
    void look();
    void arm(qint64 nowMs);

    std::function<void()> fire_;
    std::shared_ptr<Clock> clock_;
    const bool realTime_;
    QTimer* timer_;
    std::unique_ptr<PollingThread> waiter_;
    qint64 dueMs_ = 0;
    qint64 intervalMs_ = 0;
    bool active_ = false;
};

} // namespace qorv
