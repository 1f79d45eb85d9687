/*
 * Runs one refresh loop for all page kinds, taking their differences from a table row. run() makes
 * the optional first ask, settles the interval, then alternates sleeping and ask() until
 * cancelled. object_ and page_ describe the same page and are read together under pageMutex_,
 * because pleaseStop() may clear them while the loop runs.
 */
#include "Quotation/Thread/Quotation_AskDataThread.h"

#include "Quotation/Quotation_MemoryData.h"

#include "platform/GuardedPost.h"

namespace qorv {

const Quotation_RefreshPolicy& Quotation_RefreshPolicy::of(Quotation_RefreshKind kind)
{
    //                       name                                        first  fixed  GUI    drop   clear
    static const Quotation_RefreshPolicy table[] = {
        {"Quotation_AskDataThread",                        true,  false, false, true,  true},
        {"Quotation_IssueAskDataThread",                   false, false, true,  false, false},
        {"Quotation_QuoteAskDataThread",                   false, false, true,  false, false},
        {"Quotation_TimeBargainAskDataThread",             false, false, true,  false, false},
        {"Quotation_MycommodityIssueAskDataThread",        false, false, false, true,  false},
        {"Quotation_MycommodityQuoteAskDataThread",        false, false, false, true,  false},
        {"Quotation_MyCommodityTimebargainAskDataThread",  false, false, false, true,  false},
        {"Quotation_MarketSortAskDataThread",              false, true,  false, true,  false},
    };
    // The kind's enum value is the row index, so rows must keep the enum's order: MarketSort is 7
    // and takes the eighth row.
    return table[static_cast<int>(kind)];
}

Quotation_RefreshThread::Quotation_RefreshThread(Quotation_RefreshKind kind, QObject* object,
                                                 Quotation_RefreshPage* page, std::shared_ptr<Clock> clock)
    : PollingThread(std::move(clock)), kind_(kind), object_(object), page_(page)
{
    setObjectName(QLatin1String(policy().threadName));
}

Quotation_RefreshThread::~Quotation_RefreshThread()
{
    // run() uses this class's members, so the thread has to end here; by the base destructor they
    // would already be gone.
    stopAndWait();
}

void Quotation_RefreshThread::pleaseStop()
{
    // Clearing the link before cancelling means page() returns null from here on, even if the loop
    // has not yet noticed the cancel.
    if (policy().clearsPageOnStop) {
        QMutexLocker lock(&pageMutex_);
        object_.clear();
        page_ = nullptr;
    }
    PollingThread::pleaseStop();
}

Quotation_RefreshPage* Quotation_RefreshThread::page() const
{
    QMutexLocker lock(&pageMutex_);
    return object_ ? page_ : nullptr;
}

void Quotation_RefreshThread::ask()
{
    const Quotation_RefreshPolicy& p = policy();
    if (p.asksOnGuiThread) {
        // The page is looked up when the ask runs there, so a page gone by then gets none.
        QPointer<QObject> object;
        Quotation_RefreshPage* target = nullptr;
        {
            QMutexLocker lock(&pageMutex_);
            // Both pointers are copied under one lock so that they match, and the lock is released
            // before posting.
            object = object_;
            target = page_;
        }
        if (!object) return;
        postGuarded(object, [object, target] {
            if (object) target->askForDataOnTimer();
        });
        return;
    }
    Quotation_RefreshPage* target = page();
    if (!target) return;
    if (!p.dropsErrors) {
        target->askForDataOnTimer();
        return;
    }
    try {
        target->askForDataOnTimer();
    } catch (...) {
        // One failed ask must not end the refresh: the next one comes an interval later.
    }
}

void Quotation_RefreshThread::run()
{
    const Quotation_RefreshPolicy& p = policy();
    if (isCancelled()) return;
    if (p.asksOnceFirst) {
        // This comes before the interval is looked at, so a chart page gets its first ask even
        // under manual refresh.
        if (Quotation_RefreshPage* target = page()) target->askForDataOnce();
    }
    qint64 intervalMs = Quotation_RefreshPolicy::kDefaultIntervalMs;
    if (!p.fixedInterval) {
        const qint64 seconds = Quotation_MemoryData::getInstance()->askforDataTimeSpace.load();
        if (seconds < 0) {
            // Manual refresh only: the chart page re-selects its page; a list screen never
            // starts a thread in this state, and one started anyway polls nothing.
            if (p.asksOnceFirst) {
                if (Quotation_RefreshPage* target = page()) target->setCurrentPage(target->currentPage());
            }
            return;
        }
        // Zero keeps the default of 3000 ms, while 5 gives 5000 ms.
        if (seconds > 0) intervalMs = seconds * 1000;
    }
    setTickInterval(intervalMs);
    // Sleeping comes first, so kinds without a first ask request nothing until one interval has
    // passed. After every sleep the cancel flag is checked before the next ask.
    sleepFor(intervalMs);
    while (!isCancelled()) {
        ask();
        sleepFor(intervalMs);
    }
}

} // namespace qorv
