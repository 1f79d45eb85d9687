#pragma once
// The keys that move a grid or list taller than its window, as a desktop trader expects
// of any scrolled page: PageUp and PageDown by the height shown, Up and Down by one line
// (a row of tiles), Home and End, alone or with Ctrl, to the top and to the foot.
//
// The area takes them while it has the focus, and also when they reach its screen unused
// by the widget that has it: a search field over the grid keeps Home and End for its
// cursor, yet PageDown, Down and Ctrl+End typed there still move the grid. Keys with other
// modifiers stay the focused widget's (Shift+Down selects, Alt+Up is nobody's here).
//
//   ScrollKeys::attach(grid, this, rowHeight);
//
// GUI thread only.
class QAbstractScrollArea;
class QKeyEvent;
class QScrollBar;
class QWidget;

namespace qorv::ScrollKeys {

// Moves the bar as the key asks: a line is lineStep, or the bar's single step when
// lineStep is 0. False for a key that moves nothing; the bar is then left alone.
bool scroll(QScrollBar* bar, const QKeyEvent* key, int lineStep = 0);

// The area's vertical bar follows these keys, typed in the area or reaching the screen
// (null: the area alone). The keys live as long as the area does.
void attach(QAbstractScrollArea* area, QWidget* screen, int lineStep = 0);

} // namespace qorv::ScrollKeys
