/*
 * One progress value, from 0 (below the window) to 1 (in place), drives the sheet: place() turns
 * it into the dimming and the geometry of backdrop and panel. The slides, a resize and the
 * keyboard lift's callback go through place(), so a resize in mid-slide keeps the progress
 * reached. A backdrop tap and the back keys share one way out: end editing, drop the lift, slide
 * down, dismiss. The end of the session takes the same steps without the slide.
 */
#include "TradeKit/BottomWindowVC.h"

#include "TradeKit/ConfirmationSession.h"
#include "platform/ui/Animation.h"
#include "platform/ui/BackKeys.h"
#include "platform/ui/InputView.h"
#include "platform/ui/View.h"

#include <QEvent>

namespace qorv {

BottomWindowVC::BottomWindowVC(QWidget* parent)
    : ViewController(parent), background_(new QWidget(this)), bottom_(new QWidget(this)),
      lift_(new KeyboardLift(bottom_, [this] { place(shown_); }, this))
{
    background_->setObjectName(QStringLiteral("backgroundView"));
    bottom_->setObjectName(QStringLiteral("bottomView"));
    Layer::of(bottom_)->setBackgroundColor(Qt::white);
    background_->installEventFilter(this);
    setModalPresentationStyle(PresentationStyle::Custom);
    // The back keys close the sheet as a tap on its backdrop does, also while a field of
    // the sheet is being edited.
    WayBack::set(this, [this] { tapBackgroundView(); });
    place(0);
}

void BottomWindowVC::place(qreal shown)
{
    shown_ = shown;
    alpha_ = 0.5 * shown;
    Layer::of(background_)->setBackgroundColor(QColor(0, 0, 0, qRound(255 * alpha_)));
    background_->setGeometry(rect());
    // With a window 800 high, a panel of 300, shown 0.5 and no lift, the top is 800 - 150 = 650; a
    // lift moves it further up.
    bottom_->setGeometry(0, height() - qRound(height_ * shown) - qRound(lift_->lift()), width(), height_);
    if (content_) content_->setGeometry(0, 0, bottom_->width(), height_);
}

void BottomWindowVC::followSessionOf(const ModuleProfile& module)
{
    // The callback may run after the sheet is gone, so it holds a guarded pointer instead of a
    // bare this.
    QPointer<BottomWindowVC> self(this);
    ConfirmationSession::guardSheet(this, ConfirmationSession(module), [self] {
        if (!self) return;
        InputViews::endEditing(self);
        self->recoverViewFrame();
        if (self->presentingViewController()) self->dismissViewController(false);
    });
}

void BottomWindowVC::initBottomWindowWith(QWidget* view, double height)
{
    height_ = static_cast<int>(height);
    content_ = view;
    view->setParent(bottom_);
    // Setting a new parent hides a widget, so the view must be shown again.
    view->show();
    lift_->watchFields();
    place(0);
}

void BottomWindowVC::keyboardWasShown(int keyboardHeight)
{
    // The keyboard's top edge in window coordinates: the sheet's bottom at 800 and a keyboard of
    // 300 give 500. A negative height counts as 0.
    lift_->keyboardAt(mapTo(window(), QPoint(0, height())).y() - qMax(0, keyboardHeight));
}

void BottomWindowVC::recoverViewFrame()
{
    lift_->recover();
}

void BottomWindowVC::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    showBottomWindow();
}

void BottomWindowVC::showBottomWindow()
{
    Animation::run(this, kSlideMs, [this](qreal t) { place(t); });
}

void BottomWindowVC::hideBottomWindow(std::function<void(bool)> completion)
{
    // Closing during the opening slide starts from where the panel stands, not from fully open.
    const qreal from = shown_;
    QPointer<BottomWindowVC> self(this);
    Animation::run(
        this, kSlideMs, [this, from](qreal t) { place(Animation::lerp(from, 0, t)); },
        [self, completion = std::move(completion)] {
            // A sheet destroyed during the slide is not dismissed, and completion does not run.
            if (!self) return;
            self->dismissViewController(false, [completion] {
                if (completion) completion(true);
            });
        });
}

void BottomWindowVC::tapBackgroundView()
{
    InputViews::endEditing(this);
    recoverViewFrame();
    hideBottomWindow({});
}

void BottomWindowVC::resizeEvent(QResizeEvent* event)
{
    ViewController::resizeEvent(event);
    place(shown_);
}

bool BottomWindowVC::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == background_ && event->type() == QEvent::MouseButtonRelease) {
        tapBackgroundView();
        return true;
    }
    return ViewController::eventFilter(watched, event);
}

} // namespace qorv
