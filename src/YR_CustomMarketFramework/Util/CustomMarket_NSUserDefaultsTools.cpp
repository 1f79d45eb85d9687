#include "YR_CustomMarketFramework/Util/CustomMarket_NSUserDefaultsTools.h"

#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryData.h"
#include "platform/Format.h"
#include "platform/SecureStore.h"
#include "platform/UserDefaults.h"

namespace qorv {

namespace {
const QString kFirstLoad = QStringLiteral("isFirstLoad_1.0.0");
const QString kFirstLoadMainPage = QStringLiteral("isFirstLoadMainPage_1.0.0");
const QString kActiveCode = QStringLiteral("ActiveCode");
const QString kTrackViewURL = QStringLiteral("newtrackViewURL");
const QString kAllMemberUpdateTime = QStringLiteral("AllMemberUpdateTime_1.0.0");
const QString kAllMarketUpdateTime = QStringLiteral("CustomMarketUpdateTime_3.0.0");
const QString kZMarketUpdateTime = QStringLiteral("quilvarhan_Market_UpdateTime_1.0.0");
const QString kFuncationImageUpdateTime = QStringLiteral("AllFuncationImageUpdateTime");
const QString kWelcomeADIndex = QStringLiteral("CurrentWelcomeADindex");
const QString kToken = QStringLiteral("token");
const QString kUserName = QStringLiteral("userNameForTodayExtension");

UserDefaults& defaults()
{
    return UserDefaults::standard();
}
} // namespace

void CustomMarket_NSUserDefaultsTools::store(const QString& key, const QVariant& value)
{
    defaults().setValue(key, value);
    defaults().synchronize();
}

QString CustomMarket_NSUserDefaultsTools::currentUserID()
{
    auto memory = CustomMarket_MemoryData::GetInstance();
    return memory->logonUserInfo ? memory->logonUserInfo->userID : QString();
}

void CustomMarket_NSUserDefaultsTools::setFirstLoad(bool firstLoad) { store(kFirstLoad, firstLoad); }
bool CustomMarket_NSUserDefaultsTools::isFirstLoad()
{
    return defaults().contains(kFirstLoad) ? defaults().boolean(kFirstLoad) : true;
}
void CustomMarket_NSUserDefaultsTools::setFirstLoadMainPage(bool firstLoad) { store(kFirstLoadMainPage, firstLoad); }
bool CustomMarket_NSUserDefaultsTools::isFirstLoadMainPage()
{
    return defaults().contains(kFirstLoadMainPage) ? defaults().boolean(kFirstLoadMainPage) : true;
}

// The user code binds the account to this device: it lives in the secure store, never in
// the plain user defaults (where an older build may have left it).
void CustomMarket_NSUserDefaultsTools::setActiveCode(const QString& code)
{
    SecureStore::set(kActiveCode, kActiveCode, code.isNull() ? QString() : code);
    defaults().remove(kActiveCode);
}
QString CustomMarket_NSUserDefaultsTools::activeCode() { return SecureStore::get(kActiveCode, kActiveCode); }

void CustomMarket_NSUserDefaultsTools::setMarketID(const QString& marketID, const QString& traderID)
{
    store(format("Market%@TraderID", marketID), traderID);
}
QString CustomMarket_NSUserDefaultsTools::getTraderID(const QString& marketID)
{
    return defaults().string(format("Market%@TraderID", marketID));
}

void CustomMarket_NSUserDefaultsTools::setTradeServerName(const QString& name, const QString& tradeModeID,
                                                          const QString& marketID)
{
    store(format("TradeServerNameMarketID%@_%@", tradeModeID, marketID), name);
}
QString CustomMarket_NSUserDefaultsTools::getTradeServerName(const QString& tradeModeID, const QString& marketID)
{
    return defaults().string(format("TradeServerNameMarketID%@_%@", tradeModeID, marketID));
}

void CustomMarket_NSUserDefaultsTools::setTrackViewURL(const QString& url) { store(kTrackViewURL, url); }
QString CustomMarket_NSUserDefaultsTools::getTrackViewURL() { return defaults().string(kTrackViewURL); }
void CustomMarket_NSUserDefaultsTools::setAllMemberInfoUpdateTime(const QString& t) { store(kAllMemberUpdateTime, t); }
QString CustomMarket_NSUserDefaultsTools::getAllMemberInfoUpdateTime() { return defaults().string(kAllMemberUpdateTime); }
void CustomMarket_NSUserDefaultsTools::setAllMarketUpdateTime(const QString& t) { store(kAllMarketUpdateTime, t); }
QString CustomMarket_NSUserDefaultsTools::getAllMarketUpdateTime() { return defaults().string(kAllMarketUpdateTime); }
void CustomMarket_NSUserDefaultsTools::setZMarketUpdateTime(const QString& t) { store(kZMarketUpdateTime, t); }
QString CustomMarket_NSUserDefaultsTools::getZMarketUpdateTime() { return defaults().string(kZMarketUpdateTime); }
void CustomMarket_NSUserDefaultsTools::setFuncationAreaImageUpdateTime(const QString& t) { store(kFuncationImageUpdateTime, t); }
QString CustomMarket_NSUserDefaultsTools::getFuncationAreaImageUpdateTime() { return defaults().string(kFuncationImageUpdateTime); }

void CustomMarket_NSUserDefaultsTools::setCurrentWelcomeADIndex(const QString& index) { store(kWelcomeADIndex, index); }
QString CustomMarket_NSUserDefaultsTools::getCurrentWelcomeADIndex() { return defaults().string(kWelcomeADIndex); }

void CustomMarket_NSUserDefaultsTools::setSelectedMemberID(const QStringList& memberIDs)
{
    store(format("SelectedMemberID_%@", currentUserID()), memberIDs);
}
QStringList CustomMarket_NSUserDefaultsTools::selectedMemberID()
{
    const QString key = format("SelectedMemberID_%@", currentUserID());
    return defaults().contains(key) ? defaults().stringList(key) : QStringList();
}

void CustomMarket_NSUserDefaultsTools::setLastSelectedEconomicMemberID(const QString& memberID)
{
    store(format("lastSelectedEconomicMemberID_%@", currentUserID()), memberID);
}
QString CustomMarket_NSUserDefaultsTools::lastSelectedEconomicMemberID()
{
    return defaults().string(format("lastSelectedEconomicMemberID_%@", currentUserID()));
}

void CustomMarket_NSUserDefaultsTools::setToken(const QString& token) { store(kToken, token); }
QString CustomMarket_NSUserDefaultsTools::getToken() { return defaults().string(kToken); }

void CustomMarket_NSUserDefaultsTools::setUserName(const QString& name)
{
    store(kUserName, name);
    UserDefaults& group = UserDefaults::suite(groupSuiteName());
    group.setValue(kUserName, name);
    group.synchronize();
}
QString CustomMarket_NSUserDefaultsTools::getUserName() { return defaults().string(kUserName); }

void CustomMarket_NSUserDefaultsTools::cleanUp()
{
    // The unversioned "isFirstLoad" is what this list has always removed, so the
    // versioned first-load flags survive a clean-up.
    for (const QString& key : {QStringLiteral("isFirstLoad"), kActiveCode, kTrackViewURL, kAllMarketUpdateTime,
                               kAllMemberUpdateTime, kWelcomeADIndex, kToken, kFuncationImageUpdateTime,
                               kZMarketUpdateTime, kUserName})
        defaults().remove(key);
    SecureStore::remove(kActiveCode, kActiveCode);
    defaults().remove(format("SelectedMemberID_%@", currentUserID()));
}

} // namespace qorv
