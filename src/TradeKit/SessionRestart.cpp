/*
 * Runs a trade-day reload, turning a QorvException into a mark that retry() consumes; other
 * exception types reach the caller.
 */
#include "TradeKit/SessionRestart.h"

#include "HttpTrade/QorvLog.h"
#include "platform/Errors.h"

namespace qorv {

void PendingReload::reload(const std::function<void()>& reloadDay, const std::function<bool()>& stillCurrent,
                           const std::function<void()>& startPoller)
{
    clear();
    try {
        reloadDay();
    } catch (const QorvException& e) {
        QORV_LOG_ERROR("切换交易日重新加载失败, 下次轮询重试: %@", e.reason());
        if (!stillCurrent()) return;
        // Marked before the poller starts, so even its first poll finds the mark.
        mark();
        startPoller();
    }
}

} // namespace qorv
