#include "YR_CustomMarketFramework/Util/CustomMarket_ConfigurationFetch.h"

#include "HttpTrade/CurlGlobal.h"
#include "platform/Settings.h"
#include "platform/TextCodec.h"

#include <QByteArray>
#include <curl/curl.h>

namespace qorv {

QString CustomMarket_ConfigurationFetch::configurationURL()
{
    const QString url = Settings::string(QLatin1String(SettingKeys::kConfigUrl), defaultURL());
    return url.isEmpty() ? defaultURL() : url;
}

namespace {
size_t collect(char* data, size_t size, size_t count, void* user)
{
    auto* body = static_cast<QByteArray*>(user);
    // The document is a few kilobytes; a server that streams without end is cut off.
    constexpr qsizetype kLimit = 16 * 1024 * 1024;
    if (body->size() + static_cast<qsizetype>(size * count) > kLimit) return 0;
    body->append(data, static_cast<qsizetype>(size * count));
    return size * count;
}
} // namespace

QString CustomMarket_ConfigurationFetch::fetchText(const QString& url, int timeoutMs)
{
    if (url.isEmpty()) return QString();
    ensureCurlGlobal();
    CURL* curl = curl_easy_init();
    if (!curl) return QString();
    QByteArray body;
    const QByteArray address = url.toUtf8();
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Cache-Control: no-cache");
    headers = curl_slist_append(headers, "Pragma: no-cache");
    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutMs));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    const CURLcode rc = curl_easy_perform(curl);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    if (rc != CURLE_OK || body.isEmpty()) return QString();
    const QString text = decodeGB18030(body);
    return text.isEmpty() ? QString() : text;
}

} // namespace qorv
