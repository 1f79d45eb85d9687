#pragma once
// Notifications of a trader's session that trade management posts and the trading modules
// observe, named once here so that neither has to link the other.
#include <QString>

namespace qorv {

// Posted on the GUI thread, without an object, just before trade management shows the
// alert that the trader's session is lost (the offer to log on again): whatever of a
// trading module still waits for a tap on that session (an order confirmation) closes.
inline const QString kLogonAgainAlertNotification = QStringLiteral("TradeManager_logonAgainAlert");

// The logon-again alert carries this property set to true, so that what would tell the
// trader again that the session is lost knows the alert is on screen.
inline constexpr const char* kLogonAgainAlertProperty = "qorvLogonAgainAlert";

} // namespace qorv
