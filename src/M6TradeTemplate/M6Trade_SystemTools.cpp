/*
 * Turns failures into an alert or into the end of the session. A server refusal goes through
 * processErrorResponse(), which splits re-logon codes from the rest; a transport error goes
 * through processNSError(), which queues its alert. Both kinds of alert take title and button from
 * the module's bundle and carry the module key and the caller's cause.
 */
#include "M6TradeTemplate/M6Trade_SystemTools.h"

#include "FrameworkInterface/FrameworkProtocols.h"
#include "M6TradeTemplate/M6Trade_MemoryData.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/TradeValidatorRules.h"
#include "platform/MainQueue.h"
#include "platform/ui/AppLifecycle.h"
#include "platform/ui/Bundle.h"

namespace qorv {

M6Trade_SystemTools::M6Trade_SystemTools(M6TradeProfile profile) : profile_(std::move(profile)) {}

QString M6Trade_SystemTools::text(const QString& key) const
{
    return profile_.module.bundle().localizedString(key);
}

void M6Trade_SystemTools::processErrorResponse(const AlertCause& cause, const ResponseVO* response, qint64 errorCode, const QString& errorMsg) const
{
    Q_UNUSED(response);
    if (profile_.isReLogonCode(errorCode)) {
        const auto memory = M6Trade_MemoryData::existingFor(profile_);
        // With no memory there is no session to end, so the re-logon code is dropped here, without
        // an alert.
        if (!memory) return;
        ProtocolTradeManagerCommunicate* facade = memory->session()->tradeManagerCommunicate;
        std::function<void(const QString&)> host;
        // Without a facade, host stays an empty function and is passed on as such.
        if (facade) host = [facade](const QString& message) { facade->exitTradeManagerwithTradeError(message); };
        // The latch sits in the memory because callers make a tools object per report; kept in
        // this object, it could not tell a second report from the first.
        ModuleAlerts::reportReLogon(&memory->reLogonLatch(), errorMsg, std::move(host), [&memory] { memory->dispose(); });
        return;
    }
    ModuleAlerts::showMessage(profile_.module.moduleKey(), cause, text(QStringLiteral("promptInfo")),
                              ModuleAlerts::refusalWords(profile_.module, errorCode, errorMsg),
                              text(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default);
}

// The queued task holds copies of this object, the cause and the text, since callers may use a
// temporary tools object that is gone before the task runs. The error is not captured, so it need
// not outlive the call.
void M6Trade_SystemTools::processNSError(const AlertCause& cause, const QorvError* error, const QString& errorMsg) const
{
    Q_UNUSED(error);
    // Always through the queue, even from the GUI thread: the caller finishes first.
    MainQueue::post([this_ = *this, cause, errorMsg] { this_.showAlertControllerWithMessageString(cause, errorMsg); });
}

void M6Trade_SystemTools::showAlertControllerWithMessageString(const AlertCause& cause, const QString& message) const
{
    ModuleAlerts::showMessage(profile_.module.moduleKey(), cause, text(QStringLiteral("promptInfo")), message,
                              text(QStringLiteral("confirmButtonTitile")));
}

QWidget* M6Trade_SystemTools::showInfoFrameWithContentString(const QString& text, QWidget* view) const
{
    return showInfoFrameWithContentString(text, view, kInfoFrameBottomDistance);
}

QWidget* M6Trade_SystemTools::showInfoFrameWithContentString(const QString& text, QWidget* view,
                                                             int bottomDistance) const
{
    return ModuleAlerts::showInfoFrame(text, view, bottomDistance);
}

bool M6Trade_SystemTools::canFirstNumberTimesSecondNumber(double first, double second)
{
    return TradeValidatorRules::canFirstNumberTimesSecondNumber(first, second);
}

void M6Trade_SystemTools::exitApplication(const QString& reason)
{
    AppLifecycle::quit(0, reason);
}

} // namespace qorv
