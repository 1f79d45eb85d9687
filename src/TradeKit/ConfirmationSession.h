#pragma once
// A confirmation goes with the session it was opened in. A card or sheet that asks the
// trader to confirm an order, a delisting or an application takes its module's running
// session when it opens; once that session has ended (the module's store disposed by a
// re-logon, a log-out or a new logon, or trade management raising its logon-again alert
// for the trader), the confirmation:
// - closes by itself, as a cancel would, so that the logon-again alert and the logon
//   screens are never covered by a card of a dead session: at once when the logon-again
//   alert is about to rise, and never by taking a screen presented over it along (it
//   then closes once that screen has gone);
// - sends nothing if it is tapped anyway (a tap racing the close) and tells the trader
//   once, in the module's text, that nothing was sent.
// A module that has no store when the card opens has no session to follow: the card then
// lives while no store appears either.
// Sheets follow the same rule (guardSheet): every module screen presented as a sheet
// (ModuleBaseVC), the alert sheet, the bottom sheet. A card or sheet standing over another
// that follows the same ended session closes first, so both go before the logon-again
// alert rises.
//
// GUI thread only.
#include "TradeKit/ModuleProfile.h"
#include "platform/ui/AlertController.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace qorv {

class SessionStore;
class UtilTradeOrderAlertViewController;
class CustomAlertVC;

class ConfirmationSession {
public:
    // The key of the session-ended text in a module's string table (the kit's otherwise).
    static inline const QString kEndedKey = QStringLiteral("confirmationSessionEnded");

    // The module's running session, as it is now.
    explicit ConfirmationSession(ModuleProfile module);

    const ModuleProfile& module() const { return module_; }
    // Whether the session taken at construction still runs.
    bool alive() const;
    // Tells the trader (once the confirmation has gone) that it was not sent because its
    // session ended.
    void tellEnded() const;

    // The confirm block of card runs only while the module's session lives; the card
    // closes itself (its cancel) when that session ends. Answers card.
    static UtilTradeOrderAlertViewController* bind(UtilTradeOrderAlertViewController* card, const ModuleProfile& module);

    // What ends a sheet: called with the cancel to run once its session has ended (the
    // sheet keeps its own confirm guard). Observes until owner goes.
    static void followEnd(const QObject* owner, const ConfirmationSession& session, std::function<void()> close);
    // What ends a sheet (a screen presented over the window that works on the session: a
    // form, a pick, a bottom sheet): it closes as followEnd says, and a tap or key that
    // reaches it after the session ended and before its close does nothing but close it
    // and tell the trader once that nothing was sent.
    static void guardSheet(QWidget* sheet, const ConfirmationSession& session, std::function<void()> close);

    static QString endedText(const ModuleProfile& module);

private:
    ModuleProfile module_;
    std::weak_ptr<SessionStore> store_;
    bool hadStore_ = false;
};

// A confirmation alert (a transfer, a subscription) is made with the session it confirms
// for: there is no way to build one without. Its confirm runs only while that session
// lives; a tap after it ended sends nothing and tells the trader the session has ended.
// It closes by itself once its session ends (ConfirmationSession::followEnd), so it never
// stands over the logon-again alert or the logon screens. GUI thread only.
class SessionConfirmation : public AlertController {
    Q_OBJECT
public:
    SessionConfirmation(const ConfirmationSession& session, const QString& title, const QString& message);

    const ConfirmationSession& session() const { return session_; }
    // The button that sends: confirmed runs after the alert has closed, while the session
    // lives.
    void addConfirm(const QString& title, std::function<void()> confirmed);
    // A button that only closes.
    void addCancel(const QString& title);

    // The one way a module asks before an action: a confirmation made with session, with
    // its confirm and cancel buttons, that takes its turn among the module's alerts
    // (ModuleAlerts, over presenter while it stands, else over the key window). confirmed
    // runs after it closed, while session lives; a tap after the session ended sends
    // nothing and says why. Any thread.
    static void ask(const ConfirmationSession& session, const QString& title, const QString& message,
                    const QString& confirm, const QString& cancel, std::function<void()> confirmed,
                    QPointer<ViewController> presenter = nullptr);

private:
    const ConfirmationSession session_;
};

} // namespace qorv
