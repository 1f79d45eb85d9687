#include "M6TradeTemplate/M6Trade_SystemTimeThread.h"

#include "HttpTrade/QorvLog.h"
#include "M6TradeTemplate/M6Trade_MemoryData.h"
#include "M6TradeTemplate/M6Trade_SystemTools.h"
#include "platform/NotificationCenter.h"
#include "TradeKit/ModuleNotifications.h"

#include <QMutexLocker>

namespace qorv {

M6Trade_SystemTimeThread::M6Trade_SystemTimeThread(M6TradeProfile profile, std::weak_ptr<M6Trade_MemoryData> memory,
                                                   std::shared_ptr<Clock> clock)
    : PollingThread(std::move(clock)), profile_(std::move(profile)), memory_(std::move(memory))
{
    setObjectName(profile_.module.className(QStringLiteral("SystemTimeThread")));
}

M6Trade_SystemTimeThread::~M6Trade_SystemTimeThread()
{
    stopAndWait();
}

void M6Trade_SystemTimeThread::run()
{
    int c = 0;
    while (!isCancelled()) {
        if (c % kTicksPerRequest == 0) {
            c = 1;
            try {
                querySystemTime();
            } catch (const QorvException& e) {
                QORV_LOG_ERROR("%@", e.reason());
            } catch (const std::exception& e) {
                QORV_LOG_ERROR("%@", QString::fromUtf8(e.what()));
            }
        } else {
            ++c;
        }
        sleepFor(tickInterval());
    }
}

void M6Trade_SystemTimeThread::querySystemTime()
{
    const auto memory = memory_.lock();
    if (!memory) return;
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
        M6Trade_SystemTools(profile_).processNSError(&*reply.error, HttpTrade::errorTextForCode(reply.error->code));
        return;
    }
    const auto& result = reply->result;
    if (!result || result->retCode() < 0) return;
    const auto day = memory->tradeDay();
    M6TradeDay next{day->curTradeDay, result->currentDate};
    const bool changed = day->curTradeDay.isNull() || day->curTradeDay != result->tradeDate;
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
    : PollingThread(std::move(clock)), profile_(std::move(profile)), memory_(std::move(memory))
{
    setObjectName(profile_.module.className(QStringLiteral("CommodityQuotationThread")));
}

M6Trade_CommodityQuotationThread::~M6Trade_CommodityQuotationThread()
{
    stopAndWait();
}

void M6Trade_CommodityQuotationThread::setCommodityID(const QString& commodityID)
{
    QMutexLocker lock(&mutex_);
    if (!commodityID_.isNull() && commodityID_ == commodityID) return;
    commodityID_ = commodityID;
    i_ = 0;
}

QString M6Trade_CommodityQuotationThread::commodityID() const
{
    QMutexLocker lock(&mutex_);
    return commodityID_;
}

void M6Trade_CommodityQuotationThread::run()
{
    while (!isCancelled()) {
        QString polled;
        bool due = false;
        {
            QMutexLocker lock(&mutex_);
            if (i_ % kTicksPerRequest == 0) {
                i_ = 1;
                due = true;
                polled = commodityID_;
            } else {
                ++i_;
            }
        }
        if (due) {
            try {
                queryQuotation(polled);
            } catch (const QorvException& e) {
                QORV_LOG_ERROR("%@", e.reason());
            } catch (const std::exception& e) {
                QORV_LOG_ERROR("%@", QString::fromUtf8(e.what()));
            }
        }
        sleepFor(tickInterval());
    }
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
        const QString text = HttpTrade::errorTextForCode(reply.error->code);
        QORV_LOG_ERROR("%@ occur error=%@", objectName(), text);
        tools.processNSError(&*reply.error, text);
        return;
    }
    const qint64 code = reply->result ? reply->result->retCode() : 0;
    if (code < 0) {
        tools.processErrorResponse(reply.reply.get(), code, reply->result->retMessage);
        return;
    }
    ModuleNotifications::post(profile_.module, profile_.commodityQuotationNotification(), reply.reply);
}

} // namespace qorv
