#pragma once
// The M3 trade module's error tool and numeric sort.
// - A server's refusal becomes an alert with its message. A re-logon code instead takes
//   the module's re-logon step once per session (ModuleAlerts::reportReLogon): trade
//   management is told through the session's host and the session ends; a session with
//   no host (the delivery-declaration entry, the quick panel) shows the message instead as
//   its notice of an ended session, which trade management's logon-again alert replaces,
//   and ends all the same.
// - A module shows one alert at a time, others wait their turn (ModuleAlerts); alerts are
//   built on the GUI thread.
#include "HttpTrade/ResponseVO.h"
#include "TradeKit/AlertCause.h"
#include "M3TradeTemplate/M3TradeProfile.h"

namespace qorv {

class M3Trade_Tools {
public:
    explicit M3Trade_Tools(M3TradeProfile profile);

    const M3TradeProfile& profile() const { return profile_; }

    // Any thread. The reply is not read; callers pass every code that is not a success.
    void processErrorResponse(const AlertCause& cause, const ResponseVO* response, qint64 errorCode, const QString& errorMsg) const;
    // Any thread: the alert with the transport's text, always through the GUI thread's queue.
    void processNSError(const AlertCause& cause, const QorvError* error, const QString& errorMsg) const;
    // Any thread: the module's alert with one confirming button.
    void showMessage(const AlertCause& cause, const QString& message) const;
    // Any thread: the re-logon message of a session with no host to hand the trader back
    // to, as the module's notice that its session has ended (ModuleAlerts::showSessionEnded).
    void showSessionEnded(const QString& message) const;
    // The last code processErrorResponse handled (0 before any).
    static qint64 lastErrorCode();
    // Forgets the last code (the entry's logout).
    static void dispose();

    // A new list in ascending numeric order of its texts, read as fieldType says: "int",
    // "long" and "longlong" as 64-bit integers, "float" as a single-precision number; any
    // other type compares every pair equal and keeps the order.
    static QStringList sortArrayStringForNumber(const QStringList& texts, const QString& fieldType);

    QString text(const QString& key) const;

private:
    const M3TradeProfile profile_;
};

} // namespace qorv
