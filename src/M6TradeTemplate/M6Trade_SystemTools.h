#pragma once
// The module's error path and alerts.
// - A server error becomes an alert with the server's message; a re-logon code instead
//   makes one call of trade management's exitTradeManagerwithTradeError: per session and
//   ends the session. The re-logon decision is taken on the calling thread (one atomic
//   test-and-set, so two threads reporting at once still make one call); the call back
//   and every alert run on the GUI thread.
// - A module shows one alert at a time (ModuleAlerts): while one of its alerts is on
//   screen, the same alert again is dropped (a poller failing every few seconds stacks
//   nothing) and any other waits its turn.
#include "HttpTrade/ResponseVO.h"
#include "TradeKit/AlertCause.h"
#include "M6TradeTemplate/M6TradeProfile.h"

#include <functional>

class QWidget;

namespace qorv {

class M6Trade_SystemTools {
public:
    explicit M6Trade_SystemTools(M6TradeProfile profile);
    virtual ~M6Trade_SystemTools() = default;

    const M6TradeProfile& profile() const { return profile_; }

    // Any thread. The reply is not read; callers pass negative codes (the session start
    // passes the direct-firm request's positive ones too).
    void processErrorResponse(const AlertCause& cause, const ResponseVO* response, qint64 errorCode, const QString& errorMsg) const;
    // Any thread; the alert always goes through the GUI thread's queue.
    void processNSError(const AlertCause& cause, const QorvError* error, const QString& errorMsg) const;
    // Any thread.
    void showAlertControllerWithMessageString(const AlertCause& cause, const QString& message) const;
    // GUI thread: a banner near the bottom of view that fades out over 3 s and goes.
    static constexpr int kInfoFrameBottomDistance = 120;
    QWidget* showInfoFrameWithContentString(const QString& text, QWidget* view) const;
    // The same, its centre bottomDistance points above the bottom of the screen.
    QWidget* showInfoFrameWithContentString(const QString& text, QWidget* view, int bottomDistance) const;
    static bool canFirstNumberTimesSecondNumber(double first, double second);
    // Ends the client; the reason is logged.
    static void exitApplication(const QString& reason);

    // The module's texts.
    QString text(const QString& key) const;

private:
    const M6TradeProfile profile_;
};

} // namespace qorv
