#pragma once
// A module whose classes carry two prefixes (its requests and replies one, their results,
// list holders and rows another) names the second as an alias of the first, so that a
// twin's nested records and rows are still made as the module's own classes: a reply
// "YR_ModOrderResponseVO" then makes its result as "Mod_OrderResultVO" when no
// "YR_ModOrderResultVO" exists. Aliases are registered by static registrars, before main.
#include <QString>
#include <QStringList>

namespace qorv {

// Returns true, for static registrars.
bool addTwinPrefixAlias(const QString& prefix, const QString& alias);
QStringList twinPrefixAliases(const QString& prefix);

} // namespace qorv
