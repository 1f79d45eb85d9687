#include "YR_TradeManager/TradeManager_CheckTraderLogonTools.h"

#include "HttpTrade/Crypto.h"
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/QorvLog.h"
#include "PlatformRecords/AccountRecords.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_OneAlert.h"
#include "YR_TradeManager/TradeManager_ServerAddress.h"
#include "YR_TradeManager/TradeManager_SystemTools.h"
#include "YR_TradeManager/TradeManager_UtilGetNumQuestion.h"
#include "YR_TradeManager/TraderManager_NSUserDefaultTools.h"
#include "YR_TradeManager/Utils/TradeManager_BindingModel.h"
#include "platform/Clock.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

#include <QPointer>
#include <QTimeZone>
#include <algorithm>

namespace qorv {

namespace {
const char* const kClassName = "TradeManager_CheckTraderLogonTools";

// The order modes are tried in: the bank-funds mode last, and only where it logs on.
const char* const kTryingOrder[] = {"10", "1", "8", "11", "3", "12", "4", "9"};
const char* const kBankFundsMode = "6";

// One-button alert over the window, on the GUI thread, whatever tab is selected.
void showPlainAlert(const QString& title, const QString& message, const QString& button)
{
    MainQueue::post([title, message, button] {
        auto* alert = new AlertController(title, message);
        alert->addAction(button, AlertAction::Style::Default);
        AlertController::presentOnKeyWindow(alert, true);
    });
}

void showNoServerAlert()
{
    // Texts of the application's own table, not the trade-manager bundle.
    // The logon tries mode after mode: a centre without servers fails each alike.
    const Bundle mainBundle = Bundle::main();
    TradeManager_OneAlert::present(mainBundle.localizedString(QStringLiteral("promptInfo")),
                                   QStringLiteral("获取服务器地址失败!"),
                                   mainBundle.localizedString(QStringLiteral("confirmButtonTitile")));
}

QString logonTradersText(const TradeManager_MemoryData& store)
{
    QStringList parts;
    const auto traders = store.logonTradersWithServerDic();
    for (auto it = traders.begin(); it != traders.end(); ++it) parts << it.key() + QStringLiteral(" = ") + it.value()->description();
    return QStringLiteral("{") + parts.join(QStringLiteral("; ")) + QStringLiteral("}");
}

const int kWrappedPrefix = 8;

// A transport failure is logged and shown; true when there was one.
bool failedInTransport(const std::optional<QorvError>& error)
{
    if (!error) return false;
    const QString text = HttpTrade::errorTextForCode(error->code);
    QORV_LOG_ERROR("%@ occur error=%@", QString::fromLatin1(kClassName), text);
    TradeManager_SystemTools::processNSError(&*error, text);
    return true;
}
} // namespace

QStringList TradeManager_CheckTraderLogonTools::tradeModesToTry(const QStringList& platformModes, bool isM6)
{
    QStringList out;
    for (const char* mode : kTryingOrder)
        if (platformModes.contains(QLatin1String(mode))) out << QString::fromLatin1(mode);
    if (isM6 && platformModes.contains(QLatin1String(kBankFundsMode))) out << QString::fromLatin1(kBankFundsMode);
    return out;
}

bool TradeManager_CheckTraderLogonTools::isNoRightCode(qint64 retCode)
{
    static const qint64 codes[] = {-1009, -8, -102190010012LL, -301300004000LL, -308300004000LL};
    for (qint64 c : codes)
        if (c == retCode) return true;
    return false;
}

QString TradeManager_CheckTraderLogonTools::getEncryptionStr(const QString& wrapped)
{
    if (wrapped.size() < 4 || !wrapped.startsWith(QLatin1String("qorv"))) return wrapped;
    QString body = wrapped.mid(4);
    // The platform reverses the leading characters of the Base64 text behind its marker.
    const int n = qMin(kWrappedPrefix, static_cast<int>(body.size()));
    QString head = body.left(n);
    std::reverse(head.begin(), head.end());
    body.replace(0, n, head);
    const auto bytes = crypto::fromBase64(body.toLatin1());
    if (!bytes) return QString();
    return QString::fromUtf8(*bytes);
}

QString TradeManager_CheckTraderLogonTools::getDateTime()
{
    return Clock::current()->now().toTimeZone(QTimeZone(8 * 3600)).toString(QStringLiteral("yyyy-MM-dd"));
}

void TradeManager_CheckTraderLogonTools::chectTraderLogonWithMarketID(const QString& market, const QString& trader,
                                                                        const QString& traderPWD, bool refreshMemoryData)
{
    auto store = TradeManager_MemoryData::getInstance();
    traderID = trader;
    marketID = market;
    isRefreshMemoryData_ = refreshMemoryData;
    isM6_ = store->isM6Market(marketID);

    QStringList platformModes;
    for (const auto& model : store->tradeModelArray)
        if (model) platformModes << model->trademodeID;
    allTradeModelArry_.clear();
    for (const char* mode : {"10", "1", "8", "11", "3", "12", "4", "9", "6"}) {
        for (const auto& model : store->tradeModelArray) {
            if (model && model->trademodeID == QLatin1String(mode)) {
                allTradeModelArry_ << model;
                break;
            }
        }
    }
    tradeModeArray_ = tradeModesToTry(platformModes, isM6_);
    QORV_LOG_INFO("登录第1步：账号%@可用于登录的交易模式有：［%@］", traderID, tradeModeArray_.join(QStringLiteral(",")));

    for (qsizetype i = 0; i < tradeModeArray_.size(); ++i) {
        const long n = static_cast<long>(i + 1);
        tradeModelID_ = tradeModeArray_.at(i);
        queryTradeServerWithTraderPWD(traderPWD);
        if (isError) {
            QORV_LOG_INFO("第%ld次登录，交易模式%@登录失败", n, tradeModelID_);
            return;
        }
        if (islogonSuccess) {
            QORV_LOG_INFO("第%ld次登录,登录成功!!", n);
            return;
        }
        if (needChangePwd) {
            QORV_LOG_INFO("需要修改密码");
            return;
        }
        if (i == tradeModeArray_.size() - 1) {
            QORV_LOG_INFO("所有交易模式均无权限");
            const Bundle bundle(TradeManagerCommunicate::bundleName());
            showPlainAlert(bundle.localizedString(QStringLiteral("promptInfo")),
                           bundle.localizedString(QStringLiteral("traderHaveNoPower")),
                           bundle.localizedString(QStringLiteral("confirmButtonTitile")));
        }
    }
}

void TradeManager_CheckTraderLogonTools::queryTradeServerWithTraderPWD(const QString& password)
{
    auto store = TradeManager_MemoryData::getInstance();
    const auto list = store->tradeServerInfodic.value(tradeModelID_);
    // A list without a usable logon server (a bank list of web-bank servers alone) is as
    // good as none.
    const TradeServerChoice choice = chooseModeServers(list, tradeModelID_, isM6_);
    if (!choice.logonServer) {
        showNoServerAlert();
        return;
    }
    if (isM6_ && tradeModelID_ == QLatin1String(kBankFundsMode))
        store->setWebBankUrl(choice.webBankServer ? choice.webBankServer->tradeUrl : QString());
    tradeURL_ = tradeModeURL(choice.logonServer->tradeUrl, tradeModelID_, isM6_);
    QORV_LOG_INFO("登录第2步：获取到%ld个服务器地址,当前使用服务器%@,地址是%@", static_cast<long>(list.size()),
                  choice.logonServer->tradeName, choice.logonServer->tradeUrl);
    traderLogonWithTraderPWD(password);
}

void TradeManager_CheckTraderLogonTools::traderLogonWithTraderPWD(const QString& password)
{
    LogonReqVO request;
    request.userID = traderID;
    request.password = password;
    request.encryptStr = QStringLiteral("");
    const QString randomKey = TraderManager_NSUserDefaultTools::getRandomKeyWithMarketID(marketID, traderID);
    request.randomKey = randomKey.isNull() ? QStringLiteral("") : randomKey;

    // A transport of its own: the logon must carry no earlier session cookie.
    HttpTrade trade(std::make_shared<HTTPCommunicate>(tradeURL_));
    const auto reply = trade.sendSync<LogonRepVO>(&request);
    if (failedInTransport(reply.error)) {
        isError = true;
        return;
    }
    const auto result = reply->result ? reply->result : std::make_shared<LogonResponseResultVO>();
    const qint64 code = result->retCode();
    if (code <= 0) {
        if (isNoRightCode(code)) return;
        isRefused = true;
        if (isLogonList) gotoLogonVCMessage = result->retMessage;
        else TradeManager_SystemTools::processErrorResponse(reply.reply.get(), code, result->retMessage);
        isError = true;
        return;
    }

    QORV_LOG_INFO("登录第4步：++账号%@登录成功，连接的交易模式是%@，服务器地址是%@", traderID, tradeModelID_, tradeURL_);
    sessionID = QString::number(code);
    modelID_ = result->moduleID;
    tradeName_ = result->userName;
    if (!isM6_ || !demandsPasswordChange(*result)) {
        logonSuccessSetDataWithPWD(password, reply.reply);
        return;
    }

    needChangePwd = true;
    const TradeManager_CurrentTraderInfoVO record = traderRecord({});
    // The screen finishes the logon later, on the GUI thread, on a copy of this object:
    // the caller has long read its flags by then.
    auto later = std::make_shared<TradeManager_CheckTraderLogonTools>(*this);
    auto logonReply = reply.reply;
    QPointer<NavigationController> nav = TradeManager_MemoryData::getInstance()->logonRootNav;
    MainQueue::post([later, logonReply, record, password, nav] {
        const QString storyboard = TradeManagerCommunicate::storyboardName();
        if (!nav || !Storyboard::contains(storyboard, changePasswordIdentifier())) {
            QORV_LOG_INFO("修改密码界面不可用");
            return;
        }
        ViewController* screen = Storyboard::instantiate(storyboard, changePasswordIdentifier());
        auto* taker = dynamic_cast<TradeManager_LogonChangePasswordTaker*>(screen);
        if (!taker) {
            delete screen;
            return;
        }
        taker->takeLogon(logonReply, record, [later, logonReply, password](const QString& newTradePassword) {
            MainQueue::post([later, logonReply, password, newTradePassword] {
                later->logonSuccessSetDataWithPWD(password, logonReply);
                // The next logon of a bound trader opens its stored password: that is
                // the new one now, or the one this logon used when only the fund
                // password changed.
                TradeManager_BaseTraderInfoVO account;
                account.marketID = later->marketID;
                account.traderID = later->traderID;
                account.memberID = later->memberID;
                const QString protection = later->bindingPassword.isEmpty()
                                               ? TradeManager_MemoryData::getInstance()->bindingPassword()
                                               : later->bindingPassword;
                TradeManager_BindingModel::keepTradePassword(
                    account, newTradePassword.isNull() ? password : newTradePassword, protection);
            });
        });
        nav->pushViewController(screen, true);
    });
}

bool TradeManager_CheckTraderLogonTools::demandsPasswordChange(const LogonResponseResultVO& result) const
{
    if (result.needChangeTradePwd == QLatin1String("1")) return true;
    return result.needChangeFundPwd == QLatin1String("1") && result.traderType.contains(QLatin1Char('1')) &&
           result.systemRight.contains(QLatin1String("103")) && tradeModeArray_.contains(QLatin1String(kBankFundsMode));
}

void TradeManager_CheckTraderLogonTools::logonSuccessSetDataWithPWD(const QString& password,
                                                                    const std::shared_ptr<LogonRepVO>& reply)
{
    const auto result = reply && reply->result ? reply->result : std::make_shared<LogonResponseResultVO>();
    islogonSuccess = true;
    // The centre answers again: what failed in transport before this logon is over.
    TradeManager_SystemTools::logonSucceeded();
    traderPower_ = result->traderType;
    if (!result->traderID.isEmpty() && result->traderID != traderID) {
        traderID = result->traderID;
        regetEncryptionWithTraderPWD(password);
    }
    saveTheCurrentTrader();
    if (isRefreshMemoryData_) matchMeoryData();
    if (!result->randomKey.isEmpty()) TraderManager_NSUserDefaultTools::setRandomKey(result->randomKey, marketID, traderID);
}

void TradeManager_CheckTraderLogonTools::regetEncryptionWithTraderPWD(const QString& password)
{
    auto store = TradeManager_MemoryData::getInstance();
    auto platform = store->quilvr_httpTrade();
    const QString platformURL = platform ? platform->communicateURL() : QString();
    const auto answer = TradeManager_UtilGetNumQuestion::getNumAnswer(store->pinsCode, platformURL, marketID);

    CustomMarket_GetEncryptStrRequestVO request;
    request.pinscode = answer ? answer->pinscode : QStringLiteral("");
    request.protectAnswer = answer ? answer->protectAnswer : QStringLiteral("");
    request.marketID = marketID;
    request.traderID = traderID;
    const QString plain = QStringList{store->MEMBERID, traderID, password, getDateTime()}.join(QLatin1Char('+'));
    request.password = DES::encryptUseDES(plain, TradeManager_UtilGetNumQuestion::checkStringKey(), false);

    if (!platform) {
        QORV_LOG_ERROR("%@ occur error=%@", QString::fromLatin1(kClassName), QStringLiteral("platform address unset"));
        isError = true;
        return;
    }
    const auto reply = platform->sendSync<CustomMarket_GetEncryptStrResponseVO>(&request);
    if (failedInTransport(reply.error)) {
        isError = true;
        return;
    }
    const auto result = reply->result;
    const qint64 code = result ? result->retCode() : 0;
    if (code < 0) {
        TradeManager_SystemTools::processErrorResponse(reply.reply.get(), code, result->retMessage);
        return;
    }
    checkoutEncryption_ = getEncryptionStr(result ? result->encryption : QString());
    // The check string is a credential of the trader: the log says only that it came.
    QORV_LOG_INFO("登录第4.1步：重新获取校验加密串为%@", checkoutEncryption_.isEmpty() ? QString() : QStringLiteral("******"));
}

TradeManager_CurrentTraderInfoVO TradeManager_CheckTraderLogonTools::traderRecord(const QMap<QString, QString>& servers) const
{
    TradeManager_CurrentTraderInfoVO record;
    record.marketID = marketID;
    record.memberID = memberID;
    record.traderID = traderID;
    record.entranceTradeModelID = tradeModelID_;
    record.sessionID = sessionID;
    record.entranceTradeServerURL = tradeURL_;
    record.entranceModelID = modelID_;
    record.tradeServerDic = servers;
    record.tradeModelsArray = allTradeModelArry_;
    record.retMessage = QStringLiteral("");
    record.traderPower = traderPower_;
    record.tradeName = tradeName_;
    return record;
}

void TradeManager_CheckTraderLogonTools::saveTheCurrentTrader()
{
    auto store = TradeManager_MemoryData::getInstance();
    QORV_LOG_INFO("%@", logonTradersText(*store));

    serverMap_.clear();
    serverMap_.insert(tradeModelID_, tradeURL_);
    for (auto it = store->tradeServerInfodic.begin(); it != store->tradeServerInfodic.end(); ++it) {
        if (it.key() == tradeModelID_) continue;
        // A mode without servers gets no entry: preparation asks the platform for it.
        const auto server = chooseModeServers(it.value(), QString(), isM6_).logonServer;
        if (server) serverMap_.insert(it.key(), tradeModeURL(server->tradeUrl, it.key(), isM6_));
    }

    const TradeManager_CurrentTraderInfoVO record = traderRecord(serverMap_);
    QORV_LOG_INFO("%@账号第一次登陆存入内存---", store->currentTraderInfo()->description());
    store->setLogonTrader(record);
    store->initData();
    QORV_LOG_INFO("目前登录的账户有：＝＝＝＝＝＝＝%@＝＝＝＝＝＝", logonTradersText(*store));
}

void TradeManager_CheckTraderLogonTools::matchMeoryData()
{
    const TradeManager_CurrentTraderInfoVO logged = traderRecord(serverMap_);
    TradeManager_MemoryData::getInstance()->updateCurrentTraderInfo([&logged](TradeManager_CurrentTraderInfoVO& current) {
        current.traderID = logged.traderID;
        current.marketID = logged.marketID;
        current.memberID = logged.memberID;
        current.entranceTradeModelID = logged.entranceTradeModelID;
        current.entranceModelID = logged.entranceModelID;
        current.entranceTradeServerURL = logged.entranceTradeServerURL;
        current.sessionID = logged.sessionID;
        current.tradeModelsArray = logged.tradeModelsArray;
        current.retMessage = logged.retMessage;
        current.tradeName = logged.tradeName;
        current.traderPower = logged.traderPower;
        // The server map goes onto the current trader only when it becomes current.
        current.tradeServerDic = logged.tradeServerDic;
    });
}

} // namespace qorv
