/*
 * Reads and writes one trade module's stored settings through settings_, which is built from the
 * profile's module. Most setters pass through store(), and getters ask settings_ for the type the
 * matching setter wrote: string, map, list or boolean. settingKeys() gathers the named keys so
 * that cleanUp() can hand them over together. Random keys go another way, found by the profile's
 * random-key service and a user ID.
 */
#include "M6TradeTemplate/M6Trade_NSUserDefaultsTools.h"

#include "TradeKit/ModuleSettings.h"

namespace qorv {

namespace {
// These texts are the stored keys themselves: after a respelling, values saved under the old text
// would no longer be found.
const QString kIsFromQuotation = QStringLiteral("IsFromQuotation");
const QString kIsFromHoilding = QStringLiteral("isFromHoilding");
const QString kLastOrderArr = QStringLiteral("lastOrderArr");
const QString kCommodityInfoQuery = QStringLiteral("commodityInfoForCommodityInfoQuery");
const QString kFirstBuyOrSell = QStringLiteral("IsFirstGotoBuyOrSellOrder");
const QString kFirstCommodityInfo = QStringLiteral("isFirstGotoCommodityInfoQuery");
const QString kGuidePageTapped = QStringLiteral("timeBargainGuidePageTapped");
const QString kFirstHolding = QStringLiteral("isFirstGotoHolding");
const QString kLastConditionOrderArr = QStringLiteral("lastConditionOrderArr");
} // namespace

// settings_ reads profile_.module, not the parameter, which has been moved from by then; profile_
// must therefore stay declared ahead of settings_.
M6Trade_NSUserDefaultsTools::M6Trade_NSUserDefaultsTools(M6TradeProfile profile)
    : profile_(std::move(profile)), settings_(profile_.module)
{
}

const QStringList& M6Trade_NSUserDefaultsTools::settingKeys()
{
    // Built once, on the first call, and shared by later ones. A key added above must be added
    // here too, or cleanUp() will not pass it on.
    static const QStringList keys{kIsFromQuotation, kIsFromHoilding, kLastOrderArr, kCommodityInfoQuery, kFirstBuyOrSell,
                                  kFirstCommodityInfo, kGuidePageTapped, kFirstHolding, kLastConditionOrderArr};
    return keys;
}

void M6Trade_NSUserDefaultsTools::store(const QString& key, const QVariant& value) const
{
    settings_.setValue(key, value);
}

void M6Trade_NSUserDefaultsTools::setIsFromQuotation(const QString& value) const
{
    // Calls settings_ directly to pass a third argument, false, which store() has no parameter
    // for.
    settings_.setValue(kIsFromQuotation, value, false);
}
QString M6Trade_NSUserDefaultsTools::isFromQuotation() const { return settings_.string(kIsFromQuotation); }
void M6Trade_NSUserDefaultsTools::removeIsFromQuotation() const { settings_.remove(kIsFromQuotation); }

void M6Trade_NSUserDefaultsTools::setFromHoilding(const QVariantMap& value) const { store(kIsFromHoilding, value); }
QVariantMap M6Trade_NSUserDefaultsTools::isFromHoilding() const { return settings_.map(kIsFromHoilding); }
QVariantList M6Trade_NSUserDefaultsTools::lastOrderArr() const { return settings_.list(kLastOrderArr); }
void M6Trade_NSUserDefaultsTools::setLastOrderArr(const QVariantList& value) const { store(kLastOrderArr, value); }
// The value is a list, whatever Dic in the name suggests; setter and getter must keep to the same
// type.
QVariantList M6Trade_NSUserDefaultsTools::commodityInfoDicForCommodityInfoQuery() const
{
    return settings_.list(kCommodityInfoQuery);
}
void M6Trade_NSUserDefaultsTools::setCommodityInfoDicForCommodityInfoQuery(const QVariantList& value) const
{
    store(kCommodityInfoQuery, value);
}
bool M6Trade_NSUserDefaultsTools::isFirstGotoBuyOrSellOrder() const { return settings_.boolean(kFirstBuyOrSell); }
void M6Trade_NSUserDefaultsTools::setIsFirstGotoBuyOrSellOrder(bool value) const { store(kFirstBuyOrSell, value); }
bool M6Trade_NSUserDefaultsTools::isFirstGotoCommodityInfoQuery() const { return settings_.boolean(kFirstCommodityInfo); }
void M6Trade_NSUserDefaultsTools::setIsFirstGotoCommodityInfoQuery(bool value) const { store(kFirstCommodityInfo, value); }
bool M6Trade_NSUserDefaultsTools::isGuidePageTapped() const { return settings_.boolean(kGuidePageTapped); }
void M6Trade_NSUserDefaultsTools::setIsGuidePageTapped(bool value) const { store(kGuidePageTapped, value); }
bool M6Trade_NSUserDefaultsTools::isFirstGotoHolding() const { return settings_.boolean(kFirstHolding); }
void M6Trade_NSUserDefaultsTools::setIsFirstGotoHolding(bool value) const { store(kFirstHolding, value); }
QVariantList M6Trade_NSUserDefaultsTools::lastConditionOrderArr() const { return settings_.list(kLastConditionOrderArr); }
void M6Trade_NSUserDefaultsTools::setLastConditionOrderArr(const QVariantList& value) const
{
    store(kLastConditionOrderArr, value);
}

QString M6Trade_NSUserDefaultsTools::getRandomKeyWithUserID(const QString& userID) const
{
    return ModuleSettings::randomKey(profile_.randomKeyService, userID);
}

void M6Trade_NSUserDefaultsTools::setRandomKey(const QString& key, const QString& userID) const
{
    // The user ID goes before the key here, the reverse of this method's own parameters. Both are
    // strings, so a swap would still compile.
    ModuleSettings::setRandomKey(profile_.randomKeyService, userID, key);
}

void M6Trade_NSUserDefaultsTools::cleanUp() const
{
    // Random keys are not in this list.
    settings_.cleanUp(settingKeys());
}

} // namespace qorv
