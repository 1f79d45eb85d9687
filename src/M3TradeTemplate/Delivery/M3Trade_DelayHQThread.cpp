/*
 * Asks for delay quotations from the poller's own thread, one blocking request per call of poll.
 * The session in the shared memory supplies the transport and the identity, the memory's list
 * supplies the ask, and a successful reply is posted together with that ask.
 */
#include "M3TradeTemplate/Delivery/M3Trade_DelayHQThread.h"

#include "HttpTrade/QorvLog.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "M3TradeTemplate/Records/M3DelayRecords.h"
#include "TradeKit/ModuleNotifications.h"

namespace qorv {

M3Trade_DelayHQThread::M3Trade_DelayHQThread(M3TradeProfile profile, std::weak_ptr<M3Trade_MemoryData> memory,
                                             std::shared_ptr<Clock> clock)
    : TickPoller(kTicksPerRequest, {}, std::move(clock)), profile_(std::move(profile)), memory_(std::move(memory))
{
    setObjectName(profile_.module.className(QStringLiteral("DelayHQThread")));
}

M3Trade_DelayHQThread::~M3Trade_DelayHQThread()
{
    // The thread has to end here: poll uses profile_ and memory_, which are gone by the time the
    // base destructor runs.
    stopAndWait();
}

QString M3Trade_DelayHQThread::quotationNotification(const M3TradeProfile& profile)
{
    return profile.module.notificationName(QStringLiteral("broadcast_delay_hq"));
}

void M3Trade_DelayHQThread::poll(const QString&)
{
    // The strong reference lasts for this call only, so the poller does not keep the memory alive
    // between requests.
    const auto memory = memory_.lock();
    if (!memory) return;
    const auto s = memory->session();
    if (!s->httpTrade) return;
    auto request = profile_.makeRecord<M3Trade_DelayHqQueryRequsetVO>(QStringLiteral("DelayHqQueryRequsetVO"));
    request->userID = s->traderID;
    request->sessionID = s->sessionID;
    // The ask is taken once, before sending, so the stamp sent and the ask posted belong together.
    const StampedList::Ask ask = memory->delayHQList.ask(memory->epoch());
    request->updateTime = ask.stampText();
    const auto reply = s->httpTrade->sendSync<M3Trade_DelayHqQueryResponseVO>(request.get());
    if (!reply.ok()) {
        // A transfer cut because the poller is being stopped is no failure.
        if (!isCancelled()) QORV_LOG_ERROR("%@ occur error=%@", objectName(), HttpTrade::errorTextForCode(reply.error->code));
        return;
    }
    if (!profile_.isSuccess(reply->result.get())) return;
    ModuleNotifications::post(profile_.module, quotationNotification(profile_), Announcement{reply.reply, ask});
}

} // namespace qorv
