/*
 * Both entry points drop the reply, code or error and pass only the text on to showPrompt, which
 * shows it in an alert with a single cancel-style button.
 */
#include "Quotation/Quotation_ErrorTools.h"

#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"

namespace qorv {

void Quotation_ErrorTools::processErrorResponse(const std::shared_ptr<ResponseVO>&, qint64, const QString& errorMsg)
{
    showPrompt(errorMsg);
}

void Quotation_ErrorTools::processNSError(const QorvError&, const QString& errorMsg)
{
    showPrompt(errorMsg);
}

void Quotation_ErrorTools::showPrompt(const QString& message)
{
    if (!MainQueue::isMainThread()) {
        // Captured by value, as the caller's string may be gone when the main queue runs this.
        MainQueue::post([message] { showPrompt(message); });
        return;
    }
    const Bundle main = Bundle::main();
    auto* alert = new AlertController(main.localizedString(QStringLiteral("promptInfo")), message);
    alert->addAction(main.localizedString(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Cancel);
    AlertController::presentOnKeyWindow(alert);
}

} // namespace qorv
