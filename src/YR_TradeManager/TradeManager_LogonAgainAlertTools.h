#pragma once
// The alert that a trader's session is lost. It offers to log the trader on again (with
// the bound password, or on the bind-or-logon screen), to switch to another trader (when
// there is one to switch to), or to log every trader off. It acts on the trader that is
// current when it is raised. Callable from any thread; it is built and shown on the GUI
// thread.
#include <QString>

namespace qorv {

class AlertController;

class TradeManager_LogonAgainAlertTools {
public:
    // The trader ID is not used: the alert acts on the current trader.
    static void showLogonAgainAlertControl(const QString& message, const QString& traderID);
    // Whether the trader is being asked already: a logon-again alert of either form on
    // screen, or a logon from one under way. GUI thread.
    static bool isAsking();
    // The quick-trade road's own alert for a lost session is the one asking while it
    // stands: no other rises over it. GUI thread.
    static void askingWith(AlertController* alert);
    // Waits for the background work "logonAgain" and "closeLogout" started (tests).
    static void waitForBackgroundWork();
};

} // namespace qorv
