#pragma once
// A form that sends an order, an application or a declaration stays locked from the
// moment the request goes out until that request's own reply or failure arrives. The
// form's other requests (a quantity query, a property list) reply on the same delegate
// and may come first; they never unlock it, and while it is locked a second tap sends
// nothing. The GUI thread never waits for the exchange: the request goes out
// asynchronously, and its outcome comes back to a callback of its own, which carries
// the ticket that releases the lock.
//
// After a request that creates something on the server has gone out whole, a transport
// failure does not say it failed: the server may have accepted it and lost only the
// reply. unknownOutcomeText gives the text for that case; the form then has the list
// that would show the outcome queried again.
//
// GUI thread only.
#include "HttpTrade/HttpTrade.h"
#include "TradeKit/ModuleProfile.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace qorv {

class Bundle;

class InFlightLock {
public:
    using Ticket = quint64;

    // Takes the lock for a request about to go out; nothing while one is out already.
    std::optional<Ticket> acquire();
    // The outcome of the request that holds ticket: unlocks and answers true. Any other
    // ticket changes nothing.
    bool release(Ticket ticket);
    bool isLocked() const { return holder_.has_value(); }
    // Called with the new state whenever the lock is taken or given back (to show the
    // form busy and refuse touches while it is locked).
    void setOnChange(std::function<void(bool locked)> onChange) { onChange_ = std::move(onChange); }

    // Sends request asynchronously under the lock; false (and nothing sent) while it is
    // locked. done gets the typed reply or the error on the main queue, after the lock
    // has been given back; it is dropped with receiver, which must own this lock.
    template <typename ReplyT, typename Request>
    bool send(HttpTrade& transport, std::shared_ptr<const Request> request, LifetimeGuard receiver,
              std::function<void(TypedReply<ReplyT>)> done)
    {
        const std::optional<Ticket> ticket = acquire();
        if (!ticket) return false;
        transport.sendAsync<ReplyT>(std::move(request), std::move(receiver),
                                    [this, t = *ticket, done = std::move(done)](TypedReply<ReplyT> reply) {
                                        release(t);
                                        if (done) done(std::move(reply));
                                    });
        return true;
    }

    // The same send for an action (an order placed or cancelled, money moved, an
    // application, declaration or contract change), on the transport's one road for it
    // (HttpTrade::sendAction): the reply is delivered while the transport lives, whether or
    // not screen does. The lock is given back only while it still exists; done then runs
    // with screen, or with null once the screen is gone, and must touch nothing the screen
    // owned unless it has it. forgetResendable empties what a second tap would send again;
    // the transport runs it when the answer was lost after the request went out whole and
    // the screen still lives. screen must own this lock.
    template <typename ReplyT, typename Request, typename Screen>
    bool sendOutliving(HttpTrade& transport, std::shared_ptr<const Request> request, Screen* screen,
                       std::function<void(TypedReply<ReplyT>, Screen* screenOrNull)> done,
                       Resendable forgetResendable)
    {
        return sendOutlivingOn<ReplyT>(transport, nullptr, std::move(request), screen, std::move(done),
                                       std::move(forgetResendable));
    }
    // The same, holding the transport until the reply is delivered: leaving a screen may
    // end its module's session (trade management logs every module out when its main page
    // shows again), and the session's transport goes with it, dropping every answer still
    // on its way.
    template <typename ReplyT, typename Request, typename Screen>
    bool sendOutliving(std::shared_ptr<HttpTrade> transport, std::shared_ptr<const Request> request, Screen* screen,
                       std::function<void(TypedReply<ReplyT>, Screen* screenOrNull)> done,
                       Resendable forgetResendable)
    {
        if (!transport) return false;
        HttpTrade& on = *transport;
        return sendOutlivingOn<ReplyT>(on, std::move(transport), std::move(request), screen, std::move(done),
                                       std::move(forgetResendable));
    }
    // The key of the unknown-outcome text in a module's string table.
    static inline const QString kUnknownOutcomeKey = QStringLiteral("requestOutcomeUnknown");
    // What a failed request that creates an order, application or transfer tells the
    // trader: the transport's text when the request never went out whole; once it had,
    // that the outcome is unknown and the list is being refreshed (the module's text, else
    // the trade kit's).
    static QString failureText(const QorvError& error, const Bundle& moduleBundle);
    static bool outcomeUnknown(const QorvError& error) { return HttpTrade::requestWasSent(error); }
    // The road of a failure whose outcome is unknown: logs it for sender (a class name),
    // hands the unknown-outcome text to show (the module's error tool), and posts the
    // module's notification that has the lists showing the outcome query again.
    static void reportUnknownOutcome(const QorvError& error, const ModuleProfile& module, const QString& sender,
                                     const QString& requeryNotification, QObject* poster,
                                     const std::function<void(const QString& text)>& show);

    InFlightLock() = default;
    // A reply that outlives its screen finds the lock through self_; a copy would not be
    // the lock the request holds.
    InFlightLock(const InFlightLock&) = delete;
    InFlightLock& operator=(const InFlightLock&) = delete;

private:
    template <typename ReplyT, typename Request, typename Screen>
    bool sendOutlivingOn(HttpTrade& transport, std::shared_ptr<HttpTrade> kept, std::shared_ptr<const Request> request,
                         Screen* screen, std::function<void(TypedReply<ReplyT>, Screen* screenOrNull)> done,
                         Resendable forgetResendable)
    {
        const std::optional<Ticket> ticket = acquire();
        if (!ticket) return false;
        // Let go of on the GUI thread with the delivery: the worker's copies of the
        // callback hold only the box, so the transport never ends on its own worker.
        auto keep = std::make_shared<std::shared_ptr<HttpTrade>>(std::move(kept));
        transport.sendAction<ReplyT>(
            std::move(request), screen,
            std::function<void(TypedReply<ReplyT>, Screen*)>(
                [lock = std::weak_ptr<InFlightLock*>(self_), t = *ticket, done = std::move(done),
                 keep](TypedReply<ReplyT> reply, Screen* screenOrNull) {
                    const std::shared_ptr<HttpTrade> transportHeld = std::move(*keep);
                    if (const auto held = lock.lock()) (*held)->release(t);
                    if (done) done(std::move(reply), screenOrNull);
                }),
            std::move(forgetResendable));
        return true;
    }

    // Expires with the lock, so a reply delivered after its screen went never releases a
    // lock that is no more.
    const std::shared_ptr<InFlightLock*> self_ = std::make_shared<InFlightLock*>(this);
    std::optional<Ticket> holder_;
    Ticket next_ = 1;
    std::function<void(bool)> onChange_;
};

} // namespace qorv
