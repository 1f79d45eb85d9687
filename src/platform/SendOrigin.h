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
// A request that leaves says whether it acts at the centre or only reads (Leaving): the
// outcome of an action is its sender's whatever happened since, a read's answer only
// speaks while what it read for still stands, and the taker keeps which it was.
#include <functional>
#include <memory>

namespace qorv {

class SendOrigin {
public:
    using Value = std::shared_ptr<const void>;
    // What leaves: work queued or a request that only reads (Other), or a request that
    // acts at the centre (Action).
    enum class Leaving { Other, Action };

    // Whom what leaves is made for, when that is not simply whoever is current. The layer
    // that knows whom derives from it; here it is only carried.
    struct For {
        virtual ~For() = default;
    };
    using ForValue = std::shared_ptr<const For>;

    // How an origin is taken: what leaves, whom it is made for (null: nobody in
    // particular), and, for a renewal, the origin of the work it renews (else null).
    using Taker = std::function<Value(Leaving leaving, const ForValue& madeFor, const Value& renewing)>;
    // Installs how an origin is taken (once, by the layer that knows what to carry).
    static void setTaker(Taker taker);
    // A fresh origin, as things stand now, made for the For in force on this thread (null
    // when no taker is installed).
    static Value take(Leaving leaving = Leaving::Other);
    // A request leaves now from work that carries an origin: that work's origin becomes
    // this moment's, marked with what leaves and made for madeFor (the transport's; null:
    // the For in force on this thread, else the taker keeps the renewed work's), for the
    // rest of its scope. Nothing outside a scope.
    static void renew(Leaving leaving, const ForValue& madeFor = nullptr);
    // The origin in force on this thread, or null.
    static Value current();
    // The For in force on this thread (ForScope), or null.
    static ForValue madeFor();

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

    // Puts a For in force on this thread for the scope's lifetime: what leaves in it, and
    // work queued in it, is made for that one. A null For leaves the one in force.
    class ForScope {
    public:
        explicit ForScope(ForValue madeFor);
        ~ForScope();
        ForScope(const ForScope&) = delete;
        ForScope& operator=(const ForScope&) = delete;

    private:
        ForValue previous_;
    };
};

} // namespace qorv
