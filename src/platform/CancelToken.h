#pragma once
// Work a waiting trader may give up while it still runs on a worker (a module's start on
// a silent centre). The waiting side keeps the token and cancels it; the work runs inside
// a CancelToken::Scope on its own thread, and what it does there learns of the cancel:
// - a network transfer under way gives up within about a second, as on a polling thread
//   asked to stop, and any later one at once, so the work ends instead of waiting out
//   every time-out in turn;
// - what the work hands on (MainQueue::post and sync, DispatchQueue::async) runs inside
//   the same token, so a screen or alert it presents after the cancel is dropped
//   (ViewController::presentViewController): the trader who left the wait is not told,
//   over whatever they opened since, how the work they left ended.
// A null token (the default) is never cancelled and a scope of it changes nothing.
#include <atomic>
#include <memory>

namespace qorv {

class CancelToken {
public:
    CancelToken() = default;
    // A fresh token, not cancelled.
    static CancelToken create();

    bool isNull() const { return !state_; }
    // Any thread; cancelling twice is cancelling once.
    void cancel() const;
    bool isCancelled() const;

    // The token of the work the calling thread does now (null outside every scope).
    static CancelToken current();
    static bool currentIsCancelled();

    // Makes token the calling thread's current one until the scope ends; scopes nest.
    class Scope {
    public:
        explicit Scope(const CancelToken& token);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::shared_ptr<std::atomic<bool>> previous_;
    };

private:
    explicit CancelToken(std::shared_ptr<std::atomic<bool>> state) : state_(std::move(state)) {}
    std::shared_ptr<std::atomic<bool>> state_;
};

} // namespace qorv
