#pragma once
// The dispatcher every screen, thread and service sends its requests through. It holds
// one transport for one server URL and offers three ways to send a record: asynchronously
// with a callback, synchronously with a callback, and synchronously with the reply as
// the result; the typed forms hand over the reply as the class the caller expects.
// Callbacks always arrive on the main queue, after the sending call has returned, and
// only while their delegate (or receiver) and the dispatcher itself still exist.
//
// Dropping a dispatcher never waits for its exchanges: they end on their workers, which
// share the transport with it, and their callbacks are dropped.
//
// A dispatcher runs its asynchronous exchanges in two lanes: queries on one queue, actions
// (RequestKind::Action) on one of their own. A query may wait out its whole time-out on a
// slow centre, and a module's pages ask many; an order, an application or a transfer
// never waits for a worker behind them.
#include "HttpTrade/BinaryRecord.h"
#include "HttpTrade/HTTPCommunicate.h"
#include "HttpTrade/RequestKind.h"
#include "HttpTrade/RequestVO.h"
#include "platform/WeakDelegate.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/SendOrigin.h"

#include <QPointer>
#include <QVariantMap>
#include <functional>
#include <future>
#include <memory>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <typeinfo>

namespace qorv {

// Callback interface of everything that sends XML records with a delegate.
class ProtocolGetReponseVO {
public:
    virtual ~ProtocolGetReponseVO() = default;
    // The exchange produced a record (nullptr when the request's getResponseVO gave none).
    virtual void didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO) = 0;
    // The exchange failed with one of the transport errors.
    virtual void didFailWithError(const QorvError& error) = 0;
};

// The same for binary records. An object that sends both kinds implements both; one
// didFailWithError override serves the two.
class ProtocolGetBinaryReponseVO {
public:
    virtual ~ProtocolGetBinaryReponseVO() = default;
    virtual void didReceiveBinaryResponseVO(const std::shared_ptr<BinaryResponseVO>& responseVO) = 0;
    virtual void didFailWithError(const QorvError& error) = 0;
};

using ResponseDelegate = WeakDelegate<ProtocolGetReponseVO>;
using BinaryResponseDelegate = WeakDelegate<ProtocolGetBinaryReponseVO>;

// A reply as the class the caller expects, or the error that stands in for it: a
// transport failure, a reply that could not be read, or a reply of another class.
template <typename ReplyT>
struct TypedReply {
    std::shared_ptr<ReplyT> reply;   // set exactly when error is not
    std::optional<QorvError> error;

    bool ok() const { return !error; }
    ReplyT* operator->() const { return reply.get(); }
};

// What a second tap on the form that sent an action would send again, and the step that
// empties it once the action's answer is lost after the request went out whole: the
// server may have acted, and a second tap must not act twice. It is never empty: a form
// writes its step at the call (a lambda), or says by name why a second tap would send
// nothing again (Resendable::nothing("why")). A nullptr, a default or an empty
// std::function does not compile.
class Resendable {
public:
    template <typename Step, typename = std::enable_if_t<!std::is_same_v<std::decay_t<Step>, Resendable>>>
    Resendable(Step step) : step_(std::move(step))
    {
        static_assert(std::is_class_v<std::decay_t<Step>> && !isFunctionWrapper<std::decay_t<Step>>::value,
                      "the step that empties what a second tap would resend is written at the call (a lambda) "
                      "or named by Resendable::nothing(\"why\"); a function pointer or a std::function may be empty");
        static_assert(std::is_invocable_v<std::decay_t<Step>&>, "a second tap's step takes no argument");
    }
    Resendable(std::nullptr_t) = delete;

    // A form whose second tap would send nothing again (its fields emptied as it sent, or
    // no fields at all) says why, in words.
    template <std::size_t N>
    static Resendable nothing(const char (&why)[N])
    {
        static_assert(N > 1, "say why a second tap would send nothing again");
        return Resendable(Why{}, why);
    }
    // A step a caller described before the send, in a field its type cannot keep from
    // being empty: an empty one is a mistake in the client, reported like a request on
    // the wrong road, and then forgets nothing. sender names the caller for the report.
    static Resendable described(std::function<void()> step, const char* sender);

    // Empties what a second tap would send again.
    void operator()() const
    {
        if (step_) step_();
    }
    // The reason a form gave for having nothing to forget; null for a real step.
    const char* forgetsNothingBecause() const { return why_; }

private:
    template <typename T>
    struct isFunctionWrapper : std::false_type {};
    template <typename Signature>
    struct isFunctionWrapper<std::function<Signature>> : std::true_type {};
    struct Why {};
    Resendable(Why, const char* why) : why_(why) {}
    struct Described {};
    Resendable(Described, std::function<void()> step) : step_(std::move(step)) {}

