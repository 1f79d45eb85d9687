#include "YR_TradeManager/TradeManager_OneAlert.h"

#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"

namespace qorv {

AlertController* TradeManager_OneAlert::showing(const QString& title, const QString& message)
{
    for (AlertController* alert : AlertController::presentedAlerts())
        if (alert->title() == title && alert->message() == message) return alert;
    return nullptr;
}

void TradeManager_OneAlert::present(const QString& title, const QString& message, const QString& button)
{
    // Posted even on the GUI thread: each step's alert is judged against those the steps
    // before it put on screen, in the order the steps ran.
    MainQueue::post([title, message, button] {
        if (showing(title, message)) return;
        auto* alert = new AlertController(title, message);
        alert->addAction(button, AlertAction::Style::Default);
        AlertController::presentOnKeyWindow(alert, true);
    });
}

} // namespace qorv
