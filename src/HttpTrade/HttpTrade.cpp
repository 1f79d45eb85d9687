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

void deliver(std::shared_ptr<ResponseVO> response, std::optional<QorvError> error, ResponseDelegate delegate)
{
    // Posted, so the callback never runs inside the sending call; the delegate is looked
    // up only when the block runs, and a delegate gone by then gets nothing.
    MainQueue::post([response = std::move(response), error = std::move(error), delegate = std::move(delegate)] {
        delegate.with([&](ProtocolGetReponseVO& d) {
            if (error) d.didFailWithError(*error);
            else d.didReceiveResponseVO(response);
        });
    });
}

void deliverBinary(std::shared_ptr<BinaryResponseVO> response, std::optional<QorvError> error, BinaryResponseDelegate delegate)
{
    MainQueue::post([response = std::move(response), error = std::move(error), delegate = std::move(delegate)] {
        delegate.with([&](ProtocolGetBinaryReponseVO& d) {
            if (error) d.didFailWithError(*error);
            else d.didReceiveBinaryResponseVO(response);
        });
    });
}

} // namespace

void HttpTrade::exchange(const RequestVO* request, const ResponseDelegate& delegate)
{
    std::optional<QorvError> error;
    std::shared_ptr<ResponseVO> response = httpCommunicate_->getResponseVOByRequestVO(request, &error);
    deliver(std::move(response), std::move(error), delegate);
}

void HttpTrade::exchangeBinary(const BinaryRequestVO* request, const BinaryResponseDelegate& delegate)
{
    std::optional<QorvError> error;
    std::shared_ptr<BinaryResponseVO> response = httpCommunicate_->getResponseVOByBinaryRequestVO(request, &error);
    deliverBinary(std::move(response), std::move(error), delegate);
}

void HttpTrade::sendAsynchronousRequestVO(std::shared_ptr<const RequestVO> request, ResponseDelegate delegate)
{
    auto transport = httpCommunicate_;
    asyncQueue_->async([transport, request = std::move(request), delegate = std::move(delegate)] {
        std::optional<QorvError> error;
        std::shared_ptr<ResponseVO> response = transport->getResponseVOByRequestVO(request.get(), &error);
        deliver(std::move(response), std::move(error), delegate);
    });
}

void HttpTrade::sendSynchronousRequestVO(const RequestVO* request, ResponseDelegate delegate)
{
    syncQueue_->sync([&] { exchange(request, delegate); });
}

std::shared_ptr<ResponseVO> HttpTrade::sendSynchronousRequestVO(const RequestVO* request)
{
    std::optional<QorvError> error;
    std::shared_ptr<ResponseVO> response = httpCommunicate_->getResponseVOByRequestVO(request, &error);
    if (error) {
        auto failed = std::make_shared<ResponseVO>();
        failed->error = std::move(error);
        return failed;
    }
    return response;
}

void HttpTrade::sendAsynchronousBinaryRequestVO(std::shared_ptr<const BinaryRequestVO> request, BinaryResponseDelegate delegate)
{
    auto transport = httpCommunicate_;
    asyncQueue_->async([transport, request = std::move(request), delegate = std::move(delegate)] {
        std::optional<QorvError> error;
        std::shared_ptr<BinaryResponseVO> response = transport->getResponseVOByBinaryRequestVO(request.get(), &error);
        deliverBinary(std::move(response), std::move(error), delegate);
    });
}

void HttpTrade::sendSynchronousBinaryRequestVO(const BinaryRequestVO* request, BinaryResponseDelegate delegate)
{
    syncQueue_->sync([&] { exchangeBinary(request, delegate); });
}

std::shared_ptr<BinaryResponseVO> HttpTrade::sendSynchronousBinaryRequestVO(const BinaryRequestVO* request)
{
    std::optional<QorvError> error;
    std::shared_ptr<BinaryResponseVO> response = httpCommunicate_->getResponseVOByBinaryRequestVO(request, &error);
    if (error) {
        auto failed = std::make_shared<BinaryResponseVO>();
        failed->error = std::move(error);
        return failed;
    }
    return response;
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
