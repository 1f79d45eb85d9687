#pragma once
// One alert for one cause. Trade management walks a trader's trade modes in loops (the
// logon's trying order, the main page's re-check of every mode), and one cause, such as a
// centre that names no server for its modes, fails each step alike: the trader would
// close the same alert once per mode. While an alert with the same title and message is on
// screen, another is not presented.
#include <QString>

namespace qorv {

class AlertController;

namespace TradeManager_OneAlert {

// A one-button alert over the window, built and shown on the GUI thread (posted from any
// thread, after the current call returns), unless its twin is on screen.
void present(const QString& title, const QString& message, const QString& button);
// Whether an alert with this title and message is on screen (GUI thread).
AlertController* showing(const QString& title, const QString& message);

} // namespace TradeManager_OneAlert

} // namespace qorv
