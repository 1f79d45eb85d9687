#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/HttpExchange.h"
#include "HttpTrade/QorvLog.h"
#include "platform/MainQueue.h"
#include "platform/RetiredQueues.h"
#include "platform/SendOrigin.h"
#include "platform/Errors.h"
#include "HttpTrade/BinaryRecord.h"
#include "HttpTrade/RequestVO.h"

namespace qorv {

namespace {
SendOrigin::Leaving leavingOf(RequestKind kind)
{
    return kind == RequestKind::Action ? SendOrigin::Leaving::Action : SendOrigin::Leaving::Other;
}

// A concurrent queue in this sense runs every submitted exchange at once; the cap only
// bounds a burst of sends from one dispatcher.
constexpr int kQueueThreads = 16;
// Each form holds one action at a time (InFlightLock), so the action lane's cap only
// bounds a burst of forms; its workers start when an action needs one.
constexpr int kActionThreads = 8;
} // namespace

HttpTrade::HttpTrade(const QString& communicateURL) : HttpTrade(std::make_shared<HTTPCommunicate>(communicateURL)) {}

HttpTrade::HttpTrade(std::shared_ptr<HTTPCommunicate> httpCommunicate)
    : httpCommunicate_(std::move(httpCommunicate)),
      asyncQueue_(std::make_unique<DispatchQueue>(QStringLiteral("qorv.communicateAsyncQueue"), kQueueThreads)),
      syncQueue_(std::make_unique<DispatchQueue>(QStringLiteral("qorv.communicateSyncQueue"), kQueueThreads)),
      actionQueue_(std::make_unique<DispatchQueue>(QStringLiteral("qorv.communicateActionQueue"), kActionThreads))
{
    if (!httpCommunicate_) throw IllegalArgumentException(QStringLiteral("url is nil"));
    shared_ = std::make_shared<Shared>(httpCommunicate_);
    communicateURL_ = httpCommunicate_->getCommunicateURL();
    httpCommunicate_->setAllowBlankLabel(true);
}

HttpTrade::~HttpTrade()
{
    // Whatever is posted from now on is dropped.
    shared_->open.store(false);
    // An idle queue is joined here, which costs nothing. A busy one is joined on the
    // retired queues' worker once its exchanges end (each within its time-out), so the
    // owner never waits on them; what they touch is shared, not owned by this object.
    DispatchQueue::retire(std::move(asyncQueue_), retiredQueues());
    DispatchQueue::retire(std::move(syncQueue_), retiredQueues());
    DispatchQueue::retire(std::move(actionQueue_), retiredQueues());
}

void HttpTrade::setAllowBlankLabel(bool allow)
{
    allowBlankLabel_.store(allow);
    httpCommunicate_->setAllowBlankLabel(allow);
}

std::shared_ptr<ResponseVO> HttpTrade::exchangeWith(HTTPCommunicate& transport, const RequestVO* request,
                                                    std::optional<QorvError>* error)
{
    // The request leaves now: what its answer raises goes with the state of this moment,
    // with whether it acts at the centre, and with whom the transport speaks for.
    SendOrigin::renew(leavingOf(kindOf(request)), transport.madeFor());
    return transport.getResponseVOByRequestVO(request, error);
}

std::shared_ptr<BinaryResponseVO> HttpTrade::exchangeWith(HTTPCommunicate& transport, const BinaryRequestVO* request,
                                                          std::optional<QorvError>* error)
{
    SendOrigin::renew(leavingOf(kindOf(request)), transport.madeFor());
    return transport.getResponseVOByBinaryRequestVO(request, error);
}

QorvError HttpTrade::wrongReplyError(const char* expected)
{
    // Only a request whose reply class is not the one its sender expects gets here: a
    // mistake in the client, reported as the request lacking its reply protocol.
    return errorWithCode(ErrorNoProtocol, {{QStringLiteral("expectedReply"), QString::fromLatin1(expected)}});
}

QString HttpTrade::protocolOf(const ProtocolRequestVO* request)
{
    return request ? request->getProtocolName() : QStringLiteral("(no request)");
}

QString HttpTrade::protocolOf(const ProtocolBinaryRequestVO* request)
{
    return request ? QStringLiteral("binary type %1").arg(request->getProtocolType()) : QStringLiteral("(no request)");
}

namespace {

HttpTrade::RoadMistakeHandler& roadMistakeHandler()
{
    static HttpTrade::RoadMistakeHandler handler;
    return handler;
}

} // namespace

void HttpTrade::setRoadMistakeHandler(RoadMistakeHandler handler)
{
    roadMistakeHandler() = std::move(handler);
}

void HttpTrade::roadMistake(const char* road, const QString& protocol, const char* why)
{
    const QString message = QStringLiteral("HttpTrade::%1: \"%2\" is on the wrong road: %3")
                                .arg(QLatin1String(road), protocol, QLatin1String(why));
    // A release build goes on (the road decides what is sent): the log is what tells.
    QORV_LOG_ERROR("%@", message);
#ifndef QT_NO_DEBUG
    if (const auto& handler = roadMistakeHandler()) handler(message);
    else qFatal("%s", qPrintable(message));
#endif
}

Resendable Resendable::described(std::function<void()> step, const char* sender)
{
    if (!step)
        HttpTrade::roadMistake("sendAction", QString::fromUtf8(sender),
                               "a form sending an action must say what a second tap would send again");
    return Resendable(Described{}, std::move(step));
}

void HttpTrade::onWorker(RequestKind kind, std::function<void(const std::shared_ptr<Shared>&)> block)
{
    DispatchQueue& lane = kind == RequestKind::Action ? *actionQueue_ : *asyncQueue_;
    lane.async([shared = shared_, block = std::move(block)] { block(shared); });
}

void HttpTrade::deliverLater(const std::shared_ptr<Shared>& shared, std::function<void()> deliver,
                             bool outlivesDispatcher)
{
    // Posted, so the callback never runs inside the sending call; the dispatcher and the
    // delegate are looked at only when the block runs.
    MainQueue::post([shared, deliver = std::move(deliver), outlivesDispatcher] {
        if (outlivesDispatcher || shared->open.load()) deliver();
    });
}

namespace {

void receive(ProtocolGetReponseVO& delegate, const std::shared_ptr<ResponseVO>& response)
{
    delegate.didReceiveResponseVO(response);
}

void receive(ProtocolGetBinaryReponseVO& delegate, const std::shared_ptr<BinaryResponseVO>& response)
{
    delegate.didReceiveBinaryResponseVO(response);
}

// The reply record, or on failure an empty one of the same kind that carries the error.
template <typename Response>
std::shared_ptr<Response> orFailedRecord(std::shared_ptr<Response> response, std::optional<QorvError> error)
{
    if (!error) return response;
    auto failed = std::make_shared<Response>();
    failed->error = std::move(error);
    return failed;
}

} // namespace

// An XML and a binary exchange differ only in the transport call and the callback that
// receives the record; one template does the rest.
template <typename Request, typename Protocol>
void HttpTrade::exchangeAndDeliver(const std::shared_ptr<Shared>& shared, const Request* request,
                                   WeakDelegate<Protocol> delegate, bool outlivesDispatcher)
{
    // Run inline by a synchronous send, the exchange has no worker's origin: it takes one.
    const SendOrigin::Scope origin(SendOrigin::current() ? SendOrigin::current() : SendOrigin::take());
    std::optional<QorvError> error;
    auto response = exchangeWith(*shared->transport, request, &error);
    deliverLater(shared, [response = std::move(response), error = std::move(error), delegate = std::move(delegate)] {
        delegate.with([&](Protocol& d) {
            if (error) d.didFailWithError(*error);
            else receive(d, response);
        });
    }, outlivesDispatcher);
}

template <typename Protocol>
void HttpTrade::deliverRefusal(const std::shared_ptr<Shared>& shared, WeakDelegate<Protocol> delegate)
{
    deliverLater(shared, [delegate = std::move(delegate)] {
        delegate.with([](Protocol& d) { d.didFailWithError(refusedSendError()); });
    });
}

void HttpTrade::sendAsynchronousRequestVO(std::shared_ptr<const RequestVO> request, ResponseDelegate delegate)
{
    if (refuseActionOn("sendAsynchronousRequestVO", request.get())) return deliverRefusal(shared_, std::move(delegate));
    // A delegate's action is answered even after the dispatcher has gone, while the
    // delegate lives.
    const RequestKind kind = kindOf(request.get());
    const bool outlives = kind == RequestKind::Action;
    onWorker(kind, [request = std::move(request), delegate = std::move(delegate), outlives](const std::shared_ptr<Shared>& shared) {
        exchangeAndDeliver(shared, request.get(), delegate, outlives);
    });
}

void HttpTrade::sendSynchronousRequestVO(const RequestVO* request, ResponseDelegate delegate)
{
    if (refuseActionOn("sendSynchronousRequestVO", request)) return deliverRefusal(shared_, std::move(delegate));
    syncQueue_->sync([&] { exchangeAndDeliver(shared_, request, std::move(delegate), kindOf(request) == RequestKind::Action); });
}

std::shared_ptr<ResponseVO> HttpTrade::sendSynchronousRequestVO(const RequestVO* request)
{
    if (refuseActionOn("sendSynchronousRequestVO", request)) return orFailedRecord<ResponseVO>(nullptr, refusedSendError());
    std::optional<QorvError> error;
    auto response = exchangeWith(*httpCommunicate_, request, &error);
    return orFailedRecord(std::move(response), std::move(error));
}

void HttpTrade::sendAsynchronousBinaryRequestVO(std::shared_ptr<const BinaryRequestVO> request, BinaryResponseDelegate delegate)
{
    if (refuseActionOn("sendAsynchronousBinaryRequestVO", request.get())) return deliverRefusal(shared_, std::move(delegate));
    // A delegate's action is answered even after the dispatcher has gone, while the
    // delegate lives.
    const RequestKind kind = kindOf(request.get());
    const bool outlives = kind == RequestKind::Action;
    onWorker(kind, [request = std::move(request), delegate = std::move(delegate), outlives](const std::shared_ptr<Shared>& shared) {
        exchangeAndDeliver(shared, request.get(), delegate, outlives);
    });
}

void HttpTrade::sendSynchronousBinaryRequestVO(const BinaryRequestVO* request, BinaryResponseDelegate delegate)
{
    if (refuseActionOn("sendSynchronousBinaryRequestVO", request)) return deliverRefusal(shared_, std::move(delegate));
    syncQueue_->sync([&] { exchangeAndDeliver(shared_, request, std::move(delegate), kindOf(request) == RequestKind::Action); });
}

std::shared_ptr<BinaryResponseVO> HttpTrade::sendSynchronousBinaryRequestVO(const BinaryRequestVO* request)
{
    if (refuseActionOn("sendSynchronousBinaryRequestVO", request))
        return orFailedRecord<BinaryResponseVO>(nullptr, refusedSendError());
    std::optional<QorvError> error;
    auto response = exchangeWith(*httpCommunicate_, request, &error);
    return orFailedRecord(std::move(response), std::move(error));
}

QString HttpTrade::errorDomain()
{
    return QStringLiteral("com.quilvarhan.httptrade");
}

QString HttpTrade::errorTextForCode(qint64 code)
{
    switch (code) {
    case ErrorEmptyRequest: return QStringLiteral("请求内容为空");
    case ErrorNoProtocol: return QStringLiteral("请求包没有实现获取协议名称协议");
    case ErrorServerBusy: return QStringLiteral("网络繁忙，请您稍后再试");
    case ErrorNetworkUnavailable: return QStringLiteral("当前网络不可用，请检查您的网络设置");
    case ErrorReplyTooLarge: return QStringLiteral("服务器返回的数据过多，超出了客户端可显示的上限");
    default: return QStringLiteral("未知错误!");
    }
}

QorvError HttpTrade::errorWithCode(qint64 code)
{
    return errorWithCode(code, QVariantMap());
}

QorvError HttpTrade::errorWithCode(qint64 code, const QVariantMap& userInfo)
{
    QorvError error;
    error.domain = errorDomain();
    error.code = code;
    error.localizedDescription = errorTextForCode(code);
    error.userInfo = userInfo;
    error.userInfo.insert(QStringLiteral("NSLocalizedDescription"), error.localizedDescription);
    return error;
}

} // namespace qorv
