#pragma once
// The application's in-app banners for messages that arrive while it runs. One manager
// for the application; its banners go to the key window, wait their turn and leave on
// their own after seven seconds unless the trader expands them (NotificationBanner holds
// the banner's behaviour, so the notifier's built-in banner behaves the same).
#include <QList>
#include <QObject>
#include <QString>

#include "platform/ui/LocalNotifier.h"

namespace qorv {

class Button;

class CustomMarket_NotificationManager : public QObject {
    Q_OBJECT
public:
    // Made once, also when first asked from another thread.
    static CustomMarket_NotificationManager* GetInstance();
    // A null title shows an empty title line. Safe from any thread: the banner is built
    // on the GUI thread.
    static void notificationWithTitle(const QString& title, const QString& message);

    void addNotificationViewWithTitle(const QString& title, const QString& message);
    // Waiting and shown banners; the first is the one on screen.
    QList<NotificationBanner*> notificationQueue() const;
    bool showingNotification() const;
    // The detail button of the banner on screen (nullptr when none).
    Button* detailButton() const;

    void handelSwipeGR(NotificationBanner::Swipe direction);
    void detailButtonPressed(Button* button);
    void hideCurrentNotification();

private:
    CustomMarket_NotificationManager() = default;
    NotificationBanner* current() const;
};

} // namespace qorv
