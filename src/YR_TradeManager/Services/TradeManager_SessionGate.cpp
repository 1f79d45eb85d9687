#include "YR_TradeManager/Services/TradeManager_SessionGate.h"

#include "YR_TradeManager/TradeManager_PrepareTradeServerAndSessionIDTools.h"

#include <QMutex>
#include <QMutexLocker>

namespace qorv {

namespace {
// The client's gate: the preparation tools themselves.
class PreparationToolsGate : public TradeManager_SessionGate {
public:
    QString prepareTradeServer(const QString& market, const QString& mode, const QString& member,
                               const QString& trader) override
    {
        return TradeManager_PrepareTradeServerAndSessionIDTools::prepareTradeServerWithMarketID(market, mode, member, trader);
    }
    bool checkUser(const QString& url, const QString& member, const QString& market, const QString& trader,
                   const QString& mode) override
    {
        return TradeManager_PrepareTradeServerAndSessionIDTools::checkUserWithTradeServer(url, member, market, trader, mode);
    }
    qint64 quotationCheckUser(const QString& url, const QString& member, const QString& market, const QString& trader,
                              const QString& mode) override
    {
        return TradeManager_PrepareTradeServerAndSessionIDTools::quotationCheckUserWithTradeServer(url, member, market,
                                                                                                  trader, mode);
    }
    CheckAnswer quotationCheckUserWithMessage(const QString& url, const QString& member, const QString& market,
                                              const QString& trader, const QString& mode) override
    {
        CheckAnswer answer;
        answer.code = TradeManager_PrepareTradeServerAndSessionIDTools::quotationCheckUserWithTradeServer(
            url, member, market, trader, mode, &answer.message);
        return answer;
    }
    QString fundPrepareTradeServer(const QString& market, const QString& mode, const QString& trader) override
    {
        return TradeManager_FundPrepareTradeServerAndSessionIDTools::fundPrepareTradeServerWithMarketID(market, mode, trader);
    }
    qint64 fundCheckUser(const QString& url, const QString& market, const QString& trader, const QString& mode) override
    {
        return TradeManager_FundPrepareTradeServerAndSessionIDTools::fundCheckUserWithTradeServer(url, market, trader, mode);
    }
};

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
    static const auto tools = std::make_shared<PreparationToolsGate>();
    QMutexLocker lock(&installed().mutex);
    return installed().gate ? installed().gate : tools;
}

void TradeManager_SessionGate::install(std::shared_ptr<TradeManager_SessionGate> gate)
{
    QMutexLocker lock(&installed().mutex);
    installed().gate = std::move(gate);
}

} // namespace qorv
