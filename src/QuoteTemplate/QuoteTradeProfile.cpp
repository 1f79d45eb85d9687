#include "QuoteTemplate/QuoteTradeProfile.h"

namespace qorv {

const FieldTable* QuoteTradeProfile::recordClass(const QString& role) const
{
    if (const FieldTable* own = RecordRegistry::find(module.className(role))) return own;
    return RecordRegistry::find(QLatin1String(kTemplatePrefix) + role);
}

QString QuoteTradeProfile::historyFileName(const QString& marketID, const QString& traderID) const
{
    return module.bufferFileName({historyFilePattern.arg(marketID, traderID)});
}

} // namespace qorv
