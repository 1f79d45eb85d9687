#include "M3TradeTemplate/M3Trade_Withdrawal.h"

#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/AlertController.h"

#include <QPointer>

namespace qorv {

namespace M3Trade_Withdrawal {

void confirm(M3Trade_BaseVC* page, const QString& messageKey, std::function<void()> submit)
{
    auto* alert = new AlertController(page->text(QStringLiteral("promptInfo")), page->text(messageKey));
    const QPointer<M3Trade_BaseVC> self(page);
    alert->addAction(page->text(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default,
                     [self, submit = std::move(submit)](AlertAction*) {
                         if (self) submit();
                     });
    alert->addAction(page->text(QStringLiteral("cancelButtonTitile")), AlertAction::Style::Default);
    AlertController::presentOnKeyWindow(alert, true);
}

void accepted(M3Trade_BaseVC* page, const QString& event, const QString& messageKey, std::function<void()> requery)
{
    const ModuleProfile& module = page->profile().module;
    ModuleNotifications::post(module, module.notificationName(event), static_cast<QObject*>(page));
    auto* alert = new AlertController(page->text(QStringLiteral("promptInfo")), page->text(messageKey));
    const QPointer<M3Trade_BaseVC> self(page);
    alert->addAction(page->text(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default,
                     [self, requery = std::move(requery)](AlertAction*) {
                         if (self) requery();
                     });
    AlertController::presentOnKeyWindow(alert, true);
}

} // namespace M3Trade_Withdrawal

} // namespace qorv
