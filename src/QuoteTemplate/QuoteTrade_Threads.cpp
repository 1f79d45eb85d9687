#include "QuoteTemplate/QuoteTrade_Threads.h"

#include "FrameworkInterface/FrameworkProtocols.h"
#include "HttpTrade/QorvLog.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/SessionRestart.h"

namespace qorv {

namespace {
// A refusal whose code ends the logon (the exchange restarted and forgot the session) is
// the trader's business even though the pollers keep other refusals to themselves: the
// pollers are often the only ones asking while the module sits open, and without them the
// trader would meet the lost session only at the next tap, with no way back to the logon.
// Trade management hears of it once per session (the latch); the module's session ends.
// True when the code ended the session: the poller stops.
bool endedBySessionLoss(const QuoteTradeProfile& profile, const std::shared_ptr<QuoteTrade_MemoryData>& memory,
                        SessionStore::Epoch epoch, qint64 code, const QString& message)
{
    if (!profile.presenterEndsSession(code)) return false;
    // A late reply of a session that has ended already says nothing of the running one.
    if (epoch != memory->epoch()) return true;
    ModuleAlerts::reportReLogonOf(memory, message);
    return true;
}
} // namespace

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
    if (profile_.codec.quotationSince)
        request->updateTime = memory->takeQuotationRefetch() ? 0 : memory->hqLastUpdateTime();
    const auto reply = s->httpTrade->sendSync<QuoteTrade_BinaryQuotationResponseVO>(request.get());
    if (!reply.ok()) return;
    if (reply->retCode != 0) {
        if (endedBySessionLoss(profile_, memory, epoch, reply->retCode, reply->retMessage)) pleaseStop();
        return;
    }
    // The next request asks only for what changed after this reply, items or none.
    if (profile_.codec.quotationSince) memory->setHqLastUpdateTime(reply->updateTime, epoch);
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
    if (profile_.tradeTimeExchange) {
        const QuoteTradeTimeAnswer answer = profile_.tradeTimeExchange(*memory, false, epoch);
        if (answer.transportFailed) {
            if (isCancelled()) return;
            QORV_LOG_ERROR("%@", answer.failureText);
            pollAgainNextTick();
            return;
        }
        if (answer.retCode != 0) {
            if (endedBySessionLoss(profile_, memory, epoch, answer.retCode, answer.failureText)) pleaseStop();
            return;
        }
        followTradeDay(*memory, answer.tradeDay, answer.nowDate, epoch);
        return;
    }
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
        if (endedBySessionLoss(profile_, memory, epoch, reply->retCode, reply->retMessage)) {
            pleaseStop();
            return;
        }
        if (profile_.tradeTimeAnswered) profile_.tradeTimeAnswered(*memory, epoch);
        return;
    }
    if (followTradeDay(*memory, reply->tradeDay, reply->nowDate, epoch) && profile_.tradeTimeAnswered)
        profile_.tradeTimeAnswered(*memory, epoch);
}

bool QuoteTrade_TradeTimeThread::followTradeDay(QuoteTrade_MemoryData& memory, const QString& tradeDay,
                                                const QString& nowDate, SessionStore::Epoch epoch)
{
    const auto day = memory.tradeDay();
    if (!isNewTradeDay(day->curTradeDay, tradeDay)) {
        memory.setTradeDay({day->curTradeDay, nowDate}, epoch);
        return true;
    }
    QORV_LOG_INFO("切换交易日%@->%@", day->curTradeDay, tradeDay);
    memory.setTradeDay({tradeDay, nowDate}, epoch);
    pollAgainNextTick();
    if (epoch == memory.epoch()) ModuleNotifications::post(profile_.module, profile_.tradeDayNotification);
    return false;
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
