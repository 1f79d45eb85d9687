#include "M3TradeTemplate/M3Trade_Withdrawal.h"

#include "HttpTrade/QorvLog.h"
#include "M3TradeTemplate/M3Trade_Tools.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/LostAnswer.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "TradeKit/ModuleAlerts.h"

#include <QPointer>

namespace qorv {

namespace M3Trade_Withdrawal {

void confirm(M3Trade_BaseVC* page, const QString& messageKey, std::function<void()> submit)
{
    // Made with the session the row was listed in: it closes when that session ends and
    // never withdraws on another. It takes its turn in the module's alerts.
    const ModuleProfile& module = page->profile().module;
    const QPointer<M3Trade_BaseVC> self(page);
    ModuleAlerts::present(module.moduleKey(), AlertCause::repeating(QStringLiteral("confirmation")),
                          [session = ConfirmationSession(module), title = page->text(QStringLiteral("promptInfo")),
                           message = page->text(messageKey), ok = page->text(QStringLiteral("confirmButtonTitile")),
                           cancel = page->text(QStringLiteral("cancelButtonTitile")), self,
                           submit = std::move(submit)] {
                              auto* alert = new SessionConfirmation(session, title, message);
                              alert->addConfirm(ok, [self, submit] {
                                  if (self) submit();
                              });
                              alert->addCancel(cancel);
                              return alert;
                          });
}

void answered(const M3TradeProfile& profile, M3Trade_BaseVC* page, const Told& told, const ResponseVO* reply,
              const ResponseResultVO* result)
{
    if (!profile.isSuccess(result)) {
        M3Trade_Tools(profile).processErrorResponse(AlertCause::outcome(), reply, result ? result->retCode() : 0,
                                                    result ? result->retMessage : QString());
        return;
    }
    const ModuleProfile& module = profile.module;
    ModuleNotifications::post(module, module.notificationName(told.event), static_cast<QObject*>(page));
    const Bundle bundle = module.bundle();
    auto* alert = new AlertController(bundle.localizedString(QStringLiteral("promptInfo")),
                                      bundle.localizedString(told.messageKey));
    const QPointer<M3Trade_BaseVC> self(page);
    alert->addAction(bundle.localizedString(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default,
                     [self, requery = told.requery](AlertAction*) {
                         if (self && requery) requery();
                     });
    // A success waits its turn behind a check or a refusal on screen, never over it.
    ModuleAlerts::present(module.moduleKey(), AlertCause::outcome(), [alert] { return alert; });
}

void failed(const M3TradeProfile& profile, const QString& sender, M3Trade_BaseVC* page, const Told& told,
            const QorvError& error)
{
    // The withdrawal went out and its answer was lost: the order may be withdrawn or not.
    // The page asked again already (the transport ran told.requery while it lived); the
    // lists that show the order ask again.
    const bool lost = LostAnswer::handle(
        error, profile.module,
        {sender, [] {}, [&](const QString& text) { M3Trade_Tools(profile).processNSError(AlertCause::outcome(), &error, text); },
         LostAnswer::postRequery(profile.module, profile.module.notificationName(told.event), page)});
    if (lost) return;
    const QString message = HttpTrade::errorTextForCode(error.code);
    QORV_LOG_ERROR("%@ occur error=%@", sender, message);
    M3Trade_Tools(profile).processNSError(AlertCause::outcome(), &error, message);
}

} // namespace M3Trade_Withdrawal

} // namespace qorv
