#pragma once
// The desktop's back keys: Escape alone, or Alt+Left, step back as the back arrow does.
// The window and a web page (which would otherwise swallow them) read them alike; a key
// with any other modifier (Shift+Escape, Ctrl+Left) is the focused widget's own. The
// keypad flag is no modifier of the trader's: an arrow of the number pad carries it.
//
// The window takes the back keys before the focused widget does (a field being edited, a
// list the trader clicked into, a key-holding dialog would each keep them otherwise) and
// steps back through the topmost of what answers them on the top screen: a navigation
// bar's arrow, a dialog's keys (DialogKeys) or a way back set here.
#include <Qt>

#include <functional>

class QAbstractButton;
class QWidget;

namespace qorv {

inline bool isBackKey(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    return (key == Qt::Key_Escape && mods == Qt::NoModifier) || (key == Qt::Key_Left && mods == Qt::AltModifier);
}

// A screen's way back where no navigation bar shows an arrow: the cancel or close button
// of a sheet or a page presented over the window, or an action (a backdrop's close). The
// screen keeps it; a null button or an empty action removes it.
namespace WayBack {
void set(QWidget* screen, QAbstractButton* button);
void set(QWidget* screen, std::function<void()> action);
bool has(const QWidget* screen);
// Steps back from the screen: clicks its button (when shown and enabled) or runs its action.
// True when the screen has a way back, even a disabled one: the keys stop at the screen,
// which is on top, and never go behind it.
bool take(QWidget* screen);
} // namespace WayBack

} // namespace qorv
