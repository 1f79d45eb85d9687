#include "YR_TradeManager/Services/TradeManager_SessionGate.h"

#include <QMutex>
#include <QMutexLocker>

namespace qorv {

namespace {
struct Installed {
    QMutex mutex;
    std::shared_ptr<TradeManager_SessionGate> gate;
};
Installed& installed()
{
    static Installed i;
    return i;
}
} // namespace

std::shared_ptr<TradeManager_SessionGate> TradeManager_SessionGate::current()
{
    QMutexLocker lock(&installed().mutex);
    return installed().gate;
}

void TradeManager_SessionGate::install(std::shared_ptr<TradeManager_SessionGate> gate)
{
    QMutexLocker lock(&installed().mutex);
    installed().gate = std::move(gate);
}

} // namespace qorv
