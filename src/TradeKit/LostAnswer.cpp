#include "TradeKit/LostAnswer.h"

#include "HttpTrade/QorvLog.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/ClockDelay.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/Bundle.h"
#include "TradeKit/SessionStore.h"
#include "platform/MainQueue.h"

namespace qorv {

bool LostAnswer::isLost(const QorvError& error)
{
    return HttpTrade::requestWasSent(error);
}

QString LostAnswer::text(const QorvError& error, const ModuleProfile& module)
{
    return InFlightLock::failureText(error, module.bundle());
}

QString LostAnswer::textForAbsentTrader(const QString& told)
{
    // Every sentence of the modules' unknown outcomes that promises a re-query, each with
    // what it says instead: the lists being asked again are not this trader's, or there
    // are none. The kit's (the M6 modules'), the M3 modules' (orders and declarations) and
    // the quote modules' (orders alone).
    static const char* const sentences[][2] = {
        {"requestOutcomeUnknownRequery", "requestOutcomeUnknownAway"},
        {"requestOutcomeUnknownRequeryDeclarations", "requestOutcomeUnknownAwayDeclarations"},
        {"requestOutcomeUnknownRequeryOrders", "requestOutcomeUnknownAwayOrders"},
    };
    const Bundle kit(QStringLiteral("TradeKitBundle"));
    QString text = told;
    for (const auto& pair : sentences) {
        const QString requery = kit.localizedString(QLatin1String(pair[0]));
        if (text.contains(requery)) text.replace(requery, kit.localizedString(QLatin1String(pair[1])));
    }
    return text;
}

bool LostAnswer::handle(const QorvError& error, const ModuleProfile& module, const Form& form)
{
    if (!isLost(error)) return false;
    Q_ASSERT_X(form.forget, "LostAnswer::handle", "a form that sends must say what a second tap would resend");
    // Emptied first: whatever the text or the re-query run, the form no longer holds the
    // request that may stand.
    if (form.forget) form.forget();
    const QString message = text(error, module);
    QORV_LOG_ERROR("%@ occur error=%@", form.sender, message);
    if (form.show) form.show(message);
    if (form.requery) form.requery();
    return true;
}

bool LostAnswer::isRequery(const Notification& notification)
{
    return notification.userInfo.value(kRequeryKey).toBool();
}

std::function<void()> LostAnswer::postRequery(const ModuleProfile& module, const QString& notificationName,
                                              QObject* poster)
{
    QPointer<QObject> from(poster);
    return [module, notificationName, from] {
        ModuleNotifications::post(module, notificationName, from.data(), {{kRequeryKey, true}});
    };
}

struct OwedRequery::State {
    ModuleProfile module;
    std::function<void()> requery;
    bool owed = false;
    // A failed query armed the retry: the next sign of the connection (or poll) asks again.
    bool armed = false;
    ClockDelay* poll = nullptr;
    QPointer<QObject> owner;
    // The store's notifications are heard only while armed: pollers publish every second,
    // and a list that owes nothing should not hear them.
    NotificationCenter::ObserverId listening = 0;

    void disarm()
    {
        armed = false;
        if (listening) NotificationCenter::defaultCenter().removeObserver(listening);
        listening = 0;
    }
    void fire()
    {
        if (!owed || !armed || !owner) return;
        disarm();
        if (requery) requery();
    }
};

OwedRequery::OwedRequery(const ModuleProfile& module, QObject* owner, std::shared_ptr<Clock> clock)
    : state_(std::make_shared<State>())
{
    state_->module = module;
    state_->owner = owner;
    state_->poll = new ClockDelay(owner, std::move(clock));
}

OwedRequery::~OwedRequery()
{
    state_->disarm();
}

void OwedRequery::owe(std::function<void()> requery)
{
    state_->requery = std::move(requery);
    state_->owed = true;
}

void OwedRequery::answered()
{
    state_->owed = false;
    state_->disarm();
}

void OwedRequery::failed()
{
    if (!state_->owed || state_->armed) return;
    state_->armed = true;
    std::weak_ptr<State> weak = state_;
    // Any table a poller publishes is a reply that came: the connection answers again. The
    // notification comes on the poller's thread; the re-query runs on the GUI thread.
    state_->listening = NotificationCenter::defaultCenter().addObserver(
        state_->module.notificationName(QString::fromLatin1(SessionStore::kStoreChangedNotification)), state_->owner,
        [weak](const Notification&) {
            MainQueue::post([weak] {
                if (const auto state = weak.lock()) state->fire();
            });
        });
    state_->poll->schedule(kPollMs, [weak] {
        if (const auto state = weak.lock()) state->fire();
    });
}

bool OwedRequery::isOwed() const
{
    return state_->owed;
}

} // namespace qorv
