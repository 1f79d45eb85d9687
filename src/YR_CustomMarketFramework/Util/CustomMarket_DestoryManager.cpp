#include "YR_CustomMarketFramework/Util/CustomMarket_DestoryManager.h"

#include "HttpTrade/QorvLog.h"
#include "PlatformRecords/AccountRecords.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryData.h"

namespace qorv {

void CustomMarket_DestoryManager::Destory()
{
    auto memory = CustomMarket_MemoryData::GetInstance();
    if (memory->isQuotationCommunicateInit()) memory->quotationCommunicate->logout();
    Logout();
    LogoutTrade();
    memory->dispose();
    memory.reset();
    CustomMarket_MemoryData::cleanInstance();
    CustomMarket_MemoryData::GetInstance()->mainTabBarController = nullptr;
}

void CustomMarket_DestoryManager::Logout()
{
    auto memory = CustomMarket_MemoryData::GetInstance();
    if (!memory->logonUserInfo) return;
    Rurariv_LogoutRequestVO request;
    request.sessionID = memory->logonUserInfo->sessionID;
    const auto reply = memory->quilvr_httpTrade->sendSync<Rurariv_LogoutResponseVO>(&request);
    if (!reply.ok()) {
        QORV_LOG_WARN("退出时发生错误，错误信息:%@", HttpTrade::errorTextForCode(reply.error->code));
    } else if (reply->result && reply->result->retCode() < 0) {
        QORV_LOG_WARN("退出时发生错误，错误信息:%@", reply->result->message());
    }
    memory->logonUserInfo.reset();
}

void CustomMarket_DestoryManager::LogoutTrade()
{
    auto memory = CustomMarket_MemoryData::GetInstance();
    if (memory->tradeManagerCommunicate) memory->tradeManagerCommunicate->exitLogonTrader();
    memory->tradeManagerCommunicate.reset();
}

} // namespace qorv
