/*
 * Turns a page's ask function into a repeating timer and takes that timer down again. The interval
 * is settled once at the start, so a changed refresh setting counts only from the next start.
 */
#include "Quotation/Controller/Quotation_PagePolling.h"

#include "Quotation/Quotation_MemoryData.h"

#include <QPointer>

namespace qorv {

std::unique_ptr<Quotation_ClockTimer> Quotation_startPagePolling(QObject* page, std::function<void()> ask, const QString& name,
                                                       qint64 intervalMs)
{
    const qint64 seconds = Quotation_MemoryData::getInstance()->askforDataTimeSpace.load();
    // A setting of 5 gives 5000 ms; 0 or less gives 3000.
    if (intervalMs <= 0) intervalMs = (seconds > 0 ? seconds : 3) * 1000;
    QPointer<QObject> self(page);
    auto poller = std::make_unique<Quotation_ClockTimer>(
        [self, ask = std::move(ask)] {
            // Once the page has been destroyed, a late tick does nothing.
            if (self) ask();
        },
        Clock::current());
    poller->setObjectName(name);
    poller->start(intervalMs, intervalMs);
    return poller;
}

void Quotation_stopPagePolling(std::unique_ptr<Quotation_ClockTimer>& poller)
{
    if (!poller) return;
    poller->stop();
    poller.reset();
}

} // namespace qorv
