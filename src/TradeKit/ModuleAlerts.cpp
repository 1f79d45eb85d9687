#include "TradeKit/ModuleAlerts.h"

#include "platform/MainQueue.h"

#include <QHash>
#include <QPointer>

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

} // namespace qorv
