/*
 * Runs the share sheet from presentation to close. presentFrom() sets the panel below the bottom
 * edge and presents without animation, viewDidAppear() slides it up, and dismiss() slides it down
 * and only then dismisses the screen. The slides and resizes place the panel through setBottom(),
 * so they agree on where it is. A tapped target first queues the delegate call and then closes the
 * sheet.
 */
#include "SharedUI/UtilShareSheetViewController.h"

#include "SharedUI/UtilBundle.h"
#include "platform/MainQueue.h"
#include "platform/ResetHooks.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/View.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <atomic>

namespace qorv {

namespace {
// Longer than the 350 ms of kSlideMs, so by default the slide down is over before the delegate
// acts.
constexpr int kChoiceDelayMs = 500;
// One value for all sheets; the reset hook below puts the default back.
std::atomic<int> delayMs{kChoiceDelayMs};
[[maybe_unused]] const bool delayReset = ResetHooks::add("share sheet delay", [] { delayMs = kChoiceDelayMs; });

struct Target {
    const char* textKey;
    const char* image;
};
// In the order of ShareType.
constexpr Target kTargets[UtilShareSheetViewController::kTargetCount] = {
    {"shareWeChatFriend", "share_wechat.png"},
    {"shareWeChatMoments", "share_moments.png"},
    {"shareWeibo", "share_weibo.png"},
    {"shareQQFriend", "share_qq.png"},
    {"shareQQZone", "share_qzone.png"},
};
constexpr int kCancelHeight = 44;
} // namespace

void UtilShareSheetViewController::setChoiceDelayMs(int ms)
{
    delayMs = ms;
}

int UtilShareSheetViewController::choiceDelayMs()
{
    return delayMs;
}

UtilShareSheetViewController::UtilShareSheetViewController(QWidget* parent) : ViewController(parent), shareView_(new QWidget(this))
{
    View::setBackgroundColor(shareView_, Qt::white);
    for (int i = 0; i < kTargetCount; ++i) {
        auto* button = new Button(UtilBundle::text(QLatin1String(kTargets[i].textKey)), shareView_);
        button->setImage(UtilBundle::image(QLatin1String(kTargets[i].image)));
        button->setTitleColor(QColor(51, 51, 51));
        targets_ << button;
        // The index is at once the row in kTargets, the place in targets_ and the ShareType value,
        // so a new target must go to the same place in each.
        connect(button, &Button::clicked, this, [this, i] { choose(static_cast<ShareType>(i)); });
    }
    cancel_ = new Button(UtilBundle::text(QStringLiteral("shareCancel")), shareView_);
    cancel_->setTitleColor(QColor(51, 51, 51));
    cancel_->setBackgroundColor(QColor(242, 242, 242));
    connect(cancel_, &Button::clicked, this, &UtilShareSheetViewController::btnCancelClick);
}

void UtilShareSheetViewController::presentFrom(ViewController* presenter)
{
    if (!presenter) return;
    presenter->setDefinesPresentationContext(true);
    setModalPresentationStyle(PresentationStyle::OverCurrentContext);
    setBackgroundColor(QColor(0, 0, 0, 102));
    closing_ = false;
    setBottom(-kPanelHeight);
    presenter->presentViewController(this, false);
}

void UtilShareSheetViewController::setBottom(int bottom)
{
    bottom_ = bottom;
    // In a sheet 667 high, bottom -180 puts the panel's top at 667, just out of sight, and bottom
    // 0 puts it at 487.
    shareView_->setGeometry(0, height() - kPanelHeight - bottom_, width(), kPanelHeight);
}

void UtilShareSheetViewController::resizeEvent(QResizeEvent* event)
{
    ViewController::resizeEvent(event);
    // Applies the current offset to the new height, so a resize during a slide does not make the
    // panel jump to an end position.
    setBottom(bottom_);
    // The five targets share the width equally above the cancel button.
    const int w = width() / kTargetCount;
    // At width 375 each target is 75 wide and 116 high: it runs from 10 to 126, leaving 10 above
    // the cancel button at 136.
    for (int i = 0; i < targets_.size(); ++i)
        targets_.at(i)->setGeometry(i * w, 10, w, kPanelHeight - kCancelHeight - 20);
    cancel_->setGeometry(0, kPanelHeight - kCancelHeight, width(), kCancelHeight);
}

void UtilShareSheetViewController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    const int from = bottom_;
    Animation::run(this, kSlideMs, [this, from](qreal t) { setBottom(qRound(Animation::lerp(from, 0, t))); });
}

void UtilShareSheetViewController::dismiss()
{
    // A second tap during the slide down must not start another slide.
    if (closing_) return;
    closing_ = true;
    const int from = bottom_;
    Animation::run(
        this, kSlideMs, [this, from](qreal t) { setBottom(qRound(Animation::lerp(from, -kPanelHeight, t))); },
        [this] {
            closing_ = false;
            // The sheet may have been dismissed in another way while it slid.
            if (presentingViewController()) dismissViewController(false);
        });
}

void UtilShareSheetViewController::choose(ShareType type)
{
    // The sheet is gone by the time the delegate hears of the choice (a dismissed screen
    // is deleted), so the call is tied to the delegate alone.
    WeakDelegate<ShareSheetDelegate> delegate = delegate_;
    MainQueue::after(choiceDelayMs(), QCoreApplication::instance(), [delegate, type] {
        if (ShareSheetDelegate* d = delegate.get()) d->shareButtnClickWithType(static_cast<int>(type));
    });
    dismiss();
}

void UtilShareSheetViewController::mousePressEvent(QMouseEvent* event)
{
    // The event and the panel's geometry are both in the sheet's coordinates, so they compare
    // directly.
    if (!shareView_->geometry().contains(event->position().toPoint())) dismiss();
    else ViewController::mousePressEvent(event);
}

} // namespace qorv
