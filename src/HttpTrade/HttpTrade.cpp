#include "HttpTrade/HttpTrade.h"
#include "platform/MainQueue.h"

namespace qorv {

namespace {
// A concurrent queue in this sense runs every submitted exchange at once; the cap only
// bounds a burst of sends from one dispatcher.
constexpr int kQueueThreads = 16;
} // namespace

HttpTrade::HttpTrade(const QString& communicateURL) : HttpTrade(std::make_shared<HTTPCommunicate>(communicateURL)) {}

HttpTrade::HttpTrade(std::shared_ptr<HTTPCommunicate> httpCommunicate)
    : httpCommunicate_(std::move(httpCommunicate)),
      asyncQueue_(std::make_unique<DispatchQueue>(QStringLiteral("qorv.communicateAsyncQueue"), kQueueThreads)),
      syncQueue_(std::make_unique<DispatchQueue>(QStringLiteral("qorv.communicateSyncQueue"), kQueueThreads))
{
    if (!httpCommunicate_) throw IllegalArgumentException(QStringLiteral("url is nil"));
    communicateURL_ = httpCommunicate_->getCommunicateURL();
    httpCommunicate_->setAllowBlankLabel(true);
}

HttpTrade::~HttpTrade()
{
    asyncQueue_->waitForDone();
    syncQueue_->waitForDone();
}

void HttpTrade::setAllowBlankLabel(bool allow)
{
    allowBlankLabel_.store(allow);
    httpCommunicate_->setAllowBlankLabel(allow);
}

namespace {

// An XML and a binary exchange differ only in the transport call and the callback that
// receives the record; these overloads name the two, and one piece of code does the rest.
std::shared_ptr<ResponseVO> exchangeWith(HTTPCommunicate& transport, const RequestVO* request, std::optional<QorvError>* error)
{
    return transport.getResponseVOByRequestVO(request, error);
}

std::shared_ptr<BinaryResponseVO> exchangeWith(HTTPCommunicate& transport, const BinaryRequestVO* request,
                                               std::optional<QorvError>* error)
{
    return transport.getResponseVOByBinaryRequestVO(request, error);
}

void receive(ProtocolGetReponseVO& delegate, const std::shared_ptr<ResponseVO>& response)
{
    delegate.didReceiveResponseVO(response);
}

void receive(ProtocolGetBinaryReponseVO& delegate, const std::shared_ptr<BinaryResponseVO>& response)
{
    delegate.didReceiveBinaryResponseVO(response);
}

template <typename Request, typename Protocol>
void exchangeAndDeliver(HTTPCommunicate& transport, const Request* request, DelegateRef<Protocol> delegate)
{
    std::optional<QorvError> error;
    auto response = exchangeWith(transport, request, &error);
    // Posted, so the callback never runs inside the sending call; the delegate is looked
    // up only when the block runs, and a delegate gone by then gets nothing.
    MainQueue::post([response = std::move(response), error = std::move(error), delegate = std::move(delegate)] {
        delegate.with([&](Protocol& d) {
            if (error) d.didFailWithError(*error);
            else receive(d, response);
        });
    });
}

// The reply record, or on failure an empty one of the same kind that carries the error.
template <typename Request>
auto exchangeOrFailedRecord(HTTPCommunicate& transport, const Request* request)
{
    std::optional<QorvError> error;
    auto response = exchangeWith(transport, request, &error);
    if (error) {
        auto failed = std::make_shared<typename decltype(response)::element_type>();
        failed->error = std::move(error);
        return failed;
    }
    return response;
}

} // namespace

void HttpTrade::exchange(const RequestVO* request, const ResponseDelegate& delegate)
{
    exchangeAndDeliver(*httpCommunicate_, request, delegate);
}

void HttpTrade::exchangeBinary(const BinaryRequestVO* request, const BinaryResponseDelegate& delegate)
{
    exchangeAndDeliver(*httpCommunicate_, request, delegate);
}

void HttpTrade::sendAsynchronousRequestVO(std::shared_ptr<const RequestVO> request, ResponseDelegate delegate)
{
    auto transport = httpCommunicate_;
    asyncQueue_->async([transport, request = std::move(request), delegate = std::move(delegate)] {
        exchangeAndDeliver(*transport, request.get(), delegate);
    });
}

void HttpTrade::sendSynchronousRequestVO(const RequestVO* request, ResponseDelegate delegate)
{
    syncQueue_->sync([&] { exchange(request, delegate); });
}

std::shared_ptr<ResponseVO> HttpTrade::sendSynchronousRequestVO(const RequestVO* request)
{
    return exchangeOrFailedRecord(*httpCommunicate_, request);
}

void HttpTrade::sendAsynchronousBinaryRequestVO(std::shared_ptr<const BinaryRequestVO> request, BinaryResponseDelegate delegate)
{
    auto transport = httpCommunicate_;
    asyncQueue_->async([transport, request = std::move(request), delegate = std::move(delegate)] {
        exchangeAndDeliver(*transport, request.get(), delegate);
    });
}

void HttpTrade::sendSynchronousBinaryRequestVO(const BinaryRequestVO* request, BinaryResponseDelegate delegate)
{
    syncQueue_->sync([&] { exchangeBinary(request, delegate); });
}

std::shared_ptr<BinaryResponseVO> HttpTrade::sendSynchronousBinaryRequestVO(const BinaryRequestVO* request)
{
    return exchangeOrFailedRecord(*httpCommunicate_, request);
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
