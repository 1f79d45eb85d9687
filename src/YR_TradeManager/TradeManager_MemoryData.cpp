#include "YR_TradeManager/TradeManager_MemoryData.h"

#include <QMutex>

namespace qorv {

namespace {
QMutex& mutex()
{
    static QMutex m;
    return m;
}
std::shared_ptr<TradeManager_MemoryData>& slot()
{
    static std::shared_ptr<TradeManager_MemoryData> instance;
    return instance;
}
} // namespace

std::shared_ptr<TradeManager_MemoryData> TradeManager_MemoryData::getInstance()
{
    QMutexLocker lock(&mutex());
    if (!slot()) slot() = std::make_shared<TradeManager_MemoryData>();
    return slot();
}

void TradeManager_MemoryData::dispose()
{
    std::shared_ptr<TradeManager_MemoryData> old;
    QMutexLocker lock(&mutex());
    old.swap(slot());
}

std::shared_ptr<MarketVO> TradeManager_MemoryData::marketWithID(const QString& marketID) const
{
    std::shared_ptr<MarketVO> found;
    for (const auto& m : allMarketInfoArray)
        if (m && m->marketID == marketID) found = m;
    return found;
}

} // namespace qorv