    std::function<void()> step_;
    const char* why_ = nullptr;
};

// A record class below Base: the overloads that check its declared kind take it; Base
// itself goes to the road that checks the kind when it runs.
template <typename Request, typename Base>
inline constexpr bool isRecordOf =
    std::is_base_of_v<Base, std::remove_cv_t<Request>> && !std::is_same_v<std::remove_cv_t<Request>, Base>;

class HttpTrade {
public:
    // Transport error codes.
    enum ErrorCode : qint64 {
        ErrorEmptyRequest = 1,
        ErrorNoProtocol = 2,
        ErrorServerBusy = 3,
        ErrorNetworkUnavailable = 4,
        // The server answered with more than one reply may hold (bytes beyond the cap, or a
        // list longer than a trader can use): refused whole, shown to the trader as such.
        ErrorReplyTooLarge = 5,
    };

    // A transport for the URL with 20 s and GB18030.
    explicit HttpTrade(const QString& communicateURL);
    // Keeps the given transport (its URL becomes the dispatcher's).
    explicit HttpTrade(std::shared_ptr<HTTPCommunicate> httpCommunicate);
    // Returns at once; exchanges still running end on their own and report to no one.
    ~HttpTrade();
    HttpTrade(const HttpTrade&) = delete;
    HttpTrade& operator=(const HttpTrade&) = delete;

    bool allowBlankLabel() const { return allowBlankLabel_.load(); }
    void setAllowBlankLabel(bool allow);
    const QString& communicateURL() const { return communicateURL_; }
    const std::shared_ptr<HTTPCommunicate>& httpCommunicate() const { return httpCommunicate_; }
    // The query lane: every asynchronous query, and work a module runs beside its queries.
    DispatchQueue& communicateAsyncQueue() { return *asyncQueue_; }
    DispatchQueue& communicateSyncQueue() { return *syncQueue_; }
    // The action lane: the exchanges of sendAction (and awaitAction), and nothing else.
    DispatchQueue& communicateActionQueue() { return *actionQueue_; }

    // The delegate roads, for queries only: a record whose type declares an action does
    // not compile here (its outcome is the trader's and goes through sendAction); one sent
    // through a base pointer is refused when it runs (logged, not sent, the delegate told
    // ErrorEmptyRequest), and a debug build stops there.
    // XML records.
    void sendAsynchronousRequestVO(std::shared_ptr<const RequestVO> request, ResponseDelegate delegate);
    template <typename Request, typename = std::enable_if_t<isRecordOf<Request, RequestVO>>>
    void sendAsynchronousRequestVO(std::shared_ptr<Request> request, ResponseDelegate delegate)
    {
        static_assert(!declaresAction<Request>, "an action goes through HttpTrade::sendAction, whose outcome outlives its screen");
        sendAsynchronousRequestVO(std::shared_ptr<const RequestVO>(std::move(request)), std::move(delegate));
    }
    // Blocks until the exchange has ended; the callback runs later on the main queue.
    void sendSynchronousRequestVO(const RequestVO* request, ResponseDelegate delegate);
    template <typename Request, typename = std::enable_if_t<isRecordOf<Request, RequestVO>>>
    void sendSynchronousRequestVO(const Request* request, ResponseDelegate delegate)
    {
        static_assert(!declaresAction<Request>, "an action goes through HttpTrade::sendAction, whose outcome outlives its screen");
        sendSynchronousRequestVO(static_cast<const RequestVO*>(request), std::move(delegate));
    }
    // Runs on the caller's thread. On failure a plain ResponseVO whose `error` is set;
    // nullptr when the request's getResponseVO gives none.
    std::shared_ptr<ResponseVO> sendSynchronousRequestVO(const RequestVO* request);
    template <typename Request, typename = std::enable_if_t<isRecordOf<Request, RequestVO>>>
    std::shared_ptr<ResponseVO> sendSynchronousRequestVO(const Request* request)
    {
        static_assert(!declaresAction<Request>, "an action goes through HttpTrade::sendAction, whose outcome outlives its screen");
        return sendSynchronousRequestVO(static_cast<const RequestVO*>(request));
    }

