/*
 * Two pollers fetch one commodity's quotation from the trade server and post accepted replies as
 * module notifications. Each poll locks the session memory, fills a request with the session's
 * trader and session IDs, sends it and waits for the reply. They differ in how they fail: the
 * first returns without posting, the second throws out of its tick. Neither keeps the memory alive
 * between polls.
 */
#include "M3TradeTemplate/M3Trade_CommodityHQThread.h"

#include "HttpTrade/QorvLog.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/Errors.h"

namespace qorv {

M3Trade_CommodityHQThread::M3Trade_CommodityHQThread(M3TradeProfile profile, std::weak_ptr<M3Trade_MemoryData> memory,
                                                     std::shared_ptr<Clock> clock, QString notification)
    : TickPoller(kTicksPerRequest, {}, std::move(clock)), profile_(std::move(profile)), memory_(std::move(memory)),
      notification_(std::move(notification))
{
    setObjectName(profile_.module.className(QStringLiteral("CommodityHQThread")));
}

M3Trade_CommodityHQThread::~M3Trade_CommodityHQThread()
{
    // Polling has to end here, while this class's members still exist: poll reads profile_ and
    // memory_, which are destroyed before the base class's destructor runs.
    stopAndWait();
}

QString M3Trade_CommodityHQThread::quotationNotification() const
{
    if (!notification_.isEmpty()) return notification_;
    return profile_.module.notificationName(QStringLiteral("broadcast_commodity_hq"));
}

void M3Trade_CommodityHQThread::poll(const QString& commodityID)
{
    // The lock holds the memory for the whole poll, the blocking send included. Once the session's
    // memory is gone, a tick does nothing.
    const auto memory = memory_.lock();
    if (!memory) return;
    const auto s = memory->session();
    if (!s->httpTrade) return;
    auto request = profile_.makeRecord<M3Trade_CommodityDataQueryRequsetVO>(QStringLiteral("CommodityDataQueryRequsetVO"));
    request->userID = s->traderID;
    request->sessionID = s->sessionID;
    request->commodityID = commodityID;
    const auto reply = s->httpTrade->sendSync<M3Trade_CommodityDataQueryResponseVO>(request.get());
    // The transport result is checked before anything in the reply is read, since the success test
    // below looks inside the reply.
    if (!reply.ok()) {
        // A transfer cut because the poller is being stopped is no failure.
        if (!isCancelled()) QORV_LOG_ERROR("%@ occur error=%@", objectName(), HttpTrade::errorTextForCode(reply.error->code));
        return;
    }
    // A reply without a result or with a blank code also stops here, so receivers do not have to
    // test the code again.
    if (!profile_.isSuccess(reply->result.get())) return;
    ModuleNotifications::post(profile_.module, quotationNotification(), reply.reply);
}

M3Trade_InterfaceCommodityHQThread::M3Trade_InterfaceCommodityHQThread(M3TradeProfile profile,
                                                                       std::weak_ptr<M3Trade_MemoryData> memory,
                                                                       std::shared_ptr<Clock> clock)
    : TickPoller(1, {}, std::move(clock)), profile_(std::move(profile)), memory_(std::move(memory))
{
    setObjectName(profile_.module.className(QStringLiteral("InterfaceCommodityHQThread")));
}

M3Trade_InterfaceCommodityHQThread::~M3Trade_InterfaceCommodityHQThread()
{
    // Waits for the same reason as the other poller: a running poll still uses the members of this
    // class.
    stopAndWait();
}

QString M3Trade_InterfaceCommodityHQThread::quotationNotification() const
{
    return profile_.module.notificationName(QStringLiteral("broadcast_interface_commodity_hq"));
}

void M3Trade_InterfaceCommodityHQThread::poll(const QString& commodityID)
{
    const auto memory = memory_.lock();
    if (!memory) return;
    const auto s = memory->session();
    if (!s->httpTrade) return;
    auto request = profile_.makeRecord<M3Trade_CommodityQueryRequsetVO>(QStringLiteral("CommodityQueryRequsetVO"));
    request->userID = s->traderID;
    request->sessionID = s->sessionID;
    request->commodityID = commodityID;
    const auto reply = s->httpTrade->sendSync<M3Trade_CommodityQueryResponseVO>(request.get());
    // The checks run from transport to return code to rows, and each throw leaves before the post,
    // so receivers get only accepted replies with at least one row.
    if (!reply.ok()) throw IllegalArgumentException(HttpTrade::errorTextForCode(reply.error->code));
    // isSuccess is also false for a missing result, so the message is read only when there is one
    // and is otherwise a null string.
    if (!profile_.isSuccess(reply->result.get()))
        throw IllegalArgumentException(reply->result ? reply->result->retMessage : QString());
    if (!reply->resultList || reply->resultList->recs.isEmpty())
        throw IllegalArgumentException(QStringLiteral("commodity count is zero!"));
    ModuleNotifications::post(profile_.module, quotationNotification(), reply.reply);
}

} // namespace qorv
