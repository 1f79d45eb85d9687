/*
 * Turns key presses that reach a dialog into clicks on its buttons and moves the keyboard focus in
 * and out of it. The object is a child of the dialog and filters its events, so a focused child
 * sees a key first and only what it leaves unaccepted arrives here. Buttons are held weakly: one
 * that has been deleted counts as not set. takeFocus() and giveBackFocus() work as a pair through
 * focusBefore_.
 */
#include "platform/ui/DialogKeys.h"

#include "platform/MainQueue.h"
#include "platform/ui/BackKeys.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/InputGuard.h"
#include "platform/ui/InputView.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace qorv {

DialogKeys::DialogKeys(QWidget* dialog) : QObject(dialog), dialog_(dialog)
{
    setObjectName(QStringLiteral("qorv_dialog_keys"));
    dialog->setFocusPolicy(Qt::StrongFocus);
    // Keys that the focused child leaves alone travel up to the dialog and its filters.
    dialog->installEventFilter(this);
}

DialogKeys* DialogKeys::install(QWidget* dialog, QAbstractButton* defaultButton, QAbstractButton* cancelButton)
{
    if (!dialog) return nullptr;
    DialogKeys* keys = of(dialog);
    if (!keys) keys = new DialogKeys(dialog);
    // A dialog with keys is a confirmation: it answers only what is meant for it.
    InputGuard::attach(dialog);
    // Replaces both buttons even on a repeated call, so an argument left out clears the earlier
    // button.
    keys->setButtons(defaultButton, cancelButton);
    return keys;
}

DialogKeys* DialogKeys::of(const QWidget* dialog)
{
    return dialog ? dialog->findChild<DialogKeys*>(QStringLiteral("qorv_dialog_keys"), Qt::FindDirectChildrenOnly) : nullptr;
}

void DialogKeys::setButtons(QAbstractButton* defaultButton, QAbstractButton* cancelButton)
{
    default_ = defaultButton;
    cancel_ = cancelButton;
    // The dialog is a form: Return in its last field presses the default button.
    FormKeys::setSubmit(dialog_, defaultButton);
}

QAbstractButton* DialogKeys::defaultButton() const { return default_.data(); }
QAbstractButton* DialogKeys::cancelButton() const { return cancel_.data(); }

bool DialogKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != dialog_ || event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // The keypad's Enter carries KeypadModifier, which would otherwise fail the test for no
    // modifiers.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier;
    const bool escape = isBackKey(key->key(), key->modifiers());
    key->accept();   // the dialog holds the keys: none goes on to the screens under it
    if (key->isAutoRepeat() || (!enter && !escape)) return true;
    if (escape) {
        back();
    } else if (QAbstractButton* wanted = default_.data()) {
        // The click may close and delete the dialog, so nothing after it may touch members.
        if (wanted->isEnabled() && wanted->isVisibleTo(dialog_)) wanted->click();
    }
    return true;
}

void DialogKeys::back()
{
    // A cancel button that is hidden or disabled still takes precedence: the key then does nothing
    // and escape_ is not tried.
    if (QAbstractButton* cancel = cancel_.data()) {
        if (cancel->isEnabled() && cancel->isVisibleTo(dialog_)) cancel->click();
    } else if (escape_) {
        // Runs a copy, because the action may delete this object and escape_ with it.
        const std::function<void()> run = escape_;
        run();
    }
}

void DialogKeys::takeFocus()
{
    QWidget* window = dialog_->window();
    // Read now, before the posted step moves the focus. The window's focusWidget() answers even
    // while the window is inactive.
    focusBefore_ = window->focusWidget();
    QPointer<QWidget> dialog(dialog_);
    MainQueue::post(this, [dialog] {
        if (!dialog || !dialog->isVisible()) return;   // gone again before the focus could move
        QWidget* focused = dialog->window()->focusWidget();
        if (focused && dialog->isAncestorOf(focused)) return;
        dialog->setFocus(Qt::OtherFocusReason);
    });
}

void DialogKeys::giveBackFocus()
{
    QWidget* window = dialog_->window();
    QWidget* focused = window->focusWidget();
    // Must be worked out before resigning, which can change the focus.
    const bool heldHere = focused && (focused == dialog_ || dialog_->isAncestorOf(focused));
    if (heldHere) InputViews::resignFirstResponder(focused);
    QWidget* before = focusBefore_;
    focusBefore_ = nullptr;
    // The focus goes back only if it was in the dialog, nowhere, or on the window itself. If the
    // trader has meanwhile clicked into another field outside the dialog, that field keeps it.
    if ((heldHere || !focused || focused == window) && before && before != window && before != dialog_ &&
        !dialog_->isAncestorOf(before) && before->isVisible() && before->isEnabled() && before->focusPolicy() != Qt::NoFocus) {
        before->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace qorv