    // Binary records.
    void sendAsynchronousBinaryRequestVO(std::shared_ptr<const BinaryRequestVO> request, BinaryResponseDelegate delegate);
    template <typename Request, typename = std::enable_if_t<isRecordOf<Request, BinaryRequestVO>>>
    void sendAsynchronousBinaryRequestVO(std::shared_ptr<Request> request, BinaryResponseDelegate delegate)
    {
        static_assert(!declaresAction<Request>, "an action goes through HttpTrade::sendAction, whose outcome outlives its screen");
        sendAsynchronousBinaryRequestVO(std::shared_ptr<const BinaryRequestVO>(std::move(request)), std::move(delegate));
    }
    void sendSynchronousBinaryRequestVO(const BinaryRequestVO* request, BinaryResponseDelegate delegate);
    template <typename Request, typename = std::enable_if_t<isRecordOf<Request, BinaryRequestVO>>>
    void sendSynchronousBinaryRequestVO(const Request* request, BinaryResponseDelegate delegate)
    {
        static_assert(!declaresAction<Request>, "an action goes through HttpTrade::sendAction, whose outcome outlives its screen");
        sendSynchronousBinaryRequestVO(static_cast<const BinaryRequestVO*>(request), std::move(delegate));
    }
    std::shared_ptr<BinaryResponseVO> sendSynchronousBinaryRequestVO(const BinaryRequestVO* request);
    template <typename Request, typename = std::enable_if_t<isRecordOf<Request, BinaryRequestVO>>>
    std::shared_ptr<BinaryResponseVO> sendSynchronousBinaryRequestVO(const Request* request)
    {
        static_assert(!declaresAction<Request>, "an action goes through HttpTrade::sendAction, whose outcome outlives its screen");
        return sendSynchronousBinaryRequestVO(static_cast<const BinaryRequestVO*>(request));
    }

    // Typed forms, for XML and binary records alike. The callback gets the reply as
    // ReplyT or an error: a transport failure or an unreadable reply as the forms above
    // report it, a reply of another class (or none) as ErrorNoProtocol. It runs on the
    // main queue after the call returns, and not at all once receiver is gone.
    // Queries only: an action's answer would go with the screen. A record whose type
    // declares an action does not compile here; one sent through a base pointer is refused
    // when it runs (logged, not sent, the callback told ErrorEmptyRequest), and a debug
    // build stops there. An action goes through sendAction instead.
    template <typename ReplyT, typename Request>
    void sendAsync(std::shared_ptr<const Request> request, LifetimeGuard receiver,
                   std::function<void(TypedReply<ReplyT>)> callback);

    // The one road of an action (RequestKind::Action). Its outcome is the trader's, so it
    // is delivered on the main queue whatever has gone since the request left: the screen
    // that sent it, even this dispatcher. done gets the reply or the error with screen while
    // it lives, and with null once it has gone: it must then tell success, refusal, an
    // unknown outcome and a re-logon through the module's own road, touching nothing the
    // screen owned. forgetResendable empties what a second tap on the form would send
    // again (an amount, a quantity, a password); it runs, before done, when the answer was
    // lost after the request had gone out whole (requestWasSent) and the screen still
    // lives; it is required, and cannot be empty (see Resendable). A record whose type
    // declares a query does not compile here; one sent through a base pointer is stopped
    // when it runs, in a debug build.
    template <typename ReplyT, typename Request, typename Screen>
    void sendAction(std::shared_ptr<const Request> request, Screen* screen,
                    std::function<void(TypedReply<ReplyT>, Screen* screenOrNull)> done,
                    Resendable forgetResendable);

    // The action road for a worker that decides what follows from an action's outcome (a
    // close panel's reverse order goes only once the close was accepted; the forced password
    // change at logon goes on to the fund password): the action goes through sendAction from
    // the main queue, and the calling worker waits for its outcome and tells it through its
    // module's road. It holds the outcome itself, so there is no form for the road to empty.
    // Never on the GUI thread, which would wait for itself: a debug build stops such a call,
    // and a release build sends nothing and answers ErrorEmptyRequest.
    template <typename ReplyT, typename Request>
    TypedReply<ReplyT> awaitAction(std::shared_ptr<const Request> request);

    // The protocol of a request, for messages: its name, or its type for a binary record.
    static QString protocolOf(const ProtocolRequestVO* request);
    static QString protocolOf(const ProtocolBinaryRequestVO* request);
    // What a debug build does with a request sent on the wrong road (the message names the
    // road and the protocol), once the mistake is logged. By default it stops the program;
    // tests of the roads replace it, and then see what a release build does next.
    using RoadMistakeHandler = std::function<void(const QString& message)>;
    static void setRoadMistakeHandler(RoadMistakeHandler handler);
    // Runs on the caller's thread. Queries only, as sendAsync.
    template <typename ReplyT, typename Request>
    TypedReply<ReplyT> sendSync(const Request* request);

