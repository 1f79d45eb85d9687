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
    // The centre's own configuration server: a client on a network without the internet
    // (a trading room, a private line to the centre) must not read every server error as
    // "no network" because some public host is out of reach.
    const QString config = Settings::string(QString::fromLatin1(SettingKeys::kConfigUrl));
    return config.isEmpty() ? QString::fromLatin1(SettingDefaults::kConfigUrl) : config;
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
