/*
 * Resolves servlet URLs and main pages through the module's hook when one is set, else from plain
 * members, and looks up record classes by role.
 */
#include "M6TradeTemplate/M6TradeProfile.h"

namespace qorv {

QPair<QString, QString> M6TradeProfile::servletURLs(const QString& url) const
{
    if (urlRule) return urlRule(*this, url);
    QString delivery = url;
    delivery.replace(tradeServletPath, deliveryServletPath);
    return {url, delivery};
}

QList<M6TradeProfile::Page> M6TradeProfile::mainPagesOf(const M6Trade_MemoryData* memory) const
{
    // The hook needs a memory to read; without one the fixed pages stand in.
    if (mainPagesFor && memory) return mainPagesFor(*memory);
    return mainPages;
}

const FieldTable* M6TradeProfile::recordClass(const QString& role) const
{
    return moduleRecordClass(module, QLatin1String(kTemplatePrefix), role);
}

} // namespace qorv
