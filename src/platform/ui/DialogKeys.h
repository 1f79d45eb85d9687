#pragma once
// The keys of a dialog, as the desktop's stand-in for its buttons: Enter (the keypad's as
// well) clicks the default button and the back keys (Escape, Alt+Left) the cancel button,
// each when shown and enabled; a held key's repeats click nothing (one order per press). A dialog with keys
// holds the keyboard while it shows: it takes the focus (a presented screen does when
// presented, a page laid over a screen through takeFocus()), and no key reaches the
// screens under it, Escape least of all, which would take the trader back behind the
// dialog. The dialog is a form (FormKeys) whose submit is the default button: Return in a
// field moves to the next one, and in the last presses the default button. Every dialog
// with keys has an InputGuard: it takes no tap or key in its first moments, while covered,
// or for the guard time after it was uncovered.
//
//   DialogKeys::install(card, confirmButton, cancelButton);   // before presenting
//
// GUI thread only.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

class QAbstractButton;

namespace qorv {

class DialogKeys : public QObject {
    Q_OBJECT
public:
    // The dialog's keys, made once and owned by the dialog; a second call names new buttons.
    // Either button may be null.
    static DialogKeys* install(QWidget* dialog, QAbstractButton* defaultButton = nullptr,
                               QAbstractButton* cancelButton = nullptr);
    static DialogKeys* of(const QWidget* dialog);

    void setButtons(QAbstractButton* defaultButton, QAbstractButton* cancelButton);
    QAbstractButton* defaultButton() const;
    QAbstractButton* cancelButton() const;
    // What Escape does when the dialog has no cancel button (a page that closes itself).
    void setEscapeWithoutButton(std::function<void()> escape) { escape_ = std::move(escape); }
    // What a back key does on the dialog: its cancel button, else its escape action, else
    // nothing (the key still stops here).
    void back();

    // For a dialog laid over a screen rather than presented: takes the focus after the
    // current call, remembering the widget that held it (a field of the dialog's own that
    // has the focus by then keeps it); giveBackFocus() returns it there when the dialog
    // still holds it and that widget is still on screen.
    void takeFocus();
    void giveBackFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DialogKeys(QWidget* dialog);
    QWidget* dialog_;
    QPointer<QAbstractButton> default_, cancel_;
    QPointer<QWidget> focusBefore_;
    std::function<void()> escape_;
};

} // namespace qorv
