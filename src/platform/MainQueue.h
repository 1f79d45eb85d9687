#pragma once
#include <QObject>
#include <functional>

namespace qorv {

// The GUI thread's queue. post() runs the function later on the GUI thread, after the
// current call (and whatever else is already queued) has returned, from any thread.
class MainQueue {
public:
    static void post(std::function<void()> fn);
    // Posts fn, dropped if ctx has been destroyed by the time it would run. ctx is read
    // on the calling thread: from a worker, use postGuarded (platform/GuardedPost.h) with
    // a QPointer taken on the GUI thread instead (a debug build stops on a raw context
    // handed over from a worker).
    static void post(const QObject* ctx, std::function<void()> fn);
    // Runs fn after ms milliseconds on the GUI thread, dropped if ctx is gone.
    static void after(int ms, const QObject* ctx, std::function<void()> fn);
    static bool isMainThread();
    // Runs fn on the GUI thread: inline when already there, else posted and waited for.
    static void sync(const std::function<void()>& fn);
};

} // namespace qorv
