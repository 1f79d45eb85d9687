#include "QuoteTemplate/QuoteTrade_ProcessErrorTool.h"

#include "FrameworkInterface/FrameworkProtocols.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "TradeKit/ModuleAlerts.h"
#include "platform/MainQueue.h"
#include "platform/ui/Bundle.h"

#include <algorithm>

namespace qorv {

QuoteTrade_ProcessErrorTool::QuoteTrade_ProcessErrorTool(QuoteTradeProfile profile) : profile_(std::move(profile)) {}

QString QuoteTrade_ProcessErrorTool::text(const QString& key) const
{
    return profile_.module.bundle().localizedString(key);
}

void QuoteTrade_ProcessErrorTool::processErrorResponse(qint64 code, const QString& message) const
{
    if (!profile_.presenterEndsSession(code)) {
        processMessage(message);
        return;
    }
    ModuleAlerts::reportReLogonOf(QuoteTrade_MemoryData::existingFor(profile_), message);
}

void QuoteTrade_ProcessErrorTool::processNSError(const QString& message) const
{
    processMessage(message);
}

void QuoteTrade_ProcessErrorTool::processMessage(const QString& message) const
{
    ModuleAlerts::showMessage(profile_.module.moduleKey(), text(QStringLiteral("promptInfo")), message,
                              text(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default);
}

QVariantList QuoteTrade_ProcessErrorTool::sortArrayStringForNumber(const QVariantList& values, const QString& fieldType)
{
    QVariantList sorted = values;
    if (fieldType == QLatin1String("int") || fieldType == QLatin1String("long") ||
        fieldType == QLatin1String("longlong")) {
        std::stable_sort(sorted.begin(), sorted.end(), [](const QVariant& a, const QVariant& b) {
            return QuoteTradeRead::asLong(a.toString()) < QuoteTradeRead::asLong(b.toString());
        });
    } else if (fieldType == QLatin1String("float")) {
        std::stable_sort(sorted.begin(), sorted.end(), [](const QVariant& a, const QVariant& b) {
            return QuoteTradeRead::asDouble(a.toString()) < QuoteTradeRead::asDouble(b.toString());
        });
    }
    return sorted;
}

} // namespace qorv
