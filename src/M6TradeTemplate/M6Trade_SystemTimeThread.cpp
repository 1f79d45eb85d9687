#include "M6TradeTemplate/M6Trade_SystemTimeThread.h"

#include "HttpTrade/QorvLog.h"
#include "M6TradeTemplate/M6Trade_MemoryData.h"
#include "M6TradeTemplate/M6Trade_SystemTools.h"
#include "platform/NotificationCenter.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/SessionRestart.h"


namespace qorv {

M6Trade_SystemTimeThread::M6Trade_SystemTimeThread(M6TradeProfile profile, std::weak_ptr<M6Trade_MemoryData> memory,
                                                   std::shared_ptr<Clock> clock)
    : TickPoller(kTicksPerRequest, {}, std::move(clock)), profile_(std::move(profile)), memory_(std::move(memory))
{
    setObjectName(profile_.module.className(QStringLiteral("SystemTimeThread")));
}

M6Trade_SystemTimeThread::~M6Trade_SystemTimeThread()
{
    stopAndWait();
}

void M6Trade_SystemTimeThread::querySystemTime()
{
    const auto memory = memory_.lock();
    if (!memory) return;
    // A trade-day reload that failed is retried first: it asks the time itself.
    if (memory->retryReloadIfPending()) return;
    // The session this request belongs to: what it learns is dropped if the session ends
    // or the day restarts meanwhile.
    const SessionStore::Epoch epoch = memory->epoch();
    const auto s = memory->session();
    if (!s->httpTrade) return;
    auto request = profile_.makeRecord<M6Trade_SystemTradeTimeRequestVO>(QStringLiteral("SystemTradeTimeRequestVO"));
    request->userID = s->traderID;
    request->encryptCode = s->logonEnryption;
    request->sessionID = s->sessionID;
    const auto reply = s->httpTrade->sendSync<M6Trade_SystemTradeTimeResponseVO>(request.get());
    if (!reply.ok()) {
        // A transfer cut because the poller is being stopped is no failure to show.
        if (isCancelled()) return;
        M6Trade_SystemTools(profile_).processNSError(AlertCause::repeating(QStringLiteral("poller")), &*reply.error, HttpTrade::errorTextForCode(reply.error->code));
        return;
    }
    const auto& result = reply->result;
    if (!result) return;
    if (const qint64 code = result->retCode(); code < 0) {
        // A module whose board asks without a session (direct sell) meets a lost session
        // only here while it sits open: a re-logon code goes the re-logon road (once per
        // session) and ends this poller; other refusals are left to the screens.
        if (profile_.isReLogonCode(code)) {
            M6Trade_SystemTools(profile_).processErrorResponse(AlertCause::repeating(QStringLiteral("poller")), reply.reply.get(), code, result->retMessage);
            pleaseStop();
        }
        return;
    }
    const auto day = memory->tradeDay();
    M6TradeDay next{day->curTradeDay, result->currentDate};
    const bool changed = isNewTradeDay(day->curTradeDay, result->tradeDate);
    if (changed) {
        QORV_LOG_INFO("切换交易日%@->%@", day->curTradeDay, result->tradeDate);
        next.curTradeDay = result->tradeDate;
    }
    memory->setTradeDay(next, epoch);
    if (changed && epoch == memory->epoch())
        ModuleNotifications::post(profile_.module, profile_.tradeDayChangedNotification());
}

M6Trade_CommodityQuotationThread::M6Trade_CommodityQuotationThread(M6TradeProfile profile,
                                                                   std::weak_ptr<M6Trade_MemoryData> memory,
                                                                   std::shared_ptr<Clock> clock)
    : TickPoller(kTicksPerRequest, {}, std::move(clock)), profile_(std::move(profile)), memory_(std::move(memory))
{
    setObjectName(profile_.module.className(QStringLiteral("CommodityQuotationThread")));
}

M6Trade_CommodityQuotationThread::~M6Trade_CommodityQuotationThread()
{
    stopAndWait();
}

void M6Trade_CommodityQuotationThread::queryQuotation(const QString& commodityID)
{
    const auto memory = memory_.lock();
    if (!memory) return;
    const auto s = memory->session();
    if (!s->httpTrade) return;
    auto request = profile_.makeRecord<M6Trade_CommodityQuotationRequestVO>(QStringLiteral("CommodityQuotationRequestVO"));
    request->userID = s->traderID;
    request->commodityID = commodityID;
    request->sessionID = s->sessionID;
    const auto reply = s->httpTrade->sendSync<M6Trade_CommodityQuotationResponseVO>(request.get());
    const M6Trade_SystemTools tools(profile_);
    if (!reply.ok()) {
        if (isCancelled()) return;
        const QString text = HttpTrade::errorTextForCode(reply.error->code);
        QORV_LOG_ERROR("%@ occur error=%@", objectName(), text);
        tools.processNSError(AlertCause::repeating(QStringLiteral("poller")), &*reply.error, text);
        return;
    }
    const qint64 code = reply->result ? reply->result->retCode() : 0;
    if (code < 0) {
        tools.processErrorResponse(AlertCause::repeating(QStringLiteral("poller")), reply.reply.get(), code, reply->result->retMessage);
        return;
    }
    ModuleNotifications::post(profile_.module, profile_.commodityQuotationNotification(), reply.reply);
}

} // namespace qorv
