#pragma once
// A sheet's panel (the part of a sheet that holds its fields and buttons) stands on the
// keyboard while one of its fields is edited, and goes back when the editing ends.
//
// The desktop's keyboard is the input panel that opens along the window's bottom while a
// field is edited (its toolbar, a picker or keypad): a panel lying at the bottom of its
// window would have its buttons under it. Once a field of the panel has begun editing, the
// panel moves up by as much as the keyboard covers of it; a panel that the keyboard does
// not reach (a card in the middle of the window) stays. The editing's end (the keyboard's
// done item, a tap elsewhere) takes it back down, unless the focus went to another field of
// the same panel or to the keyboard's own controls.
//
// The owner lays its panel out itself: place() is called, on every step of the move, and
// the owner puts the panel lift() above where it stands without a keyboard.
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace qorv {

class KeyboardLift : public QObject {
    Q_OBJECT
public:
    static constexpr int kMoveMs = 300;

    KeyboardLift(QWidget* panel, std::function<void()> place, QObject* parent = nullptr);

    // Follows the editing of the text fields under the panel now (call again for fields
    // made later; a field is followed once).
    void watchFields();
    // A keyboard came up whose top lies at keyboardTop (window coordinates): the panel moves
    // up until its bottom stands there.
    void keyboardAt(int keyboardTop);
    // The panel goes back to where it stands without a keyboard.
    void recover();

    // Where the panel is going, and where it stands on the way (points above its place).
    int target() const { return target_; }
    qreal lift() const { return now_; }

private:
    void moveTo(int lift);
    void fieldBegan(QWidget* field);

    QPointer<QWidget> panel_;
    std::function<void()> place_;
    int target_ = 0;
    qreal now_ = 0;
};

} // namespace qorv
