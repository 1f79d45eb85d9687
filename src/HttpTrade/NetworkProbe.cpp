#include "HttpTrade/NetworkProbe.h"
#include "HttpTrade/HttpExchange.h"
#include "HttpTrade/Replaceable.h"
#include "platform/Settings.h"

namespace qorv {

namespace {
Replaceable<NetworkProbe, HttpPageProbe> installedProbe;
} // namespace

std::shared_ptr<NetworkProbe> NetworkProbe::current()
{
    return installedProbe.current();
}

void NetworkProbe::setCurrent(std::shared_ptr<NetworkProbe> probe)
{
    installedProbe.set(std::move(probe));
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
    HttpRequest request;
    request.url = url();
    if (request.url.isEmpty()) return false;
    request.timeoutMs = timeoutMs > 0 ? timeoutMs : 10000;
    // The probe's whole budget is the caller's; connecting must fit in it too.
    request.connectTimeoutMs = request.timeoutMs;
    request.maxRedirects = 3;
    const HttpResponse reply = HttpExchange::current()->perform(request);
    return reply.ok() && !reply.body.isEmpty();
}

} // namespace qorv
