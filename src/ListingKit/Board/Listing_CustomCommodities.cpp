#include "ListingKit/Board/Listing_CustomCommodities.h"

#include "TradeKit/ModuleSettings.h"

namespace qorv::Listing_CustomCommodities {

namespace {
// The stored key: the profile's, followed by the owner of the list when the market keeps
// one per trader and market.
QString keyOf(const Listing_BoardProfile& profile)
{
    if (!profile.customListOwner) return profile.customListKey;
    return profile.customListKey + QLatin1Char('_') + profile.customListOwner();
}

// The key is a hand-off: it keeps its bare name rather than the module's setting prefix.
ModuleSettings settingsOf(const Listing_BoardProfile& profile)
{
    ModuleProfile module = profile.module;
    const QString key = keyOf(profile);
    if (!module.handOffSettingKeys.contains(key)) module.handOffSettingKeys.append(key);
    return ModuleSettings(module);
}
} // namespace

QStringList read(const Listing_BoardProfile& profile)
{
    QStringList ids;
    for (const QVariant& v : settingsOf(profile).list(keyOf(profile))) ids.append(v.toString());
    return ids;
}

void store(const Listing_BoardProfile& profile, const QStringList& ids)
{
    QVariantList list;
    for (const QString& id : ids) list.append(id);
    settingsOf(profile).setValue(keyOf(profile), list);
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
