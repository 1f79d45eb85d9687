#include "ListingKit/Board/Listing_CustomCommodities.h"

#include "TradeKit/ModuleSettings.h"

namespace qorv::Listing_CustomCommodities {

namespace {
// The key is a hand-off: it keeps its bare name rather than the module's setting prefix.
ModuleSettings settingsOf(const Listing_BoardProfile& profile)
{
    ModuleProfile module = profile.module;
    if (!module.handOffSettingKeys.contains(profile.customListKey)) module.handOffSettingKeys.append(profile.customListKey);
    return ModuleSettings(module);
}
} // namespace

QStringList read(const Listing_BoardProfile& profile)
{
    QStringList ids;
    for (const QVariant& v : settingsOf(profile).list(profile.customListKey)) ids.append(v.toString());
    return ids;
}

void store(const Listing_BoardProfile& profile, const QStringList& ids)
{
    QVariantList list;
    for (const QString& id : ids) list.append(id);
    settingsOf(profile).setValue(profile.customListKey, list);
}

QStringList marked(QStringList ids, const QString& id)
{
    ids.append(id);
    return ids;
}

QStringList unmarked(QStringList ids, const QString& id)
{
    ids.removeAll(id);
    return ids;
}

} // namespace qorv::Listing_CustomCommodities
