#include "HttpTrade/HTTPCommunicate.h"
#include "HttpTrade/CurlGlobal.h"
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/HttpTradeMemorydata.h"
#include "HttpTrade/QorvLog.h"
#include "platform/Clock.h"
#include "platform/TextCodec.h"

#include <QElapsedTimer>
#include <QStringDecoder>
#include <QStringEncoder>
#include <curl/curl.h>
#include <pugixml.hpp>

namespace qorv {

namespace {

const QString kSessionCookie = QStringLiteral("JSESSIONID");
const QString kCommunicateException = QStringLiteral("CommunicateException");

QString logTime(const QDateTime& t)
{
    return t.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss +0000"));
}

struct ReplyCapture {
    QByteArray body;
    QList<QByteArray> setCookies;
};

size_t onBody(char* data, size_t size, size_t count, void* userData)
{
    auto* capture = static_cast<ReplyCapture*>(userData);
    capture->body.append(data, static_cast<qsizetype>(size * count));
    return size * count;
}

size_t onHeader(char* data, size_t size, size_t count, void* userData)
{
    auto* capture = static_cast<ReplyCapture*>(userData);
    const QByteArray line(data, static_cast<qsizetype>(size * count));
    // An interim response ("100 Continue") comes first with its own head; only the
    // final response's cookies count.
    if (line.startsWith("HTTP/")) {
        capture->setCookies.clear();
        return size * count;
    }
    const qsizetype colon = line.indexOf(':');
    if (colon > 0 && line.left(colon).trimmed().compare("set-cookie", Qt::CaseInsensitive) == 0)
        capture->setCookies.append(line.mid(colon + 1).trimmed());
    return size * count;
}

QString exceptionReason(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const QorvException& e) {
        return e.reason();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
}

} // namespace

HTTPCommunicate::HTTPCommunicate(const QString& url) : HTTPCommunicate(url, kDefaultTimeout, TextEncoding::Default) {}

HTTPCommunicate::HTTPCommunicate(const QString& url, TextEncoding encoding) : HTTPCommunicate(url, kDefaultTimeout, encoding) {}

HTTPCommunicate::HTTPCommunicate(const QString& url, int timeoutInterval)
    : HTTPCommunicate(url, timeoutInterval, TextEncoding::Default)
{
}

HTTPCommunicate::HTTPCommunicate(const QString& url, int timeoutInterval, TextEncoding encoding)
    : url_(url),
      timeoutInterval_(timeoutInterval > 0 ? timeoutInterval : kFallbackTimeout),
      encoding_(encoding == TextEncoding::Default ? TextEncoding::GB18030 : encoding)
{
    if (url.isNull()) throw IllegalArgumentException(QStringLiteral("url is nil"));
    ensureCurlGlobal();
}

QString HTTPCommunicate::jsessionID() const
{
    QMutexLocker l(&mutex_);
    return jsessionID_;
}

void HTTPCommunicate::setNetworkProbe(std::shared_ptr<NetworkProbe> probe)
{
    QMutexLocker l(&mutex_);
    probe_ = std::move(probe);
}

QByteArray HTTPCommunicate::encode(const QString& text) const
{
    if (encoding_ == TextEncoding::UTF8) return text.toUtf8();
    return encodeGB18030(text);
}

QString HTTPCommunicate::decode(const QByteArray& bytes) const
{
    if (encoding_ == TextEncoding::UTF8) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString out = decoder.decode(bytes);
        if (decoder.hasError()) return QString();
        return out.isNull() ? QStringLiteral("") : out;
    }
    return decodeGB18030(bytes);
}

QString HTTPCommunicate::sessionFromSetCookie(const QList<QByteArray>& setCookieHeaders)
{
    // Each header is one cookie with its attributes: "JSESSIONID=abc; Path=/; HttpOnly".
    // The pieces are walked from the last to the first; a piece that starts with a blank
    // is an attribute, never the cookie itself. Headers are taken latest first, each on
    // its own, so a second cookie (a balancer's) cannot hide the session.
    static const QString prefix = kSessionCookie + QLatin1Char('=');
    for (qsizetype h = setCookieHeaders.size() - 1; h >= 0; --h) {
        const QString header = QString::fromLatin1(setCookieHeaders.at(h));
        const QStringList pieces = header.split(QLatin1Char(';'));
        for (qsizetype i = pieces.size() - 1; i >= 0; --i) {
            if (pieces.at(i).startsWith(prefix)) return pieces.at(i).mid(prefix.size());
        }
    }
    return QString();
}

