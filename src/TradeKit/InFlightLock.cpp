#include "TradeKit/InFlightLock.h"

#include "HttpTrade/QorvLog.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/Bundle.h"

namespace qorv {

std::optional<InFlightLock::Ticket> InFlightLock::acquire()
{
    if (holder_) return std::nullopt;
    holder_ = next_++;
    if (onChange_) onChange_(true);
    return holder_;
}

bool InFlightLock::release(Ticket ticket)
{
    if (!holder_ || *holder_ != ticket) return false;
    holder_.reset();
    if (onChange_) onChange_(false);
    return true;
}

QString InFlightLock::failureText(const QorvError& error, const Bundle& moduleBundle)
{
    if (!outcomeUnknown(error)) return HttpTrade::errorTextForCode(error.code);
    const QString own = moduleBundle.localizedString(kUnknownOutcomeKey);
    if (own != kUnknownOutcomeKey) return own;
    return Bundle(QStringLiteral("TradeKitBundle")).localizedString(kUnknownOutcomeKey);
}

void InFlightLock::reportUnknownOutcome(const QorvError& error, const ModuleProfile& module, const QString& sender,
                                        const QString& requeryNotification, QObject* poster,
                                        const std::function<void(const QString&)>& show)
{
    const QString message = failureText(error, module.bundle());
    QORV_LOG_ERROR("%@ occur error=%@", sender, message);
    if (show) show(message);
    ModuleNotifications::post(module, module.notificationName(requeryNotification), poster);
}

} // namespace qorv
