#include "YR_TradeManager/Services/TradeManager_ParkedQuickTrade.h"

#include "HttpTrade/QorvLog.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "platform/ResetHooks.h"

#include <QMutex>
#include <QMutexLocker>
#include <optional>

namespace qorv {

namespace {

struct Parked {
    QMutex mutex;
    std::optional<TradeVO> trade;   // as kept in the pending slot
    QString owner;
};

Parked& parked()
{
    static Parked* p = new Parked;
    return *p;
}

bool sameRequest(const TradeVO& a, const TradeVO& b)
{
    return a.tradeModeID == b.tradeModeID && a.marketID == b.marketID && a.commodityID == b.commodityID &&
           a.buyOrSell == b.buyOrSell;
}

const bool parkedQuickTradeReset = ResetHooks::add("parked quick trade", [] {
    QMutexLocker lock(&parked().mutex);
    parked().trade.reset();
    parked().owner.clear();
});

} // namespace

void TradeManager_ParkedQuickTrade::park(const TradeVO& trade, const QString& traderKey)
{
    Q_UNUSED(parkedQuickTradeReset);
    auto memory = TradeManager_MemoryData::getInstance();
    {
        QMutexLocker lock(&parked().mutex);
        parked().trade = trade;
        parked().owner = traderKey;
    }
    memory->setTradeCommodityVO(trade);
    memory->setIssueCommodityVO(std::nullopt);
}

bool TradeManager_ParkedQuickTrade::mayOpenFor(const TradeVO& taken, const QString& currentKey)
{
    QString owner;
    {
        QMutexLocker lock(&parked().mutex);
        if (!parked().trade || !sameRequest(*parked().trade, taken)) return true;
        owner = parked().owner;
        parked().trade.reset();
        parked().owner.clear();
    }
    if (owner == currentKey) return true;
    QORV_LOG_INFO("快捷交易请求属于交易员%@，当前交易员%@，不打开", owner, currentKey);
    return false;
}

void TradeManager_ParkedQuickTrade::dropFor(const QString& traderKey)
{
    auto memory = TradeManager_MemoryData::getInstance();
    QMutexLocker lock(&parked().mutex);
    if (!parked().trade || parked().owner != traderKey) return;
    const std::optional<TradeVO> pending = memory->tradeCommodityVO();
    if (pending && sameRequest(*pending, *parked().trade)) memory->setTradeCommodityVO(std::nullopt);
    parked().trade.reset();
    parked().owner.clear();
}

} // namespace qorv
