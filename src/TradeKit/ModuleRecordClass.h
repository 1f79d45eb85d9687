#pragma once
// Which class a module makes the record of a role under, so descriptions, logs and
// archives carry the module's names: a class the module names for the role first, then
// its twin (its class prefix + role) when it declares one, else the template's (the
// template's prefix + role).
#include "HttpTrade/RecordCore.h"
#include "TradeKit/ModuleProfile.h"

#include <QHash>
#include <QString>
#include <memory>

namespace qorv {

const FieldTable* moduleRecordClass(const ModuleProfile& module, QLatin1String templatePrefix, const QString& role,
                                    const QHash<QString, QString>& exceptions = {});

// A record of the class found, or of T itself when none is registered or the one found
// is not a T.
template <typename T>
std::shared_ptr<T> makeModuleRecord(const FieldTable* table)
{
    auto made = table ? std::dynamic_pointer_cast<T>(table->make()) : nullptr;
    return made ? made : std::make_shared<T>();
}

} // namespace qorv
