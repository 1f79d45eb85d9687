/*
 * Delivers local notifications on the main thread, to an installed receiver or else as a banner in
 * the key window. Banners from all windows share one queue, and the front one slides in, counts
 * down on a timer thread and slides out, which starts the next. The timer never touches the
 * widget: it posts the hide to the main queue, where a generation number tells whether that hide
 * still counts. Expanding a banner or closing it cancels the countdown.
 */
#include "platform/ui/LocalNotifier.h"

#include "platform/MainQueue.h"
#include "platform/PollingThread.h"
#include "platform/TextLimit.h"
#include "platform/ui/Animation.h"
#include "platform/ui/AppLifecycle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/Style.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextEdit>
#include <QTimer>

namespace qorv {

LocalNotifier& LocalNotifier::instance()
{
    static LocalNotifier* notifier = new LocalNotifier;   // lives for the process
    return *notifier;
}

// On the main thread delivery is finished before this returns. From another thread a copy of the
// notification is queued, so the caller's own may go at once.
void LocalNotifier::presentNow(const LocalNotification& notification)
{
    if (MainQueue::isMainThread()) {
        deliver(notification);
        return;
    }
    MainQueue::post([this, notification] { deliver(notification); });   // lives for the process
}

// The notification is recorded, and the signal sent, before the receiver or the banner gets it, so
// both happen either way. A badge number of 0 leaves the badge as it is, and a userInfo without
// "title" gives an empty banner title.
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

// Counts a banner's visible time on the injected clock and hands the hide to the GUI
// thread; stopping it cuts the wait short.
class BannerHideTimer : public PollingThread {
public:
    BannerHideTimer(qint64 ms, std::function<void()> fire) : ms_(ms), fire_(std::move(fire)) {}
    // The wait has to end here: by the time the base destructor runs, run() is no longer this
    // class's and fire_ is already destroyed.
    ~BannerHideTimer() override { stopAndWait(); }

protected:
    void run() override
    {
        if (sleepFor(ms_)) fire_();
    }

private:
    qint64 ms_;
    std::function<void()> fire_;
};

namespace {
QList<QPointer<NotificationBanner>>& queue()
{
    static QList<QPointer<NotificationBanner>> q;
    return q;
}

// A drag shorter than this is a tap, not a swipe.
constexpr int kSwipeDistance = 20;
constexpr qsizetype kMaxShownChars = 10000;
constexpr qsizetype kMaxShownTitleChars = 200;
} // namespace

NotificationBanner::NotificationBanner(QWidget* window, const QString& title, const QString& message, int visibleMs)
    : QWidget(window), title_(new Label(this)), detail_(new Button(this)), message_(message), visibleMs_(visibleMs)
{
    title_->setLabelFont(Fonts::named(QStringLiteral("Helvetica-Bold"), 15));
    title_->setTextColor(Colors::white());
    title_->setAlignment(Qt::AlignHCenter);
    title_->setText(limitedText(title, kMaxShownTitleChars));

    detail_->setTitle(QStringLiteral("详情"));
    detail_->setTitle(QStringLiteral("关闭"), Button::Selected);
    detail_->setTitleFont(Fonts::named(QStringLiteral("Helvetica"), 14));
    detail_->setTitleColor(Colors::white());
    connect(detail_, &Button::clicked, this, &NotificationBanner::pressDetail);

    auto* text = new QTextEdit(this);
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::NoTextInteraction);
    text->setFrameShape(QFrame::NoFrame);
    text->setFont(Fonts::system(12));
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->viewport()->setAutoFillBackground(false);
    text->setStyleSheet(QStringLiteral("QTextEdit { background: transparent; color: white; padding: 3px 0px; }"));
    text->document()->setDocumentMargin(0);
    // A banner scrolls through a few screens of text at most: a notice of megabytes is not
    // laid out whole.
    text->setPlainText(limitedText(message, kMaxShownChars));
    // The message only scrolls once the banner is expanded; until then a drag on it is
    // the banner's swipe.
    text->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    text_ = text;

    setGeometry(0, -kHeight, window->width(), kHeight);
    // Hidden explicitly, because Qt shows a window's other children along with it and would bring
    // out a banner still waiting its turn.
    hide();
}

NotificationBanner::~NotificationBanner()
{
    cancelHide();
}

