/*
 * Passes each tick of the polling loop to the function given at construction.
 */
#include "Quotation/Thread/Quotation_PageRefreshThread.h"

namespace qorv {

Quotation_PageRefreshThread::Quotation_PageRefreshThread(std::function<void()> step, qint64 intervalMs,
                                                         std::shared_ptr<Clock> clock)
    : PollingThread(std::move(clock)), step_(std::move(step))
{
    setObjectName(QStringLiteral("Quotation_PageRefreshThread"));
    setTickInterval(intervalMs);
}

Quotation_PageRefreshThread::~Quotation_PageRefreshThread()
{
    // Joined here because step_ is destroyed before the base destructor runs, and a late tick
    // would call a dead function.
    stopAndWait();
}

void Quotation_PageRefreshThread::tick(int)
{
    step_();
}

} // namespace qorv
