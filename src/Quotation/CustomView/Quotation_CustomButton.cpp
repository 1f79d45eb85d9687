#include "Quotation/CustomView/Quotation_CustomButton.h"

#include "platform/Clock.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/View.h"

#include <QDateTime>
#include <QMouseEvent>

namespace qorv {

namespace {
// How often the timer looks at the clock; the repeat itself is counted on the clock.
constexpr int kPollMs = 10;
} // namespace

Quotation_CustomButton::Quotation_CustomButton(QWidget* parent) : QWidget(parent)
{
    timer_.setInterval(kPollMs);
    connect(&timer_, &QTimer::timeout, this, &Quotation_CustomButton::poll);
}

Quotation_CustomButton::~Quotation_CustomButton()
{
    stop();
}

qint64 Quotation_CustomButton::nowMs()
{
    // A hold is timed on the steady reading: a wall clock set back mid-press is no hold.
    return Clock::current()->steadyMs();
}

void Quotation_CustomButton::addTarget(QObject* target, Action action)
{
    target_ = target;
    hasTarget_ = target != nullptr;
    action_ = std::move(action);
}

void Quotation_CustomButton::setImage(const QPixmap& image)
{
    imageView_ = new ImageView(image, this);
    imageView_->setContentMode(ImageView::ContentMode::AspectFit);
    imageView_->setGeometry(15, 7, 25, 25);
    imageView_->setAttribute(Qt::WA_TransparentForMouseEvents);
    imageView_->show();
}

void Quotation_CustomButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The image sits 15 points in and 7.5 down, 25 points square.
    if (imageView_) imageView_->setGeometry(QRectF(15, 7.5, 25, 25).toRect());
}

void Quotation_CustomButton::fire()
{
    // A target that has gone takes its action with it.
    if (!action_ || (hasTarget_ && !target_)) return;
    action_(this);
}

void Quotation_CustomButton::touchBegan()
{
    pressed_ = true;
    isLonging_ = false;
    pressedAt_ = nowMs();
    timer_.start();
}

void Quotation_CustomButton::touchEnded()
{
    // A press that lasted the hold was a hold, repeated or (on button 0) ignored: its
    // release adds nothing.
    const bool wasTap = pressed_ && !isLonging_ && nowMs() - pressedAt_ < kHoldMs;
    stop();
    if (wasTap) fire();
}

void Quotation_CustomButton::touchCancelled()
{
    stop();
}

void Quotation_CustomButton::stop()
{
    pressed_ = false;
    isLonging_ = false;
    timer_.stop();
}

void Quotation_CustomButton::poll()
{
    if (!pressed_) return;
    const qint64 now = nowMs();
    if (!isLonging_) {
        if (now - pressedAt_ < kHoldMs) return;
        if (View::tag(this) == 0) {
            // Held on button 0: nothing now, nothing on release.
            stop();
            return;
        }
        isLonging_ = true;
        nextRepeatAt_ = pressedAt_ + kHoldMs + kRepeatMs;
    }
    if (now < nextRepeatAt_) return;
    // One call per due step: a GUI thread that fell behind does not burst.
    nextRepeatAt_ += kRepeatMs;
    if (nextRepeatAt_ <= now) nextRepeatAt_ = now + kRepeatMs;
    fire();
}

void Quotation_CustomButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) touchBegan();
}

void Quotation_CustomButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) touchEnded();
}

void Quotation_CustomButton::hideEvent(QHideEvent* event)
{
    stop();
    QWidget::hideEvent(event);
}

} // namespace qorv
