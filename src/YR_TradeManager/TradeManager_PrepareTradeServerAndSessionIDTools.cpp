#include "YR_TradeManager/TradeManager_PrepareTradeServerAndSessionIDTools.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/QorvLog.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "PlatformRecords/ServerListRecords.h"
#include "YR_TradeManager/TradeManager_LogonAgainAlertTools.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_OneAlert.h"
#include "YR_TradeManager/TradeManager_ServerAddress.h"
#include "YR_TradeManager/TradeManager_SystemTools.h"
#include "platform/Clock.h"
#include "platform/Format.h"

namespace qorv {

namespace {
const char* const kClassName = "TradeManager_PrepareTradeServerAndSessionIDTools";

enum class Caller { Dispatch, Funds };

QString keyOf(const QString& marketID, const QString& traderID)
{
    return marketID + QLatin1Char('+') + traderID;
}

// The funds computation's bank split: rows of kind "0" give the logon server alone;
// otherwise kind "1" the logon and kind "2" the web bank. Other kinds take no part.
TradeServerChoice fundBankServers(const QList<std::shared_ptr<ZTradeServerInfo>>& list)
{
    QList<std::shared_ptr<ZTradeServerInfo>> zero, logonAndWeb;
    for (const auto& row : list) {
        if (!row) continue;
        if (row->tradeType == QLatin1String("0")) zero << row;
        else if (row->tradeType == QLatin1String("1") || row->tradeType == QLatin1String("2")) logonAndWeb << row;
    }
    if (!zero.isEmpty()) return chooseTradeServers(zero, QString(), tradeServerRandomIndex());
    return chooseTradeServers(logonAndWeb, QString::fromLatin1(kBankFundsTradeMode), tradeServerRandomIndex());
}

QString prepare(Caller caller, const QString& marketID, const QString& tradeModelID, const QString& traderID)
{
    auto store = TradeManager_MemoryData::getInstance();
    const QString key = keyOf(marketID, traderID);
    if (auto record = store->logonTrader(key)) {
        const QString stored = record->tradeServerDic.value(tradeModelID);
        if (!stored.isEmpty()) return stored;
    }
    QORV_LOG_INFO("交易模式%@下没有地址，去请求！！！", tradeModelID);

    Rurariv_ZTradeServerInfoRequestVO request;
    request.pinsCode = store->pinsCode;
    request.sessionID = store->sessionID;
    request.marketID = marketID;
    request.tradeModelID = tradeModelID;
    request.httpType = QStringLiteral("2");
    auto platform = store->quilvr_httpTrade();
    if (!platform) {
        QORV_LOG_ERROR("%@ occur error=%@", QString::fromLatin1(kClassName), QStringLiteral("platform address unset"));
        return QString();
    }
    const auto reply = platform->sendSync<Rurariv_ZTradeServerInfoResponseVO>(&request);
    if (!reply.ok()) {
        QORV_LOG_ERROR("%@ occur error=%@", QString::fromLatin1(kClassName), HttpTrade::errorTextForCode(reply.error->code));
        return QString();
    }
    const qint64 code = reply->result ? reply->result->retCode() : 0;
    if (code < 0) {
        if (caller == Caller::Dispatch)
            TradeManager_SystemTools::processErrorResponse(reply.reply.get(), code, reply->result->retMessage);
        return QStringLiteral("");
    }
    const auto list = reply->resultList ? reply->resultList->tradeServerInfoArray
                                        : QList<std::shared_ptr<ZTradeServerInfo>>();
    const bool isM6 = store->isM6Market(marketID);
    const bool bank = isM6 && tradeModelID == QLatin1String(kBankFundsTradeMode);
    TradeServerChoice choice;
    if (caller == Caller::Funds && bank) choice = fundBankServers(list);
    else choice = chooseModeServers(list, tradeModelID, isM6);
    // A bank list without a logon server is as good as an empty one.
    if (!choice.logonServer) {
        // The main page asks for every mode in turn: a centre that names no servers would
        // stack one alert per mode.
        if (caller == Caller::Dispatch)
            TradeManager_OneAlert::present(QStringLiteral("提示信息"), QStringLiteral("获取服务器地址失败!"),
                                           QStringLiteral("确  定"));
        return QStringLiteral("");
    }
    if (bank) store->setWebBankUrl(choice.webBankServer ? choice.webBankServer->tradeUrl : QString());
    const QString url = caller == Caller::Dispatch ? tradeModeURL(choice.logonServer->tradeUrl, tradeModelID, isM6)
                                                   : choice.logonServer->tradeUrl;
    store->updateLogonTrader(key, [&](TradeManager_CurrentTraderInfoVO& r) { r.tradeServerDic.insert(tradeModelID, url); });
    return url;
}

struct CheckOutcome {
    bool transportFailed = false;
    bool insideWindow = false;
    qint64 code = 0;
    QString message;
    QString moduleID;
    std::shared_ptr<ResponseVO> reply;
    std::optional<QorvError> error;
};

// Steps every check shares: the window, then "check_user" on a transport of its own.
CheckOutcome runCheck(const QString& url, const QString& marketID, const QString& userID, const QString& traderID,
                      const QString& tradeModelID, bool consultWindow)
{
    CheckOutcome out;
    auto store = TradeManager_MemoryData::getInstance();
    auto record = store->logonTrader(keyOf(marketID, traderID));
    if (consultWindow && record) {
        const double last = record->checkTimeDic.value(tradeModelID).toDouble(); // not a reply figure: timestamp
        // A check time after now was written before the clock went back: no window.
        const double age = TradeManager_PrepareTradeServerAndSessionIDTools::getCurrentTimestamp() - last;
        if (age >= 0 && age <= TradeManager_PrepareTradeServerAndSessionIDTools::kCheckWindowSeconds) {
            out.insideWindow = true;
            return out;
        }
    }
    CheckUserReqVO request;
    request.userID = userID;
    request.sessionID = record ? record->sessionID : QString();
    request.moduleID = record ? record->entranceModelID : QString();
    HttpTrade trade(std::make_shared<HTTPCommunicate>(url));
    const auto reply = trade.sendSync<CheckUserRepVO>(&request);
    if (!reply.ok()) {
        out.transportFailed = true;
        out.error = reply.error;
        return out;
    }
    out.reply = reply.reply;
    out.code = reply->result ? reply->result->retCode() : 0;
    out.message = reply->result ? reply->result->retMessage : QString();
    out.moduleID = reply->result ? reply->result->moduleID : QString();
    return out;
}

void markConfirmed(const QString& key, const QString& tradeModelID, const QString* url)
{
    const QString now = fixedDecimals(TradeManager_PrepareTradeServerAndSessionIDTools::getCurrentTimestamp(), 6);
    TradeManager_MemoryData::getInstance()->updateLogonTrader(key, [&](TradeManager_CurrentTraderInfoVO& r) {
        if (url) r.tradeServerDic.insert(tradeModelID, *url);
        r.checkTimeDic.insert(tradeModelID, now);
    });
}

bool entryDemandsLogon(const QString& marketID, const QString& tradeModelID, qint64 code)
{
    const bool isM6 = TradeManager_MemoryData::getInstance()->isM6Market(marketID);
    const QString className = TradeManager_PrepareTradeServerAndSessionIDTools::logonAgainEntryClass(tradeModelID, isM6);
    if (className.isNull()) return false;
    auto entry = ModuleRegistry::entry(className);
    return entry && entry->isLogonAgainWithRetCode(code);
}

// The refusal of a dispatch check on screen: the logon-again alert when the entry class
// says the session is gone, else the server's message.
void showRefusal(const CheckOutcome& out, const QString& marketID, const QString& traderID, const QString& tradeModelID)
{
    QORV_LOG_INFO("chectUser失败！retcode = %lld,retMessage = %@", static_cast<long long>(out.code), out.message);
    if (entryDemandsLogon(marketID, tradeModelID, out.code))
        TradeManager_LogonAgainAlertTools::showLogonAgainAlertControl(out.message, traderID);
    else TradeManager_SystemTools::processErrorResponse(out.reply.get(), out.code, out.message);
}
} // namespace

double TradeManager_PrepareTradeServerAndSessionIDTools::getCurrentTimestamp()
{
    return static_cast<double>(Clock::current()->now().toMSecsSinceEpoch()) / 1000.0;
}

QString TradeManager_PrepareTradeServerAndSessionIDTools::logonAgainEntryClass(const QString& tradeModelID, bool isM6)
{
    static const struct {
        const char* mode;
        const char* m6;
        const char* m3;
    } table[] = {
        {"1", "IssueM6_Trade", "IssueTrade"},
        {"3", "QuoteM6Trade", "QuoteTrade"},
        {"4", "TimebargainM6_TradeInterface", "Timebargain_TradeInterface"},
        {"6", "YR_BankFundM6Interface", "YR_BankFundInterface"},
        {"10", "SaleM6_Trade", "SaleM3_Trade"},
        {"11", "ReactM6Trade", nullptr},
        {"12", "DirectSellM6_TradeInterface", "DirectSellM3_TradeInterface"},
    };
    for (const auto& row : table) {
        if (tradeModelID != QLatin1String(row.mode)) continue;
        const char* name = isM6 ? row.m6 : row.m3;
        return name ? QString::fromLatin1(name) : QString();
    }
    return QString();
}

QString TradeManager_PrepareTradeServerAndSessionIDTools::prepareTradeServerWithMarketID(const QString& marketID,
                                                                                        const QString& tradeModelID,
                                                                                        const QString& memberID,
                                                                                        const QString& traderID)
{
    Q_UNUSED(memberID);
    return prepare(Caller::Dispatch, marketID, tradeModelID, traderID);
}

bool TradeManager_PrepareTradeServerAndSessionIDTools::checkUserWithTradeServer(const QString& url, const QString& memberID,
                                                                                 const QString& marketID,
                                                                                 const QString& traderID,
                                                                                 const QString& tradeModelID)
{
    Q_UNUSED(memberID);
    const quint64 sentAt = TradeManager_SystemTools::logonMark();
    const CheckOutcome out = runCheck(url, marketID, traderID, traderID, tradeModelID, true);
    if (out.insideWindow) return true;
    if (out.transportFailed) {
        TradeManager_SystemTools::processNSError(&*out.error, HttpTrade::errorTextForCode(out.error->code), sentAt);
        return false;
    }
    if (out.code >= 0) {
        QORV_LOG_INFO("chectUser成功！原模块ID＝%@", out.moduleID);
        markConfirmed(keyOf(marketID, traderID), tradeModelID, &url);
        return true;
    }
    showRefusal(out, marketID, traderID, tradeModelID);
    return false;
}

bool TradeManager_PrepareTradeServerAndSessionIDTools::checkMessageServiceUser(const QString& url, const QString& marketID,
                                                                                const QString& traderID,
                                                                                const QString& entranceModelID)
{
    const quint64 sentAt = TradeManager_SystemTools::logonMark();
    const CheckOutcome out = runCheck(url, marketID, traderID, traderID, entranceModelID, false);
    if (out.transportFailed) {
        TradeManager_SystemTools::processNSError(&*out.error, HttpTrade::errorTextForCode(out.error->code), sentAt);
        return false;
    }
    if (out.code >= 0) {
        QORV_LOG_INFO("chectUser成功！原模块ID＝%@", out.moduleID);
        return true;
    }
    showRefusal(out, marketID, traderID, entranceModelID);
    return false;
}

qint64 TradeManager_PrepareTradeServerAndSessionIDTools::quotationCheckUserWithTradeServer(
    const QString& url, const QString& memberID, const QString& marketID, const QString& traderID,
    const QString& tradeModelID, QString* message)
{
    Q_UNUSED(memberID);
    const CheckOutcome out = runCheck(url, marketID, traderID, traderID, tradeModelID, true);
    if (out.insideWindow) return 1000;
    if (out.transportFailed) {
        const QString text = HttpTrade::errorTextForCode(out.error->code);
        QORV_LOG_ERROR("%@ occur error=%@", QString::fromLatin1(kClassName), text);
        if (message) *message = text;
        return -1000;
    }
    if (message) *message = out.message;
    const QString key = keyOf(marketID, traderID);
    if (out.code >= 0) {
        markConfirmed(key, tradeModelID, nullptr);
        return out.code;
    }
    QORV_LOG_INFO("chectUser失败！retcode = %lld,retMessage = %@", static_cast<long long>(out.code), out.message);
    if (entryDemandsLogon(marketID, tradeModelID, out.code)) {
        const QString message = out.message;
        TradeManager_MemoryData::getInstance()->updateLogonTrader(
            key, [&message](TradeManager_CurrentTraderInfoVO& r) { r.retMessage = message; });
    }
    return out.code;
}

QString TradeManager_FundPrepareTradeServerAndSessionIDTools::fundPrepareTradeServerWithMarketID(const QString& marketID,
                                                                                                const QString& tradeModelID,
                                                                                                const QString& traderID)
{
    return prepare(Caller::Funds, marketID, tradeModelID, traderID);
}

qint64 TradeManager_FundPrepareTradeServerAndSessionIDTools::fundCheckUserWithTradeServer(const QString& url,
                                                                                          const QString& marketID,
                                                                                          const QString& traderID,
                                                                                          const QString& tradeModelID)
{
    const CheckOutcome out = runCheck(url, marketID, traderID, traderID, tradeModelID, true);
    if (out.insideWindow) return 1000;
    if (out.transportFailed) {
        QORV_LOG_ERROR("%@ occur error=%@", QString::fromLatin1(kClassName), HttpTrade::errorTextForCode(out.error->code));
        return -1000;
    }
    if (out.code >= 0) {
        QORV_LOG_INFO("chectUser成功！原模块ID＝%@", out.moduleID);
        markConfirmed(keyOf(marketID, traderID), tradeModelID, &url);
    } else {
        QORV_LOG_INFO("chectUser失败！retcode = %lld,retMessage = %@", static_cast<long long>(out.code), out.message);
    }
    return out.code;
}

} // namespace qorv
