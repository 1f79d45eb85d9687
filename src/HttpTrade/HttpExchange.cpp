#include "HttpTrade/HttpExchange.h"

#include "HttpTrade/CurlGlobal.h"
#include "HttpTrade/Replaceable.h"
#include "platform/BlockingTransfer.h"
#include "platform/CancelToken.h"
#include "platform/PollingThread.h"
#include "platform/Settings.h"

#include <curl/curl.h>

#include <memory>

namespace qorv {

namespace {

Replaceable<HttpExchange, CurlExchange> installedExchange;

int positiveSetting(const char* key, int builtIn)
{
    const int value = Settings::integer(QString::fromLatin1(key), builtIn);
    return value > 0 ? value : builtIn;
}

struct Capture {
    HttpResponse* response;
    qint64 cap;
    bool tooLarge = false;
};

size_t onBody(char* data, size_t size, size_t count, void* user)
{
    auto* capture = static_cast<Capture*>(user);
    const size_t n = size * count;
    if (capture->response->body.size() + static_cast<qint64>(n) > capture->cap) {
        capture->tooLarge = true;
        return 0;   // ends the transfer
    }
    capture->response->body.append(data, static_cast<qsizetype>(n));
    return n;
}

size_t onHeader(char* data, size_t size, size_t count, void* user)
{
    auto* capture = static_cast<Capture*>(user);
    const size_t n = size * count;
    const QByteArray line = QByteArray(data, static_cast<qsizetype>(n)).trimmed();
    // Each response (an interim "100 Continue", a redirect) starts with its status line;
    // only the last one's headers describe the body.
    if (line.startsWith("HTTP/")) {
        capture->response->headers.clear();
        return n;
    }
    const qsizetype colon = line.indexOf(':');
    if (colon > 0) capture->response->headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    return n;
}

// Called by libcurl while it waits, also when no byte moves (about once a second then):
// a non-zero answer aborts the transfer.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto* cancelled = static_cast<bool*>(user);
    *cancelled = PollingThread::currentThreadStopRequested() || CancelToken::currentIsCancelled();
    return *cancelled ? 1 : 0;
}

HttpFailure failureOf(CURLcode rc, bool tooLarge, bool cancelled)
{
    if (tooLarge) return HttpFailure::TooLarge;
    if (cancelled) return HttpFailure::Cancelled;
    switch (rc) {
    case CURLE_OK: return HttpFailure::None;
    case CURLE_OPERATION_TIMEDOUT: return HttpFailure::TimedOut;
    case CURLE_FILESIZE_EXCEEDED: return HttpFailure::TooLarge;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_FAILED_INIT: return HttpFailure::Unreachable;
    default: return HttpFailure::Interrupted;
    }
}

} // namespace

QList<QByteArray> HttpResponse::headerValues(const QByteArray& name) const
{
    QList<QByteArray> out;
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) out.append(value);
    return out;
}

std::shared_ptr<HttpExchange> HttpExchange::current()
{
    return installedExchange.current();
}

void HttpExchange::setCurrent(std::shared_ptr<HttpExchange> exchange)
{
    installedExchange.set(std::move(exchange));
}

int HttpExchange::connectTimeoutMs(const HttpRequest& request)
{
    return request.connectTimeoutMs > 0 ? request.connectTimeoutMs
                                        : positiveSetting(SettingKeys::kConnectTimeoutMs, kDefaultConnectTimeoutMs);
}

int HttpExchange::timeoutMs(const HttpRequest& request)
{
    return request.timeoutMs > 0 ? request.timeoutMs : positiveSetting(SettingKeys::kTransferTimeoutMs, kDefaultTimeoutMs);
}

qint64 HttpExchange::maxBodyBytes(const HttpRequest& request)
{
    if (request.maxBodyBytes > 0) return request.maxBodyBytes;
    bool ok = false;
    // not a reply figure: setting
    const qint64 value = Settings::value(QString::fromLatin1(SettingKeys::kMaxReplyBytes)).toLongLong(&ok);
    return ok && value > 0 ? value : kDefaultMaxBodyBytes;
}

HttpResponse HttpExchange::perform(const HttpRequest& request)
{
    assertMayBlockOnNetwork("HttpExchange::perform");
    // Work the trader gave up sends nothing more.
    if (CancelToken::currentIsCancelled()) {
        HttpResponse response;
        response.failure = HttpFailure::Cancelled;
        response.errorText = QStringLiteral("cancelled: its work was given up");
        return response;
    }
    return exchange(request);
}

HttpResponse CurlExchange::exchange(const HttpRequest& request)
{
    HttpResponse response;
    ensureCurlGlobal();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        response.failure = HttpFailure::Unreachable;
        response.errorText = QStringLiteral("no transfer handle");
        return response;
    }
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, curl_slist_free_all);
    for (const QByteArray& line : request.headers) {
        curl_slist* grown = curl_slist_append(headers.get(), line.constData());
        if (grown) {
            (void)headers.release();
            headers.reset(grown);
        }
    }
    const QByteArray url = request.url.toUtf8();
    Capture capture{&response, maxBodyBytes(request)};
    char errorText[CURL_ERROR_SIZE] = {0};
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    // A URL from a server must not read local files or reach other protocols.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    if (request.method == "POST") {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.constData());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    } else {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    }
    if (request.maxRedirects > 0) {
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(h, CURLOPT_MAXREDIRS, static_cast<long>(request.maxRedirects));
    }
    if (headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeoutMs(request)));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs(request)));
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(capture.cap));
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &capture);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &capture);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    bool cancelled = false;
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &cancelled);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    const CURLcode rc = curl_easy_perform(h);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    curl_off_t uploaded = 0;
    curl_easy_getinfo(h, CURLINFO_SIZE_UPLOAD_T, &uploaded);
    // A status line means the server read the request; otherwise it went out when every
    // byte of it did.
    response.requestSent = status != 0 || (!request.body.isEmpty() && uploaded >= request.body.size());
    response.failure = failureOf(rc, capture.tooLarge, cancelled && rc == CURLE_ABORTED_BY_CALLBACK);
    if (!response.ok()) {
        response.errorText = capture.tooLarge ? QStringLiteral("body larger than %1 bytes").arg(capture.cap)
                             : response.failure == HttpFailure::Cancelled ? QStringLiteral("cancelled: the thread was asked to stop or its work given up")
                                              : QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(rc));
    }
    return response;
}

DispatchQueue& backgroundExchanges()
{
    // Not leaked: its destructor at exit joins whatever still runs, each exchange
    // bounded by its time-out.
    static DispatchQueue queue(QStringLiteral("qorv.backgroundExchanges"), 8);
    return queue;
}

} // namespace qorv
