#include "IssueSaleTemplate/IssueSale_Threads.h"

#include "FrameworkInterface/FrameworkProtocols.h"
#include "HttpTrade/QorvLog.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/SessionRestart.h"
#include "platform/MainQueue.h"


namespace qorv {

IssueSale_SystemTimeThread::IssueSale_SystemTimeThread(IssueSaleProfile profile,
                                                       std::weak_ptr<IssueSale_MemoryData> memory,
                                                       std::shared_ptr<Clock> clock)
    : TickPoller(profile.systemTimeTicks, {}, std::move(clock)), profile_(std::move(profile)), memory_(std::move(memory))
{
    setObjectName(profile_.module.className(QStringLiteral("sysTimeThread")));
}

IssueSale_SystemTimeThread::~IssueSale_SystemTimeThread()
{
    stopAndWait();
}

void IssueSale_SystemTimeThread::poll(const QString&)
{
    const auto memory = memory_.lock();
    if (!memory || memory->isDisposed()) return;
    // A reload that failed is retried first; it asks the time itself.
    if (memory->retryReloadIfPending()) return;
    const SessionStore::Epoch epoch = memory->epoch();
    const auto s = memory->session();
    if (!s->tradeHttpTrade) return;
    auto request = profile_.makeRecord<IssueSale_SysTimeQueryRequestVO>(QStringLiteral("SysTimeQueryRequestVO"));
    request->traderID = s->traderID;
    request->sessionID = s->sessionText();
    request->curLogon = QStringLiteral("0");
    const auto reply = s->tradeHttpTrade->sendSync<IssueSale_SysTimeQueryResponseVO>(request.get());
    if (!reply.ok()) {
        if (!isCancelled()) QORV_LOG_ERROR("%@ occur error=%@", objectName(), HttpTrade::errorTextForCode(reply.error->code));
        return;
    }
    const auto& result = reply->result;
    if (!result || result->retCodeText.isNull()) {
        QORV_LOG_ERROR("%@ occur error=%@", objectName(), HttpTrade::errorTextForCode(HttpTrade::ErrorServerBusy));
        return;
    }
    const qint64 code = result->retCode();
    if (!profile_.isSuccess(request->getProtocolName(), code)) {
        if (profile_.isReLogonCode(code))
            IssueSale_ProcessErrorTool(profile_).processErrorResponse(AlertCause::repeating(QStringLiteral("poller")), reply.reply.get(), code, result->retMessage);
        return;
    }
    const auto day = memory->tradeDay();
    IssueSaleTradeDay next{day->curTradeDay, result->currentDate};
    const bool changed = isNewTradeDay(day->curTradeDay, result->tradeDay);
    if (changed) {
        QORV_LOG_INFO("切换交易日%@->%@", day->curTradeDay, result->tradeDay);
        next.curTradeDay = result->tradeDay;
    }
    memory->setTradeDay(next, epoch);
    if (changed && epoch == memory->epoch())
        ModuleNotifications::post(profile_.module, profile_.tradeDayChangedNotification());
}

// ------------------------------------------------------------------------------ heartbeat

namespace issuesale_detail {

// The heartbeat's view of the session store.
class HeartbeatMemory : public HeartbeatHost {
public:
    HeartbeatMemory(IssueSaleProfile profile, std::weak_ptr<IssueSale_MemoryData> memory)
        : profile_(std::move(profile)), memory_(std::move(memory))
    {
    }
    Session heartbeatSession() const override
    {
        const auto m = memory_.lock();
        if (!m || m->isDisposed()) return {};
        const auto s = m->session();
        return {s->traderID, s->sessionText(), s->httpTrade};
    }
    QString lastBroadcastID() const override { return withMemory(&IssueSale_MemoryData::lastBroadcastID); }
    void setLastBroadcastID(const QString& id) override
    {
        if (const auto m = memory_.lock()) m->setLastBroadcastID(id);
    }
    qint64 tradeCount() const override
    {
        const auto m = memory_.lock();
        return m ? m->tradeCount() : 0;
    }
    void setTradeCount(qint64 count) override
    {
        if (const auto m = memory_.lock()) m->setTradeCount(count);
    }
    QString curTradeDay() const override { return withMemory(&IssueSale_MemoryData::curTradeDay); }
    void setCurTradeDay(const QString& day) override
    {
        if (const auto m = memory_.lock()) m->setTradeDay({day, m->tradeDay()->nowDateStr}, m->epoch());
    }
    void setNowDateStr(const QString& date) override
    {
        if (const auto m = memory_.lock()) m->setTradeDay({m->tradeDay()->curTradeDay, date}, m->epoch());
    }
    bool commodityName(const QString& commodityID, QString* name) const override
    {
        const auto m = memory_.lock();
        if (!m) return false;
        const auto dic = m->snapshot(IssueSale_MemoryData::kCommodityInfoDic);
        const auto found = dic->constFind(commodityID);
        if (found == dic->constEnd()) return false;
        *name = (*found)->commodityName;
        return true;
    }
    ReLogonLatch* reLogonLatch() override
    {
        const auto m = memory_.lock();
        return m ? &m->reLogonLatch() : nullptr;
    }
    void exitForReLogon(const QString& message) override
    {
        const auto m = memory_.lock();
        if (!m) return;
        if (ProtocolTradeManagerCommunicate* facade = m->session()->tradeManagerCommunicate)
            facade->exitTradeManagerwithTradeError(message);
    }
    void endSession() override
    {
        if (profile_.reLogonEnd != IssueSaleProfile::ReLogonEnd::EndSession) return;
        if (const auto m = memory_.lock()) m->dispose();
    }

private:
    QString withMemory(QString (IssueSale_MemoryData::*read)() const) const
    {
        const auto m = memory_.lock();
        return m ? (m.get()->*read)() : QString();
    }
    const IssueSaleProfile profile_;
    const std::weak_ptr<IssueSale_MemoryData> memory_;
};

} // namespace issuesale_detail

IssueSale_HeartbeatThread::IssueSale_HeartbeatThread(IssueSaleProfile profile,
                                                     std::weak_ptr<IssueSale_MemoryData> memory,
                                                     std::shared_ptr<Clock> clock)
    : TickPoller(profile.systemTimeTicks, {}, clock), profile_(std::move(profile)), memory_(std::move(memory))
{
    setObjectName(profile_.module.className(QStringLiteral("sysTimeThread")));
    host_ = std::make_shared<issuesale_detail::HeartbeatMemory>(profile_, memory_);
    // The beat runs on this poller; the heartbeat's own poller is never started.
    heartbeat_ = std::make_unique<TradeHeartbeat>(
        TradeHeartbeat::Profile{profile_.module, profile_.reLogonCodes, profile_.systemTimeTicks,
                                profile_.heartbeatTradeText, profile_.heartbeatRecordPrefixes},
        host_, std::move(clock));
}

IssueSale_HeartbeatThread::~IssueSale_HeartbeatThread()
{
    stopAndWait();
}

void IssueSale_HeartbeatThread::poll(const QString&)
{
    const auto memory = memory_.lock();
    if (!memory || memory->isDisposed()) return;
    // A reload that failed is retried first; it asks the time itself.
    if (memory->retryReloadIfPending()) return;
    heartbeat_->beat();
    if (heartbeat_->stoppedForReLogon()) pleaseStop();
}

IssueSale_CommodityQuotationThread::IssueSale_CommodityQuotationThread(IssueSaleProfile profile,
                                                                       std::weak_ptr<IssueSale_MemoryData> memory,
                                                                       std::shared_ptr<Clock> clock)
    : TickPoller(profile.quotationTicks, {}, std::move(clock)), profile_(std::move(profile)), memory_(std::move(memory))
{
    setObjectName(profile_.module.className(QStringLiteral("commodityQueryDataThread")));
}

IssueSale_CommodityQuotationThread::~IssueSale_CommodityQuotationThread()
{
    stopAndWait();
}

std::shared_ptr<IssueSale_CommodityDataQueryRequestVO> IssueSale_CommodityQuotationThread::quoteRequest(
    const IssueSaleProfile& profile, const IssueSaleSession& session, const QString& commodityID)
{
    auto request =
        profile.makeRecord<IssueSale_CommodityDataQueryRequestVO>(QStringLiteral("CommodityDataQueryRequestVO"));
    request->userID = session.traderID;
    request->commodityID = commodityID;
    request->sessionID = session.sessionText();
    return request;
}

void IssueSale_CommodityQuotationThread::poll(const QString& commodityID)
{
    const auto memory = memory_.lock();
    if (!memory || memory->isDisposed()) return;
    const auto s = memory->session();
    if (!s->httpTrade) return;
    const auto request = quoteRequest(profile_, *s, commodityID);
    const auto reply = s->httpTrade->sendSync<IssueSale_CommodityDataQueryResponseVO>(request.get());
    if (!reply.ok()) {
        if (!isCancelled()) QORV_LOG_ERROR("%@ occur error=%@", objectName(), HttpTrade::errorTextForCode(reply.error->code));
        return;
    }
    const auto& result = reply->result;
    if (!result || result->retCodeText.isNull()) {
        QORV_LOG_ERROR("%@ occur error=%@", objectName(), HttpTrade::errorTextForCode(HttpTrade::ErrorServerBusy));
        return;
    }
    const qint64 code = result->retCode();
    if (profile_.isSuccess(request->getProtocolName(), code)) {
        ModuleNotifications::post(profile_.module, profile_.commodityQuotationNotification(), reply.reply);
        return;
    }
    // A lost session is met here first while an order form sits open: the time poller asks
    // only every few minutes. Any of the module's re-logon codes is reported (once per
    // session, the error tool's latch) and ends this poller.
    if (profile_.isReLogonCode(code)) {
        IssueSale_ProcessErrorTool(profile_).processErrorResponse(AlertCause::repeating(QStringLiteral("poller")), reply.reply.get(), code, result->retMessage);
        pleaseStop();
    }
}

void IssueSale_HoldingCommodityInfoTrade::getHoldingQueryDataWithBlack(const IssueSaleProfile& profile, Block block,
                                                                       Tells tells)
{
    const auto module = IssueSale_MemoryData::existingFor(profile);
    if (!module) return;
    // The query waits for the server: it runs on the module dispatcher's own queue, which
    // goes with the session (a hung query then holds nothing the next logon needs).
    const auto transport = module->session()->httpTrade;
    DispatchQueue& queue = transport ? transport->communicateAsyncQueue() : DispatchQueue::global();
    queue.async([profile, block = std::move(block), tells = std::move(tells)] {
        const auto memory = IssueSale_MemoryData::existingFor(profile);
        if (!memory) return;
        const auto answer = [memory, block] {
            const auto rows = memory->snapshot(IssueSale_MemoryData::kHoldingArray);
            MainQueue::post([rows, block] {
                if (block) block(*rows);
            });
        };
        // The failure is told before the block runs, as it was raised: on the GUI thread when
        // the asker decides, where its page's state can be read.
        const auto tell = [tells](const QString& what, std::function<void()> report) {
            if (!tells) return report();
            MainQueue::post([tells, what, report = std::move(report)] {
                if (tells(what)) report();
            });
        };
        const SessionStore::Epoch epoch = memory->epoch();
        const auto s = memory->session();
        if (!s->httpTrade) return answer();
        auto request = profile.makeRecord<IssueSale_HoldingQueryRequestVO>(QStringLiteral("HoldingQueryRequestVO"));
        request->userID = s->traderID;
        request->commodityID = QStringLiteral("");
        request->sessionID = s->sessionText();
        request->updateTime = QStringLiteral("");
        const auto reply = s->httpTrade->sendSync<IssueSale_HoldingQueryResponseVO>(request.get());
        const IssueSale_ProcessErrorTool tools(profile);
        if (!reply.ok()) {
            const QString text = HttpTrade::errorTextForCode(reply.error->code);
            QORV_LOG_ERROR("%@ occur error=%@", profile.module.className(QStringLiteral("HoldingCommodityInfoTrade")), text);
            tell(text, [tools, error = *reply.error, text] {
                tools.processNSError(AlertCause::repeating(QStringLiteral("poller")), &error, text);
            });
            return answer();
        }
        const auto& result = reply->result;
        if (!result || result->retCodeText.isNull()) {
            const QString text = HttpTrade::errorTextForCode(HttpTrade::ErrorServerBusy);
            tell(text, [tools, text] { tools.processNSError(AlertCause::repeating(QStringLiteral("poller")), nullptr, text); });
            return answer();
        }
        if (!profile.tradeReplyAccepted(result->retCode())) {
            const qint64 code = result->retCode();
            if (profile.isReLogonCode(code)) {
                tools.processErrorResponse(AlertCause::repeating(QStringLiteral("poller")), reply.reply.get(), code,
                                           result->retMessage);
            } else {
                tell(result->retMessage, [tools, response = reply.reply, code, message = result->retMessage] {
                    tools.processErrorResponse(AlertCause::repeating(QStringLiteral("poller")), response.get(), code, message);
                });
            }
            return answer();
        }
        memory->setHoldingArray(reply->resultList ? freezeRows(reply->resultList->holdingArray)
                                                  : IssueSale_MemoryData::HoldingRows(),
                                result->updateTime, epoch);
        answer();
    });
}

} // namespace qorv
