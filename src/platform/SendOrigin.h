#pragma once
// Where a request came from, carried to its answer. It is taken on the sending thread
// when the request leaves and is in force on the GUI thread while the answer is
// delivered, so that what the answer raises speaks for the state of things when the
// request left, not when its answer came back (an answer may arrive after the session
// that asked has ended and another has begun).
//
// What is taken is the business of the layer that installs the taker (the trading
// modules take which of their sessions ran); to the layers below, an origin is an
// opaque value. Work queued on a background queue takes one as it is queued; a request
// that leaves from such work renews it, so the work's answer goes with the moment its
// request left; what the GUI thread is handed from work with an origin carries it on.
#include <functional>
#include <memory>

namespace qorv {

class SendOrigin {
public:
    using Value = std::shared_ptr<const void>;

    // Installs how an origin is taken (once, by the layer that knows what to carry).
    static void setTaker(std::function<Value()> taker);
    // A fresh origin, as things stand now (null when no taker is installed).
    static Value take();
    // A request leaves now from work that carries an origin: that work's origin becomes
    // this moment's, for the rest of its scope. Nothing outside a scope.
    static void renew();
    // The origin in force on this thread, or null.
    static Value current();

    // Puts an origin in force on this thread for the scope's lifetime.
    class Scope {
    public:
        explicit Scope(Value origin);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Value previous_;
    };
};

} // namespace qorv
