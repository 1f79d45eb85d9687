/*
 * Finds the address and size limit of a configuration document in the settings and downloads its
 * text. fetchText() does the blocking work and turns failures into a null string; fetchTextAsync()
 * runs it on a worker and hands the result to the main queue.
 */
#include "YR_CustomMarketFramework/Util/CustomMarket_ConfigurationFetch.h"

#include "HttpTrade/HttpExchange.h"
#include "platform/MainQueue.h"
#include "platform/Settings.h"
#include "platform/TextCodec.h"

#include <QPointer>

namespace qorv {

QString CustomMarket_ConfigurationFetch::configurationURL()
{
    const QString url = Settings::string(QLatin1String(SettingKeys::kConfigUrl), defaultURL());
    return url.isEmpty() ? defaultURL() : url;
}

qint64 CustomMarket_ConfigurationFetch::maxBytes()
{
    bool ok = false;
    // not a reply figure: setting
    const qint64 value = Settings::value(QString::fromLatin1(SettingKeys::kConfigMaxBytes)).toLongLong(&ok);
    // A non-numeric, zero or negative setting gives 1048576, while "2048" gives 2048.
    return ok && value > 0 ? value : kDefaultMaxBytes;
}

QString CustomMarket_ConfigurationFetch::fetchText(const QString& url, int timeoutMs)
{
    if (url.isEmpty()) return QString();
    HttpRequest request;
    request.url = url;
    request.headers = {"Cache-Control: no-cache", "Pragma: no-cache"};
    request.timeoutMs = timeoutMs;
    request.connectTimeoutMs = timeoutMs;
    // The document is a few kilobytes; a server that streams without end is cut off.
    request.maxBodyBytes = maxBytes();
    const HttpResponse reply = HttpExchange::current()->perform(request);
    if (!reply.ok() || reply.body.isEmpty()) return QString();
    const QString text = decodeGB18030(reply.body);
    return text.isEmpty() ? QString() : text;
}

void CustomMarket_ConfigurationFetch::fetchTextAsync(const QString& url, int timeoutMs, const QObject* receiver,
                                                     std::function<void(const QString&)> done)
{
    QPointer<const QObject> guard(receiver);
    backgroundExchanges().async([url, timeoutMs, guard, done = std::move(done)] {
        const QString text = fetchText(url, timeoutMs);
        // The receiver is checked on the main queue, just before delivery, because it may be
        // destroyed while the request runs. A failed fetch still calls done, with a null text.
        MainQueue::post([guard, done, text] {
            if (guard) done(text);
        });
    });
}

} // namespace qorv
