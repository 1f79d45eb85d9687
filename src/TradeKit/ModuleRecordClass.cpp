/*
 * Tries a role's class names from the most specific to the most general and returns the first one
 * registered.
 */
#include "TradeKit/ModuleRecordClass.h"

namespace qorv {

const FieldTable* moduleRecordClass(const ModuleProfile& module, QLatin1String templatePrefix, const QString& role,
                                    const QHash<QString, QString>& exceptions)
{
    const auto exception = exceptions.constFind(role);
    // An exception whose class is not registered falls through to the names below.
    if (exception != exceptions.constEnd())
        if (const FieldTable* named = RecordRegistry::find(*exception)) return named;
    if (const FieldTable* own = RecordRegistry::find(module.className(role))) return own;
    return RecordRegistry::find(templatePrefix + role);
}

} // namespace qorv
