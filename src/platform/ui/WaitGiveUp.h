#pragma once
// A wait the trader may give up: a loading indicator over the window (a module start on a
// silent centre, which would otherwise hold every tap, the back key and the tab bar until
// the transfer's time-out) that carries a give-up action. The back keys, a tap on the back
// arrow under the indicator or a tap on a tab of the tab bar under it end the wait: the
// indicator goes, the action runs once (its owner drops what it waited for), and a tapped
// tab is then selected as any tap selects it. Any other tap still waits. An indicator
// without the action holds everything until it is hidden.
//
// GUI thread only.
#include <functional>

class QWidget;

namespace qorv {

class ProgressHUD;

namespace WaitGiveUp {
// Lets the trader give up the wait hud shows; the indicator takes the keyboard focus so
// that the back keys reach it whatever held the focus before.
void allow(ProgressHUD* hud, std::function<void()> giveUp);
bool canGiveUp(const ProgressHUD* hud);
// Gives the wait up as the trader does; false when hud has no give-up action left (or has
// gone).
bool giveUp(ProgressHUD* hud);
// The topmost shown indicator inside window that can be given up, or nullptr.
ProgressHUD* in(QWidget* window);
} // namespace WaitGiveUp

} // namespace qorv
