#include "YR_CustomMarketFramework/Util/CustomMarket_CheckLogonThread.h"

#include "HttpTrade/QorvLog.h"
#include "PlatformRecords/AccountRecords.h"
#include "Quotation/QuotationCommunicate.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryData.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "platform/MainQueue.h"

namespace qorv {

CustomMarket_CheckLogonThread::CustomMarket_CheckLogonThread(std::shared_ptr<Clock> clock, QObject* parent)
    : PollingThread(std::move(clock), parent)
{
    setTickInterval(kIntervalMs);
}

CustomMarket_CheckLogonThread::~CustomMarket_CheckLogonThread()
{
    stopAndWait();
}

QString CustomMarket_CheckLogonThread::quotionStr() const
{
    QMutexLocker lock(&mutex_);
    return quotionStr_;
}

void CustomMarket_CheckLogonThread::tick(int)
{
    // A failed check is logged and the next one comes a tick later, as after a transport error.
    try {
        check();
    } catch (const std::exception& e) {
        QORV_LOG_ERROR("%@", QString::fromUtf8(e.what()));
    }
}

void CustomMarket_CheckLogonThread::check()
{
    auto memory = CustomMarket_MemoryData::existingInstance();
    const auto user = memory ? memory->logonUserInfo : nullptr;
    if (!user) return;
    Rurariv_ValidLogonRequestVO request;
    request.sessionID = user->sessionID;
    const QString previous = quotionStr();
    if (!previous.isEmpty()) request.answerChallenge(previous);
    const auto reply = memory->quilvr_httpTrade->sendSync<Rurariv_ValidLogonResponseVO>(&request);
    if (!reply.ok()) {
        QORV_LOG_ERROR("CheckLogonThread 请求islogon协议错误%@", HttpTrade::errorTextForCode(reply.error->code));
        return;
    }
    const qint64 code = reply->result ? reply->result->retCode() : 0;
    if (code >= 0) {
        QMutexLocker lock(&mutex_);
        quotionStr_ = reply->result ? reply->result->num : QString();
    } else if (code == -101) {
        // Only the user this check was about is forgotten: someone who logged on again
        // in the meantime keeps the new session.
        MainQueue::post([memory, user] {
            if (memory->logonUserInfo != user) return;
            memory->logonUserInfo.reset();
            // As at a logout, the trader files and quotation's own commodities turn back to
            // nobody's: nothing chosen from now on may be filed under the expired user.
            if (memory->tradeManagerCommunicate) TradeManagerCommunicate::changePlatformUser(QString());
            if (memory->isQuotationCommunicateInit()) QuotationCommunicate::setUserID(QString());
        });
    }
}

} // namespace qorv
