#pragma once
// Calls that wait a pause on the injected clock before they run on the GUI thread, in the
// order they were scheduled (a later call never overtakes an earlier one). The GUI thread
// does not block meanwhile: a short timer looks at the clock, so a test moves the pause by
// advancing its clock. Pending calls go with the owner.
//
// GUI thread only.
#include "platform/Clock.h"

#include <QList>
#include <QObject>
#include <functional>
#include <memory>

class QTimer;

namespace qorv {

class ClockDelay : public QObject {
    Q_OBJECT
public:
    explicit ClockDelay(QObject* owner, std::shared_ptr<Clock> clock = Clock::current());

    // Runs call delayMs from now (at once, before returning, when delayMs is 0 or less and
    // nothing is pending).
    void schedule(qint64 delayMs, std::function<void()> call);
    int pending() const { return static_cast<int>(due_.size()); }

private:
    void look();

    struct Due {
        qint64 atMs;   // on the clock's steady reading
        std::function<void()> call;
    };
    std::shared_ptr<Clock> clock_;
    QList<Due> due_;
    QTimer* timer_;
};

} // namespace qorv
