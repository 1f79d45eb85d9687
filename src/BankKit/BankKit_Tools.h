#pragma once
// A bank module's tools: the error presenter with the re-logon step, the alert forms, the
// short info frame for form checks, and the set-up refusal's alert. One alert of the
// module at a time, others waiting their turn (ModuleAlerts). Any thread: what shows, shows on the GUI thread.
#include "BankKit/BankKitProfile.h"
#include "TradeKit/AlertCause.h"

#include <QColor>
#include <functional>
#include <memory>

class QWidget;

namespace qorv {

class BankKit_MemoryData;
struct BankKitSession;

class BankKit_Tools {
public:
    // How long the info frame stays before it has faded out, on the injectable clock.
    static constexpr qint64 kInfoFrameMs = 3000;
    // The info frame's grey and its white text: a grey dark enough for white to read on it
    // (a pale grey under white text left a form check all but invisible).
    static inline const QColor kInfoFrameBackground = QColor(0x76, 0x76, 0x76);
    static inline const QColor kInfoFrameText = QColor(Qt::white);
    // How opaque the info frame is elapsedMs after it showed (1 at first, 0 at the end).
    static double infoFrameOpacity(qint64 elapsedMs);

    explicit BankKit_Tools(BankKitProfile profile);

    // A failed reply: a re-logon code of the module ends the session once (trade
    // management's exitTradeManagerwithTradeError: on the GUI thread, then the memory's
    // dispose; no alert, and every later report of the session does nothing); any other
    // code shows the message with one confirm button.
    void processErrorResponse(const AlertCause& cause, qint64 code, const QString& message) const;
    // The same for the answer of a request sent in an earlier time of the module's store
    // (store and session as they were then; leaving the module's screens may have ended
    // them since): a re-logon code still reaches that session's trade management once.
    void processErrorResponse(const AlertCause& cause, qint64 code, const QString& message, const std::shared_ptr<BankKit_MemoryData>& store,
                              const std::shared_ptr<const BankKitSession>& session) const;
    // A transport failure: the message with one confirm button (cancel style).
    void processNSError(const AlertCause& cause, const QString& message) const;
    void showAlertControlWithMessageString(const AlertCause& cause, const QString& message) const;
    // One button, titled button, whose then (may be empty) runs after the alert has closed.
    // An outcome without a message is still told (ModuleAlerts), and its button runs then;
    // anything else without one says nothing. A question before an action is no notice: it
    // is asked with its session (SessionConfirmation::ask).
    void showAlertControlWithMessageString(const AlertCause& cause, const QString& message, const QString& button,
                                           std::function<void()> then) const;
    // GUI thread: a light grey panel 50 points high and 80 narrower than the window,
    // centred on the window, that fades out over three seconds of the clock and goes.
    static QWidget* showInfoFrameWithContentString(const QString& text, QWidget* view);
    // A form check's first failing message, as the profile shows form checks.
    void showFormCheckFailure(const QString& message, QWidget* view) const;
    // The set-up refusal: its reason under the set-up title, confirm and cancel buttons
    // that only close it. Returns once it is presented (GUI thread or not).
    void initDataException(const QString& reason) const;

    const BankKitProfile& profile() const { return profile_; }
    QString text(const QString& key) const { return profile_.text(key); }

private:
    const BankKitProfile profile_;
};

} // namespace qorv
