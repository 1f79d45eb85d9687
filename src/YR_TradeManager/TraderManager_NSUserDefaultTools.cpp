/*
 * Writes trade management's settings through one helper that synchronizes at once, and reads them
 * back straight from the user defaults. Random keys take a separate path to the secure store, one
 * entry for each market and trader. The wrong-entry count that TradeManager_BindingModel raises
 * and resets is kept here too.
 */
#include "YR_TradeManager/TraderManager_NSUserDefaultTools.h"

#include "platform/Format.h"
#include "platform/SecureStore.h"
#include "platform/UserDefaults.h"

namespace qorv {

namespace {
// These strings are the names the values are stored under, so a changed spelling would leave
// existing values unread.
const QString kFirstLogonTowTrader = QStringLiteral("firstLogonTowTrader");
const QString kCheckBindingPasswordCount = QStringLiteral("CheckBindingPasswordCount");
const QString kLastRefreshTime = QStringLiteral("LastRefreshTime");
const QString kRandomKeyService = QStringLiteral("TradeManagerRandomKey");

void store(const QString& key, const QVariant& value)
{
    UserDefaults& d = UserDefaults::standard();
    d.setValue(key, value);
    d.synchronize();
}
} // namespace

void TraderManager_NSUserDefaultTools::setFirstLogonTowTrader(bool value) { store(kFirstLogonTowTrader, value); }
bool TraderManager_NSUserDefaultTools::isFirstLogonTowTrader() { return UserDefaults::standard().boolean(kFirstLogonTowTrader); }

void TraderManager_NSUserDefaultTools::setCheckBindingPasswordCount(qint64 count) { store(kCheckBindingPasswordCount, count); }
qint64 TraderManager_NSUserDefaultTools::checkBindingPasswordCount()
{
    return UserDefaults::standard().integer(kCheckBindingPasswordCount);
}

void TraderManager_NSUserDefaultTools::setLastRefreshTime(const QDateTime& date)
{
    // Integer division of milliseconds cuts toward zero, as the stored whole seconds must.
    store(kLastRefreshTime, date.toMSecsSinceEpoch() / 1000);
}

QDateTime TraderManager_NSUserDefaultTools::getLastRefreshTime()
{
    // Reads back what setLastRefreshTime cut: 1700000000999 ms is stored as 1700000000 and returns
    // as 1700000000000 ms, so a date can come back up to 999 ms earlier than it was set.
    return QDateTime::fromSecsSinceEpoch(UserDefaults::standard().integer(kLastRefreshTime));
}

void TraderManager_NSUserDefaultTools::setRandomKey(const QString& key, const QString& marketID, const QString& traderID)
{
    // The getter must build the same account text: market "12" and trader "3401" give "12_3401" in
    // both.
    SecureStore::set(kRandomKeyService, format("%@_%@", marketID, traderID), key);
}

QString TraderManager_NSUserDefaultTools::getRandomKeyWithMarketID(const QString& marketID, const QString& traderID)
{
    return SecureStore::get(kRandomKeyService, format("%@_%@", marketID, traderID));
}

void TraderManager_NSUserDefaultTools::cleanUp()
{
    // Removed directly rather than through store(), so that one synchronize covers all three.
    UserDefaults& d = UserDefaults::standard();
    d.remove(kFirstLogonTowTrader);
    d.remove(kCheckBindingPasswordCount);
    d.remove(kLastRefreshTime);
    d.synchronize();
}

} // namespace qorv
