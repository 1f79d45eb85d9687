#include "TradeKit/ModuleAlerts.h"

#include "FrameworkInterface/SessionNotifications.h"
#include "HttpTrade/QorvLog.h"
#include "TradeKit/SessionMark.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/ResetHooks.h"
#include "platform/ui/MainWindow.h"

#include <QGraphicsOpacityEffect>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <algorithm>
#include <utility>

namespace qorv {

namespace {

struct Waiting {
    QPointer<AlertController> alert;
    QString cause;
    QPointer<ViewController> presenter;
    QPointer<MainWindow> window;
    bool hadWindow = false;
    SessionMark session;
    bool sessionNotice = false;

    // Whether the alert may take its turn: the session of the request whose answer raised
    // it still runs (once it has ended, the lists show where things stand after the next
    // logon); for a notice that the session has ended, no later one has begun.
    bool current() const { return sessionNotice ? session.latest() : session.running(); }
};

// A module's road: the alert it shows and those that wait. GUI thread only.
struct Road {
    QPointer<AlertController> shown;
    QString cause;
    bool shownIsSessionNotice = false;
    QList<Waiting> waiting;
};

QHash<QString, Road>& roads()
{
    static QHash<QString, Road> all;
    return all;
}

std::atomic<quint64>& lastOutcome()
{
    static std::atomic<quint64> last{0};
    return last;
}

void drop(const QString& module, const Waiting& w, const char* why)
{
    if (!w.alert) return;
    QORV_LOG_INFO("%@ alert not shown (%@): %@", module, QString::fromLatin1(why), w.alert->message());
    w.alert->deleteLater();
}

void showNext(const QString& module);

void show(const QString& module, AlertController* alert, const QString& cause, ViewController* presenter,
          bool sessionNotice)
{
    Road& road = roads()[module];
    road.shown = alert;
    road.cause = cause;
    road.shownIsSessionNotice = sessionNotice;
    // Whatever closes it (a button, Escape, its presenter going), the next one's turn comes
    // once it has gone.
    QObject::connect(alert, &QObject::destroyed, [module] { MainQueue::post([module] { showNext(module); }); });
    if (presenter) presenter->presentViewController(alert, true);
    else AlertController::presentOnKeyWindow(alert, true);
}

void showNext(const QString& module)
{
    while (!ModuleAlerts::isShowing(module)) {
        auto found = roads().find(module);
        if (found == roads().end() || found->waiting.isEmpty()) return;
        const Waiting next = found->waiting.takeFirst();
        if (!next.alert) continue;
        if (!next.current()) {
            drop(module, next, "its session has ended");
            continue;
        }
        if (next.hadWindow && (!next.window || next.window != MainWindow::keyWindow())) {
            drop(module, next, "its window has gone");
            continue;
        }
        show(module, next.alert, next.cause, next.presenter, next.sessionNotice);
    }
}

// The trader is asked to log on again: no module speaks of the lost session any more.
// Notices that a session ended are taken off the screen (the logon-again alert says it
// and offers the way on); every waiting alert is dropped.
void endAllSessions()
{
    QList<QPointer<AlertController>> notices;
    for (auto it = roads().begin(); it != roads().end(); ++it) {
        const QList<Waiting> waiting = std::exchange(it->waiting, {});
        for (const Waiting& w : waiting) drop(it.key(), w, "the session is lost");
        if (it->shownIsSessionNotice && ModuleAlerts::isShowing(it.key())) notices.append(it->shown);
    }
    for (const auto& notice : notices)
        if (notice) notice->dismissViewController(false);
}

bool logonAgainAlertShown()
{
    const QList<AlertController*> shown = AlertController::presentedAlerts();
    return std::any_of(shown.cbegin(), shown.cend(),
                       [](const AlertController* a) { return a->property(kLogonAgainAlertProperty).toBool(); });
}

// Trade management says so on the GUI thread just before its logon-again alert: every
// module's session ends with it, whichever answer the trader gives.
void watchLogonAgain()
{
    static const bool watching = [] {
        NotificationCenter::defaultCenter().addObserver(kLogonAgainAlertNotification, nullptr, [](const Notification&) {
            ModuleAlerts::onGuiThread([] { endAllSessions(); });
        });
        return true;
    }();
    Q_UNUSED(watching);
}

} // namespace

AlertCause AlertCause::outcome()
{
    return {lastOutcome().fetch_add(1, std::memory_order_relaxed) + 1, QString()};
}

AlertCause AlertCause::repeating(const QString& source)
{
    return {0, source};
}

QString AlertCause::key(const QString& title, const QString& message) const
{
    // An outcome's key holds its own number: no other alert can ever match it.
    const QString who = outcome_ ? QStringLiteral("#%1").arg(outcome_) : source_;
    return who + QChar(0x1f) + title + QChar(0x1f) + message;
}

void ModuleAlerts::endSessions()
{
    endAllSessions();
}

AlertController* ModuleAlerts::showing(const QString& module)
{
    const auto found = roads().constFind(module);
    AlertController* alert = found != roads().constEnd() ? found->shown.data() : nullptr;
    // An alert that was dismissed lingers until its deferred deletion: it no longer counts.
    if (alert && !AlertController::presentedAlerts().contains(alert)) return nullptr;
    return alert;
}

bool ModuleAlerts::isShowing(const QString& module)
{
    return showing(module) != nullptr;
}

QList<AlertController*> ModuleAlerts::waiting(const QString& module)
{
    QList<AlertController*> out;
    for (const Waiting& w : roads().value(module).waiting)
        if (w.alert) out.append(w.alert.data());
    return out;
}

void ModuleAlerts::onGuiThread(std::function<void()> fn)
{
    if (MainQueue::isMainThread()) fn();
    else MainQueue::post(std::move(fn));
}

namespace {
void raiseAlert(const QString& module, const AlertCause& why, std::function<AlertController*()> make,
                QPointer<ViewController> presenter, bool sessionNotice)
{
    // The session is the one the raising request left in (taken here, on the raising
    // thread, where its answer is delivered), not the one running when the alert gets its
    // turn: an answer that comes after its session ended never speaks in the next one.
    const SessionMark session = SessionMark::ofOrigin(module);
    ModuleAlerts::onGuiThread([module, why, make = std::move(make), presenter, sessionNotice, session] {
        watchLogonAgain();
        // The logon-again alert already tells the trader that the session has ended.
        if (sessionNotice && logonAgainAlertShown()) return;
        AlertController* alert = make();
        if (!alert) return;
        MainWindow* window = MainWindow::keyWindow();
        const Waiting raised{alert, why.key(alert->title(), alert->message()), presenter, window, window != nullptr,
                             session, sessionNotice};
        // An answer is told as it comes even once its session has ended (an action's
        // outcome is the trader's, whatever he left meanwhile), but never in a later one.
        if (!session.latest()) {
            drop(module, raised, "a later session has begun");
            return;
        }
        Road& road = roads()[module];
        const bool onScreen = ModuleAlerts::isShowing(module);
        const bool known = (onScreen && road.cause == raised.cause) ||
                           std::any_of(road.waiting.cbegin(), road.waiting.cend(),
                                       [&raised](const Waiting& w) { return w.alert && w.cause == raised.cause; });
        if (known) {
            delete alert;
            return;
        }
        if (!onScreen && road.waiting.isEmpty()) {
            show(module, alert, raised.cause, presenter, sessionNotice);
            return;
        }
        road.waiting.append(raised);
        showNext(module);
    });
}

// A fresh start (the next test) hears nothing of what the last one raised: its waiting
// alerts go unshown and the one on screen closes without handing the turn on.
[[maybe_unused]] const bool freshRoads = ResetHooks::add("module alerts", [] {
    QList<QPointer<AlertController>> shown;
    for (auto it = roads().begin(); it != roads().end(); ++it) {
        for (const Waiting& w : std::as_const(it->waiting))
            if (w.alert) w.alert->deleteLater();
        if (ModuleAlerts::isShowing(it.key())) shown.append(it->shown);
    }
    roads().clear();
    for (const auto& alert : shown) {
        if (!alert) continue;
        if (alert->presentingViewController()) {
            alert->dismissViewController(false);
        } else {
            alert->hide();
            alert->deleteLater();
        }
    }
});
} // namespace

void ModuleAlerts::present(const QString& module, const AlertCause& cause, std::function<AlertController*()> make,
                           QPointer<ViewController> presenter)
{
    raiseAlert(module, cause, std::move(make), std::move(presenter), false);
}

void ModuleAlerts::showSessionEnded(const QString& module, const QString& title, const QString& message,
                                    const QString& button)
{
    // However many requests and pollers meet the ended session, it ended once.
    raiseAlert(
        module, AlertCause::repeating(QStringLiteral("session ended")),
        [title, message, button] {
            auto* a = new AlertController(title, message);
            a->addAction(button, AlertAction::Style::Default);
            return a;
        },
        nullptr, true);
}

void ModuleAlerts::showMessage(const QString& module, const AlertCause& cause, const QString& title,
                               const QString& message, const QString& button, AlertAction::Style style)
{
    present(module, cause, [title, message, button, style] {
        auto* a = new AlertController(title, message);
        a->addAction(button, style);
        return a;
    });
}

void ModuleAlerts::showChoice(const QString& module, const AlertCause& cause, const QString& title,
                              const QString& message, const QString& positiveName, const QString& negativeName,
                              std::function<void()> positiveHandler, std::function<void()> negativeHandler)
{
    if (message.isEmpty()) return;
    present(module, cause, [=] {
        auto* a = new AlertController(title, message);
        if (!positiveName.isNull())
            a->addAction(positiveName, AlertAction::Style::Default, [positiveHandler](AlertAction*) {
                if (positiveHandler) positiveHandler();
            });
        if (!negativeName.isNull())
            a->addAction(negativeName, AlertAction::Style::Default, [negativeHandler](AlertAction*) {
                if (negativeHandler) negativeHandler();
            });
        return a;
    });
}

QWidget* ModuleAlerts::showInfoFrame(const QString& text, QWidget* view, int bottomDistance)
{
    if (!view) return nullptr;
    QWidget* window = view->window();
    const qreal w = window->width();
    const qreal h = window->height();
    auto* frame = new QWidget(view);
    frame->setObjectName(QStringLiteral("infoFrame"));
    frame->setAttribute(Qt::WA_StyledBackground);
    frame->setStyleSheet(QStringLiteral("#infoFrame { background: #d3d3d3; border-radius: 25px; }"));
    const QPoint centre = view->mapFrom(window, QPoint(qRound(w / 2), qRound(h - bottomDistance)));
    frame->setGeometry(qRound(centre.x() - (w - 80) / 2), centre.y() - 25, qRound(w - 80), 50);
    auto* label = new QLabel(text, frame);
    label->setGeometry(10, 0, qRound(w - 100), 50);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: white; font-size: 10pt;"));
    frame->show();
    frame->raise();
    auto* effect = new QGraphicsOpacityEffect(frame);
    effect->setOpacity(1.0);
    frame->setGraphicsEffect(effect);
    auto* fade = new QPropertyAnimation(effect, "opacity", frame);
    fade->setDuration(3000);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    QObject::connect(fade, &QPropertyAnimation::finished, frame, &QObject::deleteLater);
    fade->start();
    return frame;
}

bool ModuleAlerts::reportReLogon(ReLogonLatch* latch, const QString& message, std::function<void(const QString&)> host,
                                 const std::function<void()>& end)
{
    if (!latch || !latch->tryRaise()) return false;
    if (host) onGuiThread([host = std::move(host), message] { host(message); });
    if (end) end();
    return true;
}

} // namespace qorv
