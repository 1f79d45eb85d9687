#pragma once
// The error tool's rules that every trading module keeps:
// - One alert at a time per module, and one per cause. Every alert says what raised it
//   (AlertCause): one request's outcome, or a source that reports the same thing again and
//   again (a poller, the heartbeat, a form's check). While the module shows or keeps
//   waiting an alert of a repeating source with the same title and message (a poller
//   failing every few seconds while the network is down), the repeat is dropped. An
//   outcome is never dropped for another's: two orders refused with one text are told
//   one after the other. Whatever is not dropped waits its turn and shows once those before
//   it have closed, oldest first. A refusal or a success that comes while a form check is
//   on screen is told after it, never lost behind it nor laid over it.
// - An action's outcome (what is raised while the answer or the failure of a request that
//   acts at the centre is delivered, a lost answer included: SessionMark::isAction)
//   belongs to the trader who sent it and his logon, never to the module screens open when
//   it left. It is never dropped: not for the module's store made anew or ended, not by
//   endSessions(), not because the window it was raised over has gone (it is then told
//   over the key window). At its turn it is told as it is while its trader is current;
//   while another trader or nobody is current it is told naming the trader it belongs to
//   (outcomeOfTrader()), so that nobody takes it for his own.
// - Everything else (a query's late answer or failure, a form check, a poller's alert)
//   belongs to the module session and the logon its request left in
//   (SessionMark::ofOrigin): it is never told once a later module session has begun or
//   another logon is current, nor while trade management's logon-again alert is on screen.
//   One that waits is dropped unshown once that session has ended (the store disposed or
//   made anew), once its logon is no longer current, once the window it was raised over has
//   gone, or once trade management raises its logon-again alert; one on screen then
//   closes: it would speak over the logon screens of a session the trader has to log on
//   to again. A notice that a session ended waits while no later one has begun.
// - One re-logon per session. The first re-logon code of a session makes one call back
//   to trade management and ends the session; every later one, from whichever thread,
//   is dropped until the next session starts. The test and the set are one atomic step.
// Alerts are built and shown on the GUI thread: inline when the caller is on it,
// otherwise posted without waiting. A waiting alert is built when it is raised (what its
// maker captured may be gone by its turn) and kept off screen until then.
#include "platform/ui/AlertController.h"
#include "TradeKit/AlertCause.h"
#include "TradeKit/ModuleProfile.h"

class QWidget;

#include <QPointer>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

namespace qorv {

namespace ModuleAlerts {

// Presents the alert make() builds for the module (a profile's module key) over the key
// window, or by presenter when one is given and still there at its turn; it waits while
// the module shows another, and is dropped when a repeat of the same source and text shows
// or waits already. An outcome's alert built without a message is told in
// outcomeWithoutWords(), never left blank.
void present(const QString& module, const AlertCause& cause, std::function<AlertController*()> make,
             QPointer<ViewController> presenter = nullptr);
// Whether the module has an alert on screen (GUI thread).
bool isShowing(const QString& module);
// The module's alert on screen, or nullptr (GUI thread).
AlertController* showing(const QString& module);

// Runs fn on the GUI thread: inline when already there, else posted without waiting.
void onGuiThread(std::function<void()> fn);

// The logon-again alert is rising (GUI thread): every module's waiting alerts but actions'
// outcomes are dropped, and what is on screen leaves it unless it is an action's outcome
// (a notice of an ended session, a form check, a query's failure); the outcomes kept are
// told in their turn. Done on trade management's notification; callable again at no cost.
void endSessions();

// How an action's outcome reads when told while another trader (or nobody) is current:
// the trader ID it belongs to, then the message.
inline const QString kOutcomeOfTraderText = QStringLiteral("交易员%1：%2");
QString outcomeOfTrader(const QString& traderID, const QString& message);

// An outcome without words is still told. What a refused answer with code is told in: what
// it said, when it said anything; else the module's own words for the code (its string
// table's "retCode<code>", as "retCode-1681"); else a plain refusal naming the code. Every
// error tool passes its refusals' words through it.
QString refusalWords(const ModuleProfile& module, qint64 code, const QString& said);
// The same for an accepted answer: what it said, else the module's words for its code, else
// the kit's plain acceptance.
QString acceptanceWords(const ModuleProfile& module, qint64 code, const QString& said);
// What an outcome raised without a message is told (its road knew no code): that the
// centre gave no words, so the trader checks before acting again.
QString outcomeWithoutWords();

// The module's alerts waiting their turn, oldest first (GUI thread).
QList<AlertController*> waiting(const QString& module);

// The module's alert forms (any thread; each goes through present(), so one at a time).
// An alert titled `title` with the message and one button without handler.
void showMessage(const QString& module, const AlertCause& cause, const QString& title, const QString& message,
                 const QString& button, AlertAction::Style style = AlertAction::Style::Cancel);
// A notice that the module's session has ended (a re-logon code in a session with nobody to
// hand the trader back to): one default button. Not shown while trade management's
// logon-again alert is on screen, and taken off the screen when that alert rises: the
// trader hears of the lost session once, from the alert that offers the way on.
void showSessionEnded(const QString& module, const QString& title, const QString& message, const QString& button);
// A button for each given (non-null) title, both default style, the positive one first; a
// handler may be empty. An outcome without a message is told all the same (in
// outcomeWithoutWords()) and its buttons run their handlers; only what is no outcome (a form
// check, a poller's repeat) says nothing for an empty message.
void showChoice(const QString& module, const AlertCause& cause, const QString& title, const QString& message,
                const QString& positiveName,
                const QString& negativeName, std::function<void()> positiveHandler,
                std::function<void()> negativeHandler);
// GUI thread: a grey rounded banner 80 points narrower than the window, centred
// bottomDistance points above the window's bottom, that fades out over 3 s and goes.
// Nothing without a view.
QWidget* showInfoFrame(const QString& text, QWidget* view, int bottomDistance = 120);

} // namespace ModuleAlerts

class ReLogonLatch;

namespace ModuleAlerts {
// The re-logon step for a re-logon code: the first report of the session (the latch's
// one atomic test-and-set, taken on the reporting thread) calls host(message) on the GUI
// thread and then runs end (the module's end of session: its memory's dispose) on the
// reporting thread; every later report until the latch is reset does nothing. Answers
// whether this report was the one. A null latch reports nothing.
bool reportReLogon(ReLogonLatch* latch, const QString& message, std::function<void(const QString&)> host,
                   const std::function<void()>& end);
} // namespace ModuleAlerts

// The once-per-session re-logon mark.
class ReLogonLatch {
public:
    // True for exactly one caller between two reset()s.
    bool tryRaise() { return !raised_.exchange(true, std::memory_order_acq_rel); }
    bool isRaised() const { return raised_.load(std::memory_order_acquire); }
    // A new session: the next re-logon code counts again.
    void reset() { raised_.store(false, std::memory_order_release); }

private:
    std::atomic<bool> raised_{false};
};

namespace ModuleAlerts {
// The re-logon road of a module whose store keeps its latch and its session's trade
// management (memory->reLogonLatch(), memory->session()->tradeManagerCommunicate): trade
// management is told once, then the store's session ends.
template <typename Memory>
bool reportReLogonOf(const std::shared_ptr<Memory>& memory, const QString& message)
{
    if (!memory) return false;
    auto* host = memory->session()->tradeManagerCommunicate;
    return reportReLogon(
        &memory->reLogonLatch(), message,
        [host](const QString& m) {
            if (host) host->exitTradeManagerwithTradeError(m);
        },
        [memory] { memory->dispose(); });
}
} // namespace ModuleAlerts

} // namespace qorv
