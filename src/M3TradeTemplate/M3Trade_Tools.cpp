/*
 * Routes refused replies and transport errors to the module's alerts, and sorts texts by their
 * numeric value. processErrorResponse records the code first, then splits: a re-logon code goes
 * through the latch of the module's memory and ends the session, while another code becomes an
 * ordinary message. An instance holds only its profile, so callbacks carry a copy of the tool and
 * do not depend on the caller's object.
 */
#include "M3TradeTemplate/M3Trade_Tools.h"
#include "HttpTrade/ReplyFigure.h"

#include "FrameworkInterface/FrameworkProtocols.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "TradeKit/ModuleAlerts.h"
#include "platform/MainQueue.h"
#include "platform/ui/Bundle.h"

#include <algorithm>
#include <atomic>

namespace qorv {

namespace {
// One value for all profiles, atomic because replies are handled on any thread; the latest code
// overwrites the one before, whichever module it came from.
std::atomic<qint64> m3LastErrorCode{0};
} // namespace

M3Trade_Tools::M3Trade_Tools(M3TradeProfile profile) : profile_(std::move(profile)) {}

QString M3Trade_Tools::text(const QString& key) const
{
    return profile_.module.bundle().localizedString(key);
}

qint64 M3Trade_Tools::lastErrorCode()
{
    return m3LastErrorCode.load();
}

void M3Trade_Tools::dispose()
{
    m3LastErrorCode.store(0);
}

void M3Trade_Tools::processErrorResponse(const AlertCause& cause, const ResponseVO* response, qint64 errorCode, const QString& errorMsg) const
{
    Q_UNUSED(response);
    m3LastErrorCode.store(errorCode);
    if (profile_.isReLogonCode(errorCode)) {
        const auto memory = M3Trade_MemoryData::existingFor(profile_);
        // Without a memory there is no session to end: the code stays recorded, but nothing is
        // shown.
        if (!memory) return;
        ProtocolTradeManagerCommunicate* facade = memory->session()->tradeManagerCommunicate;
        std::function<void(const QString&)> host;
        if (facade) {
            host = [facade](const QString& message) { facade->exitTradeManagerwithTradeError(message); };
        } else {
            // Nobody to hand the trader back to: the trader reads why the session ended.
            host = [tools = *this](const QString& message) { tools.showSessionEnded(message); };
        }
        // The disposing callback borrows the local memory by reference, so it may run only during
        // this call; the host function is moved in and owns its captures.
        ModuleAlerts::reportReLogon(&memory->latch(), errorMsg, std::move(host), [&memory] { memory->dispose(); });
        return;
    }
    showMessage(cause, ModuleAlerts::refusalWords(profile_.module, errorCode, errorMsg));
}

void M3Trade_Tools::processNSError(const AlertCause& cause, const QorvError* error, const QString& errorMsg) const
{
    Q_UNUSED(error);
    // Always through the queue, even from the GUI thread: the caller finishes first.
    MainQueue::post([tools = *this, cause, errorMsg] { tools.showMessage(cause, errorMsg); });
}

void M3Trade_Tools::showMessage(const AlertCause& cause, const QString& message) const
{
    ModuleAlerts::showMessage(profile_.module.moduleKey(), cause, text(QStringLiteral("promptInfo")), message,
                              text(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default);
}

void M3Trade_Tools::showSessionEnded(const QString& message) const
{
    ModuleAlerts::showSessionEnded(profile_.module.moduleKey(), text(QStringLiteral("promptInfo")), message,
                                   text(QStringLiteral("confirmButtonTitile")));
}

QStringList M3Trade_Tools::sortArrayStringForNumber(const QStringList& texts, const QString& fieldType)
{
    QStringList sorted = texts;
    if (fieldType == QLatin1String("int") || fieldType == QLatin1String("long") || fieldType == QLatin1String("longlong")) {
        // A text that does not read as a whole number sorts after every number.
        std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
            // As "int", the texts "10", "abc", "9" come out as "9", "10", "abc". Two unreadable
            // texts compare equal, so the stable sort keeps their given order.
            const std::optional<qint64> x = ReplyFigure::whole(a), y = ReplyFigure::whole(b);
            return x && (!y || *x < *y);
        });
    } else if (fieldType == QLatin1String("float")) {
        // Compared at single precision; a text that does not read sorts after every number.
        std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
            const std::optional<double> x = ReplyFigure::number(a), y = ReplyFigure::number(b);
            // Values that differ only beyond single precision count as equal: "16777217" and
            // "16777216" become the same float and stay in the order given.
            return x && (!y || static_cast<float>(*x) < static_cast<float>(*y));
        });
    }
    return sorted;
}

} // namespace qorv
