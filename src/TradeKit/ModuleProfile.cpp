#include "TradeKit/ModuleProfile.h"

#include "platform/Paths.h"
#include "platform/ui/Bundle.h"

namespace qorv {

Bundle ModuleProfile::bundle() const
{
    return Bundle(bundleName);
}

QString ModuleProfile::bufferFileName(const QStringList& parts) const
{
    return Paths::sanitizeFileName(filePrefix + parts.join(QString()));
}

QString ModuleProfile::bufferFilePath(const QString& dir, const QStringList& parts) const
{
    return Paths::safeJoin(dir, filePrefix + parts.join(QString()));
}

} // namespace qorv
