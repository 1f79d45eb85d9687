#pragma once
// Asks the platform every 1800 seconds whether the logged-on user's session still lives,
// answering the challenge number of the previous check. -101 means the session is gone:
// the user is forgotten (on the main thread, where screens read it). Nothing in the
// shell starts this thread; whoever does stops it with pleaseStop(), which ends it
// within the current tick.
#include "platform/PollingThread.h"

#include <QMutex>
#include <QString>

namespace qorv {

class CustomMarket_CheckLogonThread : public PollingThread {
    Q_OBJECT
public:
    static constexpr qint64 kIntervalMs = 1800 * 1000;
    explicit CustomMarket_CheckLogonThread(std::shared_ptr<Clock> clock = Clock::current(), QObject* parent = nullptr);
    ~CustomMarket_CheckLogonThread() override;

    // The number of the last check that succeeded (empty before one has).
    QString quotionStr() const;

protected:
    void tick(int count) override;

private:
    void check();

    mutable QMutex mutex_;
    QString quotionStr_;
};

} // namespace qorv
