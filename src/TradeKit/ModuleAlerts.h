#pragma once
// The error tool's rules that every trading module keeps:
// - One alert at a time per module. An alert of a module that still has one on screen is
//   dropped, so a poller that fails every few seconds while the network is down never
//   stacks alerts the trader has to close one by one.
// - One re-logon per session. The first re-logon code of a session makes one call back
//   to trade management and ends the session; every later one, from whichever thread,
//   is dropped until the next session starts. The test and the set are one atomic step.
// Alerts are built and shown on the GUI thread: inline when the caller is on it,
// otherwise posted without waiting.
#include "platform/ui/AlertController.h"

#include <QString>
#include <atomic>
#include <functional>

namespace qorv {

namespace ModuleAlerts {

// Presents the alert make() builds over the key window, unless the module (a profile's
// module key) has an alert of this kind on screen; make() is not called then.
void present(const QString& module, std::function<AlertController*()> make);
// Whether the module has an alert on screen (GUI thread).
bool isShowing(const QString& module);
// The module's alert on screen, or nullptr (GUI thread).
AlertController* showing(const QString& module);

// Runs fn on the GUI thread: inline when already there, else posted without waiting.
void onGuiThread(std::function<void()> fn);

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

} // namespace qorv
