/*
 * Decides what a failed exchange becomes for the trader, and builds the module's notices and
 * questions. Both reply handlers first put the code to the re-logon check, and only a code it
 * declines goes on to an alert in the module's words. The tool holds nothing but its own constant
 * copy of the profile, which supplies the titles, the module key and the re-logon test, so it can
 * be made for one call and copied into a queued task. The static sort at the end stands apart: it
 * orders texts by their numeric value and shows nothing.
 */
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"

#include "FrameworkInterface/FrameworkProtocols.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/ModuleAlerts.h"
#include "platform/MainQueue.h"
#include "platform/ui/Bundle.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qorv {

IssueSale_ProcessErrorTool::IssueSale_ProcessErrorTool(IssueSaleProfile profile) : profile_(std::move(profile)) {}

QString IssueSale_ProcessErrorTool::text(const QString& key) const
{
    return profile_.module.bundle().localizedString(key);
}

void IssueSale_ProcessErrorTool::processErrorResponse(const AlertCause& cause, const ResponseVO* response, qint64 errorCode,
                                                      const QString& errorMsg) const
{
    if (!reportedReLogon(response, errorCode, errorMsg))
        processMessage(cause, ModuleAlerts::refusalWords(profile_.module, errorCode, errorMsg));
}

void IssueSale_ProcessErrorTool::processErrorResponse(const AlertCause& cause, const ResponseVO* response, qint64 errorCode,
                                                      const QString& errorMsg, std::function<void()> errorBreak) const
{
    if (reportedReLogon(response, errorCode, errorMsg)) return;
    // One button, the confirm title, that runs the block: an answer without words is told in
    // the module's words for its code, and its button runs the block all the same.
    ModuleAlerts::showChoice(profile_.module.moduleKey(), cause, text(QStringLiteral("promptInfo")),
                             ModuleAlerts::refusalWords(profile_.module, errorCode, errorMsg),
                             text(QStringLiteral("confirmButtonTitile")), QString(), std::move(errorBreak), {});
}

// True means the code is dealt with, not that trade management was called: it also comes back when
// the module has no store, and both callers then stay silent instead of showing an alert.
bool IssueSale_ProcessErrorTool::reportedReLogon(const ResponseVO* response, qint64 errorCode,
                                                 const QString& errorMsg) const
{
    Q_UNUSED(response);
    if (profile_.isReLogonCode(errorCode)) {
        const auto memory = IssueSale_MemoryData::existingFor(profile_);
        if (!memory) return true;
        ProtocolTradeManagerCommunicate* facade = memory->session()->tradeManagerCommunicate;
        // Stays an empty function when the session has no trade management to call. The latch and
        // the end step are handed over all the same.
        std::function<void(const QString&)> host;
        if (facade) host = [facade](const QString& message) { facade->exitTradeManagerwithTradeError(message); };
        const bool ends = profile_.reLogonEnd == IssueSaleProfile::ReLogonEnd::EndSession;
        ModuleAlerts::reportReLogon(&memory->reLogonLatch(), errorMsg, std::move(host), [&memory, ends] {
            if (ends) memory->dispose();
        });
        return true;
    }
    return false;
}

void IssueSale_ProcessErrorTool::processNSError(const AlertCause& cause, const QorvError* error, const QString& errorMsg) const
{
    Q_UNUSED(error);
    // Always through the queue, even from the GUI thread: the caller finishes first.
    MainQueue::post([tool = *this, cause, errorMsg] { tool.processMessage(cause, errorMsg); });
}

void IssueSale_ProcessErrorTool::processMessage(const AlertCause& cause, const QString& message) const
{
    ModuleAlerts::showMessage(profile_.module.moduleKey(), cause, text(QStringLiteral("promptInfo")), message,
                              text(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default);
}

void IssueSale_ProcessErrorTool::confirmAction(const QString& message, std::function<void()> confirmed,
                                               const QString& title) const
{
    // Tests for null, not for empty: an empty but non-null title is passed on as it is. The
    // session is taken at the moment of asking, so the question belongs to that one.
    SessionConfirmation::ask(ConfirmationSession(profile_.module),
                             title.isNull() ? text(QStringLiteral("promptInfo")) : title, message,
                             text(QStringLiteral("confirmButtonTitile")), text(QStringLiteral("cancelButtonTitile")),
                             std::move(confirmed));
}

void IssueSale_ProcessErrorTool::processMessage(const AlertCause& cause, const QString& message, std::function<void()> ok) const
{
    // not a confirmation: an outcome's notice whose confirm leaves the page; nothing is sent
    ModuleAlerts::showChoice(profile_.module.moduleKey(), cause, text(QStringLiteral("promptInfo")), message,
                             text(QStringLiteral("confirmButtonTitile")), text(QStringLiteral("cancelButtonTitile")),
                             std::move(ok), {});
}

// The match is exact and case-sensitive: "Int" gives Other, and the sort then leaves the list as
// it came.
IssueSale_ProcessErrorTool::SortType IssueSale_ProcessErrorTool::sortType(const QString& fieldType)
{
    if (fieldType == QLatin1String("int")) return SortType::Int;
    if (fieldType == QLatin1String("long")) return SortType::Long;
    if (fieldType == QLatin1String("longlong")) return SortType::LongLong;
    if (fieldType == QLatin1String("float")) return SortType::Float;
    return SortType::Other;
}

// Compares numbers, not characters: "10", "9", "2" as "int" become "2", "9", "10", where text
// order would put "10" first. The elements themselves are returned unconverted.
QVariantList IssueSale_ProcessErrorTool::sortArrayStringForNumber(const QVariantList& values, const QString& fieldType)
{
    const SortType type = sortType(fieldType);
    QVariantList sorted = values;
    if (type == SortType::Other) return sorted;
    // The sort key of one element. Whole numbers pass through double, which is exact up to 2^53,
    // so 9007199254740992 and 9007199254740993 get the same key and count as equal.
    const auto value = [type](const QVariant& v) -> double {
        const QString text = v.toString();
        switch (type) {
        case SortType::Int:
        case SortType::Long:
        case SortType::LongLong: {
            // A whole number that does not read sorts first, as an unread figure does.
            const std::optional<qint64> n = IssueSaleNumber::whole(text);
            return n ? static_cast<double>(*n) : -std::numeric_limits<double>::infinity();
        }
        case SortType::Float: {
            // A figure that does not read sorts first: NaN would compare as equal to every
            // value and leave the order undefined.
            const double v = IssueSaleNumber::figure(text).value();
            // Narrowing to float makes figures that differ only beyond float precision tie:
            // 16777216 and 16777217 get one key.
            return std::isnan(v) ? -std::numeric_limits<double>::infinity() : static_cast<float>(v);
        }
        case SortType::Other: break;
        }
        // Only Other leads here, and that type has already returned above; the line gives the
        // lambda a value on every path.
        return 0;
    };
    // Stable, so elements with equal keys, several unreadable ones among them, keep the order they
    // came in.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const QVariant& a, const QVariant& b) { return value(a) < value(b); });
    return sorted;
}

} // namespace qorv
