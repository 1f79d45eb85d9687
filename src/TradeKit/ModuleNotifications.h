#pragma once
// Notifications that several modules post under one name. Twins share their names
// ("Timebargain_broadcast_order" is posted by time-bargain M6 and M3 alike), so a name
// alone does not say whose order changed. Every module posts through post(), which names
// the poster's module on the notification; a module observes through observe(), which
// calls back for its own module's posts and for posts that name no module (trade
// management's, which speak to every module) and drops another module's.
#include "platform/NotificationCenter.h"

#include <QString>
#include <QVariantMap>
#include <any>

namespace qorv {

struct ModuleProfile;

namespace ModuleNotifications {

// The userInfo key that carries the posting module's key (ModuleProfile::moduleKey()).
QString posterKey();

// Posts name on the default centre, on the calling thread, with the poster's module in
// userInfo (beside the keys given).
void post(const ModuleProfile& poster, const QString& name, std::any object = {}, QVariantMap userInfo = {});

// The module a notification names as its poster; empty when it names none.
QString poster(const Notification& notification);

// Whether the module acts on the notification: its own module's, or one naming none.
bool isFor(const ModuleProfile& observer, const Notification& notification);

// Observes name on the default centre for the observer's module only (see isFor). The
// observer lives as NotificationCenter::addObserver's does.
NotificationCenter::ObserverId observe(const ModuleProfile& observer, const QString& name, const QObject* context,
                                       NotificationCenter::Callback callback);

} // namespace ModuleNotifications

} // namespace qorv
