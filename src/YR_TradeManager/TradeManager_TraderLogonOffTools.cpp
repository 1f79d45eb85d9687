/*
 * Ends a trader's sessions by sending one and the same request to address after address, waiting
 * for each reply. logonOffWithTrader fills the request from the trader record, and the helper's
 * result tells it whether to go on to the next address.
 */
#include "YR_TradeManager/TradeManager_TraderLogonOffTools.h"

#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/QorvLog.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "YR_TradeManager/TradeManager_ServerAddress.h"

namespace qorv {

namespace {
// False on a transport failure.
bool logoff(const LogoffReqVO& request, const QString& url, const QString& traderID)
{
    HttpTrade trade(std::make_shared<HTTPCommunicate>(url));
    auto reply = trade.sendSync<LogoffRepVO>(&request);
    if (!reply.ok()) {
        QORV_LOG_ERROR("%@ occur error=%@", QStringLiteral("TradeManager_TraderLogonOffTools"),
                       reply.error->localizedDescription);
        return false;
    }
    // Whatever the server answered, the exchange itself worked: a refusal is logged with its code
    // and still counts as true, so the next server gets its request.
    const auto& result = reply->result;
    const QString message = result ? result->retMessage : QString();
    if (message == QLatin1String("")) QORV_LOG_INFO("----退出账号%@,地址%@", traderID, url);
    else QORV_LOG_INFO("退出登录 retcode = %lld,retMessage = %@", result ? result->retCode() : 0, message);
    return true;
}
} // namespace

void TradeManager_TraderLogonOffTools::logonOffWithTrader(const TradeManager_CurrentTraderInfoVO& trader)
{
    LogoffReqVO request;
    request.userID = trader.traderID;
    request.sessionID = trader.sessionID;
    // The map is walked in the text order of its keys, so mode "10" comes before mode "4".
    for (const QString& url : trader.tradeServerDic)
        if (!logoff(request, url, trader.traderID)) return;
    // The trader's own host: another trader's would end a session on the wrong server.
    if (trader.entranceTradeServerURL.isEmpty()) return;
    logoff(request, addressOnSameHost(trader.entranceTradeServerURL, userCentrePath()), trader.traderID);
}

} // namespace qorv
