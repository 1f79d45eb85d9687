#pragma once
// Immediate local notifications: the system-time threads of the M3 modules post their
// servers' broadcasts and trade notices through it, trade management its trader
// messages. May be called from any thread; the work happens later on the main queue.
#include <QString>

namespace qorv {

class QORVUtilLocalNotification {
public:
    // Nothing for a nil or empty content.
    static void sendNotificationWithTitle(const QString& title, const QString& content);
};

} // namespace qorv
