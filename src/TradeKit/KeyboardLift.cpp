#include "TradeKit/KeyboardLift.h"

#include "platform/ui/Animation.h"
#include "platform/ui/InputView.h"
#include "platform/ui/TextField.h"

#include <QTimer>
#include <QWidget>

namespace qorv {

namespace {
const char* const kWatched = "qorv_keyboard_lift_watched";
} // namespace

KeyboardLift::KeyboardLift(QWidget* panel, std::function<void()> place, QObject* parent)
    : QObject(parent ? parent : panel), panel_(panel), place_(std::move(place))
{
}

void KeyboardLift::watchFields()
{
    if (!panel_) return;
    for (TextField* field : panel_->findChildren<TextField*>()) {
        if (field->property(kWatched).toBool()) continue;
        field->setProperty(kWatched, true);
        const QPointer<TextField> guarded(field);
        connect(field, &TextField::didBeginEditing, this, [this, guarded] {
            if (guarded) fieldBegan(guarded);
        });
        connect(field, &TextField::didEndEditing, this, [this] {
            // Looked at once the focus has settled: a tap on the keyboard's own controls or
            // on another field of the panel keeps the panel where it stands.
            QTimer::singleShot(0, this, [this] {
                QWidget* editing = InputViews::activeField();
                if (!editing || !panel_ || !panel_->isAncestorOf(editing)) recover();
            });
        });
    }
}

void KeyboardLift::fieldBegan(QWidget* field)
{
    QWidget* keyboard = InputViews::activePanel();
    if (!keyboard || InputViews::activeField() != field || !panel_) return;
    QWidget* window = keyboard->parentWidget() ? keyboard->parentWidget() : keyboard->window();
    const int keyboardTop = keyboard->mapTo(window, QPoint(0, 0)).y();
    // A field as low as the keyboard gets it above itself: what lies under the field stays
    // in sight anyway.
    const int fieldBottom = field->mapTo(window, QPoint(0, field->height())).y();
    if (keyboardTop < fieldBottom) return;
    keyboardAt(keyboardTop);
}

void KeyboardLift::keyboardAt(int keyboardTop)
{
    if (!panel_) return;
    QWidget* window = panel_->window();
    // Where the panel's bottom stands without a lift.
    const int bottom = panel_->mapTo(window, QPoint(0, panel_->height())).y() + qRound(now_);
    moveTo(qMax(0, bottom - keyboardTop));
}

void KeyboardLift::recover()
{
    moveTo(0);
}

void KeyboardLift::moveTo(int lift)
{
    if (lift == target_ && qFuzzyCompare(now_ + 1, lift + 1)) return;
    target_ = lift;
    const qreal from = now_;
    Animation::run(this, kMoveMs, [this, from, lift](qreal t) {
        // A later move took over this one.
        if (lift != target_) return;
        now_ = Animation::lerp(from, lift, t);
        if (place_) place_();
    });
}

} // namespace qorv
