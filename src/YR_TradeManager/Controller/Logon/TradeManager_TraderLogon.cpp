/*
 * Runs a trader logon through the installed runner if there is one, otherwise through a
 * TradeManager_CheckTraderLogonTools made for that single call, whose results are copied into the
 * outcome.
 */
#include "YR_TradeManager/Controller/Logon/TradeManager_TraderLogon.h"

#include "YR_TradeManager/TradeManager_CheckTraderLogonTools.h"

#include <QMutex>
#include <QMutexLocker>

namespace qorv {

namespace {
struct Installed {
    QMutex mutex;
    TradeManager_TraderLogon::Runner runner;
};
// The function-local static is built on first use, thread-safely, so callers on different threads
// share one mutex and one runner.
Installed& installed()
{
    static Installed i;
    return i;
}
} // namespace

TraderLogonOutcome TradeManager_TraderLogon::logOn(const QString& marketID, const QString& traderID,
                                                   const QString& password, bool isLogonList, bool refreshMemoryData,
                                                   const QString& bindingPassword)
{
    // The runner is copied under the lock and called after its release: a logon blocks, and
    // holding the non-recursive mutex would stall other logons and deadlock a runner that calls
    // install.
    Runner runner;
    {
        QMutexLocker lock(&installed().mutex);
        runner = installed().runner;
    }
    if (runner) return runner(marketID, traderID, password, isLogonList, refreshMemoryData);
    TradeManager_CheckTraderLogonTools tools;
    tools.isLogonList = isLogonList;
    tools.bindingPassword = bindingPassword;
    tools.chectTraderLogonWithMarketID(marketID, traderID, password, refreshMemoryData);
    TraderLogonOutcome outcome;
    outcome.islogonSuccess = tools.islogonSuccess;
    outcome.gotoLogonVCMessage = tools.gotoLogonVCMessage;
    outcome.traderID = tools.traderID;
    outcome.refused = tools.isRefused;
    return outcome;
}

TraderLogonOutcome TradeManager_TraderLogon::logOnKeepingCurrent(const QString& marketID, const QString& traderID,
                                                                 const QString& password)
{
    // Both flags are false: not a list logon, and the current trader stays.
    return logOn(marketID, traderID, password, false, false);
}

void TradeManager_TraderLogon::install(Runner runner)
{
    QMutexLocker lock(&installed().mutex);
    installed().runner = std::move(runner);
}

} // namespace qorv
