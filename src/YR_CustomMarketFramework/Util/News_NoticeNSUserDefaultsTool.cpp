/*
 * Turns a fixed prefix and the ID of the user now logged on into a defaults key, and reads or
 * stores one value under it. Each call works the key out afresh, so after a change of user the
 * next call already addresses the new user's values. A getter and its setter meet only because
 * both spell the same prefix, and cleanUp spells those prefixes once more, so a new per-user
 * setting has to be added there too.
 */
#include "YR_CustomMarketFramework/Util/News_NoticeNSUserDefaultsTool.h"

#include "PlatformRecords/NewsRecords.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryData.h"
#include "platform/SecureStore.h"
#include "platform/UserDefaults.h"

namespace qorv {

namespace {
const QString kFirstGotoNotice = QStringLiteral("firstGotoNotice");
}

QString News_NoticeNSUserDefaultsTool::userKey(const QString& prefix)
{
    const auto user = CustomMarket_MemoryData::GetInstance()->logonUserInfo;
    // The null string is the signal for no user, and callers test it with isNull. For user ID "42"
    // the prefix "NoticeType" gives "NoticeType_42".
    if (!user || user->userID.isEmpty()) return QString();
    return prefix + QLatin1Char('_') + user->userID;
}

QVariant News_NoticeNSUserDefaultsTool::read(const QString& prefix)
{
    const QString key = userKey(prefix);
    return key.isNull() ? QVariant() : UserDefaults::standard().value(key);
}

void News_NoticeNSUserDefaultsTool::write(const QString& prefix, const QVariant& value)
{
    // With no key the value is dropped silently; the caller gets no sign that nothing was stored.
    const QString key = userKey(prefix);
    if (key.isNull()) return;
    UserDefaults::standard().setValue(key, value);
    UserDefaults::standard().synchronize();
}

QString News_NoticeNSUserDefaultsTool::activeCode()
{
    const QString key = userKey(QStringLiteral("ActiveCode"));
    return key.isNull() ? QString() : SecureStore::get(key, key);
}

QVariant News_NoticeNSUserDefaultsTool::newsMode() { return read(QStringLiteral("NewsMode")); }

// An invalid QVariant converts to an empty map, so nobody logged on and nothing stored look the
// same to the caller.
QVariantMap News_NoticeNSUserDefaultsTool::noticeType() { return read(QStringLiteral("NoticeType")).toMap(); }

void News_NoticeNSUserDefaultsTool::setNoticeTypeArray(const QList<std::shared_ptr<NoticeTypeInfo>>& types,
                                                       const QString& updateTime)
{
    QVariantList list;
    for (const auto& t : types) {
        // Null entries are left out, so the stored list can be shorter than the one passed in; the
        // order of the rest is kept.
        if (!t) continue;
        list << QVariantMap{{QStringLiteral("Name"), t->noticetTypeName}, {QStringLiteral("ID"), t->noticeTypeID}};
    }
    // The time and the list go in as one value, so a reader never gets the time of one list with
    // the entries of another.
    write(QStringLiteral("NoticeType"),
          QVariantMap{{QStringLiteral("Notice_Uptime"), updateTime}, {QStringLiteral("News_TypeArray"), list}});
}

QVariantList News_NoticeNSUserDefaultsTool::selectedMarketID() { return read(QStringLiteral("SelectedMarketID")).toList(); }
void News_NoticeNSUserDefaultsTool::setSelectedMarketID(const QVariant& m) { write(QStringLiteral("SelectedMarketID"), m); }
QVariant News_NoticeNSUserDefaultsTool::selectNoticeType() { return read(QStringLiteral("SelectNoticeType")); }
void News_NoticeNSUserDefaultsTool::setSelectNoticeType(const QVariant& t) { write(QStringLiteral("SelectNoticeType"), t); }
QVariant News_NoticeNSUserDefaultsTool::selectPushMarket() { return read(QStringLiteral("selectPushMarket")); }
void News_NoticeNSUserDefaultsTool::setSelectPushMarket(const QVariant& m) { write(QStringLiteral("selectPushMarket"), m); }
QVariant News_NoticeNSUserDefaultsTool::selectNewsModelID() { return read(QStringLiteral("selectNewsModelID")); }
void News_NoticeNSUserDefaultsTool::setSelectNewsModelID(const QVariant& m) { write(QStringLiteral("selectNewsModelID"), m); }
QVariant News_NoticeNSUserDefaultsTool::lastSelectedNoticeMarketID() { return read(QStringLiteral("lastSelectedNoticeMarketID")); }
void News_NoticeNSUserDefaultsTool::setLastSelectedNoticeMarketID(const QVariant& m)
{
    write(QStringLiteral("lastSelectedNoticeMarketID"), m);
}

bool News_NoticeNSUserDefaultsTool::firstGotoNotice() { return UserDefaults::standard().boolean(kFirstGotoNotice); }

void News_NoticeNSUserDefaultsTool::setFirstGotoNotice(bool visited)
{
    UserDefaults::standard().setValue(kFirstGotoNotice, visited);
    UserDefaults::standard().synchronize();
}

void News_NoticeNSUserDefaultsTool::cleanUp()
{
    // With nobody logged on each key is null and the loop removes nothing, while the flag below,
    // which has no user in its key, is still removed.
    for (const char* prefix : {"lastSelectedNoticeMarketID", "selectNewsModelID", "selectPushMarket", "SelectNoticeType",
                               "SelectedMarketID", "NoticeType", "NewsMode"}) {
        const QString key = userKey(QLatin1String(prefix));
        if (!key.isNull()) UserDefaults::standard().remove(key);
    }
    UserDefaults::standard().remove(kFirstGotoNotice);
    UserDefaults::standard().synchronize();
}

} // namespace qorv
