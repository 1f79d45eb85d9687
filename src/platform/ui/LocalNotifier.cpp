#include "platform/ui/LocalNotifier.h"

#include "platform/MainQueue.h"
#include "platform/ui/Animation.h"
#include "platform/ui/AppLifecycle.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/Style.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace qorv {

LocalNotifier& LocalNotifier::instance()
{
    static LocalNotifier* notifier = new LocalNotifier;   // lives for the process
    return *notifier;
}

void LocalNotifier::presentNow(const LocalNotification& notification)
{
    if (MainQueue::isMainThread()) {
        deliver(notification);
        return;
    }
    MainQueue::post(this, [this, notification] { deliver(notification); });
}

void LocalNotifier::deliver(const LocalNotification& notification)
{
    delivered_.append(notification);
    if (notification.applicationIconBadgeNumber > 0) AppLifecycle::setApplicationIconBadgeNumber(notification.applicationIconBadgeNumber);
    emit notificationDelivered(notification);
    if (receiver_) {
        receiver_(notification);
        return;
    }
    NotificationBanner::post(MainWindow::keyWindow(), notification.userInfo.value(QStringLiteral("title")).toString(),
                             notification.alertBody);
}

void LocalNotifier::setReceiver(Receiver receiver)
{
    receiver_ = std::move(receiver);
}

QList<LocalNotification> LocalNotifier::delivered() const
{
    return delivered_;
}

void LocalNotifier::reset()
{
    delivered_.clear();
    receiver_ = nullptr;
}

// ---------------------------------------------------------------------------------------

namespace {
QList<QPointer<NotificationBanner>>& queue()
{
    static QList<QPointer<NotificationBanner>> q;
    return q;
}
} // namespace

NotificationBanner::NotificationBanner(QWidget* window, const QString& title, const QString& message, int visibleMs)
    : QWidget(window), title_(new Label(this)), message_(new Label(this)), visibleMs_(visibleMs)
{
    title_->setLabelFont(Fonts::boldSystem(15));
    title_->setTextColor(Colors::white());
    title_->setAlignment(Qt::AlignHCenter);
    title_->setText(title);
    message_->setLabelFont(Fonts::system(12));
    message_->setTextColor(Colors::white());
    message_->setNumberOfLines(0);
    message_->setText(message);
    setGeometry(0, -kHeight, window->width(), kHeight);
    hide();
}

NotificationBanner* NotificationBanner::post(QWidget* window, const QString& title, const QString& message, int visibleMs)
{
    if (!window) return nullptr;
    auto* banner = new NotificationBanner(window, title, message, visibleMs);
    auto& q = queue();
    q.removeAll(nullptr);
    q.append(banner);
    if (q.size() == 1) banner->start();
    return banner;
}

QList<NotificationBanner*> NotificationBanner::banners()
{
    QList<NotificationBanner*> out;
    for (const auto& b : queue()) {
        if (b) out.append(b);
    }
    return out;
}

QString NotificationBanner::title() const { return title_->text(); }
QString NotificationBanner::message() const { return message_->text(); }

void NotificationBanner::start()
{
    showing_ = true;
    raise();
    show();
    QPointer<NotificationBanner> self(this);
    Animation::run(this, 500, [self](qreal t) {
        if (self) self->move(0, qRound(Animation::lerp(-kHeight, 0, t)));
    }, [self] {
        if (!self) return;
        QTimer::singleShot(self->visibleMs_, self, [self] {
            if (self) self->dismiss();
        });
    });
}

void NotificationBanner::dismiss()
{
    if (closing_) return;
    closing_ = true;
    QPointer<NotificationBanner> self(this);
    const int from = y();
    Animation::run(this, 500, [self, from](qreal t) {
        if (self) self->move(0, qRound(Animation::lerp(from, -self->height(), t)));
    }, [self] {
        if (!self) return;
        auto& q = queue();
        q.removeAll(self.data());
        q.removeAll(nullptr);
        self->showing_ = false;
        self->hide();
        self->deleteLater();
        if (!q.isEmpty() && !q.first()->showing_) q.first()->start();
    });
}

void NotificationBanner::mouseReleaseEvent(QMouseEvent*)
{
    dismiss();
}

void NotificationBanner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(30, 30, 30, 235));
    p.fillRect(QRectF(0, height() - 14, width(), 0.5), QColor(255, 255, 255, 128));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(211, 211, 211, 128));
    p.drawRoundedRect(QRectF(width() / 2.0 - 12, height() - 10, 24, 6), 3, 3);
}

void NotificationBanner::resizeEvent(QResizeEvent*)
{
    title_->setGeometry(45, 19, width() - 90, 20);
    message_->setGeometry(10, 39, width() - 20, height() - 53);
}

} // namespace qorv
