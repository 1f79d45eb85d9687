#include "TradeKit/ModuleAlerts.h"

#include "FrameworkInterface/SessionNotifications.h"
#include "HttpTrade/QorvLog.h"
#include "TradeKit/LostAnswer.h"
#include "TradeKit/SessionMark.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/ResetHooks.h"
#include "platform/ui/Bundle.h"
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

    // An action's outcome: the trader's, whatever module sessions, logons and windows came
    // and went since its request left.
    bool isOutcome() const { return !sessionNotice && session.isAction(); }
    // Whether the alert may take its turn. An action's outcome always may. A notice that
    // the session has ended, while no later one has begun. Anything else while the session
    // of the request whose answer raised it still runs in the same logon (once it has
    // ended, the lists show where things stand after the next logon).
    bool current() const
    {
        if (isOutcome()) return true;
        return sessionNotice ? session.latest() : session.running() && session.logonCurrent();
    }
};

// A module's road: the alert it shows and those that wait. GUI thread only.
struct Road {
    QPointer<AlertController> shown;
    QString cause;
    bool shownIsSessionNotice = false;
    bool shownIsOutcome = false;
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

// An action's outcome told while another trader (or nobody) is current names the trader
// the request was for: nobody takes it for his own. What it says of his lists asked again
// does not hold then (they are another trader's, or gone).
void nameItsTrader(const Waiting& w)
{
    if (!w.isOutcome() || w.session.traderCurrent() || w.session.logon().isNobody()) return;
    w.alert->setMessage(ModuleAlerts::outcomeOfTrader(w.session.logon().traderID,
                                                      LostAnswer::textForAbsentTrader(w.alert->message())));
}

void show(const QString& module, const Waiting& w)
{
    Road& road = roads()[module];
    road.shown = w.alert;
    road.cause = w.cause;
    road.shownIsSessionNotice = w.sessionNotice;
    road.shownIsOutcome = w.isOutcome();
    nameItsTrader(w);
    // Whatever closes it (a button, Escape, its presenter going), the next one's turn comes
    // once it has gone.
    QObject::connect(w.alert, &QObject::destroyed, [module] { MainQueue::post([module] { showNext(module); }); });
    // How it went is written down, its own button as much as a presenter or root that took
    // it along: an outcome the trader did not read can be found from the log.
    const bool outcome = w.isOutcome();
    QObject::connect(w.alert, &AlertController::closing, w.alert, [module, outcome, alert = w.alert](const QString& how) {
        if (!alert) return;
        if (outcome)
            QORV_LOG_INFO("%@ outcome closed (%@): %@", module, how, alert->message());
        else
            QORV_LOG_INFO("%@ alert closed (%@): %@", module, how, alert->message());
    });
    // An outcome whose window has gone is told over the key window.
    const bool windowGone = w.hadWindow && (!w.window || w.window != MainWindow::keyWindow());
    if (w.presenter && !windowGone) w.presenter->presentViewController(w.alert, true);
    else AlertController::presentOnKeyWindow(w.alert, true);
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
        if (!next.isOutcome() && next.hadWindow && (!next.window || next.window != MainWindow::keyWindow())) {
            drop(module, next, "its window has gone");
            continue;
        }
        show(module, next);
    }
}

// The trader is asked to log on again: no module speaks of the lost session any more.
// Notices that a session ended are taken off the screen (the logon-again alert says it
// and offers the way on), and so is what the lost session has nothing left to say with
// (a form check, a query's failure); such waiting alerts are dropped. Actions' outcomes
// stay, on screen or waiting: they are the trader's and are told in their turn.
void endAllSessions()
{
    QList<QPair<QString, QPointer<AlertController>>> closing;
    for (auto it = roads().begin(); it != roads().end(); ++it) {
        const QList<Waiting> waiting = std::exchange(it->waiting, {});
        for (const Waiting& w : waiting) {
            if (w.alert && w.isOutcome()) it->waiting.append(w);
            else drop(it.key(), w, "the session is lost");
        }
        if (!it->shownIsOutcome && ModuleAlerts::isShowing(it.key())) closing.append({it.key(), it->shown});
    }
    // Each closes alone: an outcome laid over a form check stays when the check goes.
    for (const auto& [module, alert] : closing) {
        if (!alert) continue;
        QORV_LOG_INFO("%@ alert closed (taken off by the lost session): %@", module, alert->message());
        alert->dismissAlone(false);
    }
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

namespace {
// What the answer said, else the module's own words for its code; null when neither has any.
QString saidOrOwnWords(const ModuleProfile& module, qint64 code, const QString& said)
{
    if (!said.trimmed().isEmpty()) return said;
    const QString key = QStringLiteral("retCode%1").arg(code);
    const QString own = module.bundle().localizedString(key);
    return own != key ? own : QString();
}
} // namespace

QString ModuleAlerts::refusalWords(const ModuleProfile& module, qint64 code, const QString& said)
{
    const QString words = saidOrOwnWords(module, code, said);
    if (!words.isNull()) return words;
    return Bundle(QStringLiteral("TradeKitBundle")).localizedString(QStringLiteral("outcomeRefusedWithoutWords")).arg(code);
}

QString ModuleAlerts::acceptanceWords(const ModuleProfile& module, qint64 code, const QString& said)
{
    const QString words = saidOrOwnWords(module, code, said);
    if (!words.isNull()) return words;
    return Bundle(QStringLiteral("TradeKitBundle")).localizedString(QStringLiteral("outcomeAcceptedWithoutWords"));
}

QString ModuleAlerts::outcomeWithoutWords()
{
    return Bundle(QStringLiteral("TradeKitBundle")).localizedString(QStringLiteral("outcomeWithoutWords"));
}

QString ModuleAlerts::outcomeOfTrader(const QString& traderID, const QString& message)
{
    return kOutcomeOfTraderText.arg(traderID, message);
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
        // An outcome is told whatever its road had to say: a blank alert would leave the
        // trader guessing whether his action was taken.
        if (why.isOutcome() && alert->message().isEmpty()) {
            QORV_LOG_ERROR("%@ outcome raised without words: %@", module, alert->title());
            alert->setMessage(ModuleAlerts::outcomeWithoutWords());
        }
        MainWindow* window = MainWindow::keyWindow();
        const Waiting raised{alert, why.key(alert->title(), alert->message()), presenter, window, window != nullptr,
                             session, sessionNotice};
        if (!raised.isOutcome()) {
            // Everything but an action's outcome speaks only for the module session and the
            // logon it was raised in: never in a later one, nor over the logon-again alert
            // of a logon that has ended.
            if (!session.latest()) {
                drop(module, raised, "a later session has begun");
                return;
            }
            if (!sessionNotice && !session.logonCurrent()) {
                drop(module, raised, "its logon is not current");
                return;
            }
            if (!sessionNotice && logonAgainAlertShown()) {
                drop(module, raised, "the session is lost");
                return;
            }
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
            show(module, raised);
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
    // A form check or a repeat without words has nothing to say; an outcome is told all the
    // same (present() gives it words), and its buttons run their blocks.
    if (message.isEmpty() && !cause.isOutcome()) return;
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
