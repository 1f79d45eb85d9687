#pragma once
// A repeating timer of the GUI thread that keeps the injected clock's time, so a test
// moves it by advancing the clock. It looks at the clock every few milliseconds of real
// time and fires once per due time passed (a late look fires once, not for every missed
// interval).
#include "platform/Clock.h"

#include <QObject>
#include <functional>
#include <memory>

class QTimer;

namespace qorv {

class Quotation_ClockTimer : public QObject {
    Q_OBJECT
public:
    explicit Quotation_ClockTimer(std::function<void()> fire, std::shared_ptr<Clock> clock = Clock::current(),
                                  QObject* parent = nullptr);
    // First firing firstMs from now, then every intervalMs.
    void start(qint64 firstMs, qint64 intervalMs);
    void stop();
    bool isActive() const;

private:
    void look();

    std::function<void()> fire_;
    std::shared_ptr<Clock> clock_;
    QTimer* poll_;
    qint64 dueMs_ = 0;
    qint64 intervalMs_ = 0;
};

} // namespace qorv