NotificationBanner* NotificationBanner::post(QWidget* window, const QString& title, const QString& message, int visibleMs)
{
    if (!window) return nullptr;
    auto* banner = new NotificationBanner(window, title, message, visibleMs);
    auto& q = queue();
    // Entries turn null when a window takes its banners with it. Left in, one null plus the new
    // banner would make a size of 2, and the new one would not start below.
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
// The whole message, although the text view holds a shortened one; title() returns the shortened
// title.
QString NotificationBanner::message() const { return message_; }
bool NotificationBanner::isExpanded() const { return detail_->isSelected(); }
bool NotificationBanner::isHideScheduled() const { return hideTimer_ != nullptr; }

// The countdown starts only when the slide-in has ended, so by default a banner takes 500 ms to
// arrive, stays for 7000 and leaves in 500.
void NotificationBanner::start()
{
    showing_ = true;
    raise();
    show();
    QPointer<NotificationBanner> self(this);
    Animation::run(this, 500, [self](qreal t) {
        if (self) self->move(0, qRound(Animation::lerp(-kHeight, 0, t)));
    }, [self] {
        // Expanded or swiped away while sliding in: nothing left to count down.
        if (self && !self->closing_ && !self->isExpanded()) self->scheduleHide();
    });
}

void NotificationBanner::scheduleHide()
{
    cancelHide();
    // Read after cancelHide() has raised it. If the first hide is posted with generation 1 and the
    // banner is then expanded, the counter moves to 2 and the posted hide does nothing.
    const quint64 generation = hideGeneration_;
    QPointer<NotificationBanner> self(this);
    hideTimer_ = std::make_unique<BannerHideTimer>(visibleMs_, [self, generation] {
        MainQueue::post([self, generation] {
            if (self && self->hideGeneration_ == generation) self->dismiss();
        });
    });
    hideTimer_->start();
}

void NotificationBanner::cancelHide()
{
    ++hideGeneration_;
    hideTimer_.reset();
}

void NotificationBanner::dismiss()
{
    if (closing_) return;
    closing_ = true;
    cancelHide();
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QPointer<NotificationBanner> self(this);
    // Up by the banner's current height, so an expanded banner leaves completely.
    const int from = y();
    // Measured from where the banner is now, which may be partway in: at y -30 and height 90 it
    // goes to -120.
    const int to = from - height();
    Animation::run(this, 500, [self, from, to](qreal t) {
        if (self) self->move(0, qRound(Animation::lerp(from, to, t)));
    }, [self] {
        if (!self) return;
        auto& q = queue();
        q.removeAll(self.data());
        q.removeAll(nullptr);
        self->showing_ = false;
        self->hide();
        // Deletion is deferred because this still runs inside the banner's own animation callback.
        self->deleteLater();
        // A waiting banner can be dismissed too; the check keeps the one already on screen from
        // sliding in again.
        if (!q.isEmpty() && !q.first()->showing_) q.first()->start();
    });
}

void NotificationBanner::pressDetail()
{
    if (closing_) return;
    if (isExpanded()) {
        detail_->setEnabled(false);
        dismiss();
        return;
    }
    cancelHide();
    detail_->setTitle(QStringLiteral("关闭"), Button::Selected | Button::Highlighted);
    // The button's selected state is also the expanded flag that isExpanded() reads.
    detail_->setSelected(true);
    text_->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    if (auto* text = qobject_cast<QTextEdit*>(text_)) text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const int windowHeight = parentWidget() ? parentWidget()->height() : kHeight;
    // In a window 800 high this gives 440 + 10 = 450, and resizeEvent() hands the added height to
    // the message.
    resize(width(), qRound(windowHeight * 0.55) + 10);
}

void NotificationBanner::swipe(Swipe direction)
{
    if (closing_) return;
    cancelHide();
    if (direction == Swipe::Up)
        dismiss();
    else
        pressDetail();
}

void NotificationBanner::mousePressEvent(QMouseEvent* event)
{
    // The base handler is not called: it would ignore the press, and the release would then not
    // come here.
    pressedAt_ = event->position().toPoint();
}

void NotificationBanner::mouseReleaseEvent(QMouseEvent* event)
{
    // Only vertical travel counts. From 60 to 35 is -25, a swipe up; 19 either way is still a tap,
    // passed on at the release point.
    const int dy = event->position().toPoint().y() - pressedAt_.y();
    if (dy <= -kSwipeDistance)
        swipe(Swipe::Up);
    else if (dy >= kSwipeDistance)
        swipe(Swipe::Down);
    else
        passTapOn(event->position().toPoint());
}

void NotificationBanner::passTapOn(const QPoint& at)
{
    QWidget* window = parentWidget();
    if (!window) return;
    const QPoint inWindow = mapTo(window, at);
    // What the window shows under the banner at that point: the banner and whatever else
    // is transparent for touches are passed over, as a tap would pass them.
    const bool wasTransparent = testAttribute(Qt::WA_TransparentForMouseEvents);
    // childAt() skips widgets with this attribute. The old value is put back afterwards because
    // dismiss() sets it for the slide-out.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QWidget* under = window->childAt(inWindow);
    setAttribute(Qt::WA_TransparentForMouseEvents, wasTransparent);
    if (!under) under = window;
    const QPointF local(under->mapFrom(window, inWindow));
    const QPointF global(window->mapToGlobal(inWindow));
    QPointer<QWidget> target(under);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(under, &press);
    if (!target) return;   // the press closed what was under the finger
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(under, &release);
}

void NotificationBanner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(30, 30, 30, 235));
    p.fillRect(QRectF(0, height() - 14, width(), 1), QColor(255, 255, 255, 128));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(211, 211, 211, 128));
    p.drawRoundedRect(QRectF(width() / 2.0 - 12, height() - 10, 24, 6), 3, 3);
}

void NotificationBanner::resizeEvent(QResizeEvent*)
{
    // Equal margins of 45 keep the title centred, and the button sits in the right one: at width
    // 320 the title spans 45 to 275 and the button 275 to 315.
    title_->setGeometry(45, 19, width() - 90, 20);
    detail_->setGeometry(title_->width() + 45, 19, 40, 20);
    // The text ends at height - 14, on the line paintEvent() draws above the grabber, so 53, 39
    // and 14 change together.
    text_->setGeometry(10, 39, width() - 20, height() - 53);
}

} // namespace qorv
