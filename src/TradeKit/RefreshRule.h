#pragma once
// When a list screen that keeps a refresh flag asks its server again: at once on each of
// its notifications (also setting the flag), and when it comes back into view after 21
// whole seconds or more away, or with the flag set. Coming back clears the flag; the first
// appearance, which follows the screen's own first query, asks nothing more.
//
// Notifications may be posted on any thread (the trade-day change comes from the
// system-time thread, another module's trade broadcast from its poller): the flag is
// atomic and the query always runs on the GUI thread, and not at all once the screen is
// gone. Time is the injectable Clock's, so tests move it instead of waiting.
#include "platform/Clock.h"

#include <QDateTime>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

class QObject;

namespace qorv {

struct ModuleProfile;

class RefreshRule {
public:
    static constexpr qint64 kAwaySeconds = 21;

    explicit RefreshRule(std::shared_ptr<Clock> clock = Clock::current());

    // Each post of one of names (any sender, any thread) sets the flag and runs query on
    // the GUI thread while screen lives; with no query, a post only sets the flag for the
    // screen's next appearance. The observers go with the screen.
    void observe(const ModuleProfile& module, QObject* screen, const QStringList& names,
                 std::function<void()> query = {});

    void setFlag() { flag_->store(true); }
    bool flag() const { return flag_->load(); }
    // viewDidDisappear: remembers when.
    void viewDidDisappear();
    // viewDidAppear: whether to query now; the flag is cleared either way.
    bool viewDidAppear();

private:
    std::shared_ptr<Clock> clock_;
    // Shared with the observers: a post on another thread may race the screen's end.
    std::shared_ptr<std::atomic<bool>> flag_ = std::make_shared<std::atomic<bool>>(false);
    // On the clock's steady reading (time away is a length, whatever the wall clock does);
    // -1: not yet gone.
    qint64 disappeared_ = -1;
};

} // namespace qorv
