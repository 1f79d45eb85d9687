/*
 * Turns the quote module's refusals, failures and plain messages into a module alert, or into a
 * re-logon report when the code ends the session. The forms without a screen pass a null presenter
 * to those with one, and whatever is to be shown ends in the last processMessage, which settles
 * title, button and queueing. The object holds nothing but its constant profile, so the session's
 * memory is looked up at the moment of the report. The static sort stands apart and touches none
 * of this.
 */
#include "QuoteTemplate/QuoteTrade_ProcessErrorTool.h"

#include "FrameworkInterface/FrameworkProtocols.h"
#include "HttpTrade/ReplyFigure.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "TradeKit/ModuleAlerts.h"
#include "platform/MainQueue.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/ViewController.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qorv {

QuoteTrade_ProcessErrorTool::QuoteTrade_ProcessErrorTool(QuoteTradeProfile profile) : profile_(std::move(profile)) {}

QString QuoteTrade_ProcessErrorTool::text(const QString& key) const
{
    return profile_.module.bundle().localizedString(key);
}

void QuoteTrade_ProcessErrorTool::processErrorResponse(const AlertCause& cause, qint64 code, const QString& message) const
{
    processErrorResponse(cause, code, message, nullptr);
}

void QuoteTrade_ProcessErrorTool::processNSError(const AlertCause& cause, const QString& message) const
{
    processMessage(cause, message, nullptr);
}

void QuoteTrade_ProcessErrorTool::processMessage(const AlertCause& cause, const QString& message) const
{
    processMessage(cause, message, nullptr);
}

void QuoteTrade_ProcessErrorTool::processErrorResponse(const AlertCause& cause, qint64 code, const QString& message,
                                                       ViewController* presenter) const
{
    // The code is judged before any wording is chosen: refusalWords serves the alert alone, while
    // the session-ending path below hands on the message as it came.
    if (!profile_.presenterEndsSession(code)) {
        processMessage(cause, ModuleAlerts::refusalWords(profile_.module, code, message), presenter);
        return;
    }
    ModuleAlerts::reportReLogonOf(QuoteTrade_MemoryData::existingFor(profile_), message);
}

void QuoteTrade_ProcessErrorTool::processNSError(const AlertCause& cause, const QString& message, ViewController* presenter) const
{
    processMessage(cause, message, presenter);
}

void QuoteTrade_ProcessErrorTool::processMessage(const AlertCause& cause, const QString& message, ViewController* presenter) const
{
    // Both texts are read now and captured by value, so the builder needs nothing from this tool
    // when the alert's turn comes later.
    const QString title = text(QStringLiteral("promptInfo")), button = text(QStringLiteral("confirmButtonTitile"));
    // The screen may go before the alert's turn comes: it is held weakly, and without it
    // the key window's root presents the alert. Either way it takes the module's road.
    ModuleAlerts::present(
        profile_.module.moduleKey(), cause,
        [title, message, button] {
            auto* alert = new AlertController(title, message);
            alert->addAction(button, AlertAction::Style::Default);
            return alert;
        },
        presenter);
}

QVariantList QuoteTrade_ProcessErrorTool::sortArrayStringForNumber(const QVariantList& values, const QString& fieldType)
{
    QVariantList sorted = values;
    if (fieldType == QLatin1String("int") || fieldType == QLatin1String("long") ||
        fieldType == QLatin1String("longlong")) {
        // Compares readings, not text: "10", "9", "2" become "2", "9", "10", where text order
        // would put "10" first. Being stable, it leaves equal readings in the order given.
        std::stable_sort(sorted.begin(), sorted.end(), [](const QVariant& a, const QVariant& b) {
            // A key that is no whole number sorts where 0 does.
            return ReplyFigure::whole(a.toString()).value_or(0) < ReplyFigure::whole(b.toString()).value_or(0);
        });
    } else if (fieldType == QLatin1String("float")) {
        // A figure that does not read sorts first: NaN would compare as equal to every value
        // and leave the order undefined.
        const auto key = [](const QVariant& v) {
            const double d = QuoteTradeRead::asDouble(v.toString());
            return std::isnan(d) ? -std::numeric_limits<double>::infinity() : d;
        };
        // With the key above, "2.5", an unreadable value and "1" come out as the unreadable value,
        // "1", "2.5"; several unreadable ones tie and keep their order.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&key](const QVariant& a, const QVariant& b) { return key(a) < key(b); });
    }
    return sorted;
}

} // namespace qorv
