#include "YR_TradeManager/Controller/Logon/TradeManager_TraderLogon.h"

#include <QMutex>
#include <QMutexLocker>

namespace qorv {

namespace {
struct Installed {
    QMutex mutex;
    TradeManager_TraderLogon::Runner runner;
};
Installed& installed()
{
    static Installed i;
    return i;
}
} // namespace

TraderLogonOutcome TradeManager_TraderLogon::logOn(const QString& marketID, const QString& traderID,
                                                   const QString& password, bool isLogonList)
{
    Runner runner;
    {
        QMutexLocker lock(&installed().mutex);
        runner = installed().runner;
    }
    return runner ? runner(marketID, traderID, password, isLogonList) : TraderLogonOutcome{};
}

void TradeManager_TraderLogon::install(Runner runner)
{
    QMutexLocker lock(&installed().mutex);
    installed().runner = std::move(runner);
}

} // namespace qorv
