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
#include <memory>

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

class Button;
class BannerHideTimer;

// The built-in in-app banner: a title with a "详情" button, the message and a grabber on a
// dark bar that slides in from the top of the window. Banners wait their turn: the next
// slides in once the previous has slid out. A shown banner leaves after its visible time
// (counted on Clock::current(), so tests move time instead of waiting), on a swipe up,
// or on a second press of its button; the first press (or a swipe down) expands it to
// about half the window and keeps it until the trader closes it.
//
// The banner lies over the top of the window, title bar included, for as long as it
// shows. Its own gestures are the swipes and its button (and, once expanded, scrolling
// the message); a plain tap anywhere else on it is meant for what lies under it (the back
// arrow, a button of the title bar) and is handed on there, so a banner never holds the
// screen's controls up while it counts down.
class NotificationBanner : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 90;
    static constexpr int kVisibleMs = 7000;
    enum class Swipe { Up, Down };

    static NotificationBanner* post(QWidget* window, const QString& title, const QString& message, int visibleMs = kVisibleMs);
    // Banners on screen or waiting, oldest first; the first is the one on screen.
    static QList<NotificationBanner*> banners();
    ~NotificationBanner() override;

    QString title() const;
    QString message() const;
    Button* detailButton() const { return detail_; }
    // From the start of the slide-in until the slide-out has ended.
    bool isShowing() const { return showing_; }
    bool isExpanded() const;
    // Shown, with its hide counting down.
    bool isHideScheduled() const;
    // Slides out and makes way for the next banner.
    void dismiss();
    // The detail button's action: expands a shown banner, or closes an expanded one.
    void pressDetail();
    void swipe(Swipe direction);

protected:
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    NotificationBanner(QWidget* window, const QString& title, const QString& message, int visibleMs);
    void start();
    void scheduleHide();
    void cancelHide();
    void passTapOn(const QPoint& at);
    Label* title_;
    Button* detail_;
    QWidget* text_;
    QString message_;
    int visibleMs_;
    bool showing_ = false;
    bool closing_ = false;
    QPoint pressedAt_;
    std::unique_ptr<BannerHideTimer> hideTimer_;
    // A hide already posted by a timer that was cancelled meanwhile must not run.
    quint64 hideGeneration_ = 0;
};

} // namespace qorv
