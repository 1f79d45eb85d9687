#pragma once
// Editing: what replaces the phone's keyboard.
//
// A field may have an input view (a picker or keypad shown in place of the keyboard) and
// an input accessory view (the keyboard toolbar above it). On the desktop both appear
// together in a panel along the window's bottom, where the keyboard would be (just above
// the field when the field lies that low), while the field has the focus, across the
// window's width, as the phone's keyboard spans its screen. Controls inside the panel never take the focus from the field. The panel goes
// when the field loses the focus ("resigns first responder").
//
// One accessory view may serve many fields (a screen's single toolbar); it belongs to
// whoever created it and only visits the panel.
//
// The phone's on-screen keyboard does not exist here: Keyboard::frame() is empty and the
// lift a screen computes to keep a field above it is zero.
#include <QPointer>
#include <QRectF>
#include <QWidget>

namespace qorv {

class InputViews {
public:
    static void setInputView(QWidget* field, QWidget* view);
    static QWidget* inputView(const QWidget* field);
    static void setInputAccessoryView(QWidget* field, QWidget* view);
    static QWidget* inputAccessoryView(const QWidget* field);
    // The view the panel keeps clear of where the field lies too low for it at the window's
    // bottom: it then opens above this view (one of the field's ancestors, e.g. a small
    // form along the window's bottom whose other fields stay in sight) instead of just
    // above the field. Unset: the field itself.
    static void setInputClearance(QWidget* field, QWidget* view);

    // The panel shown now, and the field it serves (nullptr when none).
    static QWidget* activePanel();
    static QWidget* activeField();

    // Ends editing of the field (it loses the focus; its panel goes).
    static bool resignFirstResponder(QWidget* field);
    static bool becomeFirstResponder(QWidget* field);
    static bool isFirstResponder(const QWidget* field);
    // Ends any editing inside root (a window or a screen): "endEditing:".
    static void endEditing(QWidget* root);
};

class Keyboard {
public:
    // The on-screen keyboard's frame in window coordinates; empty: there is none.
    static QRectF frame() { return QRectF(); }
    static bool isShown() { return !frame().isEmpty(); }
    // How far a screen must move up so that a field whose top lies at fieldTop stays
    // `margin` points above a keyboard whose top lies at keyboardTop: the whole part of
    // fieldTop - (keyboardTop - margin) when it is 1 or more, else 0.
    static int coveringLift(qreal fieldTop, qreal keyboardTop, qreal margin = 64);
    // The lift for a field now: zero without an on-screen keyboard.
    static int liftForField(const QWidget* field, qreal margin = 64);
};

} // namespace qorv
