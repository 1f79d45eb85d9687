#include "Quotation/Controller/Quotation_PagePolling.h"

#include "Quotation/Quotation_MemoryData.h"
#include "platform/MainQueue.h"

#include <QPointer>
#include <atomic>

namespace qorv {

std::unique_ptr<Quotation_PageRefreshThread> Quotation_startPagePolling(QObject* page, std::function<void()> ask,
                                                                        const QString& threadName, qint64 intervalMs)
{
    const qint64 seconds = Quotation_MemoryData::getInstance()->askforDataTimeSpace.load();
    if (intervalMs <= 0) intervalMs = (seconds > 0 ? seconds : 3) * 1000;
    // The polling thread steps at once when started; that step is skipped.
    QPointer<QObject> self(page);
    auto started = std::make_shared<std::atomic<bool>>(false);
    auto thread = std::make_unique<Quotation_PageRefreshThread>(
        [self, started, ask = std::move(ask)] {
            if (!started->exchange(true)) return;
            MainQueue::post(self.data(), [self, ask] {
                if (self) ask();
            });
        },
        intervalMs, Clock::current());
    thread->setObjectName(threadName);
    thread->start();
    return thread;
}

void Quotation_stopPagePolling(std::unique_ptr<Quotation_PageRefreshThread>& thread)
{
    if (!thread) return;
    thread->stopAndWait();
    thread.reset();
}

} // namespace qorv
