#pragma once
// The desktop's back keys: Escape alone, or Alt+Left, step back as the back arrow does.
// The window and a web page (which would otherwise swallow them) read them alike; a key
// with any other modifier (Shift+Escape, Ctrl+Left) is the focused widget's own. The
// keypad flag is no modifier of the trader's: an arrow of the number pad carries it.
#include <Qt>

namespace qorv {

inline bool isBackKey(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    return (key == Qt::Key_Escape && mods == Qt::NoModifier) || (key == Qt::Key_Left && mods == Qt::AltModifier);
}

} // namespace qorv