    // The user-info key of a transport error that came after the request went out whole.
    static inline const QString kRequestSentKey = QStringLiteral("requestSent");
    // Whether the failed exchange had sent its request: the server may have acted on it,
    // so a failure is no proof that an order, application or transfer did not happen.
    static bool requestWasSent(const QorvError& error) { return error.userInfo.value(kRequestSentKey).toBool(); }

    // The transport's error domain, codes and texts.
    static QString errorDomain();
    static QString errorTextForCode(qint64 code);
    static QorvError errorWithCode(qint64 code);
    static QorvError errorWithCode(qint64 code, const QVariantMap& userInfo);

    // What an exchange on a worker needs after the dispatcher may be gone: the
    // transport, and whether anyone still listens.
    struct Shared {
        explicit Shared(std::shared_ptr<HTTPCommunicate> t) : transport(std::move(t)) {}
        std::shared_ptr<HTTPCommunicate> transport;
        std::atomic<bool> open{true};
    };

private:
    friend class Resendable;
    // The run-time half of a query road's check, for a record whose type does not say:
    // true when the record is an action, which the road then refuses, in every build. Sent
    // on a query road its outcome would go with the screen, and the trader might never
    // learn that an order went out; refused, the sender hears ErrorEmptyRequest and sends
    // nothing.
    template <typename Request>
    static bool refuseActionOn(const char* road, const Request* request)
    {
        if (kindOf(request) != RequestKind::Action) return false;
        roadMistake(road, protocolOf(request), "an action goes through sendAction, whose outcome outlives its screen");
        return true;
    }
    // Reports a request sent on a road its kind does not take: logged in every build; a
    // debug build then stops (or calls the tests' handler).
    static void roadMistake(const char* road, const QString& protocol, const char* why);
    // What a refused send answers.
    static QorvError refusedSendError() { return errorWithCode(ErrorEmptyRequest); }
    template <typename Request>
    static RequestKind kindOf(const Request* request)
    {
        return request ? request->requestKind() : RequestKind::Query;
    }
    // sendAsync without the road check; an action's answer outlives the dispatcher.
    template <typename ReplyT, typename Request>
    void sendTyped(std::shared_ptr<const Request> request, LifetimeGuard receiver,
                   std::function<void(TypedReply<ReplyT>)> callback);

    // Runs the block with the shared state on the lane of kind: actions on their own.
    void onWorker(RequestKind kind, std::function<void(const std::shared_ptr<Shared>&)> block);
    // Runs deliver on the main queue later, unless the dispatcher is gone by then and the
    // delivery is not one that outlives it.
    static void deliverLater(const std::shared_ptr<Shared>& shared, std::function<void()> deliver,
                             bool outlivesDispatcher = false);
    static std::shared_ptr<ResponseVO> exchangeWith(HTTPCommunicate& transport, const RequestVO* request,
                                                    std::optional<QorvError>* error);
    static std::shared_ptr<BinaryResponseVO> exchangeWith(HTTPCommunicate& transport, const BinaryRequestVO* request,
                                                          std::optional<QorvError>* error);
    // Tells delegate, later on the main queue, that its send was refused.
    template <typename Protocol>
    static void deliverRefusal(const std::shared_ptr<Shared>& shared, WeakDelegate<Protocol> delegate);
    template <typename Request, typename Protocol>
    static void exchangeAndDeliver(const std::shared_ptr<Shared>& shared, const Request* request,
                                   WeakDelegate<Protocol> delegate, bool outlivesDispatcher);
    template <typename ReplyT, typename Request>
    static TypedReply<ReplyT> typedExchange(HTTPCommunicate& transport, const Request* request);
    static QorvError wrongReplyError(const char* expected);

    std::shared_ptr<Shared> shared_;
    std::shared_ptr<HTTPCommunicate> httpCommunicate_;
    QString communicateURL_;
    std::atomic<bool> allowBlankLabel_{true};
    std::unique_ptr<DispatchQueue> asyncQueue_;
    std::unique_ptr<DispatchQueue> syncQueue_;
    std::unique_ptr<DispatchQueue> actionQueue_;
};

template <typename ReplyT, typename Request>
TypedReply<ReplyT> HttpTrade::typedExchange(HTTPCommunicate& transport, const Request* request)
{
    TypedReply<ReplyT> out;
    auto response = exchangeWith(transport, request, &out.error);
    if (out.error) return out;
    out.reply = std::dynamic_pointer_cast<ReplyT>(response);
    if (!out.reply) out.error = wrongReplyError(typeid(ReplyT).name());
    return out;
}