QByteArray HTTPCommunicate::getResponseDataByNSData(const QByteArray& body, const QString& contentType)
{
    const QDateTime start = Clock::current()->now();
    QElapsedTimer elapsed;
    elapsed.start();
    QORV_LOG_INFO("---------------请求地址:%@,请求开始时间:%@\n", url_, logTime(start));

    CURL* handle = curl_easy_init();
    if (!handle) {
        QORV_LOG_WARN(" error= %ld %@", static_cast<long>(CURLE_FAILED_INIT), QStringLiteral("no transfer handle"));
        return QByteArray();
    }
    const QByteArray target = url_.toUtf8();
    const QByteArray typeHeader = "Content-Type: " + contentType.toUtf8();
    const QByteArray lengthHeader = "Content-Length: " + QByteArray::number(body.size());
    QByteArray cookieHeader;
    {
        QMutexLocker l(&mutex_);
        if (!jsessionID_.isNull())
            cookieHeader = "Cookie: " + format(QStringLiteral("%@=%@"), kSessionCookie, jsessionID_).toUtf8();
    }
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, typeHeader.constData());
    headers = curl_slist_append(headers, lengthHeader.constData());
    // No "Expect: 100-continue" round trip: servers of this kind answer the POST directly.
    headers = curl_slist_append(headers, "Expect:");
    if (!cookieHeader.isEmpty()) headers = curl_slist_append(headers, cookieHeader.constData());

    ReplyCapture capture;
    char errorText[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(handle, CURLOPT_URL, target.constData());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_POST, 1L);
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.constData());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutInterval_) * 1000L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &capture);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &capture);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    const CURLcode rc = curl_easy_perform(handle);
    curl_easy_cleanup(handle);
    curl_slist_free_all(headers);

    if (rc != CURLE_OK) {
        const QString text = errorText[0] ? QString::fromUtf8(errorText) : QString::fromUtf8(curl_easy_strerror(rc));
        QORV_LOG_WARN(" error= %ld %@", static_cast<long>(rc), text);
        return QByteArray();
    }

    const QString session = sessionFromSetCookie(capture.setCookies);
    if (!session.isNull()) {
        QMutexLocker l(&mutex_);
        jsessionID_ = session;
    }
    QORV_LOG_INFO("请求地址:%@,请求结束时间:%@,用时:%f", url_, logTime(Clock::current()->now()),
                  static_cast<double>(elapsed.nsecsElapsed()) / 1e9);
    // The status is not examined: an error page is a body like any other.
    if (capture.body.isNull()) capture.body = QByteArray("", 0);
    return capture.body;
}

QString HTTPCommunicate::getResponseStrByRequestStr(const QString& document)
{
    const QByteArray reply = getResponseDataByNSData(encode(document), QStringLiteral("text/xml"));
    if (reply.isEmpty()) return QString();
    return decode(reply);
}

QString HTTPCommunicate::fillArguments(const QString& text, const QString& args)
{
    const QStringList pieces = text.split(QStringLiteral("%s"));
    const QStringList values = args.split(QLatin1Char('|'));
    QString out = pieces.first();
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        if (i - 1 < values.size()) out += values.at(i - 1);
        out += pieces.at(i);
    }
    return out;
}

namespace {
// The text of REP/RESULT/ARGS read the way the reply parse reads element text; null
// when the element is not there.
QString argumentsOf(const QString& xmlStr)
{
    const QByteArray utf8 = xmlStr.toUtf8();
    pugi::xml_document doc;
    const unsigned flags = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol;
    if (!doc.load_buffer(utf8.constData(), static_cast<size_t>(utf8.size()), flags, pugi::encoding_utf8)) return QString();
    const pugi::xml_node args = doc.document_element().child("REP").child("RESULT").child("ARGS");
    if (!args) return QString();
    return ResponseVO::elementText(args);
}
} // namespace

void HTTPCommunicate::dealWithMessage(const RequestVO*, ResponseVO& response, const QString& xmlStr)
{
    const Field* resultField = response.fieldTable().find(QStringLiteral("RESULT"));
    if (!resultField || resultField->kind != FieldKind::Record) return;
    Record* result = resultField->record(response, false);
    if (!result) return;
    const Field* messageField = result->fieldTable().find(QStringLiteral("MESSAGE"));
    if (!messageField || messageField->kind != FieldKind::String) return;
    if (!messageField->stringOf(*result).isNull()) return;   // present, even when empty

    QString text = HttpTradeMemorydata::getInstance().messageForCode(result->stringValue(QStringLiteral("RETCODE")));
    if (text.contains(QStringLiteral("%s")) && xmlStr.contains(QStringLiteral("ARGS"))) {
        const QString args = argumentsOf(xmlStr);
        if (!args.isEmpty()) text = fillArguments(text, args);
    }
    *messageField->string(*result) = text;
}

