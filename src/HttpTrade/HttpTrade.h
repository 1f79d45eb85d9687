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
#include "HttpTrade/HTTPCommunicate.h"
#include "platform/WeakDelegate.h"
#include "platform/DispatchQueue.h"

#include <QVariantMap>
#include <functional>
#include <memory>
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
    DispatchQueue& communicateAsyncQueue() { return *asyncQueue_; }
    DispatchQueue& communicateSyncQueue() { return *syncQueue_; }

    // XML records.
    void sendAsynchronousRequestVO(std::shared_ptr<const RequestVO> request, ResponseDelegate delegate);
    // Blocks until the exchange has ended; the callback runs later on the main queue.
    void sendSynchronousRequestVO(const RequestVO* request, ResponseDelegate delegate);
    // Runs on the caller's thread. On failure a plain ResponseVO whose `error` is set;
    // nullptr when the request's getResponseVO gives none.
    std::shared_ptr<ResponseVO> sendSynchronousRequestVO(const RequestVO* request);

    // Binary records.
    void sendAsynchronousBinaryRequestVO(std::shared_ptr<const BinaryRequestVO> request, BinaryResponseDelegate delegate);
    void sendSynchronousBinaryRequestVO(const BinaryRequestVO* request, BinaryResponseDelegate delegate);
    std::shared_ptr<BinaryResponseVO> sendSynchronousBinaryRequestVO(const BinaryRequestVO* request);

    // Typed forms, for XML and binary records alike. The callback gets the reply as
    // ReplyT or an error: a transport failure or an unreadable reply as the forms above
    // report it, a reply of another class (or none) as ErrorNoProtocol. It runs on the
    // main queue after the call returns, and not at all once receiver is gone.
    template <typename ReplyT, typename Request>
    void sendAsync(std::shared_ptr<const Request> request, LifetimeGuard receiver,
                   std::function<void(TypedReply<ReplyT>)> callback);
    // Runs on the caller's thread.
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
    // Runs the block on the async queue with the shared state.
    void onWorker(std::function<void(const std::shared_ptr<Shared>&)> block);
    // Runs deliver on the main queue later, unless the dispatcher is gone by then and the
    // delivery is not one that outlives it.
    static void deliverLater(const std::shared_ptr<Shared>& shared, std::function<void()> deliver,
                             bool outlivesDispatcher = false);
    static std::shared_ptr<ResponseVO> exchangeWith(HTTPCommunicate& transport, const RequestVO* request,
                                                    std::optional<QorvError>* error);
    static std::shared_ptr<BinaryResponseVO> exchangeWith(HTTPCommunicate& transport, const BinaryRequestVO* request,
                                                          std::optional<QorvError>* error);
    template <typename Request, typename Protocol>
    static void exchangeAndDeliver(const std::shared_ptr<Shared>& shared, const Request* request,
                                   WeakDelegate<Protocol> delegate);
    template <typename ReplyT, typename Request>
    static TypedReply<ReplyT> typedExchange(HTTPCommunicate& transport, const Request* request);
    static QorvError wrongReplyError(const char* expected);

    std::shared_ptr<Shared> shared_;
    std::shared_ptr<HTTPCommunicate> httpCommunicate_;
    QString communicateURL_;
    std::atomic<bool> allowBlankLabel_{true};
    std::unique_ptr<DispatchQueue> asyncQueue_;
    std::unique_ptr<DispatchQueue> syncQueue_;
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
    onWorker([request = std::move(request), receiver = std::move(receiver),
              callback = std::move(callback)](const std::shared_ptr<Shared>& shared) {
        auto result = std::make_shared<TypedReply<ReplyT>>(typedExchange<ReplyT>(*shared->transport, request.get()));
        // An unwatched receiver is a request whose outcome the trader must hear whatever
        // has gone since it went out (an order, a money movement): its answer is delivered
        // even when the dispatcher itself has gone with the session that owned it, as
        // leaving a module's screens ends that module's session.
        const bool outlives = receiver.isUnwatched();
        deliverLater(shared, [receiver, callback, result] {
            const auto pinned = receiver.pin();
            if (receiver.alive()) callback(std::move(*result));
        }, outlives);
    });
}

template <typename ReplyT, typename Request>
TypedReply<ReplyT> HttpTrade::sendSync(const Request* request)
{
    return typedExchange<ReplyT>(*httpCommunicate_, request);
}

} // namespace qorv
