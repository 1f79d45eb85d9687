// The back-key rule the window and a web page share: only Escape alone and Alt+Left step
// back; the same keys with another modifier belong to the focused widget.
#include "platform/ui/BackKeys.h"

#include <gtest/gtest.h>

using namespace qorv;

namespace {

struct BackKeyCase {
    const char* name;
    // A Qt::Key value, passed to isBackKey as a plain int, so no window or key event is needed to
    // check a row.
    int key;
    Qt::KeyboardModifiers modifiers;
    bool back;
};

TEST(BackKeys, OnlyEscapeAloneAndAltLeftStepBack)
{
    // The keypad flag has no say in the answer: Alt+Keypad with Left still steps back as Alt alone
    // does, while Keypad with Left stays false because no Alt remains once the flag is set aside.
    // Every other extra modifier turns a back key into an ordinary one, so a test for Alt merely
    // being among the modifiers would wrongly accept Alt+Shift+Left.
    const BackKeyCase cases[] = {
        {"Escape", Qt::Key_Escape, Qt::NoModifier, true},
        {"Alt+Left", Qt::Key_Left, Qt::AltModifier, true},
        {"Escape from the number pad's side", Qt::Key_Escape, Qt::KeypadModifier, true},
        {"Alt+Left on the number pad", Qt::Key_Left, Qt::AltModifier | Qt::KeypadModifier, true},
        {"Shift+Escape", Qt::Key_Escape, Qt::ShiftModifier, false},
        {"Ctrl+Escape", Qt::Key_Escape, Qt::ControlModifier, false},
        {"Alt+Escape", Qt::Key_Escape, Qt::AltModifier, false},
        {"Left alone moves the caret", Qt::Key_Left, Qt::NoModifier, false},
        {"Left on the number pad", Qt::Key_Left, Qt::KeypadModifier, false},
        {"Ctrl+Left jumps a word", Qt::Key_Left, Qt::ControlModifier, false},
        {"Shift+Left selects", Qt::Key_Left, Qt::ShiftModifier, false},
        {"Alt+Shift+Left", Qt::Key_Left, Qt::AltModifier | Qt::ShiftModifier, false},
        {"Ctrl+Alt+Left", Qt::Key_Left, Qt::AltModifier | Qt::ControlModifier, false},
        {"Meta+Left", Qt::Key_Left, Qt::MetaModifier, false},
        {"Alt+Right goes nowhere", Qt::Key_Right, Qt::AltModifier, false},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, false},
        {"Alt+Backspace", Qt::Key_Backspace, Qt::AltModifier, false},
    };
    for (const BackKeyCase& c : cases) {
        // EXPECT_EQ lets the remaining rows run after a mismatch, and the trace names the row that
        // failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isBackKey(c.key, c.modifiers), c.back);
    }
}

} // namespace
