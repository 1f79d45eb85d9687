/*
 * Stamps the poster's module key into userInfo on the way out and checks it on the way in, so
 * post() and observe() both rest on posterKey(). Modules that share a notification name thus skip
 * each other's posts.
 */
#include "TradeKit/ModuleNotifications.h"

#include "TradeKit/ModuleProfile.h"

namespace qorv {

namespace ModuleNotifications {

QString posterKey()
{
    return QStringLiteral("qorvPosterModule");
}

void post(const ModuleProfile& poster, const QString& name, std::any object, QVariantMap userInfo)
{
    // insert() replaces a value the caller put under this key, so the stamp names the real poster.
    userInfo.insert(posterKey(), poster.moduleKey());
    NotificationCenter::defaultCenter().post(name, std::move(object), userInfo);
}

QString poster(const Notification& notification)
{
    return notification.userInfo.value(posterKey()).toString();
}

bool isFor(const ModuleProfile& observer, const Notification& notification)
{
    const QString from = poster(notification);
    return from.isEmpty() || from == observer.moduleKey();
}

NotificationCenter::ObserverId observe(const ModuleProfile& observer, const QString& name, const QObject* context,
                                       NotificationCenter::Callback callback)
{
    // The profile is captured by copy, so the caller's own may go while the observation lasts.
    return NotificationCenter::defaultCenter().addObserver(
        name, context, [module = observer, callback = std::move(callback)](const Notification& n) {
            if (isFor(module, n)) callback(n);
        });
}

} // namespace ModuleNotifications

} // namespace qorv
