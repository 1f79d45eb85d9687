#include "TradeKit/BottomWindowVC.h"

#include "platform/ui/Animation.h"
#include "platform/ui/InputView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QEvent>
#include <QTimer>

namespace qorv {

BottomWindowVC::BottomWindowVC(QWidget* parent)
    : ViewController(parent), background_(new QWidget(this)), bottom_(new QWidget(this))
{
    background_->setObjectName(QStringLiteral("backgroundView"));
    bottom_->setObjectName(QStringLiteral("bottomView"));
    Layer::of(bottom_)->setBackgroundColor(Qt::white);
    background_->installEventFilter(this);
    setModalPresentationStyle(PresentationStyle::Custom);
    place(0);
}

void BottomWindowVC::place(qreal shown)
{
    shown_ = shown;
    alpha_ = 0.5 * shown;
    Layer::of(background_)->setBackgroundColor(QColor(0, 0, 0, qRound(255 * alpha_)));
    background_->setGeometry(rect());
    bottom_->setGeometry(0, height() - qRound(height_ * shown) - qRound(liftNow_), width(), height_);
    if (content_) content_->setGeometry(0, 0, bottom_->width(), height_);
}

void BottomWindowVC::initBottomWindowWith(QWidget* view, double height)
{
    height_ = static_cast<int>(height);
    content_ = view;
    view->setParent(bottom_);
    view->show();
    watchFields(view);
    place(0);
}

void BottomWindowVC::watchFields(QWidget* view)
{
    // The desktop's keyboard is the input panel that opens along the window's bottom while
    // a field is edited: its height, read once the field has begun editing, is the lift.
    for (TextField* field : view->findChildren<TextField*>()) {
        const QPointer<TextField> guarded(field);
        connect(field, &TextField::didBeginEditing, this, [this, guarded] {
            QWidget* panel = InputViews::activePanel();
            if (guarded && panel && InputViews::activeField() == guarded) keyboardWasShown(panel->height());
        });
        connect(field, &TextField::didEndEditing, this, [this] {
            // Looked at once the focus has settled: a tap on the keyboard's own controls or
            // on another field of the panel keeps the panel where it stands.
            QTimer::singleShot(0, this, [this] {
                QWidget* editing = InputViews::activeField();
                if (!editing || !bottom_->isAncestorOf(editing)) recoverViewFrame();
            });
        });
    }
}

void BottomWindowVC::keyboardWasShown(int keyboardHeight)
{
    liftTo(qMax(0, keyboardHeight));
}

void BottomWindowVC::recoverViewFrame()
{
    liftTo(0);
}

void BottomWindowVC::liftTo(int lift)
{
    if (lift == lift_ && qFuzzyCompare(liftNow_ + 1, lift + 1)) return;
    lift_ = lift;
    const qreal from = liftNow_;
    Animation::run(this, kKeyboardMs, [this, from, lift](qreal t) {
        // A later lift took over this one.
        if (lift != lift_) return;
        liftNow_ = Animation::lerp(from, lift, t);
        place(shown_);
    });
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
    const qreal from = shown_;
    QPointer<BottomWindowVC> self(this);
    Animation::run(
        this, kSlideMs, [this, from](qreal t) { place(Animation::lerp(from, 0, t)); },
        [self, completion = std::move(completion)] {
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
