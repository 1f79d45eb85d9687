// The keys that page a scrolled grid, typed in the grid or in a search field above it: the
// grid moves by a line, a page or to an end; the field keeps the keys it has a use for
// (Home and End for its cursor, Shift for its selection), and keys with other modifiers
// move nothing.
#include "platform/ui/ScrollKeys.h"
#include "support/UiTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace qorv;

namespace {

// Pixels one arrow key moves the grid: Down takes the bar from 500 to 550.
constexpr int kLine = 50;
// Far enough from both ends that a line or a page either way is not cut short by the bar's limits.
constexpr int kStart = 500;

enum class Move { None, LineDown, LineUp, PageDown, PageUp, Top, Bottom };

class ScrollKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        screen = std::make_unique<QWidget>();
        screen->resize(300, 400);
        field = new QLineEdit(QStringLiteral("abcdef"), screen.get());
        field->setGeometry(0, 0, 300, 30);
        area = new QScrollArea(screen.get());
        area->setGeometry(0, 40, 300, 360);
        auto* grid = new QWidget;
        // 3000 high in an area of 360 leaves the bar a range of roughly 2640, room for a page
        // below the start.
        grid->resize(280, 3000);
        area->setWidget(grid);
        ScrollKeys::attach(area, screen.get(), kLine);
        screen->show();
        // A widget gets the application's keyboard focus only in an active window, and the focus
        // check before each key press depends on that.
        QApplication::setActiveWindow(screen.get());
        test::settle();
    }
    QScrollBar* bar() const { return area->verticalScrollBar(); }
    // Gives the bar's absolute value after a move from kStart. The page step is read from the bar
    // because it follows the viewport's height.
    int expected(Move m) const
    {
        switch (m) {
        case Move::None: return kStart;
        case Move::LineDown: return kStart + kLine;
        case Move::LineUp: return kStart - kLine;
        case Move::PageDown: return kStart + bar()->pageStep();
        case Move::PageUp: return kStart - bar()->pageStep();
        case Move::Top: return 0;
        case Move::Bottom: return bar()->maximum();
        }
        // Reached only by a value outside the enum; the bar never stands at -1, so such a case
        // would fail.
        return -1;
    }

    // Owns the field and the area as their Qt parent, so the two raw pointers below are not
    // deleted separately.
    std::unique_ptr<QWidget> screen;
    QLineEdit* field = nullptr;
    QScrollArea* area = nullptr;
};

TEST_F(ScrollKeysTest, TheGridFollowsItsKeysWhereverTheyAreTyped)
{
    // If the range were shorter, PageDown would stop at the maximum and could not be told from a
    // move to the bottom.
    ASSERT_GT(bar()->maximum(), kStart + bar()->pageStep());
    const struct {
        const char* name;
        bool inField;   // typed in the search field, else in the grid
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        Move move;
        int cursor;   // the field's cursor afterwards (from 3); -1: not looked at
    } cases[] = {
        {"PageDown in the grid", false, Qt::Key_PageDown, Qt::NoModifier, Move::PageDown, -1},
        {"PageUp in the grid", false, Qt::Key_PageUp, Qt::NoModifier, Move::PageUp, -1},
        {"Down in the grid: a row, not the bar's small step", false, Qt::Key_Down, Qt::NoModifier, Move::LineDown, -1},
        {"Up in the grid", false, Qt::Key_Up, Qt::NoModifier, Move::LineUp, -1},
        {"Down on the number pad", false, Qt::Key_Down, Qt::KeypadModifier, Move::LineDown, -1},
        {"Home in the grid", false, Qt::Key_Home, Qt::NoModifier, Move::Top, -1},
        {"End in the grid", false, Qt::Key_End, Qt::NoModifier, Move::Bottom, -1},
        {"Ctrl+Home in the grid", false, Qt::Key_Home, Qt::ControlModifier, Move::Top, -1},
        {"Ctrl+End in the grid", false, Qt::Key_End, Qt::ControlModifier, Move::Bottom, -1},
        {"PageDown in the field", true, Qt::Key_PageDown, Qt::NoModifier, Move::PageDown, 3},
        {"PageUp in the field", true, Qt::Key_PageUp, Qt::NoModifier, Move::PageUp, 3},
        {"Down in the field", true, Qt::Key_Down, Qt::NoModifier, Move::LineDown, 3},
        {"Up in the field", true, Qt::Key_Up, Qt::NoModifier, Move::LineUp, 3},
        {"Ctrl+End in the field", true, Qt::Key_End, Qt::ControlModifier, Move::Bottom, -1},
        {"Ctrl+Home in the field", true, Qt::Key_Home, Qt::ControlModifier, Move::Top, -1},
        {"Home in the field moves its cursor", true, Qt::Key_Home, Qt::NoModifier, Move::None, 0},
        {"End in the field moves its cursor", true, Qt::Key_End, Qt::NoModifier, Move::None, 6},
        {"Shift+Down in the field", true, Qt::Key_Down, Qt::ShiftModifier, Move::None, -1},
        {"Alt+Up in the field", true, Qt::Key_Up, Qt::AltModifier, Move::None, 3},
        {"Shift+PageDown in the field", true, Qt::Key_PageDown, Qt::ShiftModifier, Move::None, -1},
        {"Ctrl+Alt+End in the field", true, Qt::Key_End, Qt::ControlModifier | Qt::AltModifier, Move::None, -1},
        {"Left in the field is the cursor's", true, Qt::Key_Left, Qt::NoModifier, Move::None, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cast gives both branches one type, since QLineEdit* and QScrollArea* do not convert
        // to each other.
        QWidget* typedIn = c.inField ? static_cast<QWidget*>(field) : area;
        typedIn->setFocus(Qt::OtherFocusReason);
        // Each case starts again from cursor 3 and the same bar value, so no result carries over
        // from the case before. Setting the cursor also drops a selection left by a Shift key.
        field->setCursorPosition(3);
        bar()->setValue(kStart);
        test::settle();
        // Stops here if the focus did not arrive, as the key would then test the wrong situation.
        ASSERT_EQ(QApplication::focusWidget(), typedIn);
        QKeyEvent press(QEvent::KeyPress, c.key, c.mods);
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack and the bar is read straight afterwards.
        QApplication::sendEvent(typedIn, &press);
        EXPECT_EQ(bar()->value(), expected(c.move));
        if (c.cursor >= 0) EXPECT_EQ(field->cursorPosition(), c.cursor);
        // No key in the table may change the text, whether or not it moves the grid.
        EXPECT_EQ(field->text(), QStringLiteral("abcdef"));
    }
}

} // namespace
