#pragma once
// Process state that outlives a session (log sinks, caches, counters, replaced
// handlers) and that a fresh start, such as the next test, must not see. A piece that
// keeps such state registers how to forget it, once, from the file that owns it:
//
//   namespace { const bool logReset = ResetHooks::add("log", [] { QorvLog::resetForTests(); }); }
//
// A piece whose object file is not linked has no state to forget, so a registration
// that only runs when it is linked is exactly right.
#include <QStringList>
#include <functional>

namespace qorv {

class ResetHooks {
public:
    // Registers a hook under a name (for diagnostics); returns true so the call can
    // initialise a constant at namespace scope.
    static bool add(const char* name, std::function<void()> hook);
    // Returns the process to its starting state: drops every shared instance, runs the
    // registered hooks newest first, then forgets the platform's own run-time values
    // (settings set at run time, the clock, what user defaults have read, the folders).
    static void runAll();
    // The names registered so far, oldest first.
    static QStringList names();
};

} // namespace qorv
