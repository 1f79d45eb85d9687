/*
 * Turns failed replies, transport errors, form checks and a refused set-up into what the trader
 * sees, with the texts and the module key taken from the profile. A failed reply is sorted by its
 * code: a re-logon code goes through the store's latch to the session's trade management, while
 * other codes become an alert with one button. Alerts are handed to ModuleAlerts under the module
 * key, whereas the info frame is a plain child widget that fades and deletes itself on a timer.
 * The class keeps nothing but its profile; what makes a re-logon happen only once is held by the
 * store.
 */
#include "BankKit/BankKit_Tools.h"

#include "BankKit/BankKit_MemoryData.h"
#include "FrameworkInterface/FrameworkProtocols.h"
#include "TradeKit/ModuleAlerts.h"
#include "platform/Clock.h"
#include "platform/MainQueue.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QTimer>

namespace qorv {

BankKit_Tools::BankKit_Tools(BankKitProfile profile) : profile_(std::move(profile)) {}

void BankKit_Tools::processErrorResponse(const AlertCause& cause, qint64 code, const QString& message) const
{
    // Uses the store and session as they stand now. Without a store both are null, so a re-logon
    // code ends quietly below while an ordinary refusal still gets its alert.
    const auto store = BankKit_MemoryData::existingFor(profile_);
    processErrorResponse(cause, code, message, store, store ? store->session() : nullptr);
}

void BankKit_Tools::processErrorResponse(const AlertCause& cause, qint64 code, const QString& message,
                                         const std::shared_ptr<BankKit_MemoryData>& store,
                                         const std::shared_ptr<const BankKitSession>& session) const
{
    // The code is sorted before store and session are looked at, so an ordinary refusal is told
    // even when its session is gone.
    if (!profile_.isReLogonCode(code)) {
        // The hook is optional and hears only of codes that are alerted, never of re-logon codes.
        if (profile_.errorAlertShown) profile_.errorAlertShown(code);
        ModuleAlerts::showMessage(profile_.module.moduleKey(), cause, text(profile_.alertKeys.title),
                                  ModuleAlerts::refusalWords(profile_.module, code, message),
                                  text(profile_.alertKeys.confirm), AlertAction::Style::Default);
        return;
    }
    // No session (never set up, or ended before the request) has nobody to tell; one
    // whose re-logon was reported already says nothing more.
    if (!store || !session) return;
    // Taken from the session passed in, not from the store's present one, so a late answer reaches
    // the trade management it was sent under.
    ProtocolTradeManagerCommunicate* const host = session->tradeManagerCommunicate;
    // The latch is part of the store, and the last callback holds the store by shared pointer, so
    // the store stays alive for as long as that callback is kept.
    ModuleAlerts::reportReLogon(
        &store->reLogonLatch(), message,
        [host](const QString& m) {
            if (host) host->exitTradeManagerwithTradeError(m);
        },
        [store] { store->dispose(); });
}

void BankKit_Tools::processNSError(const AlertCause& cause, const QString& message) const
{
    showAlertControlWithMessageString(cause, message);
}

void BankKit_Tools::showAlertControlWithMessageString(const AlertCause& cause, const QString& message) const
{
    ModuleAlerts::showMessage(profile_.module.moduleKey(), cause, text(profile_.alertKeys.title), message,
                              text(profile_.alertKeys.confirm), AlertAction::Style::Cancel);
}

void BankKit_Tools::showAlertControlWithMessageString(const AlertCause& cause, const QString& message, const QString& button,
                                                      std::function<void()> then) const
{
    // The second title and its callback are left empty, which leaves one button carrying then.
    ModuleAlerts::showChoice(profile_.module.moduleKey(), cause, text(profile_.alertKeys.title), message, button,
                             QString(), std::move(then), {});
}

double BankKit_Tools::infoFrameOpacity(qint64 elapsedMs)
{
    // Eased in: the text stays readable for most of its three seconds, then goes quickly;
    // a straight fade left a form check legible for about one second.
    const double t = qBound(0.0, double(elapsedMs) / double(kInfoFrameMs), 1.0);
    // At 1500 ms t is 0.5 and the opacity 0.875; at 2400 ms t is 0.8 and it is down to 0.488. The
    // clamp holds a negative time at 1 and anything past 3000 ms at 0.
    return 1.0 - t * t * t;
}

QWidget* BankKit_Tools::showInfoFrameWithContentString(const QString& text, QWidget* view)
{
    if (!view) return nullptr;
    QWidget* window = view->window();
    const int width = window->width();
    // The panel is a child of view, so the window's centre has to be turned into view's
    // coordinates before it can place the panel.
    const QPoint centre = view->mapFrom(window, QPoint(width / 2, window->height() / 2));
    auto* panel = new QWidget(view);
    panel->setObjectName(QStringLiteral("bankInfoFrame"));
    panel->setAttribute(Qt::WA_StyledBackground);
    // The selector names this one widget, so the label inside does not take on the background and
    // the rounded corners.
    panel->setStyleSheet(QStringLiteral("#bankInfoFrame { background: %1; border-radius: 25px; }")
                             .arg(kInfoFrameBackground.name()));
    // In a window 400 wide the panel is 320 wide and starts 160 left of the centre; the label
    // inside is 300 wide, 10 in from each side.
    panel->setGeometry(centre.x() - (width - 80) / 2, centre.y() - 25, width - 80, 50);
    auto* label = new QLabel(text, panel);
    label->setObjectName(QStringLiteral("bankInfoFrameText"));
    label->setGeometry(10, 0, width - 100, 50);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);   // two lines at most in 50 points at this size
    label->setStyleSheet(QStringLiteral("color: %1; font-size: 13pt; font-weight: bold;").arg(kInfoFrameText.name()));
    // An effect on the panel covers its label too, so both fade together. The panel owns the
    // effect.
    auto* fade = new QGraphicsOpacityEffect(panel);
    panel->setGraphicsEffect(fade);
    panel->show();
    panel->raise();
    // The fade follows the clock, so a test moves time instead of waiting three seconds.
    const std::shared_ptr<Clock> clock = Clock::current();
    const qint64 shown = clock->steadyMs();
    // The timer is a child of the panel, and the panel is the connection's context, so deleting
    // view or the panel ends the ticks before the captured pointers go stale.
    auto* tick = new QTimer(panel);
    tick->setInterval(40);
    QObject::connect(tick, &QTimer::timeout, panel, [panel, fade, clock, shown] {
        const qint64 elapsed = clock->steadyMs() - shown;
        if (elapsed >= kInfoFrameMs) {
            panel->hide();
            // This runs inside a signal of the panel's own child timer, so the panel is hidden at
            // once but deleted only when control is back in the event loop.
            panel->deleteLater();
            return;
        }
        fade->setOpacity(infoFrameOpacity(elapsed));
    });
    tick->start();
    // The pointer is good only until the fade ends, since the panel then deletes itself.
    return panel;
}

void BankKit_Tools::showFormCheckFailure(const QString& message, QWidget* view) const
{
    // Without a view there is nothing to place the frame on, so the message falls back to the
    // alert instead of being lost.
    if (profile_.formCheck == BankKitProfile::FormCheck::InfoFrame && view)
        showInfoFrameWithContentString(message, view);
    else
        showAlertControlWithMessageString(AlertCause::repeating(QStringLiteral("form check")), message);
}

void BankKit_Tools::initDataException(const QString& reason) const
{
    const BankKitProfile::AlertKeys keys = profile_.alertKeys;
    const QString module = profile_.module.moduleKey();
    const QString title = text(keys.setUpTitle), confirm = text(keys.setUpConfirm), cancel = text(keys.setUpCancel);
    MainQueue::sync([&] {
        ModuleAlerts::present(module, AlertCause::repeating(QStringLiteral("set-up")), [&] {
            auto* alert = new AlertController(title, reason);
            alert->addAction(confirm, AlertAction::Style::Default);
            alert->addAction(cancel, AlertAction::Style::Default);
            return alert;
        });
    });
}

} // namespace qorv
