#include "QuoteTemplate/QuoteTradeProfile.h"

namespace qorv {

const FieldTable* QuoteTradeProfile::recordClass(const QString& role) const
{
    if (const FieldTable* own = RecordRegistry::find(module.className(role))) return own;
    return RecordRegistry::find(QLatin1String(kTemplatePrefix) + role);
}

QString QuoteTradeProfile::historyFileName(const QString& marketID, const QString& traderID) const
{
    // The pattern sets the IDs off with underscores: an underscore inside an ID is escaped,
    // so that no two markets and traders share a history.
    const auto id = [](const QString& text) {
        return QString(text).replace(u'%', QLatin1String("%25")).replace(u'_', QLatin1String("%5F"));
    };
    return module.bufferFileName({historyFilePattern.arg(id(marketID), id(traderID))});
}

} // namespace qorv
