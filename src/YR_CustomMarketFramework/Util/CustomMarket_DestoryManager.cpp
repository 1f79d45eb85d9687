/*
 * Takes a user off the platform in steps that pass from the GUI thread to a worker and back.
 * Destory starts the quotation logout and hands the rest of the tear-down to Logout as its
 * continuation, so trade management and the shared memory object are let go once the platform
 * exchange is over. The steps meet in the CustomMarket_MemoryData singleton, which has to stay in
 * place until the continuation runs.
 */
#include "YR_CustomMarketFramework/Util/CustomMarket_DestoryManager.h"

#include "HttpTrade/QorvLog.h"
#include "PlatformRecords/AccountRecords.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryData.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ui/ProgressHUD.h"

#include <QPointer>

namespace qorv {

void CustomMarket_DestoryManager::Destory(std::function<void()> then)
{
    auto memory = CustomMarket_MemoryData::GetInstance();
    if (memory->isQuotationCommunicateInit()) memory->quotationCommunicate->logout();
    Logout([memory, then = std::move(then)] {
        // LogoutTrade finds its facade through GetInstance, so it has to run before cleanInstance;
        // afterwards it would look into a fresh object.
        LogoutTrade();
        memory->dispose();
        CustomMarket_MemoryData::cleanInstance();
        CustomMarket_MemoryData::GetInstance()->mainTabBarController = nullptr;
        if (then) then();
    });
}

void CustomMarket_DestoryManager::Logout(std::function<void()> then)
{
    auto memory = CustomMarket_MemoryData::GetInstance();
    if (!memory->logonUserInfo) {
        if (then) then();
        return;
    }
    // What the exchange needs is taken here: the worker reads nothing the screens read.
    const QString sessionID = memory->logonUserInfo->sessionID;
    const auto transport = memory->quilvr_httpTrade;
    // Forgetting the user before the worker starts means that a second call finds nobody and sends
    // no second request.
    memory->logonUserInfo.reset();
    QPointer<ProgressHUD> indicator = ProgressHUD::showLoading(nullptr);
    DispatchQueue::global().async([sessionID, transport, indicator, then = std::move(then)] {
        if (transport) {
            Rurariv_LogoutRequestVO request;
            request.sessionID = sessionID;
            const auto reply = transport->sendSync<Rurariv_LogoutResponseVO>(&request);
            if (!reply.ok()) {
                QORV_LOG_WARN("退出时发生错误，错误信息:%@", HttpTrade::errorTextForCode(reply.error->code));
            } else if (reply->result && reply->result->retCode() < 0) {
                QORV_LOG_WARN("退出时发生错误，错误信息:%@", reply->result->message());
            }
        }
        // Reached with or without a transport and after a failed reply too, so a logout that went
        // wrong still lets the caller go on.
        MainQueue::post([indicator, then] {
            if (indicator) indicator->dismiss();
            if (then) then();
        });
    });
}

void CustomMarket_DestoryManager::LogoutTrade()
{
    auto memory = CustomMarket_MemoryData::GetInstance();
    if (memory->tradeManagerCommunicate) memory->tradeManagerCommunicate->exitLogonTrader();
    memory->tradeManagerCommunicate.reset();
}

} // namespace qorv
