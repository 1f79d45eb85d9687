/*
 * Typed access to a trade module's stored settings: each getter and setter pairs one fixed name
 * with one value type and passes it on to the ModuleSettings member. Setters go through store,
 * except the quotation one, which asks for different write behaviour. The random keys take a
 * separate path, through static ModuleSettings calls with the service name, so cleanUp, which
 * works from the list of setting names, does not reach them. The class keeps no copy of a value
 * itself, which is why even the setters are const.
 */
#include "TradeKit/TradeSettingsTools.h"

namespace qorv {

namespace {
// These strings are the names values are stored under, so their spelling and uneven capitals are
// part of the stored data: correcting one would leave values saved earlier unread.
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

// Both members are const, so an object stays bound to one module and one key service for life and
// cannot be assigned to.
TradeSettingsTools::TradeSettingsTools(const ModuleProfile& module, QString randomKeyService)
    : randomKeyService_(std::move(randomKeyService)), settings_(module)
{
}

// A new setting has to be added here as well as above, or cleanUp will leave it behind.
const QStringList& TradeSettingsTools::settingKeys()
{
    static const QStringList keys{kIsFromQuotation, kIsFromHoilding, kLastOrderArr, kCommodityInfoQuery, kFirstBuyOrSell,
                                  kFirstCommodityInfo, kGuidePageTapped, kFirstHolding, kLastConditionOrderArr};
    return keys;
}

// Maps, lists and bools all turn into a QVariant on the way in, so nothing here checks the type: a
// getter has to use the reader that matches its setter, as map does for kIsFromHoilding.
void TradeSettingsTools::store(const QString& key, const QVariant& value) const
{
    settings_.setValue(key, value);
}

void TradeSettingsTools::setIsFromQuotation(const QString& value) const
{
    // The false is what skips the flush; routing this through store would lose it, since store
    // leaves that argument at its default.
    settings_.setValue(kIsFromQuotation, value, false);
}
QString TradeSettingsTools::isFromQuotation() const { return settings_.string(kIsFromQuotation); }
void TradeSettingsTools::removeIsFromQuotation() const { settings_.remove(kIsFromQuotation); }

void TradeSettingsTools::setFromHoilding(const QVariantMap& value) const { store(kIsFromHoilding, value); }
QVariantMap TradeSettingsTools::isFromHoilding() const { return settings_.map(kIsFromHoilding); }
QVariantList TradeSettingsTools::lastOrderArr() const { return settings_.list(kLastOrderArr); }
void TradeSettingsTools::setLastOrderArr(const QVariantList& value) const { store(kLastOrderArr, value); }
// A list despite the "Dic" in the name, both when stored and when read.
QVariantList TradeSettingsTools::commodityInfoDicForCommodityInfoQuery() const
{
    return settings_.list(kCommodityInfoQuery);
}
void TradeSettingsTools::setCommodityInfoDicForCommodityInfoQuery(const QVariantList& value) const
{
    store(kCommodityInfoQuery, value);
}
// Reading a "first" flag does not change it; the caller has to store the new value once the first
// visit is over.
bool TradeSettingsTools::isFirstGotoBuyOrSellOrder() const { return settings_.boolean(kFirstBuyOrSell); }
void TradeSettingsTools::setIsFirstGotoBuyOrSellOrder(bool value) const { store(kFirstBuyOrSell, value); }
bool TradeSettingsTools::isFirstGotoCommodityInfoQuery() const { return settings_.boolean(kFirstCommodityInfo); }
void TradeSettingsTools::setIsFirstGotoCommodityInfoQuery(bool value) const { store(kFirstCommodityInfo, value); }
bool TradeSettingsTools::isGuidePageTapped() const { return settings_.boolean(kGuidePageTapped); }
void TradeSettingsTools::setIsGuidePageTapped(bool value) const { store(kGuidePageTapped, value); }
bool TradeSettingsTools::isFirstGotoHolding() const { return settings_.boolean(kFirstHolding); }
void TradeSettingsTools::setIsFirstGotoHolding(bool value) const { store(kFirstHolding, value); }
QVariantList TradeSettingsTools::lastConditionOrderArr() const { return settings_.list(kLastConditionOrderArr); }
void TradeSettingsTools::setLastConditionOrderArr(const QVariantList& value) const
{
    store(kLastConditionOrderArr, value);
}

QString TradeSettingsTools::getRandomKeyWithUserID(const QString& userID) const
{
    return ModuleSettings::randomKey(randomKeyService_, userID);
}

void TradeSettingsTools::setRandomKey(const QString& key, const QString& userID) const
{
    // The argument order changes here: this class takes the key before the user, ModuleSettings
    // the user before the key. All are strings, so a mix-up would compile.
    ModuleSettings::setRandomKey(randomKeyService_, userID, key);
}

void TradeSettingsTools::cleanUp() const
{
    settings_.cleanUp(settingKeys());
}

} // namespace qorv
