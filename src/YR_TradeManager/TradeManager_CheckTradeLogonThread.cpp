/*
 * Two polling loops watch the current trader's sessions on worker threads. The first asks the
 * trade server of each logon of the current trader ID whether its session still holds, marks a
 * refused one in the shared memory data and has the GUI thread raise the logon-again alert. It
 * waits longer after transport failures and ends by itself once no unrefused logon of that trader
 * is left. The second fetches the trader's messages at a fixed period, posts a notification inside
 * the program and shows their text as a local notification. Both read the trader afresh from the
 * store on each pass, so a change of trader needs no restart.
 */
#include "YR_TradeManager/TradeManager_CheckTradeLogonThread.h"

#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/QorvLog.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "PlatformRecords/TradeManagerRecords.h"
#include "SharedUI/QORVUtilLocalNotification.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_LogonAgainAlertTools.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_PrepareTradeServerAndSessionIDTools.h"
#include "YR_TradeManager/TradeManager_ScreenHooks.h"
#include "YR_TradeManager/TradeManager_ServerAddress.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"

#include <QSemaphore>
#include <algorithm>
#include <exception>

namespace qorv {

TradeManager_CheckTradeLogonThread::TradeManager_CheckTradeLogonThread(std::shared_ptr<Clock> clock)
    : PollingThread(std::move(clock))
{
    setObjectName(QStringLiteral("TradeManager_CheckTradeLogonThread"));
}

// The loop uses fields of this class, so the thread has to end here, before they are destroyed;
// the base destructor would be too late.
TradeManager_CheckTradeLogonThread::~TradeManager_CheckTradeLogonThread()
{
    stopAndWait();
}

// Doubles the period once per failure in a row: none gives kPeriodMs, three give eight times that,
// capped at kMaxBackoffMs. The loop stops at the cap, so a long outage cannot overflow the value.
qint64 TradeManager_CheckTradeLogonThread::waitAfterFailures(int failures)
{
    qint64 wait = kPeriodMs;
    for (int i = 0; i < failures && wait < kMaxBackoffMs; ++i) wait *= 2;
    return std::min(wait, kMaxBackoffMs);
}

void TradeManager_CheckTradeLogonThread::run()
{
    int failures = 0;
    while (!isCancelled()) {
        // An exception leaves this value in place: the pass counts as checked, the failure count
        // returns to zero and the loop goes on after the normal period.
        Pass pass = Pass::Checked;
        try {
            pass = checkPass();
        } catch (const std::exception& e) {
            QORV_LOG_ERROR("%@", QString::fromUtf8(e.what()));
        }
        if (pass == Pass::NothingLeft) return;
        failures = pass == Pass::TransportFailed ? failures + 1 : 0;
        if (!sleepFor(waitAfterFailures(failures))) return;
    }
}

TradeManager_CheckTradeLogonThread::Pass TradeManager_CheckTradeLogonThread::checkPass()
{
    auto store = TradeManager_MemoryData::getInstance();
    const QString currentTraderID = store->currentTraderInfo()->traderID;
    // Works on a list taken once, so refusals are written back to the store by key and not
    // expected to show up in this loop.
    const auto snapshot = store->logonTradersWithServerDic();
    bool refused = false;
    for (const auto& record : snapshot) {
        if (isCancelled()) return Pass::Checked;
        if (record->retMessage != QLatin1String("") || record->traderID != currentTraderID) continue;
        const QString checked = record->traderID + QLatin1Char('\n') + record->entranceTradeModelID + QLatin1Char('\n') +
                                record->entranceTradeServerURL;
        // Keyed by logon, so the line is logged at the first check and again only when the mode or
        // the address changes, not on every pass.
        QString& logged = loggedChecks_[record->getKey()];
        if (logged != checked) {
            logged = checked;
            QORV_LOG_INFO("开始检测账号%@,检测交易模式%@,服务器地址为%@", record->traderID, record->entranceTradeModelID,
                          record->entranceTradeServerURL);
        }
        CheckUserReqVO request;
        request.userID = record->traderID;
        request.sessionID = record->sessionID;
        request.moduleID = record->entranceTradeModelID;
        HttpTrade trade(std::make_shared<HTTPCommunicate>(record->entranceTradeServerURL));
        const auto reply = trade.sendSync<CheckUserRepVO>(&request);
        if (!reply.ok()) {
            const QString failure = HttpTrade::errorTextForCode(reply.error->code);
            if (failures_.shouldLog(failure)) {
                QORV_LOG_ERROR("%@ occur error=%@", QStringLiteral("TradeManager_CheckTradeLogonThread"), failure);
            }
            // Ends the whole pass: the remaining logons wait for the next one, which comes after
            // the longer wait. No session is marked refused because of a transport failure.
            return Pass::TransportFailed;
        }
        failures_.succeeded();
        // A reply without a result counts as code 0, a session that holds. A negative code
        // therefore proves that the result exists, which the message read below relies on.
        const qint64 code = reply->result ? reply->result->retCode() : 0;
        if (code >= 0) continue;
        refused = true;
        const QString message = reply->result->retMessage;
        const QString key = record->getKey();
        // The kept message makes later passes skip this logon, so one refusal is not asked about
        // and reported again.
        store->updateLogonTrader(key, [&message](TradeManager_CurrentTraderInfoVO& r) { r.retMessage = message; });
        // The alert is handled before the next record is checked; a stop request does not
        // wait for the GUI thread.
        auto handled = std::make_shared<QSemaphore>();
        // The posted block may run after this thread has left on a stop request, so it holds
        // copies and shares ownership of the semaphore instead of referring to locals.
        const QString traderID = record->traderID;
        MainQueue::post([handled, message, key, traderID] {
            alertMessage(message, key, traderID);
            handled->release();
        });
        // Wakes every 50 ms to look for a stop. Were the GUI thread waiting in stopAndWait(), it
        // could not run the block, and a plain acquire would block both for good.
        while (!handled->tryAcquire(1, 50))
            if (isCancelled()) return Pass::Checked;
    }
    if (!refused) return Pass::Checked;
    // A refused session stays refused until the trader logs on again, which starts a new
    // check; while another market of the same trader ID still holds, keep watching it.
    const QString traderID = store->currentTraderInfo()->traderID;
    // Reads the store again, as the loop above saw the older list. If demo001 is refused on market
    // 3086 but still holds on 3087, the thread stays alive for 3087.
    for (const auto& record : store->logonTradersWithServerDic())
        if (record->traderID == traderID && record->retMessage == QLatin1String("")) return Pass::Checked;
    return Pass::NothingLeft;
}

void TradeManager_CheckTradeLogonThread::alertMessage(const QString& message, const QString& refusedKey,
                                                      const QString& traderID)
{
    auto store = TradeManager_MemoryData::getInstance();
    // The current trader may have changed between the post and this call; a refusal of another
    // logon then raises no alert.
    if (store->currentTraderInfo()->getKey() != refusedKey) return;
    store->updateCurrentTraderInfo([&message](TradeManager_CurrentTraderInfoVO& c) { c.retMessage = message; });
    // Wherever the trader is, whichever screen is on top: a trader on the quotation tab may
    // hold a quick order panel (or its account picker) of this session, which needs no module
    // screen and so no module poll that would meet the loss; the alert closes them as it
    // rises, or the next order would go out on the ended session. A module's own report is
    // told on the same terms, and the alert rises once however many report the loss.
    TradeManager_LogonAgainAlertTools::showLogonAgainAlertControl(message, traderID);
}

TradeManager_CheckManagerThread::TradeManager_CheckManagerThread(std::shared_ptr<Clock> clock)
    : PollingThread(std::move(clock))
{
    setObjectName(QStringLiteral("TradeManager_CheckManagerThread"));
}

TradeManager_CheckManagerThread::~TradeManager_CheckManagerThread()
{
    stopAndWait();
}

// Unlike the logon check, this loop has no end state and no growing wait: it runs at the fixed
// period until it is stopped.
void TradeManager_CheckManagerThread::run()
{
    while (!isCancelled()) {
        try {
            messagePass();
        } catch (const std::exception& e) {
            QORV_LOG_ERROR("%@", QString::fromUtf8(e.what()));
        }
        if (!sleepFor(kPeriodMs)) return;
    }
}

void TradeManager_CheckManagerThread::messagePass()
{
    const auto current = TradeManager_MemoryData::getInstance()->currentTraderInfo();
    if (current->entranceTradeServerURL.isEmpty()) return;
    const QString url = addressOnSameHost(current->entranceTradeServerURL, messageServicePath());
    // A trader on another host has its messages there: the kept sender (and its session
    // cookie) belongs to the old host.
    if (!httptrade_ || httptrade_->communicateURL() != url) {
        // Comes before the sender is replaced: if it throws, the old sender stays, the addresses
        // still differ and the next pass tries again.
        TradeManager_PrepareTradeServerAndSessionIDTools::checkMessageServiceUser(url, current->marketID, current->traderID,
                                                                                  current->entranceModelID);
        httptrade_ = std::make_shared<HttpTrade>(url);
    }
    Rurariv_ChickManagerRequestVO request;
    request.userID = current->traderID;
    request.sessionID = current->sessionID;
    const auto reply = httptrade_->sendSync<Rurariv_ChickManagerResponseVO>(&request);
    if (!reply.ok()) {
        logFailure(HttpTrade::errorTextForCode(reply.error->code));
        return;
    }
    const qint64 code = reply->result ? reply->result->retCode() : 0;
    if (code < 0) {
        logFailure(reply->result->retMessage);
        return;
    }
    failures_.succeeded();
    const auto records = reply->resultList ? reply->resultList->tradeArray
                                           : QList<std::shared_ptr<Rurariv_ChickManagerInfo>>();
    if (records.isEmpty()) return;
    // Posted to the main queue because this runs on the worker, while observers may touch screens.
    MainQueue::post([] { NotificationCenter::defaultCenter().post(receiveTradeBackM6()); });
    QString text;
    // One line per message; null entries are skipped, and if all are null the text stays empty and
    // no local notification is sent.
    for (const auto& r : records)
        if (r) text += r->message + QLatin1Char('\n');
    if (!text.isEmpty()) QORVUtilLocalNotification::sendNotificationWithTitle(QStringLiteral("消息详情"), text);
}

// Transport errors and refusals by the service share this path and the same failures_ state, which
// a good reply resets.
void TradeManager_CheckManagerThread::logFailure(const QString& text)
{
    if (!failures_.shouldLog(text)) return;
    QORV_LOG_ERROR("%@ 消息系统occur error=%@", QStringLiteral("TradeManager_CheckManagerThread"), text);
}

// Gives the store a maker for each thread; every call makes a new object that the caller owns. The
// gallery sets empty makers instead, so its pictures poll nothing.
void installTradeManagerThreads()
{
    TradeManager_MemoryData::setThreadFactories(
        [] { return std::unique_ptr<PollingThread>(new TradeManager_CheckTradeLogonThread); },
        [] { return std::unique_ptr<PollingThread>(new TradeManager_CheckManagerThread); });
}

} // namespace qorv
