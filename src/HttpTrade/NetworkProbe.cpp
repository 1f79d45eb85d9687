#include "HttpTrade/NetworkProbe.h"
#include "HttpTrade/CurlGlobal.h"
#include "platform/Settings.h"

#include <QMutex>
#include <curl/curl.h>

namespace qorv {

namespace {
QMutex probeMutex;
std::shared_ptr<NetworkProbe>& installedProbe()
{
    static std::shared_ptr<NetworkProbe> probe;
    return probe;
}

size_t countBody(char*, size_t size, size_t count, void* userData)
{
    *static_cast<size_t*>(userData) += size * count;
    return size * count;
}
} // namespace

std::shared_ptr<NetworkProbe> NetworkProbe::current()
{
    QMutexLocker l(&probeMutex);
    auto& probe = installedProbe();
    if (!probe) probe = std::make_shared<HttpPageProbe>();
    return probe;
}

void NetworkProbe::setCurrent(std::shared_ptr<NetworkProbe> probe)
{
    QMutexLocker l(&probeMutex);
    installedProbe() = std::move(probe);
}

QString HttpPageProbe::defaultUrl()
{
    return QStringLiteral("https://www.example.com/");
}

QString HttpPageProbe::url() const
{
    if (!url_.isNull()) return url_;
    return Settings::string(QString::fromLatin1(SettingKeys::kProbeUrl), defaultUrl());
}

bool HttpPageProbe::isReachable(int timeoutMs)
{
    ensureCurlGlobal();
    const QByteArray target = url().toUtf8();
    if (target.isEmpty()) return false;
    CURL* handle = curl_easy_init();
    if (!handle) return false;
    size_t received = 0;
    curl_easy_setopt(handle, CURLOPT_URL, target.constData());
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs > 0 ? timeoutMs : 10000));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, countBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &received);
    const CURLcode rc = curl_easy_perform(handle);
    curl_easy_cleanup(handle);
    return rc == CURLE_OK && received > 0;
}

} // namespace qorv
