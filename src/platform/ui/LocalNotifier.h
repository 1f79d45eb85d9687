#pragma once
// Local notifications. A notification posted while the application runs is handed to
// the receiver the application installs (its delegate's "received a local notification"
// step); without one, it is shown as an in-app banner at the top of the key window.
// Posting is allowed from any thread; delivery happens on the GUI thread.
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>
#include <functional>

namespace qorv {

class Label;

struct LocalNotification {
    QString alertBody;
    QString alertAction;
    bool hasAction = true;
    QString alertLaunchImage;
    int applicationIconBadgeNumber = 0;
    QVariantMap userInfo;
    QDateTime fireDate;   // invalid: at once
};

class LocalNotifier : public QObject {
    Q_OBJECT
public:
    using Receiver = std::function<void(const LocalNotification&)>;
    static LocalNotifier& instance();

    // Posts the notification now; it reaches the receiver on the GUI thread.
    void presentNow(const LocalNotification& notification);
    void setReceiver(Receiver receiver);   // empty: the built-in banner
    QList<LocalNotification> delivered() const;
    void reset();   // forgets delivered notifications and the receiver

signals:
    void notificationDelivered(const qorv::LocalNotification& notification);

private:
    LocalNotifier() = default;
    void deliver(const LocalNotification& notification);
    Receiver receiver_;
    QList<LocalNotification> delivered_;
};

// The built-in in-app banner: title and message on a dark bar sliding in from the top of
// the window; it leaves after a while or when tapped. Banners wait their turn.
class NotificationBanner : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 90;
    static NotificationBanner* post(QWidget* window, const QString& title, const QString& message, int visibleMs = 7000);
    // Banners on screen or waiting, oldest first.
    static QList<NotificationBanner*> banners();
    QString title() const;
    QString message() const;
    bool isShowing() const { return showing_; }
    void dismiss();

protected:
    void mouseReleaseEvent(QMouseEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    NotificationBanner(QWidget* window, const QString& title, const QString& message, int visibleMs);
    void start();
    Label* title_;
    Label* message_;
    int visibleMs_;
    bool showing_ = false;
    bool closing_ = false;
};

} // namespace qorv
