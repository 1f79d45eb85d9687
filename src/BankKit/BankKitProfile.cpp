/*
 * Resolves a bank module's re-logon codes and texts afresh on each call, from the profile's entry
 * class name and bundle.
 */
#include "BankKit/BankKitProfile.h"

#include "FrameworkInterface/ModuleEntries.h"
#include "platform/ui/Bundle.h"

namespace qorv {

QList<qint64> BankKitProfile::reLogonCodes() const
{
    const EntryClassInfo* info = entryClassInfo(entryClassName);
    // An unknown entry class gives an empty list, so isReLogonCode then answers false for every
    // code.
    return info ? info->logonAgainCodes : QList<qint64>();
}

QString BankKitProfile::text(const QString& key) const
{
    return module.bundle().localizedString(key);
}

} // namespace qorv