template <typename ReplyT, typename Request>
void HttpTrade::sendAsync(std::shared_ptr<const Request> request, LifetimeGuard receiver,
                          std::function<void(TypedReply<ReplyT>)> callback)
{
    static_assert(!declaresAction<Request>, "an action goes through HttpTrade::sendAction, whose outcome outlives its screen");
    if (refuseActionOn("sendAsync", request.get())) {
        // Told later on the main queue, as an exchange would be: never inside this call.
        deliverLater(shared_, [receiver = std::move(receiver), callback = std::move(callback)] {
            const auto pinned = receiver.pin();
            if (!receiver.alive()) return;
            TypedReply<ReplyT> refused;
            refused.error = refusedSendError();
            callback(std::move(refused));
        });
        return;
    }
    sendTyped<ReplyT>(std::move(request), std::move(receiver), std::move(callback));
}

template <typename ReplyT, typename Request>
void HttpTrade::sendTyped(std::shared_ptr<const Request> request, LifetimeGuard receiver,
                          std::function<void(TypedReply<ReplyT>)> callback)
{
    // An action's answer is delivered even when the dispatcher itself has gone with the
    // session that owned it, as leaving a module's screens ends that module's session.
    const RequestKind kind = kindOf(request.get());
    const bool outlives = receiver.isUnwatched() || kind == RequestKind::Action;
    onWorker(kind, [request = std::move(request), receiver = std::move(receiver), callback = std::move(callback),
              outlives](const std::shared_ptr<Shared>& shared) {
        auto result = std::make_shared<TypedReply<ReplyT>>(typedExchange<ReplyT>(*shared->transport, request.get()));
        deliverLater(shared, [receiver, callback, result] {
            const auto pinned = receiver.pin();
            if (receiver.alive()) callback(std::move(*result));
        }, outlives);
    });
}

template <typename ReplyT, typename Request, typename Screen>
void HttpTrade::sendAction(std::shared_ptr<const Request> request, Screen* screen,
                           std::function<void(TypedReply<ReplyT>, Screen* screenOrNull)> done,
                           Resendable forgetResendable)
{
    static_assert(!declaresQuery<Request>, "a query goes with its screen through HttpTrade::sendAsync");
    if (request && kindOf(request.get()) != RequestKind::Action)
        roadMistake("sendAction", protocolOf(request.get()), "a query goes with its screen through sendAsync");
    sendTyped<ReplyT>(
        std::move(request), LifetimeGuard::unwatched(),
        [screen = QPointer<Screen>(screen), done = std::move(done),
         forget = std::move(forgetResendable)](TypedReply<ReplyT> reply) {
            Screen* alive = screen.data();
            if (alive && !reply.ok() && requestWasSent(*reply.error)) forget();
            if (done) done(std::move(reply), alive);
        });
}

template <typename ReplyT, typename Request>
TypedReply<ReplyT> HttpTrade::awaitAction(std::shared_ptr<const Request> request)
{
    static_assert(!declaresQuery<Request>, "a query goes with its screen through HttpTrade::sendAsync or sendSync");
    if (MainQueue::isMainThread()) {
        roadMistake("awaitAction", protocolOf(request.get()), "the GUI thread never waits on the network");
        TypedReply<ReplyT> refused;
        refused.error = errorWithCode(ErrorEmptyRequest);
        return refused;
    }
    // The action leaves from here: what this worker tells of its outcome is the trader's.
    SendOrigin::renew(SendOrigin::Leaving::Action);
    auto outcome = std::make_shared<std::promise<TypedReply<ReplyT>>>();
    std::future<TypedReply<ReplyT>> told = outcome->get_future();
    MainQueue::post([this, request = std::move(request), outcome]() mutable {
        // The worker waits, so this dispatcher still stands when the post runs.
        sendAction<ReplyT>(std::move(request), static_cast<QObject*>(nullptr),
                           std::function<void(TypedReply<ReplyT>, QObject*)>(
                               [outcome](TypedReply<ReplyT> reply, QObject*) { outcome->set_value(std::move(reply)); }),
                           Resendable::nothing("the waiting worker holds the outcome and tells it"));
    });
    return told.get();
}

template <typename ReplyT, typename Request>
TypedReply<ReplyT> HttpTrade::sendSync(const Request* request)
{
    static_assert(!declaresAction<Request>, "an action goes through HttpTrade::sendAction, whose outcome outlives its screen");
    if (refuseActionOn("sendSync", request)) {
        TypedReply<ReplyT> refused;
        refused.error = refusedSendError();
        return refused;
    }
    return typedExchange<ReplyT>(*httpCommunicate_, request);
}

} // namespace qorv
