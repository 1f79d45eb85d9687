#pragma once
// What the shell remembers between launches in the standard user-defaults store: one
// setter and one getter per key. Per-user keys take the logged-on platform user's ID at
// the moment of the call.
#include <QString>
#include <QStringList>
#include <QVariant>

namespace qorv {

class CustomMarket_NSUserDefaultsTools {
public:
    static void setFirstLoad(bool firstLoad);
    static bool isFirstLoad();   // true when never written
    static void setFirstLoadMainPage(bool firstLoad);
    static bool isFirstLoadMainPage();

    // The platform account's user code (never an activation code).
    static void setActiveCode(const QString& code);
    static QString activeCode();

    static void setMarketID(const QString& marketID, const QString& traderID);
    static QString getTraderID(const QString& marketID);
    static void setTradeServerName(const QString& name, const QString& tradeModeID, const QString& marketID);
    static QString getTradeServerName(const QString& tradeModeID, const QString& marketID);

    static void setTrackViewURL(const QString& url);
    static QString getTrackViewURL();
    static void setAllMemberInfoUpdateTime(const QString& time);
    static QString getAllMemberInfoUpdateTime();
    static void setAllMarketUpdateTime(const QString& time);
    static QString getAllMarketUpdateTime();
    static void setZMarketUpdateTime(const QString& time);
    static QString getZMarketUpdateTime();
    static void setFuncationAreaImageUpdateTime(const QString& time);
    static QString getFuncationAreaImageUpdateTime();

    // Decimal index of the welcome advertisement shown last.
    static void setCurrentWelcomeADIndex(const QString& index);
    static QString getCurrentWelcomeADIndex();

    static void setSelectedMemberID(const QStringList& memberIDs);
    static QStringList selectedMemberID();   // empty list when never written
    static void setLastSelectedEconomicMemberID(const QString& memberID);
    static QString lastSelectedEconomicMemberID();

    static void setToken(const QString& token);
    static QString getToken();
    // Written to the standard store and the group store the widget reads.
    static void setUserName(const QString& name);
    static QString getUserName();

    // Forgets the session-like keys; the versioned first-load flags survive.
    static void cleanUp();

    static QString groupSuiteName() { return QStringLiteral("group.quilvarhan"); }

private:
    static void store(const QString& key, const QVariant& value);
    static QString currentUserID();
};

} // namespace qorv
