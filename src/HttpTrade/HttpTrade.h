#pragma once
// The dispatcher every screen, thread and service sends its requests through. It holds
// one transport for one server URL and offers three ways to send a record: asynchronously
// with a callback, synchronously with a callback, and synchronously with the reply as
// the result. Callbacks always arrive on the main queue, after the sending call has
// returned, and only while their delegate still exists.
#include "HttpTrade/HTTPCommunicate.h"
#include "platform/DispatchQueue.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <memory>
#include <type_traits>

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

// A delegate that can never be called after it is gone: either a shared object (held
// weakly) or a QObject that implements the protocol (held through a QPointer), or a
// protocol object whose lifetime a separate QObject stands for.
template <typename Protocol>
class DelegateRef {
public:
    DelegateRef() = default;
    DelegateRef(std::nullptr_t) {}
    template <typename T, typename = std::enable_if_t<std::is_base_of_v<Protocol, T>>>
    DelegateRef(const std::shared_ptr<T>& delegate) : weak_(std::static_pointer_cast<Protocol>(delegate)), mode_(Mode::Weak)
    {
        if (!delegate) mode_ = Mode::None;
    }
    template <typename T, typename = std::enable_if_t<std::is_base_of_v<Protocol, T> && std::is_base_of_v<QObject, T>>>
    DelegateRef(T* delegate) : raw_(delegate), guard_(delegate), mode_(delegate ? Mode::Guarded : Mode::None)
    {
    }
    DelegateRef(Protocol* delegate, const QObject* guard)
        : raw_(delegate), guard_(guard), mode_(delegate && guard ? Mode::Guarded : Mode::None)
    {
    }

    // Calls fn with the delegate when it still exists; on the main thread only.
    template <typename Fn>
    void with(Fn&& fn) const
    {
        switch (mode_) {
        case Mode::None: return;
        case Mode::Weak:
            if (auto strong = weak_.lock()) fn(*strong);
            return;
        case Mode::Guarded:
            if (guard_) fn(*raw_);
            return;
        }
    }

private:
    enum class Mode { None, Weak, Guarded };
    std::weak_ptr<Protocol> weak_;
    Protocol* raw_ = nullptr;
    QPointer<const QObject> guard_;
    Mode mode_ = Mode::None;
};

using ResponseDelegate = DelegateRef<ProtocolGetReponseVO>;
using BinaryResponseDelegate = DelegateRef<ProtocolGetBinaryReponseVO>;

class HttpTrade {
public:
    // Transport error codes.
    enum ErrorCode : qint64 {
        ErrorEmptyRequest = 1,
        ErrorNoProtocol = 2,
        ErrorServerBusy = 3,
        ErrorNetworkUnavailable = 4,
    };

    // A transport for the URL with 20 s and GB18030.
    explicit HttpTrade(const QString& communicateURL);
    // Keeps the given transport (its URL becomes the dispatcher's).
    explicit HttpTrade(std::shared_ptr<HTTPCommunicate> httpCommunicate);
    // Waits for the exchanges still running; their callbacks still arrive.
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

    // The transport's error domain, codes and texts.
    static QString errorDomain();
    static QString errorTextForCode(qint64 code);
    static QorvError errorWithCode(qint64 code);
    static QorvError errorWithCode(qint64 code, const QVariantMap& userInfo);

private:
    void exchange(const RequestVO* request, const ResponseDelegate& delegate);
    void exchangeBinary(const BinaryRequestVO* request, const BinaryResponseDelegate& delegate);

    std::shared_ptr<HTTPCommunicate> httpCommunicate_;
    QString communicateURL_;
    std::atomic<bool> allowBlankLabel_{true};
    // Declared last so they are destroyed first: joining them waits for every exchange
    // while the transport is still there.
    std::unique_ptr<DispatchQueue> asyncQueue_;
    std::unique_ptr<DispatchQueue> syncQueue_;
};

} // namespace qorv