void HTTPCommunicate::requireResult(const ResponseVO& response) const
{
    // A reply that should carry a result but does not (or carries one without a return
    // code) is a truncated or foreign reply: reading it as success would report an order
    // or a logon that never happened.
    const Field* resultField = response.fieldTable().find(QStringLiteral("RESULT"));
    if (!resultField || resultField->kind != FieldKind::Record) return;
    const Record* result = resultField->record(const_cast<ResponseVO&>(response), false);
    if (!result)
        throw ParseXmlException(QStringLiteral("ParseXmlException"), QStringLiteral("Get RESULT Node Error Returned"));
    const Field* retCode = result->fieldTable().find(QStringLiteral("RETCODE"));
    if (retCode && retCode->kind == FieldKind::String && retCode->stringOf(*result).isNull())
        throw ParseXmlException(QStringLiteral("ParseXmlException"), QStringLiteral("Get RETCODE Node Error Returned"));
}

QorvError HTTPCommunicate::probeError()
{
    std::shared_ptr<NetworkProbe> probe;
    {
        QMutexLocker l(&mutex_);
        probe = probe_;
    }
    if (!probe) probe = NetworkProbe::current();
    // The probe never waits longer than an exchange may.
    const bool reachable = probe && probe->isReachable(timeoutInterval_);
    return HttpTrade::errorWithCode(reachable ? HttpTrade::ErrorServerBusy : HttpTrade::ErrorNetworkUnavailable);
}

std::shared_ptr<ResponseVO> HTTPCommunicate::getResponseVOByRequestVO(const RequestVO* request, std::optional<QorvError>* error)
{
    if (!request) {
        if (error) *error = HttpTrade::errorWithCode(HttpTrade::ErrorEmptyRequest);
        return nullptr;
    }
    if (!request->delegate()) {
        if (error) *error = HttpTrade::errorWithCode(HttpTrade::ErrorNoProtocol);
        return nullptr;
    }
    std::shared_ptr<ResponseVO> response = request->delegate()->getResponseVO();
    if (!response) return nullptr;

    const bool blank = allowBlankLabel();
    bool built = false;
    std::exception_ptr failure;
    try {
        const QString document = request->getXmlString(blank);
        built = true;
        const QString reply = getResponseStrByRequestStr(document);
        if (reply.isEmpty()) throw CommunicateException(kCommunicateException, QStringLiteral("服务器端返回内容为空"));
        response->setValueFromXmlStr(reply, request);
        requireResult(*response);
        dealWithMessage(request, *response, reply);
        return response;
    } catch (...) {
        failure = std::current_exception();
    }

    // The failure line quotes the request, with passwords and session values masked.
    QString logged;
    if (built) {
        try {
            logged = request->getMaskedXmlString(blank);
        } catch (...) {
        }
    }
    QORV_LOG_ERROR("获取返回包发生异常，请求内容:%@；异常信息：%@", logged, exceptionReason(failure));
    if (error) *error = probeError();
    return nullptr;
}

std::shared_ptr<BinaryResponseVO> HTTPCommunicate::getResponseVOByBinaryRequestVO(const BinaryRequestVO* request,
                                                                                  std::optional<QorvError>* error)
{
    if (!request) {
        if (error) *error = HttpTrade::errorWithCode(HttpTrade::ErrorEmptyRequest);
        return nullptr;
    }
    if (!request->delegate()) {
        if (error) *error = HttpTrade::errorWithCode(HttpTrade::ErrorNoProtocol);
        return nullptr;
    }
    std::shared_ptr<BinaryResponseVO> response = request->delegate()->getResponseVO();
    if (!response) return nullptr;

    std::exception_ptr failure;
    try {
        const QByteArray body = request->getData();
        const QByteArray reply = getResponseDataByNSData(body, QStringLiteral("application/octet-stream"));
        if (reply.isEmpty()) throw CommunicateException(kCommunicateException, QStringLiteral("服务器端返回内容为空"));
        response->readByData(reply);
        return response;
    } catch (...) {
        failure = std::current_exception();
    }
    QORV_LOG_ERROR("获取返回包发生异常，异常信息：%@", exceptionReason(failure));
    if (error) *error = HttpTrade::errorWithCode(HttpTrade::ErrorNetworkUnavailable);
    return nullptr;
}

} // namespace qorv
