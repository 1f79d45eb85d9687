#include "TradeKit/TradeHeartbeat.h"

#include "TradeKit/Figure.h"

#include "HttpTrade/QorvLog.h"
#include "HttpTrade/ReplyFigure.h"
#include "HttpTrade/Record.h"
#include "SharedUI/QORVUtilLocalNotification.h"
#include "TradeKit/HeartbeatRecords.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/SessionRestart.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/Format.h"
#include "platform/PollingThread.h"
#include "platform/ui/Bundle.h"

#include <QThread>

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

struct TradeHeartbeat::Beat {
    Beat(Profile p, std::weak_ptr<HeartbeatHost> h) : profile(std::move(p)), host(std::move(h)) {}

    QString text(const QString& key) const { return profile.module.bundle().localizedString(key); }
    QString tradeText(const TradeMessage& message) const;
    QString tradeDayChangedNotification() const
    {
        return profile.module.notificationName(QStringLiteral("broadcast_change_tradeday"));
    }
    QString tradeNotification() const { return profile.module.notificationName(QStringLiteral("broadcast_trade")); }
    void run(TickPoller* poller);

    const Profile profile;
    const std::weak_ptr<HeartbeatHost> host;
    std::atomic<bool> reLogonStop{false};
};

TradeHeartbeat::TradeHeartbeat(Profile profile, std::weak_ptr<HeartbeatHost> host, std::shared_ptr<Clock> clock)
    : beat_(std::make_shared<Beat>(std::move(profile), std::move(host)))
{
    // The loop shares the beat's state; the poller it runs on is alive while it runs
    // (RetiredThreads keeps a dropped one until its loop has ended).
    auto poller = std::make_shared<TickPoller>(
        beat_->profile.ticksPerPoll,
        [beat = beat_](const QString&) { beat->run(qobject_cast<TickPoller*>(QThread::currentThread())); },
        std::move(clock));
    poller->setObjectName(beat_->profile.module.className(QStringLiteral("SysTimeThread")));
    poller_ = std::move(poller);
}

TradeHeartbeat::~TradeHeartbeat()
{
    // Joined off the GUI thread, and never by itself when dropped from its own tick.
    RetiredThreads::retire(std::move(poller_));
}

void TradeHeartbeat::start(bool delayFirstPoll)
{
    if (beat_->reLogonStop.load() || poller_->isRunning() || poller_->isFinished() || poller_->isCancelled()) return;
    if (delayFirstPoll) poller_->delayFirstPoll();
    poller_->start();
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

bool TradeHeartbeat::stoppedForReLogon() const
{
    return beat_->reLogonStop.load();
}

QString TradeHeartbeat::tradeDayChangedNotification() const
{
    return beat_->tradeDayChangedNotification();
}

QString TradeHeartbeat::tradeNotification() const
{
    return beat_->tradeNotification();
}

QString TradeHeartbeat::TradeMessage::quantityText() const
{
    return quantity ? QString::number(*quantity) : QStringLiteral("--");
}

QString TradeHeartbeat::TradeMessage::quantityAsText(const QString& format)
{
    return QString(format).replace(QStringLiteral("%lld"), QStringLiteral("%@"));
}

QString TradeHeartbeat::Beat::tradeText(const TradeMessage& message) const
{
    if (profile.tradeText) return profile.tradeText(message);
    return format(TradeMessage::quantityAsText(text(QStringLiteral("trade_back_message"))), message.orderNO,
                  message.quantityText(), message.commodityID, message.commodityName);
}

void TradeHeartbeat::beat()
{
    beat_->run(poller_.get());
}

void TradeHeartbeat::Beat::run(TickPoller* poller)
{
    if (reLogonStop.load()) return;
    const auto h = host.lock();
    if (!h) return;
    if (h->retryPendingReload()) return;
    const HeartbeatHost::Session session = h->heartbeatSession();
    if (!session.httpTrade) return;
    auto request = makeAs<Heartbeat_SysTimeQueryRequsetVO>(profile, "SysTimeQueryRequsetVO");
    request->userID = session.traderID;
    request->sessionID = session.sessionID;
    request->lastID = h->lastBroadcastID();
    request->tradeCount = QString::number(h->tradeCount());
    request->currentLogin = QStringLiteral("0");
    const auto reply = session.httpTrade->sendSync<Heartbeat_SysTimeQueryResponseVO>(request.get());
    // A heartbeat told to stop while its request was out belongs to a session that has
    // ended: its late reply must not reach the next session of the module (a trade day
    // "changed" from that session's empty one would restart the set-up under way).
    if (PollingThread::currentThreadStopRequested()) return;
    const QString name = profile.module.className(QStringLiteral("SysTimeThread"));
    if (!reply.ok()) {
        QORV_LOG_ERROR("%@ occur error=%@", name, HttpTrade::errorTextForCode(reply.error->code));
        return;
    }
    const auto& result = reply->result;
    if (!result) return;
    const qint64 code = result->retCode();
    if (code != 0) {
        if (profile.reLogonCodes.contains(code)) {
            // Reported once; polling on would only meet the same code every tick.
            reLogonStop.store(true);
            if (poller) poller->pleaseStop();
            // The call back runs on the GUI thread after the session has ended here: it
            // holds the host, which nothing else may hold by then.
            ModuleAlerts::reportReLogon(
                h->reLogonLatch(), result->retMessage, [h](const QString& message) { h->exitForReLogon(message); },
                [&h] { h->endSession(); });
        }
        return;
    }

    h->setNowDateStr(result->currentDate);
    h->setLastBroadcastID(result->lastID);

    QString broadcasts;
    if (result->broadcastList)
        for (const auto& b : result->broadcastList->broadcastArray) broadcasts += b->bcContent + QStringLiteral("\n\n");
    if (result->broadcastList && !result->broadcastList->broadcastArray.isEmpty())
        QORVUtilLocalNotification::sendNotificationWithTitle(text(QStringLiteral("broadcast_message")), broadcasts);

    const QString oldDay = h->curTradeDay();
    if (isNewTradeDay(oldDay, result->tradeDay)) {
        QORV_LOG_INFO("切换交易日%@->%@", oldDay, result->tradeDay);
        h->setCurTradeDay(result->tradeDay);
        // The host goes with the post: a tick of a session that ended while it ran (the
        // trader logged out and in again) reads the ended store's empty day and sees a
        // change; the module's next session, another store, must not take it for its own.
        ModuleNotifications::post(profile.module, tradeDayChangedNotification(), static_cast<const HeartbeatHost*>(h.get()));
    }

    // A total that does not read tells nothing of the deals: no lists are asked again for
    // it and the count held stays, so the next beat asks from the count the trader has.
    if (const std::optional<qint64> total = ReplyFigure::whole(result->tradeTotal)) {
        if (h->tradeCount() < *total)
            ModuleNotifications::post(profile.module, tradeNotification(), static_cast<const TickPoller*>(poller));
        h->setTradeCount(*total);
    }

    if (result->tradeMessageList) {
        QString trades;
        for (const auto& m : result->tradeMessageList->tradeMessageArray) {
            QString commodityName;
            if (!h->commodityName(m->commodityID, &commodityName)) continue;
            trades += tradeText({m->orderNO, Figure::read(m->quantity).whole(), m->commodityID, commodityName,
                                 m->stringValue(QStringLiteral("OPT"))}) +
                      QStringLiteral("\n\n");
        }
        QORVUtilLocalNotification::sendNotificationWithTitle(text(QStringLiteral("tradeBack_message")), trades);
    }
}

} // namespace qorv
