#pragma once
// The news and notice choices of each platform user, kept in the user defaults under
// keys that end in the user's ID. With nobody logged on nothing is read or written:
// a key without a user would be shared by everyone who uses the device.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <memory>

namespace qorv {

class NoticeTypeInfo;

class News_NoticeNSUserDefaultsTool {
public:
    // The user's code, from the secure store, as the shell keeps "ActiveCode".
    static QString activeCode();
    static QVariant newsMode();
    // "Notice_Uptime" and "News_TypeArray" (one "Name"/"ID" map per type, in order).
    static QVariantMap noticeType();
    static void setNoticeTypeArray(const QList<std::shared_ptr<NoticeTypeInfo>>& types, const QString& updateTime);
    // An empty list when nothing is stored.
    static QVariantList selectedMarketID();
    static void setSelectedMarketID(const QVariant& markets);
    static QVariant selectNoticeType();
    static void setSelectNoticeType(const QVariant& type);
    static QVariant selectPushMarket();
    static void setSelectPushMarket(const QVariant& market);
    static QVariant selectNewsModelID();
    static void setSelectNewsModelID(const QVariant& modelID);
    static QVariant lastSelectedNoticeMarketID();
    static void setLastSelectedNoticeMarketID(const QVariant& marketID);
    // One value for every user of the device.
    static bool firstGotoNotice();
    static void setFirstGotoNotice(bool visited);
    // Forgets the user's choices and "firstGotoNotice"; the user's code stays.
    static void cleanUp();

private:
    // The user's key for a prefix; null when nobody is logged on.
    static QString userKey(const QString& prefix);
    static QVariant read(const QString& prefix);
    static void write(const QString& prefix, const QVariant& value);
};

} // namespace qorv
