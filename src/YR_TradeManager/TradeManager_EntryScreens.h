#pragma once
// Calls a module entry (on the caller's thread, usually a worker) and pushes the screen
// it answers onto the trade tab's navigation on the GUI thread. An entry that refuses its
// arguments or answers nothing gives no screen: the refusal is logged, nothing is pushed.
#include <QString>
#include <functional>

namespace qorv {

class NavigationController;
class ViewController;

class TradeManager_EntryScreens {
public:
    // True when a screen was handed to the GUI thread for pushing.
    static bool pushEntryScreen(NavigationController* navigation, const std::function<ViewController*()>& entry);
};

} // namespace qorv
