#pragma once
// Trade management's few stored settings. The random key a trader's last logon returned
// is a secret and lives in the secure store, not in the user defaults.
#include <QDateTime>
#include <QString>

namespace qorv {

class TraderManager_NSUserDefaultTools {
public:
    static void setFirstLogonTowTrader(bool value);
    static bool isFirstLogonTowTrader();
    static void setCheckBindingPasswordCount(qint64 count);
    static qint64 checkBindingPasswordCount();
    // Whole seconds since 1970, the fraction cut off.
    static void setLastRefreshTime(const QDateTime& date);
    // The start of 1970 when nothing is stored.
    static QDateTime getLastRefreshTime();
    static void setRandomKey(const QString& key, const QString& marketID, const QString& traderID);
    // Null when none is stored.
    static QString getRandomKeyWithMarketID(const QString& marketID, const QString& traderID);
    // Forgets the flag, the count and the refresh time; random keys stay.
    static void cleanUp();
};

} // namespace qorv
