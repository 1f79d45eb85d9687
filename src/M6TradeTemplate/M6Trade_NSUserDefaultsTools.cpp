#include "M6TradeTemplate/M6Trade_NSUserDefaultsTools.h"

#include "platform/SecureStore.h"
#include "platform/UserDefaults.h"

namespace qorv {

namespace {
const QString kIsFromQuotation = QStringLiteral("IsFromQuotation");
const QString kIsFromHoilding = QStringLiteral("isFromHoilding");
const QString kLastOrderArr = QStringLiteral("lastOrderArr");
const QString kCommodityInfoQuery = QStringLiteral("commodityInfoForCommodityInfoQuery");
const QString kFirstBuyOrSell = QStringLiteral("IsFirstGotoBuyOrSellOrder");
const QString kFirstCommodityInfo = QStringLiteral("isFirstGotoCommodityInfoQuery");
const QString kGuidePageTapped = QStringLiteral("timeBargainGuidePageTapped");
const QString kFirstHolding = QStringLiteral("isFirstGotoHolding");
const QString kLastConditionOrderArr = QStringLiteral("lastConditionOrderArr");

UserDefaults& defaults()
{
    return UserDefaults::standard();
}
} // namespace

M6Trade_NSUserDefaultsTools::M6Trade_NSUserDefaultsTools(M6TradeProfile profile) : profile_(std::move(profile)) {}

const QStringList& M6Trade_NSUserDefaultsTools::settingKeys()
{
    static const QStringList keys{kIsFromQuotation, kIsFromHoilding, kLastOrderArr, kCommodityInfoQuery, kFirstBuyOrSell,
                                  kFirstCommodityInfo, kGuidePageTapped, kFirstHolding, kLastConditionOrderArr};
    return keys;
}

void M6Trade_NSUserDefaultsTools::store(const QString& key, const QVariant& value) const
{
    defaults().setValue(key, value);
    defaults().synchronize();
}

void M6Trade_NSUserDefaultsTools::setIsFromQuotation(const QString& value) const
{
    defaults().setValue(kIsFromQuotation, value);
}
QString M6Trade_NSUserDefaultsTools::isFromQuotation() const { return defaults().string(kIsFromQuotation); }
void M6Trade_NSUserDefaultsTools::removeIsFromQuotation() const { defaults().remove(kIsFromQuotation); }

void M6Trade_NSUserDefaultsTools::setFromHoilding(const QVariantMap& value) const { store(kIsFromHoilding, value); }
QVariantMap M6Trade_NSUserDefaultsTools::isFromHoilding() const { return defaults().map(kIsFromHoilding); }
QVariantList M6Trade_NSUserDefaultsTools::lastOrderArr() const { return defaults().list(kLastOrderArr); }
void M6Trade_NSUserDefaultsTools::setLastOrderArr(const QVariantList& value) const { store(kLastOrderArr, value); }
QVariantList M6Trade_NSUserDefaultsTools::commodityInfoDicForCommodityInfoQuery() const
{
    return defaults().list(kCommodityInfoQuery);
}
void M6Trade_NSUserDefaultsTools::setCommodityInfoDicForCommodityInfoQuery(const QVariantList& value) const
{
    store(kCommodityInfoQuery, value);
}
bool M6Trade_NSUserDefaultsTools::isFirstGotoBuyOrSellOrder() const { return defaults().boolean(kFirstBuyOrSell); }
void M6Trade_NSUserDefaultsTools::setIsFirstGotoBuyOrSellOrder(bool value) const { store(kFirstBuyOrSell, value); }
bool M6Trade_NSUserDefaultsTools::isFirstGotoCommodityInfoQuery() const { return defaults().boolean(kFirstCommodityInfo); }
void M6Trade_NSUserDefaultsTools::setIsFirstGotoCommodityInfoQuery(bool value) const { store(kFirstCommodityInfo, value); }
bool M6Trade_NSUserDefaultsTools::isGuidePageTapped() const { return defaults().boolean(kGuidePageTapped); }
void M6Trade_NSUserDefaultsTools::setIsGuidePageTapped(bool value) const { store(kGuidePageTapped, value); }
bool M6Trade_NSUserDefaultsTools::isFirstGotoHolding() const { return defaults().boolean(kFirstHolding); }
void M6Trade_NSUserDefaultsTools::setIsFirstGotoHolding(bool value) const { store(kFirstHolding, value); }
QVariantList M6Trade_NSUserDefaultsTools::lastConditionOrderArr() const { return defaults().list(kLastConditionOrderArr); }
void M6Trade_NSUserDefaultsTools::setLastConditionOrderArr(const QVariantList& value) const
{
    store(kLastConditionOrderArr, value);
}

QString M6Trade_NSUserDefaultsTools::getRandomKeyWithUserID(const QString& userID) const
{
    return SecureStore::get(profile_.randomKeyService, QStringLiteral("randomKey_%1").arg(userID));
}

void M6Trade_NSUserDefaultsTools::setRandomKey(const QString& key, const QString& userID) const
{
    SecureStore::set(profile_.randomKeyService, QStringLiteral("randomKey_%1").arg(userID), key);
}

void M6Trade_NSUserDefaultsTools::cleanUp() const
{
    for (const QString& key : settingKeys()) defaults().remove(key);
    defaults().synchronize();
}

} // namespace qorv
