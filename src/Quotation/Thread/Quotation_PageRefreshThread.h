#pragma once
// The refresh thread of a quotation page or list screen: one step every refresh interval
// on the clock, until the screen stops it. Steps only ask for data; answers reach the
// screens through the module's notifications.
#include "platform/PollingThread.h"

#include <functional>
#include <memory>

namespace qorv {

// A polling thread that runs one step per tick (the page refresh of a list screen).
class Quotation_PageRefreshThread : public PollingThread {
    Q_OBJECT
public:
    Quotation_PageRefreshThread(std::function<void()> step, qint64 intervalMs, std::shared_ptr<Clock> clock);
    ~Quotation_PageRefreshThread() override;

protected:
    void tick(int count) override;

private:
    std::function<void()> step_;
};

} // namespace qorv
