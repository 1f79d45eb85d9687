#include "HttpTrade/HTTPCommunicate.h"
#include "HttpTrade/HttpExchange.h"
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/HttpTradeMemorydata.h"
#include "HttpTrade/QorvLog.h"
#include "platform/Clock.h"
#include "platform/TextCodec.h"
#include "platform/Errors.h"
#include "HttpTrade/BinaryRecord.h"
#include "HttpTrade/RequestVO.h"

#include <QElapsedTimer>
#include <QVarLengthArray>
#include <QStringDecoder>
#include <QStringEncoder>
#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <utility>

namespace qorv {

namespace {

const QString kSessionCookie = QStringLiteral("JSESSIONID");
const QString kCommunicateException = QStringLiteral("CommunicateException");

QString logTime(const QDateTime& t)
{
    return t.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss +0000"));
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

// The empty reply record an XML or binary request names, or null with the error set when
// there is no request or no protocol delegate to ask.
template <typename Request>
auto emptyReplyOf(const Request* request, std::optional<QorvError>* error) -> decltype(request->delegate()->getResponseVO())
{
    if (!request) {
        if (error) *error = HttpTrade::errorWithCode(HttpTrade::ErrorEmptyRequest);
        return nullptr;
    }
    if (!request->delegate()) {
        if (error) *error = HttpTrade::errorWithCode(HttpTrade::ErrorNoProtocol);
        return nullptr;
    }
    return request->delegate()->getResponseVO();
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
}

QString HTTPCommunicate::jsessionID() const
{
    QMutexLocker l(&mutex_);
    return jsessionID_;
}

void HTTPCommunicate::setMadeFor(SendOrigin::ForValue madeFor)
{
    QMutexLocker l(&mutex_);
    madeFor_ = std::move(madeFor);
}

SendOrigin::ForValue HTTPCommunicate::madeFor() const
{
    QMutexLocker l(&mutex_);
    return madeFor_;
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

namespace {

// Writes UTF-16 text as UTF-8 at out; returns the end of what was written. Never more
// than three bytes per UTF-16 unit.
char* writeUtf8(char* out, const QChar* text, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            c = QChar::surrogateToUcs4(static_cast<char16_t>(c), text[i + 1].unicode());
            ++i;
        }
        if (c < 0x80) {
            *out++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *out++ = static_cast<char>(0xC0 | (c >> 6));
            *out++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *out++ = static_cast<char>(0xE0 | (c >> 12));
            *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            *out++ = static_cast<char>(0xF0 | (c >> 18));
            *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Length of the run of ASCII bytes at the start of [p, end).
qsizetype asciiRun(const unsigned char* p, const unsigned char* end)
{
    const unsigned char* start = p;
    while (end - p >= 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        if (word & 0x8080808080808080ULL) break;
        p += 8;
    }
    while (p < end && *p < 0x80) ++p;
    return p - start;
}

} // namespace

QByteArray HTTPCommunicate::decodeToUtf8(const QByteArray& bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::UTF8) {
        QStringDecoder check(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        (void)check.decode(bytes);
        return check.hasError() ? QByteArray() : bytes;
    }
    // Replies are mostly ASCII, which GB18030 leaves as it is: a reply of ASCII alone is
    // its own UTF-8 (shared, not copied); otherwise ASCII runs are copied, and only the
    // runs of multi-byte characters go through the converter.
    const auto* first = reinterpret_cast<const unsigned char*>(bytes.constData());
    if (asciiRun(first, first + bytes.size()) == bytes.size()) return bytes;
    QStringDecoder decoder("GB18030", QStringDecoder::Flag::Stateless);
    if (!decoder.isValid()) return QByteArray();
    // Every GB18030 character of one byte stays one byte, of two bytes becomes at most
    // three, of four bytes at most four: one and a half times the input always suffices.
    QByteArray out(bytes.size() + bytes.size() / 2 + 8, Qt::Uninitialized);
    char* o = out.data();
    QVarLengthArray<QChar, 256> wide;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* end = p + bytes.size();
    while (p < end) {
        const qsizetype ascii = asciiRun(p, end);
        std::memcpy(o, p, static_cast<size_t>(ascii));
        o += ascii;
        p += ascii;
        if (p == end) break;
        // A run of whole characters: a lead byte takes its trail bytes along, even those
        // that look like ASCII; bytes that cannot lead are left for the converter to refuse.
        // A run is converted a piece at a time, so the wide buffer stays small however long
        // a text of Chinese a reply holds (a message of megabytes would double it).
        constexpr qsizetype kPieceBytes = 64 * 1024;
        const unsigned char* runStart = p;
        while (p < end && *p >= 0x80 && p - runStart < kPieceBytes) {
            if (*p >= 0x81 && *p <= 0xFE && end - p >= 2) p += (p[1] >= 0x30 && p[1] <= 0x39) ? 4 : 2;
            else ++p;
        }
        if (p > end) p = end;
        const QByteArrayView run(reinterpret_cast<const char*>(runStart), p - runStart);
        wide.resize(decoder.requiredSpace(run.size()));
        QChar* written = decoder.appendToBuffer(wide.data(), run);
        if (decoder.hasError()) return QByteArray();
        o = writeUtf8(o, wide.data(), written - wide.data());
    }
    out.truncate(o - out.constData());
    return out;
}

namespace {
// A cookie's value without surrounding blanks or quotes; null when it holds a character
// a cookie value may not (controls, blanks, separators, non-ASCII).
QString plainCookieValue(const QString& text)
{
    // The value goes back verbatim in the Cookie header of every later request: a control
    // character, a blank or a separator there would cut that header or add another. Blanks
    // around the value are not part of it, nor a pair of quotes around it.
    QString value = text;
    while (!value.isEmpty() && (value.front() == u' ' || value.front() == u'\t')) value.remove(0, 1);
    while (!value.isEmpty() && (value.back() == u' ' || value.back() == u'\t')) value.chop(1);
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"') value = value.mid(1, value.size() - 2);
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        if (u <= 0x20 || u >= 0x7f || u == u'"' || u == u',' || u == u';' || u == u'\\') return QString();
    }
    return value.isNull() ? QStringLiteral("") : value;
}
} // namespace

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
            if (!pieces.at(i).startsWith(prefix)) continue;
            const QString value = plainCookieValue(pieces.at(i).mid(prefix.size()));
            if (!value.isNull()) return value;
        }
    }
    return QString();
}

QByteArray HTTPCommunicate::getResponseDataByNSData(const QByteArray& body, const QString& contentType, bool* requestSent,
                                                    bool* tooLarge)
{
    const QDateTime start = Clock::current()->now();
    QElapsedTimer elapsed;
    elapsed.start();
    QORV_LOG_INFO("---------------请求地址:%@,请求开始时间:%@\n", url_, logTime(start));

    HttpRequest request;
    request.method = "POST";
    request.url = url_;
    request.body = body;
    request.timeoutMs = timeoutInterval_ * 1000;
    request.headers = {"Content-Type: " + contentType.toUtf8(), "Content-Length: " + QByteArray::number(body.size()),
                       // No "Expect: 100-continue" round trip: servers of this kind answer the POST directly.
                       "Expect:"};
    {
        QMutexLocker l(&mutex_);
        if (!jsessionID_.isNull())
            request.headers.append("Cookie: " + format(QStringLiteral("%@=%@"), kSessionCookie, jsessionID_).toUtf8());
    }
    HttpResponse reply = HttpExchange::current()->perform(request);
    if (requestSent) *requestSent = reply.requestSent || reply.ok();
    if (tooLarge) *tooLarge = reply.failure == HttpFailure::TooLarge;
    if (!reply.ok()) {
        // What arrived of a failed reply is never read: a cut body could still parse.
        QORV_LOG_WARN(" error= %ld %@", static_cast<long>(reply.failure), reply.errorText);
        return QByteArray();
    }

    const QString session = sessionFromSetCookie(reply.headerValues("Set-Cookie"));
    if (!session.isNull()) {
        QMutexLocker l(&mutex_);
        jsessionID_ = session;
    }
    QORV_LOG_INFO("请求地址:%@,请求结束时间:%@,用时:%f", url_, logTime(Clock::current()->now()),
                  static_cast<double>(elapsed.nsecsElapsed()) / 1e9);
    // The status is not examined: an error page is a body like any other.
    if (reply.body.isNull()) reply.body = QByteArray("", 0);
    return reply.body;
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
QString argumentsOf(const QByteArray& utf8)
{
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
    fillMessage(response, xmlStr.toUtf8());
}

void HTTPCommunicate::fillMessage(ResponseVO& response, const QByteArray& replyUtf8)
{
    const Field* resultField = response.fieldTable().find(QStringLiteral("RESULT"));
    if (!resultField || resultField->kind != FieldKind::Record) return;
    Record* result = resultField->record(response, false);
    if (!result) return;
    const Field* messageField = result->fieldTable().find(QStringLiteral("MESSAGE"));
    if (!messageField || messageField->kind != FieldKind::String) return;
    if (!messageField->stringOf(*result).isNull()) return;   // present, even when empty

    QString text = HttpTradeMemorydata::getInstance().messageForCode(result->stringValue(QStringLiteral("RETCODE")));
    if (text.contains(QStringLiteral("%s")) && replyUtf8.contains("ARGS")) {
        const QString args = argumentsOf(replyUtf8);
        if (!args.isEmpty()) text = fillArguments(text, args);
    }
    *messageField->string(*result) = text;
}

void HTTPCommunicate::readReplyBody(const RequestVO* request, ResponseVO& response, QByteArray body) const
{
    QByteArray text = body.isEmpty() ? QByteArray() : decodeToUtf8(body, encoding_);
    body = QByteArray();
    if (text.isEmpty()) throw CommunicateException(kCommunicateException, QStringLiteral("服务器端返回内容为空"));
    // The parse works in the text itself; a reply that may have to fill a message's
    // arguments keeps a copy to read them from.
    const QByteArray forArguments = text.contains("ARGS") ? QByteArray(text.constData(), text.size()) : QByteArray();
    response.setValueFromXmlUtf8(std::move(text), request);
    requireResult(response);
    fillMessage(response, forArguments);
}

void HTTPCommunicate::requireResult(const ResponseVO& response)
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

QorvError HTTPCommunicate::replyTooLargeError(bool requestSent)
{
    // No probe: the server answered, with more than the client takes from one reply.
    QVariantMap info;
    if (requestSent) info.insert(HttpTrade::kRequestSentKey, true);
    return HttpTrade::errorWithCode(HttpTrade::ErrorReplyTooLarge, info);
}

QorvError HTTPCommunicate::probeError(qint64 elapsedMs, bool requestSent)
{
    std::shared_ptr<NetworkProbe> probe;
    {
        QMutexLocker l(&mutex_);
        probe = probe_;
    }
    if (!probe) probe = NetworkProbe::current();
    // A caller that waits for the exchange (the main thread, for a synchronous send)
    // should not wait much beyond the transport's time-out: the probe gets what is left of
    // it, and at least a second to reach the page at all.
    constexpr qint64 kMinimumProbeMs = 1000;
    const qint64 leftMs = static_cast<qint64>(timeoutInterval_) * 1000 - elapsedMs;
    const bool reachable = probe && probe->isReachable(static_cast<int>(std::max(kMinimumProbeMs, leftMs)));
    QVariantMap info;
    if (requestSent) info.insert(HttpTrade::kRequestSentKey, true);
    return HttpTrade::errorWithCode(reachable ? HttpTrade::ErrorServerBusy : HttpTrade::ErrorNetworkUnavailable, info);
}

std::shared_ptr<ResponseVO> HTTPCommunicate::getResponseVOByRequestVO(const RequestVO* request, std::optional<QorvError>* error)
{
    std::shared_ptr<ResponseVO> response = emptyReplyOf(request, error);
    if (!response) return nullptr;

    const bool blank = allowBlankLabel();
    QElapsedTimer elapsed;
    elapsed.start();
    bool built = false;
    bool sent = false;
    bool tooLarge = false;
    std::exception_ptr failure;
    try {
        const QString document = request->getXmlString(blank);
        built = true;
        QByteArray body = getResponseDataByNSData(encode(document), QStringLiteral("text/xml"), &sent, &tooLarge);
        if (tooLarge) throw ReplyTooLargeException(QStringLiteral("reply body beyond the byte cap"));
        readReplyBody(request, *response, std::move(body));
        return response;
    } catch (const ReplyTooLargeException&) {
        tooLarge = true;
        failure = std::current_exception();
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
    if (error) *error = tooLarge ? replyTooLargeError(sent) : probeError(elapsed.elapsed(), sent);
    return nullptr;
}

std::shared_ptr<BinaryResponseVO> HTTPCommunicate::getResponseVOByBinaryRequestVO(const BinaryRequestVO* request,
                                                                                  std::optional<QorvError>* error)
{
    std::shared_ptr<BinaryResponseVO> response = emptyReplyOf(request, error);
    if (!response) return nullptr;

    std::exception_ptr failure;
    bool sent = false;
    bool tooLarge = false;
    try {
        const QByteArray body = request->getData();
        const QByteArray reply = getResponseDataByNSData(body, QStringLiteral("application/octet-stream"), &sent, &tooLarge);
        if (tooLarge) throw ReplyTooLargeException(QStringLiteral("reply body beyond the byte cap"));
        if (reply.isEmpty()) throw CommunicateException(kCommunicateException, QStringLiteral("服务器端返回内容为空"));
        response->readByData(reply);
        return response;
    } catch (...) {
        failure = std::current_exception();
    }
    QORV_LOG_ERROR("获取返回包发生异常，异常信息：%@", exceptionReason(failure));
    if (error) *error = tooLarge ? replyTooLargeError(sent) : HttpTrade::errorWithCode(HttpTrade::ErrorNetworkUnavailable);
    return nullptr;
}

} // namespace qorv
