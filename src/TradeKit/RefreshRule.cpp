/*
 * Decides when a list screen queries again, from a flag and the time spent out of view.
 * Notifications set the flag and post the query to the GUI thread. A reappearance weighs both,
 * then clears the flag.
 */
#include "TradeKit/RefreshRule.h"

#include "HttpTrade/QorvLog.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "TradeKit/ModuleNotifications.h"

namespace qorv {

RefreshRule::RefreshRule(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {}

void RefreshRule::observe(const ModuleProfile& module, QObject* screen, const QStringList& names,
                                  std::function<void()> query)
{
    // One holder serves the observers of all names, so they share a single query object.
    auto shared = std::make_shared<std::function<void()>>(std::move(query));
    for (const QString& name : names)
        ModuleNotifications::observe(module, name, screen, [flag = flag_, screen, shared](const Notification& n) {
            // The queued call is dropped when the screen has gone by then.
            flag->store(true);
            QORV_LOG_INFO("%@状态变化通知%@", n.name, QStringLiteral("{name = %1}").arg(n.name));
            if (*shared) MainQueue::post(screen, [shared] { (*shared)(); });
        });
}

void RefreshRule::viewDidDisappear()
{
    disappeared_ = clock_->steadyMs();
}

bool RefreshRule::viewDidAppear()
{
    bool query = false;
    if (disappeared_ >= 0) {
        // Whole seconds only: 20,999 ms counts as 20 and does not query, 21,000 ms does.
        const qint64 away = (clock_->steadyMs() - disappeared_) / 1000;
        query = away >= kAwaySeconds;
    }
    if (!query) query = flag_->load();
    flag_->store(false);
    return query;
}

} // namespace qorv
