#include "TradeKit/ModuleAlerts.h"

#include "platform/MainQueue.h"

#include <QGraphicsOpacityEffect>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>

namespace qorv {

namespace {
// GUI thread only.
QHash<QString, QPointer<AlertController>>& shownAlerts()
{
    static QHash<QString, QPointer<AlertController>> alerts;
    return alerts;
}
} // namespace

AlertController* ModuleAlerts::showing(const QString& module)
{
    AlertController* alert = shownAlerts().value(module);
    // An alert that was dismissed lingers until its deferred deletion: it no longer counts.
    if (alert && !AlertController::presentedAlerts().contains(alert)) return nullptr;
    return alert;
}

bool ModuleAlerts::isShowing(const QString& module)
{
    return showing(module) != nullptr;
}

void ModuleAlerts::onGuiThread(std::function<void()> fn)
{
    if (MainQueue::isMainThread()) fn();
    else MainQueue::post(std::move(fn));
}

void ModuleAlerts::present(const QString& module, std::function<AlertController*()> make)
{
    onGuiThread([module, make = std::move(make)] {
        if (isShowing(module)) return;
        AlertController* alert = make();
        if (!alert) return;
        shownAlerts().insert(module, alert);
        AlertController::presentOnKeyWindow(alert, true);
    });
}

void ModuleAlerts::showMessage(const QString& module, const QString& title, const QString& message,
                               const QString& button, AlertAction::Style style)
{
    present(module, [title, message, button, style] {
        auto* a = new AlertController(title, message);
        a->addAction(button, style);
        return a;
    });
}

void ModuleAlerts::showChoice(const QString& module, const QString& title, const QString& message,
                              const QString& positiveName, const QString& negativeName,
                              std::function<void()> positiveHandler, std::function<void()> negativeHandler)
{
    if (message.isEmpty()) return;
    present(module, [=] {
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
