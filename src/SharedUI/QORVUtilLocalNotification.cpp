#include "SharedUI/QORVUtilLocalNotification.h"

#include "platform/MainQueue.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/LocalNotifier.h"
#include "platform/ui/MainWindow.h"

namespace qorv {

void QORVUtilLocalNotification::sendNotificationWithTitle(const QString& title, const QString& content)
{
    if (content.isEmpty()) return;
    MainQueue::post([title, content] {
        if (MainWindow* window = MainWindow::keyWindow()) window->endEditing();
        LocalNotification n;
        n.alertBody = content;
        n.alertAction = Bundle::main().localizedString(QStringLiteral("notificationAlertAction"));
        n.hasAction = true;
        n.alertLaunchImage = QStringLiteral("Default-568h.png");
        n.applicationIconBadgeNumber = 1;
        if (!title.isNull()) n.userInfo.insert(QStringLiteral("title"), title);
        LocalNotifier::instance().presentNow(n);
    });
}

} // namespace qorv
