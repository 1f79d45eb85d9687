#include "QuoteTemplate/QuoteTrade_Threads.h"

#include "HttpTrade/QorvLog.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "TradeKit/ModuleNotifications.h"

namespace qorv {

QuoteTrade_QuotationThread::QuoteTrade_QuotationThread(QuoteTradeProfile profile,
                                                       std::weak_ptr<QuoteTrade_MemoryData> memory,
                                                       std::shared_ptr<Clock> clock)
    : TickPoller(kTicksPerRequest, {}, std::move(clock)), profile_(std::move(profile)), memory_(std::move(memory))
{
    setObjectName(profile_.module.className(QStringLiteral("binaryQuotationThread")));
}

QuoteTrade_QuotationThread::~QuoteTrade_QuotationThread()
{
    stopAndWait();
}

void QuoteTrade_QuotationThread::poll(const QString&)
{
    const auto memory = memory_.lock();
    if (!memory) return;
    const SessionStore::Epoch epoch = memory->epoch();
    const auto s = memory->session();
    if (!s->httpTrade) return;
    auto request = makeQuotationRequest(profile_);
    request->userID = s->traderID;
    request->sessionID = s->sessionID;
    const auto reply = s->httpTrade->sendSync<QuoteTrade_BinaryQuotationResponseVO>(request.get());
    if (!reply.ok() || reply->retCode != 0) return;
    if (profile_.quotationAnswered) profile_.quotationAnswered(*memory, epoch);
    if (reply->commodityQuotaionArray.isEmpty()) return;
    const auto announced = memory->storeQuotations(reply->commodityQuotaionArray, epoch);
    if (!announced.isEmpty() && epoch == memory->epoch())
        ModuleNotifications::post(profile_.module, profile_.quotationNotification, announced);
}

QuoteTrade_TradeTimeThread::QuoteTrade_TradeTimeThread(QuoteTradeProfile profile,
                                                       std::weak_ptr<QuoteTrade_MemoryData> memory,
                                                       std::shared_ptr<Clock> clock)
    : TickPoller(kTicksPerRequest, {}, std::move(clock)), profile_(std::move(profile)), memory_(std::move(memory))
{
    setObjectName(profile_.module.className(QStringLiteral("binarySysTimeThread")));
}

QuoteTrade_TradeTimeThread::~QuoteTrade_TradeTimeThread()
{
    stopAndWait();
}

void QuoteTrade_TradeTimeThread::poll(const QString&)
{
    const auto memory = memory_.lock();
    if (!memory) return;
    // A restart that failed is tried again first: it asks the trade time itself.
    if (memory->retryRestartIfPending()) return;
    const SessionStore::Epoch epoch = memory->epoch();
    const auto s = memory->session();
    if (!s->httpTrade) return;
    auto request = makeTradeTimeRequest(profile_);
    request->tradeID = s->traderID;
    request->sessionID = s->sessionID;
    request->encryptStr = QStringLiteral("0");
    const auto reply = s->httpTrade->sendSync<QuoteTrade_BinaryTradeTimeResponseVO>(request.get());
    if (!reply.ok()) {
        // A transfer cut because this thread is being stopped is no failure.
        if (isCancelled()) return;
        QORV_LOG_ERROR("%@", HttpTrade::errorTextForCode(reply.error ? reply.error->code : 0));
        pollAgainNextTick();
        return;
    }
    if (reply->retCode != 0) {
        if (profile_.tradeTimeAnswered) profile_.tradeTimeAnswered(*memory, epoch);
        return;
    }
    const auto day = memory->tradeDay();
    if (day->curTradeDay == reply->tradeDay) {
        memory->setTradeDay({day->curTradeDay, reply->nowDate}, epoch);
        if (profile_.tradeTimeAnswered) profile_.tradeTimeAnswered(*memory, epoch);
        return;
    }
    QORV_LOG_INFO("切换交易日%@->%@", day->curTradeDay, reply->tradeDay);
    memory->setTradeDay({reply->tradeDay, reply->nowDate}, epoch);
    pollAgainNextTick();
    if (epoch == memory->epoch()) ModuleNotifications::post(profile_.module, profile_.tradeDayNotification);
}

QuoteTrade_FirmQueryThread::QuoteTrade_FirmQueryThread(QuoteTradeProfile profile,
                                                       std::weak_ptr<QuoteTrade_MemoryData> memory,
                                                       ResponseDelegate firmInfoVC, std::shared_ptr<Clock> clock)
    : TickPoller(kTicksPerRequest, {}, std::move(clock)),
      profile_(std::move(profile)),
      memory_(std::move(memory)),
      firmInfoVC_(std::move(firmInfoVC))
{
    setObjectName(profile_.module.className(QStringLiteral("FirmQueryThread")));
}

QuoteTrade_FirmQueryThread::~QuoteTrade_FirmQueryThread()
{
    stopAndWait();
}

void QuoteTrade_FirmQueryThread::poll(const QString&)
{
    const auto memory = memory_.lock();
    if (!memory) return;
    const auto s = memory->session();
    if (!s->httpTrade) return;
    auto request = profile_.makeRecord<QuoteTrade_FirmInfoRequestVO>(QStringLiteral("FirmInfoRequestVO"));
    request->userID = s->traderID;
    request->sessionID = s->sessionText();
    // The reply (or the failure) reaches the screen on the GUI thread, or nobody once the
    // screen is gone.
    s->httpTrade->sendSynchronousRequestVO(request.get(), firmInfoVC_);
}

} // namespace qorv
