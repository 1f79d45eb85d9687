#include "M3TradeTemplate/M3TradeProfile.h"

#include "HttpTrade/ResponseVO.h"

namespace qorv {

qint64 M3TradeProfile::mainPageForKey(quint64 functionKey) const
{
    return firstPageForKey ? firstPageForKey(functionKey) : static_cast<qint64>(functionKey);
}

bool M3TradeProfile::isSuccess(const ResponseResultVO* result) const
{
    // An empty RETCODE says no more than an absent one.
    if (!result || result->retCodeText.trimmed().isEmpty()) return false;
    const qint64 code = result->retCode();
    return successCode ? successCode(code) : code == 0;
}

QStringList M3TradeProfile::itemKeys(const QString& table) const
{
    QStringList keys;
    for (const auto& entry : itemTables)
        if (entry.name == table) {
            for (const auto& item : entry.items) keys.append(item.displayText);
            break;
        }
    return keys;
}

const FieldTable* M3TradeProfile::recordClass(const QString& role) const
{
    for (const QString& prefix : recordPrefixes)
        if (const FieldTable* own = RecordRegistry::find(prefix + role); own && own->canMake()) return own;
    const FieldTable* shared = RecordRegistry::find(QLatin1String(kTemplatePrefix) + role);
    return shared && shared->canMake() ? shared : nullptr;
}

} // namespace qorv
