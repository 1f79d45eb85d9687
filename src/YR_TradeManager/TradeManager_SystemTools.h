#pragma once
// Error alerts of trade management. They are raised from any thread and shown on the
// GUI thread, over the whole window, only while a tab other than the first is on screen:
// an error of a background check must not interrupt the home page.
#include "HttpTrade/ResponseVO.h"
#include "platform/Errors.h"

namespace qorv {

class TradeManager_SystemTools {
public:
    // Its button ends the application when the code is -10000.
    static void processErrorResponse(const ResponseVO* response, qint64 errorCode, const QString& errorMsg);
    // Its button forgets the protection password, so it is asked again. A failure that a
    // successful logon has ended since is not shown (it was raised during an outage the
    // trader has logged on after), and one on screen is taken away by that logon.
    static void processNSError(const QorvError* error, const QString& errorMsg);
    // The same for an exchange sent at `sentAt` (a logonMark() taken before it was sent):
    // its failure comes late, after the time-out, and a logon may have succeeded meanwhile.
    static void processNSError(const QorvError* error, const QString& errorMsg, quint64 sentAt);
    // Counts successful trader logons, so a transport failure can tell whether it is stale.
    static quint64 logonMark();
    static void logonSucceeded();
    // Ends the client; the reason is logged.
    static void exitApplication(const QString& reason);

    // The device identifier the shell also sends (one keychain item for both).
    static QString getDevideID();
    // The display name of this device's hardware identifier, by trade management's table.
    static QString deviceName();
    static QString deviceNameForMachine(const QString& machine);
};

} // namespace qorv
