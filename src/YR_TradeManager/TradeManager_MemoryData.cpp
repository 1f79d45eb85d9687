#include "YR_TradeManager/TradeManager_MemoryData.h"

#include "platform/SharedInstance.h"

namespace qorv {

namespace {
SharedInstance<TradeManager_MemoryData>& shared()
{
    static SharedInstance<TradeManager_MemoryData> instance;
    return instance;
}
} // namespace

std::shared_ptr<TradeManager_MemoryData> TradeManager_MemoryData::getInstance()
{
    return shared().get();
}

void TradeManager_MemoryData::dispose()
{
    shared().dispose();
}

std::shared_ptr<MarketVO> TradeManager_MemoryData::marketWithID(const QString& marketID) const
{
    std::shared_ptr<MarketVO> found;
    for (const auto& m : allMarketInfoArray)
        if (m && m->marketID == marketID) found = m;
    return found;
}

} // namespace qorv
