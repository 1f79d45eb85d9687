#include "TradeKit/TradeHeartbeat.h"

#include "HttpTrade/QorvLog.h"
#include "HttpTrade/Record.h"
#include "SharedUI/QORVUtilLocalNotification.h"
#include "TradeKit/HeartbeatRecords.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/Format.h"
#include "platform/ui/Bundle.h"

namespace qorv {

namespace {
// The module's twin of a heartbeat class when it declares one (under the first of its
// prefixes that names one), else the shared class.
template <typename T>
std::shared_ptr<T> makeAs(const TradeHeartbeat::Profile& profile, const char* role)
{
    const QStringList prefixes =
        profile.recordPrefixes.isEmpty() ? QStringList{profile.module.classPrefix} : profile.recordPrefixes;
    for (const QString& prefix : prefixes) {
        const FieldTable* table = RecordRegistry::find(prefix + QLatin1String(role));
        if (auto made = table ? std::dynamic_pointer_cast<T>(table->make()) : nullptr) return made;
    }
    return std::make_shared<T>();
}
} // namespace

TradeHeartbeat::TradeHeartbeat(Profile profile, std::weak_ptr<HeartbeatHost> host, std::shared_ptr<Clock> clock)
    : profile_(std::move(profile)), host_(std::move(host))
{
    poller_ = std::make_unique<TickPoller>(profile_.ticksPerPoll, [this](const QString&) { beat(); }, std::move(clock));
    poller_->setObjectName(profile_.module.className(QStringLiteral("SysTimeThread")));
}

TradeHeartbeat::~TradeHeartbeat()
{
    poller_->stopAndWait();
}

void TradeHeartbeat::start()
{
    if (!reLogonStop_.load() && !poller_->isRunning() && !poller_->isFinished() && !poller_->isCancelled()) poller_->start();
}

void TradeHeartbeat::pleaseStop()
{
    poller_->pleaseStop();
}

void TradeHeartbeat::stopAndWait()
{
    poller_->stopAndWait();
}

bool TradeHeartbeat::isRunning() const
{
    return poller_->isRunning() && !poller_->isCancelled();
}

QString TradeHeartbeat::tradeDayChangedNotification() const
{
    return profile_.module.notificationName(QStringLiteral("broadcast_change_tradeday"));
}

QString TradeHeartbeat::tradeNotification() const
{
    return profile_.module.notificationName(QStringLiteral("broadcast_trade"));
}

QString TradeHeartbeat::text(const QString& key) const
{
    return profile_.module.bundle().localizedString(key);
}

QString TradeHeartbeat::tradeText(const TradeMessage& message) const
{
    if (profile_.tradeText) return profile_.tradeText(message);
    return format(text(QStringLiteral("trade_back_message")), message.orderNO, static_cast<long long>(message.quantity),
                  message.commodityID, message.commodityName);
}

void TradeHeartbeat::beat()
{
    if (reLogonStop_.load()) return;
    const auto host = host_.lock();
    if (!host) return;
    const HeartbeatHost::Session session = host->heartbeatSession();
    if (!session.httpTrade) return;
    auto request = makeAs<Heartbeat_SysTimeQueryRequsetVO>(profile_, "SysTimeQueryRequsetVO");
    request->userID = session.traderID;
    request->sessionID = session.sessionID;
    request->lastID = host->lastBroadcastID();
    request->tradeCount = QString::number(host->tradeCount());
    request->currentLogin = QStringLiteral("0");
    const auto reply = session.httpTrade->sendSync<Heartbeat_SysTimeQueryResponseVO>(request.get());
    if (!reply.ok()) {
        QORV_LOG_ERROR("%@ occur error=%@", poller_->objectName(), HttpTrade::errorTextForCode(reply.error->code));
        return;
    }
    const auto& result = reply->result;
    if (!result) return;
    const qint64 code = result->retCode();
    if (code != 0) {
        if (profile_.reLogonCodes.contains(code)) {
            // Reported once; polling on would only meet the same code every tick.
            reLogonStop_.store(true);
            poller_->pleaseStop();
            std::weak_ptr<HeartbeatHost> weakHost = host_;
            ModuleAlerts::reportReLogon(
                host->reLogonLatch(), result->retMessage,
                [weakHost](const QString& message) {
                    if (const auto h = weakHost.lock()) h->exitForReLogon(message);
                },
                [&host] { host->endSession(); });
        }
        return;
    }

    host->setNowDateStr(result->currentDate);
    host->setLastBroadcastID(result->lastID);

    QString broadcasts;
    if (result->broadcastList)
        for (const auto& b : result->broadcastList->broadcastArray) broadcasts += b->bcContent + QStringLiteral("\n\n");
    if (result->broadcastList && !result->broadcastList->broadcastArray.isEmpty())
        QORVUtilLocalNotification::sendNotificationWithTitle(text(QStringLiteral("broadcast_message")), broadcasts);

    const QString oldDay = host->curTradeDay();
    if (oldDay.isNull() || oldDay != result->tradeDay) {
        QORV_LOG_INFO("切换交易日%@->%@", oldDay, result->tradeDay);
        host->setCurTradeDay(result->tradeDay);
        ModuleNotifications::post(profile_.module, tradeDayChangedNotification());
    }

    const qint64 total = parseLenientInt64(result->tradeTotal);
    if (host->tradeCount() < total)
        ModuleNotifications::post(profile_.module, tradeNotification(), static_cast<const TradeHeartbeat*>(this));
    host->setTradeCount(total);

    if (result->tradeMessageList) {
        QString trades;
        for (const auto& m : result->tradeMessageList->tradeMessageArray) {
            QString name;
            if (!host->commodityName(m->commodityID, &name)) continue;
            trades += tradeText({m->orderNO, parseLenientInt64(m->quantity), m->commodityID, name}) + QStringLiteral("\n\n");
        }
        QORVUtilLocalNotification::sendNotificationWithTitle(text(QStringLiteral("tradeBack_message")), trades);
    }
}

} // namespace qorv
